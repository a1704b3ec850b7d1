#pragma once

#include "ui/look/ComboBoxLooks.h"
#include "ui/look/TextButtonLooks.h"
#include "ui/topbar/ChordsetComboBox.h"

namespace chord_velvane::ui::simple
{

class PopupWindow;
struct PopupConfig;

/** "CHORDSET": the chordset selector with Save As, Save and Delete. Refusals and the delete
    confirmation are shown in the editor's popup window, and so is a change that could not be
    written; every change the library accepts is written to chordsetarray.xml at once. */
class ChordsetGroup : public juce::Component
{
public:
    ChordsetGroup (ChordsetArrayData& library,
                   ChordsetDataSelector& selector,
                   ChordsetDataFocusManager& chordsetFocus,
                   std::shared_ptr<juce::UndoManager> undoManager,
                   LibraryFiles files = {});
    ~ChordsetGroup() override;

    void resized() override;

    ChordsetComboBox& getComboBox() noexcept { return comboBox; }
    juce::TextButton& getSaveAsButton() noexcept { return saveAsButton; }
    juce::TextButton& getSaveButton() noexcept { return saveButton; }
    juce::TextButton& getDeleteButton() noexcept { return deleteButton; }

private:
    void save();
    void saveAs();
    void askToDelete();
    using FailureMessage = PopupConfig (*) (const juce::String& item, const juce::String& reason);
    void handleRefusal (ChordsetLibraryActions::Result, FailureMessage);
    void showRenameFailed();
    void showCannotModify();

    /** Shows a message box in the editor's popup window; a button runs its action, if any, after
        the box has closed. */
    void showPopup (const PopupConfig&, std::vector<std::pair<juce::String, std::function<void()>>> actions);

    LayoutScaler scaler { *this, 438 };
    MainAreaLook buttonLook { *this };
    MainAreaComboBoxLook comboLook { *this };
    ChordsetLibraryActions actions;
    juce::Label title { {}, "CHORDSET" };
    ChordsetComboBox comboBox;
    juce::TextButton saveAsButton { "Save As" };
    juce::TextButton saveButton { "Save" };
    juce::TextButton deleteButton { "Del." };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChordsetGroup)
};

} // namespace chord_velvane::ui::simple
