#pragma once

#include <juce_core/juce_core.h>

namespace chord_velvane
{

/** UserSettings.xml in the user's application-data folder under KALVEN/Chord Velvane Plugin:
    one "UserSettings" element with "AppVersion" and, once stored, "WindowSize". Message
    thread; a missing or damaged file is replaced by the default one. */
class UserSettingsFile
{
public:
    static constexpr const char* fileName = "UserSettings.xml";

    /** The program's version 1.0.2 as major * 65536 + minor * 256 + patch. */
    static constexpr int appVersion = 65538;

    /** The user's settings folder. */
    UserSettingsFile();

    /** Another settings folder (tests). An empty File means there is no folder. */
    explicit UserSettingsFile (const juce::File& settingsFolder);

    /** The application-data folder's KALVEN/Chord Velvane Plugin, or an empty File if unknown. */
    static juce::File getDefaultSettingsFolder();

    juce::File getSettingsFile() const;

    /** Rewrites the default file when the existing one cannot be parsed or lacks "AppVersion". */
    void ensureSettingsVersion() const;

    /** Writes a file holding only "AppVersion", creating the folder if needed. */
    bool writeDefaultSettings() const;

    /** Stores the window-size mode, keeping the file's other attributes. */
    bool writeWindowSize (int windowSize) const;

    /** The stored window-size mode, or -1 when none is stored. */
    int readWindowSize() const;

private:
    std::unique_ptr<juce::XmlElement> parseSettings() const;

    juce::File folder;
};

} // namespace chord_velvane
