// The EN 1993-1-8 notes of axially loaded bolts, bolts in tension and shear, block tearing and
// welds print what the checks stored: every check row's quotient of the printed numbers is its
// stored ratio, the limits are those the ratios used, and every line's mark-up is balanced.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BeamCalcEC3.h"
#include "Bolt.h"
#include "BoltsGroup.h"
#include "NoteEC3.h"
#include "NoteFixture.h"
#include "Weld.h"

namespace
{
struct TCheckRow
{
    std::string Text;
    double Left, Right, Ratio;
    bool AbsLeft;
};

class TSpy : public TCheckObserver
{
public:
    void OnCheck(const std::string& Text, uint8_t, double Left, double Right, double Ratio, bool AbsLeft,
                 bool) override
    {
        Checks.push_back({Text, Left, Right, Ratio, AbsLeft});
    }
    void OnResultRow(const std::string& Symbol, uint8_t, double, uint16_t, const std::string&) override
    {
        Rows.push_back(Symbol);
    }
    std::vector<TCheckRow> Checks;
    std::vector<std::string> Rows;
};

std::unique_ptr<TBoltsGroupEC3> MakeGroup(uint16_t Rows, uint16_t Cols)
{
    auto Group = std::make_unique<TBoltsGroupEC3>();
    Group->SetRows(Rows);
    Group->SetCols(Cols);
    Group->RowSpacing = 70;
    Group->ColumnSpacing = 60;
    Group->Bolt->SetDiameter(20);
    Group->Bolt->SetBoltClass(15); // 8.8
    Group->Bolt->ShearPart = 1;
    Group->Bolt->StressArea();
    Group->CodeBolt().HoleCoeff->Value = 1;
    Group->CodeBolt().SlipCoeff->Value = 0.5;
    return Group;
}

std::unique_ptr<TFilletWeld> WeldLine(double L, double A, uint8_t Kind = 0)
{
    auto Weld = std::make_unique<TFilletWeldsEC3>();
    Weld->Length = L;
    Weld->Throat = A;
    Weld->Kind = Kind;
    Weld->IsSingle = true;
    return Weld;
}

std::unique_ptr<TFilletWeld> WeldGroup(double L, double B, double A)
{
    auto Weld = std::make_unique<TFilletWeldsEC3>();
    Weld->Length = L;
    Weld->FlangeWidth = B;
    Weld->Throat = A;
    Weld->IsSingle = false;
    Weld->WithWebWeld = true;
    return Weld;
}

// Partial factors of the checks.
constexpr double GammaM0 = 1.0, GammaM2 = 1.25, GammaM3 = 1.25, GammaM3ser = 1.1;

// The fin plate of "Steel Buildings in Europe, Multi-Storey Steel Buildings, Part 5: Joint
// Design", worked example 3.4: 5 x 2 M20 8.8 at p1 = 70, p2 = 60, e1 = 40, e2 = 50, both
// elements t = 10 and f_u = 430; V = 350 kN at 80 mm (M = 28 kNm). The tension fields are
// those a connection would add for F_t,Ed = 50 kN (characteristic 36 kN).
struct TFinPlate
{
    std::unique_ptr<TBoltsGroupEC3> Group = MakeGroup(5, 2);
    TResultsBoltsBendingEC3 Bending;
    TResultsBoltsEC3 Axial;
    uint8_t Category = 0;

