/*
 * Converts the musician's settings to a ValueTree and back. write() reads the live managers into
 * one tree with a child for each pane; restore() passes that tree through small strict readers and
 * sets the same managers. A reader returns nothing for a bad value and its caller puts in the
 * default, so restoring sets every field and nothing from the previous project remains. The
 * chordset must already be loaded when restore() runs, because the selection refers to its slots.
 */
#include "plugin/SessionState.h"

#include <optional>

namespace chord_velvane
{

namespace
{
    // These names are part of the saved format: with one renamed, the field in existing projects
    // would count as missing and take its default.
    const juce::Identifier keyId ("Key");
    const juce::Identifier scaleId ("Scale");
    const juce::Identifier directionId ("RunningDirection");
    const juce::Identifier reverseId ("Reverse");
    const juce::Identifier switchBackId ("SwitchBack");
    const juce::Identifier selectedSlotsId ("SelectedChordSlots");
    const juce::Identifier anchorSlotId ("AnchorChordSlot");
    const juce::Identifier paneType ("RecommendPane");
    const juce::Identifier paneIndexId ("Index");
    const juce::Identifier filterModeId ("FilterMode");
    const juce::Identifier rootsId ("Roots");
    const juce::Identifier noteCountsId ("NoteCounts");

    // Values come back as text from a file anyone may have edited, so each is read strictly:
    // a string that is not exactly what was written counts as missing.

    std::optional<int> readInt (const juce::String& text, int lowest, int highest)
    {
        // The empty test is needed because containsOnly accepts an empty string. Three digits at
        // most keep getIntValue far from overflow. "-1" and "1.5" fail on their characters, "1000"
        // on its length, while "007" reads as 7.
        const auto trimmed = text.trim();
        if (trimmed.isEmpty() || trimmed.length() > 3 || !trimmed.containsOnly ("0123456789"))
            return std::nullopt;

        const auto value = trimmed.getIntValue();
        if (value < lowest || value > highest)
            return std::nullopt;

        return value;
    }

    std::optional<int> readInt (const juce::ValueTree& tree, const juce::Identifier& id, int lowest, int highest)
    {
        // An invalid tree has no properties, so callers may pass one and get their defaults.
        if (!tree.hasProperty (id))
            return std::nullopt;

        // Going through text treats an int from a fresh write() and a string from parsed XML
        // alike.
        return readInt (tree[id].toString(), lowest, highest);
    }

    bool readFlag (const juce::ValueTree& tree, const juce::Identifier& id)
    {
        // Only the value 1 switches a flag on; missing, damaged or out-of-range text means off.
        return readInt (tree, id, 0, 1).value_or (0) == 1;
    }

    juce::String writeSlots (const juce::Array<int>& slots)
    {
        // The order of the array is kept: slots 3, 4 and 7 become "3 4 7".
        juce::StringArray texts;
        for (auto slot : slots)
            texts.add (juce::String (slot));
        return texts.joinIntoString (" ");
    }

    std::optional<juce::Array<int>> readSlots (const juce::ValueTree& tree)
    {
        juce::StringArray texts;
        texts.addTokens (tree[selectedSlotsId].toString(), " ", "");
        texts.removeEmptyStrings();

        // More entries than there are slots would have to repeat one, so such a list is refused
        // before it is parsed.
        if (texts.isEmpty() || texts.size() > ChordsetData::numSlots)
            return std::nullopt;

        juce::Array<int> slots;
        for (const auto& text : texts)
        {
            // One bad entry rejects the whole list: "3 4 x" gives no selection, not slots 3 and 4.
            const auto slot = readInt (text, 0, ChordsetData::numSlots - 1);
            if (!slot.has_value())
                return std::nullopt;
            slots.add (*slot);
        }

        return slots;
    }

    template <typename Values>
    juce::String writeFlags (const Values& flags)
    {
        // One character per flag in index order, so on, off, on becomes "101"; changing the order
        // of the flags would change the meaning of saved text.
        juce::String text;
        for (auto flag : flags)
            text << (flag ? "1" : "0");
        return text;
    }

