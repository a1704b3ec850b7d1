#include "ui/chordstock/ViewCurrentChord.h"

#include "keys/CurrentChordViewContent.h"

namespace chord_velvane::ui::simple
{

ViewCurrentChord::ViewCurrentChord (StepDataFocusManager& stepFocusToUse)
    : stepFocus (stepFocusToUse)
{
    title.setText ("CURRENT\nCHORD", juce::dontSendNotification);
    numberHeader.setText ("SLOT", juce::dontSendNotification);
    nameHeader.setText ("CHORD", juce::dontSendNotification);

    for (auto* label : { &title, &numberHeader, &nameHeader, &number, &count, &chordName, &suffix })
    {
        label->setJustificationType (juce::Justification::centred);
        label->setInterceptsMouseClicks (false, false);
        addAndMakeVisible (*label);
    }

    followFocus();
    stepFocus.addListener (this);
}

ViewCurrentChord::~ViewCurrentChord()
{
    stepFocus.removeListener (this);

    if (shownItem != nullptr)
        shownItem->removeListener (this);
}

void ViewCurrentChord::followFocus()
{
    const auto focused = stepFocus.getFocused();
    auto first = focused.empty() ? nullptr : focused.front();

    if (first != shownItem)
    {
        if (shownItem != nullptr)
            shownItem->removeListener (this);

        shownItem = std::move (first);

        if (shownItem != nullptr)
            shownItem->addListener (this);
    }

    showItem();
}

void ViewCurrentChord::showItem()
{
    const auto content = CurrentChordViewContent::forItem (shownItem.get());
    number.setText (content.number, juce::dontSendNotification);
    count.setText (content.total, juce::dontSendNotification);
    chordName.setText (content.label.mainText, juce::dontSendNotification);
    suffix.setText (content.label.voicingSuffix, juce::dontSendNotification);
}

void ViewCurrentChord::paint (juce::Graphics&) {}

void ViewCurrentChord::resized() {}

} // namespace chord_velvane::ui::simple
