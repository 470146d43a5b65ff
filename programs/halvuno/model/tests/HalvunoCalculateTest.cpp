// The joint calculated through the real server module: the transfer of every input, the
// refusal of input outside the server's contract, the bolt grade, both codes end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <type_traits>

#include "Global.h"
#include "HalvunoHandJoint.h"
#include "HalvunoInputText.h"
#include "JointFixture.h"
#include "ResourceLibrary.h"

using namespace usterna;

namespace {

class HalvunoCalculate : public TJointFixture {};

template <class I, class Owner, class Getter> vcom::ComPtr<I> Child(Owner& O, Getter Get)
{
    vcom::ComPtr<I> Sub;
    vcom::Check((O.*Get)(Sub.Put()), "child");
    return Sub;
}

template <class I, class T> T Read(I& Object, HRESULT (I::*Get)(T*))
{
    T Value{};
    vcom::Check((Object.*Get)(&Value), "read");
    return Value;
}

template <class TJoint> void CalculateAll(TJoint& J)
{
    J.UpdateGeometry();
    J.SendLoads();
    J.Calculate();
}

TEST_F(HalvunoCalculate, EveryInputReachesItsServerProperty)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    // A distinct value in every field the transfer reads.
    J.Category = 4;
    J.ElementFlangeUpper = 1;
    J.ElementFlangeLower = 2;
    J.Angle = 5;
    J.StiffUp->SetPlateLength(101);
    J.StiffUp->SetPlateHeight(61);
    J.StiffUp->SetPlateThickness(11);
    J.StiffUp->c = 21;
    J.StiffLow->SetPlateLength(102);
    J.StiffLow->SetPlateHeight(62);
    J.StiffLow->SetPlateThickness(12);
    J.StiffLow->c = 22;
    J.BracketLow->SetPlateLength(251);
    J.BracketLow->SetPlateHeight(151);
    J.BracketLow->SetPlateThickness(7);
    J.BracketLow->bf = 136;
    J.BracketLow->tf = 9;
    J.BracketLow->c = 23;
    J.BracketLow->Section->SetRootRadius(13);
    J.Bolts->Bolt->ShearPart = 1;
    J.Bolts->W2 = 55;
    J.Bolts->BoltsInRow.SetItem(1, 4);
    J.Welds->awsu = 4.1;
    J.Welds->awsl = 4.2;
    J.Welds->awbfu = 4.3;
    J.Welds->awbwu = 4.4;
    J.Welds->awbfl = 4.5;
    J.Welds->awbwl = 4.6;
    J.Welds->WeldsType = 1;
    J.ElementColumnWeb = 2;
    J.ThickStiffColWebBeamFlangeUp = 13;
    J.ThickStiffColWebBeamFlangeLow = 14;
    J.ThickStiffColWebBracketUp = 15;
    J.ThickStiffColWebBracketLow = 16;
    J.StiffColWebBeamFlangeUpExist = false;
    J.StiffColWebBracketLowExist = true;
    J.ColumnPosition = 1;
    J.CalcAutomatic = false;
    J.Factors->omegat3M = 0.7;
    J.Factors->omegarN_Central = 0.9;
    THalvunoLoads& L = J.HalvunoLoads();
    L.Nd = 1, L.Vd = 2, L.Md = 3, L.Nk = 4, L.Vk = 5, L.Mk = 6;
    J.UpdateGeometry();
    J.SendLoads();

