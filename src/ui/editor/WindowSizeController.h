#pragma once

#include "storage/UserSettingsFile.h"
#include "ui/editor/WindowSizeToggleButton.h"

namespace chord_velvane::ui::simple
{

/** The editor's three window sizes, all 1024:800, and the button that steps through them.

    The mode is read from UserSettings.xml ("WindowSize") when the controller is made and written
    back when it goes (the editor closing), so the window reopens at the size it was closed at.
    A missing file, a missing attribute or a value outside 0..2 means mode 0. */
class WindowSizeController : public juce::Component
{
public:
    static constexpr int numModes = 3;

    /** Editor size of a mode (0: 1024 × 800, 1: 1536 × 1200, 2: 2048 × 1600). */
    static juce::Rectangle<int> sizeOfMode (int mode);

    WindowSizeController (juce::Component& editor, UserSettingsFile settings);
    ~WindowSizeController() override;

    /** Resizes the editor (keeping its position) to the current mode, after replacing an invalid
        mode by 0, and shows the mode on the button. */
    void applyMode();

    /** 0 → 1 → 2 → 0; then applyMode. Only the window changes: the file is written on closing. */
    void toggleMode();

    int getMode() const noexcept { return mode; }
    WindowSizeToggleButton& getButton() noexcept { return button; }

    void resized() override;

private:
    juce::Component& editor;
    UserSettingsFile settings;
    WindowSizeToggleButton button;
    int mode = 0;
};

} // namespace chord_velvane::ui::simple
