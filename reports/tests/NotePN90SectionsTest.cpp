// The PN-90 notes of net sections, block tearing and welds: every check row carries the ratio
// its check stored and the printed left and right sides reproduce it; the formula lines print
// the magnitudes the checks add; the weld-group writers follow the record's method.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "HTMLNote.h"
#include "NoteFixture.h"
#include "NotePN90.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"
#include "Weld.h"

namespace
{

struct TSeenCheck
{
    std::string Text;
    double Left = 0;
    double Right = 0;
    double Ratio = 0;
    bool AbsLeft = false;
};

class TSpy : public TCheckObserver
{
public:
    void OnCheck(const std::string& Text, uint8_t, double Left, double Right, double Ratio, bool AbsLeft,
                 bool) override
    {
        Checks.push_back({Text, Left, Right, Ratio, AbsLeft});
    }
    std::vector<TSeenCheck> Checks;
};

// M20 bolts of class 5.6 in two rows and three columns at 70 mm.
TBoltsGroupPN90 MakeGroup(uint16_t Rows = 2, uint16_t Cols = 3)
{
    TBoltsGroupPN90 Group;
    Group.SetRows(Rows);
    Group.SetCols(Cols);
    Group.RowSpacing = 70;
    Group.ColumnSpacing = 70;
    Group.Bolt->SetDiameter(20);
    Group.Bolt->SetBoltClass(3);
    return Group;
}

TFilletWeldPN90 MakeLine(double L, double A, uint8_t Kind = 0)
{
    TFilletWeldPN90 Weld;
    Weld.Length = L;
    Weld.Throat = A;
    Weld.SetWeldType(Kind);
    Weld.IsSingle = true;
    return Weld;
}

// Two flange welds of 100 mm and a web weld of 200 mm, throat 5 mm.
TFilletWeldPN90 MakeGroupWeld()
{
    TFilletWeldPN90 Weld = MakeLine(200, 5);
    Weld.IsSingle = false;
    Weld.FlangeWidth = 100;
    return Weld;
}

const TBeamCalcPN90 Calc;
constexpr double Fd = 215;

std::string Joined(const std::vector<std::string>& Lines, size_t From)
{
    std::string Text;
    for (size_t I = From; I < Lines.size(); ++I) Text += Lines[I] + "\n";
    return Text;
}

} // namespace

class TNotePN90SectionsTest : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        NoteStrings->Strings[181] = "Gross shear area";
        NoteStrings->Strings[214] = "Table";
        NoteStrings->Strings[249] = "Table";
        NoteStrings->Strings[9316] = "Stress from the axial force";
        NoteStrings->Strings[9317] = "Stress from bending";
        Html = std::make_unique<THTMLNote>("VedoBmp");
        Html->CheckObserver = &Spy;
        Writer = std::make_unique<TNotePN90>(*Html);
        Start = Html->Lines.size();
    }

    // What the writers appended since the last call.
    std::string Output()
    {
        std::string Text = Joined(Html->Lines, Start);
        Start = Html->Lines.size();
        return Text;
    }

    std::unique_ptr<THTMLNote> Html;
    std::unique_ptr<TNotePN90> Writer;
    TSpy Spy;
    size_t Start = 0;
};

