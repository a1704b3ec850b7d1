/*
 * Builds two small XML libraries, one of chordsets and one of sequences, and saves them in the
 * folder that libraryFolder() names. The model_xml builders make the elements, and each release()
 * hands ownership to the parent, so the returned root frees the whole tree.
 */
#include "LibraryFixture.h"

namespace chord_velvane::host_test::library_fixture
{

juce::File libraryFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("KALVEN")
        .getChildFile ("ChordVelvanePlugin");
}

juce::File chordsetFile() { return libraryFolder().getChildFile ("chordsetarray.xml"); }
juce::File sequenceFile() { return libraryFolder().getChildFile ("sequencer.xml"); }

std::unique_ptr<juce::XmlElement> chordsetLibrary (const juce::StringArray& furtherChordsets)
{
    auto library = std::make_unique<juce::XmlElement> ("ChordsetArrayData");
    library->addChildElement (model_xml::makeChordset (userChordsetName, { userChordsetSlot0, userChordsetSlot1 }).release());

    // Each further chordset has the same single chord in slot 0, so only the name tells them
    // apart.
    for (const auto& name : furtherChordsets)
        library->addChildElement (model_xml::makeChordset (name, { { 40, 47, 52 } }).release());

    return library;
}

namespace
{
    std::unique_ptr<juce::XmlElement> sequenceLibrary()
    {
        auto library = std::make_unique<juce::XmlElement> ("SequenceDataList");
        library->addChildElement (model_xml::makeSequence (blankSequenceName, 1, {}).release());
        library->addChildElement (model_xml::makeSequence (grooveSequenceName, 2, { { 0, grooveStep, grooveNote } }).release());
        return library;
    }
}

bool write()
{
    // The chain stops at the first failure, so a chordset file may already be written when this
    // returns false.
    return libraryFolder().createDirectory().wasOk() && chordsetLibrary()->writeTo (chordsetFile()) && sequenceLibrary()->writeTo (sequenceFile());
}

} // namespace chord_velvane::host_test::library_fixture
