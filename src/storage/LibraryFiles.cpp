/*
 * Loads and saves the sequence list and the user chordsets as XML files in one folder. Reads go
 * through readTree, which notes for the whole process whether an existing file failed to load.
 * Writes go through writeElement, which consults that note and moves such a file aside before
 * replacing it. An empty folder path turns reads and writes into failures that return false.
 */
#include "storage/LibraryFiles.h"

#include "model/FactoryChordsets.h"
#include "model/ModelIdentifiers.h"
#include "storage/GuardedXml.h"
#include "storage/UserFolders.h"

#include <set>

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

// Result is assigned only once the root element has the expected type. A missing file or a
// directory returns before the mark is touched, since there is no content to protect.
bool LibraryFiles::readTree (const juce::File& file, const juce::Identifier& rootType, juce::ValueTree& result) const
{
    if (file == juce::File() || !file.exists() || file.isDirectory())
        return false;

    const auto element = GuardedXml::parseFile (file);
    const auto loaded = element != nullptr && element->hasTagName (rootType.toString());
    // A later successful read clears the mark again, for instance after the user has repaired the
    // file by hand; the next write then replaces it without a backup.
    UnloadedFiles::get().mark (file, !loaded);

    if (!loaded)
        return false;

    result = juce::ValueTree::fromXml (*element);
    return result.isValid();
}

// The order matters: the folder must exist before anything is written, and an unloaded file must
// be out of the way before writeTo replaces it. Any step that fails ends the write.
bool LibraryFiles::writeElement (const juce::File& file, const juce::XmlElement& element) const
{
    if (folder == juce::File())
        return false;

    if (!folder.isDirectory() && folder.createDirectory().failed())
        return false;

    if (!moveAsideIfUnloaded (file))
        return false;

    return element.writeTo (file);
}

bool LibraryFiles::readSequenceLibrary (SequenceDataList& sequences) const
{
    juce::ValueTree stored;

    // Reading into a local tree first means that a failed read never reaches the list.
    if (!readTree (getSequenceFile(), ids::sequenceDataList, stored))
        return false;

    sequences.loadFromTree (stored);
    return true;
}

bool LibraryFiles::readChordsetLibrary (ChordsetArrayData& chordsets) const
{
    juce::ValueTree stored;

    if (!readTree (getChordsetFile(), ids::chordsetArrayData, stored))
        return false;

    chordsets.loadFromTree (stored);
    return true;
}

// The elements are built from the entries' own trees: the same text as the lists' toTree()
// gives, without first copying every note of the library.
bool LibraryFiles::writeSequenceLibrary (const SequenceDataList& sequences) const
{
    juce::XmlElement element (ids::sequenceDataList);

    // The parent element takes ownership of each child, hence the release().
    for (const auto& entry : sequences.getEntries())
        element.addChildElement (entry->sequence->getTree().createXml().release());

    return writeElement (getSequenceFile(), element);
}

bool LibraryFiles::writeChordsetLibrary (const ChordsetArrayData& chordsets) const
{
    juce::XmlElement element (ids::chordsetArrayData);

    // Factory chordsets are left out because setUpLibrary builds them from code. If they were
    // saved, the next start would append them again as user chordsets.
    for (const auto& entry : chordsets.getEntries())
        if (!entry->isFactory)
            element.addChildElement (entry->chordset->getTree().createXml().release());

    return writeElement (getChordsetFile(), element);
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
