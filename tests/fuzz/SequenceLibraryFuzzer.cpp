// The sequence library file (sequencer.xml): read into a list, written back and read again.

#include "FuzzEnvironment.h"

#include "storage/LibraryFiles.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    chord_velvane::fuzz::setUpOnce();

    const chord_velvane::LibraryFiles files (chord_velvane::fuzz::libraryFolderWith (chord_velvane::LibraryFiles::sequenceFileName, data, size));
    chord_velvane::SequenceDataList sequences;

    if (files.readSequenceLibrary (sequences) && files.writeSequenceLibrary (sequences))
    {
        chord_velvane::SequenceDataList reread;
        files.readSequenceLibrary (reread);
    }
    return 0;
}
