#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace chord_velvane
{

/** A plain, read-only copy of the working sequence's pages for the audio thread: page count and,
    per step, the notes with velocity and gate length, in the step's note order. No allocation,
    no pointers, so it can be copied between threads as a value. */
struct PlaybackSequenceSnapshot
{
    static constexpr int maxPages = 8;
    static constexpr int stepsPerPage = 16;
    static constexpr int maxNotesPerStep = 6;

    struct Note
    {
        std::int32_t noteNumber = 0;
        std::int32_t velocity = 0;
        std::int32_t gateLength = 0; // in steps
    };

    struct Step
    {
        std::int32_t noteCount = 0;
        std::array<Note, maxNotesPerStep> notes {};
    };

    using Page = std::array<Step, stepsPerPage>;

    std::int32_t pageCount = 1;
    std::array<Page, maxPages> pages {};

    static bool isValidPosition (int page, int step) noexcept
    {
        return page >= 0 && page < maxPages && step >= 0 && step < stepsPerPage;
    }

    const Step& getStep (int page, int step) const noexcept
    {
        return pages[(std::size_t) page][(std::size_t) step];
    }

    /** Appends a note to a step; false when the position is invalid or the step is full. */
    bool addNote (int page, int step, int noteNumber, int velocity, int gateLength) noexcept
    {
        if (!isValidPosition (page, step))
            return false;

        auto& target = pages[(std::size_t) page][(std::size_t) step];
        if (target.noteCount >= maxNotesPerStep)
            return false;

        target.notes[(std::size_t) target.noteCount++] = { noteNumber, velocity, gateLength };
        return true;
    }
};

} // namespace chord_velvane
