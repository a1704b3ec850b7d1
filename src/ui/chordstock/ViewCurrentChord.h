/*
 * A panel that listens to two sources at once: the focus manager and the single item it shows.
 * Both callbacks only pass on to the private refresh methods. The focus manager is held by
 * reference and must outlive the panel, whose destructor unregisters from it.
 */
#pragma once

#include "model/editing/StepDataFocusManager.h"
#include "ui/look/ViewCurrentChordLook.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** "CURRENT CHORD": the place ("SLOT 3 / 13", "5 / 16") and the name of the first item with the
    edit focus, following the focus and that item's notes. */
class ViewCurrentChord : public juce::Component
    , private StepDataFocusManager::Listener
    , private BaseStepData::Listener
{
public:
    explicit ViewCurrentChord (StepDataFocusManager& stepFocus);
    ~ViewCurrentChord() override;

    juce::String getNumberText() const { return number.getText(); }
    juce::String getCountText() const { return count.getText(); }
    juce::String getChordNameText() const { return chordName.getText(); }
    juce::String getSuffixText() const { return suffix.getText(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void focusChanged() override { followFocus(); }
    void stepDataChanged (BaseStepData&) override { showItem(); }

    void followFocus();
    void showItem();
    juce::Font chordNameFont() const;

    StepDataFocusManager& stepFocus;
    LayoutScaler scaler { *this, 226 };
    ViewCurrentChordLook look { *this, 226 };
    // Null while no item is shown. Otherwise the panel is registered as a listener on this item,
    // so pointer and registration must change together, as they do in followFocus.
    std::shared_ptr<BaseStepData> shownItem;
    juce::Label title, numberHeader, nameHeader, number, count, chordName, suffix;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ViewCurrentChord)
};

} // namespace chord_velvane::ui::simple
