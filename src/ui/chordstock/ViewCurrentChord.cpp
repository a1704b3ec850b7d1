/*
 * Keeps a small readout of labels in step with the edit focus. A focus change runs followFocus,
 * which moves the listener registration to the first focused item and then refreshes the texts; a
 * change to that item's data runs showItem alone. The font of the chord name depends on both its
 * text and the size of the component, so it is chosen again after either changes.
 */
#include "ui/chordstock/ViewCurrentChord.h"

#include "keys/CurrentChordViewContent.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"

namespace chord_velvane::ui::simple
{

ViewCurrentChord::ViewCurrentChord (StepDataFocusManager& stepFocusToUse)
    : stepFocus (stepFocusToUse)
{
    title.setText ("CURRENT\nCHORD", juce::dontSendNotification);
    numberHeader.setText ("SLOT", juce::dontSendNotification);
    nameHeader.setText ("CHORD", juce::dontSendNotification);

    namespace c = colours::currentChord;
    makeCaption (title, themeColour (c::text));
    makeCaption (numberHeader, themeColour (c::textAlternative));
    makeCaption (nameHeader, themeColour (c::textAlternative));
    makeCaption (count, themeColour (c::textAlternative));
    makeCaption (number, themeColour (c::highlight));
    makeCaption (chordName, themeColour (c::highlightAlternative));
    makeCaption (suffix, themeColour (c::highlightAlternative));

    for (auto* label : { &title, &numberHeader, &nameHeader, &number, &count, &chordName, &suffix })
    {
        label->setLookAndFeel (&look);
        addAndMakeVisible (*label);
    }

    followFocus();
    stepFocus.addListener (this);
}

ViewCurrentChord::~ViewCurrentChord()
{
    stepFocus.removeListener (this);

    for (auto* label : { &title, &numberHeader, &nameHeader, &number, &count, &chordName, &suffix })
        label->setLookAndFeel (nullptr);

    if (shownItem != nullptr)
        shownItem->removeListener (this);
}

void ViewCurrentChord::followFocus()
{
    const auto focused = stepFocus.getFocused();
    auto first = focused.empty() ? nullptr : focused.front();

    // While the first item stays the same, for instance when more items join the focus behind it,
    // its registration is left as it is.
    if (first != shownItem)
    {
        if (shownItem != nullptr)
            shownItem->removeListener (this);

        // The shared pointer keeps the item alive while it is shown, so the later removeListener
        // acts on an existing object.
        shownItem = std::move (first);

        if (shownItem != nullptr)
            shownItem->addListener (this);
    }

    showItem();
}

void ViewCurrentChord::showItem()
{
    // With nothing focused this passes null, and the texts for that case come from forItem too.
    const auto content = CurrentChordViewContent::forItem (shownItem.get());
    number.setText (content.number, juce::dontSendNotification);
    count.setText (content.total, juce::dontSendNotification);
    chordName.setText (content.label.mainText, juce::dontSendNotification);
    suffix.setText (content.label.voicingSuffix, juce::dontSendNotification);
    // Must follow the new text, because chordNameFont reads it back from the label.
    chordName.setFont (chordNameFont());
}

juce::Font ViewCurrentChord::chordNameFont() const
{
    // Long names wrap onto two lines in a small font; a seven-character name still fits on one
    // line in a medium one.
    const auto text = chordName.getText();

    // The line break is tested before the length, so a wrapped text gets size 12 even if it counts
    // seven characters. On one line, five characters give size 20 and seven give 16.
    if (text.containsChar ('\n'))
        return scaler.font (12.0f, juce::Font::bold);

    return scaler.font (text.length() == 7 ? 16.0f : 20.0f, juce::Font::bold);
}

void ViewCurrentChord::paint (juce::Graphics& g)
{
    const auto colour = themeColour (colours::currentChord::lines);
    const auto thickness = scaler.scaleFloat (2.0f);

    // 226 is the scaler's design width, so the second line marks the right edge.
    for (const auto x : { 0, 226 })
        drawVerticalLine (g, (float) scaler.scale (x), 0.0f, (float) scaler.scale (60), colour, thickness);
}

void ViewCurrentChord::resized()
{
    const auto place = [this] (juce::Label& label, juce::Rectangle<int> designBounds, float fontSize, int style)
    {
        label.setBounds (scaler.scale (designBounds.getX(), designBounds.getY(), designBounds.getWidth(), designBounds.getHeight()));
        label.setFont (scaler.font (fontSize, style));
    };

    // Every label shrinks its text to fit (ViewCurrentChordLook), so each keeps its own box and
    // none runs into its neighbour.
    place (title, { 83, 18, 62, 25 }, 12.0f, juce::Font::plain);
    place (numberHeader, { 23, 2, 40, 12 }, 12.0f, juce::Font::plain);
    place (nameHeader, { 159, 2, 48, 12 }, 12.0f, juce::Font::plain);
    place (number, { 28, 19, 30, 20 }, 20.0f, juce::Font::bold);
    place (count, { 29, 45, 28, 12 }, 12.0f, juce::Font::plain);
    place (suffix, { 160, 44, 48, 14 }, 12.0f, juce::Font::bold);
    // Not placed through place(), because the size of this font depends on the text as well as on
    // the scale.
    chordName.setBounds (scaler.scale (143, 14, 80, 30));
    chordName.setFont (chordNameFont());
}

} // namespace chord_velvane::ui::simple
