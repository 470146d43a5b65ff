// The splice result records: the classes each code creates, Clear, and equality by value.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "GlobalsFixture.h"
#include "ResultsMendrit.h"

namespace {

class ResultsMendrit : public TGlobalsFixture
{
};

std::vector<TResultsMendrit::TPair*> Numbers(TResultsMendrit& R)
{
    return {&R.WebArea, &R.FlangeArea, &R.WebAxialForce, &R.Nd,         &R.Vd,         &R.Md,           &R.Nk,
            &R.Vk,      &R.Mk,         &R.WebMomentD,    &R.FlangeMomentD, &R.WebMomentK, &R.FlangeMomentK};
}

// Every number, both ratios and a value in every record of both members set, as a calculation
// leaves them.
void Fill(TResultsMendrit& R)
{
    R.AddRatio(0.4);
    R.AddRatio(0.9);
    double Value = 1;
    for (TResultsMendrit::TPair* Pair : Numbers(R)) {
        *Pair = {Value, -Value};
        Value += 1;
    }
    for (int i = 0; i < 2; ++i) {
        for (TResultsBolts* Bolts : {&R.WebBoltsResult(i), &R.UpperBoltsResult(i), &R.LowerBoltsResult(i)}) {
            Bolts->m = 2;
            Bolts->AddEndDistanceA1(1, "a{1}", 40);
            Bolts->Lj = 120;
        }
        for (TResultsWeldsFillet* Weld : {&R.WebWeldsResult(i), &R.UpperWeldsResult(i), &R.LowerWeldsResult(i)}) {
            Weld->Ratio = 0.7;
            Weld->Method = TWeldCheckMethod::Group;
        }
        for (TResultsProfileWithHoles* Holes : {&R.BeamNetSection(i), &R.WebPlateNetSection(i),
                                                &R.UpperPlateNetSection(i), &R.LowerPlateNetSection(i),
                                                &R.BeamBlockTearing(i), &R.PlateBlockTearing(i)})
            Holes->A_nv = 850;
    }
}

template <class TCode>
void ExpectClearedLikeNew()
{
    TCode Used;
    Fill(Used);
    EXPECT_EQ(Used.MaxRatio(), 0.9);
    TCode New;
    EXPECT_FALSE(Used == New);
    // A new bolt record has m 0; Clear makes it 1, so a new record differs from a cleared one.
    EXPECT_EQ(New.WebBoltsResult(0).m, 0);
    TCode Cleared;
    Cleared.Clear();
    EXPECT_FALSE(New == Cleared);

    Used.Clear();
    EXPECT_TRUE(Used.Ratios.empty());
    for (const TResultsMendrit::TPair* Pair : Numbers(Used))
        EXPECT_EQ(*Pair, (TResultsMendrit::TPair{0, 0}));
    EXPECT_EQ(Used.UpperBoltsResult(1).m, 1);
    EXPECT_TRUE(Used.LowerBoltsResult(1).A1List1.empty());
    EXPECT_EQ(Used.LowerWeldsResult(1).Ratio, 0);
    EXPECT_EQ(Used.PlateBlockTearing(1).A_nv, 0);
    EXPECT_TRUE(Used == Cleared);
}

} // namespace

TEST_F(ResultsMendrit, ClearGivesANewRecordCleared)
{
    ExpectClearedLikeNew<TResultsMendritPN90>();
    ExpectClearedLikeNew<TResultsMendritEC3>();
}

