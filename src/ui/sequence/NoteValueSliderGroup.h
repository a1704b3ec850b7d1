#pragma once

#include "model/editing/StepDataFocusManager.h"
#include "ui/look/SliderGroupLook.h"
#include "ui/sequence/FocusedNoteValues.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** A caption and a bar slider that shows and sets one value (velocity or gate length) of every
    note of the focused steps. With differing values it shows the smallest with a "+". Each
    change by the user is one undo step. */
class NoteValueSliderGroup : public juce::Component
    , private StepDataFocusManager::Listener
    , private BaseStepData::Listener
    , private juce::ValueTree::Listener
{
public:
    struct Settings
    {
        FocusedNoteValues::Field field;
        juce::String caption;
        juce::Range<int> range;
        int valueWithoutNotes;
        juce::String transactionName;
    };

    NoteValueSliderGroup (const Settings& settings, StepDataFocusManager& stepFocus, juce::UndoManager* undoManager);
    ~NoteValueSliderGroup() override;

    juce::Slider& getSlider() noexcept { return slider; }
    juce::Label& getCaption() noexcept { return caption; }
    const FocusedNoteValues& getValues() const noexcept { return values; }

    void resized() override;

private:
    void focusChanged() override { collectFocusedNotes(); }
    void stepDataChanged (BaseStepData&) override { collectFocusedNotes(); }
    // A note's velocity or gate length changed, by an edit or by an undo.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { refreshDisplay(); }

    void collectFocusedNotes();
    void stopListeningToNotes();
    void refreshDisplay();
    void applyUserValue();

    const Settings settings;
    StepDataFocusManager& stepFocus;
    juce::UndoManager* undoManager;
    FocusedNoteValues values;
    LayoutScaler scaler { *this, 252 };
    SliderGroupLook look { *this };
    std::vector<juce::ValueTree> listenedTrees; // a tree's listeners belong to the ValueTree object held
    juce::Label caption;
    juce::Slider slider { juce::Slider::LinearBar, juce::Slider::TextBoxRight };
    bool dragging = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteValueSliderGroup)
};

} // namespace chord_velvane::ui::simple
