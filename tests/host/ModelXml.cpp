/*
 * Builds chordset and sequence elements as full grids of steps, then finds, reads and rewrites
 * steps inside such trees. Slots and sequence steps are the same kind of element, made by
 * makeStep(), so setNotes() and notesIn() serve both. The accessors return pointers into the
 * caller's tree, which still owns them.
 */
#include "ModelXml.h"

namespace chord_velvane::host_test::model_xml
{

namespace
{
    constexpr int stepsPerPage = 16;
    constexpr int pagesPerSequence = 8;
    constexpr int slotsPerChordset = 13;
    constexpr juce::int64 fixtureCreation = 1700000000000;

    std::unique_ptr<juce::XmlElement> makeNote (const Note& note)
    {
        auto element = std::make_unique<juce::XmlElement> ("NoteData");
        element->setAttribute ("NoteNumber", note.number);
        element->setAttribute ("Velocity", note.velocity);
        element->setAttribute ("GateLength", note.gateLength);
        return element;
    }
}

std::unique_ptr<juce::XmlElement> makeStep (const std::vector<Note>& notes)
{
    auto step = std::make_unique<juce::XmlElement> ("BaseStepData");
    setNotes (*step, notes);
    return step;
}

std::unique_ptr<juce::XmlElement> makeChordset (const juce::String& name, const std::vector<std::vector<int>>& slots)
{
    auto chordset = std::make_unique<juce::XmlElement> ("ChordsetData");
    chordset->setAttribute ("Name", name);
    chordset->setAttribute ("Creation", juce::String (fixtureCreation));

    // All 13 slots are written even when fewer are given, because slotOf() finds a slot by
    // position. With two chords, slots 2 to 12 are empty steps; chords past the 13th are ignored.
    for (size_t slot = 0; slot < (size_t) slotsPerChordset; ++slot)
    {
        std::vector<Note> notes;
        if (slot < slots.size())
            for (const auto number : slots[slot])
                notes.push_back ({ number, 100, 1 });
        chordset->addChildElement (makeStep (notes).release());
    }
    return chordset;
}

std::unique_ptr<juce::XmlElement> makeSequence (const juce::String& name, int pageSize, const std::vector<PlacedNote>& placed)
{
    auto sequence = std::make_unique<juce::XmlElement> ("SequenceData");
    sequence->setAttribute ("Name", name);
    sequence->setAttribute ("Creation", juce::String (fixtureCreation));
    // This is stored as an attribute only: a page size of 2 still gives 8 pages of 16 steps.
    sequence->setAttribute ("PageSize", pageSize);

    for (int page = 0; page < pagesPerSequence; ++page)
    {
        auto* pageElement = sequence->createNewChildElement ("PageData");
        for (int step = 0; step < stepsPerPage; ++step)
        {
            std::vector<Note> notes;
            // Notes placed on the same page and step form a chord in list order. A note at page 8
            // or step 16 matches no position and is dropped.
            for (const auto& p : placed)
                if (p.page == page && p.step == step)
                    notes.push_back (p.note);
            pageElement->addChildElement (makeStep (notes).release());
        }
    }
    return sequence;
}

juce::XmlElement* chordsetOf (juce::XmlElement& state) { return state.getChildByName ("ChordsetData"); }
juce::XmlElement* sequenceOf (juce::XmlElement& state) { return state.getChildByName ("SequenceData"); }

juce::XmlElement* slotOf (juce::XmlElement& chordset, int slot)
{
    // Counts child elements whatever their tag, and gives nullptr past the last one.
    return chordset.getChildElement (slot);
}

juce::XmlElement* stepOf (juce::XmlElement& sequence, int page, int step)
{
    auto* pageElement = sequence.getChildElement (page);
    return pageElement != nullptr ? pageElement->getChildElement (step) : nullptr;
}

void setNotes (juce::XmlElement& step, const std::vector<Note>& notes)
{
    // Clears every child, not just notes, so an empty list leaves a silent step.
    step.deleteAllChildElements();
    for (const auto& note : notes)
        step.addChildElement (makeNote (note).release());
}

std::vector<Note> notesIn (const juce::XmlElement& step)
{
    std::vector<Note> notes;
    // Children with other tags are skipped. A missing attribute reads as 0, not as the default in
    // Note.
    for (const auto* note : step.getChildWithTagNameIterator ("NoteData"))
        notes.push_back ({ note->getIntAttribute ("NoteNumber"), note->getIntAttribute ("Velocity"),
                           note->getIntAttribute ("GateLength") });
    return notes;
}

std::vector<int> noteNumbersIn (const juce::XmlElement& step)
{
    std::vector<int> numbers;
    for (const auto& note : notesIn (step))
        numbers.push_back (note.number);
    return numbers;
}

void replaceChild (juce::XmlElement& state, std::unique_ptr<juce::XmlElement> child)
{
    // The tag is read before release() empties the pointer. A replaced child keeps its position
    // and the old one is deleted, so earlier pointers from chordsetOf() or sequenceOf() to it
    // become invalid; a new child goes last.
    if (auto* existing = state.getChildByName (child->getTagName()))
        state.replaceChildElement (existing, child.release());
    else
        state.addChildElement (child.release());
}

} // namespace chord_velvane::host_test::model_xml
