/*
 * Reads the settings file with the program's guarded reader and finds the VALUE element keyed
 * stateKey. It decodes that element's base64 within the processor state's size limit and checks
 * the result against the processor state's XML format. When either step fails, the file is copied
 * aside and rewritten without that element. savedState decodes the same key the same way.
 */
#include "app/SavedSettingsCheck.h"

#include "engine/io/GuardedXml.h"
#include "engine/io/OutputTarget.h"
#include "engine/io/SetAside.h"
#include "engine/io/StateBase64.h"

namespace SavedSettingsCheck
{
namespace
{
// JUCE's layout of a properties file: one VALUE element per key, its text in "val".
constexpr const char* valueTag = "VALUE";
constexpr const char* nameAttribute = "name";
constexpr const char* textAttribute = "val";

std::optional<juce::MemoryBlock> decode (const juce::String& text)
{
    return decodeStateBase64 (text, (size_t) XmlFormats::processorState.maxBytes);
}
} // namespace

void checkBeforeOpening (const juce::File& settingsFile)
{
    const auto read = readXmlFileOrSetAside (settingsFile, XmlFormats::wrapperSettings);
    if (! read)
        return;

    auto* value = read.root->getChildByAttribute (nameAttribute, stateKey);
    if (value == nullptr || value->getTagName() != valueTag)
        return;
    const auto state = decode (value->getStringAttribute (textAttribute));
    if (state && readXmlText (state->getData(), state->getSize(), XmlFormats::processorState))
        return;
    // An empty File means the copy failed, so the file is left as it is rather than losing its
    // state with no copy kept.
    if (copyAside (settingsFile) == juce::File())
        return;
    read.root->removeChildElement (value, true);
    replaceWithXml (settingsFile, *read.root);
}

juce::MemoryBlock savedState (const juce::PropertySet& settings)
{
    return decode (settings.getValue (stateKey)).value_or (juce::MemoryBlock());
}
} // namespace SavedSettingsCheck