    explicit TFinPlate(uint8_t ACategory) : Category(ACategory)
    {
        Bending.Clear();
        TBeamCalcEC3().CheckMomentBolts(Category, 1, 0, 250e3, 20e6, 0, 350e3, 28e6, 0, 0, 430, 430, 10, 10, 40, 40,
                                        50, 50, GammaM2, GammaM3, GammaM3ser, *Group, Bending);
        TBoltEC3& Bolt = Group->CodeBolt();
        Bending.Ft_Ed = 50e3;
        Bending.Ft_Ed_ser = 36e3;
        Bending.Ft_Rd = Bolt.TensionResistance(GammaM2);
        Bending.RatioT = Bending.Ft_Ed / Bending.Ft_Rd;
        Bending.RatioTSer = Bending.Ft_Ed_ser / Bending.Ft_Rd;
        Bending.RatioVT = Bolt.ShearTensionRatio(Bending.F_Ed, Bending.Ft_Ed, GammaM2);
        Bending.RatioVTSer = Bolt.ShearTensionRatio(Bending.F_Ed_ser, Bending.Ft_Ed_ser, GammaM2);

        Axial.Clear();
        TBeamCalcEC3().CheckAxialBolts(Category, 10, 250e3, 350e3, 430, 430, 10, 10, 40, 40, 50, 50, GammaM2,
                                       GammaM3, GammaM3ser, *Group, Axial);
        // The short serviceability writer takes the group record type; its bolt part is the
        // axial check's.
        AxialAsBending.Clear();
        static_cast<TResultsBoltsEC3&>(AxialAsBending) = Axial;
    }
    TResultsBoltsBendingEC3 AxialAsBending;
};

// The S235 weld line of the check tests: l 200, a 5, N 50 kN, M 5 kNm, V 60 kN, f_u 360,
// beta_w 0.8. The check takes M as an argument; the caller keeps it in M_0 for the report.
TResultsWeldsFilletEC3 DirectionalLine(const TFilletWeld& Weld, double N = 50e3, double V = 60e3, double M = 5e6)
{
    TResultsWeldsFilletEC3 R;
    R.Clear();
    R.M_0 = M;
    TBeamCalcEC3().CheckFilletWeldsDirectional(Weld, R, N, V, M, 360, 0.8, GammaM2);
    return R;
}

TResultsWeldsFilletEC3 OneLine(const TFilletWeld& Weld)
{
    TResultsWeldsFilletEC3 R;
    R.Clear();
    R.M_0 = 5e6;
    TBeamCalcEC3().CheckFilletWelds(Weld, R, 50e3, 60e3, 0, 360, 0.8, GammaM2);
    return R;
}

void ExpectBalancedTags(const std::vector<std::string>& Lines)
{
    for (const char* Tag : {"sub", "sup"})
    {
        const std::string Open = std::string("<") + Tag + ">";
        const std::string Close = std::string("</") + Tag + ">";
        for (const std::string& Line : Lines)
        {
            int Depth = 0;
            for (size_t I = 0; I < Line.size(); ++I)
            {
                if (Line.compare(I, Open.size(), Open) == 0) ++Depth;
                if (Line.compare(I, Close.size(), Close) == 0) --Depth;
                EXPECT_GE(Depth, 0) << Line;
            }
            EXPECT_EQ(Depth, 0) << Line;
        }
    }
}

void ExpectRatiosFromPrintedNumbers(const std::vector<TCheckRow>& Checks)
{
    for (const TCheckRow& Row : Checks)
    {
        const double Left = Row.AbsLeft ? std::fabs(Row.Left) : Row.Left;
        EXPECT_NEAR(Left / Row.Right, Row.Ratio, 1e-9 * std::fabs(Row.Ratio)) << Row.Text;
    }
}

class NoteEC3SectionsTest : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        HtmlPtr = std::make_unique<THTMLNote>("VedoBmp");
        Html().CheckObserver = &Spy;
        Html().Lines.clear();
    }

    // The lines one writer appends.
    std::vector<std::string> Run(const std::function<void(TNoteEC3&)>& Writer)
    {
        Html().Lines.clear();
        Spy.Checks.clear();
        Spy.Rows.clear();
        TNoteEC3 Note(Html());
        Writer(Note);
        return Html().Lines;
    }

    // The lines as one text, each unit label cut down to " [unit]" so that a number and its
    // unit read as they do on the page.
    static std::string Joined(const std::vector<std::string>& Lines)
    {
        const std::string Head = "<span style=\"font-family:Times New Roman\"><i>[";
        const std::string Tail = "]</i></span>";
        std::string All;
        for (const std::string& Line : Lines)
            All += Line + "\n";
        for (size_t At = All.find(Head); At != std::string::npos; At = All.find(Head, At))
        {
            All.replace(At, Head.size(), " [");
            const size_t End = All.find(Tail, At);
            if (End == std::string::npos) break;
            All.replace(End, Tail.size(), "]");
        }
        return All;
    }

    // Made in SetUp: the writer begins its document in the fixture's report folder.
    std::unique_ptr<THTMLNote> HtmlPtr;
    THTMLNote& Html() { return *HtmlPtr; }
    TSpy Spy;
};

