#include "ui/topbar/MidiExportArea.h"

#include "ui/look/EditorImages.h"
#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"

namespace chord_velvane::ui::simple
{

MidiExportArea::MidiExportArea (SequenceDataFocusManager& sequenceFocusToUse)
    : MidiExportArea (sequenceFocusToUse, nullptr)
{
}

MidiExportArea::MidiExportArea (SequenceDataFocusManager& sequenceFocusToUse, MidiFileDragOut::FileDragStarter starter)
    : sequenceFocus (sequenceFocusToUse)
    , icon (loadEditorImage (imageNames::midiExport))
    , activeIcon (loadEditorImage (imageNames::midiExportPush))
    , dragOut (starter != nullptr ? MidiFileDragOut (std::move (starter)) : MidiFileDragOut())
{
    setTitle ("MIDI Export");
    setHelpText ("Drag from here into the DAW to get the working sequence as a MIDI file");
}

void MidiExportArea::setFlags (bool hover, bool press)
{
    if (hover == hovered && press == pressed)
        return;

    hovered = hover;
    pressed = press;
    repaint();
}

void MidiExportArea::mouseEnter (const juce::MouseEvent&) { setFlags (true, pressed); }
void MidiExportArea::mouseExit (const juce::MouseEvent&) { setFlags (false, false); }
void MidiExportArea::mouseUp (const juce::MouseEvent&) { setFlags (hovered, false); }

void MidiExportArea::mouseDown (const juce::MouseEvent&)
{
    dragOut.begin();
    setFlags (hovered, true);
}

void MidiExportArea::mouseDrag (const juce::MouseEvent& e)
{
    if (pressed && MidiFileDragOut::isOutsideComponent (e))
        setFlags (hovered, false);

    dragOut.dragSequenceOutIfOutsideComponent (e, *sequenceFocus.getWorkingSequence());
}

void MidiExportArea::paint (juce::Graphics& g)
{
    using namespace colours::midiExport;
    const auto s = scaler.getRatio();
    const auto bounds = getLocalBounds().toFloat();
    const auto corner = 2.0f * s;
    const auto thickness = (pressed ? 2.0f : 1.0f) * s;

    g.setColour (themeColour (pressed ? pressedFill : fill));
    g.fillRoundedRectangle (bounds, corner);
    g.setColour (themeColour (pressed ? pressedOutline : outline));
    g.drawRoundedRectangle (bounds.reduced (thickness / 2.0f), corner, thickness);

    drawImageFitted (g, pressed ? activeIcon : icon, { 34.5f * s, 4.5f * s, 27.0f * s, 19.0f * s });

    g.setColour (themeColour (pressed ? pressedText : text));
    g.setFont (scaler.font (12.0f));
    g.drawFittedText ("MIDI Export", juce::Rectangle<float> (11.0f * s, 25.0f * s, 68.0f * s, 12.0f * s).toNearestIntEdges(), juce::Justification::centred, 1, drawing::minimumTextSqueeze);
}

} // namespace chord_velvane::ui::simple
