#pragma once

#include "common/Observable.h"
#include "model/ChordsetArrayData.h"
#include "model/SequenceDataList.h"
#include "storage/LibraryFiles.h"

#include <juce_events/juce_events.h>

namespace chord_velvane
{

/** The process-wide companion of every plug-in instance: holds the shared library lists, fills
    them from the library files once, when the first plug-in instance of the process obtains it,
    and then tells every listener that start-up is complete. Message thread only. */
class SharedController : public Observable<SharedController>
{
public:
    struct Listener : ListenerInterface
    {
        /** The library has been loaded: the instance loads its working copies. */
        virtual void startupCompleted() {}
    };

    SharedController();
    ~SharedController();

    SequenceDataList& getSequenceDataList() noexcept { return *sequenceDataList; }
    ChordsetArrayData& getChordsetArrayData() noexcept { return *chordsetArrayData; }

    /** Factory chordsets, then the given library's files, then startupCompleted on every
        listener. Runs once; later calls do nothing. */
    void completeStartupOnce (const LibraryFiles& library = LibraryFiles());

private:
    SharedSequenceDataList sequenceDataList;
    SharedChordsetArrayData chordsetArrayData;
    bool startupDone = false;

    JUCE_DECLARE_NON_COPYABLE (SharedController)
};

/** The one SharedController of the process, created by the first holder and destroyed with the
    last, together with the library lists it holds. */
using SharedControllerPointer = juce::SharedResourcePointer<SharedController>;

} // namespace chord_velvane