// Every writer, full and short, for the fin plate in categories A, B and C and the weld records
// of each method: each check row's quotient is its stored ratio, and the mark-up balances.
TEST_F(NoteEC3SectionsTest, EveryCheckRowReproducesItsStoredRatio)
{
    auto Line = WeldLine(200, 5);
    auto Butt = WeldLine(200, 5, 1);
    auto Group = WeldGroup(200, 80, 5);
    const TResultsWeldsFilletEC3 Directional = DirectionalLine(*Line);
    const TResultsWeldsFilletEC3 Fillet = OneLine(*Line);
    const TResultsWeldsFilletEC3 ButtLine = OneLine(*Butt);
    const TResultsWeldsFilletEC3 WeldGroupRecord = DirectionalLine(*Group, 0, 100e3, 8e6);
    TResultsWeldsFilletEC3 Side;
    Side.Clear();
    TBeamCalcEC3().CheckSideWelds(*Line, Side, 150e3, 360, 0.8, GammaM2);
    // A group whose normal part a caller filled: sigma 120 MPa on top of the group's shear.
    TResultsWeldsFilletEC3 WithNormal = WeldGroupRecord;
    WithNormal.Method = TWeldCheckMethod::GroupWithNormal;
    WithNormal.sigma_N = 20;
    WithNormal.sigma_M = 100;
    WithNormal.sigma = 120;
    WithNormal.sigma_z = std::hypot(WithNormal.tau, WithNormal.sigma);
    WithNormal.RatioSigmaZ = WithNormal.sigma_z / (360 / (std::sqrt(3.0) * 0.8 * GammaM2));
    WithNormal.sigma_perp = 110;
    WithNormal.RatioPerp = 110 / (0.9 * 360 / GammaM2);
    WithNormal.sigma_eq = 300;
    WithNormal.RatioEq = 300 / (360 / (0.8 * GammaM2));

    TResultsProfileOnBlockTearingEC3 Tearing;
    Tearing.Clear();
    {
        auto Fin = MakeGroup(5, 2);
        Tearing.h_v = 320;
        Tearing.w_t = 110;
        Tearing.A_nt = Fin->NetTensionArea(Tearing.w_t, 10);
        Tearing.A_nv = Fin->NetShearArea(Tearing.h_v, 10);
        Tearing.Veff_2_Rd = Fin->BlockTearingResistance(Tearing.w_t, Tearing.h_v, 10, 275, 430, GammaM0, GammaM2);
        Tearing.Ratio = 350e3 / Tearing.Veff_2_Rd;
    }

    for (const uint8_t Category : {0, 1, 2})
    {
        SCOPED_TRACE("category " + std::to_string(Category));
        TFinPlate Fin(Category);
        const TBoltsGroupEC3& G = *Fin.Group;
        const std::vector<std::pair<const char*, std::function<void(TNoteEC3&)>>> Writers = {
            {"axial", [&](TNoteEC3& N) { N.WriteAxialBoltsCheck(Category, 10, 350e3, GammaM3, G, Fin.Axial); }},
            {"axial short", [&](TNoteEC3& N) { N.WriteAxialBoltsCheckShort(Category, Fin.Axial); }},
            {"axial ser", [&](TNoteEC3& N) { N.WriteAxialBoltsServiceCheck(10, G, 250e3, GammaM3ser, Fin.Axial); }},
            {"axial ser short", [&](TNoteEC3& N) { N.WriteAxialBoltsServiceCheckShort(Fin.AxialAsBending); }},
            {"tension", [&](TNoteEC3& N) { N.WriteBoltTensionShearCheck(G, Fin.Bending, 500e3, GammaM2); }},
            {"tension short", [&](TNoteEC3& N) { N.WriteBoltTensionShearCheckShort(Fin.Bending); }},
            {"tension ser", [&](TNoteEC3& N) { N.WriteBoltTensionShearServiceCheck(G, Fin.Bending, 360e3, GammaM2); }},
            {"tension ser short", [&](TNoteEC3& N) { N.WriteBoltTensionShearServiceCheckShort(Fin.Bending); }},
            {"tearing",
             [&](TNoteEC3& N) { N.WriteBlockTearingCheck(G, Tearing, 350e3, 275, 430, 10, GammaM0, GammaM2, 1); }},
            {"tearing short", [&](TNoteEC3& N) { N.WriteBlockTearingCheckShort(Tearing, 350e3); }},
            {"group stress", [&](TNoteEC3& N) { N.WriteWeldGroupStressCheck(WeldGroupRecord, 0, 100e3, 360, GammaM2); }},
            {"group stress short", [&](TNoteEC3& N) { N.WriteWeldGroupStressCheckShort(WeldGroupRecord, 360, GammaM2); }},
            {"group", [&](TNoteEC3& N) { N.WriteWeldGroupCheck(WeldGroupRecord, 0, 100e3, 360, GammaM2); }},
            {"group short", [&](TNoteEC3& N) { N.WriteWeldGroupCheckShort(WeldGroupRecord, 360, GammaM2); }},
            {"group normal", [&](TNoteEC3& N) { N.WriteWeldGroupCheck(WithNormal, 0, 100e3, 360, GammaM2); }},
            {"group normal short", [&](TNoteEC3& N) { N.WriteWeldGroupCheckShort(WithNormal, 360, GammaM2); }},
            {"line", [&](TNoteEC3& N) { N.WriteFilletWeldsCheck(*Line, Fillet, 50e3, 60e3, 360, GammaM2); }},
            {"line short", [&](TNoteEC3& N) { N.WriteFilletWeldsCheckShort(Fillet, 360, GammaM2); }},
            {"butt", [&](TNoteEC3& N) { N.WriteFilletWeldsCheck(*Butt, ButtLine, 50e3, 60e3, 360, GammaM2); }},
            {"butt short", [&](TNoteEC3& N) { N.WriteFilletWeldsCheckShort(ButtLine, 360, GammaM2); }},
            {"directional",
             [&](TNoteEC3& N) { N.WriteFilletWeldsDirectionalCheck(*Line, Directional, 50e3, 60e3, 360, GammaM2); }},
            {"directional short",
             [&](TNoteEC3& N) { N.WriteFilletWeldsDirectionalCheckShort(Directional, 360, GammaM2); }},
            {"side", [&](TNoteEC3& N) { N.WriteSideWeldsCheck(*Line, Side, 150e3, 360, GammaM2); }},
            {"side short", [&](TNoteEC3& N) { N.WriteSideWeldsCheckShort(Side, 360, GammaM2); }},
        };
        for (const auto& [Name, Writer] : Writers)
        {
            SCOPED_TRACE(Name);
            const auto Lines = Run(Writer);
            EXPECT_FALSE(Lines.empty());
            EXPECT_FALSE(Spy.Checks.empty());
            ExpectRatiosFromPrintedNumbers(Spy.Checks);
            ExpectBalancedTags(Lines);
        }
    }
}

