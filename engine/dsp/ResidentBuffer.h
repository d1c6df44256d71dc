#pragma once

#include <cstddef>

// Floats that start as zeros with every page already in memory, so the audio thread writing
// them later never stops for the kernel to find a page. The kernel makes the pages resident
// in one call, where writing the zeros would take a fault per page (a long line: 100 ms).
class ResidentBuffer
{
public:
    ResidentBuffer() = default;
    ~ResidentBuffer();
    ResidentBuffer (const ResidentBuffer&) = delete;
    ResidentBuffer& operator= (const ResidentBuffer&) = delete;

    // Replaces the contents by `count` zeros (one at least); throws std::bad_alloc when the
    // memory is not there.
    void allocate (size_t count);

    // Whether buffers allocated from now on get their pages at once (the default). A program
    // that renders offline, with no audio thread to keep from waiting, may leave each page to
    // come when it is first written, and never pay for the pages it does not write.
    static void makePagesResident (bool) noexcept;

    float* data() noexcept { return samples; }
    const float* data() const noexcept { return samples; }
    size_t size() const noexcept { return count; }

private:
    void release() noexcept;

    float* samples = nullptr;
    size_t count = 0;
    size_t bytes = 0;
};
