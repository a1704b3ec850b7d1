#pragma once

#include "recommend/RootPolyStateManager.h"
#include "ui/look/RecommendLooks.h"
#include "ui/recommend/RecommendButtonColours.h"
#include "ui/recommend/RecommendPanelContext.h"
#include "ui/widgets/KeyboardPlayableButton.h"
#include "ui/widgets/MidiFileDragOut.h"

namespace chord_velvane::ui::simple
{

/** What the Standard and Performance recommendation buttons share: the button shows the chord in
    one slot of its list's current page, plays it while pressed (making it the current chord),
    shows its note names as a tooltip, and drops it onto chord-stock slots and steps or drags it
    out of the window as a MIDI file. Buttons whose slot holds no notes draw and do nothing. */
class RecommendButton : public KeyboardPlayableButton
    , private BaseStepData::Listener
    , private StepDataFocusManager::Listener
    , private PageStateManager::Listener
    , private KeyScaleStateManager::Listener
    , private RootPolyStateManager::Listener
{
public:
    ~RecommendButton() override;

    /** The chord the button shows now (never null once constructed). */
    const std::shared_ptr<BaseStepData>& getChord() const noexcept { return chord; }

    /** The note names of the chord ("C3 E3 G3"), shown as the tooltip. */
    const juce::String& getTooltipText() const noexcept { return tooltipText; }

    /** How the chord is drawn: empty, fitting the key, scale and filters, or not. */
    RecommendChordState getChordState() const;

    /** Drawn as pressed: held down, or its chord is being played from elsewhere (a MIDI key). */
    bool isDrawnPressed() const;

    int getPosition() const noexcept { return position; }

    //==============================================================================
    void paintButton (juce::Graphics&, bool isHighlighted, bool isDown) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    /** itemsPerPage: 32 for Standard, 16 for a Performance pane; the transaction names the class
        ("SMRecommendButton: Note On"). */
    RecommendButton (const RecommendPanelContext& context,
                     PageStateManager& pages,
                     RootPolyStateManager& rootPoly,
                     int position,
                     int itemsPerPage,
                     const juce::String& noteOnTransactionName);

    /** The chord of a slot of the list (extending it with empty chords when needed). */
    virtual std::shared_ptr<BaseStepData> chordInSlot (int slot) = 0;

    /** What the screen reader calls a button of this list, before its number ("Recommendation"). */
    virtual juce::String getListName() const { return "Recommendation"; }

    /** Must be called once by the derived constructor, when chordInSlot can be used. */
    void showCurrentSlot();

private:
    void stepDataChanged (BaseStepData&) override;
    void focusChanged() override;
    void currentPageChanged (int) override;
    void keyChanged() override { repaint(); }
    void scaleChanged() override { repaint(); }
    void rootFilterChanged() override { repaint(); }
    void noteCountFilterChanged() override { repaint(); }

    void chordNotesChanged();
    bool startPlaying();
    void stopPlaying();
    void pressFromKeyboard() override { startPlaying(); }
    void releaseFromKeyboard() override { stopPlaying(); }
    bool isSelectedForAccessibility() const override { return isDrawnPressed(); }
    void forgetPlayingChord();
    void showTooltip (const juce::MouseEvent&, const juce::String& tip);
    void hideTooltip();
    void dropOntoTargetUnderMouse (const juce::MouseEvent&);

    const RecommendPanelContext context;
    PageStateManager& pages;
    RootPolyStateManager& rootPoly;
    const int position;
    const int itemsPerPage;
    const juce::String noteOnTransactionName;

    std::shared_ptr<BaseStepData> chord;
    std::shared_ptr<BaseStepData> playingChord; // the chord pressed, until the release
    juce::String tooltipText;
    MidiFileDragOut dragOut;
    RecommendButtonPainter painter { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RecommendButton)
};

} // namespace chord_velvane::ui::simple
