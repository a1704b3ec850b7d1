#include "controller/SharedController.h"

#include "storage/LibraryFiles.h"

namespace chord_velvane
{

SharedController::SharedController() = default;
SharedController::~SharedController() = default;

void SharedController::completeStartupOnce()
{
    if (startupDone)
        return;

    startupDone = true;

    LibraryFiles().setUpLibrary (*sequenceDataList, *chordsetArrayData);

    notify ([] (Listener& l)
            { l.startupCompleted(); });
}

} // namespace chord_velvane