    ISeRiQuorlin& S = *J.Server.Get();
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_Category), E_CATEGORY);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ElementFlangeUpper), ELEMENT_STIFFENER);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ElementFlangeLower), ELEMENT_BRACKET);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_TypeConnection), BOLTED_CONNECTION);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ElementColumnWeb), WEB_PLATES);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ColumnPosition), COLUMN_WEB);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ThickStiffColWebBeamFlangeUp), 13);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ThickStiffColWebBeamFlangeLow), 14);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ThickStiffColWebBracketUp), 15);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_ThickStiffColWebBracketLow), 16);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_StiffColWebBeamFlangeUpExist), vcom::VARIANT_FALSE);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_StiffColWebBeamFlangeLowExist), vcom::VARIANT_TRUE);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_StiffColWebBracketUpExist), vcom::VARIANT_FALSE);
    EXPECT_EQ(Read(S, &ISeRiQuorlin::get_StiffColWebBracketLowExist), vcom::VARIANT_TRUE);

    auto C = Child<ISeRiColumn>(S, &ISeRiQuorlin::get_Column);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_hc), 300);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_bfc), 300);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_tfc), 19);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_twc), 11);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_rc), 27);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_ProfileType), PROFILE_ROLLED);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_fdc), 205);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_Rec), 225);
    EXPECT_EQ(Read(*C.Get(), &ISeRiColumn::get_Rmc), 375);

    auto B = Child<ISeRiBeam>(S, &ISeRiQuorlin::get_Beam);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_hb), 300);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_bfb), 150);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_tfb), 10.7);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_twb), 7.1);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_rb), 15);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_Angle), 5);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_Ab), J.Beam->SectionArea());
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_Iyb), J.Beam->InertiaY());
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_fdb), 215);
    EXPECT_EQ(Read(*B.Get(), &ISeRiBeam::get_Reb), 235);

    auto P = Child<ISeRiPlate>(S, &ISeRiQuorlin::get_Plate);
    EXPECT_EQ(Read(*P.Get(), &ISeRiPlate::get_hp), J.Plate->Height);
    EXPECT_NEAR(J.Plate->Height, 300 / std::cos(5 * std::numbers::pi / 180) + 90 + 61 + 151, 1e-9);
    EXPECT_EQ(Read(*P.Get(), &ISeRiPlate::get_lp), 135);
    EXPECT_EQ(Read(*P.Get(), &ISeRiPlate::get_tp), 20);
    EXPECT_EQ(Read(*P.Get(), &ISeRiPlate::get_ep1), 70);
    EXPECT_EQ(Read(*P.Get(), &ISeRiPlate::get_ep2), 20);
    EXPECT_EQ(Read(*P.Get(), &ISeRiPlate::get_fdp), 205);

    for (const auto& [Get, Part] : {std::pair{&ISeRiQuorlin::get_StiffUp, J.StiffUp.get()},
                                    std::pair{&ISeRiQuorlin::get_StiffLow, J.StiffLow.get()}}) {
        auto St = Child<ISeRiStiffener>(S, Get);
        EXPECT_EQ(Read(*St.Get(), &ISeRiStiffener::get_ls), Part->Length);
        EXPECT_EQ(Read(*St.Get(), &ISeRiStiffener::get_hs), Part->Height);
        EXPECT_EQ(Read(*St.Get(), &ISeRiStiffener::get_ts), Part->Thickness);
        EXPECT_EQ(Read(*St.Get(), &ISeRiStiffener::get_cs), Part->c);
        EXPECT_GT(Read(*St.Get(), &ISeRiStiffener::get_fds), 0);
    }
    auto K = Child<ISeRiBracket>(S, &ISeRiQuorlin::get_BracketLow);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_lb), 251);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_hb), 151);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_twb), 7);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_bfb), 136);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_tfb), 9);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_rb), 13);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_cb), 23);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_BracketType), BRACKET_CUT_PROFILE);

    auto Bo = Child<ISeRiBolts>(S, &ISeRiQuorlin::get_Bolts);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_d), 20);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_d0), 22);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_Rows), 3);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_AreaS), 245);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_ShearPart), PART_THREADED);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_w1), 70);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_w2), 55);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_Grade), GRADE_8_8);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_a1), 40);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_Rmb), 830);
    EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_Reb), 660);

    auto W = Child<ISeRiWelds>(S, &ISeRiQuorlin::get_Welds);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_Aww), 5);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_Awf), 7);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_awsu), 4.1);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_awsl), 4.2);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_awbfu), 4.3);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_awbwu), 4.4);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_awbfl), 4.5);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_awbwl), 4.6);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_WeldsType), WELDS_BUTT);

    auto F = Child<ISeRiDistributionFactors>(S, &ISeRiQuorlin::get_Factors);
    EXPECT_EQ(Read(*F.Get(), &ISeRiDistributionFactors::get_CalcAutomatic), vcom::VARIANT_FALSE);
    EXPECT_EQ(Read(*F.Get(), &ISeRiDistributionFactors::get_omegat3M), 0.7);
    EXPECT_EQ(Read(*F.Get(), &ISeRiDistributionFactors::get_omegarN_Central), 0.9);

    auto Lo = Child<ISeRiLoads>(S, &ISeRiQuorlin::get_Loads);
    EXPECT_EQ(Read(*Lo.Get(), &ISeRiLoads::get_Nd), 1);
    EXPECT_EQ(Read(*Lo.Get(), &ISeRiLoads::get_Vd), 2);
    EXPECT_EQ(Read(*Lo.Get(), &ISeRiLoads::get_Md), 3);
    EXPECT_EQ(Read(*Lo.Get(), &ISeRiLoads::get_Nk), 4);
    EXPECT_EQ(Read(*Lo.Get(), &ISeRiLoads::get_Vk), 5);
    EXPECT_EQ(Read(*Lo.Get(), &ISeRiLoads::get_Mk), 6);
    EXPECT_EQ(Read(*Lo.Get(), &ISeRiLoads::get_LoadsType), LOADS_STATIC);
}

