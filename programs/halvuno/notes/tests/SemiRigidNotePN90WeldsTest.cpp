// The weld group and its check points, printed for the hand-worked joint the real server
// calculated: an IPE 300 (b 150, t_w 7.1, t_f 10.7, r 15) welded with a_f 7 and a_w 5; with the
// column web stiffened opposite both flanges the flange welds run over the full width.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PN90NoteFixture.h"

using namespace usterna;

namespace {

// Second moments in cm⁴ and moduli in cm³, as the hand values are given.
class SemiRigidPN90Welds : public TPN90NoteFixture
{
protected:
    void SetUp() override
    {
        TPN90NoteFixture::SetUp();
        Units->SetSectionUnit(1);
    }
};

std::string RowColour(const std::string& Page, const std::string& Text)
{
    const size_t At = Page.find(MarkupToHtml(Text));
    if (At == std::string::npos)
        return "missing";
    return Page.substr(Page.rfind("BGCOLOR=", At) + 8, 7);
}

double Width(ISeRiResultsPN90& R, vcom::HRESULT (ISeRiResultsPN90::*Get)(ISeRiResultsFlangeBeamPN90**))
{
    vcom::ComPtr<ISeRiResultsFlangeBeamPN90> F;
    vcom::Check((R.*Get)(F.Put()), "flange");
    double be = 0;
    vcom::Check(F->get_be(&be), "be");
    return be;
}

std::string WeldGroup(THTMLNote& Note, THalvunoPN90& J, TJointResults& R, bool AllStiffened)
{
    TSemiRigidNotePN90 W(Note);
    ISeRiResultsPN90& Res = *R.Results.Get();
    return Written(Note, [&] {
        W.WriteWeldGroupProperties(J.ElementFlangeUpper, J.ElementFlangeLower,
                                   AllStiffened || J.StiffColWebBeamFlangeUpExist,
                                   AllStiffened || J.StiffColWebBeamFlangeLowExist,
                                   AllStiffened || J.StiffColWebBracketUpExist,
                                   AllStiffened || J.StiffColWebBracketLowExist, J.Angle, *J.Beam, *J.Welds,
                                   *J.StiffUp, *J.StiffLow, *J.BracketUp, *J.BracketLow,
                                   Width(Res, &ISeRiResultsPN90::get_FlangeUp), Width(Res, &ISeRiResultsPN90::get_FlangeLow),
                                   Width(Res, &ISeRiResultsPN90::get_WidthFlangeBracketUp),
                                   Width(Res, &ISeRiResultsPN90::get_WidthFlangeBracketLow), *R.Welds.Get());
    });
}

// The index (from 1) of the server's point at Position.
int32_t PointAt(ISeRiResultsWeldsPN90& Welds, int32_t Position)
{
    int32_t Count = 0;
    vcom::Check(Welds.get_PointsCount(&Count), "PointsCount");
    for (int32_t i = 1; i <= Count; ++i) {
        vcom::ComPtr<ISeRiResultsWeldsInPointPN90> P;
        vcom::Check(Welds.Points(i, P.Put()), "Points");
        int32_t Pos = -1;
        vcom::Check(P->get_Position(&Pos), "Position");
        if (Pos == Position)
            return i;
    }
    return 0;
}

// A_wfu = [150 + max(0; 150 − 7.1 − 30)]·7 = 1840.30 (the lower flange alike); A_ww =
// 2·(300 − 2·(10.7 + 15))/cos 0·5 = 2486.00; A_w = 6166.60; symmetric: e_0w = 0.
TEST_F(SemiRigidPN90Welds, WeldGroupOfTheHandJointStatesTheServersAreas)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    const std::string Page = WeldGroup(Note, J, R, false);
    EXPECT_TRUE(InOrder(Page, {
        Id(388), Id(13), Id(389),
        Line(Format("A{wfu} = [b{fb}+max(0; b{fb}-t{wb}-2*r{b})]*a{f} = [%s+max(0; %s-%s-2*%s)]*%s = %s", U(qLength, 150),
                    U(qLength, 150), U(qLength, 7.1), U(qLength, 15), U(qLength, 7), U(qArea, 1840.3))),
        Id(390), Line("A{wfl} = [b{fb}+max(0; b{fb}-t{wb}-2*r{b})]*a{f} = "), Id(375),
        Line(Format("A{ww} = 2*[(h{b}-2*(t{fb}+r{b}))/cos(@a)]*a{w} = 2*[(%s-2*(%s+%s))/cos(%s)]*%s = %s",
                    U(qLength, 300), U(qLength, 10.7), U(qLength, 15), U(qAngle, 0), U(qLength, 5), U(qArea, 2486))),
        Id(376),
        Line(Format("A{w} = A{wfu} + A{wfl} + A{ww} = %s + %s + %s = %s", U(qArea, 1840.3), U(qArea, 1840.3),
                    U(qArea, 2486), U(qArea, 6166.6))),
        Id(391), Line("e{0w} = " + U(qLength, 0)), Id(392), Line("I{w} = " + U(qInertia, 9144.79e4)),
    })) << Page;

