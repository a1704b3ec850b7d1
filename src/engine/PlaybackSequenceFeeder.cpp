/*
 * Turns the sequence's value tree into a fixed-size snapshot and hands it to the publisher, once
 * on construction and again after changes. Tree callbacks only trigger an async update, which ends
 * in publishNow, so several changes share one rebuild.
 */
#include "engine/PlaybackSequenceFeeder.h"

#include "model/ModelIdentifiers.h"
#include "model/NoteData.h"

namespace chord_velvane
{

PlaybackSequenceFeeder::PlaybackSequenceFeeder (PlaybackSequencePublisher& publisherToFeed, juce::ValueTree sequenceTree)
    : publisher (publisherToFeed)
    , tree (std::move (sequenceTree))
{
    tree.addListener (this);
    publishNow();
}

PlaybackSequenceFeeder::~PlaybackSequenceFeeder()
{
    tree.removeListener (this);
    // An update still pending must not reach an object that is being destroyed.
    cancelPendingUpdate();
}

void PlaybackSequenceFeeder::publishNow()
{
    // This publish already covers the changes behind a pending update, so that update would only
    // repeat the work.
    cancelPendingUpdate();
    snapshot = makeSnapshot (tree);
    publisher.publish (snapshot);
}

PlaybackSequenceSnapshot PlaybackSequenceFeeder::makeSnapshot (const juce::ValueTree& sequenceTree)
{
    using Snapshot = PlaybackSequenceSnapshot;
    Snapshot result;
    result.pageCount = juce::jlimit (1, Snapshot::maxPages, (int) sequenceTree.getProperty (ids::pageSize, 1));

    // Pages beyond pageCount are copied too, up to 8. Missing pages or steps stay empty.
    for (int page = 0; page < Snapshot::maxPages && page < sequenceTree.getNumChildren(); ++page)
    {
        const auto pageTree = sequenceTree.getChild (page);

        for (int step = 0; step < Snapshot::stepsPerPage && step < pageTree.getNumChildren(); ++step)
        {
            for (const auto& note : pageTree.getChild (step))
            {
                // addNote refuses a seventh note, so the first six valid ones in tree order are
                // kept.
                if (NoteData::isValidNoteTree (note))
                    result.addNote (page, step, (int) note[ids::noteNumber], (int) note[ids::velocity], (int) note[ids::gateLength]);
            }
        }
    }

    return result;
}

} // namespace chord_velvane
