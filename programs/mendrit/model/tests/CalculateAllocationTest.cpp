// The import runs the splice calculation once per load case, thousands of times per command:
// after the first run has sized the result record, a run allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "GlobalsFixture.h"
#include "Mendrit.h"

namespace {

std::atomic<bool> Counting{false};
std::atomic<long> Allocations{0};

void* Allocate(std::size_t Size)
{
    if (Counting.load(std::memory_order_relaxed))
        Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* P = std::malloc(Size ? Size : 1))
        return P;
    throw std::bad_alloc();
}

} // namespace

// Every allocation of this test program goes through here; only those inside a counted span
// are counted.
void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void operator delete(void* P) noexcept { std::free(P); }
void operator delete[](void* P) noexcept { std::free(P); }
void operator delete(void* P, std::size_t) noexcept { std::free(P); }
void operator delete[](void* P, std::size_t) noexcept { std::free(P); }

namespace {

class CalculateAllocation : public TGlobalsFixture
{
};

template <class T> long AllocationsOfARepeatedRun(T& C)
{
    C.Calculate(); // sizes the ratio list and the distance lists
    Allocations = 0;
    Counting = true;
    for (int Run = 0; Run < 3; ++Run)
        C.Calculate();
    Counting = false;
    return Allocations.load();
}

TEST_F(CalculateAllocation, ARepeatedRunAllocatesNothing)
{
    // Bolted everywhere, category B (the most checks), and a welded variant on member 1.
    for (const bool Welded : {false, true})
    {
        SCOPED_TRACE(Welded);
        TMendritPN90 P;
        TMendritEC3 E;
        for (TMendrit* C : {static_cast<TMendrit*>(&P), static_cast<TMendrit*>(&E)})
        {
            C->Category = 1;
            C->SpliceLoads().SetMemberDesign(0, 30e3, 80e3, 40e6);
            C->SpliceLoads().SetMemberDesign(1, -30e3, 60e3, -20e6);
            if (Welded)
                C->WebJoint[1] = C->UpperJoint[1] = C->LowerJoint[1] = jtWelded;
            C->UpdateGeometry();
        }
        EXPECT_EQ(AllocationsOfARepeatedRun(P), 0);
        EXPECT_EQ(AllocationsOfARepeatedRun(E), 0);
        EXPECT_FALSE(P.Results->Ratios.empty());
        EXPECT_FALSE(E.Results->Ratios.empty());
    }
}

} // namespace
