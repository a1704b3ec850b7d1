/*
 * Fills the shared lists at most once, raising its flag before loading so that a call made during
 * the load returns at once.
 */
#include "controller/SharedController.h"

namespace chord_velvane
{

SharedController::SharedController() = default;
SharedController::~SharedController() = default;

void SharedController::completeStartupOnce (const LibraryFiles& library)
{
    if (startupDone)
        return;

    startupDone = true;

    library.setUpLibrary (*sequenceDataList, *chordsetArrayData);

    notify ([] (Listener& l)
            { l.startupCompleted(); });
}

} // namespace chord_velvane
