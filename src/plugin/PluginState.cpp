/*
 * Moves one instance's state between the live model, an XML element and the host's binary chunk. A
 * save rebuilds the element from the model, then hands out either its chunk form or the kept bytes
 * of an unreadable chunk. A restore parses the chunk into the held element and applies that to the
 * selectors, working copies and session. The element stays held afterwards, so the start-up
 * callback can apply it again once the library is loaded.
 */
#include "plugin/PluginState.h"

#include "model/ModelIdentifiers.h"
#include "storage/GuardedXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace chord_velvane
{

// The chunk layout is the framework's binary XML form, so its own writer and reader do the work.

void PluginStateChunk::write (const juce::XmlElement& state, juce::MemoryBlock& destination)
{
    juce::AudioProcessor::copyXmlToBinary (state, destination);
}

std::unique_ptr<juce::XmlElement> PluginStateChunk::read (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize)
        return nullptr;

    // Random bytes from a damaged project must not reach the string class as UTF-8.
    const auto* bytes = static_cast<const char*> (data);
    // A stored length above 0x7fffffff turns negative in this cast, and the clamp below makes it
    // 0.
    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    // With 108 bytes of data, 100 can be text: a declared 500 is checked as 100, a declared 60 as
    // 60.
    const auto textLength = juce::jlimit (0, sizeInBytes - headerSize, declaredLength);
    if (!juce::CharPointer_UTF8::isValidString (bytes + headerSize, textLength)
        || !GuardedXml::isSafeToParse (bytes + headerSize, (size_t) textLength, GuardedXml::maxStateBytes))
        return nullptr;

    // The magic bytes are tested in this call, which returns nullptr when they differ or the
    // length is not positive.
    return juce::AudioProcessor::getXmlFromBinary (data, sizeInBytes);
}

//==============================================================================
namespace
{
    // These names are part of the saved format: renaming one makes existing projects lose that
    // value on restore. The two data types must also match the types of the working trees, which
    // are saved under their own type.
    const juce::Identifier selectedChordsetNameId ("SelectedChordsetName");
    const juce::Identifier selectedSequenceNameId ("SelectedSequenceName");
    const juce::Identifier chordsetDataType ("ChordsetData");
    const juce::Identifier sequenceDataType ("SequenceData");
}

PluginState::PluginState (std::shared_ptr<juce::UndoManager> undo,
                          SequenceDataSelector& sequenceSelector,
                          SequenceDataFocusManager& sequenceFocus,
                          ChordsetDataSelector& chordsetSelector,
                          ChordsetDataFocusManager& chordsetFocus,
                          StepDataFocusManager& stepFocus,
                          LibrarySelectionSync& selectionSync,
                          SessionState& session)
    : undoManager (std::move (undo))
    , sequenceDataSelector (sequenceSelector)
    , sequenceDataFocusManager (sequenceFocus)
    , chordsetDataSelector (chordsetSelector)
    , chordsetDataFocusManager (chordsetFocus)
    , stepDataFocusManager (stepFocus)
    , librarySelectionSync (selectionSync)
    , sessionState (session)
{
}

void PluginState::getStateInformation (juce::MemoryBlock& destination)
{
    // The check below compares against the model as it is now, so the element has to be rebuilt
    // first.
    updateStateXml();

    if (unreadableState.stillStandsFor (*stateXml))
        destination = unreadableState.getBytes();
    else
        PluginStateChunk::write (*stateXml, destination);
}

void PluginState::setStateInformation (const void* data, int sizeInBytes)
{
    if (data != nullptr && sizeInBytes > 0)
    {
        stateXml = PluginStateChunk::read (data, sizeInBytes);

        if (stateXml != nullptr && stateXml->hasTagName (stateTag))
        {
            unreadableState.release();
        }
        else
        {
            // XML with a foreign tag is dropped like a failed parse. The null element makes the
            // restore below return at once, leaving model and undo history alone.
            stateXml.reset();
            unreadableState.keep (data, (size_t) sizeInBytes);
        }
    }

    restoreFromStateXml();
    // Built from the model after the restore, so later saves are compared with what the instance
    // really holds.
    unreadableState.setBaseline (buildStateXml());
}

std::unique_ptr<juce::XmlElement> PluginState::buildStateXml() const
{
    juce::ValueTree state (stateTag);
    state.setProperty (selectedChordsetNameId, chordsetDataSelector.getSelectedName(), nullptr);
    state.setProperty (selectedSequenceNameId, sequenceDataSelector.getSelectedName(), nullptr);
    state.setProperty (ids::formatVersion, ids::currentFormatVersion, nullptr);
    // A tree node can have only one parent, so copies go into the state and the live trees stay
    // out of it.
    state.appendChild (chordsetDataFocusManager.getWorkingChordset()->getTree().createCopy(), nullptr);
    state.appendChild (sequenceDataFocusManager.getWorkingSequence()->getTree().createCopy(), nullptr);
    state.appendChild (sessionState.write(), nullptr);
    return state.createXml();
}

void PluginState::updateStateXml()
{
    stateXml = buildStateXml();
}

void PluginState::restoreFromStateXml()
{
    if (stateXml == nullptr)
        return;

    const auto state = juce::ValueTree::fromXml (*stateXml);
    if (state.hasType (stateTag))
    {
        if (state.hasProperty (selectedChordsetNameId))
            chordsetDataSelector.selectByName (state[selectedChordsetNameId].toString());

        // Loaded after the selection, so the project's own edits win over the library's content.
        const auto storedChordset = state.getChildWithName (chordsetDataType);
        if (storedChordset.isValid())
            chordsetDataFocusManager.getWorkingChordset()->loadFrom (storedChordset);

        if (state.hasProperty (selectedSequenceNameId))
            sequenceDataSelector.selectByName (state[selectedSequenceNameId].toString());

        const auto storedSequence = state.getChildWithName (sequenceDataType);
        if (storedSequence.isValid())
            sequenceDataFocusManager.getWorkingSequence()->loadFrom (storedSequence);

        // After the chordset, whose slots the selection points at; it also moves the edit
        // focus onto the selected slots.
        sessionState.restore (state.getChildWithName (SessionState::tag));
    }

    undoManager->clearUndoHistory();
}

void PluginState::startupCompleted()
{
    if (stateXml != nullptr)
    {
        // The restored session focuses the chord-stock slots it selects.
        restoreFromStateXml();
        // A restored session may leave nothing focused; slot 0 then gets the focus, as in a fresh
        // instance.
        if (!stepDataFocusManager.getFocusList().empty())
            return;
    }
    else
    {
        librarySelectionSync.reloadWorkingSequence();
        librarySelectionSync.reloadWorkingChordset();
    }

    stepDataFocusManager.focusChordSlot (0);
}

} // namespace chord_velvane
