/*
 * Builds the texts, buttons and icons of the editor's standard popups. Fixed popups are
 * function-local statics, built on the first call and then shared by reference, while failure
 * popups are built anew by value because their text depends on the arguments.
 */
#include "ui/popups/PopupConfig.h"

namespace chord_velvane::ui::simple::popupConfigs
{

const PopupConfig& deleteChordset()
{
    // Button order matters: Return presses the first button and Escape the last, so "OK" must stay
    // before "Cancel".
    static const PopupConfig config { "Delete Chordset", "Are you sure you want to delete this chordset?", {}, { "OK", "Cancel" }, PopupConfig::question };
    return config;
}

const PopupConfig& deleteSequence()
{
    static const PopupConfig config { "Delete Sequence", "Are you sure you want to delete this sequence?", {}, { "OK", "Cancel" }, PopupConfig::question };
    return config;
}

const PopupConfig& chordsetRenameFailed()
{
    static const PopupConfig config { "Rename Failed", "A Chordset with that name already exists.\nPlease enter a different name.", {}, { "OK" }, PopupConfig::warning };
    return config;
}

const PopupConfig& sequenceRenameFailed()
{
    static const PopupConfig config { "Rename Failed", "A sequence with that name already exists.\nPlease enter a different name.", {}, { "OK" }, PopupConfig::warning };
    return config;
}

const PopupConfig& cannotModifyDefaultChordset()
{
    static const PopupConfig config { "Cannot Modify", "This is a default chordset and cannot be edited. \nTo save your changes, use 'Save As'", {}, { "OK" }, PopupConfig::warning };
    return config;
}

namespace
{
    PopupConfig writeFailed (const juce::String& title, const juce::String& whatFailed, const juce::String& reason)
    {
        // Adds the full stop itself, so `reason` must come without one. The empty braces are the
        // links.
        return { title, whatFailed + ": " + reason + ".\nThe library is as it was before.", {}, { "OK" }, PopupConfig::warning };
    }
} // namespace

PopupConfig saveFailed (const juce::String& item, const juce::String& reason)
{
    // "chordset" and "the disk is full" give "The chordset could not be saved: the disk is full."
    // and then the library line.
    return writeFailed ("Save Failed", "The " + item + " could not be saved", reason);
}

PopupConfig deleteFailed (const juce::String& item, const juce::String& reason)
{
    return writeFailed ("Delete Failed", "The " + item + " could not be deleted", reason);
}

} // namespace chord_velvane::ui::simple::popupConfigs
