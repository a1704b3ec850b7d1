/*
 * Cleans up library names and numbers duplicates, asking the caller's callback which names are in
 * use.
 */
#include "model/LibraryNames.h"

namespace chord_velvane::library_names
{

juce::String sanitize (const juce::String& name, const juce::String& defaultName)
{
    juce::String printable;
    printable.preallocateBytes (name.getNumBytesAsUTF8());

    for (auto character : name)
        if (character >= 32 && character <= 126)
            printable += character;

    // Trimming comes after filtering, because a dropped character can leave a blank at either end.
    printable = printable.trim();
    return printable.isEmpty() ? defaultName : printable;
}

juce::String makeUnique (const juce::String& name, const std::function<bool (const juce::String&)>& isTaken)
{
    if (!isTaken (name))
        return name;

    // If "Lead_2" is taken, the search restarts at "Lead_1" rather than "Lead_2_1"; "Lead_x" keeps
    // its whole name as base.
    auto base = name;
    const auto underscore = name.lastIndexOfChar ('_');

    if (underscore >= 0)
    {
        const auto suffix = name.substring (underscore + 1);

        if (suffix.isNotEmpty() && suffix.containsOnly ("0123456789"))
            base = name.substring (0, underscore);
    }

    // Ends only when isTaken rejects a candidate.
    for (juce::int64 n = 1;; ++n)
        if (const auto candidate = base + "_" + juce::String (n); !isTaken (candidate))
            return candidate;
}

} // namespace chord_velvane::library_names
