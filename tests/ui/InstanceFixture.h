#pragma once

#include "plugin/KestrixVelvanePluginAudioProcessor.h"
#include "storage/LibraryFiles.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace chord_velvane::test
{

/** A plug-in instance over a library that starts from the factory chordsets alone: the library
    files of earlier tests are removed before the instance loads them. */
class InstanceFixture : public ::testing::Test
{
protected:
    static LibraryFiles removeLibraryFiles()
    {
        LibraryFiles files;
        files.getChordsetFile().deleteFile();
        files.getSequenceFile().deleteFile();
        return files;
    }

    ~InstanceFixture() override { dispatchPendingMessages (5); }

    /** The names of the chordsets stored in chordsetarray.xml, in file order; empty when there
        is no such file. */
    juce::StringArray storedChordsetNames() const
    {
        juce::StringArray names;

        if (const auto root = juce::XmlDocument::parse (files.getChordsetFile()))
            for (const auto* chordset : root->getChildIterator())
                names.add (chordset->getStringAttribute ("Name"));

        return names;
    }

    std::shared_ptr<ChordData> stockSlot (int index) { return chordsetFocus().getWorkingChordset()->getChord (index); }
    ChordsetArrayData& chordsets() { return processor.getInstanceGraph().chordsetArrayData; }
    ChordsetDataSelector& chordsetSelector() { return processor.getInstanceGraph().chordsetDataSelector; }
    ChordsetDataFocusManager& chordsetFocus() { return processor.getInstanceGraph().chordsetDataFocusManager; }
    juce::UndoManager& undoManager() { return *processor.getInstanceGraph().undoManager; }

    LibraryFiles files = removeLibraryFiles();
    KestrixVelvanePluginAudioProcessor processor;
};

} // namespace chord_velvane::test
