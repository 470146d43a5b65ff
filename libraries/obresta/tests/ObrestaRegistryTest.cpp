// The exports and their registry, called in-process, with failing allocations
// injected through replaced global allocation functions.
#include "FailingAllocation.h"
#include "ObrestaCalc.h"
#include "obresta.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

CResults_B2C_B2B* Obresta(ObrestaResults* Handle)
{
    return reinterpret_cast<CResults_B2C_B2B*>(Handle);
}

CResults_B2B* B2B(ObrestaB2BResults* Handle)
{
    return reinterpret_cast<CResults_B2B*>(Handle);
}

// The registry is shared by every test in this program: start and end empty.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        failing_allocation::Disarm();
        DeleteObresta();
        DeleteObrestaB2B();
    }
};

void ModeZeroScript()
{
    SetParamDblOne(43, 2.0);
    SetParamDblOne(46, 3.0);
    SetParamDblOne(42, 10.0);
    SetParamDblOne(44, 4.0);
    SetParamDblOne(39, 1.0);
}

TEST_F(Registry, SecondCreateKeepsTheFirstPairAndDeleteFreesBoth)
{
    ObrestaResults* First = CreateObresta();
    ASSERT_NE(First, nullptr);
    ModeZeroScript();
    Calculate();
    SetParamDbl(0, 1.5);

    ObrestaResults* Second = CreateObresta();
    ASSERT_NE(Second, nullptr);
    EXPECT_NE(First, Second);
    EXPECT_EQ(obresta_internal::Counts().ObrestaPairs, 2u);

    // The bound exports now act on the new, empty pair ...
    EXPECT_EQ(GetWartosc1(), 0.0);
    EXPECT_EQ(GetResultsDbl(91), 0.0);
    SetParam(58);
    Calculate();
    EXPECT_EQ(GetResultsDbl(93), 0.6);
    // ... while the first results object lives on untouched (0.8 * 3 * 2 = 4.8).
    EXPECT_DOUBLE_EQ(Obresta(First)->R1(), 4.8);
    EXPECT_DOUBLE_EQ(Obresta(First)->K(), 0.5);
    EXPECT_EQ(Obresta(Second)->K(), 0.6);

    DeleteObresta();
    EXPECT_EQ(obresta_internal::Counts().ObrestaPairs, 0u);
    EXPECT_EQ(GetResultsDbl(93), 0.0);
}

TEST_F(Registry, B2BPairsAreKeptAndFreedTheSameWay)
{
    ObrestaB2BResults* First = CreateObrestaB2B();
    ObrestaB2BResults* Second = CreateObrestaB2B();
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(obresta_internal::Counts().B2BPairs, 2u);
    DeleteObrestaB2B();
    EXPECT_EQ(obresta_internal::Counts().B2BPairs, 0u);
}

TEST_F(Registry, CalculateB2BOnlyClearsTheNewestB2BResults)
{
    ASSERT_NE(CreateObresta(), nullptr);
    ModeZeroScript();
    Calculate();

    ObrestaB2BResults* Older = CreateObrestaB2B();
    ObrestaB2BResults* Newer = CreateObrestaB2B();
    ASSERT_NE(Older, nullptr);
    ASSERT_NE(Newer, nullptr);
    for (CResults_B2B* R : {B2B(Older), B2B(Newer)}) {
        R->Store(1.0, 2.0, 3.0);
        R->Append(4.0);
    }
    for (int32_t Code = 0; Code <= 12; ++Code) {
        SetParam_B2B(Code);
        SetParamInt_B2B(Code, 9);
        SetParamDbl_B2B(Code, 9.0);
    }
    Calculate_B2B();

    EXPECT_EQ(B2B(Newer)->R1(), 0.0);
    EXPECT_EQ(B2B(Newer)->R2(), 0.0);
    EXPECT_EQ(B2B(Newer)->K(), 0.0);
    EXPECT_TRUE(B2B(Newer)->List().empty());
    EXPECT_EQ(B2B(Older)->R1(), 1.0);
    // The beam-to-column results are not touched.
    EXPECT_DOUBLE_EQ(GetResultsDbl(91), 4.8);
}

// For every allocation a create makes, let exactly that one fail: the create
// returns null, nothing new is kept and the earlier pair stays bound.
TEST_F(Registry, FailedAllocationLeavesNothingHalfMade)
{
    struct Case {
        const char* Name;
        std::function<bool()> Create; // true when a handle came back
        std::function<std::size_t()> Count;
    };
    const Case Cases[] = {
        {"CreateObresta", [] { return CreateObresta() != nullptr; },
         [] { return obresta_internal::Counts().ObrestaPairs; }},
        {"CreateObrestaB2B", [] { return CreateObrestaB2B() != nullptr; },
         [] { return obresta_internal::Counts().B2BPairs; }},
        {"CreateConnectionMy", [] { return CreateConnectionMy() != nullptr; },
         [] { return obresta_internal::Counts().DemoObjects; }},
        {"CreateConnectionYour", [] { return CreateConnectionYour() != nullptr; },
         [] { return obresta_internal::Counts().DemoObjects; }},
        {"CreatePlateMy", [] { return CreatePlateMy() != nullptr; },
         [] { return obresta_internal::Counts().DemoObjects; }},
        {"CreatePlateYour", [] { return CreatePlateYour() != nullptr; },
         [] { return obresta_internal::Counts().DemoObjects; }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Reset();
        ASSERT_NE(CreateObresta(), nullptr);
        SetParamDbl(0, 6.25);
        int Failed = 0;
        for (long FailAt = 0;; ++FailAt) {
            const std::size_t Before = C.Count();
            failing_allocation::Arm(FailAt);
            const bool Made = C.Create();
            const bool FailureHit = failing_allocation::Disarm();
            if (!FailureHit) {
                // This create needed fewer allocations than FailAt + 1: done.
                EXPECT_TRUE(Made);
                EXPECT_EQ(C.Count(), Before + 1);
                break;
            }
            ++Failed;
            EXPECT_FALSE(Made) << "allocation " << FailAt;
            EXPECT_EQ(C.Count(), Before) << "allocation " << FailAt;
            EXPECT_EQ(GetWartosc1(), 6.25) << "allocation " << FailAt;
            ASSERT_LT(FailAt, 20);
        }
        EXPECT_GE(Failed, 1);
    }
}

TEST_F(Registry, FailedAllocationInsideAnExportIsSwallowed)
{
    ASSERT_NE(CreateObresta(), nullptr);
    SetParamDblOne(55, 1.0);
    failing_allocation::Arm(0);
    SetParam(53); // the list append throws inside the library
    EXPECT_TRUE(failing_allocation::Disarm());
    SetParamDblOne(43, 2.0);
    SetParamDblOne(46, 3.0);
    failing_allocation::Arm(0);
    Calculate(); // the results list append throws after the clear
    EXPECT_TRUE(failing_allocation::Disarm());
    EXPECT_EQ(GetResultsDbl(91), 0.0);
    EXPECT_EQ(GetResultsDbl(93), 0.0);
    // Nothing is broken: the next run completes (0.8 * 3 * 2 = 4.8).
    Calculate();
    EXPECT_DOUBLE_EQ(GetResultsDbl(91), 4.8);
}

} // namespace