TEST_F(HalvunoCalculate, AWeldedBracketLeavesItsProfileTypeAndOneRowSendsNoSpacing)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.ElementFlangeUpper = 2;
    {
        auto K = Child<ISeRiBracket>(*J.Server.Get(), &ISeRiQuorlin::get_BracketUp);
        vcom::Check(K->put_ProfileType(PROFILE_WELDED), "ProfileType");
    }
    J.BracketUp->BracketType = 1;
    J.Bolts->SetRowCount(1);
    J.Bolts->BoltsInRow.SetItem(0, 4);
    J.Bolts->W2 = 30;
    J.UpdateGeometry();
    auto K = Child<ISeRiBracket>(*J.Server.Get(), &ISeRiQuorlin::get_BracketUp);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_BracketType), BRACKET_WELD_PLATES);
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_ProfileType), PROFILE_WELDED);
    // A cut bracket sends its section's type.
    J.BracketUp->BracketType = 0;
    J.UpdateGeometry();
    EXPECT_EQ(Read(*K.Get(), &ISeRiBracket::get_ProfileType), PROFILE_ROLLED);
    // One row of four: the server calculates it as exactly that.
    J.SendLoads();
    J.Calculate();
    auto R = Child<ISeRiResultsPN90>(*J.Server.Get(), &ISeRiQuorlin::get_ResultsPN90);
    auto Bolts = Child<ISeRiResultsBoltsPN90>(*R.Get(), &ISeRiResultsPN90::get_Bolts);
    EXPECT_EQ(Read(*Bolts.Get(), &ISeRiResultsBoltsPN90::get_RowsCount), 1);
}

TEST_F(HalvunoCalculate, InputOutsideTheContractIsRefusedBeforeAnythingIsSent)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    CalculateAll(J);
    const double Height = J.Plate->Height;
    const struct
    {
        const char* Field;
        uint16_t Reason;
        std::function<void(THalvunoPN90&)> Spoil;
    } Cases[] = {
        {"Bolts.BoltsInRow[2]", halvunotext::BoltsInRow, [](THalvunoPN90& j) { j.Bolts->BoltsInRow.SetItem(1, 3); }},
        {"Category", halvunotext::CategoryNotRigid, [](THalvunoPN90& j) { j.Category = 1; }},
        {"Bolts.Bolt.LoadType", halvunotext::LoadKind,
         [](THalvunoPN90& j) { static_cast<TBoltPN90&>(*j.Bolts->Bolt).LoadType = 2; }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Field);
        THalvunoPN90 Spoilt;
        MakeHandJoint(Spoilt);
        Case.Spoil(Spoilt);
        Spoilt.Plate->SetPlateHeight(123);
        // The previous run of this server object sent the hand joint.
        Spoilt.Server = J.Server;
        const auto Problems = Spoilt.CalculationInputProblems();
        ASSERT_EQ(Problems.size(), 1u);
        EXPECT_EQ(Problems[0].Field, Case.Field);
        EXPECT_EQ(Problems[0].ReasonId, Case.Reason);
        EXPECT_THROW(Spoilt.UpdateGeometry(), TCalculationInputError);
        EXPECT_THROW(Spoilt.SendLoads(), TCalculationInputError);
        EXPECT_THROW(Spoilt.Calculate(), TCalculationInputError);
        EXPECT_EQ(Spoilt.Plate->Height, 123); // not even the plate height was derived
        auto Bo = Child<ISeRiBolts>(*J.Server.Get(), &ISeRiQuorlin::get_Bolts);
        EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_Rows), 3);
        EXPECT_EQ(Read(*J.Server.Get(), &ISeRiQuorlin::get_Category), D_CATEGORY);
        auto P = Child<ISeRiPlate>(*J.Server.Get(), &ISeRiQuorlin::get_Plate);
        EXPECT_EQ(Read(*P.Get(), &ISeRiPlate::get_hp), Height);
        Spoilt.Server.Reset();
    }
}

