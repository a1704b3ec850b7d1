/*
 * Waits for the editor to get a window, then runs a timer that flushes pending repaints. The
 * editor reports each paint back, and the timer stops once those areas cover its bounds, the time
 * limit passes or the window is gone.
 */
#include "ui/editor/FirstFramePrompter.h"

namespace chord_velvane::ui::simple
{

namespace
{
    // The windowing system places and exposes a new window within a few milliseconds.
    constexpr int promptIntervalMs = 1;
    constexpr juce::uint32 longestPromptingMs = 200;
} // namespace

FirstFramePrompter::FirstFramePrompter (juce::Component& editorToPaint)
    : editor (editorToPaint)
{
    editor.addComponentListener (this);
}

FirstFramePrompter::~FirstFramePrompter()
{
    editor.removeComponentListener (this);
}

void FirstFramePrompter::componentParentHierarchyChanged (juce::Component&)
{
    // Prompting starts once per editor; a later change of parent does not restart it.
    if (started || editor.getPeer() == nullptr)
        return;

    started = true;
    startedAt = juce::Time::getMillisecondCounter();
    startTimer (promptIntervalMs);
}

void FirstFramePrompter::timerCallback()
{
    auto* peer = editor.getPeer();
    // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps.
    if (peer == nullptr || juce::Time::getMillisecondCounter() - startedAt > longestPromptingMs)
    {
        stop();
        return;
    }

    peer->performAnyPendingRepaintsNow();
}

void FirstFramePrompter::editorPainted (juce::Rectangle<int> area)
{
    if (!isTimerRunning())
        return;

    // A frame may arrive in pieces, so the areas are added up.
    paintedArea.add (area);
    if (paintedArea.containsRectangle (editor.getLocalBounds()))
        stop();
}

void FirstFramePrompter::stop()
{
    stopTimer();
    paintedArea.clear();
}

} // namespace chord_velvane::ui::simple
