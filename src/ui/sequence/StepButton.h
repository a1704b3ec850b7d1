#pragma once

#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/StepDataDroppableComponent.h"
#include "model/editing/StepDataFocusManager.h"
#include "ui/look/LayoutScaler.h"
#include "ui/sequence/PlayingStepHighlight.h"
#include "ui/sequence/SequenceContext.h"
#include "ui/widgets/KeyboardPlayableButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** One of the sixteen steps of the shown page; a filled one shows its chord's name under its
    mark, fitted by the editor's text-fit rule. Pressing plays the step and focuses steps by the
    modifier keys (Ctrl toggles, Shift focuses a range, Ctrl+Shift extends it, across pages);
    dragging moves the focused steps onto another step or copies them into chord slots; slots,
    steps and recommended chords can be dropped onto it. With keyboard focus, Space or Return
    plays and focuses it as a click does. */
class StepButton : public KeyboardPlayableButton
    , public StepDataDroppableComponent
    , private BaseStepData::Listener
    , private SequenceDataFocusManager::Listener
    , private StepDataFocusManager::Listener
{
public:
    StepButton (int stepIndex, const SequenceContext& context, const PlayingStepHighlight& highlight);
    ~StepButton() override;

    int getStepIndex() const noexcept { return stepIndex; }
    const std::shared_ptr<StepData>& getStep() const noexcept { return step; }
    const juce::String& getTooltipText() const noexcept { return tooltipText; }
    /** The text this step last showed in the tooltip window (its chord or drag feedback). */
    const juce::String& getLastTipText() const noexcept { return lastTipText; }

    // StepDataDroppableComponent
    void acceptDrop (const StepDataDragPayload& payload) override;
    int queryDrop (const StepDataDragPayload& payload) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

private:
    void paintChordName (juce::Graphics&) const;
    void stepDataChanged (BaseStepData&) override;
    void focusedPageChanged (std::shared_ptr<PageData>, std::shared_ptr<PageData> current) override;
    void focusChanged() override { repaint(); }

    void attachTo (std::shared_ptr<StepData> newStep);
    void press (const juce::ModifierKeys&);
    bool changeSelection (const juce::ModifierKeys&);
    void finishPress (bool wasClick);
    void pressFromKeyboard() override { press ({}); }
    void releaseFromKeyboard() override;
    bool isSelectedForAccessibility() const override;
    void showTip (juce::Point<int> screenPosition, const juce::String& text);
    void showStepText();

    const int stepIndex;
    const SequenceContext context;
    const PlayingStepHighlight& highlight;
    std::shared_ptr<StepData> step;
    LayoutScaler scaler { *this, 60 };
    juce::String tooltipText, lastTipText;
    StepDataDragPayload dragPayload;
    bool selectionChangedOnPress = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StepButton)
};

} // namespace chord_velvane::ui::simple