// Each code's typed accessor reaches the record the base owns, created exactly in the class
// of that code.
TEST_F(ResultsMendrit, RecordClassesOfEachCode)
{
    struct TCase
    {
        const void* Base;
        const void* Typed;
        const std::type_info& Class;
        const std::type_info& Expected;
    };
    TResultsMendritPN90 P;
    TResultsMendritEC3 E;
    static_assert(std::is_same_v<decltype(P.WebBoltsPN90(0)), TResultsBoltsBendingPN90&>);
    static_assert(std::is_same_v<decltype(E.PlateBlockTearingEC3(0)), TResultsProfileOnBlockTearingEC3&>);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TCase Cases[] = {
            {&P.BeamNetSection(i), &P.BeamNetSectionPN90(i), typeid(P.BeamNetSection(i)),
             typeid(TResultsProfileWithHolesPN90)},
            {&P.WebPlateNetSection(i), &P.WebPlateNetSectionPN90(i), typeid(P.WebPlateNetSection(i)),
             typeid(TResultsProfileWithHolesPN90)},
            {&P.UpperPlateNetSection(i), &P.UpperPlateNetSectionPN90(i), typeid(P.UpperPlateNetSection(i)),
             typeid(TResultsTensionProfileWithHolesPN90)},
            {&P.LowerPlateNetSection(i), &P.LowerPlateNetSectionPN90(i), typeid(P.LowerPlateNetSection(i)),
             typeid(TResultsTensionProfileWithHolesPN90)},
            {&P.WebBoltsResult(i), &P.WebBoltsPN90(i), typeid(P.WebBoltsResult(i)), typeid(TResultsBoltsBendingPN90)},
            {&P.UpperBoltsResult(i), &P.UpperBoltsPN90(i), typeid(P.UpperBoltsResult(i)),
             typeid(TResultsBoltsBendingPN90)},
            {&P.LowerBoltsResult(i), &P.LowerBoltsPN90(i), typeid(P.LowerBoltsResult(i)),
             typeid(TResultsBoltsBendingPN90)},
            {&P.WebWeldsResult(i), &P.WebWeldsPN90(i), typeid(P.WebWeldsResult(i)), typeid(TResultsWeldsFilletPN90)},
            {&P.UpperWeldsResult(i), &P.UpperWeldsPN90(i), typeid(P.UpperWeldsResult(i)),
             typeid(TResultsWeldsFilletPN90)},
            {&P.LowerWeldsResult(i), &P.LowerWeldsPN90(i), typeid(P.LowerWeldsResult(i)),
             typeid(TResultsWeldsFilletPN90)},
            {&P.BeamBlockTearing(i), &P.BeamBlockTearingPN90(i), typeid(P.BeamBlockTearing(i)),
             typeid(TProfileOnShearPN90)},
            {&P.PlateBlockTearing(i), &P.PlateBlockTearingPN90(i), typeid(P.PlateBlockTearing(i)),
             typeid(TProfileOnShearPN90)},
            {&E.BeamNetSection(i), &E.BeamNetSectionEC3(i), typeid(E.BeamNetSection(i)),
             typeid(TResultsProfileWithHolesEC3)},
            {&E.WebPlateNetSection(i), &E.WebPlateNetSectionEC3(i), typeid(E.WebPlateNetSection(i)),
             typeid(TResultsProfileWithHolesEC3)},
            {&E.UpperPlateNetSection(i), &E.UpperPlateNetSectionEC3(i), typeid(E.UpperPlateNetSection(i)),
             typeid(TResultsTensionProfileWithHolesEC3)},
            {&E.LowerPlateNetSection(i), &E.LowerPlateNetSectionEC3(i), typeid(E.LowerPlateNetSection(i)),
             typeid(TResultsTensionProfileWithHolesEC3)},
            {&E.WebBoltsResult(i), &E.WebBoltsEC3(i), typeid(E.WebBoltsResult(i)), typeid(TResultsBoltsBendingEC3)},
            {&E.UpperBoltsResult(i), &E.UpperBoltsEC3(i), typeid(E.UpperBoltsResult(i)),
             typeid(TResultsBoltsBendingEC3)},
            {&E.LowerBoltsResult(i), &E.LowerBoltsEC3(i), typeid(E.LowerBoltsResult(i)),
             typeid(TResultsBoltsBendingEC3)},
            {&E.WebWeldsResult(i), &E.WebWeldsEC3(i), typeid(E.WebWeldsResult(i)), typeid(TResultsWeldsFilletEC3)},
            {&E.UpperWeldsResult(i), &E.UpperWeldsEC3(i), typeid(E.UpperWeldsResult(i)),
             typeid(TResultsWeldsFilletEC3)},
            {&E.LowerWeldsResult(i), &E.LowerWeldsEC3(i), typeid(E.LowerWeldsResult(i)),
             typeid(TResultsWeldsFilletEC3)},
            {&E.BeamBlockTearing(i), &E.BeamBlockTearingEC3(i), typeid(E.BeamBlockTearing(i)),
             typeid(TResultsProfileOnBlockTearingEC3)},
            {&E.PlateBlockTearing(i), &E.PlateBlockTearingEC3(i), typeid(E.PlateBlockTearing(i)),
             typeid(TResultsProfileOnBlockTearingEC3)},
        };
        std::vector<const void*> Seen;
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(Case.Expected.name());
            EXPECT_EQ(Case.Base, Case.Typed);
            EXPECT_EQ(Case.Class, Case.Expected);
            for (const void* Other : Seen)
                EXPECT_NE(Case.Base, Other); // twelve records of their own per member
            Seen.push_back(Case.Base);
        }
        // The members do not share records.
        EXPECT_NE(&P.WebBoltsResult(i), &P.WebBoltsResult(1 - i));
    }

    for (int Member : {-1, 2}) {
        EXPECT_THROW(P.WebBoltsResult(Member), std::out_of_range);
        EXPECT_THROW(P.WebBoltsPN90(Member), std::out_of_range);
        EXPECT_THROW(E.PlateBlockTearingEC3(Member), std::out_of_range);
    }
}