TEST_F(HalvunoCalculate, EveryReasonIsRefusedNamingItsField)
{
    const double Nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* Field;
        uint16_t Reason;
        std::function<void(THalvuno&)> Spoil;
    } Cases[] = {
        {"TypeConnection", halvunotext::JointKind, [](THalvuno& j) { j.TypeConnection = 2; }},
        {"ColumnPosition", halvunotext::ColumnPosition, [](THalvuno& j) { j.ColumnPosition = 2; }},
        {"ElementFlangeUpper", halvunotext::UpperElement, [](THalvuno& j) { j.ElementFlangeUpper = 3; }},
        {"ElementFlangeLower", halvunotext::LowerElement, [](THalvuno& j) { j.ElementFlangeLower = 3; }},
        {"ElementColumnWeb", halvunotext::ColumnWebElement, [](THalvuno& j) { j.ElementColumnWeb = 3; }},
        {"Welds.WeldsType", halvunotext::WeldsKind, [](THalvuno& j) { j.Welds->WeldsType = 2; }},
        {"Bolts.Bolt.ShearPart", halvunotext::ShearPlane, [](THalvuno& j) { j.Bolts->Bolt->ShearPart = 2; }},
        {"BracketUp.BracketType", halvunotext::BracketKind,
         [](THalvuno& j) { j.ElementFlangeUpper = 2; j.BracketUp->BracketType = 2; }},
        {"Bolts.Rows", halvunotext::NoBoltRow, [](THalvuno& j) {
             j.Bolts->Rows = 0; j.Bolts->RowSpacings.ClearItems(); j.Bolts->BoltsInRow.ClearItems(); }},
        {"Bolts.Rows", halvunotext::RowListsDisagree, [](THalvuno& j) { j.Bolts->Rows = 4; }},
        {"Bolts.RowSpacings[2]", inputtext::NotPositive, [](THalvuno& j) { j.Bolts->RowSpacings.SetItem(1, 0); }},
        {"Plate.Height", halvunotext::PlateTooShort, [](THalvuno& j) { j.Bolts->A1 = 140; }},
        {"Bolts.A1", inputtext::NotPositive, [](THalvuno& j) { j.Bolts->A1 = 0; }},
        {"Bolts.W1", halvunotext::NoRoomForWebWeld, [](THalvuno& j) { j.Bolts->W1 = 7.1 + 22 + 2 * std::sqrt(2) * 5; }},
        {"Bolts.W2", inputtext::NotPositive,
         [](THalvuno& j) { j.Bolts->BoltsInRow.SetItem(0, 4); j.Bolts->W2 = 0; }},
        {"Bolts.Bolt.AreaS", inputtext::NotPositive,
         [](THalvuno& j) { j.Bolts->Bolt->SetBoltClass(UserBoltClass); j.Bolts->Bolt->AreaS = 0; }},
        {"Plate.Thickness", inputtext::NotPositive, [](THalvuno& j) { j.Plate->Thickness = 0; }},
        {"Beam.Angle", inputtext::SlopeTooSteep, [](THalvuno& j) { j.Angle = -90; }},
        {"Beam.Height", halvunotext::WebWithoutHeight, [](THalvuno& j) { j.Beam->SetFlangeThickness(140); }},
        {"StiffUp.Height", inputtext::NotPositive, [](THalvuno& j) { j.ElementFlangeUpper = 1; j.StiffUp->Height = 0; }},
        {"StiffLow.c", inputtext::ChamferNotBelowHeight,
         [](THalvuno& j) { j.ElementFlangeLower = 1; j.StiffLow->c = j.StiffLow->Height; }},
        {"BracketLow.Length", inputtext::NotPositive,
         [](THalvuno& j) { j.ElementFlangeLower = 2; j.BracketLow->Length = -1; }},
        {"BracketUp.c", inputtext::ChamferNotBelowHeight,
         [](THalvuno& j) { j.ElementFlangeUpper = 2; j.BracketUp->c = 200; }},
        {"Welds.af", inputtext::NotPositive, [](THalvuno& j) { j.Welds->af = 0; }},
        {"Welds.awbwl", inputtext::NotPositive, [](THalvuno& j) { j.ElementFlangeLower = 2; j.Welds->awbwl = 0; }},
        {"Loads.Mk", inputtext::NotFinite, [Nan](THalvuno& j) { j.HalvunoLoads().Mk = Nan; }},
        {"ThickStiffColWebBracketUp", inputtext::NotFinite,
         [Nan](THalvuno& j) { j.ThickStiffColWebBracketUp = Nan; }},
        {"Beam.Material.Fd", inputtext::NotPositive,
         [](THalvuno& j) { static_cast<TSteelMaterialPN90&>(*j.Beam->Material).Fd = 0; }},
        {"Bolts.Bolt.Rm", inputtext::NotPositive,
         [](THalvuno& j) { static_cast<TBoltPN90&>(*j.Bolts->Bolt).Rm = 0; }},
        {"Factors.omegar2M", inputtext::Negative, [](THalvuno& j) {
             auto& p = static_cast<THalvunoPN90&>(j); p.CalcAutomatic = false; p.Factors->omegar2M = -0.1; }},
    };
    WorkStringsLib = LoadResourceLibrary("VedoStrEN.dll", ProgramFolder());
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Field);
        THalvunoPN90 J;
        MakeHandJoint(J);
        ASSERT_TRUE(J.CalculationInputProblems().empty());
        Case.Spoil(J);
        const auto Problems = J.CalculationInputProblems();
        ASSERT_FALSE(Problems.empty());
        EXPECT_EQ(Problems[0].Field, Case.Field);
        EXPECT_EQ(Problems[0].ReasonId, Case.Reason);
        // The line the user reads holds the reason of the work language.
        EXPECT_NE(ProblemText(Problems[0]).find(LoadWorkString(Case.Reason)), std::string::npos);
        EXPECT_FALSE(LoadWorkString(Case.Reason).empty());
        EXPECT_THROW(J.Calculate(), TCalculationInputError);
    }
    // The EN joint's own: its strengths and partial factors.
    const struct
    {
        const char* Field;
        std::function<void(THalvunoEC3&)> Spoil;
    } EnCases[] = {
        {"Bolts.Bolt.Fub", [](THalvunoEC3& j) { static_cast<TBoltEC3&>(*j.Bolts->Bolt).Fub = 0; }},
        {"Column.Material.Fy", [](THalvunoEC3& j) { static_cast<TSteelMaterialEC3&>(*j.Column->Material).Fy = -1; }},
        {"gammaM2", [](THalvunoEC3& j) { j.gammaM2 = 0; }},
    };
    for (const auto& Case : EnCases) {
        SCOPED_TRACE(Case.Field);
        THalvunoEC3 J;
        MakeHandJoint(J);
        ASSERT_TRUE(J.CalculationInputProblems().empty());
        Case.Spoil(J);
        const auto Problems = J.CalculationInputProblems();
        ASSERT_EQ(Problems.size(), 1u);
        EXPECT_EQ(Problems[0].Field, Case.Field);
        EXPECT_EQ(Problems[0].ReasonId, inputtext::NotPositive);
    }
    // A PN-90 spacing is a`{i} on its frame, an EN one p`{i}.
    THalvunoEC3 En;
    MakeHandJoint(En);
    En.Bolts->RowSpacings.SetItem(0, 0);
    EXPECT_EQ(En.CalculationInputProblems().at(0).Symbol, "p`{1}");
    // Every reason of the block exists in both languages.
    const auto Polish = LoadResourceLibrary("VedoStrPL.dll", ProgramFolder());
    const auto English = LoadResourceLibrary("VedoStrEN.dll", ProgramFolder());
    for (uint16_t Id = 9800; Id <= 9817; ++Id) {
        EXPECT_FALSE(Polish->String(Id).value_or("").empty()) << Id;
        EXPECT_FALSE(English->String(Id).value_or("").empty()) << Id;
    }
}

