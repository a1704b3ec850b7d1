#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The Standalone app's default look: JUCE's own, drawing its text in the editor's embedded
    Inter. The app's title bar, its Options menu, the audio settings and JUCE's file dialogs
    then read the same on every machine, also one without any fonts of its own. */
class StandaloneLook : public juce::LookAndFeel_V4
{
public:
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
};

} // namespace chord_velvane::ui::simple
