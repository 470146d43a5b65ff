// The owning list of imported load cases.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "GlobalsFixture.h"
#include "Loads.h"

namespace {

// A loads object that counts its own destruction.
class TCountingLoads : public TLoads
{
public:
    explicit TCountingLoads(int& Freed) : Freed(Freed) {}
    ~TCountingLoads() override { ++Freed; }

private:
    int& Freed;
};

class CasesLoads : public TGlobalsFixture
{
};

// The message of the out-of-range error of GetCase(Index).
std::string RangeMessage(TCasesLoads& List, int Index)
{
    try {
        List.GetCase(Index);
    } catch (const std::out_of_range& E) {
        return E.what();
    }
    return "no std::out_of_range";
}

} // namespace

TEST_F(CasesLoads, OwnsItsCases)
{
    int Freed = 0;
    TCasesLoads List;
    List.ClearCases(); // an empty list: nothing happens
    EXPECT_EQ(List.CaseCount(), 0);

    for (int i = 0; i < 3; ++i)
        List.AddCase(std::make_unique<TCountingLoads>(Freed));
    EXPECT_EQ(List.CaseCount(), 3);
    EXPECT_EQ(Freed, 0);
    List.ClearCases();
    EXPECT_EQ(Freed, 3);
    EXPECT_EQ(List.CaseCount(), 0);

    // Destroying a list frees what it holds.
    Freed = 0;
    {
        TCasesLoads Other;
        Other.Reserve(10000);
        Other.AddCase(std::make_unique<TCountingLoads>(Freed));
        Other.AddCase(std::make_unique<TCountingLoads>(Freed));
    }
    EXPECT_EQ(Freed, 2);

    // A null case is refused and the list is as it was.
    EXPECT_THROW(List.AddCase(nullptr), std::invalid_argument);
    EXPECT_EQ(List.CaseCount(), 0);
}

TEST_F(CasesLoads, IndexAndKind)
{
    TCasesLoads List;
    auto Shear = std::make_unique<TShearLoads>();
    Shear->Vd = -1;
    List.AddCase(std::move(Shear));
    List.AddCase(std::make_unique<TBeamLoads>());
    auto Mendrit = std::make_unique<TMendritLoads>();
    Mendrit->NdL = -7;
    List.AddCase(std::move(Mendrit));

    // In the order added, each in its own class.
    ASSERT_NE(List.GetShearCase(0), nullptr);
    EXPECT_EQ(List.GetShearCase(0)->Vd, -1);
    EXPECT_EQ(List.GetBeamCase(0), nullptr);
    EXPECT_EQ(List.GetMendritCase(0), nullptr);
    EXPECT_NE(List.GetBeamCase(1), nullptr);
    EXPECT_EQ(List.GetMendritCase(1), nullptr);
    EXPECT_EQ(List.GetShearCase(2), nullptr);
    EXPECT_NE(List.GetBeamCase(2), nullptr); // a two-member loads object is beam loads too
    ASSERT_NE(List.GetMendritCase(2), nullptr);
    EXPECT_EQ(List.GetMendritCase(2)->NdL, -7);
    EXPECT_EQ(&List.GetCase(2), List.GetMendritCase(2));
    const TCasesLoads& Const = List;
    EXPECT_EQ(&Const.GetCase(1), List.GetBeamCase(1));

    // Outside the list: the index and the count are named.
    EXPECT_EQ(RangeMessage(List, 3), "TCasesLoads: case index 3 is outside the list of 3 cases");
    EXPECT_EQ(RangeMessage(List, -1), "TCasesLoads: case index -1 is outside the list of 3 cases");
    EXPECT_THROW(List.GetMendritCase(3), std::out_of_range);
    EXPECT_THROW(Const.GetCase(-1), std::out_of_range);
    List.ClearCases();
    EXPECT_EQ(RangeMessage(List, 0), "TCasesLoads: case index 0 is outside the list of 0 cases");
}
