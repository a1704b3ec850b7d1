#pragma once

#include "model/SequenceData.h"

#include <memory>

namespace chord_velvane
{

/** A library sequence and its entry id. Ids are handed out by the list and never stored. */
struct SequenceEntry
{
    std::shared_ptr<SequenceData> sequence;
    int id = 0;
};

} // namespace chord_velvane
