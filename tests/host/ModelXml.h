#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <vector>

/** Builders and accessors for the plug-in's XML documents (state chunk and library files),
    written from the outside as a host or a hand-edited file would present them. */
namespace chord_velvane::host_test::model_xml
{

struct Note
{
    int number = 60;
    int velocity = 100;
    int gateLength = 1;
};

struct PlacedNote
{
    int page = 0;
    int step = 0;
    Note note;
};

std::unique_ptr<juce::XmlElement> makeStep (const std::vector<Note>&);
std::unique_ptr<juce::XmlElement> makeChordset (const juce::String& name, const std::vector<std::vector<int>>& slots);
std::unique_ptr<juce::XmlElement> makeSequence (const juce::String& name, int pageSize, const std::vector<PlacedNote>&);

/** The working chordset and working sequence children of a state document. */
juce::XmlElement* chordsetOf (juce::XmlElement& state);
juce::XmlElement* sequenceOf (juce::XmlElement& state);

/** Slot of a chordset element, or step of a sequence element (nullptr when absent). */
juce::XmlElement* slotOf (juce::XmlElement& chordset, int slot);
juce::XmlElement* stepOf (juce::XmlElement& sequence, int page, int step);

/** Replaces the notes of a step or slot element. */
void setNotes (juce::XmlElement& step, const std::vector<Note>&);

std::vector<Note> notesIn (const juce::XmlElement& step);
std::vector<int> noteNumbersIn (const juce::XmlElement& step);

/** Replaces (or adds) the state's child of the same tag as the given element. */
void replaceChild (juce::XmlElement& state, std::unique_ptr<juce::XmlElement> child);

} // namespace chord_velvane::host_test::model_xml
