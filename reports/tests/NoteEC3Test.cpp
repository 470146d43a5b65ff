// The EN 1993-1-8 bolt notes print what the checks stored: every check row's quotient of the
// printed numbers is its stored ratio, the bearing-factor lines follow the group's layout, and
// the lines of the fin plate of a published worked example are pinned byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "BeamCalcEC3.h"
#include "BoltsGroup.h"
#include "NoteEC3.h"
#include "NoteFixture.h"

namespace
{
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TCheckRow
{
    std::string Text;
    double Left, Right, Ratio;
    bool AbsLeft;
};

struct TLimitRow
{
    std::string Text;
    double Value, Recommended;
};

class TSpy : public TCheckObserver
{
public:
    void OnCheck(const std::string& Text, uint8_t, double Left, double Right, double Ratio, bool AbsLeft,
                 bool) override
    {
        Checks.push_back({Text, Left, Right, Ratio, AbsLeft});
    }
    void OnLimitCheck(const std::string& Text, double Value, double, double Recommended) override
    {
        Limits.push_back({Text, Value, Recommended});
    }
    std::vector<TCheckRow> Checks;
    std::vector<TLimitRow> Limits;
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
    return Group;
}

// The fin plate of "Steel Buildings in Europe, Multi-Storey Steel Buildings, Part 5: Joint
// Design", worked example 3.4: 5 x 2 M20 8.8 at p1 = 70, p2 = 60, e1 = 40, e2 = 50, both
// elements t = 10 and f_u = 430; V = 350 kN at 80 mm, so M = 28 kNm.
struct TFinPlate
{
    std::unique_ptr<TBoltsGroupEC3> Group = MakeGroup(5, 2);
    TResultsBoltsBendingEC3 Results;
    uint8_t Category = 0;
    double N = 0, V = 350e3, M = 28e6;
    double NSer = 0, VSer = 250e3, MSer = 20e6;

    void Run(bool WithE1 = true, bool WithE2 = true)
    {
        const double Ft = Results.Ft_Ed;
        Results.Clear();
        Results.Ft_Ed = Ft;
        for (int Element : {1, 2})
        {
            if (WithE1) Results.AddEndDistanceE1(Element, "e{1}", 40);
            if (WithE2) Results.AddEdgeDistanceE2(Element, "e{2}", 50);
        }
        TBeamCalcEC3().CheckMomentBolts(Category, 1, NSer, VSer, MSer, N, V, M, 0, 0, 430, 430, 10, 10,
                                        WithE1 ? 40 : Inf, WithE1 ? 40 : Inf, WithE2 ? 50 : Inf,
                                        WithE2 ? 50 : Inf, 1.25, 1.25, 1.1, *Group, Results);
    }
};

std::string Joined(const std::vector<std::string>& Lines, size_t From = 0)
{
    std::string Text;
    for (size_t I = From; I < Lines.size(); ++I) Text += Lines[I] + "\n";
    return Text;
}

void ExpectBalancedTags(const std::string& Text, const std::string& What)
{
    EXPECT_EQ(Count(Text, "<sub>"), Count(Text, "</sub>")) << What;
    EXPECT_EQ(Count(Text, "<sup>"), Count(Text, "</sup>")) << What;
}

// (AbsLeft ? |Left| : Left) / Right is the stored ratio of every row.
void ExpectRowsAgree(const TSpy& Spy, const std::string& What)
{
    for (const TCheckRow& Row : Spy.Checks)
    {
        const double Left = Row.AbsLeft ? std::fabs(Row.Left) : Row.Left;
        EXPECT_NEAR(Left / Row.Right, Row.Ratio, 1e-9 * std::fabs(Row.Ratio)) << What << ": " << Row.Text;
    }
}

class NoteEC3Test : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        for (uint16_t Id : {63, 67, 69, 70, 71, 72, 73, 74, 214, 258, 259, 274, 275, 276, 284, 403, 404})
            NoteStrings->Strings[Id] = "t" + std::to_string(Id);
        HtmlPtr = std::make_unique<THTMLNote>("VedoBmp");
        NotePtr = std::make_unique<TNoteEC3>(*HtmlPtr);
        HtmlPtr->CheckObserver = &Spy;
        Start = HtmlPtr->Lines.size();
    }

    std::string Output() const { return Joined(HtmlPtr->Lines, Start); }

    void Forget()
    {
        Spy = {};
        Start = HtmlPtr->Lines.size();
    }

    std::unique_ptr<THTMLNote> HtmlPtr;
    std::unique_ptr<TNoteEC3> NotePtr;
    TSpy Spy;
    size_t Start = 0;
    THTMLNote& Html() { return *HtmlPtr; }
};
} // namespace

