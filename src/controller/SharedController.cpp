#include "controller/SharedController.h"

#include "controller/MainController.h"
#include "storage/LibraryFiles.h"

namespace chord_velvane
{

SharedController::SharedController() = default;
SharedController::~SharedController() = default;

void SharedController::addMainController (MainController* controller)
{
    mainControllers.addIfNotAlreadyThere (controller);
}

void SharedController::removeMainController (MainController* controller)
{
    mainControllers.removeFirstMatchingValue (controller);
}

void SharedController::completeStartupOnce()
{
    if (startupDone)
        return;

    startupDone = true;

    LibraryFiles().setUpLibrary (*sequenceDataList, *chordsetArrayData);

    for (auto* controller : juce::Array<MainController*> (mainControllers))
        controller->startupCompleted();
}

} // namespace chord_velvane
