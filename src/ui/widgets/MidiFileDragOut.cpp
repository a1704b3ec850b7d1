/*
 * Turns mouse drags into an external file drag: a position test, then the permission check, the
 * export and finally the platform's drag. Chords and sequences share the last step and the one
 * export path, and the gesture flag that begin() clears ties the repeated drag events of one
 * gesture together.
 */
#include "ui/widgets/MidiFileDragOut.h"

#include "midifile/MidiFileExport.h"

namespace chord_velvane::ui::simple
{
namespace
{
    bool startPlatformFileDrag (juce::Component& source, const juce::String& path)
    {
        // The platform drag needs the window the mouse is dragging in; a component that is not
        // on screen (headless) has none, and then there is nothing to drag from.
        if (source.getPeer() == nullptr)
            return false;

        return juce::DragAndDropContainer::performExternalDragDropOfFiles ({ path }, false, &source);
    }
} // namespace

MidiFileDragOut::MidiFileDragOut()
    : MidiFileDragOut (startPlatformFileDrag)
{
}

MidiFileDragOut::MidiFileDragOut (FileDragStarter starter)
    : startFileDrag (std::move (starter))
{
}

bool MidiFileDragOut::isOutsideWindow (const juce::MouseEvent& e)
{
    auto* window = e.eventComponent != nullptr ? e.eventComponent->getTopLevelComponent() : nullptr;

    if (window == nullptr)
        return false;

    // The event's position is relative to the component that received it, so it is converted to
    // window coordinates first. The far edges are exclusive: in a window 400 wide, x = 399 is
    // inside and x = 400 is outside.
    return !window->getLocalBounds().contains (e.getEventRelativeTo (window).getPosition());
}

bool MidiFileDragOut::isOutsideComponent (const juce::MouseEvent& e)
{
    return e.eventComponent != nullptr && !e.eventComponent->getLocalBounds().contains (e.getPosition());
}

bool MidiFileDragOut::dragChordOutIfOutsideWindow (const juce::MouseEvent& e, const BaseStepData& chord)
{
    return e.eventComponent != nullptr && isOutsideWindow (e) && dragChordOut (*e.eventComponent, chord);
}

bool MidiFileDragOut::dragSequenceOutIfOutsideComponent (const juce::MouseEvent& e, const SequenceData& sequence)
{
    return e.eventComponent != nullptr && isOutsideComponent (e) && dragSequenceOut (*e.eventComponent, sequence);
}

bool MidiFileDragOut::dragChordOut (juce::Component& source, const BaseStepData& chord)
{
    // The permission check comes first so that a refused drag does not rewrite the export file.
    return mayStart (source) && startDragOfExportFile (source, exportChordToMidiFile (chord));
}

bool MidiFileDragOut::dragSequenceOut (juce::Component& source, const SequenceData& sequence)
{
    return mayStart (source) && startDragOfExportFile (source, exportSequenceToMidiFile (sequence));
}

bool MidiFileDragOut::mayStart (juce::Component& source) const
{
    if (startedThisGesture)
        return false;

    // Without a container above the source there is no internal drag to collide with, so the
    // external one may start.
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (&source);
    return container == nullptr || !container->isDragAndDropActive();
}

bool MidiFileDragOut::startDragOfExportFile (juce::Component& source, bool exported)
{
    // A failed export leaves the gesture flag clear, so the next drag event of the same gesture
    // tries again.
    if (!exported)
        return false;

    // Whether or not the platform takes the drag, this gesture has offered its file.
    startedThisGesture = true;
    // An empty starter counts as a drag that did not start, yet the gesture is used up.
    return startFileDrag != nullptr && startFileDrag (source, getExportFilePath().getFullPathName());
}

} // namespace chord_velvane::ui::simple
