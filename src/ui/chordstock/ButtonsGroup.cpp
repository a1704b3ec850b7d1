/*
 * Connects four buttons to the managers in the shared context. Clicks go out through the lambdas
 * set in the constructor, while mode and recording changes come back through the listener
 * callbacks, so the buttons follow state that the managers hold. Randomize and record share one
 * place, and the recommend mode decides which of them shows.
 */
#include "ui/chordstock/ButtonsGroup.h"

#include "model/editing/StepDataFocusManager.h"
#include "model/editing/UndoConvention.h"
#include "recommend/ChordsetRandomizer.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

ButtonsGroup::ButtonsGroup (const ChordStockContext& contextToUse)
    : context (contextToUse)
    , preview (context.bridge, &playButton)
{
    setName ("ButtonsGroup");

    // The working chordset is fetched at each click, so the preview gets the one that is current
    // then.
    playButton.onClick = [this]
    { preview.toggle (*context.chordsetFocus.getWorkingChordset()); };
    preview.onStateChanged = [this]
    { playButton.setPlaying (preview.isPlaying()); };

    randomizeButton.onClick = [this]
    { randomize(); };

    recordButton.setClickingTogglesState (true);
    // Listeners hear of later changes only, so the present state is read once here, without a
    // notification.
    recordButton.setToggleState (context.recordMode.isRecording(), juce::dontSendNotification);
    // The click has already flipped the toggle when this runs, so its state is the wanted one.
    recordButton.onClick = [this]
    { context.recordMode.setRecording (recordButton.getToggleState()); };

    deleteButton.setLookAndFeel (&deleteLook);
    makeAccessibleControl (deleteButton, "Delete the notes of the selection");
    deleteButton.onClick = [this]
    { deleteFocusedNotes(); };

    // Added hidden; the calls below show the two permanent buttons and the one that fits the mode.
    for (auto* button : std::initializer_list<juce::Button*> { &playButton, &randomizeButton, &recordButton, &deleteButton })
        addChildComponent (*button);

    playButton.setVisible (true);
    deleteButton.setVisible (true);
    recommendModeChanged (context.recommendMode.getMode());

    context.recommendMode.addListener (this);
    context.recordMode.addListener (this);
}

ButtonsGroup::~ButtonsGroup()
{
    context.recordMode.removeListener (this);
    context.recommendMode.removeListener (this);
    // Detached before the members go, so that the button never refers to a destroyed look.
    deleteButton.setLookAndFeel (nullptr);
}

void ButtonsGroup::recommendModeChanged (int newMode)
{
    randomizeButton.setVisible (newMode == ChordRecommendModeManager::standardMode);
    recordButton.setVisible (newMode == ChordRecommendModeManager::performanceMode);
}

void ButtonsGroup::recordModeChanged (bool isRecording)
{
    // Silent, since the change came from the manager and must not be sent back to it.
    recordButton.setToggleState (isRecording, juce::dontSendNotification);
}

void ButtonsGroup::randomize()
{
    // The preview would go on playing the chords that are about to be replaced.
    preview.stop();
    randomizeFocusedChordset (context.chordsetFocus);
}

void ButtonsGroup::deleteFocusedNotes()
{
    // The same gesture as the Delete key.
    const ScopedUndoGesture gesture (context.chordsetFocus.getUndoManager().get(), TransactionNames::clearNotes);
    // Runs while the gesture is in scope, so the removal falls inside it.
    context.stepFocus.clearFocused();
}

void ButtonsGroup::paint (juce::Graphics& g)
{
    const auto colour = themeColour (colours::currentChord::buttonsGroupLine);
    const auto thickness = scaler.scaleFloat (2.0f);
    const auto width = (float) scaler.scale (158);

    for (const auto y : { 0, 50 })
        drawHorizontalLine (g, (float) scaler.scale (y), width, colour, thickness);
}

void ButtonsGroup::resized()
{
    playButton.setBounds (scaler.scale (5, 10, 40, 30));
    randomizeButton.setBounds (scaler.scale (59, 10, 30, 30));
    // Same bounds as the randomize button, which is never visible together with this one.
    recordButton.setBounds (scaler.scale (59, 10, 30, 30));
    deleteButton.setBounds (scaler.scale (107, 10, 46, 30));
}

} // namespace chord_velvane::ui::simple
