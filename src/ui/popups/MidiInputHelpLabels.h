#pragma once

#include "ui/look/LayoutScaler.h"

#include <memory>
#include <vector>

namespace chord_velvane::ui::simple
{

/** The labels of one MIDI-input help overlay, each naming the incoming note that triggers the
    control underneath ("C4(72)": the note name with sharps, middle C 60 in octave 3, and the
    number). Shared by the three overlays; 54 × 20 design pixels each, white bold text on grey. */
class MidiInputHelpLabels
{
public:
    /** Name and number, e.g. 72 → "C4(72)", 48 → "C2(48)". */
    static juce::String textForNote (int noteNumber);

    /** Makes `count` hidden labels named `prefix` + index, children of `parent`. */
    void create (juce::Component& parent, const juce::String& prefix, int count);

    /** Makes labels with the given names, hidden, children of `parent`. */
    void create (juce::Component& parent, const juce::StringArray& names);

    /** Shows label `index` for `noteNumber` at the design position (x, y). */
    void place (int index, int noteNumber, int x, int y, const LayoutScaler&);

    void hideAll();
    int size() const noexcept { return static_cast<int> (labels.size()); }
    juce::Label& operator[] (int index) { return *labels[static_cast<size_t> (index)]; }

private:
    juce::Label& add (juce::Component& parent, const juce::String& name);

    std::vector<std::unique_ptr<juce::Label>> labels;
};

} // namespace chord_velvane::ui::simple
