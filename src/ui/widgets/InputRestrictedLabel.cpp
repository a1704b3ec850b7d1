/*
 * Limits the length of text typed into an editable label and signals when characters are refused.
 * The filter sits on each text editor the label creates; on overflow it trims the input and asks
 * the label for a red outline and tooltip. A timer takes the sign away again, as does closing the
 * editor.
 */
#include "ui/widgets/InputRestrictedLabel.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

/** Keeps the text at most maximumLength characters long and tells the label when it had to
    refuse characters. */
class InputRestrictedLabel::LengthLimit : public juce::TextEditor::InputFilter
{
public:
    explicit LengthLimit (InputRestrictedLabel& ownerToTell)
        : owner (ownerToTell)
    {
    }

    juce::String filterNewText (juce::TextEditor& editor, const juce::String& newInput) override
    {
        // Selected text is about to be replaced, so it does not count. With a limit of 10, 8
        // characters of which 3 are selected keep 5 and leave room for 5.
        const auto kept = editor.getTotalNumChars() - editor.getHighlightedRegion().getLength();
        // Text already over the limit would give a negative room; it is held at 0.
        const auto room = juce::jmax (0, maximumLength - kept);
        if (newInput.length() <= room)
            return newInput;

        owner.showLengthSign();
        return newInput.substring (0, room);
    }

private:
    InputRestrictedLabel& owner;
};

InputRestrictedLabel::~InputRestrictedLabel()
{
    stopTimer();
}

juce::TextEditor* InputRestrictedLabel::createEditorComponent()
{
    auto* textEditor = juce::Label::createEditorComponent();
    // Passing true gives the editor ownership of the filter, so it is deleted with the editor.
    textEditor->setInputFilter (new LengthLimit (*this), true);
    textEditor->setColour (juce::TextEditor::textColourId, themeColour (colours::comboBox::text));
    textEditor->setColour (juce::TextEditor::highlightedTextColourId, themeColour (colours::comboBox::text));
    // Remembered before any sign is shown, so that removing the sign restores these colours and
    // not the red.
    normalOutline = textEditor->findColour (juce::TextEditor::outlineColourId);
    normalFocusedOutline = textEditor->findColour (juce::TextEditor::focusedOutlineColourId);
    return textEditor;
}

void InputRestrictedLabel::editorAboutToBeHidden (juce::TextEditor* textEditor)
{
    stopTimer();
    if (textEditor != nullptr)
        setSignColours (*textEditor, false);
}

void InputRestrictedLabel::showLengthSign()
{
    if (auto* textEditor = getCurrentTextEditor())
        setSignColours (*textEditor, true);
    // Starting a running timer restarts it, so each further refusal keeps the sign up for the full
    // time.
    startTimer (signMilliseconds);
}

void InputRestrictedLabel::timerCallback()
{
    stopTimer();
    // The editor is looked up again rather than stored, as it may have closed since the sign
    // appeared.
    if (auto* textEditor = getCurrentTextEditor())
        setSignColours (*textEditor, false);
}

void InputRestrictedLabel::setSignColours (juce::TextEditor& textEditor, bool showing)
{
    // The red of the record buttons, the one warning colour of the theme.
    const auto red = themeColour (colours::sequence::recordingOutline);
    // Both outlines are set because keyboard focus decides which of them is drawn.
    textEditor.setColour (juce::TextEditor::outlineColourId, showing ? red : normalOutline);
    textEditor.setColour (juce::TextEditor::focusedOutlineColourId, showing ? red : normalFocusedOutline);
    textEditor.setTooltip (showing ? lengthSignText() : juce::String());
    textEditor.repaint();
}

} // namespace chord_velvane::ui::simple
