#pragma once

#include "ui/look/LayoutScaler.h"
#include "ui/recommend/RecommendModeGroup.h"
#include "ui/topbar/ChordsetGroup.h"
#include "ui/topbar/MidiExportArea.h"
#include "ui/topbar/MidiInputArea.h"
#include "ui/topbar/SoundGroup.h"
#include "ui/topbar/UndoGroup.h"

namespace chord_velvane
{
struct InstanceGraph;
}

namespace chord_velvane::ui::simple
{

/** What the top bar uses, handed down from the editor. */
struct MainAreaContext
{
    ChordsetArrayData& chordsets;
    ChordsetDataSelector& chordsetSelector;
    ChordsetDataFocusManager& chordsetFocus;
    SequenceDataFocusManager& sequenceFocus;
    std::shared_ptr<juce::UndoManager> undoManager;
    ChordRecommendModeManager& modeManager;
    juce::Value& soundOn;
    juce::TooltipWindow* tooltipWindow = nullptr;

    /** The context over one instance's objects, with the editor's tooltip window. */
    static MainAreaContext forInstance (InstanceGraph&, juce::TooltipWindow*);
};

/** The 100-pixel bar across the top of the editor: the title, the chordset library controls,
    the recommendation mode, the preview sound, undo and redo, and the MIDI file import and
    export areas. */
class MainArea : public juce::Component
{
public:
    explicit MainArea (const MainAreaContext& context);
    ~MainArea() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    ChordsetGroup& getChordsetGroup() noexcept { return chordsetGroup; }
    RecommendModeGroup& getRecommendModeGroup() noexcept { return recommendModeGroup; }
    SoundGroup& getSoundGroup() noexcept { return soundGroup; }
    UndoGroup& getUndoGroup() noexcept { return undoGroup; }
    MidiInputArea& getMidiInputArea() noexcept { return midiInputArea; }
    MidiExportArea& getMidiExportArea() noexcept { return midiExportArea; }

private:
    LayoutScaler scaler { *this, 1024 };
    juce::Image title;
    ChordsetGroup chordsetGroup;
    RecommendModeGroup recommendModeGroup;
    SoundGroup soundGroup;
    UndoGroup undoGroup;
    MidiInputArea midiInputArea;
    MidiExportArea midiExportArea;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainArea)
};

} // namespace chord_velvane::ui::simple
