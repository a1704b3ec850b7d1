#pragma once

#include "model/editing/SequenceDataFocusManager.h"
#include "ui/widgets/MidiFileDragOut.h"

#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

/** "MIDI Export": dragging out of this area exports the working sequence as a MIDI file and
    drags that file to wherever the mouse goes (the host's timeline, the desktop). */
class MidiExportArea : public juce::Component
{
public:
    explicit MidiExportArea (SequenceDataFocusManager& sequenceFocus);

    /** With another file drag (tests). */
    MidiExportArea (SequenceDataFocusManager& sequenceFocus, MidiFileDragOut::FileDragStarter starter);

    void paint (juce::Graphics&) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    bool isHovered() const noexcept { return hovered; }
    bool isPressed() const noexcept { return pressed; }

private:
    void setFlags (bool hover, bool press);

    SequenceDataFocusManager& sequenceFocus;
    LayoutScaler scaler { *this, 90 };
    juce::Image icon, activeIcon;
    MidiFileDragOut dragOut;
    bool hovered = false;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiExportArea)
};

} // namespace chord_velvane::ui::simple
