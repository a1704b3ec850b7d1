#include "ui/editor/WindowSizeController.h"

namespace chord_velvane::ui::simple
{

namespace
{
    /** A host shows its own title bar and toolbar around a plug-in's window, which the plug-in
        cannot see: this much of the screen's height is left to them. */
    constexpr int hostWindowAllowance = 80;

    bool isInsideAHost (const juce::AudioProcessorEditor& editor)
    {
        const auto type = editor.processor.wrapperType;
        return type != juce::AudioProcessor::wrapperType_Standalone && type != juce::AudioProcessor::wrapperType_Undefined;
    }

    int nearestMode (int width)
    {
        int nearest = 0;
        for (int mode = 1; mode < WindowSizeController::numModes; ++mode)
            if (std::abs (WindowSizeController::modeWidths[(size_t) mode] - width) < std::abs (WindowSizeController::modeWidths[(size_t) nearest] - width))
                nearest = mode;
        return nearest;
    }
} // namespace

juce::Rectangle<int> WindowSizeController::sizeOfMode (int mode)
{
    const auto width = modeWidths[(size_t) juce::jlimit (0, numModes - 1, mode)];
    return { width, heightForWidth (width) };
}

int WindowSizeController::heightForWidth (int width)
{
    // As JUCE's constrainer rounds it for the proportions, so both give the same height.
    return juce::roundToInt (width * (double) designHeight / (double) designWidth);
}

int WindowSizeController::widthOfSetting (int setting)
{
    if (setting >= 0 && setting < numModes)
        return modeWidths[(size_t) setting];
    if (setting >= minimumWidth && setting <= maximumWidth)
        return setting;
    return designWidth;
}

int WindowSizeController::settingOfWidth (int width)
{
    for (int mode = 0; mode < numModes; ++mode)
        if (modeWidths[(size_t) mode] == width)
            return mode;
    return width;
}

WindowSizeController::WindowSizeController (juce::AudioProcessorEditor& editorToResize, UserSettingsFile settingsFile)
    : findRoomForEditor ([this] { return roomOnTheDisplay(); })
    , editor (editorToResize)
    , settings (std::move (settingsFile))
    , rememberedWidth (widthOfSetting (settings.readWindowSize()))
{
    button.onClick = [this]
    { toggleMode(); };
    addAndMakeVisible (button);
}

WindowSizeController::~WindowSizeController()
{
    cancelPendingUpdate();
    settings.writeWindowSize (settingOfWidth (rememberedWidth));
}

void WindowSizeController::applyRememberedSize()
{
    // Setting the limits applies them to the editor's current size, which must not count as a
    // size the window was given.
    const auto width = rememberedWidth;

    // Hosts, and the Standalone app's window, resize the editor through its constrainer.
    editor.setResizable (true, false);
    editor.setResizeLimits (minimumWidth, heightForWidth (minimumWidth), maximumWidth, heightForWidth (maximumWidth));
    editor.getConstrainer()->setFixedAspectRatio ((double) designWidth / (double) designHeight);

    setEditorWidth (width);
}

void WindowSizeController::toggleMode()
{
    setEditorWidth (nextWidthOfTheButton());
}

int WindowSizeController::nextWidthOfTheButton() const
{
    // The next larger of the three sizes that fits, or else the smallest, if that fits.
    const auto fits = largestWidthThatFits();
    const auto current = editor.getWidth();
    for (const auto width : modeWidths)
        if (width > current && width <= fits)
            return width;
    return modeWidths.front() <= fits ? modeWidths.front() : current;
}

int WindowSizeController::largestWidthThatFits() const
{
    const auto room = findRoomForEditor ? findRoomForEditor() : std::nullopt;
    if (!room.has_value())
        return maximumWidth;

    // The widest whose height fits as well, never below the smallest size.
    auto width = juce::jmin (maximumWidth, room->getWidth());
    while (width > minimumWidth && heightForWidth (width) > room->getHeight())
        --width;
    return juce::jmax (minimumWidth, width);
}

void WindowSizeController::fitToScreen()
{
    const auto fits = largestWidthThatFits();
    if (editor.getWidth() <= fits)
        return;

    const juce::ScopedValueSetter<bool> reducing (fitting, true);
    setEditorWidth (fits);
    keepTheAppsWindowOnTheScreen();
}

void WindowSizeController::keepTheAppsWindowOnTheScreen()
{
    // The Standalone app placed its window for the larger size; a host places its own windows.
    auto* window = editor.getTopLevelComponent();
    if (editor.processor.wrapperType != juce::AudioProcessor::wrapperType_Standalone || window == &editor || !window->isOnDesktop())
        return;

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window->getScreenBounds()))
        window->setBounds (window->getBounds().constrainedWithin (display->userArea));
}