TEST_F(NoteEC3SectionsTest, AxialBoltsByCategory)
{
    // Category A and B divide by the shear and bearing resistances and print no slip lines; C
    // prints the preload and the slip resistance and divides by bearing and slip.
    for (const uint8_t Category : {0, 1, 2})
    {
        SCOPED_TRACE(int(Category));
        TFinPlate Fin(Category);
        const std::string All =
            Joined(Run([&](TNoteEC3& N) { N.WriteAxialBoltsCheck(Category, 10, 350e3, GammaM3, *Fin.Group, Fin.Axial); }));
        EXPECT_EQ(All.find("F<sub>p,C</sub>") != std::string::npos, Category == 2);
        EXPECT_EQ(All.find("F<sub>s,Rd</sub> = k") != std::string::npos, Category == 2);
        ASSERT_EQ(Spy.Checks.size(), 1u);
        EXPECT_TRUE(Spy.Checks[0].AbsLeft);
        // F_Ed = 350/10 = 35 kN.
        EXPECT_DOUBLE_EQ(Spy.Checks[0].Left, 35e3);
    }
    // The EN report carries no PN-90 clause; the resistance row refers to the EN table.
    TFinPlate Fin(0);
    const std::string Short = Joined(Run([&](TNoteEC3& N) { N.WriteAxialBoltsCheckShort(0, Fin.Axial); }));
    EXPECT_EQ(Short.find("6.2.4.2"), std::string::npos);
    EXPECT_EQ(Joined(Run([&](TNoteEC3& N) { N.WriteAxialBoltsServiceCheckShort(Fin.AxialAsBending); })).find("6.2.4.2"),
              std::string::npos);
    // The serviceability texts name the long-joint factor beta_Lf.
    Run([&](TNoteEC3& N) { N.WriteAxialBoltsServiceCheck(10, *Fin.Group, 250e3, GammaM3ser, Fin.Axial); });
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_EQ(Spy.Checks[0].Text, "|F{Ed,ser}| @Ł @b{Lf}*F{Rd}");
    Run([&](TNoteEC3& N) { N.WriteAxialBoltsServiceCheckShort(Fin.AxialAsBending); });
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_EQ(Spy.Checks[0].Text, "|F{Ed,ser}| @Ł @b{Lf}*F{Rd,ser}");
}

