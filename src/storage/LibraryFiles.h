#pragma once

#include "model/ChordsetArrayData.h"
#include "model/SequenceDataList.h"

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** The library files sequencer.xml (the sequence list) and chordsetarray.xml (the user
    chordsets), in the user's documents folder under KALVEN/ChordVelvanePlugin, where the MIDI
    export file lives too. Message thread; reads and writes are synchronous.

    A library file that exists but does not load (not XML, truncated, another root element) is
    not overwritten by the next write: it is first moved aside to
    "<file name>.unreadable-<date>-<time>" in the same folder, so a damaged library can still be
    rescued by hand. Writes go to a temporary file that then replaces the target, so a failed
    write leaves the old file as it was. */
class LibraryFiles
{
public:
    static constexpr const char* sequenceFileName = "sequencer.xml";
    static constexpr const char* chordsetFileName = "chordsetarray.xml";
    static constexpr const char* midiExportFileName = "ChordVelvanePlugin.mid";

    /** The user's library folder. */
    LibraryFiles();

    /** Another library folder (tests, tools). An empty File means there is no folder. */
    explicit LibraryFiles (const juce::File& libraryFolder);

    /** Documents/KALVEN/ChordVelvanePlugin, or an empty File if the documents folder is unknown. */
    static juce::File getDefaultLibraryFolder();

    const juce::File& getLibraryFolder() const noexcept { return folder; }
    juce::File getSequenceFile() const;
    juce::File getChordsetFile() const;
    juce::File getMidiExportFile() const;

    /** Replaces the list's entries from sequencer.xml. Returns false, leaving the list as it
        was, when the file is missing, a directory, not XML or of another root element. */
    bool readSequenceLibrary (SequenceDataList& sequences) const;

    /** Appends the user chordsets of chordsetarray.xml; false when nothing could be read. */
    bool readChordsetLibrary (ChordsetArrayData& chordsets) const;

    /** Writes the whole list to sequencer.xml, creating the folder if needed. */
    bool writeSequenceLibrary (const SequenceDataList& sequences) const;

    /** Writes the user chordsets to chordsetarray.xml, creating the folder if needed. */
    bool writeChordsetLibrary (const ChordsetArrayData& chordsets) const;

    /** Once per process: the factory chordsets, then sequencer.xml, then chordsetarray.xml. */
    void setUpLibrary (SequenceDataList& sequences, ChordsetArrayData& chordsets) const;

private:
    juce::File fileInFolder (const char* name) const;
    bool readTree (const juce::File& file, const juce::Identifier& rootType, juce::ValueTree& result) const;
    bool writeElement (const juce::File& file, const juce::XmlElement& element) const;

    juce::File folder;
};

} // namespace chord_velvane