// Categories A, B and C, every writer in full and short form: each row's quotient is the
// stored ratio and the mark-up stays balanced.
TEST_F(NoteEC3Test, PrintedRowsReproduceTheStoredRatios)
{
    for (uint8_t Category : {0, 1, 2})
    {
        TFinPlate Fin;
        Fin.Category = Category;
        Fin.N = 40e3; // a term in x from N as well as from M
        Fin.NSer = 30e3;
        if (Category == 1)
        {
            Fin.Group->CodeBolt().HoleCoeff->Value = 1;
            Fin.Group->CodeBolt().SlipCoeff->Value = 0.5;
        }
        Fin.Run();
        const auto& R = Fin.Results;
        const std::string What = "category " + std::to_string(Category);

        struct TWriter
        {
            const char* Name;
            std::function<void()> Write;
            size_t Checks; // rows with a ratio
        };
        const std::vector<TWriter> Writers = {
            {"BoltResistances", [&] { NotePtr->WriteBoltResistances(*Fin.Group, R, 430, 430, 10, 10, 1.25, true); }, 0},
            {"MomentBolts", [&] { NotePtr->WriteMomentBoltsCheck(Category, *Fin.Group, Fin.N, Fin.V, Fin.M, 1.25, R); },
             3},
            {"MomentBoltsShort", [&] { NotePtr->WriteMomentBoltsCheckShort(R, Category); }, 3},
            {"MomentBoltsService",
             [&] { NotePtr->WriteMomentBoltsServiceCheck(*Fin.Group, R, Fin.NSer, Fin.VSer, Fin.MSer, 1.1); }, 3},
            {"MomentBoltsServiceShort", [&] { NotePtr->WriteMomentBoltsServiceCheckShort(R); }, 3},
        };
        for (const TWriter& W : Writers)
        {
            Forget();
            W.Write();
            const std::string Where = What + ", " + W.Name;
            EXPECT_EQ(Spy.Checks.size(), W.Checks) << Where;
            ExpectRowsAgree(Spy, Where);
            ExpectBalancedTags(Output(), Where);
            for (const TCheckRow& Row : Spy.Checks)
                EXPECT_GT(Row.Ratio, 0) << Where << ": " << Row.Text;
        }
    }
}

// The resultant force per bolt: sqrt(36.64^2 + 42.85^2) = 56.38 kN against the bearing
// resistance for the resultant, 88.32 kN (below F_v,Rd = 94.08 kN).
TEST_F(NoteEC3Test, ResultantRowOfTheFinPlate)
{
    TFinPlate Fin;
    Fin.Run();
    NotePtr->WriteMomentBoltsCheck(0, *Fin.Group, Fin.N, Fin.V, Fin.M, 1.25, Fin.Results);
    ASSERT_EQ(Spy.Checks.size(), 3u);
    // A copy: Forget() below empties the list the row lives in.
    const TCheckRow Row = Spy.Checks.back();
    EXPECT_EQ(Row.Text, "F{Ed} @Ł F{Rd}");
    EXPECT_FALSE(Row.AbsLeft);
    EXPECT_NEAR(Row.Left, 56.38e3, 0.01e3);
    EXPECT_NEAR(Row.Right, 88.32e3, 0.01e3);
    EXPECT_NEAR(Row.Ratio, 0.6383, 1e-4);
    const std::string Text = Output();
    EXPECT_NE(Text.find("56.38"), std::string::npos);
    EXPECT_NE(Text.find("88.32"), std::string::npos);

    // The short form shows the same numbers with the table reference.
    Forget();
    NotePtr->WriteMomentBoltsCheckShort(Fin.Results);
    ASSERT_EQ(Spy.Checks.size(), 3u);
    EXPECT_DOUBLE_EQ(Spy.Checks.back().Right, Row.Right);
    EXPECT_NE(Output().find("[t214 3.4]"), std::string::npos);
}

