#pragma once

#include "model/editing/SequenceDataFocusManager.h"
#include "ui/widgets/MidiFileChooser.h"
#include "ui/widgets/MidiFileDragOut.h"

#include "ui/look/LayoutScaler.h"

namespace chord_velvane::ui::simple
{

/** "MIDI Export": dragging out of this area exports the working sequence as a MIDI file and
    drags that file to wherever the mouse goes (the host's timeline, the desktop). With keyboard
    focus, Space or Return asks where to write the file instead (as a screen reader's press
    does). */
class MidiExportArea : public juce::Component
{
public:
    explicit MidiExportArea (SequenceDataFocusManager& sequenceFocus);

    /** With another file drag and another file dialog (tests). */
    MidiExportArea (SequenceDataFocusManager& sequenceFocus, MidiFileDragOut::FileDragStarter starter, MidiFileChooser::Picker picker = {});

    void paint (juce::Graphics&) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    bool isHovered() const noexcept { return hovered; }
    bool isPressed() const noexcept { return pressed; }

    /** Asks where to write the working sequence as a MIDI file, and writes it there. */
    void chooseFileToExport();

    bool keyPressed (const juce::KeyPress&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

private:
    void setFlags (bool hover, bool press);

    SequenceDataFocusManager& sequenceFocus;
    LayoutScaler scaler { *this, 90 };
    juce::Image icon, activeIcon;
    MidiFileDragOut dragOut;
    MidiFileChooser chooser;
    bool hovered = false;
    bool pressed = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiExportArea)
};

} // namespace chord_velvane::ui::simple
