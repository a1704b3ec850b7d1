#pragma once

#include "ModelXml.h"

#include <juce_core/juce_core.h>

/** The library files every test process starts with. The plug-in reads its library when the
    first instance of the process (while none is alive) is created, so the test main writes these
    files before any test runs. */
namespace chord_velvane::host_test::library_fixture
{

inline const juce::String userChordsetName { "Host Fixture Chords" };
inline const std::vector<int> userChordsetSlot0 { 50, 57, 62, 66 };
inline const std::vector<int> userChordsetSlot1 { 45, 52, 57, 61, 64 };

inline const juce::String blankSequenceName { "Host Fixture Blank" };
inline const juce::String grooveSequenceName { "Host Fixture Groove" };
inline constexpr int grooveStep = 2;
inline const model_xml::Note grooveNote { 65, 77, 3 };

juce::File libraryFolder();
juce::File chordsetFile();
juce::File sequenceFile();

/** The chordset library document, with any further chordsets appended after the fixture's. */
std::unique_ptr<juce::XmlElement> chordsetLibrary (const juce::StringArray& furtherChordsets = {});

/** Writes both library files; false if that failed. */
bool write();

} // namespace chord_velvane::host_test::library_fixture
