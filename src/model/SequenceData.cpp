/*
 * Keeps a sequence's name, creation time and page size as properties of one value tree, with the
 * page trees as its children, and holds the pages in an array for access by index. Setters write
 * the tree through the undo manager and announce a new page size themselves; the tree callback
 * announces it only when an undo or redo has put the property back. copyFrom and loadFrom fill the
 * existing pages rather than replace them, so page pointers handed out earlier stay current.
 */
#include "model/SequenceData.h"

#include "model/EffectiveUndoManager.h"
#include "model/ModelIdentifiers.h"

namespace chord_velvane
{

SequenceData::SequenceData (std::shared_ptr<juce::UndoManager> um)
    : tree (ids::sequenceData)
    , undoManager (std::move (um))
    , listeners (std::make_shared<ListenerArray<Listener>>())
{
    tree.setProperty (ids::name, getDefaultName(), nullptr);
    tree.setProperty (ids::creation, juce::Time::currentTimeMillis(), nullptr);
    tree.setProperty (ids::pageSize, minPageSize, nullptr);

    for (int i = 0; i < numPages; ++i)
    {
        auto& page = pages[static_cast<size_t> (i)];
        page = std::make_shared<PageData> (undoManager, i);
        tree.appendChild (page->getTree(), effectiveUndoManager (undoManager));
    }

    // Attached last, so that the property writes above do not reach valueTreePropertyChanged.
    tree.addListener (this);
}

SequenceData::~SequenceData()
{
    tree.removeListener (this);
}

juce::String SequenceData::getName() const { return tree[ids::name].toString(); }

void SequenceData::setName (const juce::String& newName)
{
    tree.setProperty (ids::name, newName, effectiveUndoManager (undoManager));
}

juce::int64 SequenceData::getCreation() const { return static_cast<juce::int64> (tree[ids::creation]); }

void SequenceData::setCreation (juce::int64 millisecondsSince1970)
{
    tree.setProperty (ids::creation, millisecondsSince1970, effectiveUndoManager (undoManager));
}

int SequenceData::getPageSize() const { return static_cast<int> (tree[ids::pageSize]); }

void SequenceData::setPageSize (int newPageSize)
{
    // At size 4, calls with 0, 9 and 4 stop here, while 5 goes on. The equality test keeps a
    // repeated call from announcing a size that did not change.
    if (newPageSize < minPageSize || newPageSize > maxPageSize || newPageSize == getPageSize())
        return;

    tree.setProperty (ids::pageSize, newPageSize, effectiveUndoManager (undoManager));
    // Sent after the write, so a listener that calls getPageSize sees the new value.
    notifyPageSizeChanged (newPageSize);
}

std::shared_ptr<PageData> SequenceData::getPage (int pageIndex) const
{
    // Must come before the cast below, which would turn a negative index into a huge one.
    if (!isWithin (pageIndex, numPages - 1))
        return nullptr;

    return pages[static_cast<size_t> (pageIndex)];
}

void SequenceData::copyFrom (const SequenceData& other)
{
    if (&other == this)
        return;

    auto* um = effectiveUndoManager (undoManager);
    tree.setProperty (ids::name, other.getName(), um);
    tree.setProperty (ids::creation, other.getCreation(), um);
    tree.setProperty (ids::pageSize, other.getPageSize(), um);
    // setPageSize is bypassed because it stays silent when the sizes match. The steps are copied
    // only afterwards, so a listener that reads them during this call still sees the old ones.
    notifyPageSizeChanged (other.getPageSize());

    for (size_t i = 0; i < pages.size(); ++i)
        pages[i]->copyFrom (*other.pages[i]);
}

void SequenceData::repairStoredSequence (juce::ValueTree& stored)
{
    if (!stored.hasProperty (ids::name))
        stored.setProperty (ids::name, getDefaultName(), nullptr);

    if (!stored.hasProperty (ids::creation))
        stored.setProperty (ids::creation, juce::Time::currentTimeMillis(), nullptr);

    // A missing property reads as 0, so it can be read before the hasProperty test. Sizes of 0 or
    // -3 become 1, 12 becomes 8 and 5 is kept.
    const auto pageSize = static_cast<int> (stored[ids::pageSize]);

    if (!stored.hasProperty (ids::pageSize) || pageSize <= 0)
        stored.setProperty (ids::pageSize, minPageSize, nullptr);
    else if (pageSize > maxPageSize)
        stored.setProperty (ids::pageSize, maxPageSize, nullptr);

    // Taking children from the end keeps the indices of the first eight: of ten children, 9 goes
    // first, then 8.
    while (stored.getNumChildren() > numPages)
        stored.removeChild (stored.getNumChildren() - 1, nullptr);
}

void SequenceData::loadFrom (const juce::ValueTree& stored)
{
    // Clearing everything first also covers short trees: with three stored children, pages 3 to 7
    // simply stay empty.
    for (const auto& page : pages)
        for (int i = 0; i < PageData::numSteps; ++i)
            page->getStep (i)->clear();

    if (!stored.hasType (ids::sequenceData))
        return;

    // Only the properties need repairing on a copy; the pages read the stored children
    // directly (never more than eight of them), which spares copying every note.
    juce::ValueTree repaired (ids::sequenceData);
    // A ValueTree is a handle to shared data, so repairing the argument itself would alter the
    // caller's tree despite the const.
    repaired.copyPropertiesFrom (stored, nullptr);
    repairStoredSequence (repaired);

    auto* um = effectiveUndoManager (undoManager);
    const auto pageSize = static_cast<int> (repaired[ids::pageSize]);
    // The conversions fix the type of each value, since a tree read from XML holds its properties
    // as strings.
    tree.setProperty (ids::name, repaired[ids::name].toString(), um);
    tree.setProperty (ids::creation, static_cast<juce::int64> (repaired[ids::creation]), um);
    tree.setProperty (ids::pageSize, pageSize, um);
    notifyPageSizeChanged (pageSize);

    const auto numStored = std::min (stored.getNumChildren(), numPages);

    for (int i = 0; i < numStored; ++i)
        pages[static_cast<size_t> (i)]->loadFrom (stored.getChild (i));
}

void SequenceData::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners->add (listener);
}

void SequenceData::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners->remove (listener);
}

void SequenceData::notifyPageSizeChanged (int pageSize)
{
    // The local shared pointer keeps the listener array alive even if a listener destroys this
    // object during the call. For the same reason the lambda captures the size by value and not
    // this.
    auto listenersToCall = listeners;
    listenersToCall->call ([pageSize] (Listener& l)
                           { l.pageSizeChanged (pageSize); });
}

// Listeners of a value tree also hear about changes in its children, here the pages, so the tree
// itself is compared as well as the property.
void SequenceData::valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& property)
{
    // Our own setters announce the page size; an undo or redo restores it behind our back.
    if (changedTree == tree && property == ids::pageSize && isPerformingUndoRedo (undoManager))
        notifyPageSizeChanged (getPageSize());
}

} // namespace chord_velvane
