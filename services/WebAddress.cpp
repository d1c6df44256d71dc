#include "services/WebAddress.h"

#include <optional>

namespace WebAddress
{
namespace
{
constexpr const char* httpsScheme = "https://";
constexpr const char* httpScheme = "http://";
constexpr const char* loopbackHost = "127.0.0.1";
constexpr const char* addressCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                                          "-._~:/?#[]@!&()*+,;=%";
constexpr const char* hostCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-.";

bool isPlainHostName (const juce::String& host)
{
    if (host.isEmpty() || ! host.containsOnly (hostCharacters))
        return false;

    // Labels are split at dots: "-a.org" and "a-.org" fail on a hyphen at a label's edge, "a..org"
    // on an empty label.
    for (const auto& labelText : juce::StringArray::fromTokens (host, ".", ""))
        if (labelText.isEmpty() || labelText.startsWithChar ('-') || labelText.endsWithChar ('-'))
            return false;
    return true;
}

// The host of a well-formed address of that scheme, or nothing.
std::optional<juce::String> hostPart (const juce::String& address, const juce::String& scheme = httpsScheme)
{
    if (address.length() > maxLength || ! address.startsWithIgnoreCase (scheme) || ! address.containsOnly (addressCharacters))
        return std::nullopt;

    const auto rest = address.substring (scheme.length());
    const auto end = rest.indexOfAnyOf ("/?#");
    const auto authority = end < 0 ? rest : rest.substring (0, end);

    // A user part ("host@elsewhere") would make the address name another server than it shows.
    if (authority.containsChar ('@'))
        return std::nullopt;

    auto host = authority;
    if (const auto colon = authority.indexOfChar (':'); colon >= 0)
    {
        const auto port = authority.substring (colon + 1);
        if (port.isEmpty() || ! port.containsOnly ("0123456789") || port.length() > 5)
            return std::nullopt;
        host = authority.substring (0, colon);
    }

    if (! isPlainHostName (host))
        return std::nullopt;
    return host.toLowerCase();
}
} // namespace

bool isSafeHttps (const juce::String& address)
{
    return hostPart (address).has_value();
}

juce::String hostOf (const juce::String& address)
{
    return hostPart (address).value_or (juce::String());
}

bool isLoopbackHttp (const juce::String& address)
{
    return hostPart (address, httpScheme) == juce::String (loopbackHost);
}

bool isSafeHttpsOnHost (const juce::String& address, const juce::String& host)
{
    const auto found = hostPart (address);
    return found.has_value() && host.isNotEmpty() && *found == host.toLowerCase();
}
} // namespace WebAddress