TEST_F(HalvunoCalculate, TheBoltGradeIsSentByTheClassName)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.Bolts->Bolt->SetBoltClass(8); // 10.9, Rm 1040
    J.Bolts->Bolt->ShearPart = 1;   // thread in the shear plane
    CalculateAll(J);
    auto R = Child<ISeRiResultsPN90>(*J.Server.Get(), &ISeRiQuorlin::get_ResultsPN90);
    auto Bolts = Child<ISeRiResultsBoltsPN90>(*R.Get(), &ISeRiResultsPN90::get_Bolts);
    // 0.45·Rm·A_s·0.8 = 0.45·1040·245·0.8 (the reduced area of a threaded 10.9 bolt).
    EXPECT_NEAR(Read(*Bolts.Get(), &ISeRiResultsBoltsPN90::get_SRv), 91728, 1e-6);

    const struct
    {
        uint8_t Index;
        SERI_BOLT_GRADE Grade;
    } Grades[] = {{0, GRADE_3_6},  {1, GRADE_4_6},  {2, GRADE_USER}, {3, GRADE_5_6},  {4, GRADE_5_8},
                  {5, GRADE_6_6},  {6, GRADE_6_8},  {7, GRADE_8_8},  {8, GRADE_10_9}, {9, GRADE_12_9},
                  {10, GRADE_4_6}, {11, GRADE_USER}, {12, GRADE_5_6}, {13, GRADE_5_8}, {14, GRADE_6_8},
                  {15, GRADE_8_8}, {16, GRADE_10_9}, {UserBoltClass, GRADE_USER}};
    TBoltEC3 Bolt;
    for (const auto& G : Grades) {
        Bolt.SetBoltClass(G.Index);
        EXPECT_EQ(ServerBoltGrade(Bolt), G.Grade) << int(G.Index);
    }
}

