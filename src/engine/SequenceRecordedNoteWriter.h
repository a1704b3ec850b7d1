#pragma once

#include "engine/RecordedNoteWriter.h"
#include "model/SequenceData.h"

#include <memory>

namespace chord_velvane
{

/** Writes live-recorded notes into a sequence's steps with add-or-update, so the write is
    recorded by the sequence's undo manager inside whatever transaction is open. */
class SequenceRecordedNoteWriter : public RecordedNoteWriter
{
public:
    explicit SequenceRecordedNoteWriter (std::shared_ptr<SequenceData> sequenceToWrite)
        : sequence (std::move (sequenceToWrite))
    {
    }

    void writeRecordedNote (int page, int step, int noteNumber, int velocity, int gateLength) override
    {
        if (sequence == nullptr)
            return;

        if (auto pageData = sequence->getPage (page))
            if (auto stepData = pageData->getStep (step))
                stepData->addOrUpdateNote (noteNumber, velocity, gateLength);
    }

private:
    std::shared_ptr<SequenceData> sequence;
};

} // namespace chord_velvane
