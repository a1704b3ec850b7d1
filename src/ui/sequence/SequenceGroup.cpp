/*
 * Joins the sequence box with its three buttons and acts as the message presenter for its own
 * actions. A save click first commits the typed name, then runs the action. A refusal comes back
 * through showLibraryMessage, and its answer leads through onNameRestored to the box, which opens
 * its editor again.
 */
#include "ui/sequence/SequenceGroup.h"

#include "ui/popups/PopupWindowOwner.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

// The actions are declared before the box because the box keeps a reference to them. They receive
// this group as presenter while it is still being built, which works because their constructor
// only stores the reference.
SequenceGroup::SequenceGroup (const SequenceContext& context, LibraryFiles files)
    : actions (context.library, context.selector, context.sequenceFocus, std::move (files), *this)
    , comboBox (context.library, context.selector, context.sequenceFocus, actions)
{
    setName ("SequenceGroup");
    comboBox.setLookAndFeel (&comboLook);
    makeAccessibleControl (comboBox, "Sequence");
    makeAccessibleControl (saveAsButton, "Save sequence as");
    makeAccessibleControl (saveButton, "Save sequence");
    makeAccessibleControl (deleteButton, "Delete sequence");

    // A name still being typed counts: the buttons save under it.
    saveAsButton.onClick = [this]
    {
        comboBox.commitTypedText();
        actions.saveAs();
    };
    saveButton.onClick = [this]
    {
        comboBox.commitTypedText();
        actions.save();
    };
    deleteButton.onClick = [this]
    { actions.requestDelete(); };

    // After a refused name the old one is back; the box opens for another try.
    actions.onNameRestored = [this]
    {
        comboBox.showSelection();
        comboBox.showEditor();
    };

    for (auto* button : { &saveAsButton, &saveButton, &deleteButton })
        button->setLookAndFeel (&buttonLook);

    for (auto* child : std::initializer_list<juce::Component*> { &comboBox, &saveAsButton, &saveButton, &deleteButton })
        addAndMakeVisible (*child);
}

SequenceGroup::~SequenceGroup()
{
    // The callback captures this group and uses the box, so it is cleared before the members are
    // destroyed.
    actions.onNameRestored = nullptr;
    comboBox.setLookAndFeel (nullptr);

    for (auto* button : { &saveAsButton, &saveButton, &deleteButton })
        button->setLookAndFeel (nullptr);
}

void SequenceGroup::resized()
{
    comboBox.setBounds (scaler.scale (9, 6, 250, 22));

    // In design units the row starts at 6 + 22 + 6 = 34. Save As spans 133 to 179, Save 185 to 221
    // and Del. 227 to 259, which is also the right edge of the box (9 + 250).
    const auto buttonY = comboBox.getBottom() + scaler.scale (6);
    const auto height = scaler.scale (22);
    saveAsButton.setBounds (scaler.scale (133), buttonY, scaler.scale (46), height);
    saveButton.setBounds (saveAsButton.getRight() + scaler.scale (6), buttonY, scaler.scale (36), height);
    deleteButton.setBounds (saveButton.getRight() + scaler.scale (6), buttonY, scaler.scale (32), height);
}

void SequenceGroup::showLibraryMessage (const PopupConfig& message, std::function<void (int)> onClosed)
{
    auto* popup = PopupWindowOwner::findPopupWindowFor (*this);

    if (popup == nullptr)
    {
        // With two buttons this answers 1, and requestDelete removes an entry only on 0.
        onClosed (message.buttons.size() - 1);
        return;
    }

    popup->show (message);

    // At most the first two buttons get a callback. Each holds its own copy of onClosed and its
    // index, as the press comes after this call has returned.
    for (int i = 0; i < juce::jmin (2, message.buttons.size()); ++i)
        popup->setButtonCallback (message.buttons[i], [onClosed, i]
                                  { onClosed (i); });
}

} // namespace chord_velvane::ui::simple
