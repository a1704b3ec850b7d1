#pragma once

#include "engine/PlaybackSequencePublisher.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** Keeps the audio thread's copy of the working sequence up to date: watches the sequence's
    value tree and, after any change in it (edits, undo and redo, loading), rebuilds the playback
    snapshot from the tree and publishes it. A burst of changes is published once, on the next
    turn of the message loop. Message thread only. */
class PlaybackSequenceFeeder : private juce::ValueTree::Listener
    , private juce::AsyncUpdater
{
public:
    /** `sequenceTree` is the working sequence's "SequenceData" tree; it is published at once. */
    PlaybackSequenceFeeder (PlaybackSequencePublisher& publisher, juce::ValueTree sequenceTree);
    ~PlaybackSequenceFeeder() override;

    /** Publishes the sequence as it is now (and drops a pending rebuild). */
    void publishNow();

    /** The snapshot of a "SequenceData" tree: its page size (limited to 1..8) and, per step, the
        first six valid notes. */
    static PlaybackSequenceSnapshot makeSnapshot (const juce::ValueTree& sequenceTree);

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { triggerAsyncUpdate(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { triggerAsyncUpdate(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { triggerAsyncUpdate(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { triggerAsyncUpdate(); }
    void valueTreeRedirected (juce::ValueTree&) override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override { publishNow(); }

    PlaybackSequencePublisher& publisher;
    juce::ValueTree tree;
    PlaybackSequenceSnapshot snapshot; // kept here: too large for the stack of every caller

    JUCE_DECLARE_NON_COPYABLE (PlaybackSequenceFeeder)
};

} // namespace chord_velvane