// A category outside A, B and C is refused before a line is written.
TEST_F(NoteEC3Test, UnknownCategoryAppendsNothing)
{
    TFinPlate Fin;
    Fin.Run();
    const size_t Before = Html().Lines.size();
    EXPECT_THROW(NotePtr->WriteMomentBoltsCheck(3, *Fin.Group, 0, Fin.V, Fin.M, 1.25, Fin.Results),
                 std::invalid_argument);
    EXPECT_THROW(NotePtr->WriteMomentBoltsCheckShort(Fin.Results, 7), std::invalid_argument);
    EXPECT_EQ(Html().Lines.size(), Before);
}

// The factor lines follow the group's layout. The recommended values: k1 1.66 since
// p1 = 70 > 2.2 d0 = 48.4; alpha_b 0.483 since e1 = 40 and e2 = 50 are not below 1.2 d0 = 26.4.
TEST_F(NoteEC3Test, FactorLinesFollowTheLayout)
{
    struct TCase
    {
        uint16_t Rows, Cols;
        bool HasE1, HasE2;
        const char* K1x;    // the first k_1x line of element 1
        double RecK1x;      // recommended value of element 1's k_1x check
        const char* AlphaBz; // the symbols of element 1's alpha_bz line
    };
    const TCase Cases[] = {
        {1, 1, false, false, "k{1x} = 2.5", 0, "@a{bz} = min[f{ub}/f{u}; 1]"},
        {5, 2, true, true, "k{1x} = min[2.8*(e{1min}/d{0})-1.7; 1.4*(p{1}/d{0})-1.7; 2.5] = ", 1.66,
         "@a{bz} = min[e{1min}/(3*d{0}); p{1}/(3*d{0})-0.25; f{ub}/f{u}; 1]"},
        {2, 2, false, false, "k{1x} = min[1.4*(p{1}/d{0})-1.7; 2.5] = ", 1.66,
         "@a{bz} = min[p{1}/(3*d{0})-0.25; f{ub}/f{u}; 1]"},
        {1, 2, true, false, "k{1x} = min[2.8*(e{1min}/d{0})-1.7; 2.5] = ", 1.38,
         "@a{bz} = min[e{1min}/(3*d{0}); f{ub}/f{u}; 1]"},
    };
    for (const TCase& Case : Cases)
    {
        const std::string What = std::to_string(Case.Rows) + " x " + std::to_string(Case.Cols) +
                                 (Case.HasE1 ? " e1" : "") + (Case.HasE2 ? " e2" : "");
        TFinPlate Fin;
        Fin.Group = MakeGroup(Case.Rows, Case.Cols);
        Fin.M = 0;
        Fin.Run(Case.HasE1, Case.HasE2);
        Forget();
        NotePtr->WriteBoltResistances(*Fin.Group, Fin.Results, 430, 430, 10, 10, 1.25, false);
        const std::string First = Output();
        const auto FirstLimits = Spy.Limits;
        ExpectBalancedTags(First, What);
        EXPECT_NE(First.find(MarkupToHtml(Case.K1x)), std::string::npos) << What;
        EXPECT_NE(First.find(MarkupToHtml(Case.AlphaBz)), std::string::npos) << What;
        // Four limit checks per element: k1x, alpha_bx, k1z, alpha_bz.
        ASSERT_EQ(FirstLimits.size(), 8u) << What;
        EXPECT_EQ(FirstLimits[0].Text, "k{1x} @> 0");
        EXPECT_DOUBLE_EQ(FirstLimits[0].Recommended, Case.RecK1x) << What;
        EXPECT_DOUBLE_EQ(FirstLimits[0].Value, Fin.Results.k1x_1) << What;
        EXPECT_DOUBLE_EQ(FirstLimits[3].Value, Fin.Results.Alpha_bz1) << What;
        EXPECT_DOUBLE_EQ(FirstLimits[7].Value, Fin.Results.Alpha_bz2) << What;

        // A second call starts its running recommended values afresh.
        Forget();
        NotePtr->WriteBoltResistances(*Fin.Group, Fin.Results, 430, 430, 10, 10, 1.25, false);
        EXPECT_EQ(Output(), First) << What;
    }

    // The fin plate's recommended values, element 1 then element 2.
    TFinPlate Fin;
    Fin.Run();
    Forget();
    NotePtr->WriteBoltResistances(*Fin.Group, Fin.Results, 430, 430, 10, 10, 1.25, true);
    const double Expected[] = {1.66, 0.483, 1.66, 0.483, 1.66, 0.483, 1.66, 0.483};
    ASSERT_EQ(Spy.Limits.size(), 8u);
    for (size_t I = 0; I < 8; ++I) EXPECT_DOUBLE_EQ(Spy.Limits[I].Recommended, Expected[I]) << I;
}

