#pragma once

#include <cstddef>

// True when the bytes are well-formed UTF-8 without NUL: JUCE's text and XML readers trust
// their input and read past the end of malformed multi-byte sequences.
bool isWellFormedUtf8 (const char* bytes, size_t size) noexcept;
