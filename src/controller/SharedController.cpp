#include "controller/SharedController.h"

#include "controller/MainController.h"
#include "storage/LibraryFiles.h"

namespace chord_velvane
{

namespace
{
    juce::File& libraryFolderOverride()
    {
        static juce::File folder;
        return folder;
    }
}

SharedController::SharedController() = default;
SharedController::~SharedController() = default;

void SharedController::setLibraryFolderOverride (const juce::File& folder)
{
    libraryFolderOverride() = folder;
}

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

    const auto files = libraryFolderOverride() == juce::File() ? LibraryFiles()
                                                                : LibraryFiles (libraryFolderOverride());
    files.setUpLibrary (*sequenceDataList, *chordsetArrayData);

    for (auto* controller : juce::Array<MainController*> (mainControllers))
        controller->startupCompleted();
}

} // namespace chord_velvane