// Asymmetric loads of mixed signs through the real checks; every writer, full and short. Each
// check row's printed sides give its ratio, and that ratio is the record field the check set.
TEST_F(TNotePN90SectionsTest, EveryCheckRowCarriesTheStoredRatioAndBalancedMarkup)
{
    const TBoltsGroupPN90 Group = MakeGroup();
    TSteelMaterialPN90 Steel;
    const double d0 = Group.CodeBolt().HoleDiameter();

    TResultsTensionProfileWithHolesPN90 Tension;
    Tension.Clear();
    Calc.CheckNetSectionTension(2, Group, -200e3, 200, 10, Steel.Fd, Steel.Rm, Tension);

    TResultsProfileWithHolesPN90 Net;
    Net.Clear();
    Calc.CheckNetSection(Group, Net, -150e3, 80e3, -6e6, 300, 10, 3000, 150000, 40, 40, Steel.Fd, Steel.Rm);

    TProfileOnShearPN90 Block;
    Calc.CheckBlockTearing(Group, Block, -120e3, TBlockTearingBlock{180, 180}, 10, Fd);

    const TFilletWeldPN90 Fillet = MakeLine(200, 5, 0);
    const TFilletWeldPN90 Butt = MakeLine(200, 5, 1);
    const TFilletWeldPN90 Wide = MakeGroupWeld();
    TResultsWeldsFilletPN90 Side, FilletLine, ButtLine, Directional, GroupOnly;
    for (auto* R : {&Side, &FilletLine, &ButtLine, &Directional, &GroupOnly}) R->Clear();
    Calc.CheckSideWelds(Fillet, Side, -90e3, Fd);
    Calc.CheckFilletWelds(Fillet, FilletLine, -50e3, 40e3, 3e6, Fd);
    FilletLine.M_0 = 3e6;
    Calc.CheckFilletWelds(Butt, ButtLine, 50e3, -40e3, -3e6, Fd);
    ButtLine.M_0 = -3e6;
    Calc.CheckFilletWeldsDirectional(Fillet, Directional, -50e3, 40e3, 3e6, Fd);
    Directional.M_0 = 3e6;
    Calc.CheckFilletWeldsDirectional(Wide, GroupOnly, -50e3, 60e3, -5e6, Fd);
    GroupOnly.M_0 = -5e6;

    // The welded angle support: its calculation adds the normal stresses to the group record,
    // as the connection program does, and stores its own ratios.
    TResultsWeldsFilletPN90 WithNormal = GroupOnly;
    WithNormal.Method = TWeldCheckMethod::GroupWithNormal;
    WithNormal.W_s = 200.0 * 200.0 * 5 / 6;
    WithNormal.sigma_N = Wide.AxialStress(-50e3);
    WithNormal.sigma_M = Wide.BendingStress(WithNormal.M_0);
    WithNormal.sigma = Wide.NormalStress(-50e3, WithNormal.M_0);
    WithNormal.sigma_z = std::sqrt(WithNormal.tau_Mx * WithNormal.tau_Mx + WithNormal.tau_V * WithNormal.tau_V +
                                   WithNormal.sigma * WithNormal.sigma);
    WithNormal.RatioSigmaZ = WithNormal.sigma_z / Fd;
    WithNormal.sigma_perp = std::sqrt(0.5) * (WithNormal.sigma + WithNormal.tau_N + WithNormal.tau_Mx);
    WithNormal.tau_perp = WithNormal.sigma_perp;
    WithNormal.tau_par = WithNormal.tau_V + WithNormal.tau_Mz;
    WithNormal.sigma_eq = std::sqrt(WithNormal.sigma_perp * WithNormal.sigma_perp +
                                    3 * (WithNormal.tau_perp * WithNormal.tau_perp +
                                         WithNormal.tau_par * WithNormal.tau_par));
    WithNormal.Chi = 0.7;
    WithNormal.RatioEq = WithNormal.Chi * WithNormal.sigma_eq / Fd;
    WithNormal.RatioPerp = std::fabs(WithNormal.sigma_perp) / Fd;

    struct TCase
    {
        const char* Name;
        std::function<void(TNotePN90&)> Write;
        std::vector<double> Ratios; // the record fields, in the order of the rows
    };
    const std::vector<TCase> Cases = {
        {"net tension", [&](TNotePN90& W) { W.WriteNetSectionTensionCheck(2, Steel, -200e3, 200, 10, d0, Tension); },
         {Tension.Ratio}},
        {"net tension short", [&](TNotePN90& W) { W.WriteNetSectionTensionCheckShort(Tension, Steel.Fd); },
         {Tension.Ratio}},
        {"net section",
         [&](TNotePN90& W) { W.WriteNetSectionCheck(2, Steel, -150e3, 80e3, -6e6, 300, 10, d0, Net); },
         {Net.Ratio, Net.RatioV, Net.RatioTau, Net.RatioZe}},
        {"net section short", [&](TNotePN90& W) { W.WriteNetSectionCheckShort(Net, Steel.Fd); },
         {Net.Ratio, Net.RatioV, Net.RatioTau, Net.RatioZe}},
        {"block tearing", [&](TNotePN90& W) { W.WriteBlockTearingCheck(Group, Block, -120e3, Fd, 10); },
         {Block.Ratio}},
        {"block tearing short", [&](TNotePN90& W) { W.WriteBlockTearingCheckShort(Block, -120e3, Fd); },
         {Block.Ratio}},
        {"side welds", [&](TNotePN90& W) { W.WriteSideWeldsCheck(Fillet, Side, -90e3, Fd); }, {Side.Ratio}},
        {"fillet line", [&](TNotePN90& W) { W.WriteFilletWeldsCheck(Fillet, FilletLine, -50e3, 40e3, 3e6, Fd); },
         {FilletLine.RatioEq}},
        {"fillet line short", [&](TNotePN90& W) { W.WriteFilletWeldsCheckShort(FilletLine, 0, 0, 0, Fd); },
         {FilletLine.RatioEq}},
        {"butt line", [&](TNotePN90& W) { W.WriteFilletWeldsCheck(Butt, ButtLine, 50e3, -40e3, -3e6, Fd); },
         {ButtLine.RatioEq}},
        {"directional",
         [&](TNotePN90& W) { W.WriteFilletWeldsDirectionalCheck(Fillet, Directional, -50e3, 40e3, Fd); },
         {Directional.RatioPerp, Directional.RatioEq}},
        {"directional short",
         [&](TNotePN90& W) { W.WriteFilletWeldsDirectionalCheckShort(Directional, 0, 0, 0, Fd); },
         {Directional.RatioPerp, Directional.RatioEq}},
        {"group stresses", [&](TNotePN90& W) { W.WriteWeldGroupStressCheck(GroupOnly, -50e3, 60e3, Fd); },
         {GroupOnly.Ratio}},
        {"group stresses short", [&](TNotePN90& W) { W.WriteWeldGroupStressCheckShort(GroupOnly, Fd); },
         {GroupOnly.Ratio}},
        {"group", [&](TNotePN90& W) { W.WriteWeldGroupCheck(GroupOnly, -50e3, 60e3, Fd); }, {GroupOnly.Ratio}},
        {"group short", [&](TNotePN90& W) { W.WriteWeldGroupCheckShort(GroupOnly, Fd); }, {GroupOnly.Ratio}},
        {"group with normal", [&](TNotePN90& W) { W.WriteWeldGroupCheck(WithNormal, -50e3, 60e3, Fd); },
         {WithNormal.Ratio, WithNormal.RatioSigmaZ, WithNormal.RatioEq}},
        {"group with normal short", [&](TNotePN90& W) { W.WriteWeldGroupCheckShort(WithNormal, Fd); },
         {WithNormal.Ratio, WithNormal.RatioSigmaZ, WithNormal.RatioPerp, WithNormal.RatioEq}},
    };

    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Spy.Checks.clear();
        Case.Write(*Writer);
        const std::string Text = Output();
        ASSERT_EQ(Spy.Checks.size(), Case.Ratios.size());
        for (size_t I = 0; I < Case.Ratios.size(); ++I)
        {
            const TSeenCheck& Row = Spy.Checks[I];
            SCOPED_TRACE(Row.Text);
            EXPECT_EQ(Row.Ratio, Case.Ratios[I]);
            ASSERT_TRUE(std::isfinite(Row.Ratio) && Row.Ratio > 0);
            const double Left = Row.AbsLeft ? std::fabs(Row.Left) : Row.Left;
            EXPECT_NEAR(Left / Row.Right, Row.Ratio, 1e-9 * Row.Ratio);
        }
        EXPECT_EQ(Count(Text, "<sub>"), Count(Text, "</sub>"));
        EXPECT_EQ(Count(Text, "<sup>"), Count(Text, "</sup>"));
        EXPECT_EQ(Text.find("???"), std::string::npos);
    }
}

