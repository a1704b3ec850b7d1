#include "ui/sequence/NoteValueSliderGroup.h"

#include "model/editing/UndoConvention.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

NoteValueSliderGroup::NoteValueSliderGroup (const Settings& settingsToUse,
                                            StepDataFocusManager& stepFocusToUse,
                                            juce::UndoManager* undoManagerToUse)
    : settings (settingsToUse)
    , stepFocus (stepFocusToUse)
    , undoManager (undoManagerToUse)
    , values (settings.field, settings.valueWithoutNotes)
{
    caption.setText (settings.caption, juce::dontSendNotification);
    makeCaption (caption, themeColour (colours::slider::caption), juce::Justification::centredLeft);
    addAndMakeVisible (caption);

    slider.setName (settings.caption);
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setRange (settings.range.getStart(), settings.range.getEnd(), 1.0);
    slider.setScrollWheelEnabled (false);
    slider.setLookAndFeel (&look);
    makeAccessibleControl (slider, titleFromCaption (settings.caption));
    slider.onDragStart = [this]
    {
        dragging = true;
        slider.setTextValueSuffix ({});
        beginTransaction (undoManager, settings.transactionName);
    };
    slider.onDragEnd = [this]
    {
        dragging = false;
        beginEmptyTransaction (undoManager);
        refreshDisplay();
    };
    slider.onValueChange = [this]
    { applyUserValue(); };
    addAndMakeVisible (slider);

    stepFocus.addListener (this);
    collectFocusedNotes();
}

NoteValueSliderGroup::~NoteValueSliderGroup()
{
    stepFocus.removeListener (this);
    stopListeningToNotes();
    slider.setLookAndFeel (nullptr);
}

void NoteValueSliderGroup::resized()
{
    caption.setFont (scaler.font (12.0f));
    // Wider than the caption's 61 design pixels, which would cut "GATE LENGTH" short; nothing
    // else sits on that line left of the value.
    caption.setBounds (scaler.scale (0, 0, 160, 12));
    slider.setBounds (getLocalBounds());

    // The look gave the value box its font when it made it, at the size of that moment.
    for (auto* child : slider.getChildren())
        if (auto* valueBox = dynamic_cast<juce::Label*> (child))
            valueBox->setFont (scaler.font (12.0f));
}

void NoteValueSliderGroup::stopListeningToNotes()
{
    for (auto& tree : listenedTrees)
        tree.removeListener (this);

    listenedTrees.clear();

    for (const auto& step : values.getSteps())
        step->removeListener (this);
}

void NoteValueSliderGroup::collectFocusedNotes()
{
    stopListeningToNotes();
    values.collect (stepFocus.getFocusList());

    for (const auto& step : values.getSteps())
    {
        step->addListener (this);
        listenedTrees.push_back (step->getTree());
    }

    // Only once the vector has stopped growing: a ValueTree that is moved leaves its listeners
    // behind.
    for (auto& tree : listenedTrees)
        tree.addListener (this);

    refreshDisplay();
}

void NoteValueSliderGroup::refreshDisplay()
{
    const auto display = values.getDisplay();
    slider.setValue (display.value, juce::dontSendNotification);
    slider.setTextValueSuffix (dragging ? juce::String() : FocusedNoteValues::suffixFor (display));
}

void NoteValueSliderGroup::applyUserValue()
{
    const auto newValue = juce::roundToInt (slider.getValue());

    // A drag is one gesture from start to end; a typed value is a gesture of its own.
    if (dragging)
    {
        values.apply (newValue);
        return;
    }

    const ScopedUndoGesture gesture (undoManager, settings.transactionName);
    values.apply (newValue);
}

} // namespace chord_velvane::ui::simple
