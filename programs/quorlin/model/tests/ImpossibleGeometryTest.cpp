// Geometry no calculation can work with: found by the geometry check as blocking messages and
// refused by the calculation of both codes with the field named, before any ratio exists.
#include "ModelFixture.h"

#include <functional>
#include <string>

namespace {

class ImpossibleGeometry : public TModelFixture
{
};

template <class TCode> std::unique_ptr<TCode> Joint(uint8_t Type, uint8_t Position, bool Welded)
{
    auto C = std::make_unique<TCode>();
    C->ConnectionType = Type;
    C->SupportPosition = Position;
    C->PlateWelded = C->StiffenerWelded = C->AngleBeamWelded = C->AngleSupportWelded = Welded;
    C->UpperCoverWelded = C->LowerCoverWelded = Welded;
    C->UpdateGeometry();
    return C;
}

// The parts as the programs create them hold no impossible geometry, in every element,
// position and code: the new refusals must not refuse a sound joint.
TEST_F(ImpossibleGeometry, TheDefaultsOfEveryElementPass)
{
    const std::pair<uint8_t, std::vector<uint8_t>> Kinds[] = {
        {spColumnFlange, {0, 1, 10, 11}}, {spColumnWeb, {0, 1, 10, 11}}, {spGirderWeb, {0, 1, 2}}};
    for (const auto& [Position, Types] : Kinds)
        for (const uint8_t Type : Types)
            for (const bool Welded : {false, true})
            {
                SCOPED_TRACE(std::to_string(Position) + "/" + std::to_string(Type) + (Welded ? " welded" : ""));
                auto PN = Joint<TBeamToGirderColumnPN90>(Type, Position, Welded);
                auto EN = Joint<TBeamToGirderColumnEC3>(Type, Position, Welded);
                EXPECT_TRUE(PN->GeometryInputProblems(false).empty());
                EXPECT_TRUE(EN->GeometryInputProblems(true).empty());
                PN->CheckGeometry();
                EN->CheckGeometry();
                EXPECT_FALSE(PN->Messages->HasBlocking());
                EXPECT_FALSE(EN->Messages->HasBlocking());
            }
}

// Each degenerate input under both codes (fin plate M10 of the defaults, d0 = 11 under both
// codes; 2 rows at 60, a1 = a2 = 35 on a 130 x 80 plate, plate t 10 on a 6.6 beam web):
//  - a1 = 5 < d0/2 = 5.5: the hole leaves the plate;
//  - h_p = 90: 90 - (35 + 60) = -5 below the last row;
//  - a = 10 < d0 = 11: the holes of two rows overlap;
//  - a 5 mm fillet weld of a welded fin plate 1 mm thick (t_min = 1 < 5);
//  - e2 = 6 > 5.5 keeps the hole in the plate, but under EN k1 = 2.8*6/11 - 1.7 = -0.173: refused
//    there as a bearing factor that would be negative, accepted under PN-90 (alpha uses a1 only).
TEST_F(ImpossibleGeometry, DegenerateInputsAreRefusedWithTheirFieldInBothCodes)
{
    struct TCase
    {
        const char* Name;
        bool Welded;
        std::function<void(TBeamToGirderColumn&)> Edit;
        const char* Field;
        uint16_t Reason;
        bool PN90Too;
    };
    const TCase Cases[] = {
        {"end distance", false, [](auto& C) { C.PlateBolts->EndDistance = 5; }, "PlateBolts.EndDistance",
         inputtext::HoleLeaves, true},
        {"row below the plate", false, [](auto& C) { C.Plate->Height = 90; }, "PlateBolts.BottomDistance",
         inputtext::HoleLeaves, true},
        {"overlapping rows", false, [](auto& C) { C.PlateBolts->RowSpacing = 10; }, "PlateBolts.RowSpacing",
         inputtext::HolesOverlap, true},
        {"weld on a thin plate", true,
         [](auto& C) {
             C.Plate->SetPlateThickness(1);
             C.PlateBeamWeld->Throat = 5;
         },
         "PlateBeamWeld.Throat", inputtext::ThroatTooLarge, true},
        {"k1 below zero", false, [](auto& C) { C.PlateBolts->EdgeDistance = 6; }, "PlateBolts.EdgeDistance",
         inputtext::BearingNegative, false},
    };
    auto Run = [](TBeamToGirderColumn& C, bool EN, const TCase& Case) {
        SCOPED_TRACE(std::string(Case.Name) + (EN ? " EN" : " PN-90"));
        ASSERT_EQ(C.PlateBolts->Bolt->HoleDiameter(), 11);
        Case.Edit(C);
        C.UpdateGeometry();
        C.CheckGeometry();
        const bool Refused = EN || Case.PN90Too;
        EXPECT_EQ(C.Messages->HasBlocking(), Refused);
        bool Named = false;
        for (const auto& P : C.GeometryInputProblems(EN))
            Named = Named || (P.Field == Case.Field && P.ReasonId == Case.Reason);
        EXPECT_EQ(Named, Refused);
        if (!Refused)
            return;
        try
        {
            C.Calculate();
            ADD_FAILURE() << "not refused";
        }
        catch (const TCalculationInputError& E)
        {
            ASSERT_FALSE(E.Problems.empty());
            EXPECT_EQ(E.Problems.front().Field, Case.Field) << E.what();
        }
        EXPECT_TRUE(C.BaseResults().Ratios.empty());
    };
    for (const TCase& Case : Cases)
    {
        auto PN = Joint<TBeamToGirderColumnPN90>(0, spColumnFlange, Case.Welded);
        PN->Calculate();
        Run(*PN, false, Case);
        auto EN = Joint<TBeamToGirderColumnEC3>(0, spColumnFlange, Case.Welded);
        EN->Calculate();
        Run(*EN, true, Case);
    }
}

} // namespace
