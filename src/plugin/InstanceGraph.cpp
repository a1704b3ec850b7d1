/*
 * Makes the connections between members that their initialisers leave open, and undoes the
 * recording one on destruction.
 */
#include "plugin/InstanceGraph.h"

#include "model/editing/UndoConvention.h"

namespace chord_velvane
{

InstanceGraph::InstanceGraph (SequenceDataList& sharedSequenceDataList, ChordsetArrayData& sharedChordsetArrayData)
    : undoManager (createInstanceUndoManager())
    , sequenceDataList (sharedSequenceDataList)
    , chordsetArrayData (sharedChordsetArrayData)
{
    recordedNotePoster.setWriter (&recordedNoteWriter);
    previewSynth.getSoundOnValue().referTo (sequenceStateManager.getSoundOnValue());
}

InstanceGraph::~InstanceGraph()
{
    // Members are destroyed after this body, so the poster drops its writer while both exist.
    recordedNotePoster.setWriter (nullptr);
}

} // namespace chord_velvane
