#include "ui/widgets/InputRestrictedLabel.h"

#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

juce::TextEditor* InputRestrictedLabel::createEditorComponent()
{
    auto* textEditor = juce::Label::createEditorComponent();
    textEditor->setInputRestrictions (maximumLength);
    textEditor->setColour (juce::TextEditor::textColourId, themeColour (colours::comboBox::text));
    textEditor->setColour (juce::TextEditor::highlightedTextColourId, themeColour (colours::comboBox::text));
    return textEditor;
}

} // namespace chord_velvane::ui::simple