// Hand numbers: a line of 200 x 5 mm has A_s = 1000 mm2 and W_s = 200^2*5/6 = 33333.33 mm3;
// N = -50 kN gives 50 MPa and M = 3 kNm gives 90 MPa, which the check adds as magnitudes.
TEST_F(TNotePN90SectionsTest, NormalStressSumsPrintMagnitudes)
{
    const std::string S = Units->UnitLabelHtml(qStress);
    const TFilletWeldPN90 Butt = MakeLine(200, 5, 1);
    TResultsWeldsFilletPN90 Line;
    Line.Clear();
    Calc.CheckFilletWelds(Butt, Line, -50e3, 0, 3e6, Fd);
    Line.M_0 = 3e6;
    Writer->WriteFilletWeldsCheck(Butt, Line, -50e3, 0, 3e6, Fd);
    std::string Text = Output();
    EXPECT_NE(Text.find(MarkupToHtml(Format("@s = |@s{N}|+|@s{M}| = 50.00%s+90.00%s = 140.00%s", S, S, S))),
              std::string::npos)
        << Text;
    // nu = 50/140 = 0.357 and alpha = 1 - 0.15*0.357 = 0.946: the butt line's two factor lines.
    EXPECT_NE(Text.find(MarkupToHtml(Format("@n = |@s{N}|/@s = 50.00%s/140.00%s = 0.36", S, S))),
              std::string::npos);
    EXPECT_NE(Text.find(MarkupToHtml("@a{@^} = 1-0.15*@n = 1-0.15*0.36 = 0.95")), std::string::npos);
    // V = 0: the reduced stress has the normal term alone.
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_EQ(Spy.Checks[0].Text, "@Ö[(@s/@a{@^}){^2}] @Ł f{d}");

    TResultsWeldsFilletPN90 Directional;
    Directional.Clear();
    const TFilletWeldPN90 Fillet = MakeLine(200, 5, 0);
    Calc.CheckFilletWeldsDirectional(Fillet, Directional, -50e3, 0, -3e6, Fd);
    Directional.M_0 = -3e6;
    Writer->WriteFilletWeldsDirectionalCheck(Fillet, Directional, -50e3, 0, Fd);
    Text = Output();
    EXPECT_NE(Text.find(MarkupToHtml(Format("@s = |N{0}|/A{s} + |M{0}|/W{s} = 50.00%s/1000.00%s + 3.00%s/33333.33%s "
                                            "= 140.00%s",
                                            Units->UnitLabelHtml(qForce), Units->UnitLabelHtml(qArea),
                                            Units->UnitLabelHtml(qMoment), Units->UnitLabelHtml(qModulus), S))),
              std::string::npos)
        << Text;
}