// Equality sees each number of each member, each record, and the records' classes.
TEST_F(ResultsMendrit, EqualityByValue)
{
    const std::vector<std::pair<std::string, std::function<void(TResultsMendritPN90&)>>> Changes = {
        {"a ratio", [](TResultsMendritPN90& R) { R.AddRatio(0.5); }},
        {"WebArea of member 0", [](TResultsMendritPN90& R) { R.WebArea[0] = 1; }},
        {"FlangeMomentK of member 1", [](TResultsMendritPN90& R) { R.FlangeMomentK[1] = -1; }},
        {"Mk of member 1", [](TResultsMendritPN90& R) { R.Mk[1] = 1; }},
        {"the beam net section", [](TResultsMendritPN90& R) { R.BeamNetSectionPN90(0).RatioTau = 0.7; }},
        {"the lower plate net section", [](TResultsMendritPN90& R) { R.LowerPlateNetSectionPN90(1).A_t = 1; }},
        {"a PN-90 bolt field", [](TResultsMendritPN90& R) { R.UpperBoltsPN90(1).M_0_ser = 1; }},
        {"a distance list", [](TResultsMendritPN90& R) { R.WebBoltsPN90(0).AddEdgeDistanceE2(2, "e{2}", 30); }},
        {"a PN-90 weld field", [](TResultsMendritPN90& R) { R.LowerWeldsPN90(0).Nu = 0.5; }},
        {"the plate block tearing", [](TResultsMendritPN90& R) { R.PlateBlockTearingPN90(1).F_Rj = 1; }},
    };
    for (const auto& [Name, Change] : Changes) {
        SCOPED_TRACE(Name);
        TResultsMendritPN90 A;
        TResultsMendritPN90 B;
        A.Clear();
        B.Clear();
        ASSERT_TRUE(A == B);
        Change(A);
        EXPECT_FALSE(A == B);
        Change(B);
        EXPECT_TRUE(A == B);
    }

    // The two codes' records are of other classes.
    TResultsMendritPN90 P;
    TResultsMendritEC3 E;
    P.Clear();
    E.Clear();
    EXPECT_FALSE(P == E);

    // A ratio that was not computed is unequal even to itself.
    TResultsMendritEC3 X;
    TResultsMendritEC3 Y;
    X.WebBoltsEC3(0).Ratio = kNotComputed;
    Y.WebBoltsEC3(0).Ratio = kNotComputed;
    EXPECT_FALSE(X == Y);
}