void WindowSizeController::editorResized()
{
    if (!fitting && editor.getWidth() > 0)
        rememberedWidth = editor.getWidth();
    showSizeOnButton();
    if (!keepsProportionsAndLimits (editor.getWidth(), editor.getHeight()))
        triggerAsyncUpdate();
}

bool WindowSizeController::keepsProportionsAndLimits (int width, int height)
{
    // JUCE's constrainer may round the other way from heightForWidth by a pixel.
    return width >= minimumWidth && width <= maximumWidth && std::abs (height - heightForWidth (width)) <= 1;
}

void WindowSizeController::keepProportionsAndLimits()
{
    if (editor.getWidth() > 0 && !keepsProportionsAndLimits (editor.getWidth(), editor.getHeight()))
        editor.setBoundsConstrained (editor.getBounds());
}

void WindowSizeController::setEditorWidth (int width)
{
    editor.setSize (width, heightForWidth (width));
}

void WindowSizeController::showSizeOnButton()
{
    const auto mode = nearestMode (editor.getWidth());
    button.setShownMode (mode);

    const auto sizeText = [] (int width)
    { return juce::String (width) + juce::String (juce::CharPointer_UTF8 (" \xc3\x97 ")) + juce::String (heightForWidth (width)); };

    const auto next = nextWidthOfTheButton();
    const auto current = editor.getWidth();
    button.setTooltip ("Window size " + sizeText (current) + (next == current ? juce::String() : ": click for " + sizeText (next)));
}

std::optional<juce::Rectangle<int>> WindowSizeController::roomOnTheDisplay() const
{
    auto* peer = editor.getPeer();
    auto* window = editor.getTopLevelComponent();
    if (peer == nullptr || window == nullptr)
        return std::nullopt;

    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect (window->getScreenBounds());
    if (display == nullptr)
        return std::nullopt;

    // What the window adds around the editor (title bar, borders, the window manager's frame),
    // in the window's units; the editor may be scaled inside it.
    const auto editorInWindow = window->getLocalArea (&editor, editor.getLocalBounds());
    const auto frameIfKnown = peer->getFrameSizeIfPresent();
    const auto frame = frameIfKnown ? *frameIfKnown : juce::BorderSize<int>();
    auto extraWidth = window->getWidth() - editorInWindow.getWidth() + frame.getLeftAndRight();
    auto extraHeight = window->getHeight() - editorInWindow.getHeight() + frame.getTopAndBottom();
    if (isInsideAHost (editor))
        extraHeight += hostWindowAllowance;

    const auto area = display->userArea;
    const auto scale = editorInWindow.getWidth() > 0 ? (double) editor.getWidth() / (double) editorInWindow.getWidth() : 1.0;
    return juce::Rectangle<int> (juce::roundToInt ((area.getWidth() - juce::jmax (0, extraWidth)) * scale),
                                 juce::roundToInt ((area.getHeight() - juce::jmax (0, extraHeight)) * scale));
}

void WindowSizeController::resized()
{
    button.setBounds (getLocalBounds());
}

void WindowSizeController::parentHierarchyChanged()
{
    // Once the editor is on a display, and its window has taken the editor's size, it is
    // fitted to that display.
    auto* peer = editor.getPeer();
    if (peer != nullptr && peer != fittedOnPeer)
    {
        fittedOnPeer = peer;
        triggerAsyncUpdate();
    }
}

void WindowSizeController::handleAsyncUpdate()
{
    keepProportionsAndLimits();
    fitToScreen();
    showSizeOnButton();
}

} // namespace chord_velvane::ui::simple
