#pragma once

#include "engine/MidiMessageBridge.h"
#include "model/ChordsetData.h"

#include <functional>

namespace chord_velvane::ui::simple
{

/** Plays the thirteen slots of a chordset one after another, each held for four steps (one
    beat), through the note bridge, and reports when the last one has finished. Idle or playing;
    stopping cancels what is still queued and releases what sounds. */
class ChordsetPreviewPlayer : private MidiMessageBridge::Listener
{
public:
    static constexpr double stepsPerChord = 4.0;
    static constexpr int previewVelocity = 100;

    /** The notes carry `sourceTag` (the play button), so that they can be stopped by it. */
    ChordsetPreviewPlayer (MidiMessageBridge& bridge, NoteSourceTag sourceTag);
    ~ChordsetPreviewPlayer() override;

    bool isPlaying() const noexcept { return playing; }

    /** Stops a running preview, or starts the chordset from slot 0. */
    void toggle (const ChordsetData& chordset);
    void play (const ChordsetData& chordset);
    void stop();

    /** Called whenever the preview turns idle or starts playing. */
    std::function<void()> onStateChanged;

private:
    void sourceFinished (NoteSourceTag source) override;
    void setPlaying (bool shouldBePlaying);

    MidiMessageBridge& bridge;
    const NoteSourceTag tag;
    bool playing = false;

    JUCE_DECLARE_NON_COPYABLE (ChordsetPreviewPlayer)
};

} // namespace chord_velvane::ui::simple
