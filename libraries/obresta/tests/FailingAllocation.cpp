// Replaces the global operator new and delete of the test program. Kept in a
// translation unit of its own so that the compiler never sees an inlined free()
// against an operator new at a call site.
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

// Allocations left before one fails; negative when no failure is armed.
long AllocationsBeforeFailure = -1;
bool Hit = false;

bool NextAllocationFails()
{
    if (AllocationsBeforeFailure < 0)
        return false;
    if (AllocationsBeforeFailure-- != 0)
        return false;
    Hit = true;
    return true;
}

void* Allocate(std::size_t Size)
{
    return NextAllocationFails() ? nullptr : std::malloc(Size == 0 ? 1 : Size);
}

} // namespace

void failing_allocation::Arm(long Count)
{
    Hit = false;
    AllocationsBeforeFailure = Count;
}

bool failing_allocation::Disarm()
{
    AllocationsBeforeFailure = -1;
    return Hit;
}

void* operator new(std::size_t Size)
{
    if (void* P = Allocate(Size))
        return P;
    throw std::bad_alloc();
}

void* operator new(std::size_t Size, const std::nothrow_t&) noexcept
{
    return Allocate(Size);
}

void operator delete(void* P) noexcept
{
    std::free(P);
}

void operator delete(void* P, std::size_t) noexcept
{
    std::free(P);
}

void operator delete(void* P, const std::nothrow_t&) noexcept
{
    std::free(P);
}
