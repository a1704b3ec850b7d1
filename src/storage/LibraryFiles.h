#pragma once

#include "model/ChordsetArrayData.h"
#include "model/SequenceDataList.h"

#include <juce_core/juce_core.h>

#include <functional>

namespace chord_velvane
{

/** The library files sequencer.xml (the sequence list) and chordsetarray.xml (the user
    chordsets), in the user's documents folder under KALVEN/ChordVelvanePlugin, where the MIDI
    export file lives too. Message thread; reads and writes are synchronous.

    A library file that exists but does not load (not XML, truncated, another root element) is
    not overwritten by the next write: it is first moved aside to
    "<file name>.unreadable-<date>-<time>" in the same folder, so a damaged library can still be
    rescued by hand. Writes go to a temporary file that then replaces the target, so a failed
    write leaves the old file as it was; it reports why it failed in words for the musician.

    Several processes may share one library (a host and the Standalone app, or a host that runs
    each plug-in in a process of its own). Each change the musician makes is therefore one
    `change...Library` call: under a lock shared by every process on the machine and named
    after the library folder, the file is read again, the change is applied to what it holds
    now, and the result is written; entries other processes added or changed stay. */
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

    /** Writes the whole list to sequencer.xml, creating the folder if needed. A failure's
        message says why, for the musician ("the disk is full"). */
    juce::Result writeSequenceLibrary (const SequenceDataList& sequences) const;

    /** Writes the user chordsets to chordsetarray.xml, creating the folder if needed. */
    juce::Result writeChordsetLibrary (const ChordsetArrayData& chordsets) const;

    /** One change to the sequence library: under the library lock, the list takes what
        sequencer.xml holds now when another process wrote it since the list last read or
        wrote it (mergeFromTree), then `change` applies itself to the list and
        returns whether it changed anything; if it did, the file is written. When that write
        fails (or the lock cannot be had) the list goes back to how it was before `change`,
        and the result says why. A change that changed nothing writes nothing. */
    juce::Result changeSequenceLibrary (SequenceDataList& sequences, const std::function<bool()>& change) const;

    /** The same for the user chordsets and chordsetarray.xml. */
    juce::Result changeChordsetLibrary (ChordsetArrayData& chordsets, const std::function<bool()>& change) const;

    /** Reads again each library file that changed on disk since its list last read or wrote
        it, merging it into the list; true when either list was updated. */
    bool refreshChangedLibrary (SequenceDataList& sequences, ChordsetArrayData& chordsets) const;

    /** Writes the bytes of a host state that could not be read to
        "unreadable-state-<date>-<time with milliseconds>.bin" in the library folder (created if
        needed), unless a copy with the same bytes is there already; the copy, or an empty File
        when it could not be written. */
    juce::File writeUnreadableStateCopy (const juce::MemoryBlock& bytes) const;

    /** How long a change waits for another process to finish its own. */
    static constexpr int lockTimeoutMs = 10000;

    /** Once per process: the factory chordsets, then sequencer.xml, then chordsetarray.xml. */
    void setUpLibrary (SequenceDataList& sequences, ChordsetArrayData& chordsets) const;

private:
    juce::File fileInFolder (const char* name) const;
    /** `list` is the reader or writer, which remembers how it last saw the file. */
    bool readTree (const juce::File& file, const juce::Identifier& rootType, juce::ValueTree& result, const void* list) const;
    juce::Result writeElement (const juce::File& file, const juce::XmlElement& element, const void* list) const;
    juce::Result makeFolder() const;
    juce::String lockName() const;

    template <typename List>
    juce::Result changeUnderLock (List& list, const juce::File& file, const juce::Identifier& rootType,
                                  const std::function<bool()>& change,
                                  juce::Result (LibraryFiles::*write) (const List&) const) const;

    juce::File folder;
};

} // namespace chord_velvane
