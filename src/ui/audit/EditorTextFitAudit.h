#pragma once

#include "storage/UserSettingsFile.h"
#include "ui/audit/TextFitAudit.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace chord_velvane
{
struct InstanceGraph;
}

namespace chord_velvane::ui::simple
{

/** The text-fit audit of the whole editor (see auditTextFit), as the test runs it and as
    `render_editor --audit` prints it. */
struct EditorTextFitReport
{
    struct Finding
    {
        juce::String scenario; // "1536 Performance, chordset Pops", "2048 help overlay" ...
        TextFitProblem problem;
    };

    std::vector<Finding> findings;
    int scenarios = 0;
};

/** Opens an editor on the instance at the button's window sizes (1024, 1536, 2048) and at 768,
    1280 and 1792 wide and, in Standard and in Performance mode, audits it with each factory
    chordset selected in turn (its chords on the shown steps as well) and with fixtures of the
    widest chord names (the table's and the vocabulary's): in the chord slots and on the shown steps,
    in the current-chord view with each slot selected, and on the recommendation pads (the
    voicings of those chords). Then the help and information overlays and a message box with
    two buttons. `letMessagesArrive` runs the message loop briefly, so that posted updates
    reach the components before each look. The instance's working chordset and sequence are
    changed; use a scratch instance. */
EditorTextFitReport auditEditorTextFit (juce::AudioProcessor& processor, InstanceGraph& graph, const UserSettingsFile& settings,
                                        const std::function<void()>& letMessagesArrive);

/** The chord names (main text of the label) that are widest on a chord-stock slot, widest first
    (the table's names and those of chords outside it), and the table's names widest on a
    recommendation pad mixed in, as note lists: the fixtures. */
std::vector<juce::Array<int>> widestChordNameFixtures (int count);

} // namespace chord_velvane::ui::simple
