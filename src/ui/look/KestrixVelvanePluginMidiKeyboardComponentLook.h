#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

namespace chord_velvane::ui::simple
{

/** The on-screen keyboard's look: JUCE's V4 keyboard drawing with the theme's keyboard colours
    (white and near-black keys, dark separators, a grey hover and a mint key-down overlay, no
    shadow). Set as the keyboard's look-and-feel by the keyboard itself. */
class KestrixVelvanePluginMidiKeyboardComponentLook : public juce::LookAndFeel_V4
{
public:
    KestrixVelvanePluginMidiKeyboardComponentLook();

    /** The embedded Inter for the default sans-serif typeface. */
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;
};

} // namespace chord_velvane::ui::simple
