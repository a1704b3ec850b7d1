#include "ui/topbar/MidiInputArea.h"

#include "midifile/MidiFileDrop.h"
#include "storage/UserFolders.h"
#include "ui/look/EditorImages.h"
#include "ui/look/DrawingPrimitives.h"
#include "ui/look/ThemeColours.h"
#include "ui/widgets/AccessibleControl.h"
#include "ui/look/TextFit.h"

namespace chord_velvane::ui::simple
{

MidiInputArea::MidiInputArea (SequenceDataFocusManager& sequenceFocusToUse, MidiFileChooser::Picker picker)
    : sequenceFocus (sequenceFocusToUse)
    , icon (loadEditorImage (imageNames::midiImport))
    , activeIcon (loadEditorImage (imageNames::midiImportHover))
    , chooser (MidiFileChooser::Purpose::open, std::move (picker))
{
    makeAccessibleControl (*this, "MIDI Import");
    setHelpText ("Drop a MIDI file here, or click to choose one, to make it the working sequence");
}

juce::MouseCursor MidiInputArea::getMouseCursor()
{
    // Made on the first hover rather than with the window: the first pointing-hand cursor of a
    // process asks the window system for it, which the window's opening need not wait for.
    if (!pointingHand.has_value())
        pointingHand.emplace (juce::MouseCursor::PointingHandCursor);
    return *pointingHand;
}

namespace
{
    /** The folder of the file imported last through the dialog, shared by every editor in the
        process (message thread only). */
    juce::File& lastImportFolder()
    {
        static juce::File folder;
        return folder;
    }
} // namespace

juce::File MidiInputArea::folderToChooseFrom()
{
    const auto& last = lastImportFolder();
    return last.isDirectory() ? last : UserFolders::documents();
}

void MidiInputArea::chooseFileToImport()
{
    chooser.choose (folderToChooseFrom(), [this] (const juce::File& file)
                    {
                        lastImportFolder() = file.getParentDirectory();
                        MidiFileDrop::filesDropped ({ file.getFullPathName() }, sequenceFocus); });
}

// JUCE still reports the released button in the mouseUp modifiers, so the left button can be
// tested here. The popup check leaves out a Ctrl-click on macOS, and the bounds check lets the
// user cancel by dragging away before letting go.
void MidiInputArea::mouseUp (const juce::MouseEvent& e)
{
    // As a button: the left button released over the area, however long it was held.
    if (e.mods.isLeftButtonDown() && !e.mods.isPopupMenu() && getLocalBounds().contains (e.getPosition()))
        chooseFileToImport();
}

bool MidiInputArea::keyPressed (const juce::KeyPress& key)
{
    return pressOnPlainPressKey (key, [this]
                                 { chooseFileToImport(); });
}

std::unique_ptr<juce::AccessibilityHandler> MidiInputArea::createAccessibilityHandler()
{
    return createPressableHandler (*this, [this]
                                   { chooseFileToImport(); });
}

// JUCE calls the enter, exit and drop methods below only for drags accepted here, so other files
// neither highlight the area nor reach the import.
bool MidiInputArea::isInterestedInFileDrag (const juce::StringArray& files)
{
    return MidiFileDrop::isInterestedInFileDrag (files);
}

void MidiInputArea::fileDragEnter (const juce::StringArray&, int, int) { setHovered (true); }
void MidiInputArea::fileDragExit (const juce::StringArray&) { setHovered (false); }

void MidiInputArea::filesDropped (const juce::StringArray& files, int, int)
{
    // JUCE sends no fileDragExit after a drop, so without this the area would stay highlighted.
    setHovered (false);
    MidiFileDrop::filesDropped (files, sequenceFocus);
}

void MidiInputArea::setHovered (bool shouldBeHovered)
{
    hovered = shouldBeHovered;
    repaint();
}

void MidiInputArea::paint (juce::Graphics& g)
{
    using namespace colours::midiImport;
    const auto s = scaler.getRatio();

    g.fillAll (themeColour (hovered ? hoveredFill : fill));

    // A dashed frame: dashes and gaps of 4, 2 wide.
    const auto thickness = 2.0f * s;
    juce::Path frame;
    // Inset by half the line width, since the stroke is centred on the path and would otherwise be
    // cut off at the edges.
    frame.addRectangle (getLocalBounds().toFloat().reduced (thickness / 2.0f));
    const float dashes[] = { 4.0f * s, 4.0f * s };
    juce::Path dashed;
    // The last argument is the number of entries in the dash array, not a width; entries alternate
    // between dash and gap, so it must be even. The result is the outline of the dashes, which is
    // why it is filled and not stroked.
    juce::PathStrokeType (thickness).createDashedStroke (dashed, frame, dashes, 2);
    g.setColour (themeColour (hovered ? hoveredOutline : outline));
    g.fillPath (dashed);

    // Positions are design units times the ratio, kept as floats, so icon and text scale smoothly
    // with the area.
    drawImageFitted (g, hovered ? activeIcon : icon, { 34.5f * s, 4.5f * s, 29.0f * s, 19.0f * s });

    g.setColour (themeColour (hovered ? hoveredText : text));
    textfit::drawText (g, "MIDI Import", scaler.font (12.0f), { 11.0f * s, 25.0f * s, 68.0f * s, 12.0f * s }, juce::Justification::centred);
}

} // namespace chord_velvane::ui::simple
