/*
 * Lays out the chordset controls and turns their clicks into library actions and messages. Saving,
 * saving as and a confirmed delete take the same route: run the action, give its Result to
 * handleRefusal(), then refresh the combo box. A Result of saved passes through handleRefusal()
 * without a message.
 */
#include "ui/topbar/ChordsetGroup.h"

#include "ui/look/ThemeColours.h"
#include "ui/popups/PopupConfig.h"
#include "ui/popups/PopupWindowOwner.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

// comboBox keeps using actions by reference, so actions must stay declared before it in the class:
// members are built in declaration order.
ChordsetGroup::ChordsetGroup (ChordsetArrayData& library,
                              ChordsetDataSelector& selector,
                              ChordsetDataFocusManager& chordsetFocus,
                              std::shared_ptr<juce::UndoManager> undoManager,
                              LibraryFiles files)
    : actions (library, selector, chordsetFocus, std::move (undoManager), std::move (files))
    , comboBox (library, selector, chordsetFocus, actions)
{
    title.setFont (scaler.font (12.0f, juce::Font::bold));
    title.setColour (juce::Label::textColourId, themeColour (colours::topBar::caption));
    title.setJustificationType (juce::Justification::centredLeft);
    title.setBorderSize ({});
    title.setInterceptsMouseClicks (false, false);

    comboBox.setLookAndFeel (&comboLook);
    saveAsButton.onClick = [this]
    { saveAs(); };
    saveButton.onClick = [this]
    { save(); };
    deleteButton.onClick = [this]
    { askToDelete(); };

    makeAccessibleControl (saveAsButton, "Save chordset as");
    makeAccessibleControl (saveButton, "Save chordset");
    makeAccessibleControl (deleteButton, "Delete chordset");

    for (auto* button : { &saveAsButton, &saveButton, &deleteButton })
        button->setLookAndFeel (&buttonLook);

    for (auto* child : std::initializer_list<juce::Component*> { &title, &comboBox, &saveAsButton, &saveButton, &deleteButton })
        addAndMakeVisible (child);
}

ChordsetGroup::~ChordsetGroup()
{
    // Components do not own their look and feel, so the pointers are reset before the members
    // holding the looks are destroyed.
    comboBox.setLookAndFeel (nullptr);

    for (auto* button : { &saveAsButton, &saveButton, &deleteButton })
        button->setLookAndFeel (nullptr);
}

void ChordsetGroup::resized()
{
    title.setFont (scaler.font (12.0f, juce::Font::bold));
    title.setBounds (scaler.scale (0, 7, 70, 14));

    // Each control starts at the real right edge of the one before. In design units the combo box
    // spans 80 to 280, Save As 286 to 340, Save 348 to 386 and Del. 396 to 434, within a width of
    // 438.
    const auto placeRightOf = [this] (const juce::Component& previous, juce::Component& next, int gap, int width)
    { next.setBounds (previous.getRight() + scaler.scale (gap), 0, scaler.scale (width), getHeight()); };

    placeRightOf (title, comboBox, 10, 200);
    placeRightOf (comboBox, saveAsButton, 6, 54);
    placeRightOf (saveAsButton, saveButton, 8, 38);
    placeRightOf (saveButton, deleteButton, 10, 38);
}

//==============================================================================
void ChordsetGroup::save()
{
    handleRefusal (actions.save(), popupConfigs::saveFailed);
    comboBox.refresh();
}

void ChordsetGroup::saveAs()
{
    handleRefusal (actions.saveAs(), popupConfigs::saveFailed);
    comboBox.refresh();
}

// failureMessage is called only for a failed write, which lets save and delete word that case
// differently while the other refusals share their messages.
void ChordsetGroup::handleRefusal (ChordsetLibraryActions::Result result, FailureMessage failureMessage)
{
    if (result == ChordsetLibraryActions::Result::nameTaken)
        showRenameFailed();
    else if (result == ChordsetLibraryActions::Result::factoryReadOnly)
        showCannotModify();
    else if (result == ChordsetLibraryActions::Result::writeFailed)
        showPopup (failureMessage ("chordset", actions.getWriteFailure()), {});
}

void ChordsetGroup::askToDelete()
{
    // Tested before asking, so that nobody confirms a delete that would be refused. The Result is
    // still handled after OK, because the library changes only then.
    if (!actions.canDeleteSelected())
    {
        showCannotModify();
        return;
    }

    showPopup (popupConfigs::deleteChordset(), { { "OK", [this]
                                                   {
                                                       handleRefusal (actions.deleteSelected(), popupConfigs::deleteFailed);
                                                       comboBox.refresh();
                                                   } } });
}

void ChordsetGroup::showRenameFailed()
{
    showPopup (popupConfigs::chordsetRenameFailed(), { { "OK", [this]
                                                         {
                                                             // The order matters: the name goes back into the
                                                             // working copy, then into the text field, and only
                                                             // then does the editor open, so that it starts from
                                                             // the restored text.
                                                             actions.restoreSelectedName();
                                                             comboBox.showWorkingName();
                                                             comboBox.showEditor();
                                                         } } });
}

void ChordsetGroup::showCannotModify()
{
    showPopup (popupConfigs::cannotModifyDefaultChordset(), {});
}

void ChordsetGroup::showPopup (const PopupConfig& config, std::vector<std::pair<juce::String, std::function<void()>>> buttonActions)
{
    auto* popup = PopupWindowOwner::findPopupWindowFor (*this);

    // Without a popup window the message is dropped and its actions do not run, so nothing is
    // deleted unasked.
    if (popup == nullptr)
        return;

    popup->show (config);

    // Attached by label once the message is shown, so a label here has to match a button of that
    // config.
    for (auto& [label, action] : buttonActions)
        popup->setButtonCallback (label, std::move (action));
}

} // namespace chord_velvane::ui::simple
