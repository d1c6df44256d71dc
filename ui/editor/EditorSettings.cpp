/*
 * Reads and writes the editor's app settings in the file AppFolders names, warning once when a
 * save fails.
 */
#include "ui/editor/BCAPE.h"

#include "services/AppFolders.h"

#include <utility>

juce::File BCAPE::getSettingsFile() const
{
    return AppFolders::settingsFile();
}

void BCAPE::loadAppSettings()
{
    readFrom (getSettingsFile());
}

void BCAPE::saveAppSettings()
{
    const auto file = getSettingsFile();
    // std::exchange sets the flag and returns its old value, so only the first failed save shows
    // the warning; later failures stay silent.
    if (! writeTo (file) && ! std::exchange (settingsSaveFailureShown, true))
        juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "Save Failed",
                                                "Could not save the settings file " + file.getFullPathName().quoted() + ".",
                                                {}, this);
}
