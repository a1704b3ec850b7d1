#pragma once

#include "model/editing/SequenceDataFocusManager.h"

#include "ui/look/LayoutScaler.h"
#include "ui/widgets/MidiFileChooser.h"

#include <optional>

namespace chord_velvane::ui::simple
{

/** "MIDI Import": a standard MIDI file dropped here becomes the working sequence, in one undoable
    step. Lights up while MIDI files are dragged over it. A click asks for the file instead, as
    Space or Return with keyboard focus and a screen reader's press do. */
class MidiInputArea : public juce::Component
    , public juce::FileDragAndDropTarget
{
public:
    explicit MidiInputArea (SequenceDataFocusManager& sequenceFocus, MidiFileChooser::Picker picker = {});

    void paint (juce::Graphics&) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray& files, int x, int y) override;
    void fileDragExit (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    bool isHovered() const noexcept { return hovered; }

    /** Asks for a MIDI file and imports it as a drop would. */
    void chooseFileToImport();

    /** Where the dialog opens: the folder of the file chosen last in this process while it is
        there, otherwise the user's Documents folder. */
    static juce::File folderToChooseFrom();

    void mouseUp (const juce::MouseEvent&) override;
    bool keyPressed (const juce::KeyPress&) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;
    /** The pointing hand. */
    juce::MouseCursor getMouseCursor() override;

private:
    void setHovered (bool);

    SequenceDataFocusManager& sequenceFocus;
    LayoutScaler scaler { *this, 90 };
    juce::Image icon, activeIcon;
    MidiFileChooser chooser;
    std::optional<juce::MouseCursor> pointingHand; // made on the first hover
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiInputArea)
};

} // namespace chord_velvane::ui::simple
