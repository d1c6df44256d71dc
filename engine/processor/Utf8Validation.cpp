/*
 * Walks the bytes one sequence at a time. The lead byte sets how many continuation bytes follow
 * and the allowed range of the second byte. The input is rejected at any NUL, at any lead byte
 * outside the valid ranges, and at any sequence that is cut short or has a bad continuation byte.
 */
#include "engine/processor/Utf8Validation.h"

namespace
{
// A continuation byte has the bit pattern 10xxxxxx.
bool isContinuation (unsigned char c) noexcept { return (c & 0xc0) == 0x80; }
} // namespace

bool isWellFormedUtf8 (const char* bytes, size_t size) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*> (bytes);
    size_t i = 0;
    while (i < size)
    {
        const unsigned char c = p[i];
        if (c == 0)
            return false;
        if (c < 0x80)
        {
            ++i;
            continue;
        }

        size_t extra = 0;
        unsigned char minSecond = 0x80, maxSecond = 0xbf;
        // Lead bytes 0xc0 and 0xc1 fall outside this range, so they are rejected along with any
        // lead above 0xf4.
        if (c >= 0xc2 && c <= 0xdf)
            extra = 1;
        else if (c >= 0xe0 && c <= 0xef)
        {
            extra = 2;
            if (c == 0xe0) minSecond = 0xa0; // overlong
            if (c == 0xed) maxSecond = 0x9f; // surrogates
        }
        else if (c >= 0xf0 && c <= 0xf4)
        {
            extra = 3;
            if (c == 0xf0) minSecond = 0x90; // overlong
            if (c == 0xf4) maxSecond = 0x8f; // above U+10FFFF
        }
        else
            return false;

        // size - i - 1 is the number of bytes left after the lead byte, and it is checked before
        // any of them is read. For example, a three-byte lead in the last position leaves 0 < 2,
        // so the input is rejected.
        if (size - i - 1 < extra || p[i + 1] < minSecond || p[i + 1] > maxSecond)
            return false;
        // The third and fourth bytes only need the continuation pattern; the tighter bounds apply
        // only to the second byte.
        for (size_t k = 2; k <= extra; ++k)
            if (! isContinuation (p[i + k]))
                return false;
        i += extra + 1;
    }
    return true;
}
