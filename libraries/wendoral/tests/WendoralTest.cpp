#include <gtest/gtest.h>

#include "wendoral.h"

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

// The caller owns and frees the section object; the results object is the
// section object's, so nobody outside can delete it.
static_assert(std::has_virtual_destructor_v<TVanstEC3>);
static_assert(!std::is_destructible_v<TResultsSection>);
static_assert(!std::is_destructible_v<TResultsSectionEC3>);
static_assert(!std::is_copy_constructible_v<TVanstEC3>);

namespace {

using Section = std::unique_ptr<TVanstEC3>;

Section NewSection()
{
    Section section(InitWendoralObj());
    if (!section)
        ADD_FAILURE() << "InitWendoralObj returned null";
    return section;
}

void ExpectResults(const TResultsSectionEC3& r, const double (&expected)[6])
{
    EXPECT_DOUBLE_EQ(r.GetResult1(), expected[0]);
    EXPECT_DOUBLE_EQ(r.GetResult2(), expected[1]);
    EXPECT_DOUBLE_EQ(r.GetResult3(), expected[2]);
    EXPECT_DOUBLE_EQ(r.GetResult4(), expected[3]);
    EXPECT_DOUBLE_EQ(r.GetResult5(), expected[4]);
    EXPECT_DOUBLE_EQ(r.GetResult6(), expected[5]);
}

} // namespace

TEST(WendoralObject, StartsAtZeroWithFixedResultsValue)
{
    const Section section = NewSection();
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetGammaM0(), 0.0);
    EXPECT_EQ(section->GetGammaM2(), 0.0);

    const TResultsSectionEC3* results = section->GetResults();
    ASSERT_NE(results, nullptr);
    ExpectResults(*results, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(results->MaxRatio(), 1.0);
    EXPECT_EQ(results->GetValue(), 1.111112);
}

TEST(WendoralObject, SettersReachTheirOwnFields)
{
    const Section section = NewSection();
    ASSERT_TRUE(section);
    section->SetGammaM0(1.1);
    section->SetGammaM2(1.3);
    EXPECT_EQ(section->GetGammaM0(), 1.1);
    EXPECT_EQ(section->GetGammaM2(), 1.3);

    // Distinct values, so a setter writing the wrong field shows up.
    TResultsSectionEC3* r = section->GetResults();
    r->SetResult1(11);
    r->SetResult2(12);
    r->SetResult3(13);
    r->SetResult4(14);
    r->SetResult5(15);
    r->SetResult6(16);
    ExpectResults(*r, {11, 12, 13, 14, 15, 16});

    // The base operations do not touch the results.
    r->Spare();
    EXPECT_EQ(r->MaxRatio(), 1.0);
    ExpectResults(*r, {11, 12, 13, 14, 15, 16});
}

struct PlaceholderCase {
    const char* name;
    double h, b, tf, tw, r;
    double sum;
};

TEST(WendoralObject, CalculateSumsTheDimensionsAndOverwritesTheFactors)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const PlaceholderCase cases[] = {
        // IPE 270: 270 + 135 + 10.2 + 6.6 + 15
        {"IPE 270", 270, 135, 10.2, 6.6, 15, 436.8},
        {"all zero", 0, 0, 0, 0, 0, 0},
        // Left to right: 1e16 + 1 rounds back to 1e16 (the spacing there is
        // 2), minus 1e16 gives 0, plus 1 gives 1. Any other order gives 0 or 2.
        {"summed h, b, tf, tw, r in turn", 1e16, 1, -1e16, 1, 0, 1},
        // No error path: bad numbers are data.
        {"NaN is summed", 270, nan, 10.2, 6.6, 15, nan},
        {"infinity is summed", inf, 135, 10.2, 6.6, 15, inf},
        {"negative", -270, -135, 0, 0, 0, -405},
    };
    for (const PlaceholderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Section section = NewSection();
        ASSERT_TRUE(section);
        section->SetGammaM0(1.0);
        section->SetGammaM2(1.25);
        section->SetSectionH(c.h);
        section->SetSectionB(c.b);
        section->SetSectionTf(c.tf);
        section->SetSectionTw(c.tw);
        section->SetSectionR(c.r);
        section->Calculate();

        const TResultsSectionEC3* r = section->GetResults();
        if (std::isnan(c.sum)) {
            EXPECT_TRUE(std::isnan(r->GetResult4()));
            EXPECT_TRUE(std::isnan(section->GetGammaM0()));
        } else {
            EXPECT_DOUBLE_EQ(r->GetResult4(), c.sum);
            EXPECT_DOUBLE_EQ(section->GetGammaM0(), c.sum);
        }
        EXPECT_EQ(section->GetGammaM2(), 2.3456);
        EXPECT_EQ(r->GetResult1(), 0.0);
        EXPECT_EQ(r->GetResult2(), 0.0);
        EXPECT_EQ(r->GetResult3(), 0.0);
        EXPECT_EQ(r->GetResult5(), 0.0);
        EXPECT_EQ(r->GetResult6(), 0.0);
        EXPECT_EQ(r->GetValue(), 1.111112);
        EXPECT_EQ(r->MaxRatio(), 1.0);
    }
}

TEST(WendoralObject, CalculateClearsWhatWasThereBefore)
{
    const Section section = NewSection();
    ASSERT_TRUE(section);
    TResultsSectionEC3* r = section->GetResults();
    section->SetSectionH(270);
    section->SetSectionB(135);
    section->SetSectionTf(10.2);
    section->SetSectionTw(6.6);
    section->SetSectionR(15);
    section->Calculate();
    r->SetResult1(1);
    r->SetResult2(2);
    r->SetResult3(3);
    r->SetResult5(5);
    r->SetResult6(6);

    // IPE 300: 300 + 150 + 10.7 + 7.1 + 15
    section->SetSectionH(300);
    section->SetSectionB(150);
    section->SetSectionTf(10.7);
    section->SetSectionTw(7.1);
    section->SetSectionR(15);
    section->Calculate();
    ExpectResults(*r, {0, 0, 0, 482.8, 0, 0});
    EXPECT_DOUBLE_EQ(section->GetGammaM0(), 482.8);

    // Clear of the results alone zeroes every result but keeps the fixed value.
    r->Clear();
    ExpectResults(*r, {0, 0, 0, 0, 0, 0});
    EXPECT_EQ(r->GetValue(), 1.111112);
}

TEST(WendoralObject, HandsOutOneResultsObjectOfItsOwn)
{
    const Section first = NewSection();
    const Section second = NewSection();
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);

    TResultsSectionEC3* results = first->GetResults();
    EXPECT_EQ(first->GetResults2(), results);
    first->Calculate();
    EXPECT_EQ(first->GetResults(), results);
    EXPECT_EQ(first->GetResults2(), results);

    EXPECT_NE(second->GetResults(), results);
    second->GetResults()->SetResult1(7);
    EXPECT_EQ(results->GetResult1(), 0.0);
}

TEST(WendoralObject, EveryDesignCodeChangeFreesItsObject)
{
    // What the connection does on every change of design code: create,
    // use, free. Under the sanitizer build a missed free fails the run.
    for (int i = 0; i < 100; ++i) {
        Section section = NewSection();
        ASSERT_TRUE(section);
        section->SetSectionH(i);
        section->Calculate();
        EXPECT_EQ(section->GetResults()->GetResult4(), i);
    }
}
