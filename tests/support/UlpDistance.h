#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>

// How many floats lie between a and b (0 when equal; +0 and -0 count as equal): their
// distance in units in the last place, whatever the exponent.
inline std::int64_t ulpDistance (float a, float b)
{
    const auto ordered = [] (float x)
    {
        const auto bits = static_cast<std::int64_t> (std::bit_cast<std::int32_t> (x));
        return bits < 0 ? static_cast<std::int64_t> (INT32_MIN) - bits : bits;
    };
    return std::llabs (ordered (a) - ordered (b));
}
