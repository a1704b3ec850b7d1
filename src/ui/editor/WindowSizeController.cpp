/*
 * Carries a size mode from the settings to the window and back. The constructor just reads the
 * mode; the editor keeps its size until applyMode runs, which toggleMode does after each step.
 */
#include "ui/editor/WindowSizeController.h"

namespace chord_velvane::ui::simple
{

juce::Rectangle<int> WindowSizeController::sizeOfMode (int mode)
{
    switch (mode)
    {
        case 1:
            return { 1536, 1200 };
        case 2:
            return { 2048, 1600 };
        default:
            return { 1024, 800 };
    }
}

WindowSizeController::WindowSizeController (juce::Component& editorToResize, UserSettingsFile settingsFile)
    : editor (editorToResize)
    , settings (std::move (settingsFile))
    , mode (settings.readWindowSize())
{
    button.onClick = [this]
    { toggleMode(); };
    addAndMakeVisible (button);
}

WindowSizeController::~WindowSizeController()
{
    settings.writeWindowSize (mode);
}

void WindowSizeController::applyMode()
{
    // A stored 7 or -1 becomes 0 here, before sizeOfMode and the button see it, and the destructor
    // then writes the corrected value.
    if (mode < 0 || mode >= numModes)
        mode = 0;

    const auto size = sizeOfMode (mode);
    editor.setSize (size.getWidth(), size.getHeight());
    button.setShownMode (mode);
}

void WindowSizeController::toggleMode()
{
    mode = (mode == 0) ? 1 : (mode == 1 ? 2 : 0);
    applyMode();
}

void WindowSizeController::resized()
{
    button.setBounds (getLocalBounds());
}

} // namespace chord_velvane::ui::simple
