#include "ui/editor/AppSettings.h"

#include "engine/io/OutputTarget.h"
#include "ui/editor/WindowSizing.h"

namespace
{
// File order: every attribute is written in this order, switches as 0 or 1. Each field is
// one of a switch, a number or a text; a text is written only when it is not its default, so
// that the file does not pin the update server of the version that wrote it.
struct Field
{
    const char* name;
    bool AppSettings::* flag = nullptr;
    int AppSettings::* number = nullptr;
    juce::String AppSettings::* text = nullptr;
};

constexpr Field fields[] = {
    { "navScope", &AppSettings::navScope, nullptr },
    { "themeMode", nullptr, &AppSettings::themeMode },
    { "bgEnabled", &AppSettings::bgEnabled, nullptr },
    { "canEnabled", &AppSettings::canEnabled, nullptr },
    { "canAnimEnabled", &AppSettings::canAnimEnabled, nullptr },
    { "bgAnimEnabled", &AppSettings::bgAnimEnabled, nullptr },
    { "shownBgAnimWarning", &AppSettings::shownBgAnimWarning, nullptr },
    { "blurEnabled", &AppSettings::blurEnabled, nullptr },
    { "splashEnabled", &AppSettings::splashEnabled, nullptr },
    { "checkUpdatesOnStartup", &AppSettings::checkUpdatesOnStartup, nullptr },
    { "tooltipsEnabled", &AppSettings::tooltipsEnabled, nullptr },
    { "windowWidth", nullptr, &AppSettings::windowWidth },
    { "windowHeight", nullptr, &AppSettings::windowHeight },
    { "updateBaseAddress", nullptr, nullptr, &AppSettings::updateBaseAddress },
    { "updateMakerHost", nullptr, nullptr, &AppSettings::updateMakerHost },
};
} // namespace

void AppSettings::readFrom (const juce::File& file)
{
    if (const auto read = readXmlFileOrSetAside (file, XmlFormats::appSettings))
        readFrom (*read.root);
}

void AppSettings::readFrom (const juce::XmlElement& root)
{
    for (const auto& field : fields)
    {
        if (field.flag != nullptr)
            this->*field.flag = root.getBoolAttribute (field.name, this->*field.flag);
        else if (field.number != nullptr)
            this->*field.number = root.getIntAttribute (field.name, this->*field.number);
        else
            this->*field.text = root.getStringAttribute (field.name, this->*field.text);
    }

    // An edited file may hold any number: the window opens at a legal size, and an unknown
    // theme would otherwise decode one theme's frames into another's list.
    const auto size = WindowSizing::snap (windowWidth);
    windowWidth = size.width;
    windowHeight = size.height;
    if (themeMode < 0 || themeMode >= themeCount)
        themeMode = 0;
}

std::unique_ptr<juce::XmlElement> AppSettings::toXml() const
{
    static const AppSettings defaults;
    auto root = std::make_unique<juce::XmlElement> (rootTag);
    for (const auto& field : fields)
    {
        if (field.flag != nullptr)
            root->setAttribute (field.name, this->*field.flag ? 1 : 0);
        else if (field.number != nullptr)
            root->setAttribute (field.name, this->*field.number);
        else if (this->*field.text != defaults.*field.text)
            root->setAttribute (field.name, this->*field.text);
    }
    return root;
}

bool AppSettings::writeTo (const juce::File& file) const
{
    file.getParentDirectory().createDirectory();
    return replaceWithXml (file, *toXml());
}
