/*
 * Runs isWellFormedUtf8 over a table of byte strings, each paired with whether it should be
 * accepted, passing the explicit size so that a zero byte inside a string is checked too.
 */
#include <gtest/gtest.h>

#include "engine/processor/Utf8Validation.h"

#include <string>

TEST (Utf8Validation, acceptsWellFormedTextAndRejectsEveryMalformedSequence)
{
    // bytes is a std::string built with its length so a case can hold a zero byte.
    struct Case { std::string bytes; bool ok; };
    const Case cases[] {
        { "", true }, { "plain <xml/>", true }, { "\xc3\xa9", true }, { "\xe2\x82\xac", true },
        { "\xf0\x9f\x8e\xb8", true }, { "\xf4\x8f\xbf\xbf", true },
        { "\xff", false }, { "\x80", false }, { "\xc3", false }, { "\xe2\x82", false },
        { "\xc0\xaf", false }, { "\xe0\x80\xaf", false }, { "\xed\xa0\x80", false },
        { "\xf4\x90\x80\x80", false }, { "\xf5\x80\x80\x80", false }, { "\xc3\x28", false },
        { std::string ("a\0b", 3), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (isWellFormedUtf8 (c.bytes.data(), c.bytes.size()), c.ok) << testing::PrintToString (c.bytes);
}