TEST_F(NoteEC3SectionsTest, SlipResistanceUnderTensionInCategoryC)
{
    // F_p,C = 0.7 * 800 * 245 = 137.2 kN; k_s 1, mu 0.5, gamma_M3 1.25:
    // (137.2 - 0.8 * 50) * 0.5 / 1.25 = 38.88 kN.
    TFinPlate Fin(2);
    Fin.Axial.Ft_Ed = 50e3;
    Fin.Axial.Fs_Rd = Fin.Group->CodeBolt().SlipResistance(1, GammaM3, 50e3);
    const std::string All =
        Joined(Run([&](TNoteEC3& N) { N.WriteAxialBoltsCheck(2, 10, 350e3, GammaM3, *Fin.Group, Fin.Axial); }));
    EXPECT_NE(All.find("-0.8*F<sub>t,Ed</sub>"), std::string::npos) << All;
    EXPECT_NE(All.find("38.88"), std::string::npos) << All;
    EXPECT_NE(All.find("137.2"), std::string::npos) << All;
}

TEST_F(NoteEC3SectionsTest, BadCategoryAppendsNothing)
{
    TFinPlate Fin(0);
    TNoteEC3 Note(Html());
    Html().Lines.clear();
    EXPECT_THROW(Note.WriteAxialBoltsCheck(3, 10, 350e3, GammaM3, *Fin.Group, Fin.Axial), std::invalid_argument);
    EXPECT_THROW(Note.WriteAxialBoltsCheckShort(255, Fin.Axial), std::invalid_argument);
    EXPECT_TRUE(Html().Lines.empty());
}

// The linear interaction of EN 1993-1-8 Table 3.4. M20 8.8, thread in the shear plane:
// F_v,Rd = 0.6 * 800 * 245 / 1.25 = 94.08 kN, F_t,Rd = 0.9 * 800 * 245 / 1.25 = 141.12 kN.
// F_v,Ed = 0.7 F_v,Rd and F_t,Ed = 0.6 * 1.4 F_t,Rd give 0.7 + 0.6 = 1.30, which fails
// (the squares would read 0.85).
TEST_F(NoteEC3SectionsTest, ShearAndTensionIsLinear)
{
    for (const uint8_t Planes : {1, 2})
    {
        SCOPED_TRACE(int(Planes));
        auto Group = MakeGroup(1, 1);
        TBoltEC3& Bolt = Group->CodeBolt();
        TResultsBoltsBendingEC3 R;
        R.Clear();
        R.m = Planes;
        R.Fv_Rd = Bolt.ShearResistance(Planes, GammaM2);
        R.Ft_Rd = Bolt.TensionResistance(GammaM2);
        R.F_Ed = 0.7 * 94.08e3;
        R.Fz_Ed = R.F_Ed;
        R.Ft_Ed = 0.6 * 1.4 * 141.12e3;
        R.RatioT = R.Ft_Ed / R.Ft_Rd;
        R.RatioVT = Bolt.ShearTensionRatio(R.F_Ed, R.Ft_Ed, GammaM2);
        EXPECT_NEAR(R.RatioVT, 1.30, 1e-12);

        const std::string All =
            Joined(Run([&](TNoteEC3& N) { N.WriteBoltTensionShearCheck(*Group, R, R.Ft_Ed, GammaM2); }));
        // The one-plane resistance the ratio used, whatever m is; k2 = 0.9 as the resistance took.
        EXPECT_NE(All.find("/94.08 [kN] +"), std::string::npos) << All;
        EXPECT_EQ(All.find("188.16"), std::string::npos) << All;
        EXPECT_NE(All.find("= (0.90*"), std::string::npos) << All;
        EXPECT_NE(All.find(" = 1.30"), std::string::npos) << All;
        // No x part: the resultant is the z force alone.
        EXPECT_NE(All.find("F<sub>Ed</sub> = F<sub>z,Ed</sub> = 65.86 [kN]"), std::string::npos) << All;
        ASSERT_EQ(Spy.Checks.size(), 2u);
        EXPECT_EQ(Spy.Checks[1].Text, "F{Ed}/F{v,Rd} + F{t,Ed}/(1.4*F{t,Rd}) @Ł 1");
        EXPECT_NEAR(Spy.Checks[1].Left, 1.30, 1e-12);
        // The red row of a failed check.
        EXPECT_NE(All.find("#ff3e3e"), std::string::npos);
    }
}