    /** All flags on (the default) unless the text holds exactly one 0 or 1 per flag, at least
        one of them 1 (the filter buttons never leave every flag off). */
    template <typename Manager>
    void restoreFlags (Manager& manager, const juce::String& text)
    {
        // With three flags, "101" gives on, off, on, while "10", "102", "000" and an empty text
        // all leave every flag on.
        typename Manager::Values flags;
        flags.fill (true);

        if (text.length() == (int) flags.size() && text.containsOnly ("01") && text.containsChar ('1'))
            for (size_t i = 0; i < flags.size(); ++i)
                flags[i] = text[(int) i] == '1';

        manager.setValues (flags);
    }
} // namespace

// Targets holds references and pointers, so the managers must outlive this object, and each pane
// filter pointer must be non-null because it is used unchecked.
SessionState::SessionState (Targets targetsToUse)
    : targets (targetsToUse)
{
}

StandardFilterModeManager& SessionState::filterModeOf (int pane) const
{
    // Panes 1 and 2 map to indices 0 and 1 of the performance lists.
    return pane == 0 ? targets.standardList.getFilterModeManager()
                     : targets.performanceLists.getFilterModeManager (pane - 1);
}

juce::ValueTree SessionState::write() const
{
    const auto& keyScale = targets.keyScale;
    const auto& direction = targets.runningDirection;
    const auto& chordsetFocus = targets.chordsetFocus;

    juce::ValueTree session (tag);
    session.setProperty (keyId, keyScale.getKeyStateManager().getKey(), nullptr);
    session.setProperty (scaleId, keyScale.getScaleStateManager().getScale(), nullptr);
    session.setProperty (directionId, direction.getDirection(), nullptr);
    session.setProperty (reverseId, direction.isReverse() ? 1 : 0, nullptr);
    session.setProperty (switchBackId, direction.isSwitchBack() ? 1 : 0, nullptr);
    session.setProperty (selectedSlotsId, writeSlots (chordsetFocus.getSelectedSlots()), nullptr);
    session.setProperty (anchorSlotId, chordsetFocus.getAnchor(), nullptr);

    for (int pane = 0; pane < numPanes; ++pane)
    {
        const auto& filters = *targets.paneFilters[(size_t) pane];
        juce::ValueTree paneTree (paneType);
        // The index is stored because restore() finds a pane by this property and not by its
        // position among the children.
        paneTree.setProperty (paneIndexId, pane, nullptr);
        paneTree.setProperty (filterModeId, filterModeOf (pane).getMode(), nullptr);
        paneTree.setProperty (rootsId, writeFlags (filters.getRootStateManager().getValues()), nullptr);
        paneTree.setProperty (noteCountsId, writeFlags (filters.getPolyStateManager().getValues()), nullptr);
        session.appendChild (paneTree, nullptr);
    }

    return session;
}

void SessionState::restore (const juce::ValueTree& stored)
{
    // An element of another type counts as no session at all.
    const auto session = stored.hasType (tag) ? stored : juce::ValueTree (tag);

    restoreKeyScale (session);
    restoreRunningDirection (session);
    restoreChordStockSelection (session);

    // juce::var compares the text "1" from XML as equal to the int 1, so the lookup works on
    // parsed state. If two children share an index the first is used; if none has it, the pane
    // gets an invalid tree and its defaults.
    for (int pane = 0; pane < numPanes; ++pane)
        restorePane (pane, session.getChildWithProperty (paneIndexId, pane));
}

void SessionState::restoreKeyScale (const juce::ValueTree& session)
{
    targets.keyScale.getKeyStateManager().setKey (readInt (session, keyId, 0, KeyStateManager::numKeys - 1).value_or (0));
    targets.keyScale.getScaleStateManager().setScale (readInt (session, scaleId, 0, ScaleStateManager::numScales - 1).value_or (0));
}

void SessionState::restoreRunningDirection (const juce::ValueTree& session)
{
    auto& direction = targets.runningDirection;
    direction.setDirection (readInt (session, directionId, 0, RunningDirectionModeManager::numDirections - 1)
                                .value_or (RunningDirectionModeManager::right));

    // The flag is changed by toggling, so it is compared first; applying the same session twice
    // must not flip it back. With reverse on, a stored 1 does nothing and a stored 0 or a missing
    // value turns it off.
    if (direction.isReverse() != readFlag (session, reverseId))
        direction.toggleReverse();

    if (direction.isSwitchBack() != readFlag (session, switchBackId))
        direction.toggleSwitchBack();
}

void SessionState::restoreChordStockSelection (const juce::ValueTree& session)
{
    auto& chordsetFocus = targets.chordsetFocus;
    const auto slots = readSlots (session);
    const auto anchor = readInt (session, anchorSlotId, 0, ChordsetData::numSlots - 1);

    // The focus manager refuses a selection with a repeated slot.
    const bool restored = slots.has_value() && anchor.has_value() && chordsetFocus.restoreSelection (*slots, *anchor);
    // Slots and anchor are accepted or refused together, so a good slot list with a damaged anchor
    // also ends with slot 0 alone selected.
    if (!restored)
        chordsetFocus.focusSingle (0);
}

void SessionState::restorePane (int pane, const juce::ValueTree& paneTree)
{
    // The two named modes serve as the lowest and highest accepted values, so the other modes must
    // lie between them.
    filterModeOf (pane).setMode (readInt (paneTree, filterModeId, StandardFilterModeManager::velvaneFilter, StandardFilterModeManager::voicingFilter)
                                     .value_or (StandardFilterModeManager::velvaneFilter));

    auto& filters = *targets.paneFilters[(size_t) pane];
    restoreFlags (filters.getRootStateManager(), paneTree[rootsId].toString());
    restoreFlags (filters.getPolyStateManager(), paneTree[noteCountsId].toString());
}

} // namespace chord_velvane
