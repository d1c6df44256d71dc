#pragma once

#include <juce_core/juce_core.h>

// Checks for web addresses that leave the program: opened on the desktop or fetched.
namespace WebAddress
{
inline constexpr int maxLength = 2048;

// A well-formed https address of at most maxLength characters, made only of the characters
// an address may hold unescaped, minus the ones a shell or a quoted argument would act on
// (quotes, backticks, '$', '\\', white space), with a plain host name and no user part.
bool isSafeHttps (const juce::String& address);

// The host of an address accepted by isSafeHttps, in lower case; empty for any other text.
juce::String hostOf (const juce::String& address);

// A plain http address of this machine itself (127.0.0.1), otherwise as isSafeHttps asks:
// nothing on the network sees or changes what travels there.
bool isLoopbackHttp (const juce::String& address);

// An address accepted by isSafeHttps whose host is exactly the given one (letter case aside).
bool isSafeHttpsOnHost (const juce::String& address, const juce::String& host);
} // namespace WebAddress
