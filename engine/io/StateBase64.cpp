/*
 * Checks the count prefix and the encoded length before handing the whole text, count included, to
 * JUCE's decoder.
 */
#include "engine/io/StateBase64.h"

namespace
{
constexpr const char* alphabet = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+";
constexpr int bitsPerCharacter = 6;
constexpr int longestCount = 10; // digits of any count that fits the caps
} // namespace

std::optional<juce::MemoryBlock> decodeStateBase64 (const juce::String& text, size_t maxBytes)
{
    const auto dot = text.indexOfChar ('.');
    // Refuses text with no dot, an empty count, or a count of more than ten digits.
    if (dot <= 0 || dot > longestCount)
        return std::nullopt;
    const auto count = text.substring (0, dot);
    if (! count.containsOnly ("0123456789"))
        return std::nullopt;
    const auto bytes = (size_t) count.getLargeIntValue();
    if (bytes > maxBytes)
        return std::nullopt;

    const auto encoded = text.substring (dot + 1);
    // Each byte takes eight bits and each character carries six, rounded up: 5 bytes need (40 + 5)
    // / 6 = 7 characters.
    const auto characters = (bytes * 8 + bitsPerCharacter - 1) / bitsPerCharacter;
    if ((size_t) encoded.length() != characters || ! encoded.containsOnly (alphabet))
        return std::nullopt;

    juce::MemoryBlock block;
    if (! block.fromBase64Encoding (text))
        return std::nullopt;
    return block;
}
