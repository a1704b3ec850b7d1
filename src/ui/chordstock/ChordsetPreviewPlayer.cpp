/*
 * Queues the whole chordset on the note bridge in one go, each chord with its own start offset,
 * and keeps no clock of its own. The bridge's sourceFinished call ends the preview, and setPlaying
 * passes each change of state on.
 */
#include "ui/chordstock/ChordsetPreviewPlayer.h"

namespace chord_velvane::ui::simple
{

ChordsetPreviewPlayer::ChordsetPreviewPlayer (MidiMessageBridge& bridgeToUse, NoteSourceTag sourceTag)
    : bridge (bridgeToUse)
    , tag (sourceTag)
{
}

ChordsetPreviewPlayer::~ChordsetPreviewPlayer()
{
    // The notes belong to a button that is going away with the editor: they end with it.
    if (playing)
    {
        // Done without stop(), so onStateChanged is not called during destruction.
        bridge.cancel (tag);
        bridge.release (tag);
    }

    bridge.removeListener (this);
}

void ChordsetPreviewPlayer::toggle (const ChordsetData& chordset)
{
    if (playing)
        stop();
    else
        play (chordset);
}

void ChordsetPreviewPlayer::play (const ChordsetData& chordset)
{
    bridge.cancel (tag);
    bridge.release (tag);

    bool anyChord = false;
    for (int slot = 0; slot < ChordsetData::numSlots; ++slot)
        if (const auto chord = chordset.getChord (slot); chord != nullptr && !chord->isEmpty())
        {
            // The offset counts empty slots too, so a gap keeps its beat of silence: slot 2 starts
            // at step 8 whether or not slot 1 holds a chord.
            bridge.scheduleChord (tag, chordTriggerKind, chord->getNoteNumbers(), previewVelocity,
                                  stepsPerChord, stepsPerChord * slot);
            anyChord = true;
        }

    // Nothing to play: finished before it began (whether or not audio runs to say so).
    if (!anyChord)
    {
        setPlaying (false);
        return;
    }

    bridge.addListener (this);
    bridge.watchSource (tag);
    setPlaying (true);
}

void ChordsetPreviewPlayer::stop()
{
    bridge.cancel (tag);
    bridge.release (tag);
    bridge.removeListener (this);
    setPlaying (false);
}

void ChordsetPreviewPlayer::sourceFinished (NoteSourceTag source)
{
    if (source != tag)
        return;

    bridge.removeListener (this);
    setPlaying (false);
}

void ChordsetPreviewPlayer::setPlaying (bool shouldBePlaying)
{
    if (playing == shouldBePlaying)
        return;

    // Set before the callback, so that isPlaying() already gives the new state there.
    playing = shouldBePlaying;

    if (onStateChanged != nullptr)
        onStateChanged();
}

} // namespace chord_velvane::ui::simple
