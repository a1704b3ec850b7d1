#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace chord_velvane
{
class BaseStepData;
class SequenceData;
} // namespace chord_velvane

namespace chord_velvane::ui::simple
{

/** Drags a chord or the working sequence out of the plug-in window as a MIDI file: the notes are
    written to the export file and the operating system's file drag starts from the source
    component, so the host (or the desktop) receives a copy. One object per dragging component;
    call begin() on mouse down and one of the drag operations on every mouse drag. A gesture
    starts at most one external drag, and none while the editor runs a drag of its own or when
    the file could not be written (the file then holds an older export or nothing at all). */
class MidiFileDragOut
{
public:
    /** Starts the operating system's drag of one file; returns whether it started. */
    using FileDragStarter = std::function<bool (juce::Component& source, const juce::String& path)>;

    /** With the platform's external file drag (copies only, never moves). */
    MidiFileDragOut();

    /** With another starter (tests record what would be dragged). */
    explicit MidiFileDragOut (FileDragStarter starter);

    /** A new gesture (mouse down): the next drag may start an external drag again. */
    void begin() noexcept { startedThisGesture = false; }

    /** Whether the mouse of this drag event is outside the window that holds the source. */
    static bool isOutsideWindow (const juce::MouseEvent& e);

    /** Whether the mouse of this drag event is outside the source component's own bounds. */
    static bool isOutsideComponent (const juce::MouseEvent& e);

    /** When the mouse has left the window: exports the chord and drags it out. Returns true when
        an external drag started. */
    bool dragChordOutIfOutsideWindow (const juce::MouseEvent& e, const BaseStepData& chord);

    /** When the mouse has left the source component: exports the sequence and drags it out. */
    bool dragSequenceOutIfOutsideComponent (const juce::MouseEvent& e, const SequenceData& sequence);

    /** Exports and drags unconditionally (still at most once per gesture). */
    bool dragChordOut (juce::Component& source, const BaseStepData& chord);
    bool dragSequenceOut (juce::Component& source, const SequenceData& sequence);

    bool hasStartedThisGesture() const noexcept { return startedThisGesture; }

private:
    bool mayStart (juce::Component& source) const;
    bool startDragOfExportFile (juce::Component& source, bool exported);

    FileDragStarter startFileDrag;
    bool startedThisGesture = false;
};

} // namespace chord_velvane::ui::simple
