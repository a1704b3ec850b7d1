// The chordset library file (chordsetarray.xml): read into the chordset array, written back and
// read again.

#include "FuzzEnvironment.h"

#include "storage/LibraryFiles.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    chord_velvane::fuzz::setUpOnce();

    const chord_velvane::LibraryFiles files (chord_velvane::fuzz::libraryFolderWith (chord_velvane::LibraryFiles::chordsetFileName, data, size));
    chord_velvane::ChordsetArrayData chordsets;

    if (files.readChordsetLibrary (chordsets) && files.writeChordsetLibrary (chordsets))
    {
        chord_velvane::ChordsetArrayData reread;
        files.readChordsetLibrary (reread);
    }
    return 0;
}
