/*
 * Wraps the caller's callback in one that drops empty answers and completes the extension, then
 * hands it to the given picker or to an asynchronous file dialog, so both routes answer by the
 * same rules.
 */
#include "ui/widgets/MidiFileChooser.h"

namespace chord_velvane::ui::simple
{

MidiFileChooser::MidiFileChooser (Purpose purposeToUse, Picker pickerToUse)
    : purpose (purposeToUse)
    , picker (std::move (pickerToUse))
{
}

void MidiFileChooser::choose (const juce::File& suggested, OnChosen onChosen)
{
    // The wrapper reads the purpose through this, so a picker must not call it after the chooser
    // is gone.
    auto withExtension = [this, onChosen = std::move (onChosen)] (const juce::File& file)
    {
        if (file == juce::File())
            return;

        // When saving, "song" and "song.txt" both become "song.mid", while "song.midi" stays as it
        // is.
        const auto needsExtension = purpose == Purpose::save && !file.hasFileExtension ("mid;midi");
        onChosen (needsExtension ? file.withFileExtension ("mid") : file);
    };

    if (picker != nullptr)
        picker (purpose, suggested, std::move (withExtension));
    else
        showDialog (suggested, std::move (withExtension));
}

void MidiFileChooser::showDialog (const juce::File& suggested, OnChosen onChosen)
{
    const auto forSaving = purpose == Purpose::save;
    // An asynchronous dialog must outlive this call, hence the member; assigning a new one
    // destroys the one before.
    dialog = std::make_unique<juce::FileChooser> (forSaving ? "Export the sequence as a MIDI file" : "Import a MIDI file",
                                                  suggested, "*.mid;*.midi");

    const auto flags = juce::FileBrowserComponent::canSelectFiles | (forSaving ? juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::warnAboutOverwriting : juce::FileBrowserComponent::openMode);

    // The dialog belongs to this chooser: closing the editor closes it without an answer.
    dialog->launchAsync (flags, [onChosen = std::move (onChosen)] (const juce::FileChooser& chooser)
                         { onChosen (chooser.getResult()); });
}

} // namespace chord_velvane::ui::simple