TEST_F(HalvunoCalculate, PN90HandJointEndToEnd)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    CalculateAll(J);
    // κ·2·σ⊥/fd at the flange welds, 0.7·2·118.69/205 (the server's hand-worked joint).
    EXPECT_NEAR(J.Results->MaxRatio(), 0.8106, 1e-4);
    J.CalcAutomatic = false; // every factor 1
    CalculateAll(J);
    auto R = Child<ISeRiResultsPN90>(*J.Server.Get(), &ISeRiQuorlin::get_ResultsPN90);
    auto Bolts = Child<ISeRiResultsBoltsPN90>(*R.Get(), &ISeRiResultsPN90::get_Bolts);
    // S_Rt·Σ m·ω·z with every ω 1: 132 177.5·2·(324.65 + 244.65); the third row lies below z_min.
    EXPECT_NEAR(Read(*Bolts.Get(), &ISeRiResultsBoltsPN90::get_MRjd), 150.497e6, 1e3);
}

TEST_F(HalvunoCalculate, EN1993HandJointRecordsTheComputedRatioAndWhatIsMissing)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    EXPECT_FALSE(J.IsComplete());
    // A new joint has a server object of its own: a1 can only come from this run.
    CalculateAll(J);
    {
        auto Bo = Child<ISeRiBolts>(*J.Server.Get(), &ISeRiQuorlin::get_Bolts);
        EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_e1), 40);
        EXPECT_EQ(Read(*Bo.Get(), &ISeRiBolts::get_a1), 40);
    }
    // The weld point's ratio of the server's EN hand joint; never the old fixed 1.99.
    EXPECT_NEAR(J.Results->MaxRatio(), 0.6594, 1e-4);
    EXPECT_FALSE(J.IsComplete());
    EXPECT_TRUE(J.MissingComponents() & 1); // the bolted tension zone
    auto W = Child<ISeRiWelds>(*J.Server.Get(), &ISeRiQuorlin::get_Welds);
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_Betaw), 0.8);

    // The welded joint on an unstiffened column web.
    J.TypeConnection = 1;
    J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
    CalculateAll(J);
    EXPECT_TRUE(J.IsComplete());
    EXPECT_EQ(J.MissingComponents(), 0);
    EXPECT_NEAR(J.Results->MaxRatio(), 0.9164, 1e-4);
    const TResultsZoneCompressionEC3& Z = *J.EC3Results().ZoneCompression;
    EXPECT_NEAR(Z.omega, 0.8235, 1e-4);
    EXPECT_NEAR(Z.d_wc, 208, 1e-9);
    EXPECT_NEAR(Z.k_wc, 1, 1e-12);
    EXPECT_NEAR(Z.b_eff_c_wc, 260.50, 0.01);
    EXPECT_NEAR(Z.rho, 1, 1e-12);
    EXPECT_NEAR(Z.lambda_p, 0.660, 1e-3);
    EXPECT_NEAR(Z.F_c_wc_Rd, 554546, 1);

    // β_w of S355 parts; of a welded joint the beam's and the column's steel.
    for (TSteelMaterial* M : {J.Beam->Material.get(), J.Column->Material.get()})
        M->SetGrade(30);
    J.UpdateGeometry();
    EXPECT_EQ(Read(*W.Get(), &ISeRiWelds::get_Betaw), 0.9);
}

} // namespace
