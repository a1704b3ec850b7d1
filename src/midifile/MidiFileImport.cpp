#include "midifile/MidiFileImport.h"

#include "model/SequenceData.h"

#include <array>

namespace chord_velvane
{

namespace
{

    constexpr int stepsPerPage = PageData::numSteps;
    constexpr int importablePages = SequenceData::numPages;
    /** Note-offs are still taken one page past the last importable page, to end notes there. */
    constexpr int pagesForNoteOffs = importablePages + 1;

    class NotePlacement
    {
    public:
        explicit NotePlacement (SequenceData& target)
            : sequence (target)
        {
        }

        void handle (const MidiNoteEvent& event)
        {
            if (!juce::isPositiveAndBelow (event.noteNumber, (int) openNotes.size()))
                return;

            // Checked before converting, so huge positions never reach an int.
            if (!(event.position >= 0.0 && event.position < (double) (pagesForNoteOffs * stepsPerPage)))
                return;

            if (event.isNoteOn)
                noteOn (event);
            else
                noteOff (event);
        }

        /** Ends the notes that never got a note-off, at the end of the last page in use. */
        void closeOpenNotes()
        {
            for (int noteNumber = 0; noteNumber < (int) openNotes.size(); ++noteNumber)
            {
                const auto start = openNotes[(size_t) noteNumber].start;

                if (start < 0)
                    continue;

                // A note left open on a page beyond those used so far brings its page into use
                // before its length is taken; otherwise its length would come out negative and
                // the note would be lost while its page still counted.
                pagesUsed = juce::jmax (pagesUsed, start / stepsPerPage + 1);
                close (noteNumber, pagesUsed * stepsPerPage - start);
            }
        }

        int getPagesUsed() const noexcept { return pagesUsed; }

    private:
        struct OpenNote
        {
            int start = -1; // in steps; -1 while the note is not sounding
            int stepIndex = 0; // within the start's page
            int velocity = 0;
        };

        void noteOn (const MidiNoteEvent& event)
        {
            const auto wholeSteps = (int) event.position;
            const auto pageIndex = wholeSteps / stepsPerPage;

            if (pageIndex >= importablePages)
                return;

            if (isOpen (event.noteNumber))
            {
                // The same pitch starting again ends the note that still sounds.
                closeAt (event.noteNumber, event.position);
                pagesUsed = juce::jmax (pagesUsed, pageIndex + 1);
            }

            const auto stepIndex = wholeSteps % stepsPerPage;

            if (stepAt (pageIndex, stepIndex).getNumNotes() < BaseStepData::maxNotes)
                openNotes[(size_t) event.noteNumber] = { wholeSteps, stepIndex, event.velocity };
        }

        void noteOff (const MidiNoteEvent& event)
        {
            if (!isOpen (event.noteNumber))
                return;

            const auto start = openNotes[(size_t) event.noteNumber].start;
            closeAt (event.noteNumber, event.position);
            pagesUsed = juce::jmax (pagesUsed, start / stepsPerPage + 1);
        }

        bool isOpen (int noteNumber) const
        {
            return openNotes[(size_t) noteNumber].start >= 0;
        }

        void closeAt (int noteNumber, double endPosition)
        {
            close (noteNumber, (int) (endPosition - openNotes[(size_t) noteNumber].start));
        }

        /** Lengths outside 0..63 steps, and a seventh note on a step, are refused by the step. */
        void close (int noteNumber, int gateLength)
        {
            auto& note = openNotes[(size_t) noteNumber];
            stepAt (note.start / stepsPerPage, note.stepIndex).addOrUpdateNote (noteNumber, note.velocity, gateLength);
            note = {};
        }

        StepData& stepAt (int pageIndex, int stepIndex) const
        {
            return *sequence.getPage (pageIndex)->getStep (stepIndex);
        }

        SequenceData& sequence;
        std::array<OpenNote, 128> openNotes {};
        int pagesUsed = 1;
    };

} // namespace

void placeMidiNoteEvents (const std::vector<MidiNoteEvent>& events, SequenceData& sequence)
{
    NotePlacement placement (sequence);

    for (const auto& event : events)
        placement.handle (event);

    placement.closeOpenNotes();
    sequence.setPageSize (placement.getPagesUsed());
}

bool importMidiFile (SequenceData& sequence, const juce::File& file)
{
    const auto events = readMidiNoteEvents (file);

    if (!events.has_value())
        return false;

    placeMidiNoteEvents (*events, sequence);
    return true;
}

} // namespace chord_velvane
