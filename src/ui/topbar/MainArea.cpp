/*
 * Builds the top bar from one context of shared objects, gives each group the parts it needs and
 * places the groups by scaled design coordinates. The groups do their own work; this component
 * only paints the background and title image and sets bounds.
 */
#include "ui/topbar/MainArea.h"

#include "plugin/InstanceGraph.h"
#include "ui/look/EditorImages.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

MainAreaContext MainAreaContext::forInstance (InstanceGraph& instance, juce::TooltipWindow* tooltipWindow)
{
    // The values follow the declaration order of the struct's fields. Most are references, so the
    // instance has to outlive whatever is built from the context.
    return { instance.chordsetArrayData, instance.chordsetDataSelector, instance.chordsetDataFocusManager,
             instance.sequenceDataFocusManager, instance.undoManager, instance.chordRecommendModeManager,
             instance.previewSynth.getSoundOnValue(), tooltipWindow };
}

// The undo manager is dereferenced for the undo group, so the context must hold one; the tooltip
// window may be null by default.
MainArea::MainArea (const MainAreaContext& context)
    : title (loadEditorImage (imageNames::title))
    , chordsetGroup (context.chordsets, context.chordsetSelector, context.chordsetFocus, context.undoManager)
    , recommendModeGroup (context.modeManager)
    , soundGroup (context.soundOn)
    , undoGroup (*context.undoManager, context.tooltipWindow)
    , midiInputArea (context.sequenceFocus)
    , midiExportArea (context.sequenceFocus)
{
    for (auto* child : std::initializer_list<juce::Component*> { &chordsetGroup, &recommendModeGroup, &soundGroup,
                                                                 &undoGroup, &midiInputArea, &midiExportArea })
        addAndMakeVisible (child);
}

MainArea::~MainArea() = default;

void MainArea::paint (juce::Graphics& g)
{
    g.fillAll (themeColour (colours::topBar::background));

    // Without a valid image the title is skipped, which also keeps a zero height out of the
    // division below.
    if (title.isValid())
    {
        const auto ratio = scaler.getRatio();
        const auto height = 21.5f;
        // The width follows from the fixed height and the image's proportions: an image of 400 x
        // 86 is drawn 100 wide before scaling.
        const auto width = height * static_cast<float> (title.getWidth()) / static_cast<float> (title.getHeight());
        g.drawImage (title, juce::Rectangle<float> (31.0f * ratio, 16.0f * ratio, width * ratio, height * ratio));
    }
}

void MainArea::resized()
{
    // The chordset group's width adds its children's widths and gaps, each scaled on its own.
    int chordsetWidth = 0;
    // The parts add up to 438, the design width given to the group's own scaler.
    for (auto part : { 284, 38, 38, 54, 10, 8, 6 })
        chordsetWidth += scaler.scale (part);

    chordsetGroup.setBounds (scaler.scale (34), scaler.scale (66), chordsetWidth, scaler.scale (26));
    recommendModeGroup.setBounds (scaler.scale (504, 66, 198, 26));
    soundGroup.setBounds (scaler.scale (622, 20, 80, 28));
    undoGroup.setBounds (scaler.scale (734, 57, 66, 39));
    midiInputArea.setBounds (scaler.scale (816, 50, 90, 42));
    // Starts from the import area's actual right edge, which keeps the gap at one scaled 8. At
    // ratio 1 the area spans 914 to 1004.
    midiExportArea.setBounds (midiInputArea.getRight() + scaler.scale (8), scaler.scale (50), scaler.scale (90), scaler.scale (42));
}

} // namespace chord_velvane::ui::simple
