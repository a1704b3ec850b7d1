#pragma once

#include "model/editing/SequenceDataFocusManager.h"
#include "model/editing/SequenceDataSelector.h"
#include "ui/sequence/SequenceLibraryActions.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace chord_velvane::ui::simple
{

/** The sequence library, by name: picking an entry selects it (one undo step), typing renames
    the working sequence (taken into the library by Save). Shows the working sequence's name. */
class SequenceComboBox : public juce::ComboBox
    , private SequenceDataList::Listener
    , private SequenceDataSelector::Listener
    , private juce::ValueTree::Listener
{
public:
    static constexpr int maxNameLength = 20;

    SequenceComboBox (SequenceDataList& library,
                      SequenceDataSelector& selector,
                      SequenceDataFocusManager& sequenceFocus,
                      SequenceLibraryActions& actions);
    ~SequenceComboBox() override;

    /** Takes a name still being typed, so that a click on Save saves under it. */
    void commitTypedText();

    /** Shows the selected entry, or the working sequence's name when it was renamed. */
    void showSelection();

private:
    void sequenceListChanged() override;
    void selectionChanged (SequenceDataSelector&, bool) override { showSelection(); }
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;

    void rebuildItems();
    void userChanged();

    SequenceDataList& library;
    SequenceDataSelector& selector;
    SequenceDataFocusManager& sequenceFocus;
    SequenceLibraryActions& actions;
    juce::ValueTree workingTree;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequenceComboBox)
};

} // namespace chord_velvane::ui::simple
