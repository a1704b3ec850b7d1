#pragma once

#include "storage/UserSettingsFile.h"
#include "ui/editor/WindowSizeToggleButton.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>
#include <optional>

namespace chord_velvane::ui::simple
{

/** The editor's window size: any width from 768 to 2048 pixels with the 1024:800 proportions
    kept, set by the host, by the window's corner in the Standalone app, or by the button, which
    steps through the three sizes 1024 × 800, 1536 × 1200 and 2048 × 1600.

    The window never opens larger than the usable area of the display it is on: a remembered
    size that does not fit there is reduced to the largest that does (the remembered size itself
    stays as it was), and the button skips the sizes that would not fit.

    The size is read from UserSettings.xml ("WindowSize") when the controller is made and written
    back when it goes (the editor closing), so the window reopens at the size it was last given.
    The setting holds 0, 1 or 2 for the button's three sizes (what earlier versions read) and
    the width in pixels for any other size; a missing file, a missing attribute or any other
    value means 1024 × 800. */
class WindowSizeController : public juce::Component
    , private juce::AsyncUpdater
{
public:
    static constexpr int numModes = 3;
    static constexpr int designWidth = 1024;
    static constexpr int designHeight = 800;
    static constexpr int minimumWidth = 768; // 75 %
    static constexpr int maximumWidth = 2048; // 200 %

    /** The button's sizes, by mode. */
    static constexpr std::array<int, numModes> modeWidths { 1024, 1536, 2048 };

    /** Editor size of a mode (0: 1024 × 800, 1: 1536 × 1200, 2: 2048 × 1600). */
    static juce::Rectangle<int> sizeOfMode (int mode);

    /** The editor's height at a width, with the 1024:800 proportions. */
    static int heightForWidth (int width);

    /** The width a stored "WindowSize" setting stands for, and the setting that stores a width. */
    static int widthOfSetting (int setting);
    static int settingOfWidth (int width);

    WindowSizeController (juce::AudioProcessorEditor& editor, UserSettingsFile settings);
    ~WindowSizeController() override;

    /** Makes the editor resizable within the limits and proportions and gives it the remembered
        size (keeping its position). The editor's constructor calls it once. */
    void applyRememberedSize();

    /** The button's click: the next of the three sizes that fits the screen, after the last one
        the first. Only the window changes: the file is written on closing. */
    void toggleMode();

    /** Reduces the window to the largest size that fits the screen when it is larger; the
        remembered size is kept. Runs by itself once the editor is on a display. */
    void fitToScreen();

    /** Called from the editor's resized(): a size given by the host, the window's corner or the
        button is remembered; the button shows the nearest of its three sizes. A size of other
        proportions or beyond the limits is then brought back to them. */
    void editorResized();

    /** Gives the editor the size the constrainer makes of its current one, when that breaks the
        proportions or the limits: some hosts set the editor's size without asking the constrainer
        (Ardour's VST3 window, dragged by its corner). Runs by itself after such a size, once the
        host's call has returned, so that the host hears of the new size. */
    void keepProportionsAndLimits();

    /** The size mode the button shows: the one of the three sizes nearest the editor's width. */
    int getMode() const noexcept { return button.getShownMode(); }

    /** The width stored when the editor closes. */
    int getRememberedWidth() const noexcept { return rememberedWidth; }

    /** The largest editor width whose window fits the room the screen gives it (the maximum when
        the editor is not on a display). */
    int largestWidthThatFits() const;

    /** The room for the editor itself: the usable area of the display its window is on, less
        what its window adds around it (title bar, borders); nothing while it is on no display.
        Tests replace it. */
    std::function<std::optional<juce::Rectangle<int>>()> findRoomForEditor;

    WindowSizeToggleButton& getButton() noexcept { return button; }

    void resized() override;
    void parentHierarchyChanged() override;

private:
    void handleAsyncUpdate() override;
    std::optional<juce::Rectangle<int>> roomOnTheDisplay() const;
    int nextWidthOfTheButton() const;
    static bool keepsProportionsAndLimits (int width, int height);
    void keepTheAppsWindowOnTheScreen();
    void setEditorWidth (int width);
    void showSizeOnButton();

    juce::AudioProcessorEditor& editor;
    UserSettingsFile settings;
    WindowSizeToggleButton button;
    int rememberedWidth = designWidth;
    bool fitting = false;
    juce::ComponentPeer* fittedOnPeer = nullptr;
};

} // namespace chord_velvane::ui::simple
