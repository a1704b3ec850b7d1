/*
 * Shows two rows of toggle buttons over the filter state of one pane. A FilterGroup does not know
 * the managers: it gets one function that flips flag i and one that reads it, and FiltersArea
 * binds these to the root or the note-count manager. The button index is also the flag index, so
 * the order of the captions must match the flags.
 */
#include "ui/recommend/FiltersArea.h"

#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

FilterGroup::FilterGroup (const juce::String& name,
                          const juce::StringArray& captions,
                          int designButtonWidth,
                          juce::LookAndFeel& look,
                          std::function<void (int)> toggleFlag,
                          std::function<bool (int)> isOn)
    : juce::Component (name)
    , buttonWidth (designButtonWidth)
    , isFlagOn (std::move (isOn))
{
    for (int i = 0; i < captions.size(); ++i)
    {
        auto* button = buttons.add (new juce::TextButton (captions[i]));
        // The button must not flip itself: the flag is the one source of the state, and refresh()
        // brings it back here.
        button->setClickingTogglesState (false);
        button->setToggleable (true); // read out as checked or not
        // A bare "3" says little to a screen reader, so the title becomes "Poly 3".
        button->setTitle (name + " " + captions[i]);
        makeKeyboardFocusable (*button);
        // Captures copies, since the parameter and the loop counter are gone by the time of a
        // click.
        button->onClick = [toggleFlag, i]
        { toggleFlag (i); };
        button->setLookAndFeel (&look);
        addAndMakeVisible (button);
    }

    refresh();
}

FilterGroup::~FilterGroup()
{
    // FiltersArea declares the look before its groups, so the look is still alive while they are
    // destroyed.
    for (auto* button : buttons)
        button->setLookAndFeel (nullptr);
}

void FilterGroup::refresh()
{
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setToggleState (isFlagOn (i), juce::dontSendNotification);
}

void FilterGroup::resized()
{
    // The twelfth root starts at 4 + 24 * 11 = 268 and ends at 290, inside the design width of
    // 294.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (scaler.scale (4 + 24 * i, 0, buttonWidth, 20));
}

//==============================================================================
FiltersArea::FiltersArea (RootPolyStateManager& rootPolyToUse)
    : rootPoly (rootPolyToUse)
    , rootGroup (
          "Root",
          { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" },
          22,
          look,
          [this] (int i)
          { rootPoly.getRootStateManager().toggle (i); },
          [this] (int i)
          { return rootPoly.getRootStateManager().isOn (i); })
    , polyGroup (
          "Poly",
          { "3", "4", "5", "6" },
          20,
          look,
          [this] (int i)
          { rootPoly.getPolyStateManager().toggle (i); },
          [this] (int i)
          { return rootPoly.getPolyStateManager().isOn (i); })
{
    addAndMakeVisible (rootGroup);
    addAndMakeVisible (polyGroup);
    // No refresh is needed here: each group has read its flags in its own constructor, which works
    // because rootPoly is declared, and so bound, before the groups.
    rootPoly.addListener (this);
}

FiltersArea::~FiltersArea()
{
    rootPoly.removeListener (this);
}

void FiltersArea::paint (juce::Graphics& g)
{
    const auto thickness = scaler.scaleFloat (1.0f);
    g.setColour (themeColour (colours::recommend::filtersFrame));
    // A stroke is centred on its path, so half the thickness is taken off to keep it inside the
    // component.
    g.drawRoundedRectangle (getLocalBounds().toFloat().reduced (thickness / 2.0f), scaler.scaleFloat (4.0f), thickness);

    g.setColour (themeColour (colours::recommend::filtersCaption));
    textfit::drawText (g, "FILTERS", scaler.font (12.0f), captionBounds().toFloat(), juce::Justification::centred);
}

juce::Rectangle<int> FiltersArea::captionBounds() const
{
    return scaler.scale (4, 4, 47, 12);
}

void FiltersArea::resized()
{
    // In design units the caption ends at 16, the roots fill 22 to 42 and the note counts 52 to
    // 72.
    const auto rootTop = captionBounds().getBottom() + scaler.scale (6);
    rootGroup.setBounds (0, rootTop, getWidth(), scaler.scale (20));
    polyGroup.setBounds (0, rootGroup.getBottom() + scaler.scale (10), getWidth(), scaler.scale (20));
}

} // namespace chord_velvane::ui::simple
