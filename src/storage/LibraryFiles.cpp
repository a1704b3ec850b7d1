#include "storage/LibraryFiles.h"

#include "model/FactoryChordsets.h"
#include "model/ModelIdentifiers.h"
#include "storage/GuardedXml.h"
#include "storage/UserFolders.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

namespace chord_velvane
{
namespace
{
    /** Library files that exist but did not load in this process. They are moved aside before the
    first write replaces them. Shared by every LibraryFiles object, as the library is. */
    class UnloadedFiles
    {
    public:
        // The local static is built on first use, and C++ makes that initialisation thread-safe.
        static UnloadedFiles& get()
        {
            static UnloadedFiles instance;
            return instance;
        }

        // Records the outcome of the latest read. Marking a path twice or clearing an unmarked one
        // changes nothing, so callers need not check first.
        void mark (const juce::File& file, bool unloaded)
        {
            const juce::ScopedLock sl (lock);

            if (unloaded)
                paths.insert (file.getFullPathName());
            else
                paths.erase (file.getFullPathName());
        }

        bool isMarked (const juce::File& file) const
        {
            const juce::ScopedLock sl (lock);
            return paths.count (file.getFullPathName()) > 0;
        }

    private:
        juce::CriticalSection lock;
        std::set<juce::String> paths;
    };

    // Finds a backup name that is not in use. The stamp has a resolution of one second, so a
    // second backup of the same file within that second gets "-2" appended, the next "-3", and so
    // on.
    juce::File backupFileFor (const juce::File& file)
    {
        const auto stamp = juce::Time::getCurrentTime().formatted ("%Y%m%d-%H%M%S");
        const auto baseName = file.getFileName() + ".unreadable-" + stamp;
        auto backup = file.getSiblingFile (baseName);

        for (int n = 2; backup.exists(); ++n)
            backup = file.getSiblingFile (baseName + "-" + juce::String (n));

        return backup;
    }

    /** Keeps a file that did not load out of the way of the write that would replace it. */
    bool moveAsideIfUnloaded (const juce::File& file)
    {
        auto& unloaded = UnloadedFiles::get();

        if (!unloaded.isMarked (file))
            return true;

        // If the file has vanished since it was read there is nothing to rescue, and only the mark
        // is cleared.
        if (file.existsAsFile())
        {
            const auto backup = backupFileFor (file);

            // Copying is the fallback when the file cannot be moved. If both fail, the mark stays
            // set and the caller gives up its write, so the damaged file remains in place and the
            // next write tries again.
            if (!file.moveFileTo (backup) && !file.copyFileTo (backup))
                return false;
        }

        unloaded.mark (file, false);
        return true;
    }

    /** Each library file as each list last read or wrote it: its modification time, size and
        identity (every write replaces the file by a new one), so that a change by another
        process shows. The lists are the process's own (one of each kind), so this is what the
        process has seen; lists of tests and tools keep theirs apart. */
    class SeenFiles
    {
    public:
        static SeenFiles& get()
        {
            static SeenFiles instance;
            return instance;
        }

        void remember (const void* list, const juce::File& file)
        {
            const juce::ScopedLock sl (lock);
            stamps[{ list, file.getFullPathName() }] = stampOf (file);
        }

        /** False for a file that is missing now: there is nothing to read. */
        bool changedSinceSeen (const void* list, const juce::File& file) const
        {
            if (!file.existsAsFile())
                return false;

            const juce::ScopedLock sl (lock);
            const auto seen = stamps.find ({ list, file.getFullPathName() });
            return seen == stamps.end() || seen->second != stampOf (file);
        }

    private:
        using Stamp = std::tuple<juce::int64, juce::int64, juce::uint64>;

        static Stamp stampOf (const juce::File& file)
        {
            if (!file.existsAsFile())
                return {};

            return { file.getLastModificationTime().toMilliseconds(), file.getSize(), file.getFileIdentifier() };
        }

        juce::CriticalSection lock;
        std::map<std::pair<const void*, juce::String>, Stamp> stamps;
    };

    juce::Result failure (const juce::String& reason)
    {
        return juce::Result::fail (reason);
    }

    /** The nearest of the folder and its parents that exists. */
    juce::File nearestExisting (juce::File folder)
    {
        while (!folder.exists() && folder.getParentDirectory() != folder)
            folder = folder.getParentDirectory();

        return folder;
    }

    /** The system's words for a volume mounted read-only or a folder without write permission
        (which the folder's own access rights do not show to an administrator). */
    bool saysReadOnly (const juce::Result& systemResult)
    {
        const auto message = systemResult.getErrorMessage();
        return message.isNotEmpty()
            && (message == juce::String (std::strerror (EROFS)) || message == juce::String (std::strerror (EACCES)));
    }