    // Without the column-web stiffeners the server's effective widths are printed.
    const std::string Effective = [&] {
        J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
        R = Calculated(J);
        return WeldGroup(Note, J, R, false);
    }();
    EXPECT_TRUE(Has(Effective, Line("A{wfu} = [b{eu}+max(0; b{eu}-t{wb}-2*r{b})]*a{f} = ")));
    EXPECT_TRUE(Has(Effective, Line("A{wfl} = [b{el}+max(0; b{el}-t{wb}-2*r{b})]*a{f} = ")));
    // At a column web the caller hands every switch set: the full widths.
    const std::string Web = WeldGroup(Note, J, R, true);
    EXPECT_TRUE(Has(Web, Line("A{wfu} = [b{fb}+")));
    EXPECT_TRUE(Has(Web, Line("A{wfl} = [b{fb}+")));
}

// An upper bracket (l 250, h 150, t_w 7.1, b 150, t_f 10.7, r 15, c 20) and a lower stiffener:
// the sums gather every area; the bracket web runs h − c − (t_f + r)/cos β, as the server has it.
TEST_F(SemiRigidPN90Welds, FlangeElementsJoinTheSums)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.ElementFlangeUpper = 2;
    J.BracketUp->SetPlateLength(250);
    J.BracketUp->SetPlateHeight(150);
    J.BracketUp->SetPlateThickness(7.1);
    J.BracketUp->bf = 150;
    J.BracketUp->tf = 10.7;
    J.BracketUp->Section->RootRadius = 15;
    J.BracketUp->c = 20;
    J.ElementFlangeLower = 1;
    J.StiffLow->SetPlateHeight(100);
    TJointResults R = Calculated(J);
    double Awwu = 0;
    vcom::Check(R.Welds->get_Awwu(&Awwu), "Awwu");
    const double Beta = J.BracketUp->EdgeAngle(0);
    THTMLNote Note("VedoBmp");
    const std::string Page = WeldGroup(Note, J, R, false);
    EXPECT_TRUE(InOrder(Page, {
        Id(388), Id(21), Id(374), Line("A{wfbu} = [b{ebu}+max(0; b{ebu}-t{wbu}-2*r{bu})]*a{fu} = "), Id(375),
        Line(Format("A{wwu} = 2*[h{bu}-c{bu}-(t{fbu}+r{bu})/cos(@b{u})]*a{wu} = 2*[%s-%s-(%s+%s)/cos(%s)]*%s = %s",
                    U(qLength, 150), U(qLength, 20), U(qLength, 10.7), U(qLength, 15), U(qAngle, Beta), U(qLength, 5),
                    U(qArea, 2 * 5 * (150 - 20 - 25.7 / std::cos(Beta * std::acos(-1.0) / 180))))),
        Id(13), Id(389), Id(390), Id(375), Id(3040),
        Line(Format("A{wwl} = 2*(h{sl}-c{sl})*a{wsl} = 2*(%s-%s)*%s = %s", U(qLength, 100), U(qLength, 20),
                    U(qLength, 5), U(qArea, 800))),
        Id(376), Line("A{w} = A{wfbu} + A{wfu} + A{wfl} + A{wwu} + A{ww} + A{wwl} = "),
    })) << Page;
    EXPECT_NEAR(Awwu, 2 * 5 * (150 - 20 - 25.7 / std::cos(Beta * std::acos(-1.0) / 180)), 1e-9);
}