// The fillet line of a steel with R_e up to 255 MPa (f_d 215) has alpha_perp 0.90 and no nu.
TEST_F(TNotePN90SectionsTest, FilletLinePrintsItsFactorAndNoNuLine)
{
    const TFilletWeldPN90 Fillet = MakeLine(200, 5, 0);
    TResultsWeldsFilletPN90 Line;
    Line.Clear();
    Calc.CheckFilletWelds(Fillet, Line, 50e3, 40e3, 0, Fd);
    Writer->WriteFilletWeldsCheck(Fillet, Line, 50e3, 40e3, 0, Fd);
    const std::string Text = Output();
    EXPECT_NE(Text.find(MarkupToHtml("@a{@^} = 0.90")), std::string::npos) << Text;
    EXPECT_EQ(Text.find(MarkupToHtml("@n = ")), std::string::npos);
    EXPECT_EQ(Text.find(MarkupToHtml("1-0.15*@n")), std::string::npos);
    // No bending: the sigma_M line is left out, the sum still prints.
    EXPECT_EQ(Text.find("Stress from bending"), std::string::npos);
    EXPECT_NE(Text.find("Stress from the axial force"), std::string::npos);
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_EQ(Spy.Checks[0].Text, "@Ö[(@s/@a{@^}){^2}+(@t/@a{II}){^2}] @Ł f{d}");
}

