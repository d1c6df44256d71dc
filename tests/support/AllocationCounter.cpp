#include "support/AllocationCounter.h"

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VORLASH_COUNT_ALLOCATIONS 0
#else
#define VORLASH_COUNT_ALLOCATIONS 1
#endif

namespace
{
thread_local bool counting = false;
thread_local long allocations = 0;

inline void noteAllocation() noexcept
{
    if (counting)
        ++allocations;
}
} // namespace

#if VORLASH_COUNT_ALLOCATIONS
// glibc's own entry points; defining the public names here interposes them for the whole
// test program, including JUCE and the C++ runtime's operator new.
extern "C"
{
void* __libc_malloc (size_t);
void* __libc_calloc (size_t, size_t);
void* __libc_realloc (void*, size_t);
void* __libc_memalign (size_t, size_t);
// Declared here, not through <cstdlib> and <malloc.h>, whose declarations would clash with these
// definitions; Clang asks for a declaration before each.
void* malloc (size_t);
void* calloc (size_t, size_t);
void* realloc (void*, size_t);
void* memalign (size_t, size_t);
void* aligned_alloc (size_t, size_t);
int posix_memalign (void**, size_t, size_t);

void* malloc (size_t size)
{
    noteAllocation();
    return __libc_malloc (size);
}

void* calloc (size_t count, size_t size)
{
    noteAllocation();
    return __libc_calloc (count, size);
}

void* realloc (void* p, size_t size)
{
    noteAllocation();
    return __libc_realloc (p, size);
}

void* memalign (size_t alignment, size_t size)
{
    noteAllocation();
    return __libc_memalign (alignment, size);
}

void* aligned_alloc (size_t alignment, size_t size)
{
    noteAllocation();
    return __libc_memalign (alignment, size);
}

int posix_memalign (void** out, size_t alignment, size_t size)
{
    noteAllocation();
    *out = __libc_memalign (alignment, size);
    return *out != nullptr || size == 0 ? 0 : 12; // ENOMEM
}
}
#endif

AllocationScope::AllocationScope() noexcept
{
    allocations = 0;
    counting = true;
}

AllocationScope::~AllocationScope() { counting = false; }

long AllocationScope::count() const noexcept { return allocations; }

bool AllocationScope::available() noexcept { return VORLASH_COUNT_ALLOCATIONS != 0; }
