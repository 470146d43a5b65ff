// Callers reach the operations by their position in the table of virtual
// functions, so the declaration order in wendoral.h is an interface.
#include <gtest/gtest.h>

#include "VtableSlot.h"
#include "wendoral.h"

#include <cstddef>

namespace {

struct SlotCase {
    const char* name;
    std::ptrdiff_t slot;  // -1 when the representation is not the one expected
    std::ptrdiff_t expected;
};

void ExpectSlots(const SlotCase* begin, const SlotCase* end)
{
    for (const SlotCase* c = begin; c != end; ++c)
        EXPECT_EQ(c->slot, c->expected) << c->name;
}

} // namespace

#ifdef VEDO_ITANIUM_PMF
#define SLOT(Class, Op, n) {#Class "::" #Op, vedo::testing::VtableSlot(&Class::Op), n}

TEST(WendoralSlots, SectionObject)
{
    const SlotCase cases[] = {
        SLOT(TVanstEC3, GetGammaM0, 0),
        SLOT(TVanstEC3, GetGammaM2, 1),
        SLOT(TVanstEC3, SetGammaM0, 2),
        SLOT(TVanstEC3, SetGammaM2, 3),
        SLOT(TVanstEC3, SetSectionH, 4),
        SLOT(TVanstEC3, SetSectionB, 5),
        SLOT(TVanstEC3, SetSectionTf, 6),
        SLOT(TVanstEC3, SetSectionTw, 7),
        SLOT(TVanstEC3, SetSectionR, 8),
        SLOT(TVanstEC3, Calculate, 9),
        SLOT(TVanstEC3, GetResults, 10),
        SLOT(TVanstEC3, GetResults2, 11),
    };
    ExpectSlots(std::begin(cases), std::end(cases));
}

// The destructor's two entries (complete and deleting) follow slot 11, so an
// operation a derived interface adds lands in slot 14.
struct AfterTheDestructor : TVanstEC3 {
    virtual void Next() = 0;
};

TEST(WendoralSlots, DestructorComesAfterTheOperations)
{
    EXPECT_EQ(vedo::testing::VtableSlot(&AfterTheDestructor::Next), 14);
}

TEST(WendoralSlots, Results)
{
    const SlotCase cases[] = {
        SLOT(TResultsSection, MaxRatio, 0),
        SLOT(TResultsSection, Clear, 1),
        SLOT(TResultsSection, Spare, 2),
        SLOT(TResultsSection, GetValue, 3),
        // The EC3 results keep the base slots and append their own.
        SLOT(TResultsSectionEC3, MaxRatio, 0),
        SLOT(TResultsSectionEC3, Clear, 1),
        SLOT(TResultsSectionEC3, Spare, 2),
        SLOT(TResultsSectionEC3, GetValue, 3),
        SLOT(TResultsSectionEC3, GetResult1, 4),
        SLOT(TResultsSectionEC3, GetResult2, 5),
        SLOT(TResultsSectionEC3, GetResult3, 6),
        SLOT(TResultsSectionEC3, GetResult4, 7),
        SLOT(TResultsSectionEC3, GetResult5, 8),
        SLOT(TResultsSectionEC3, GetResult6, 9),
        SLOT(TResultsSectionEC3, SetResult1, 10),
        SLOT(TResultsSectionEC3, SetResult2, 11),
        SLOT(TResultsSectionEC3, SetResult3, 12),
        SLOT(TResultsSectionEC3, SetResult4, 13),
        SLOT(TResultsSectionEC3, SetResult5, 14),
        SLOT(TResultsSectionEC3, SetResult6, 15),
    };
    ExpectSlots(std::begin(cases), std::end(cases));
}

#undef SLOT
#else
TEST(WendoralSlots, SectionObject)
{
    GTEST_SKIP() << "the slot check reads Itanium x86-64 member pointers";
}
#endif
