/*
 * Gives a MIDI keyboard the theme's colours and the embedded typeface. The colours are stored in
 * the look at construction, so painting uses those copies and does not ask the theme again.
 */
#include "ui/look/KestrixVelvanePluginMidiKeyboardComponentLook.h"

#include "ui/look/EditorFonts.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

KestrixVelvanePluginMidiKeyboardComponentLook::KestrixVelvanePluginMidiKeyboardComponentLook()
{
    using Keyboard = juce::MidiKeyboardComponent;
    setColour (Keyboard::whiteNoteColourId, themeColour (colours::keyboard::whiteNote));
    setColour (Keyboard::blackNoteColourId, themeColour (colours::keyboard::blackNote));
    setColour (Keyboard::keySeparatorLineColourId, themeColour (colours::keyboard::keySeparatorLine));
    setColour (Keyboard::mouseOverKeyOverlayColourId, themeColour (colours::keyboard::mouseOverKeyOverlay));
    setColour (Keyboard::keyDownOverlayColourId, themeColour (colours::keyboard::keyDownOverlay));
    setColour (Keyboard::textLabelColourId, themeColour (colours::keyboard::textLabel));
    setColour (Keyboard::shadowColourId, themeColour (colours::keyboard::shadow));
}

juce::Typeface::Ptr KestrixVelvanePluginMidiKeyboardComponentLook::getTypefaceForFont (const juce::Font& font)
{
    // Null means either that the font names another typeface or that the embedded face could not
    // be loaded. In both cases JUCE's usual lookup decides, so text is still drawn.
    if (auto embedded = EditorTypefaces::forDefaultSansSerif (font))
        return embedded;
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

} // namespace chord_velvane::ui::simple
