#pragma once

#include <juce_core/juce_core.h>

namespace chord_velvane::test
{

/** Runs `interpreter script --out <scratch folder>` and expects the files the generator writes
    there to be exactly the committed files matching `pattern` in `committed`: the same names and
    the same bytes. The test is skipped when the interpreter cannot be started. */
void expectGeneratorReproduces (const juce::String& interpreter, const juce::File& script,
                                const juce::File& committed, const juce::String& pattern = "*");

} // namespace chord_velvane::test
