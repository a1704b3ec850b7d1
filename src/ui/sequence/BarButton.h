#pragma once

#include "model/editing/PageDataCopier.h"
#include "model/editing/PageDataPastableComponent.h"
#include "model/editing/SequenceDataFocusManager.h"
#include "ui/look/BarsGroupLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** One of the eight pages ("bars") of the working sequence. A click shows the page after
    200 ms, so that a double click, which uses the pages up to this one, does not move the view
    first. Dragging an active bar onto another active bar copies the page there. With keyboard
    focus, Space or Return shows the page at once. */
class BarButton : public juce::TextButton
    , public PageDataPastableComponent
    , public BarsGroupLook::BarState
    , private juce::Timer
    , private SequenceData::Listener
    , private SequenceDataFocusManager::Listener
{
public:
    static constexpr int clickDelayMs = 200;

    /** `look` is shared by the bars of a group and outlives the button. */
    BarButton (int barIndex, SequenceDataFocusManager& sequenceFocus, BarsGroupLook& look);
    ~BarButton() override;

    int getBarIndex() const noexcept { return barIndex; }
    /** The bar is within the sequence's page count. */
    bool isActive() const noexcept { return active; }
    /** The bar is the page shown. */
    bool isSelected() const noexcept { return selected; }
    bool isActivePage() const override { return active; }
    bool isSelectedPage() const override { return selected; }
    bool isWaitingForClick() const { return isTimerRunning(); }

    void pastePage (std::shared_ptr<PageData> source) override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    /** What a screen reader reads after the title: "shown, played", "not played"... */
    juce::String getStateText() const;

    /** Ends the click delay now, as if 200 ms had passed. */
    void timerCallback() override;

private:
    void pageSizeChanged (int) override { updateState(); }
    void focusedPageChanged (std::shared_ptr<PageData>, std::shared_ptr<PageData>) override { updateState(); }

    void updateState();
    void showPage();

    const int barIndex;
    SequenceDataFocusManager& sequenceFocus;
    PageDataCopier copier;
    bool active = false;
    bool selected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BarButton)
};

} // namespace chord_velvane::ui::simple
