#pragma once

// A scratch home folder for a test or tool process, so that it never reads or writes the real
// user's library, settings or documents. Header-only: the host-level tests and the render tool,
// which do not link the test support library, use it too.

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <string>

#if !JUCE_WINDOWS
#include <sys/stat.h>
#endif

namespace chord_velvane::test
{

/** A fresh folder that the process's user folders point into.

    On Linux it sets HOME and the XDG folders, which JUCE reads for the user folders; create it
    before JUCE reads them. Windows takes the user folders from the shell, which a process cannot
    point elsewhere for itself: there the whole run gets a scratch Wine prefix from its caller
    (tools/run_windows_tests.sh), and this is only a fresh folder in the temporary folder. */
class ScratchHome
{
public:
    enum class Temporary
    {
        shared,
        ownFolder, ///< the process's temporary files go inside it too (TMPDIR)
    };

    explicit ScratchHome (const char* name, Temporary temporary = Temporary::shared)
    {
#if JUCE_WINDOWS
        juce::ignoreUnused (temporary);
        const auto created = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile (name, "", false);
        if (created.createDirectory())
            folder = created.getFullPathName().toStdString();
#else
        auto pattern = "/tmp/" + std::string (name) + "-XXXXXX";
        if (const char* created = ::mkdtemp (pattern.data()))
        {
            folder = created;
            ::setenv ("HOME", created, 1);
            ::setenv ("XDG_CONFIG_HOME", (folder + "/.config").c_str(), 1);
            ::setenv ("XDG_DATA_HOME", (folder + "/.local/share").c_str(), 1);
            ::setenv ("XDG_DOCUMENTS_DIR", (folder + "/Documents").c_str(), 1);

            // Test processes run in parallel: each gets its own temporary folder, so scratch
            // folders picked by name in it cannot be shared (and deleted) by another process.
            const auto ownTemporary = folder + "/tmp";
            if (temporary == Temporary::ownFolder && ::mkdir (ownTemporary.c_str(), 0700) == 0)
                ::setenv ("TMPDIR", ownTemporary.c_str(), 1);
        }
#endif
    }

    bool isReady() const noexcept { return !folder.empty(); }
    juce::File getFolder() const { return isReady() ? juce::File (folder) : juce::File(); }

    void remove() const
    {
        if (isReady())
            juce::File (folder).deleteRecursively();
    }

private:
    std::string folder;
};

} // namespace chord_velvane::test
