#pragma once

#include "common/Observable.h"
#include "model/SequenceData.h"

#include <memory>
#include <vector>

namespace chord_velvane
{

/** The working sequence (the one that is edited and played; library entries are only copied
    into it and saved from it), the page shown in the editor and the focused steps.

    Steps are addressed by page (0..7) and step (0..15); a range runs in step order across page
    boundaries. The focus is never empty. The anchor is where a range starts; lastToggleAdded
    says whether a range adds or removes steps. Message thread only; the listener list is locked
    and calls the most recently added listener first. */
class SequenceDataFocusManager : public Observable<SequenceDataFocusManager>
    , private SequenceData::Listener
{
public:
    struct Listener : ListenerInterface
    {
        virtual void focusedPageChanged (std::shared_ptr<PageData> /*previous*/, std::shared_ptr<PageData> /*current*/) {}
        virtual void focusedStepsChanged() {}
    };

    struct StepAddress
    {
        int page = 0;
        int step = 0;

        bool operator== (const StepAddress& other) const noexcept { return page == other.page && step == other.step; }
    };

    explicit SequenceDataFocusManager (std::shared_ptr<juce::UndoManager> undoManager);
    ~SequenceDataFocusManager() override;

    const std::shared_ptr<SequenceData>& getWorkingSequence() const noexcept { return workingSequence; }
    const std::shared_ptr<juce::UndoManager>& getUndoManager() const noexcept { return undoManager; }

    int getCurrentPage() const noexcept { return currentPage; }
    std::shared_ptr<PageData> getCurrentPageData() const { return workingSequence->getPage (currentPage); }

    /** Shows page p (0..PageSize−1); ignored when out of range or already shown. The focused
        steps stay as they are. */
    void setPage (int pageIndex);

    /** Copies a library sequence into the working sequence (undoable) and shows page 0. */
    void loadWorkingSequence (const SequenceData& librarySequence);

    const std::vector<std::shared_ptr<StepData>>& getFocusedSteps() const noexcept { return focusedSteps; }
    bool isStepFocused (int pageIndex, int stepIndex) const;
    StepAddress getAnchor() const noexcept { return anchor; }
    bool getLastToggleAdded() const noexcept { return lastToggleAdded; }

    /** Focuses only this step of the current page and makes it the anchor. Always notifies. */
    void focusSingle (int stepIndex);

    /** Adds a step to the focus (note the argument order: step, then page). */
    void addToFocus (int stepIndex, int pageIndex);

    /** Removes a step from the focus, unless it is the only one (step, then page). */
    void removeFromFocus (int stepIndex, int pageIndex);

    /** Adds or removes a step of the current page and makes it the anchor. */
    void toggleFocus (int stepIndex);

    /** Adds (or, after a removal, removes) every step from the anchor to (page, step). */
    void focusRange (int pageIndex, int stepIndex);

    /** Focuses exactly the steps from the anchor to (page, step). */
    void setFocusRange (int pageIndex, int stepIndex);

    /** Replaces the focus (a non-empty list of steps of the working sequence); the anchor's page
        becomes 0. */
    void setFocusedSteps (const std::vector<std::shared_ptr<StepData>>& steps);

private:
    void pageSizeChanged (int newPageSize) override;

    std::shared_ptr<StepData> stepAt (int pageIndex, int stepIndex) const;
    int indexOfFocused (const StepData& step) const;
    bool addStep (const std::shared_ptr<StepData>& step);
    bool removeStep (const std::shared_ptr<StepData>& step);
    bool applyRange (int pageIndex, int stepIndex);
    void notifyPageChanged (int previousPage);
    void notifyStepsChanged();

    std::shared_ptr<juce::UndoManager> undoManager;
    std::shared_ptr<SequenceData> workingSequence;
    int currentPage = 0;
    std::vector<std::shared_ptr<StepData>> focusedSteps;
    StepAddress anchor;
    bool lastToggleAdded = true;

    JUCE_DECLARE_NON_COPYABLE (SequenceDataFocusManager)
};

} // namespace chord_velvane
