#pragma once

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** The folders outside the plug-in that it reads and writes, in one place for every platform.

    | Folder            | Windows                                        | Linux                               |
    |-------------------|------------------------------------------------|-------------------------------------|
    | documents()       | the shell's Documents folder (CSIDL_PERSONAL)  | XDG_DOCUMENTS_DIR, else ~/Documents |
    | applicationData() | the shell's roaming AppData (CSIDL_APPDATA)    | XDG_CONFIG_HOME, else ~/.config     |
    | ofThisBinary()    | the folder of the plug-in's .vst3 module or of the app's .exe | of the .so or the app |

    JUCE reads the Windows folders from the shell (SHGetSpecialFolderPathW), so they follow a
    user's moved or redirected Documents folder. Each returns an empty File when the platform
    cannot tell; callers then have no folder rather than a made-up one. */
namespace UserFolders
{
    /** The user's documents folder: the library files and the MIDI export live below it. */
    juce::File documents();

    /** The user's roaming application-data folder: the user settings live below it. */
    juce::File applicationData();

    /** The folder of the binary that holds this code: inside the bundle for a plug-in, beside
        the app for the Standalone. The licence and the user guide are installed there. */
    juce::File ofThisBinary();
} // namespace UserFolders

} // namespace chord_velvane
