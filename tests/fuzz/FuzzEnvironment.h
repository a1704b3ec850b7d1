#pragma once

#include <cstddef>
#include <cstdint>

#include "storage/LibraryFiles.h"

#include <juce_core/juce_core.h>

/** libFuzzer's entry point, which each fuzz target defines. */
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size);

namespace chord_velvane::fuzz
{

/** Once per fuzzing process: a scratch home folder (so no real library is read or written) and
    JUCE's message manager, with the calling thread as the message thread. */
void setUpOnce();

/** Now and then (every 256th call) runs the message loop briefly, so that the asynchronous
    calls the code under test posts are delivered rather than piling up. */
void deliverPostedMessagesNowAndThen();

/** A fresh library folder under the scratch home holding `data` as the named file. */
juce::File libraryFolderWith (const char* fileName, const std::uint8_t* data, std::size_t size);

/** Hands the bytes to a library reader as the named file, in a fresh list; what loads is written
    back and read again into another fresh list. */
template <typename List>
void readWriteAndReadAgain (const char* fileName, const std::uint8_t* data, std::size_t size,
                            bool (LibraryFiles::*read) (List&) const,
                            juce::Result (LibraryFiles::*write) (const List&) const)
{
    setUpOnce();
    const LibraryFiles files (libraryFolderWith (fileName, data, size));
    List loaded;

    if ((files.*read) (loaded) && (files.*write) (loaded).wasOk())
    {
        List reloaded;
        (files.*read) (reloaded);
    }
}

} // namespace chord_velvane::fuzz
