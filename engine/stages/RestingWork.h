#pragma once

#include <cstdint>

// Whether stages at rest skip the work that cannot be heard, and how many blocks they skipped;
// shared by the stages that keep lines moving at rest, so the tests can compare them with stages
// that never skip.
struct RestingWork
{
    bool skip = true;
    std::uint64_t chorusBlocks = 0, reverbBlocks = 0;
};
