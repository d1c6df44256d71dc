#pragma once

#include "engine/io/GuardedXml.h"
#include "services/UpdateChecker.h"

#include <juce_core/juce_core.h>

// The application's own settings, kept apart from the processor state. The editor holds
// them as plain members under these names, which are also the file's attribute names.
struct AppSettings
{
    bool navScope = false;
    int themeMode = 0;
    bool bgEnabled = true;
    bool canEnabled = true;
    bool canAnimEnabled = true;
    bool bgAnimEnabled = false;
    bool shownBgAnimWarning = false;
    bool blurEnabled = true;
    bool splashEnabled = true;
    bool checkUpdatesOnStartup = true;
    bool tooltipsEnabled = true;
    int windowWidth = 1280;
    int windowHeight = 960;
    // Where the update check asks, and the only host a download address may name.
    juce::String updateBaseAddress = UpdateChecker::defaultBaseAddress;
    juce::String updateMakerHost = UpdateChecker::defaultMakerHost;

    static constexpr int themeCount = 3;
    static constexpr const char* rootTag = XmlFormats::appSettings.rootTag;

    // Reads what the file holds over the current values; a missing, unparsable or foreign
    // file changes nothing, and one that is there but cannot be used is set aside as
    // "Vorlash.qmset.damaged", so that the next save does not replace it. The window size
    // comes back legal and an unknown theme as 0.
    void readFrom (const juce::File& file);

    // Writes all settings, creating the folder: into a temporary file beside the file, renamed
    // over it once whole, so that a failed write leaves the old file as it was. A link is written
    // through (it stays a link); a folder, or anything but a regular file, is never replaced.
    // True when written.
    bool writeTo (const juce::File& file) const;

    std::unique_ptr<juce::XmlElement> toXml() const;
    void readFrom (const juce::XmlElement& root);
};
