// The sequence library file (sequencer.xml): read into a list, written back and read again.

#include "FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    using chord_velvane::LibraryFiles;
    chord_velvane::fuzz::readWriteAndReadAgain (LibraryFiles::sequenceFileName, data, size,
                                                &LibraryFiles::readSequenceLibrary, &LibraryFiles::writeSequenceLibrary);
    return 0;
}
