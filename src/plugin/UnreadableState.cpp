/*
 * Keeps state bytes that could not be read and decides how long they still stand in for a freshly
 * built state. A round starts with keep, which drops the old baseline, so setBaseline has to
 * follow it and is ignored when nothing is kept. Each stillStandsFor call then compares against
 * that baseline, and the first mismatch releases everything.
 */
#include "plugin/UnreadableState.h"

namespace chord_velvane
{

UnreadableState::UnreadableState (LibraryFiles filesToUse)
    : files (std::move (filesToUse))
{
}

void UnreadableState::keep (const void* data, size_t numBytes)
{
    // Hosts hand the same state over more than once (on loading, on undo); one copy is enough.
    if (kept && bytes.matches (data, numBytes))
        return;

    bytes.replaceAll (data, numBytes);
    baseline.reset();
    kept = true;
    copy = files.writeUnreadableStateCopy (bytes);
    noticeShown = true;

    notify ([] (Listener& l)
            { l.unreadableStateChanged(); });
}

void UnreadableState::release()
{
    kept = false;
    bytes.reset();
    baseline.reset();
}

void UnreadableState::setBaseline (std::unique_ptr<juce::XmlElement> stateNow)
{
    // Passing null here makes the next stillStandsFor release the bytes.
    if (kept)
        baseline = std::move (stateNow);
}

bool UnreadableState::stillStandsFor (const juce::XmlElement& stateNow)
{
    if (kept && (baseline == nullptr || !stateNow.isEquivalentTo (baseline.get(), false)))
        release();

    return kept;
}

void UnreadableState::dismissNotice()
{
    if (!noticeShown)
        return;

    noticeShown = false;
    notify ([] (Listener& l)
            { l.unreadableStateChanged(); });
}

} // namespace chord_velvane
