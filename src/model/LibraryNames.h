#pragma once

#include <juce_core/juce_core.h>

#include <functional>

/** Naming rules shared by the sequence and chordset libraries. */
namespace chord_velvane::library_names
{

/** Keeps the printable ASCII characters (32..126), trims, and falls back to the default. */
juce::String sanitize (const juce::String& name, const juce::String& defaultName);

/** The name itself when not taken, else base_1, base_2, ... (the first one not taken), where
    base is the name without a trailing "_digits". */
juce::String makeUnique (const juce::String& name, const std::function<bool (const juce::String&)>& isTaken);

} // namespace chord_velvane::library_names