TEST_F(NoteEC3SectionsTest, TensionLineShowsTheMomentPartOnlyWhenPresent)
{
    TFinPlate Fin(0);
    std::string All = Joined(Run([&](TNoteEC3& N) { N.WriteBoltTensionShearCheck(*Fin.Group, Fin.Bending, 500e3, GammaM2); }));
    EXPECT_NE(All.find("F<sub>t,Ed</sub> = N<sub>0</sub>/n<sub>b</sub> = 500.00 [kN]/10 = 50.00 [kN]"),
              std::string::npos)
        << All;
    EXPECT_EQ(All.find("M<sub>0t</sub>"), std::string::npos);
    Fin.Bending.M_0t = 10e6;
    Fin.Bending.z_max = 140;
    Fin.Bending.SumZ2 = 2 * (140 * 140 + 70 * 70) * 2;
    All = Joined(Run([&](TNoteEC3& N) { N.WriteBoltTensionShearCheck(*Fin.Group, Fin.Bending, 500e3, GammaM2); }));
    EXPECT_NE(All.find("(M<sub>0t</sub>*z<sub>max</sub>)"), std::string::npos) << All;
}

// The S235 weld line of the check tests: sigma = 50 + 150 = 200 MPa, tau_par 60 MPa.
// Limits 0.9 * 360 / 1.25 = 259.2 MPa and 360 / (0.8 * 1.25) = 360.0 MPa; sigma_eq
// sqrt(141.42^2 + 3 (141.42^2 + 60^2)) = 301.33 MPa.
TEST_F(NoteEC3SectionsTest, WeldLineLimitsAreThoseOfTheStoredRatios)
{
    auto Line = WeldLine(200, 5);
    const TResultsWeldsFilletEC3 Directional = DirectionalLine(*Line);
    const TResultsWeldsFilletEC3 Fillet = OneLine(*Line);
    const std::vector<std::function<void(TNoteEC3&)>> Writers = {
        [&](TNoteEC3& N) { N.WriteFilletWeldsDirectionalCheck(*Line, Directional, 50e3, 60e3, 360, GammaM2); },
        [&](TNoteEC3& N) { N.WriteFilletWeldsDirectionalCheckShort(Directional, 360, GammaM2); },
        [&](TNoteEC3& N) { N.WriteFilletWeldsCheck(*Line, Fillet, 50e3, 60e3, 360, GammaM2); },
        [&](TNoteEC3& N) { N.WriteFilletWeldsCheckShort(Fillet, 360, GammaM2); },
    };
    for (size_t I = 0; I < Writers.size(); ++I)
    {
        SCOPED_TRACE(I);
        const std::string All = Joined(Run(Writers[I]));
        ASSERT_EQ(Spy.Checks.size(), 2u);
        EXPECT_EQ(Spy.Checks[0].Text, "|@s{@^}| @Ł 0.9*f{u}/@g{M2}");
        EXPECT_NEAR(Spy.Checks[0].Right, 259.2, 1e-9);
        EXPECT_NEAR(Spy.Checks[1].Right, 360.0, 1e-9);
        EXPECT_NEAR(Spy.Checks[1].Left, 301.33, 0.005);
        EXPECT_EQ(Spy.Checks[1].Text, "@Ö[@s{@^}{^2}+3*(@t{@^}{^2}+@t{II}{^2})] @Ł f{u}/(@b{w}*@g{M2})");
        EXPECT_NE(All.find("259.20"), std::string::npos) << All;
        EXPECT_NE(All.find("301.33"), std::string::npos) << All;
    }
    // The full writers print the sum on magnitudes.
    const std::string Full = Joined(Run(Writers[0]));
    EXPECT_NE(Full.find("|N<sub>0</sub>|/A<sub>s</sub> + |M<sub>0</sub>|/W<sub>s</sub>"), std::string::npos)
        << Full;
}

