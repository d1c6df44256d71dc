#include "engine/dsp/ResidentBuffer.h"

#include <algorithm>
#include <atomic>
#include <new>

#include <sys/mman.h>

namespace
{
std::atomic<bool> pagesMadeResident { true };
} // namespace

ResidentBuffer::~ResidentBuffer() { release(); }

void ResidentBuffer::makePagesResident (bool resident) noexcept { pagesMadeResident.store (resident); }

void ResidentBuffer::allocate (size_t newCount)
{
    release();
    const size_t newBytes = newCount * sizeof (float);
    void* memory = mmap (nullptr, newBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
    samples = static_cast<float*> (memory);
    count = newCount;
    bytes = newBytes;
    // Large pages where the kernel has them: a long line then takes one fault in 512 and fewer
    // TLB entries. Fresh anonymous pages read as zeros. A kernel that cannot make them resident
    // on request (before Linux 5.14) gets them by the zeros being written.
    madvise (memory, bytes, MADV_HUGEPAGE);
    if (pagesMadeResident.load() && madvise (memory, bytes, MADV_POPULATE_WRITE) != 0)
        std::fill_n (samples, count, 0.0f);
}

void ResidentBuffer::release() noexcept
{
    if (samples != nullptr)
        munmap (samples, bytes);
    samples = nullptr;
    count = bytes = 0;
}