// A shear force up to 1e-8 N prints no shear part; the check row of sigma_e is the last line.
TEST_F(TNotePN90SectionsTest, NetSectionWithoutShearStopsAfterTheStressCheck)
{
    const TBoltsGroupPN90 Group = MakeGroup();
    TSteelMaterialPN90 Steel;
    TResultsProfileWithHolesPN90 Net;
    Net.Clear();
    Calc.CheckNetSection(Group, Net, -150e3, 5e-9, -6e6, 300, 10, 3000, 150000, 40, 40, Steel.Fd, Steel.Rm);
    Writer->WriteNetSectionCheck(2, Steel, -150e3, 5e-9, -6e6, 300, 10, Group.CodeBolt().HoleDiameter(), Net);
    const std::string Text = Output();
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_EQ(Spy.Checks[0].Text, "|@s{e}| @Ł f{d}");
    EXPECT_EQ(Text.find("Gross shear area"), std::string::npos);
    EXPECT_EQ(Text.find(MarkupToHtml("@t{e}")), std::string::npos);
}

// Holes wider than the plate: 2 holes of 22 mm in 40 mm leave no net area; the ratio is
// infinite and the row says so in red.
TEST_F(TNotePN90SectionsTest, NetSectionWithoutNetAreaPrintsAnInfiniteRedRow)
{
    const TBoltsGroupPN90 Group = MakeGroup();
    TSteelMaterialPN90 Steel;
    TResultsTensionProfileWithHolesPN90 Tension;
    Tension.Clear();
    Calc.CheckNetSectionTension(2, Group, 100e3, 40, 10, Steel.Fd, Steel.Rm, Tension);
    ASSERT_TRUE(std::isinf(Tension.Ratio));
    Writer->WriteNetSectionTensionCheckShort(Tension, Steel.Fd);
    const std::string Text = Output();
    EXPECT_NE(Text.find("<b>&infin;</b>"), std::string::npos) << Text;
    EXPECT_NE(Text.find("#ff3e3e"), std::string::npos);
}

// Block tearing of two rows and three columns of M20 (d0 = 22 mm) in 10 mm:
// A_nv = [180 - 1.5*22]*10 = 1470 mm2, A_nt = [180 - 2.5*22]*10 = 1250 mm2.
TEST_F(TNotePN90SectionsTest, BlockTearingPrintsTheGroupCounts)
{
    const TBoltsGroupPN90 Group = MakeGroup();
    TProfileOnShearPN90 Block;
    Calc.CheckBlockTearing(Group, Block, -120e3, TBlockTearingBlock{180, 180}, 10, Fd);
    Writer->WriteBlockTearingCheck(Group, Block, -120e3, Fd, 10);
    const std::string Text = Output();
    const std::string L = Units->UnitLabelHtml(qLength);
    const std::string A = Units->UnitLabelHtml(qArea);
    EXPECT_NE(Text.find(MarkupToHtml(Format("A{nv} = [h{v} - (n{v} - 0.5)*d{0}]*t = [180.00%s - (2 - 0.5)*22.00%s]"
                                            "*10.00%s = 1470.00%s",
                                            L, L, L, A))),
              std::string::npos)
        << Text;
    EXPECT_NE(Text.find(MarkupToHtml(Format("A{nt} = [ w{t} - (n{t} - 0.5)*d{0}]*t = [180.00%s - (3 - 0.5)*22.00%s]"
                                            "*10.00%s = 1250.00%s",
                                            L, L, L, A))),
              std::string::npos);
    // n_v/n_b = 2/6.
    EXPECT_NE(Text.find("+(2/6)*"), std::string::npos);
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_TRUE(Spy.Checks[0].AbsLeft);
}

