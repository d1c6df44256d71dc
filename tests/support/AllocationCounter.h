#pragma once

// Counts heap allocations (every malloc-family call, which includes operator new) made by
// the current thread while a scope is alive. Not available in sanitizer builds, whose
// runtime owns the allocator.
class AllocationScope
{
public:
    AllocationScope() noexcept;
    ~AllocationScope();

    long count() const noexcept;
    static bool available() noexcept;

    AllocationScope (const AllocationScope&) = delete;
    AllocationScope& operator= (const AllocationScope&) = delete;
};
