#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The processor state as JUCE's wrapper keeps it in its settings: MemoryBlock::toBase64Encoding,
// the byte count in decimal, a dot, then six bits per character. JUCE's decoder allocates
// whatever count the text declares (a negative one becomes a huge size) and writes every
// character's bits whether or not they fit, so the text is checked first.

// The bytes, when the count is a plain decimal number of at most maxBytes and the text after the
// dot has exactly the characters that many bytes take, each from the encoding's alphabet.
std::optional<juce::MemoryBlock> decodeStateBase64 (const juce::String& text, size_t maxBytes);
