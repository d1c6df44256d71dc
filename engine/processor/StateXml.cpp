#include "engine/processor/StateXml.h"
#include "engine/processor/Utf8Validation.h"

#include <algorithm>
#include <cmath>

namespace
{
// JUCE's reader loops forever on a processing instruction inside an element, and the entities
// a document type can define expand without bound.
bool hasOnlyPlainMarkup (const juce::String& text)
{
    auto body = text.trimStart();
    if (body.startsWith ("<?"))
    {
        const int end = body.indexOf ("?>");
        if (end < 0)
            return false;
        body = body.substring (end + 2);
    }
    return ! body.contains ("<?") && ! body.containsIgnoreCase ("<!DOCTYPE");
}
} // namespace

std::unique_ptr<juce::XmlElement> parseStateXml (const char* bytes, size_t size)
{
    if (bytes == nullptr || size == 0)
        return nullptr;

    const auto length = static_cast<size_t> (std::find (bytes, bytes + size, '\0') - bytes);
    if (! isWellFormedUtf8 (bytes, length))
        return nullptr;

    const auto text = juce::String::fromUTF8 (bytes, static_cast<int> (length));
    if (! hasOnlyPlainMarkup (text))
        return nullptr;
    return juce::parseXML (text);
}

bool isFiniteNumber (const juce::var& v)
{
    if (v.isDouble() || v.isInt() || v.isInt64() || v.isBool())
        return std::isfinite (static_cast<double> (v));

    const auto text = v.toString().trim();
    if (! text.containsOnly ("0123456789+-.eE") || ! text.containsAnyOf ("0123456789"))
        return false;
    return std::isfinite (text.getDoubleValue());
}
