// The chordset library file (chordsetarray.xml): read into the chordset array, written back and
// read again.

#include "FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    using chord_velvane::LibraryFiles;
    chord_velvane::fuzz::readWriteAndReadAgain (LibraryFiles::chordsetFileName, data, size,
                                                &LibraryFiles::readChordsetLibrary, &LibraryFiles::writeChordsetLibrary);
    return 0;
}
