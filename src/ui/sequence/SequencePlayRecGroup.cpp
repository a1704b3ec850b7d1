/*
 * Shows the transport buttons between separator lines and connects them to the
 * SequenceStateManager. A click goes to the manager as a request, and the look changes only when
 * playingChanged or recordingChanged comes back. The play button keeps no state of its own and
 * reads the manager whenever it paints, while the record button holds the last reported state as
 * its toggle state.
 */
#include "ui/sequence/SequencePlayRecGroup.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/PanelCaption.h"
#include "ui/widgets/AccessibleControl.h"

namespace chord_velvane::ui::simple
{

namespace
{
    namespace c = colours::sequence;

    /** A play triangle, or a stop square while the sequencer plays. */
    class SequencePlayButton : public juce::Button
    {
    public:
        explicit SequencePlayButton (const SequenceStateManager& stateToShow)
            : juce::Button ("SequencePlayButton")
            , state (stateToShow)
        {
            // The title is left empty here because showState sets the one that fits the current
            // state.
            makeAccessibleControl (*this, {});
            showState();
        }

        // Must run after each change of the playing state: nothing else renews the title or asks
        // for the repaint.
        void showState()
        {
            setAccessibleTitle (*this, state.isPlaying() ? "Stop sequence" : "Play sequence");
            repaint();
        }

        void paintButton (juce::Graphics& g, bool, bool) override
        {
            // Read once, so that fill, outline and icon agree within one paint even if the state
            // changes meanwhile.
            const bool playing = state.isPlaying();
            drawing::framedRectangle (g, getLocalBounds().toFloat(), themeColour (playing ? c::playingFill : c::playFill),
                                      themeColour (playing ? c::playingOutline : c::playOutline), scaler.scaleFloat (6.0f), scaler.scaleFloat (1.0f));
            g.setColour (themeColour (playing ? c::playingIcon : c::playIcon));
            drawing::playOrStopMark (g, scaler, playing);
        }

    private:
        const SequenceStateManager& state;
        LayoutScaler scaler { *this, 40 };
    };

    /** A dot that turns red while recording is armed; only its round face takes clicks. */
    class SequenceRecordButton : public juce::Button
    {
    public:
        SequenceRecordButton()
            : juce::Button ("SequenceRecordButton")
        {
            makeAccessibleControl (*this, "Record into the sequence");
            setToggleable (true); // read out as on or off
        }

        // The radius is half the shorter side. At 30 x 30 it is 15 around (15, 15): a click at
        // (15, 1) is 14 away and counts, one at (2, 2) is about 18.4 away and falls through.
        bool hitTest (int x, int y) override
        {
            const auto radius = (float) juce::jmin (getWidth(), getHeight()) / 2.0f;
            return getLocalBounds().toFloat().getCentre().getDistanceFrom ({ (float) x, (float) y }) <= radius;
        }

        void paintButton (juce::Graphics& g, bool, bool) override
        {
            const bool on = getToggleState();
            drawing::framedRectangle (g, getLocalBounds().toFloat(), themeColour (on ? c::recordingFill : c::recordFill),
                                      themeColour (on ? c::recordingOutline : c::recordOutline), scaler.scaleFloat (4.0f), scaler.scaleFloat (1.0f));
            g.setColour (themeColour (on ? c::recordingIcon : c::recordIcon));
            drawing::recordMark (g, scaler);
        }

    private:
        LayoutScaler scaler { *this, 30 };
    };
} // namespace

SequencePlayRecGroup::SequencePlayRecGroup (SequenceStateManager& stateToUse)
    : state (stateToUse)
    , playButton (std::make_unique<SequencePlayButton> (state))
    , recordButton (std::make_unique<SequenceRecordButton>())
{
    setName ("SequencePlayRecGroup");

    // Asks for the opposite of what the manager reports at the moment of the click, not of what
    // the button last painted.
    playButton->onClick = [this]
    { state.setPlayRequested (!state.isPlaying()); };
    recordButton->onClick = [this]
    { state.toggleRecording(); };
    // Recording may already be armed when the group is created; without this the button would look
    // off until the next change.
    recordButton->setToggleState (state.isRecording(), juce::dontSendNotification);

    for (auto* button : { playButton.get(), recordButton.get() })
        addAndMakeVisible (*button);

    // Registered last, because the callbacks use both buttons.
    state.addListener (this);
}

SequencePlayRecGroup::~SequencePlayRecGroup()
{
    state.removeListener (this);
}

void SequencePlayRecGroup::playingChanged (bool)
{
    // The cast holds because the constructor creates this button as a SequencePlayButton and
    // nothing replaces it. The argument is not needed, as showState asks the manager itself.
    static_cast<SequencePlayButton&> (*playButton).showState();
}

void SequencePlayRecGroup::recordingChanged (bool isRecording)
{
    // With a notification JUCE would run onClick as well, and that would toggle recording again.
    recordButton->setToggleState (isRecording, juce::dontSendNotification);
}

void SequencePlayRecGroup::paint (juce::Graphics& g)
{
    const auto colour = themeColour (c::groupLine);
    const auto thickness = scaler.scaleFloat (2.0f);

    // Positions are in design units, in a width of 250. The lines at 2 and 124 enclose the two
    // buttons, which reach from 20 to 106.
    for (const auto x : { 2, 124, 248 })
        drawVerticalLine (g, (float) scaler.scale (x), 0.0f, (float) scaler.scale (30), colour, thickness);
}

void SequencePlayRecGroup::resized()
{
    playButton->setBounds (scaler.scale (20, 0, 40, 30));
    recordButton->setBounds (scaler.scale (76, 0, 30, 30));
}

} // namespace chord_velvane::ui::simple
