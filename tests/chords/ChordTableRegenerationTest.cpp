#include "support/GeneratorCheck.h"

#include <gtest/gtest.h>

// The committed tables must be exactly what the generator writes today.
TEST (ChordTableGenerator, CommittedTablesMatchTheGenerator)
{
    const juce::File source (CV_SOURCE_DIR);
    chord_velvane::test::expectGeneratorReproduces ("python3", source.getChildFile ("tools/generate_chord_tables.py"),
                                                    source.getChildFile ("src/chords/data"));
}