TEST_F(SemiRigidPN90Welds, InteractionExpressionHoldsThePresentComponents)
{
    const struct
    {
        double S, T1, T2;
        const char* Expected;
    } Cases[] = {
        {1, 0, 0, "@Ö[@s{@^}{^2}]"},
        {1, 1, 1, "@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})]"},
        {0, 0, 1, "@Ö[3*(@t{II}{^2})]"},
        {-1, -1, 0, "@Ö[@s{@^}{^2}+3*(@t{@^}{^2})]"},
        {1e-12, 0, -1, "@Ö[3*(@t{II}{^2})]"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TSemiRigidNote::InteractionExpression(Case.S, Case.T1, Case.T2), Case.Expected);
}

// The upper flange point: W_w = 9144.79 cm⁴ / 153.5 mm = 595.75 cm³; σ_M = 100/595.75 = 167.86;
// σ⊥ = τ⊥ = 167.86/√2 = 118.69; |σ⊥| ≤ 205 (0.58); 0.7·√(118.69² + 3·118.69²) = 166.17 ≤ 205
// (0.81). The upper web point adds τ∥ = 100 kN / 2486 mm² = 40.23.
TEST_F(SemiRigidPN90Welds, CheckPointsOfTheHandJoint)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const int32_t Flange = PointAt(*R.Welds.Get(), 3), Web = PointAt(*R.Welds.Get(), 4);
    ASSERT_GT(Flange, 0);
    ASSERT_GT(Web, 0);
    const std::string Page =
        Written(Note, [&] { W.WriteWeldPointCheck(Flange, 0, 0, *R.Welds.Get(), 205, 100e6, 100e3, 0); });
    EXPECT_TRUE(InOrder(Page, {
        "<table width=\"100%\" border=\"1\" rules=\"none\">", Id(378), Line("z{i} = " + U(qLength, 153.5)), Id(377),
        "rowspan=\"13\"><img src=\"./" + Picture(TSemiRigidNote::WeldPointPicture(0, 0, 3)) + "\"/>",
        Line("W{w} = " + U(qModulus, 595.75e3)), Id(178),
        Line(Format("@s{N} = N{0}/A{w} = %s/%s = %s", U(qForce, 0), U(qArea, 6166.6), U(qStress, 0))), Id(180),
        Line(Format("@s{M} = M{0}/W{w} = %s/%s = %s", U(qMoment, 100e6), U(qModulus, 595.75e3), U(qStress, 167.86))),
        Id(210), Line(Format("@s = @s{N} + @s{M} = %s + %s = %s", U(qStress, 0), U(qStress, 167.86), U(qStress, 167.86))),
        Id(93), Line(Format("@s{@^} = @s/@Ö2 = %s/@Ö2 = %s", U(qStress, 167.86), U(qStress, 118.69))), Id(94),
        Line(Format("@t{@^} = @s/@Ö2 = %s/@Ö2 = %s", U(qStress, 167.86), U(qStress, 118.69))), "</table>", Id(86),
        Line("@c = " + U(qRatio, 0.7)), Line("|@s{@^}| @Ł f{d}"), "<b>" + RatioText(118.69 / 205) + "</b>",
        Line("@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2})] @Ł f{d}"),
        Line(Format("%s @< %s", U(qStress, 166.17), U(qStress, 205))), "<b>" + RatioText(166.17 / 205) + "</b>",
    })) << Page;
    EXPECT_FALSE(Has(Page, Id(95)));
    EXPECT_EQ(RowColour(Page, "@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2})] @Ł f{d}"), "#00ff40");

    const std::string WebPage =
        Written(Note, [&] { W.WriteWeldPointCheck(Web, 0, 0, *R.Welds.Get(), 205, 100e6, 100e3, 0); });
    EXPECT_TRUE(InOrder(WebPage, {"rowspan=\"16\">", Id(95),
                                  Line(Format("@t{II} = V{0}/A{ww} = %s/%s = %s", U(qForce, 100e3), U(qArea, 2486),
                                              U(qStress, 40.23))),
                                  Line("@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{d}")}))
        << WebPage;

    const std::string Short = Written(Note, [&] { W.WriteWeldPointCheckShort(Flange, *R.Welds.Get(), 205); });
    const std::string Reference = Format("[ %s 24 ]", Id(249));
    EXPECT_TRUE(InOrder(Short, {Id(378), "</table>", Id(93), Reference, Line("|@s{@^}| @Ł f{d}"), Id(94), Reference,
                                Id(86), Line("@c") + " = " + Line(U(qRatio, 0.7)), Reference,
                                Line("@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2})] @Ł f{d}")}))
        << Short;
    EXPECT_FALSE(Has(Short, Id(95)));
}

// N 100 kN with M −50 kN·m: below the axis the server's bending stress is +50/595.75 = +83.93,
// and the line says why.
TEST_F(SemiRigidPN90Welds, BendingStressBelowTheAxisCarriesTheServersSign)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.HalvunoLoads().Nd = 100e3;
    J.HalvunoLoads().Md = -50e6;
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const int32_t Lower = PointAt(*R.Welds.Get(), 6), Upper = PointAt(*R.Welds.Get(), 3);
    const std::string Page =
        Written(Note, [&] { W.WriteWeldPointCheck(Lower, 0, 0, *R.Welds.Get(), 205, -50e6, 100e3, 100e3); });
    EXPECT_TRUE(Has(Page, Line(Format("@s{M} = -M{0}/W{w} = -(%s)/%s = %s", U(qMoment, -50e6), U(qModulus, 595.75e3),
                                      U(qStress, 83.93)))))
        << Page;
    const std::string Top =
        Written(Note, [&] { W.WriteWeldPointCheck(Upper, 0, 0, *R.Welds.Get(), 205, -50e6, 100e3, 100e3); });
    EXPECT_TRUE(Has(Top, Line(Format("@s{M} = M{0}/W{w} = %s/%s = %s", U(qMoment, -50e6), U(qModulus, 595.75e3),
                                     U(qStress, -83.93)))))
        << Top;
}

} // namespace
