#pragma once

#include <juce_graphics/juce_graphics.h>

namespace chord_velvane::ui::simple
{

/** The PNG resources of the editor, by resource name. */
namespace imageNames
{
    constexpr const char* title = "Title_png";
    constexpr const char* undo = "Undo_png";
    constexpr const char* undoPush = "UndoPush_png";
    constexpr const char* redo = "Redo_png";
    constexpr const char* redoPush = "RedoPush_png";
    constexpr const char* soundOn = "SoundOn_png";
    constexpr const char* soundOff = "SoundOff_png";
    constexpr const char* randomize = "Randomize_png";
    constexpr const char* randomizePush = "RandomizePush_png";
    constexpr const char* right = "Right_png";
    constexpr const char* rightSelected = "RightS_png";
    constexpr const char* down = "Down_png";
    constexpr const char* downSelected = "DownS_png";
    constexpr const char* clockwise = "CW_png";
    constexpr const char* clockwiseSelected = "CWS_png";
    constexpr const char* counterClockwise = "CounterCW_png";
    constexpr const char* counterClockwiseSelected = "CounterCWS_png";
    constexpr const char* reverse = "Reverse_png";
    constexpr const char* reverseSelected = "ReverseS_png";
    constexpr const char* switchBack = "SWback_png";
    constexpr const char* switchBackSelected = "SWbackS_png";
    constexpr const char* midiImport = "MidiImport_png";
    constexpr const char* midiImportHover = "MidiImportHover_png";
    constexpr const char* midiImportDisable = "MidiImportDisable_png";
    constexpr const char* midiExport = "MidiExport_png";
    constexpr const char* midiExportPush = "MidiExportPush_png";
    constexpr const char* midiExportDisable = "MidiExportDisable_png";
    constexpr const char* velvane = "Velvane_png";
    constexpr const char* velvaneSelected = "VelvaneSelected_png";
    constexpr const char* voicing = "Voicing_png";
    constexpr const char* voicingSelected = "VoicingSelected_png";
} // namespace imageNames

/** An embedded PNG, decoded once and shared: as prepareEditorImages decoded it, or else through
    JUCE's image cache (keyed by the resource's address). A missing or undecodable resource gives an invalid
    image, which the drawing helpers below simply skip. */
juce::Image loadEditorImage (const char* resourceName);

/** Starts decoding every editor image on a thread of its own, once per process, so that the
    first window opens with them decoded; called when an instance of the plug-in is made. */
void prepareEditorImages();

/** Draws the image scaled to `height`, its width from its aspect ratio, centred in `area`. */
void drawImageCentred (juce::Graphics&, const juce::Image&, juce::Rectangle<float> area, float height);

/** Draws the image scaled into `box` keeping its proportions, centred in the box. */
void drawImageFitted (juce::Graphics&, const juce::Image&, juce::Rectangle<float> box);

} // namespace chord_velvane::ui::simple