TEST_F(NoteEC3SectionsTest, WeldLineEdgeCases)
{
    // N = 0: the sigma line of the directional writer is the moment part alone.
    auto Line = WeldLine(200, 5);
    const TResultsWeldsFilletEC3 MomentOnly = DirectionalLine(*Line, 0, 60e3, 5e6);
    std::string All = Joined(
        Run([&](TNoteEC3& N) { N.WriteFilletWeldsDirectionalCheck(*Line, MomentOnly, 0, 60e3, 360, GammaM2); }));
    EXPECT_NE(All.find("= |M<sub>0</sub>|/W<sub>s</sub> = "), std::string::npos) << All;
    EXPECT_EQ(All.find("N<sub>0</sub>|/A<sub>s</sub>"), std::string::npos) << All;
    // V = 0: no tau_par line and no tau_par term in the equivalent stress.
    const TResultsWeldsFilletEC3 NoShear = DirectionalLine(*Line, 50e3, 0, 5e6);
    All = Joined(
        Run([&](TNoteEC3& N) { N.WriteFilletWeldsDirectionalCheck(*Line, NoShear, 50e3, 0, 360, GammaM2); }));
    EXPECT_EQ(All.find("II"), std::string::npos) << All;
    ASSERT_EQ(Spy.Checks.size(), 2u);
    EXPECT_EQ(Spy.Checks[1].Text, "@Ö[@s{@^}{^2}+3*(@t{@^}{^2})] @Ł f{u}/(@b{w}*@g{M2})");
}

// Side welds and weld groups against f_u/(sqrt(3) beta_w gamma_M2) = 360/(1.732 * 0.8 * 1.25)
// = 207.85 MPa.
TEST_F(NoteEC3SectionsTest, SideWeldsAndGroups)
{
    auto Line = WeldLine(200, 5);
    TResultsWeldsFilletEC3 Side;
    Side.Clear();
    TBeamCalcEC3().CheckSideWelds(*Line, Side, 150e3, 360, 0.8, GammaM2);
    for (const bool Short : {false, true})
    {
        Run([&](TNoteEC3& N) {
            if (Short)
                N.WriteSideWeldsCheckShort(Side, 360, GammaM2);
            else
                N.WriteSideWeldsCheck(*Line, Side, 150e3, 360, GammaM2);
        });
        ASSERT_EQ(Spy.Checks.size(), 1u);
        EXPECT_EQ(Spy.Checks[0].Text, "|@t{II}| @Ł f{u}/(@Ö3*@b{w}*@g{M2})");
        EXPECT_NEAR(Spy.Checks[0].Right, 207.846, 1e-3);
    }
    // N = 0: no tau_par line, and the short form writes no rows before the check.
    TResultsWeldsFilletEC3 Unloaded;
    Unloaded.Clear();
    TBeamCalcEC3().CheckSideWelds(*Line, Unloaded, 0, 360, 0.8, GammaM2);
    EXPECT_EQ(Joined(Run([&](TNoteEC3& N) { N.WriteSideWeldsCheck(*Line, Unloaded, 0, 360, GammaM2); }))
                  .find("N<sub>0</sub>/A"),
              std::string::npos);
    Run([&](TNoteEC3& N) { N.WriteSideWeldsCheckShort(Unloaded, 360, GammaM2); });
    EXPECT_TRUE(Spy.Rows.empty());
    EXPECT_EQ(Spy.Checks.size(), 1u);

    // A group record prints its shear check and no sigma lines.
    auto Group = WeldGroup(200, 80, 5);
    const TResultsWeldsFilletEC3 GroupRecord = DirectionalLine(*Group, 0, 100e3, 8e6);
    for (const bool Short : {false, true})
    {
        const std::string All = Joined(Run([&](TNoteEC3& N) {
            if (Short)
                N.WriteWeldGroupCheckShort(GroupRecord, 360, GammaM2);
            else
                N.WriteWeldGroupCheck(GroupRecord, 0, 100e3, 360, GammaM2);
        }));
        ASSERT_EQ(Spy.Checks.size(), 1u);
        EXPECT_EQ(Spy.Checks[0].Text, "@t @Ł f{u}/(@Ö3*@b{w}*@g{M2})");
        EXPECT_NEAR(Spy.Checks[0].Right, 207.846, 1e-3);
        EXPECT_EQ(All.find("&sigma;"), std::string::npos) << All;
        EXPECT_EQ(All.find("σ"), std::string::npos) << All;
    }
}
} // namespace
