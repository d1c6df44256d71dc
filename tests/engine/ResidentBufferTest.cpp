#include <gtest/gtest.h>

#include "engine/dsp/ResidentBuffer.h"

#include <algorithm>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace
{
// Whether every page under the buffer is in memory now.
bool everyPageResident (const ResidentBuffer& buffer)
{
    const auto page = (size_t) sysconf (_SC_PAGESIZE);
    const auto bytes = buffer.size() * sizeof (float);
    std::vector<unsigned char> resident ((bytes + page - 1) / page);
    if (mincore (const_cast<float*> (buffer.data()), bytes, resident.data()) != 0)
        return false;
    return std::all_of (resident.begin(), resident.end(), [] (unsigned char r) { return (r & 1) != 0; });
}

bool allZero (const ResidentBuffer& buffer)
{
    return std::all_of (buffer.data(), buffer.data() + buffer.size(), [] (float x) { return x == 0.0f; });
}
} // namespace

// A line of a delay or freeze recording is written by the audio thread: every page must be in
// memory before that, holding silence, and a new size starts from silence again.
TEST (ResidentBuffer, holdsZerosWithEveryPageInMemory)
{
    ResidentBuffer buffer;
    for (const size_t count : { (size_t) 1, (size_t) 1000, (size_t) 4608001, (size_t) 1000 })
    {
        buffer.allocate (count);
        ASSERT_EQ (buffer.size(), count);
        EXPECT_TRUE (everyPageResident (buffer)) << count;
        EXPECT_TRUE (allZero (buffer)) << count;
        std::fill_n (buffer.data(), count, 0.5f);
    }
}

// Offline, pages may come as they are written: a long buffer then starts with none of its pages
// in memory, still reads as silence, and takes writes; the default comes back for the next one.
TEST (ResidentBuffer, offlinePagesComeWhenWritten)
{
    constexpr size_t count = 4608001;
    ResidentBuffer::makePagesResident (false);
    ResidentBuffer lazy;
    lazy.allocate (count);
    ResidentBuffer::makePagesResident (true);
    const auto page = (size_t) sysconf (_SC_PAGESIZE);
    unsigned char firstPage = 1;
    ASSERT_EQ (mincore (lazy.data(), page, &firstPage), 0);
    EXPECT_EQ (firstPage & 1, 0);
    EXPECT_TRUE (allZero (lazy));
    std::fill_n (lazy.data(), count, 0.5f);
    EXPECT_TRUE (everyPageResident (lazy));

    ResidentBuffer resident;
    resident.allocate (count);
    EXPECT_TRUE (everyPageResident (resident));
}
