#pragma once

#include "model/ChordsetData.h"

#include <memory>

namespace chord_velvane
{

/** A library chordset, its entry id and whether it is one of the read-only factory sets. */
struct ChordsetEntry
{
    std::shared_ptr<ChordsetData> chordset;
    int id = 0;
    bool isFactory = false;
};

} // namespace chord_velvane
