/*
 * Keeps a few user settings as attributes of one small XML document. Nothing is cached: the object
 * holds only the folder, and each call parses the file again, changes it if needed and writes the
 * whole document back. Reading can also write, since a missing file is created and one that does
 * not pass the version check is replaced before the value is fetched. With an empty folder, writes
 * return false and the window size reads as -1.
 */
#include "storage/UserSettingsFile.h"

#include "storage/GuardedXml.h"
#include "storage/UserFolders.h"

namespace chord_velvane
{
namespace
{
    const juce::Identifier userSettingsTag { "UserSettings" };
    const juce::Identifier appVersionAttribute { "AppVersion" };
    const juce::Identifier windowSizeAttribute { "WindowSize" };

    std::unique_ptr<juce::XmlElement> makeDefaultSettings()
    {
        auto element = std::make_unique<juce::XmlElement> (userSettingsTag);
        element->setAttribute (appVersionAttribute, UserSettingsFile::appVersion);
        return element;
    }
} // namespace

UserSettingsFile::UserSettingsFile()
    : UserSettingsFile (getDefaultSettingsFolder())
{
}

UserSettingsFile::UserSettingsFile (const juce::File& settingsFolder)
    : folder (settingsFolder)
{
}

juce::File UserSettingsFile::getDefaultSettingsFolder()
{
    const auto appData = UserFolders::applicationData();

    if (appData == juce::File())
        return {};

    return appData.getChildFile ("KALVEN").getChildFile ("Chord Velvane Plugin");
}

juce::File UserSettingsFile::getSettingsFile() const
{
    return folder == juce::File() ? juce::File() : folder.getChildFile (fileName);
}

std::unique_ptr<juce::XmlElement> UserSettingsFile::parseSettings() const
{
    const auto file = getSettingsFile();

    // Callers get the same null for no folder and no file, so they need one fallback only.
    if (file == juce::File() || !file.existsAsFile())
        return nullptr;

    return GuardedXml::parseFile (file, GuardedXml::maxSettingsBytes);
}

void UserSettingsFile::ensureSettingsVersion() const
{
    if (!getSettingsFile().existsAsFile())
        return;

    const auto element = parseSettings();

    // Only the presence of the version is tested, not its value. The replacement holds nothing
    // else, so a window size stored without a version reads as -1 afterwards.
    if (element == nullptr || !element->hasAttribute (appVersionAttribute.toString()))
        writeDefaultSettings();
}

bool UserSettingsFile::writeDefaultSettings() const
{
    if (folder == juce::File())
        return false;

    if (!folder.isDirectory() && folder.createDirectory().failed())
        return false;

    return makeDefaultSettings()->writeTo (getSettingsFile());
}

bool UserSettingsFile::writeWindowSize (int windowSize) const
{
    // Returns early when even the default file cannot be created.
    if (!getSettingsFile().existsAsFile() && !writeDefaultSettings())
        return false;

    // A file that cannot be parsed is replaced: keeping the window size matters more than
    // keeping a damaged settings file.
    auto element = parseSettings();

    if (element == nullptr)
        element = makeDefaultSettings();

    element->setAttribute (windowSizeAttribute, windowSize);
    return element->writeTo (getSettingsFile());
}

int UserSettingsFile::readWindowSize() const
{
    if (!getSettingsFile().existsAsFile())
        writeDefaultSettings();

    ensureSettingsVersion();

    const auto element = parseSettings();

    // Tested explicitly because getIntAttribute would give 0 for an absent attribute, which could
    // not be told from a stored 0.
    if (element == nullptr || !element->hasAttribute (windowSizeAttribute.toString()))
        return -1;

    return element->getIntAttribute (windowSizeAttribute);
}

} // namespace chord_velvane