// Pure shear prints only the z part; category C adds the preload and the slip lines, in the
// tension form when the bolt carries tension; A and B print the same lines.
TEST_F(NoteEC3Test, LinesOfTheLoadCases)
{
    TFinPlate Shear;
    Shear.M = 0;
    Shear.Run();
    NotePtr->WriteMomentBoltsCheck(0, *Shear.Group, 0, Shear.V, 0, 1.25, Shear.Results);
    const std::string Text = Output();
    EXPECT_EQ(Text.find("t259 X"), std::string::npos);
    EXPECT_NE(Text.find("t259 Z"), std::string::npos);
    EXPECT_NE(Text.find(MarkupToHtml("F{z,Ed} = |F{V,Ed}| = ")), std::string::npos);
    EXPECT_EQ(Text.find(MarkupToHtml("F{Mz,Ed}")), std::string::npos);
    ASSERT_EQ(Spy.Checks.size(), 2u);
    EXPECT_EQ(Spy.Checks[0].Text, "|F{z,Ed}| @Ł F{z,Rd}");
    EXPECT_EQ(Spy.Checks[1].Text, "F{Ed} @Ł F{Rd}");

    // A and B print the same lines.
    std::string ByCategory[3];
    for (uint8_t Category : {0, 1, 2})
    {
        TFinPlate Fin;
        Fin.Category = Category;
        Fin.Run();
        Forget();
        NotePtr->WriteMomentBoltsCheck(Category, *Fin.Group, Fin.N, Fin.V, Fin.M, 1.25, Fin.Results);
        ByCategory[Category] = Output();
    }
    EXPECT_EQ(ByCategory[0], ByCategory[1]);
    EXPECT_EQ(ByCategory[0].find("t404"), std::string::npos);
    // Category C: preload and slip in both directions, and the resistances without F_v,Rd.
    EXPECT_EQ(Count(ByCategory[2], "t404"), 2u);
    EXPECT_EQ(Count(ByCategory[2], "t403"), 2u);
    EXPECT_NE(ByCategory[2].find(MarkupToHtml("F{x,Rd} = min[F{b,Rd1x}, F{b,Rd2x}, F{s,Rd}]")), std::string::npos);
    EXPECT_NE(ByCategory[2].find(MarkupToHtml("F{Rd} = min[F{b,Rd1}; F{b,Rd2}; F{s,Rd}]")), std::string::npos);

    // Under F_t,Ed = 50 kN, k_s 1, mu 0.5: 1 * 0.5 * (0.7 * 800 * 245 - 0.8 * 50 000) / 1.25
    // = 38.88 kN.
    TFinPlate Tension;
    Tension.Category = 2;
    Tension.Group->CodeBolt().HoleCoeff->Value = 1;
    Tension.Group->CodeBolt().SlipCoeff->Value = 0.5;
    Tension.Results.Ft_Ed = 50e3;
    Tension.Run();
    ASSERT_NEAR(Tension.Results.Fs_Rd, 38.88e3, 0.01);
    Forget();
    NotePtr->WriteMomentBoltsCheck(2, *Tension.Group, 0, Tension.V, Tension.M, 1.25, Tension.Results);
    const std::string Slip = Output();
    EXPECT_NE(Slip.find(MarkupToHtml("F{s,Rd} = k{s}*@m*(F{pC}-0.8*F{t,Ed})*m/@g{M3}")), std::string::npos);
    EXPECT_NE(Slip.find("38.88"), std::string::npos);
    ExpectRowsAgree(Spy, "tension");
}