// Group: the group stress check with the caller's N, and nothing after it. GroupWithNormal:
// the shear part with N = 0, then sigma_z against f_d carrying the stored RatioSigmaZ.
TEST_F(TNotePN90SectionsTest, WeldGroupLinesFollowTheMethod)
{
    const TFilletWeldPN90 Wide = MakeGroupWeld();
    TResultsWeldsFilletPN90 Group;
    Group.Clear();
    Calc.CheckFilletWeldsDirectional(Wide, Group, -50e3, 60e3, 5e6, Fd);
    ASSERT_EQ(Group.Method, TWeldCheckMethod::Group);

    Writer->WriteWeldGroupStressCheck(Group, -50e3, 60e3, Fd);
    const std::string StressOnly = Output();
    Writer->WriteWeldGroupCheck(Group, -50e3, 60e3, Fd);
    EXPECT_EQ(Output(), StressOnly);
    Writer->WriteWeldGroupStressCheckShort(Group, Fd);
    const std::string StressShort = Output();
    Writer->WriteWeldGroupCheckShort(Group, Fd);
    EXPECT_EQ(Output(), StressShort);

    TResultsWeldsFilletPN90 WithNormal = Group;
    WithNormal.Method = TWeldCheckMethod::GroupWithNormal;
    // Its calculation passes N = 0 to the group part.
    WithNormal.tau_N = 0;
    WithNormal.sigma = 40;
    WithNormal.sigma_z = 70;
    WithNormal.RatioSigmaZ = 70.0 / Fd;
    Spy.Checks.clear();
    Writer->WriteWeldGroupCheck(WithNormal, -50e3, 60e3, Fd);
    const std::string Text = Output();
    ASSERT_EQ(Spy.Checks.size(), 3u);
    EXPECT_EQ(Spy.Checks[1].Text, "@s{z} @Ł f{d}");
    EXPECT_EQ(Spy.Checks[1].Left, 70.0);
    EXPECT_EQ(Spy.Checks[1].Ratio, WithNormal.RatioSigmaZ);
    EXPECT_NE(Text.find(MarkupToHtml("@s{z} = @Ö[@t{Mx}{^2} + @t{V}{^2} + @s{^2}]")), std::string::npos);
    // The shear part is printed without the normal force, which the sigma_N line prints.
    EXPECT_EQ(Text.find(MarkupToHtml("@t{N} = N{0}/A{s}")), std::string::npos);
    EXPECT_NE(Text.find("Stress from the axial force"), std::string::npos);

    Spy.Checks.clear();
    Writer->WriteWeldGroupCheckShort(WithNormal, Fd);
    ASSERT_EQ(Spy.Checks.size(), 4u);
    EXPECT_EQ(Spy.Checks[1].Text, "@Ö[@t{Mx}{^2} + @t{V}{^2} + @s{^2}] @Ł f{d}");
    EXPECT_EQ(Spy.Checks[1].Ratio, WithNormal.RatioSigmaZ);
}

// The short forms quote the table of the code in the report's language.
TEST_F(TNotePN90SectionsTest, ShortFormsQuoteTheCodeTable)
{
    TResultsWeldsFilletPN90 Line;
    Line.Clear();
    Line.sigma_perp = 30;
    Line.tau_perp = 30;
    Line.tau_par = 20;
    Writer->WriteFilletWeldsDirectionalCheckShort(Line, 0, 0, 0, Fd);
    const std::string Text = Output();
    EXPECT_EQ(Count(Text, "[ Table 24 ]"), 3u) << Text;
    ASSERT_EQ(Spy.Checks.size(), 2u);
    EXPECT_EQ(Spy.Checks[1].Text, "@c*@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{d}");
}
