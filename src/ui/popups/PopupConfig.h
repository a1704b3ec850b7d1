#pragma once

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

namespace chord_velvane::ui::simple
{

/** What a PopupWindow shows. At most the first two links and the first two buttons are used. */
struct PopupConfig
{
    enum Icon
    {
        noIcon = 0,
        warning = 1,
        information = 2,
        question = 3
    };

    juce::String title;
    juce::String message; // may hold "\n" line breaks
    std::vector<std::pair<juce::String, juce::URL>> links;
    juce::StringArray buttons;
    int icon = noIcon;
};

/** The editor's standard confirmations and refusals. */
namespace popupConfigs
{
    const PopupConfig& deleteChordset();
    const PopupConfig& deleteSequence();
    const PopupConfig& chordsetRenameFailed();
    const PopupConfig& sequenceRenameFailed();
    const PopupConfig& cannotModifyDefaultChordset();

    /** A library change that could not be written to the disk: "The chordset could not be
        saved: the disk is full." `item` is "chordset" or "sequence", `reason` says why. */
    PopupConfig saveFailed (const juce::String& item, const juce::String& reason);
    PopupConfig deleteFailed (const juce::String& item, const juce::String& reason);
} // namespace popupConfigs

} // namespace chord_velvane::ui::simple
