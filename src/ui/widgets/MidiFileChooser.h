#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace chord_velvane::ui::simple
{

/** Asks for a MIDI file to read, or for the place to write one: how the keyboard and a screen
    reader import and export, where the mouse drags files in and out. The dialog is the
    operating system's (JUCE's own where there is none); tests give a picker that answers at
    once. A cancelled dialog answers nothing. */
class MidiFileChooser
{
public:
    enum class Purpose
    {
        open,
        save
    };

    using OnChosen = std::function<void (const juce::File&)>;
    using Picker = std::function<void (Purpose, const juce::File& suggested, OnChosen)>;

    explicit MidiFileChooser (Purpose, Picker picker = {});

    /** Asks, starting at `suggested`; a file chosen for saving gets the ".mid" extension unless
        it has a MIDI file's extension already. */
    void choose (const juce::File& suggested, OnChosen onChosen);

private:
    void showDialog (const juce::File& suggested, OnChosen onChosen);

    const Purpose purpose;
    Picker picker;
    std::unique_ptr<juce::FileChooser> dialog;
};

} // namespace chord_velvane::ui::simple