    /** Why a file in the folder could not be written, in the musician's words where they can
        be told: the operating system's own words otherwise. */
    juce::Result describeWriteFailure (const juce::File& folder, const juce::File& file, size_t bytesNeeded, const juce::Result& systemResult)
    {
        if (!folder.hasWriteAccess() || saysReadOnly (systemResult))
            return failure ("the folder " + folder.getFullPathName() + " is read-only");

        if (folder.getBytesFreeOnVolume() < (juce::int64) bytesNeeded + 4096)
            return failure ("the disk is full");

        const auto systemReason = systemResult.failed() ? systemResult.getErrorMessage() : juce::String ("it could not be written");
        return failure (file.getFullPathName() + ": " + systemReason);
    }

    juce::Result writeWholeFile (const juce::File& folder, const juce::File& file, const juce::MemoryBlock& bytes)
    {
        juce::TemporaryFile temporary (file);

        {
            juce::FileOutputStream out (temporary.getFile());
            if (out.failedToOpen())
                return describeWriteFailure (folder, file, bytes.getSize(), out.getStatus());

            const bool written = out.write (bytes.getData(), bytes.getSize());
            out.flush();

            if (!written || out.getStatus().failed())
                return describeWriteFailure (folder, file, bytes.getSize(), out.getStatus());
        }

        // A short write can go unreported by the stream.
        if (temporary.getFile().getSize() != (juce::int64) bytes.getSize())
            return describeWriteFailure (folder, file, bytes.getSize(), juce::Result::ok());

        if (!temporary.overwriteTargetFileWithTemporary())
            return describeWriteFailure (folder, file, bytes.getSize(), juce::Result::ok());

        return juce::Result::ok();
    }
} // namespace

LibraryFiles::LibraryFiles()
    : LibraryFiles (getDefaultLibraryFolder())
{
}

LibraryFiles::LibraryFiles (const juce::File& libraryFolder)
    : folder (libraryFolder)
{
}

juce::File LibraryFiles::getDefaultLibraryFolder()
{
    const auto documents = UserFolders::documents();

    if (documents == juce::File())
        return {};

    return documents.getChildFile ("KALVEN").getChildFile ("ChordVelvanePlugin");
}

juce::File LibraryFiles::fileInFolder (const char* name) const
{
    // Keeps "no folder" recognisable: the result is an empty File, which readTree rejects, rather
    // than a path made from the bare file name.
    return folder == juce::File() ? juce::File() : folder.getChildFile (name);
}

juce::File LibraryFiles::getSequenceFile() const { return fileInFolder (sequenceFileName); }
juce::File LibraryFiles::getChordsetFile() const { return fileInFolder (chordsetFileName); }
juce::File LibraryFiles::getMidiExportFile() const { return fileInFolder (midiExportFileName); }

bool LibraryFiles::readTree (const juce::File& file, const juce::Identifier& rootType, juce::ValueTree& result, const void* reader) const
{
    if (file == juce::File())
        return false;

    // A missing file is remembered too: one that appears later was written by someone else.
    SeenFiles::get().remember (reader, file);

    if (!file.exists() || file.isDirectory())
        return false;

    const auto element = GuardedXml::parseFile (file, GuardedXml::maxLibraryBytes);
    const auto loaded = element != nullptr && element->hasTagName (rootType.toString());
    UnloadedFiles::get().mark (file, !loaded);

    if (!loaded)
        return false;

    result = juce::ValueTree::fromXml (*element);
    return result.isValid();
}

juce::Result LibraryFiles::makeFolder() const
{
    if (folder == juce::File())
        return failure ("no documents folder is known for this user");

    if (folder.isDirectory())
        return juce::Result::ok();

    const auto existing = nearestExisting (folder);
    if (existing.existsAsFile())
        return failure (existing.getFullPathName() + " is a file, not a folder");

    if (const auto made = folder.createDirectory(); made.failed())
        return failure ("the folder " + folder.getFullPathName() + " does not exist and could not be created ("
                        + made.getErrorMessage() + ")");

    return juce::Result::ok();
}

juce::Result LibraryFiles::writeElement (const juce::File& file, const juce::XmlElement& element, const void* writer) const
{
    if (const auto made = makeFolder(); made.failed())
        return made;

    if (file.isDirectory())
        return failure (file.getFullPathName() + " is a folder, not a file");

    if (!moveAsideIfUnloaded (file))
        return failure ("the unreadable " + file.getFileName() + " could not be moved aside to keep it");

    juce::MemoryOutputStream text;
    element.writeTo (text);

    const auto result = writeWholeFile (folder, file, text.getMemoryBlock());
    SeenFiles::get().remember (writer, file);
    return result;
}

juce::String LibraryFiles::lockName() const
{
    return "ChordVelvaneLibrary-" + juce::String::toHexString (folder.getFullPathName().hashCode64());
}

template <typename List>
juce::Result LibraryFiles::changeUnderLock (List& list, const juce::File& file, const juce::Identifier& rootType,
                                            const std::function<bool()>& change,
                                            juce::Result (LibraryFiles::*write) (const List&) const) const
{
    juce::InterProcessLock lock (lockName());
    if (!lock.enter (lockTimeoutMs))
        return failure ("another program has been saving to the library for too long; please try again");

    // Read again only when another process wrote since: the file is the whole library.
    juce::ValueTree stored;
    if (SeenFiles::get().changedSinceSeen (&list, file) && readTree (file, rootType, stored, &list))
        list.mergeFromTree (stored);

    const auto before = list.takeSnapshot();
    auto result = juce::Result::ok();

    if (change())
    {
        result = (this->*write) (list);
        if (result.failed())
            list.restoreSnapshot (before);
    }

    lock.exit();
    return result;
}

juce::Result LibraryFiles::changeSequenceLibrary (SequenceDataList& sequences, const std::function<bool()>& change) const
{
    return changeUnderLock (sequences, getSequenceFile(), ids::sequenceDataList, change, &LibraryFiles::writeSequenceLibrary);
}

juce::Result LibraryFiles::changeChordsetLibrary (ChordsetArrayData& chordsets, const std::function<bool()>& change) const
{
    return changeUnderLock (chordsets, getChordsetFile(), ids::chordsetArrayData, change, &LibraryFiles::writeChordsetLibrary);
}

bool LibraryFiles::refreshChangedLibrary (SequenceDataList& sequences, ChordsetArrayData& chordsets) const
{
    bool refreshed = false;
    juce::ValueTree stored;

    if (SeenFiles::get().changedSinceSeen (&sequences, getSequenceFile()) && readTree (getSequenceFile(), ids::sequenceDataList, stored, &sequences))
    {
        sequences.mergeFromTree (stored);
        refreshed = true;
    }

    if (SeenFiles::get().changedSinceSeen (&chordsets, getChordsetFile()) && readTree (getChordsetFile(), ids::chordsetArrayData, stored, &chordsets))
    {
        chordsets.mergeFromTree (stored);
        refreshed = true;
    }

    return refreshed;
}

juce::File LibraryFiles::writeUnreadableStateCopy (const juce::MemoryBlock& bytes) const
{
    if (makeFolder().failed())
        return {};

    // The same project opened again, or the app started again with it: its copy is there.
    for (const auto& existing : folder.findChildFiles (juce::File::findFiles, false, "unreadable-state-*.bin"))
    {
        juce::MemoryBlock existingBytes;
        if (existing.getSize() == (juce::int64) bytes.getSize() && existing.loadFileAsData (existingBytes) && existingBytes == bytes)
            return existing;
    }

    const auto now = juce::Time::getCurrentTime();
    const auto stamp = now.formatted ("%Y%m%d-%H%M%S") + juce::String::formatted ("%03d", now.getMilliseconds());
    auto copy = folder.getChildFile ("unreadable-state-" + stamp + ".bin");

    for (int n = 2; copy.exists(); ++n)
        copy = folder.getChildFile ("unreadable-state-" + stamp + "-" + juce::String (n) + ".bin");

    return writeWholeFile (folder, copy, bytes).wasOk() ? copy : juce::File();
}

bool LibraryFiles::readSequenceLibrary (SequenceDataList& sequences) const
{
    juce::ValueTree stored;

    if (!readTree (getSequenceFile(), ids::sequenceDataList, stored, &sequences))
        return false;

    sequences.loadFromTree (stored);
    return true;
}

bool LibraryFiles::readChordsetLibrary (ChordsetArrayData& chordsets) const
{
    juce::ValueTree stored;

    if (!readTree (getChordsetFile(), ids::chordsetArrayData, stored, &chordsets))
        return false;

    chordsets.loadFromTree (stored);
    return true;
}

// The elements are built from the entries' own trees: the same text as the lists' toTree()
// gives, without first copying every note of the library.
juce::Result LibraryFiles::writeSequenceLibrary (const SequenceDataList& sequences) const
{
    juce::XmlElement element (ids::sequenceDataList);
    element.setAttribute (ids::formatVersion, ids::currentFormatVersion);

    for (const auto& entry : sequences.getEntries())
        element.addChildElement (entry->sequence->getTree().createXml().release());

    return writeElement (getSequenceFile(), element, &sequences);
}

juce::Result LibraryFiles::writeChordsetLibrary (const ChordsetArrayData& chordsets) const
{
    juce::XmlElement element (ids::chordsetArrayData);
    element.setAttribute (ids::formatVersion, ids::currentFormatVersion);

    for (const auto& entry : chordsets.getEntries())
        if (!entry->isFactory)
            element.addChildElement (entry->chordset->getTree().createXml().release());

    return writeElement (getChordsetFile(), element, &chordsets);
}

// The results of the reads are ignored on purpose: without files, as on a first start, the
// sequence list stays as it was and the chordsets are just the factory ones.
void LibraryFiles::setUpLibrary (SequenceDataList& sequences, ChordsetArrayData& chordsets) const
{
    chordsets.setFactoryChordsets (buildFactoryChordsets());
    readSequenceLibrary (sequences);
    readChordsetLibrary (chordsets);
}

} // namespace chord_velvane
