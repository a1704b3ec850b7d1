/*
 * Builds a value tree whose children are the slot trees, and keeps the matching slot objects in an
 * array for direct access. The constructor creates both sides in one loop, so array index and
 * child index agree. Copying and loading pass contents down to the existing ChordData objects and
 * replace none, so a pointer obtained from getChord stays attached to its slot. Loading checks the
 * shape of the whole stored tree before it writes anything.
 */
#include "model/ChordsetData.h"

#include "model/EffectiveUndoManager.h"
#include "model/ModelIdentifiers.h"

namespace chord_velvane
{

ChordsetData::ChordsetData (std::shared_ptr<juce::UndoManager> um)
    : tree (ids::chordsetData)
    , undoManager (std::move (um))
{
    tree.setProperty (ids::name, getDefaultName(), nullptr);
    tree.setProperty (ids::creation, juce::Time::currentTimeMillis(), nullptr);

    for (int i = 0; i < numSlots; ++i)
    {
        auto& chord = chords[static_cast<size_t> (i)];
        // Uses the member undoManager, since the parameter um was moved from in the initialiser
        // list.
        chord = std::make_shared<ChordData> (undoManager, i);
        tree.appendChild (chord->getTree(), effectiveUndoManager (undoManager));
    }
}

juce::String ChordsetData::getName() const { return tree[ids::name].toString(); }
void ChordsetData::setName (const juce::String& newName) { tree.setProperty (ids::name, newName, nullptr); }

juce::int64 ChordsetData::getCreation() const { return static_cast<juce::int64> (tree[ids::creation]); }

void ChordsetData::setCreation (juce::int64 millisecondsSince1970)
{
    tree.setProperty (ids::creation, millisecondsSince1970, nullptr);
}

std::shared_ptr<ChordData> ChordsetData::getChord (int slotIndex) const
{
    // One comparison covers both ends: -1 read as unsigned is far above 12, and 13 is just past
    // it.
    if (!isWithin (slotIndex, numSlots - 1))
        return nullptr;

    return chords[static_cast<size_t> (slotIndex)];
}

void ChordsetData::copyFrom (const ChordsetData& other)
{
    if (&other == this)
        return;

    setName (other.getName());
    setCreation (other.getCreation());

    for (size_t i = 0; i < chords.size(); ++i)
        chords[i]->copyFrom (*other.chords[i]);
}

bool ChordsetData::isValidChordsetTree (const juce::ValueTree& stored)
{
    // The limit on children also keeps the slot index in loadFrom inside the array. Fewer
    // children, even none, are accepted.
    if (!stored.hasType (ids::chordsetData) || stored.getNumChildren() > numSlots)
        return false;

    for (const auto& child : stored)
        if (!child.hasType (ids::baseStepData))
            return false;

    return true;
}

void ChordsetData::loadFrom (const juce::ValueTree& stored)
{
    if (!isValidChordsetTree (stored))
        return;

    // A stored chordset that lacks its name or creation time gets the defaults, as a stored
    // sequence does.
    auto* um = effectiveUndoManager (undoManager);
    const auto name = stored.hasProperty (ids::name) ? stored[ids::name].toString() : getDefaultName();
    const auto creation = stored.hasProperty (ids::creation) ? static_cast<juce::int64> (stored[ids::creation])
                                                             : juce::Time::currentTimeMillis();
    tree.setProperty (ids::name, name, um);
    tree.setProperty (ids::creation, creation, um);

    for (int i = 0; i < stored.getNumChildren(); ++i)
        chords[static_cast<size_t> (i)]->loadFrom (stored.getChild (i));
}

} // namespace chord_velvane
