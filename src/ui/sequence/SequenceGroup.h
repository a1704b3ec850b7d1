#pragma once

#include "ui/look/ComboBoxLooks.h"
#include "ui/look/TextButtonLooks.h"
#include "ui/sequence/SequenceComboBox.h"
#include "ui/sequence/SequenceContext.h"

namespace chord_velvane::ui::simple
{

/** The sequence selector with Save As, Save and Del. The name typed into the box is taken by
    the next save; refusals and the delete confirmation are asked in the editor's popup window,
    and every change the library accepts is written to sequencer.xml at once. */
class SequenceGroup : public juce::Component
    , private LibraryMessagePresenter
{
public:
    /** `files` is where the library is written (the user's library folder unless given). */
    explicit SequenceGroup (const SequenceContext& context, LibraryFiles files = {});
    ~SequenceGroup() override;

    SequenceComboBox& getComboBox() noexcept { return comboBox; }
    juce::TextButton& getSaveAsButton() noexcept { return saveAsButton; }
    juce::TextButton& getSaveButton() noexcept { return saveButton; }
    juce::TextButton& getDeleteButton() noexcept { return deleteButton; }

    void resized() override;

private:
    /** Shows the box in the editor's popup window. Without one (no editor around) nobody can
        answer, so the last button, the harmless one, is taken. */
    void showLibraryMessage (const PopupConfig&, std::function<void (int buttonIndex)> onClosed) override;

    LayoutScaler scaler { *this, 268 };
    SequenceGroupLook buttonLook { *this };
    SequenceComboBoxLook comboLook { *this };
    SequenceLibraryActions actions;
    SequenceComboBox comboBox;
    juce::TextButton saveAsButton { "Save As" };
    juce::TextButton saveButton { "Save" };
    juce::TextButton deleteButton { "Del." };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequenceGroup)
};

} // namespace chord_velvane::ui::simple
