#pragma once

#include "model/PageData.h"

#include <array>

namespace chord_velvane
{

/** A named sequence: eight pages of sixteen steps, of which the first PageSize are in use.
    Its "SequenceData" tree holds "Name", "Creation" (milliseconds since 1970) and "PageSize",
    and the eight page trees as children. */
class SequenceData : public juce::ValueTree::Listener
{
public:
    static constexpr int numPages = 8;
    static constexpr int minPageSize = 1;
    static constexpr int maxPageSize = 8;

    static juce::String getDefaultName() { return "New Sequence"; }

    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void pageSizeChanged (int) {}
    };

    explicit SequenceData (std::shared_ptr<juce::UndoManager> undoManager);
    ~SequenceData() override;

    juce::String getName() const;
    void setName (const juce::String& newName);

    juce::int64 getCreation() const;
    void setCreation (juce::int64 millisecondsSince1970);

    int getPageSize() const;

    /** Ignored outside 1..8 or when unchanged; otherwise recorded and announced. */
    void setPageSize (int newPageSize);

    /** The page at 0..7, or null outside that range. */
    std::shared_ptr<PageData> getPage (int pageIndex) const;

    /** Takes name, creation time, page size (always announced) and every step of the other. */
    void copyFrom (const SequenceData& other);

    /** Clears every step, then loads a stored "SequenceData" tree (repaired first). A tree of
        another type leaves the sequence cleared with name and page size unchanged. */
    void loadFrom (const juce::ValueTree& stored);

    /** Fills in a missing name or creation time, brings PageSize into 1..8 and drops children
        beyond the eighth. Works in place without undo. */
    static void repairStoredSequence (juce::ValueTree& stored);

    juce::ValueTree getTree() const { return tree; }

    void addListener (Listener* listener);
    void removeListener (Listener* listener);

    // juce::ValueTree::Listener
    void valueTreePropertyChanged (juce::ValueTree& changedTree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override {}
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override {}
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override {}
    void valueTreeParentChanged (juce::ValueTree&) override {}
    void valueTreeRedirected (juce::ValueTree&) override {}

private:
    void notifyPageSizeChanged (int pageSize);

    juce::ValueTree tree;
    std::shared_ptr<juce::UndoManager> undoManager;
    std::array<std::shared_ptr<PageData>, numPages> pages;
    std::shared_ptr<ListenerArray<Listener>> listeners;

    JUCE_DECLARE_NON_COPYABLE (SequenceData)
};

} // namespace chord_velvane
