#pragma once

#include <cstddef>
#include <cstdint>

#include <juce_core/juce_core.h>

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

} // namespace chord_velvane::fuzz
