#pragma once

#include "controller/SharedController.h"
#include "model/editing/LibrarySelectionSync.h"
#include "model/editing/StepDataFocusManager.h"
#include "plugin/SessionState.h"
#include "plugin/UnreadableState.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace chord_velvane
{

/** The binary form of the host-saved state: the bytes "VC2!", a little-endian 32-bit length,
    the XML document as UTF-8 on one line, and a zero byte. */
struct PluginStateChunk
{
    static constexpr juce::uint32 magic = 0x21324356; // "VC2!" read little-endian
    static constexpr int headerSize = 8;

    /** Writes the element in chunk form, replacing the block's content. */
    static void write (const juce::XmlElement& state, juce::MemoryBlock& destination);

    /** Parses a chunk; nullptr when it is too short, lacks the magic bytes, carries a length of
        zero or less, or holds text that is not UTF-8 XML or not safe to parse (far larger than
        any real state, or nested far deeper). A length beyond the data present is read up to
        the end of the data. */
    static std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes);
};

/** One plug-in instance's host-saved state: which library sequence and chordset were selected
    and the full working copies, then what was set around them (SessionState, an extra child
    after the two), kept as the XML element of the last state built or received.
    Building it, applying it and the start-up that restores it live here; the processor calls
    these on the message thread and then publishes the working sequence to the audio thread. */
class PluginState : public SharedController::Listener
{
public:
    static constexpr const char* stateTag = "KestrixVelvanePluginState";

    PluginState (std::shared_ptr<juce::UndoManager> undoManager,
                 SequenceDataSelector& sequenceDataSelector,
                 SequenceDataFocusManager& sequenceDataFocusManager,
                 ChordsetDataSelector& chordsetDataSelector,
                 ChordsetDataFocusManager& chordsetDataFocusManager,
                 StepDataFocusManager& stepDataFocusManager,
                 LibrarySelectionSync& librarySelectionSync,
                 SessionState& sessionState);

    /** Builds the state from the model and writes it in chunk form; while an unreadable state
        is kept and nothing was changed since, its bytes instead. */
    void getStateInformation (juce::MemoryBlock& destination);

    /** Takes the chunk's state and applies it. Without data the last state is applied again.
        A chunk that cannot be read (damaged, or not a state of this plug-in) is kept as it
        came (UnreadableState) and the instance carries on from the defaults it has. */
    void setStateInformation (const void* data, int sizeInBytes);

    void updateStateXml();

    /** Selections first, then the working copies over what the selections loaded, then the
        session (its defaults when the state has none), then a cleared undo history; nothing
        without a state or for an element of another type. */
    void restoreFromStateXml();

    const juce::XmlElement* getStateXml() const noexcept { return stateXml.get(); }

    UnreadableState& getUnreadableState() noexcept { return unreadableState; }

    /** The library is loaded: restores the held state, or else loads the working copies from
        the selections and focuses chord-stock slot 0. */
    void startupCompleted() override;

private:
    std::unique_ptr<juce::XmlElement> buildStateXml() const;

    std::shared_ptr<juce::UndoManager> undoManager;
    SequenceDataSelector& sequenceDataSelector;
    SequenceDataFocusManager& sequenceDataFocusManager;
    ChordsetDataSelector& chordsetDataSelector;
    ChordsetDataFocusManager& chordsetDataFocusManager;
    StepDataFocusManager& stepDataFocusManager;
    LibrarySelectionSync& librarySelectionSync;
    SessionState& sessionState;

    std::unique_ptr<juce::XmlElement> stateXml;
    UnreadableState unreadableState;

    JUCE_DECLARE_NON_COPYABLE (PluginState)
};

} // namespace chord_velvane
