#pragma once

#include "ui/topbar/ChordsetLibraryActions.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The chordset selector: lists the library (factory sets first, then the user's, each group by
    name), shows the selected chordset and, in its text field, the working copy's name. Picking an
    item selects that chordset; typing a name renames the working copy, which the library takes
    at the next Save. */
class ChordsetComboBox : public juce::ComboBox
    , private ChordsetArrayData::Listener
    , private ChordsetDataSelector::Listener
    , private juce::ValueTree::Listener
{
public:
    static constexpr int maxNameLength = 20;

    ChordsetComboBox (ChordsetArrayData& library,
                      ChordsetDataSelector& selector,
                      ChordsetDataFocusManager& chordsetFocus,
                      ChordsetLibraryActions& actions);
    ~ChordsetComboBox() override;

    /** Rebuilds the items and shows the selection and the working copy's name. */
    void refresh();

    /** Shows the working copy's name in the text field (without notification). */
    void showWorkingName();

private:
    void chordsetArrayChanged() override { refresh(); }
    void selectionChanged (ChordsetDataSelector&, bool) override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    void userChanged();

    ChordsetArrayData& library;
    ChordsetDataSelector& selector;
    ChordsetLibraryActions& actions;
    juce::ValueTree workingTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChordsetComboBox)
};

} // namespace chord_velvane::ui::simple
