#pragma once

#include "recommend/ChordRecommendModeManager.h"
#include "recommend/RecordModeManager.h"
#include "ui/chordstock/ChordStockContext.h"
#include "ui/chordstock/ChordsetPreviewPlayer.h"
#include "ui/look/TextButtonLooks.h"
#include "ui/widgets/ChordsetPlayButton.h"
#include "ui/widgets/ChordsetRandomizeButton.h"
#include "ui/widgets/ChordsetRecordButton.h"

namespace chord_velvane::ui::simple
{

/** The controls that act on the whole working chordset: play it (one chord per beat, slot by
    slot), randomize it (Standard mode) or record into it (Performance Mode), and delete the
    notes of the focused slots or steps. */
class ButtonsGroup : public juce::Component
    , private ChordRecommendModeManager::Listener
    , private RecordModeManager::Listener
{
public:
    explicit ButtonsGroup (const ChordStockContext& context);
    ~ButtonsGroup() override;

    ChordsetPlayButton& getPlayButton() noexcept { return playButton; }
    ChordsetRandomizeButton& getRandomizeButton() noexcept { return randomizeButton; }
    ChordsetRecordButton& getRecordButton() noexcept { return recordButton; }
    juce::TextButton& getDeleteButton() noexcept { return deleteButton; }
    const ChordsetPreviewPlayer& getPreview() const noexcept { return preview; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void recommendModeChanged (int newMode) override;
    void recordModeChanged (bool isRecording) override;

    void randomize();
    void deleteFocusedNotes();

    const ChordStockContext context;
    LayoutScaler scaler { *this, 158 };
    ButtonsGroupLook deleteLook { *this };
    ChordsetPlayButton playButton;
    ChordsetRandomizeButton randomizeButton;
    ChordsetRecordButton recordButton;
    juce::TextButton deleteButton { "Delete" };
    ChordsetPreviewPlayer preview;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonsGroup)
};

} // namespace chord_velvane::ui::simple