// The fin plate's bolt resistances and group check, byte for byte: every line of text and
// formula (the table mark-up around them is the report writer's and pinned by its own tests).
// Hand values: F_t,Rd = 0.9*800*245/1.25 = 141.12 kN, F_v,Rd = 0.6*800*245/1.25 = 94.08 kN,
// F_Mx = 28e6*140/107 000 = 36.64 kN, F_Mz = 28e6*30/107 000 = 7.85 kN, F_V = 350/10 = 35 kN.
TEST_F(NoteEC3Test, FinPlateGolden)
{
    TFinPlate Fin;
    Fin.Run();
    NotePtr->WriteBoltResistances(*Fin.Group, Fin.Results, 430, 430, 10, 10, 1.25, true);
    NotePtr->WriteMomentBoltsCheck(0, *Fin.Group, Fin.N, Fin.V, Fin.M, 1.25, Fin.Results);
    std::string Text;
    for (size_t I = Start; I < Html().Lines.size(); ++I)
        if (!Html().Lines[I].empty() && Html().Lines[I][0] != '<') Text += Html().Lines[I] + "\n";
    const std::string Expected = R"GOLDEN(t275
F<sub>t,Rd</sub> = (k<sub>2</sub>*f<sub>ub</sub>*A<sub>s</sub>)/γ<sub>M2</sub> = (0.90*800.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>*245.00<span style="font-family:Times New Roman"><i>[mm<sup>2</sup>]</i></span>)/1.25 = 141.12<span style="font-family:Times New Roman"><i>[kN]</i></span>
t258
A = A<sub>s</sub> = 245.00<span style="font-family:Times New Roman"><i>[mm<sup>2</sup>]</i></span>
t276
F<sub>v,Rd</sub> = (α<sub>v</sub>*m*f<sub>ub</sub>*A)/γ<sub>M2</sub> = (0.60*1*800.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>*245.00<span style="font-family:Times New Roman"><i>[mm<sup>2</sup>]</i></span>)/1.25 = 94.08<span style="font-family:Times New Roman"><i>[kN]</i></span>
e<sub>1min</sub> = min[ e<sub>1</sub> ] = 40.00<span style="font-family:Times New Roman"><i>[mm]</i></span>
e<sub>2min</sub> = min[ e<sub>2</sub> ] = 50.00<span style="font-family:Times New Roman"><i>[mm]</i></span>
t67
k<sub>1x</sub> = min[2.8*(e<sub>1min</sub>/d<sub>0</sub>)-1.7; 1.4*(p<sub>1</sub>/d<sub>0</sub>)-1.7; 2.5] = min[2.8*(40.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 1.4*(70.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 2.5] = 2.50
t67
α<sub>bx</sub> = min[e<sub>2min</sub>/(3*d<sub>0</sub>); p<sub>2</sub>/(3*d<sub>0</sub>)-0.25; f<sub>ub</sub>/f<sub>u</sub>; 1] = min[50.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>); (60.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>))-0.25; 800.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>/430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>; 1] = 0.66
t274
F<sub>b,Rd1x</sub> = (k<sub>1x</sub>*α<sub>bx</sub>*f<sub>u</sub>*d*t<sub>i</sub>)/γ<sub>M2</sub> = (2.50*0.66*430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>*20.00<span style="font-family:Times New Roman"><i>[mm]</i></span>*10.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)/1.25 = 113.36<span style="font-family:Times New Roman"><i>[kN]</i></span>
t67
k<sub>1z</sub> = min[2.8*(e<sub>2min</sub>/d<sub>0</sub>)-1.7; 1.4*(p<sub>2</sub>/d<sub>0</sub>)-1.7; 2.5] = min[2.8*(50.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 1.4*(60.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 2.5] = 2.12
t67
α<sub>bz</sub> = min[e<sub>1min</sub>/(3*d<sub>0</sub>); p<sub>1</sub>/(3*d<sub>0</sub>)-0.25; f<sub>ub</sub>/f<sub>u</sub>; 1] = min[40.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>); (70.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>))-0.25; 800.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>/430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>; 1] = 0.61
t274
F<sub>b,Rd1z</sub> = (k<sub>1z</sub>*α<sub>bz</sub>*f<sub>u</sub>*d*t<sub>i</sub>)/γ<sub>M2</sub> = (2.12*0.61*430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>*20.00<span style="font-family:Times New Roman"><i>[mm]</i></span>*10.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)/1.25 = 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>
e<sub>1min</sub> = min[ e<sub>1</sub> ] = 40.00<span style="font-family:Times New Roman"><i>[mm]</i></span>
e<sub>2min</sub> = min[ e<sub>2</sub> ] = 50.00<span style="font-family:Times New Roman"><i>[mm]</i></span>
t67
k<sub>1x</sub> = min[2.8*(e<sub>1min</sub>/d<sub>0</sub>)-1.7; 1.4*(p<sub>1</sub>/d<sub>0</sub>)-1.7; 2.5] = min[2.8*(40.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 1.4*(70.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 2.5] = 2.50
t67
α<sub>bx</sub> = min[e<sub>2min</sub>/(3*d<sub>0</sub>); p<sub>2</sub>/(3*d<sub>0</sub>)-0.25; f<sub>ub</sub>/f<sub>u</sub>; 1] = min[50.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>); (60.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>))-0.25; 800.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>/430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>; 1] = 0.66
t274
F<sub>b,Rd2x</sub> = (k<sub>1x</sub>*α<sub>bx</sub>*f<sub>u</sub>*d*t<sub>i</sub>)/γ<sub>M2</sub> = (2.50*0.66*430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>*20.00<span style="font-family:Times New Roman"><i>[mm]</i></span>*10.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)/1.25 = 113.36<span style="font-family:Times New Roman"><i>[kN]</i></span>
t67
k<sub>1z</sub> = min[2.8*(e<sub>2min</sub>/d<sub>0</sub>)-1.7; 1.4*(p<sub>2</sub>/d<sub>0</sub>)-1.7; 2.5] = min[2.8*(50.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 1.4*(60.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)-1.7; 2.5] = 2.12
t67
α<sub>bz</sub> = min[e<sub>1min</sub>/(3*d<sub>0</sub>); p<sub>1</sub>/(3*d<sub>0</sub>)-0.25; f<sub>ub</sub>/f<sub>u</sub>; 1] = min[40.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>); (70.00<span style="font-family:Times New Roman"><i>[mm]</i></span>/(3*22.00<span style="font-family:Times New Roman"><i>[mm]</i></span>))-0.25; 800.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>/430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>; 1] = 0.61
t274
F<sub>b,Rd2z</sub> = (k<sub>1z</sub>*α<sub>bz</sub>*f<sub>u</sub>*d*t<sub>i</sub>)/γ<sub>M2</sub> = (2.12*0.61*430.00<span style="font-family:Times New Roman"><i>[MPa]</i></span>*20.00<span style="font-family:Times New Roman"><i>[mm]</i></span>*10.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)/1.25 = 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>
t71
F<sub>Mx,Ed</sub> = (M<sub>0</sub>*z<sub>max</sub>)/Σ[x<sub>i</sub><sup>2</sup>+z<sub>i</sub><sup>2</sup>] = (28.00<span style="font-family:Times New Roman"><i>[kNm]</i></span>*140.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)/107000.00<span style="font-family:Times New Roman"><i>[mm<sup>2</sup>]</i></span> = 36.64<span style="font-family:Times New Roman"><i>[kN]</i></span>
t284 X
F<sub>x,Ed</sub> = |F<sub>Mx,Ed</sub>| = 36.64<span style="font-family:Times New Roman"><i>[kN]</i></span>
t74
F<sub>x,Rd</sub> = min[F<sub>v,Rd</sub>; F<sub>b,Rd1x</sub>; F<sub>b,Rd2x</sub>] = min[94.08<span style="font-family:Times New Roman"><i>[kN]</i></span>; 113.36<span style="font-family:Times New Roman"><i>[kN]</i></span>; 113.36<span style="font-family:Times New Roman"><i>[kN]</i></span>] = 94.08<span style="font-family:Times New Roman"><i>[kN]</i></span>
t70
F<sub>V,Ed</sub> = V<sub>0</sub>/n<sub>b</sub> = 350.00<span style="font-family:Times New Roman"><i>[kN]</i></span>/10 = 35.00<span style="font-family:Times New Roman"><i>[kN]</i></span>
t72
F<sub>Mz,Ed</sub> = (M<sub>0</sub>*x<sub>max</sub>)/Σ[x<sub>i</sub><sup>2</sup>+z<sub>i</sub><sup>2</sup>] = (28.00<span style="font-family:Times New Roman"><i>[kNm]</i></span>*30.00<span style="font-family:Times New Roman"><i>[mm]</i></span>)/107000.00<span style="font-family:Times New Roman"><i>[mm<sup>2</sup>]</i></span> = 7.85<span style="font-family:Times New Roman"><i>[kN]</i></span>
t284 Z
F<sub>z,Ed</sub> = |F<sub>V,Ed</sub>| + |F<sub>Mz,Ed</sub>| = 35.00<span style="font-family:Times New Roman"><i>[kN]</i></span> + 7.85<span style="font-family:Times New Roman"><i>[kN]</i></span> = 42.85<span style="font-family:Times New Roman"><i>[kN]</i></span>
t74
F<sub>z,Rd</sub> = min[F<sub>v,Rd</sub>; F<sub>b,Rd1z</sub>; F<sub>b,Rd2z</sub>] = min[94.08<span style="font-family:Times New Roman"><i>[kN]</i></span>; 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>; 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>] = 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>
t73
F<sub>Ed</sub> = √[ F<sub>x,Ed</sub><sup>2</sup> + F<sub>z,Ed</sub><sup>2</sup> ] = √[ (36.64<span style="font-family:Times New Roman"><i>[kN]</i></span>)<sup>2</sup> + (42.85<span style="font-family:Times New Roman"><i>[kN]</i></span>)<sup>2</sup> ] = 56.38<span style="font-family:Times New Roman"><i>[kN]</i></span>
t74
F<sub>Rd</sub> = min[F<sub>v,Rd</sub>; F<sub>b,Rd1</sub>; F<sub>b,Rd2</sub>] = min[94.08<span style="font-family:Times New Roman"><i>[kN]</i></span>; 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>; 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>] = 88.32<span style="font-family:Times New Roman"><i>[kN]</i></span>
)GOLDEN";
    EXPECT_EQ(Text, Expected);
}
