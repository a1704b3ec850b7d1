#pragma once

#include "common/Observable.h"
#include "storage/LibraryFiles.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace chord_velvane
{

/** A host state the instance could not read (damaged, cut short, or from another version of
    the plug-in), kept so that the project loses nothing: the host gets the very same bytes
    back until the musician changes something in this instance, and a copy of them is written
    beside the library files ("unreadable-state-<date>-<time>.bin") at once.

    Whether anything changed is told by the state the instance would save: the one built right
    after it fell back to the defaults is the baseline, and the first state that differs from
    it ends the keeping for good. The editor shows a notice while `isNoticeShown`. Message
    thread only. */
class UnreadableState : public Observable<UnreadableState>
{
public:
    struct Listener : ListenerInterface
    {
        /** Bytes were kept, or the notice was dismissed. */
        virtual void unreadableStateChanged() {}
    };

    /** Copies go into the library folder of `files`. */
    explicit UnreadableState (LibraryFiles files = {});

    /** Keeps the bytes in place of anything kept before and writes their copy (not again for
        the bytes already kept). */
    void keep (const void* data, size_t numBytes);

    /** A readable state arrived: nothing is kept any more (the notice of an earlier one stays
        until dismissed). */
    void release();

    /** The state the instance would save as it stands after falling back to the defaults. */
    void setBaseline (std::unique_ptr<juce::XmlElement> stateNow);

    /** Whether the kept bytes are still what the host should get for the state built now;
        false, and from then on, once that state differs from the baseline. */
    bool stillStandsFor (const juce::XmlElement& stateNow);

    bool isKept() const noexcept { return kept; }
    const juce::MemoryBlock& getBytes() const noexcept { return bytes; }

    /** The copy beside the library files; an empty File when it could not be written. */
    const juce::File& getCopy() const noexcept { return copy; }

    bool isNoticeShown() const noexcept { return noticeShown; }
    void dismissNotice();

private:
    LibraryFiles files;
    juce::MemoryBlock bytes;
    std::unique_ptr<juce::XmlElement> baseline;
    juce::File copy;
    bool kept = false;
    bool noticeShown = false;

    JUCE_DECLARE_NON_COPYABLE (UnreadableState)
};

} // namespace chord_velvane
