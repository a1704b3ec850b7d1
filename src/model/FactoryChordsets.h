#pragma once

#include "model/ChordsetData.h"

#include <memory>
#include <vector>

namespace chord_velvane
{

/** The eighteen built-in chordsets, in library order ("House" first), without undo manager.
    Their creation times are -1000 .. -983 in row order. Hand them to
    ChordsetArrayData::setFactoryChordsets. */
std::vector<std::shared_ptr<ChordsetData>> buildFactoryChordsets();

} // namespace chord_velvane
