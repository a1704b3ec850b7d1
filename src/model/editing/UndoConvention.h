#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <memory>

namespace chord_velvane
{

/** Every user gesture that may change undoable data runs in its own transaction, named after the
    acting class and the action ("StepButton: Dropped Chord"), and ends by beginning
    "Empty Transaction" so that later changes from elsewhere do not join it. */
namespace TransactionNames
{
    constexpr const char* emptyTransaction = "Empty Transaction";
    constexpr const char* changeSequenceSelection = "SequenceComboBox: Change Sequence Selection";
    constexpr const char* changeChordsetSelection = "ChordsetComboBox: Change Chordset Selection";
    constexpr const char* clearNotes = "PluginEditor: Clear Notes";
    constexpr const char* pasteSteps = "PluginEditor: Paste Steps";
    constexpr const char* stepDroppedChord = "StepButton: Dropped Chord";
    constexpr const char* chordStockDroppedChord = "ChordStockButton: Dropped Chord";
    constexpr const char* pastePageData = "BarButton: Paste Page Data";
    constexpr const char* setPageSize = "BarButton: Set Page Size";
    constexpr const char* fromMidiFile = "MidiInputArea: From Midi File";
    constexpr const char* keyboardToggleNote = "MidiKeyboardComponent: Toggle Note";
}

/** How many transactions a plug-in instance can undo. */
constexpr int undoHistoryLength = 50;

/** The plug-in instance's undo manager: keeps exactly the 50 most recent transactions. */
std::shared_ptr<juce::UndoManager> createInstanceUndoManager();

/** Begins a named transaction; does nothing without an undo manager. */
void beginTransaction (juce::UndoManager* undoManager, const juce::String& name);

/** Ends a gesture: later changes go into a transaction of their own. */
void beginEmptyTransaction (juce::UndoManager* undoManager);

/** Runs a gesture in a named transaction for the lifetime of the object, then begins
    "Empty Transaction". */
class ScopedUndoGesture
{
public:
    ScopedUndoGesture (juce::UndoManager* undoManagerToUse, const juce::String& name);
    ~ScopedUndoGesture();

private:
    juce::UndoManager* undoManager;

    JUCE_DECLARE_NON_COPYABLE (ScopedUndoGesture)
};

} // namespace chord_velvane
