#pragma once

#include "ui/controls/Units.h"

namespace controltest
{
// Sets the process-wide layout size for one scope and puts the default window back after.
class ScopedLayoutSize
{
public:
    // The layout the process starts with: the default window.
    static constexpr int defaultLayoutWidth = 1280, defaultLayoutHeight = 960;

    ScopedLayoutSize (int width, int height) { setLayoutSize (width, height); }
    ~ScopedLayoutSize() { setLayoutSize (defaultLayoutWidth, defaultLayoutHeight); }
    ScopedLayoutSize (const ScopedLayoutSize&) = delete;
    ScopedLayoutSize& operator= (const ScopedLayoutSize&) = delete;
};
} // namespace controltest
