#pragma once

#include "ui/popups/MIDIInputPageHelp.h"
#include "ui/popups/MIDIInputRecommendHelp.h"
#include "ui/popups/MIDIInputStockHelp.h"

namespace chord_velvane::ui::simple
{

/** The "MIDI Signal Operation Chart": a dark veil over the whole editor with labels over the
    recommendation buttons, the page buttons and the chord-stock slots naming the incoming MIDI
    note that triggers each. A press anywhere on it closes it. */
class HelpWindow : public juce::Component
{
public:
    explicit HelpWindow (const ChordRecommendModeManager&);

    /** Shows the title, the three overlays and the window. */
    void show();

    void mouseDown (const juce::MouseEvent&) override;
    /** Return or Escape closes it, as a press does. */
    bool keyPressed (const juce::KeyPress&) override;
    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;

    MIDIInputRecommendHelp& getRecommendHelp() noexcept { return recommendHelp; }
    MIDIInputPageHelp& getPageHelp() noexcept { return pageHelp; }
    MIDIInputStockHelp& getStockHelp() noexcept { return stockHelp; }
    juce::Label& getTitleLabel() noexcept { return titleLabel; }

private:
    void setPartsVisible (bool visible);
    void close();

    LayoutScaler scaler { *this, 1024 };
    juce::Label titleLabel;
    MIDIInputRecommendHelp recommendHelp;
    MIDIInputPageHelp pageHelp;
    MIDIInputStockHelp stockHelp;
};

} // namespace chord_velvane::ui::simple
