/*
 * Exports the working sequence as a MIDI file in two ways: a mouse drag that leaves the area hands
 * it to the drag-out helper, while a key press or an accessibility press opens a save dialog. Both
 * fetch the working sequence at the moment of export. The mouse handlers also keep the hover and
 * press flags, which paint() turns into colours, outline width and icon.
 */
#include "ui/topbar/MidiExportArea.h"

#include "ui/look/EditorImages.h"
#include "ui/look/DrawingPrimitives.h"
#include "midifile/MidiFileExport.h"
#include "storage/UserFolders.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

MidiExportArea::MidiExportArea (SequenceDataFocusManager& sequenceFocusToUse)
    : MidiExportArea (sequenceFocusToUse, nullptr)
{
}

// A null starter selects the default drag-out, which is what the public one-argument constructor
// relies on.
MidiExportArea::MidiExportArea (SequenceDataFocusManager& sequenceFocusToUse, MidiFileDragOut::FileDragStarter starter, MidiFileChooser::Picker picker)
    : sequenceFocus (sequenceFocusToUse)
    , icon (loadEditorImage (imageNames::midiExport))
    , activeIcon (loadEditorImage (imageNames::midiExportPush))
    , dragOut (starter != nullptr ? MidiFileDragOut (std::move (starter)) : MidiFileDragOut())
    , chooser (MidiFileChooser::Purpose::save, std::move (picker))
{
    makeAccessibleControl (*this, "MIDI Export");
    setHelpText ("Drag from here into the DAW, or press to choose a file, to get the working sequence as a MIDI file");
}

void MidiExportArea::chooseFileToExport()
{
    // The sequence's name may hold characters a file name cannot.
    const auto name = juce::File::createLegalFileName (sequenceFocus.getWorkingSequence()->getName().trim());
    // The fallback covers a name that is blank or loses all its characters: "A/B" suggests AB.mid,
    // an empty name Sequence.mid.
    const auto suggested = UserFolders::documents()
                               .getChildFile ((name.isNotEmpty() ? name : juce::String ("Sequence")) + ".mid");

    // The sequence is read when the file has been chosen, not when the dialog opens, so edits made
    // in between are exported.
    chooser.choose (suggested, [this] (const juce::File& file)
                    { exportSequenceToMidiFile (*sequenceFocus.getWorkingSequence(), file); });
}

bool MidiExportArea::keyPressed (const juce::KeyPress& key)
{
    return pressOnPlainPressKey (key, [this]
                                 { chooseFileToExport(); });
}

std::unique_ptr<juce::AccessibilityHandler> MidiExportArea::createAccessibilityHandler()
{
    return createPressableHandler (*this, [this]
                                   { chooseFileToExport(); });
}

void MidiExportArea::setFlags (bool hover, bool press)
{
    // Drag events arrive in quick succession, so a repaint is requested only when a flag really
    // changes.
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
    // Starts a new drag-out for each press, before the first drag event reaches the helper.
    dragOut.begin();
    setFlags (hovered, true);
}

void MidiExportArea::mouseDrag (const juce::MouseEvent& e)
{
    // JUCE keeps sending drag events to the pressed component outside its bounds, so leaving is
    // detected here. Clearing the flag before the file drag starts means the pressed look does not
    // depend on a later mouseUp.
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
    // A stroke is centred on its path, so the rectangle shrinks by half the thickness to keep the
    // outline inside the bounds. At ratio 1 that is 1 pixel when pressed and 0.5 otherwise.
    g.drawRoundedRectangle (bounds.reduced (thickness / 2.0f), corner, thickness);

    drawImageFitted (g, pressed ? activeIcon : icon, { 34.5f * s, 4.5f * s, 27.0f * s, 19.0f * s });

    g.setColour (themeColour (pressed ? pressedText : text));
    g.setFont (scaler.font (12.0f));
    textfit::drawText (g, "MIDI Export", g.getCurrentFont(), { 11.0f * s, 25.0f * s, 68.0f * s, 12.0f * s }, juce::Justification::centred);
}

} // namespace chord_velvane::ui::simple
