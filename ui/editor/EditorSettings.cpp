#include "ui/editor/BCAPE.h"

#include "services/AppFolders.h"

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
    writeTo (getSettingsFile());
}
