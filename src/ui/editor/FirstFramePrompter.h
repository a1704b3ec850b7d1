#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** Puts the editor's first frame on the screen as soon as its window can show it.

    JUCE paints a Linux window only on the ticks of its repaint timer, and restarts that timer
    each time the window is moved or resized, which the host does while it places a new window:
    the first frame then waits up to a whole tick after the window is ready, with the message
    thread idle. From the moment the editor has a window until its first whole paint, this asks
    the window every millisecond to paint what it has pending, so the first frame is painted
    as soon as the window is exposed. It asks only then (at most for a fifth of a second) and
    paints nothing itself; elsewhere the request finds nothing pending or paints what the system
    would paint next anyway. */
class FirstFramePrompter : private juce::ComponentListener
    , private juce::Timer
{
public:
    explicit FirstFramePrompter (juce::Component& editor);
    ~FirstFramePrompter() override;

    /** Tells it that the editor has painted `area` (the editor's coordinates), children
        included: called from the editor's paintOverChildren with the clip's bounds. */
    void editorPainted (juce::Rectangle<int> area);

    /** True from the moment the editor has a window until the editor has been painted whole. */
    bool isPrompting() const { return isTimerRunning(); }

private:
    void componentParentHierarchyChanged (juce::Component&) override;
    void timerCallback() override;
    void stop();

    juce::Component& editor;
    bool started = false;
    juce::uint32 startedAt = 0;
    juce::RectangleList<int> paintedArea;
};

} // namespace chord_velvane::ui::simple
