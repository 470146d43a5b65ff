// The joint: its defaults in both codes, the end-plate height, the detailing messages common to
// both codes and the life of its server object.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "JointFixture.h"

namespace {

class HalvunoJoint : public TJointFixture {};

TEST_F(HalvunoJoint, NewJointsHoldTheirDefaults)
{
    THalvunoPN90 Pn;
    THalvunoEC3 En;
    for (THalvuno* J : {static_cast<THalvuno*>(&Pn), static_cast<THalvuno*>(&En)}) {
        EXPECT_EQ(J->SupportPosition, 7);
        EXPECT_EQ(J->Category, 3);
        EXPECT_EQ(J->NodeNumber, -1);
        EXPECT_EQ(J->TypeConnection, 0);
        EXPECT_EQ(J->Plate->Length, 135);
        EXPECT_EQ(J->Plate->Height, 360);
        EXPECT_EQ(J->Plate->Thickness, 20);
        EXPECT_EQ(J->ElementColumnWeb, 1);
        EXPECT_TRUE(J->StiffColWebBeamFlangeUpExist);
        EXPECT_TRUE(J->StiffColWebBeamFlangeLowExist);
        EXPECT_FALSE(J->StiffColWebBracketUpExist);
        EXPECT_FALSE(J->StiffColWebBracketLowExist);
        for (double T : {J->ThickStiffColWebBeamFlangeUp, J->ThickStiffColWebBeamFlangeLow,
                         J->ThickStiffColWebBracketUp, J->ThickStiffColWebBracketLow})
            EXPECT_EQ(T, 10);
        EXPECT_EQ(J->ElementFlangeUpper, 0);
        EXPECT_EQ(J->ElementFlangeLower, 0);
        EXPECT_EQ(J->ColumnPosition, 0);
        EXPECT_EQ(J->Angle, 0);
        EXPECT_EQ(J->ep1, 70);
        EXPECT_EQ(J->ep2, 20);
        EXPECT_EQ(J->BracketUp->Position, 0);
        EXPECT_EQ(J->BracketLow->Position, 1);
        EXPECT_TRUE(J->Server);
        const THalvunoLoads& L = J->HalvunoLoads();
        EXPECT_EQ(L.Md, 3e7);
        EXPECT_EQ(L.Mk, 2e7);
        EXPECT_EQ(L.Nd, 5000);
        EXPECT_EQ(L.Vd, 10000);
        EXPECT_FALSE(L.BeamLeftExists || L.ColumnUpExists || L.ColumnDownExists);
    }
    EXPECT_TRUE(Pn.CalcAutomatic);
    EXPECT_EQ(Pn.Factors->omegarN_Central, 1);
    EXPECT_NE(dynamic_cast<TProfilePN90*>(Pn.Beam.get()), nullptr);
    EXPECT_NE(dynamic_cast<TBracketPN90*>(Pn.BracketLow.get()), nullptr);
    EXPECT_NE(dynamic_cast<THalvunoBoltsPN90*>(Pn.Bolts.get()), nullptr);
    EXPECT_NE(dynamic_cast<TSteelMaterialPN90*>(Pn.StiffMaterial.get()), nullptr);
    EXPECT_NE(dynamic_cast<TResultsHalvunoPN90*>(Pn.Results.get()), nullptr);
    EXPECT_NE(dynamic_cast<TProfileEC3*>(En.Column.get()), nullptr);
    EXPECT_NE(dynamic_cast<TStiffFlangeBeamEC3*>(En.StiffUp.get()), nullptr);
    EXPECT_NE(dynamic_cast<TPlateEC3*>(En.PlateWeb.get()), nullptr);
    EXPECT_NE(dynamic_cast<TSteelMaterialEC3*>(En.StiffMaterial.get()), nullptr);
    EXPECT_NE(dynamic_cast<TResultsHalvunoEC3*>(En.Results.get()), nullptr);
    EXPECT_EQ(En.gammaM0, 1.0);
    EXPECT_EQ(En.gammaM1, 1.0);
    EXPECT_EQ(En.gammaM2, 1.25);
    EXPECT_EQ(En.gammaM3, 1.25);
    EXPECT_EQ(En.gammaM3ser, 1.1);
    // One row has no spacing.
    Pn.Bolts->SetRowCount(1);
    EXPECT_EQ(Pn.Bolts->MinSpacing(), 0);
}

TEST_F(HalvunoJoint, PlateHeightFollowsBeamSlopeProjectionsAndFlangeElements)
{
    THalvunoPN90 J;
    J.UpdatePlateHeight();
    EXPECT_DOUBLE_EQ(J.Plate->Height, J.Beam->Height + 90);

    // 360/cos 10° = 360/0.984808 = 365.5536 (hand-computed), + 70 + 20.
    J.Beam->SetHeight(360);
    J.Angle = 10;
    J.UpdatePlateHeight();
    EXPECT_NEAR(J.Plate->Height, 455.5536, 1e-4);

    // An upper stiffener (height 60) and a lower bracket (150) add their heights.
    J.ElementFlangeUpper = 1;
    J.ElementFlangeLower = 2;
    J.UpdatePlateHeight();
    EXPECT_NEAR(J.Plate->Height, 360 / std::cos(10 * std::numbers::pi / 180) + 90 + 210, 1e-9);
    // The upper bracket and the lower stiffener the other way round.
    J.ElementFlangeUpper = 2;
    J.ElementFlangeLower = 1;
    J.BracketUp->SetPlateHeight(100);
    J.UpdatePlateHeight();
    EXPECT_NEAR(J.Plate->Height, 360 / std::cos(10 * std::numbers::pi / 180) + 90 + 160, 1e-9);
    // The setter keeps it positive; UpdateGeometry refuses such a beam before it derives
    // anything.
    J.Beam->Height = 0;
    J.ep1 = J.ep2 = 0;
    J.ElementFlangeUpper = J.ElementFlangeLower = 0;
    const double Before = J.Plate->Height;
    EXPECT_THROW(J.UpdateGeometry(), TCalculationInputError);
    EXPECT_EQ(J.Plate->Height, Before);
    J.UpdatePlateHeight();
    EXPECT_EQ(J.Plate->Height, 1e-11);

    J.SetElementColumnWeb(2);
    EXPECT_EQ(J.ElementColumnWeb, 2);
}

std::vector<uint16_t> Ids(const THalvuno& J)
{
    std::vector<uint16_t> List;
    for (const auto& E : J.Messages->List)
        List.push_back(E->TextId - 1700);
    return List;
}

TEST_F(HalvunoJoint, DetailingMessagesOfBothCodes)
{
    THalvunoPN90 J;
    J.THalvuno::CheckGeometry();
    EXPECT_TRUE(J.Messages->List.empty());

    // lp 135 < bfb 150 (message 1); bfb 150 > bfc 135 (3).
    J.Beam->SetFlangeWidth(150);
    J.THalvuno::CheckGeometry();
    EXPECT_EQ(Ids(J), (std::vector<uint16_t>{1, 3}));
    const TError& First = *J.Messages->List[0];
    EXPECT_EQ(First.Category, 18);
    EXPECT_EQ(First.Kind, 3);
    EXPECT_EQ(First.PictureId, 1901);
    EXPECT_EQ(First.Name1, "l{p}");
    EXPECT_EQ(First.Name2, "b{fb}");
    EXPECT_EQ(First.Value1, 135);
    EXPECT_EQ(First.Value2, 150);
    EXPECT_EQ(J.Messages->List[1]->PictureId, 1903);

    // lp 160 > bfc 135 (2).
    J.Beam->SetFlangeWidth(135);
    J.Plate->SetPlateLength(160);
    J.THalvuno::CheckGeometry();
    EXPECT_EQ(Ids(J), (std::vector<uint16_t>{2}));
    EXPECT_EQ(J.Messages->List[0]->PictureId, 1902);
    EXPECT_EQ(J.Messages->List[0]->Name2, "b{fc}");

    // ep1 9 < 7·√2 = 9.899 (21); the same for ep2 (22).
    J.Plate->SetPlateLength(135);
    J.ep1 = 9;
    J.ep2 = 9.9;
    J.THalvuno::CheckGeometry();
    ASSERT_EQ(Ids(J), (std::vector<uint16_t>{21}));
    const TError& Weld = *J.Messages->List[0];
    EXPECT_EQ(Weld.Kind, 2);
    EXPECT_EQ(Weld.PictureId, 1913);
    EXPECT_EQ(Weld.Relation, relLess);
    EXPECT_EQ(Weld.Name1, "e{p1}");
    EXPECT_EQ(Weld.Name2, "a{f}*@Ö2 = 7.00[mm]*@Ö2");
    EXPECT_NE(Weld.Name2Html.find("a{f}*@Ö2 = 7.00"), std::string::npos);
    EXPECT_NE(Weld.Name2Html, Weld.Name2);
    EXPECT_NEAR(Weld.Value2, 9.899, 5e-4);
    J.ep2 = 9;
    J.THalvuno::CheckGeometry();
    EXPECT_EQ(Ids(J), (std::vector<uint16_t>{21, 22}));
    EXPECT_EQ(J.Messages->List[1]->PictureId, 1914);
    EXPECT_EQ(J.Messages->List[1]->Name1, "e{p2}");

    // An element at a flange leaves no room question there.
    for (uint8_t Element : {1, 2}) {
        J.ElementFlangeUpper = Element;
        J.ElementFlangeLower = 0;
        J.THalvuno::CheckGeometry();
        EXPECT_EQ(Ids(J), (std::vector<uint16_t>{22}));
        J.ElementFlangeUpper = 0;
        J.ElementFlangeLower = Element;
        J.THalvuno::CheckGeometry();
        EXPECT_EQ(Ids(J), (std::vector<uint16_t>{21}));
    }

    // A welded joint has no end plate: none of these.
    J.ElementFlangeLower = 0;
    J.Beam->SetFlangeWidth(150);
    J.Plate->SetPlateLength(160);
    J.TypeConnection = 1;
    J.THalvuno::CheckGeometry();
    EXPECT_TRUE(J.Messages->List.empty());
}

TEST_F(HalvunoJoint, TheServerObjectLivesAsLongAsTheJoint)
{
    EXPECT_EQ(Alive(), 0);
    {
        THalvunoEC3 J;
        EXPECT_GT(Alive(), 0);
        // The factors reach the server at once.
        J.SetGammaM0(1.05);
        J.SetGammaM1(1.1);
        J.SetGammaM2(1.3);
        double M0 = 0, M1 = 0, M2 = 0;
        J.Server->get_gammaM0(&M0);
        J.Server->get_gammaM1(&M1);
        J.Server->get_gammaM2(&M2);
        EXPECT_EQ(M0, 1.05);
        EXPECT_EQ(M1, 1.1);
        EXPECT_EQ(M2, 1.3);
        EXPECT_EQ(J.gammaM2, 1.3);
        {
            THalvunoPN90 Second;
            EXPECT_NE(Second.Server.Get(), static_cast<usterna::ISeRiQuorlin*>(J.Server.Get()));
        }
    }
    EXPECT_EQ(Alive(), 0);
}

TEST_F(HalvunoJoint, WithoutARegisteredServerNoJointIsMade)
{
    Registry.Write("");
    vcom::ReloadRegistry();
    for (bool En : {false, true}) {
        try {
            if (En)
                THalvunoEC3 J;
            else
                THalvunoPN90 J;
            ADD_FAILURE() << "a joint was made without its server";
        } catch (const vcom::ComError& Error) {
            const std::string Text = Error.what();
            EXPECT_NE(Text.find("Usterna.SeRiQuorlin"), std::string::npos) << Text;
            EXPECT_NE(Text.find(Registry.File.string()), std::string::npos) << Text;
        }
        EXPECT_EQ(Alive(), 0);
    }
}

} // namespace
