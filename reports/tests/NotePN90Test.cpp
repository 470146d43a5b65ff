// The PN-90 formula notes of bolts and weld groups: every check row carries the ratio its check
// stored and prints numbers that reproduce it; the formula texts of the layouts, categories and
// resultants; one bolt chapter byte for byte.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "NoteFixture.h"
#include "NotePN90.h"
#include "Numbers.h"

namespace {

// A PN-90 group of M20 bolts of class 5.6 (index 3: R_m 500, R_e 300).
TBoltsGroupPN90 MakeGroup(uint16_t Rows, uint16_t Cols, double RowSpacing = 100, double ColumnSpacing = 100)
{
    TBoltsGroupPN90 Group;
    Group.SetRows(Rows);
    Group.SetCols(Cols);
    Group.RowSpacing = RowSpacing;
    Group.ColumnSpacing = ColumnSpacing;
    Group.Bolt->SetDiameter(20);
    Group.Bolt->SetBoltClass(3);
    return Group;
}

struct TSeenCheck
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
    std::vector<TSeenCheck> Checks;
};

bool Contains(const std::vector<std::string>& Lines, const std::string& Text)
{
    return std::any_of(Lines.begin(), Lines.end(),
                       [&](const std::string& Line) { return Line.find(Text) != std::string::npos; });
}

int CountOf(const std::string& Text, const std::string& Part)
{
    int Count = 0;
    for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + Part.size()))
        ++Count;
    return Count;
}

std::string Joined(const std::vector<std::string>& Lines, size_t From = 0)
{
    std::string Result;
    for (size_t I = From; I < Lines.size(); ++I)
        Result += Lines[I] + "\n";
    return Result;
}

// A formula line as the report writer stores it.
std::string Formula(const std::string& Text)
{
    return MarkupToHtml(Text);
}

class NotePN90Test : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        Page = std::make_unique<THTMLNote>("VedoBmp");
        Page->CheckObserver = &Spy;
        Page->Lines.clear(); // the document head
        Writer = std::make_unique<TNotePN90>(*Page);
    }

    // Fills a bending record by the check, with two end distances per element, and its
    // tension part as the connection calculation fills it.
    TResultsBoltsBendingPN90 MomentRecord(uint8_t Category, const TBoltsGroupPN90& Group, double N, double V,
                                          double M, double St = 20000)
    {
        TResultsBoltsBendingPN90 R;
        R.Clear();
        R.AddEndDistanceA1(1, "a{1}", 45);
        R.AddEndDistanceA1(1, "a{1}'", 50);
        R.AddEndDistanceA1(2, "a{1}", 60);
        Calc.CheckMomentBolts(Category, 1, 0.7 * N, 0.7 * V, 0.7 * M, N, V, M, 0.7 * St, St, 215, 205, 10, 12,
                              R.MinA1Element1(), R.MinA1Element2(), Group, R);
        R.S_t = St;
        R.S_t_ser = 0.7 * St;
        R.M_0t = 4e6;
        R.z_max = 50;
        R.SumZ2 = 4 * 50.0 * 50.0;
        R.M_0t_ser = 0;
        R.RatioT = R.S_t / R.S_Rt;
        R.RatioTSer = R.S_t_ser / R.S_Rt;
        R.RatioVT = Group.ShearTensionInteraction(R.S_t, R.S);
        R.RatioVTSer = Group.ShearTensionInteraction(R.S_t_ser, R.S_ser);
        return R;
    }

    TBeamCalcPN90 Calc;
    // Made in SetUp, once the fixture has set the report folder the page begins in.
    std::unique_ptr<THTMLNote> Page;
    std::unique_ptr<TNotePN90> Writer;
    TSpy Spy;
};

// Every writer, full and short, on records of asymmetric loads: each check row's ratio is the
// stored field and the printed sides give it back; the page text stays well formed.
TEST_F(NotePN90Test, CheckRowsCarryStoredRatiosThatThePrintedSidesReproduce)
{
    const TBoltsGroupPN90 Group = MakeGroup(2, 3, 90, 80);
    for (const uint8_t Category : {uint8_t(0), uint8_t(2)}) {
        SCOPED_TRACE(int(Category));
        const TResultsBoltsBendingPN90 R = MomentRecord(Category, Group, 80000, -120000, 15e6);
        TResultsBoltsPN90 A;
        A.Clear();
        A.AddEndDistanceA1(1, "a{1}", 40);
        A.AddEndDistanceA1(2, "a{1}", 55);
        Calc.CheckAxialBolts(Category, 6, -90000, -130000, 215, 205, 10, 12, 40, 55, Group, A);

        struct TCase
        {
            const char* Name;
            std::function<void()> Write;
            std::vector<double> Ratios; // the record fields, in row order
        };
        const std::vector<TCase> Cases = {
            {"resistances", [&] { Writer->WriteBoltResistances(Category, Group, 215, 205, 10, 12, R, true); }, {}},
            {"axial", [&] { Writer->WriteAxialBoltsCheck(Category, 6, -130000, Group, A); }, {A.Ratio}},
            {"axial short", [&] { Writer->WriteAxialBoltsCheckShort(Category, A); }, {A.Ratio}},
            {"axial service", [&] { Writer->WriteAxialBoltsServiceCheck(6, Group, -90000, A); }, {A.RatioSer}},
            {"axial service short", [&] { Writer->WriteAxialBoltsServiceCheckShort(A); }, {A.RatioSer}},
            {"moment", [&] { Writer->WriteMomentBoltsCheck(Category, Group, 80000, -120000, 15e6, R); }, {R.Ratio}},
            {"moment short", [&] { Writer->WriteMomentBoltsCheckShort(Category, R); }, {R.Ratio}},
            {"moment service", [&] { Writer->WriteMomentBoltsServiceCheck(Group, R, 56000, -84000, 10.5e6); },
             {R.RatioSer}},
            {"moment service short", [&] { Writer->WriteMomentBoltsServiceCheckShort(R); }, {R.RatioSer}},
            {"tension shear", [&] { Writer->WriteBoltTensionShearCheck(false, Group, 80000, R); },
             {R.RatioT, R.RatioVT}},
            {"tension shear short", [&] { Writer->WriteBoltTensionShearCheckShort(false, R); },
             {R.RatioT, R.RatioVT}},
            {"tension shear service", [&] { Writer->WriteBoltTensionShearCheck(true, Group, 56000, R); },
             {R.RatioTSer, R.RatioVTSer}},
            {"tension shear service short", [&] { Writer->WriteBoltTensionShearCheckShort(true, R); },
             {R.RatioTSer, R.RatioVTSer}},
        };
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(Case.Name);
            Spy.Checks.clear();
            const size_t From = Page->Lines.size();
            Case.Write();
            ASSERT_EQ(Spy.Checks.size(), Case.Ratios.size());
            for (size_t I = 0; I < Case.Ratios.size(); ++I) {
                const TSeenCheck& C = Spy.Checks[I];
                SCOPED_TRACE(C.Text);
                EXPECT_GT(C.Ratio, 0.0);
                EXPECT_EQ(C.Ratio, Case.Ratios[I]);
                const double Left = C.AbsLeft ? std::fabs(C.Left) : C.Left;
                EXPECT_NEAR(Left / C.Right, C.Ratio, 1e-9 * C.Ratio);
            }
            const std::string Text = Joined(Page->Lines, From);
            EXPECT_EQ(CountOf(Text, "<sub>"), CountOf(Text, "</sub>"));
            EXPECT_EQ(CountOf(Text, "<sup>"), CountOf(Text, "</sup>"));
            EXPECT_EQ(Text.find("???"), std::string::npos);
            EXPECT_EQ(Text.find("inf"), std::string::npos); // neither "inf" nor "&infin;"
        }
    }
}

// The interaction prints the one-plane shear resistance the stored ratio was formed with.
TEST_F(NotePN90Test, InteractionOfTwoShearPlanesPrintsTheOnePlaneResistance)
{
    const TBoltsGroupPN90 Group = MakeGroup(2, 2);
    TResultsBoltsBendingPN90 R;
    R.Clear();
    R.AddEndDistanceA1(1, "a{1}", 50);
    R.AddEndDistanceA1(2, "a{1}", 50);
    Calc.CheckMomentBolts(0, 2, 0, 0, 0, 40000, 60000, 0, 0, 0, 215, 215, 10, 10, 50, 50, Group, R);
    R.S_t = 30000;
    R.RatioVT = Group.ShearTensionInteraction(R.S_t, R.S);
    Writer->WriteBoltTensionShearCheck(false, Group, 120000, R);
    ASSERT_EQ(Spy.Checks.size(), 2u);
    EXPECT_NEAR(Spy.Checks[1].Left, R.RatioVT, 1e-12);
    // S_Rv of two planes is 2 * 0.45 * 500 * 314.16 mm2 = 141.37 kN; one plane 70.69 kN.
    EXPECT_NEAR(R.S_Rv, 141371.7, 0.1);
    EXPECT_TRUE(Contains(Page->Lines, "/70.69"));
    EXPECT_FALSE(Contains(Page->Lines, "/141.37"));
}

// The bearing factor's formula by the layout of the group; an empty end-distance list leaves
// the a_1min term out instead of printing an infinite minimum.
TEST_F(NotePN90Test, BearingFactorLayouts)
{
    struct TCase
    {
        uint16_t Rows, Cols;
        bool WithEndDistance;
        const char* Symbols;
    };
    const TCase Cases[] = {
        {1, 1, true, "@a{^|} = min[a{1min}/d; 2.5] = "},
        {1, 2, true, "@a{^|} = min[a{1min}/d; (a{3}/d)-0.75; 2.5] = "},
        {2, 1, true, "@a{^|} = min[a{1min}/d; (a/d)-0.75; 2.5] = "},
        {2, 2, true, "@a{^|} = min[a{1min}/d; (min[a, a{3}]/d)-0.75; 2.5] = "},
        {1, 1, false, "@a{^|} = 2.5 = "},
        {2, 2, false, "@a{^|} = min[(min[a, a{3}]/d)-0.75; 2.5] = "},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Symbols);
        Page->Lines.clear();
        const TBoltsGroupPN90 Group = MakeGroup(Case.Rows, Case.Cols, 70, 80);
        TResultsBoltsPN90 R;
        R.Clear();
        if (Case.WithEndDistance) {
            R.AddEndDistanceA1(1, "a{1}", 40);
            R.AddEndDistanceA1(2, "a{1}", 40);
        }
        R.Alpha_b1 = Group.BearingFactor(Case.WithEndDistance ? 40 : 1e9);
        Writer->WriteBoltResistances(0, Group, 215, 215, 10, 10, R, false);
        EXPECT_TRUE(Contains(Page->Lines, Formula(Case.Symbols)));
        EXPECT_EQ(Joined(Page->Lines).find("&infin;"), std::string::npos);
    }
}

// Category 2 is slip-resistant: no bearing part, the slip resistance and S_R = S_Rs; 3 to 5
// have no design resistance: one red "not computed" row; above 5 nothing is appended.
TEST_F(NotePN90Test, CategoriesOfTheConnection)
{
    const TBoltsGroupPN90 Group = MakeGroup(2, 2);
    const TResultsBoltsBendingPN90 Slip = MomentRecord(2, Group, 50000, 60000, 2e6);
    Writer->WriteBoltResistances(2, Group, 215, 215, 10, 10, Slip, true);
    EXPECT_FALSE(Contains(Page->Lines, Formula("S{^|}{Rb}")));
    EXPECT_FALSE(Contains(Page->Lines, Formula("@a{^|}")));
    Writer->WriteMomentBoltsCheck(2, Group, 50000, 60000, 2e6, Slip);
    EXPECT_TRUE(Contains(Page->Lines, Formula("S{Rs} = @a{s}*@m*(S{Rt}-S{t})*m = ")));
    EXPECT_TRUE(Contains(Page->Lines, Formula("S{R} = S{Rs} = " + Units->FormatWithUnitHtml(qForce, Slip.S_Rs))));

    for (const uint8_t Category : {uint8_t(3), uint8_t(5)}) {
        Page->Lines.clear();
        Spy.Checks.clear();
        const TResultsBoltsBendingPN90 R = MomentRecord(Category, Group, 50000, 60000, 2e6);
        Writer->WriteMomentBoltsCheck(Category, Group, 50000, 60000, 2e6, R);
        Writer->WriteMomentBoltsCheckShort(Category, R);
        const std::string Text = Joined(Page->Lines);
        EXPECT_EQ(CountOf(Text, "not computed"), 2); // one row per writer
        EXPECT_EQ(CountOf(Text, "BGCOLOR=#ff3e3e"), 2);
        EXPECT_EQ(CountOf(Text, "BGCOLOR=#00ff40"), 0);
        EXPECT_EQ(Text.find(MarkupToHtml("S{R} =")), std::string::npos);
        EXPECT_TRUE(Spy.Checks.empty());
    }

    Page->Lines.clear();
    const TResultsBoltsBendingPN90 R = MomentRecord(0, Group, 50000, 60000, 2e6);
    TResultsBoltsPN90 A;
    const std::vector<std::function<void()>> Writers = {
        [&] { Writer->WriteBoltResistances(6, Group, 215, 215, 10, 10, R, true); },
        [&] { Writer->WriteAxialBoltsCheck(6, 4, 1000, Group, A); },
        [&] { Writer->WriteAxialBoltsCheckShort(6, A); },
        [&] { Writer->WriteMomentBoltsCheck(6, Group, 1, 1, 1, R); },
        [&] { Writer->WriteMomentBoltsCheckShort(255, R); },
    };
    for (const auto& Write : Writers)
        EXPECT_THROW(Write(), std::invalid_argument);
    EXPECT_TRUE(Page->Lines.empty());
}

// The resultant line shows bars and magnitudes where two components share a square.
TEST_F(NotePN90Test, ResultantLines)
{
    const TBoltsGroupPN90 Group = MakeGroup(2, 2);
    // Shear only: one squared term, no bars, the number in parentheses for its unit.
    TResultsBoltsBendingPN90 Shear = MomentRecord(0, Group, 0, 80000, 0);
    Writer->WriteMomentBoltsCheck(0, Group, 0, 80000, 0, Shear);
    const std::string F20 = Units->FormatWithUnitHtml(qForce, 20000);
    EXPECT_TRUE(Contains(Page->Lines, Formula("S = @Ö[S{V}{^2} ] = @Ö[ (" + F20 + "){^2} ] = " + F20)));
    EXPECT_FALSE(Contains(Page->Lines, Formula("S{N} = ")));

    // N = -100 kN, M = 10 kNm on 2 x 2 at 100 mm: S_N = -25 kN, S_Mx = S_Mz = 10e6 * 50 / 20000
    // = 25 kN, S_V = 25 kN, so S = sqrt(50^2 + 50^2) = 70.71 kN from the magnitudes.
    Page->Lines.clear();
    TResultsBoltsBendingPN90 All = MomentRecord(0, Group, -100000, 100000, 10e6);
    EXPECT_NEAR(All.S, 70710.678, 1e-3);
    Writer->WriteMomentBoltsCheck(0, Group, -100000, 100000, 10e6, All);
    const std::string F25 = Units->FormatWithUnitHtml(qForce, 25000);
    EXPECT_TRUE(Contains(Page->Lines, Formula("S = @Ö[ (|S{N}|+|S{Mx}|){^2}+ (|S{V}|+|S{Mz}|){^2} ] = @Ö[ (" + F25 +
                                             " + " + F25 + "){^2} +  (" + F25 + " + " + F25 + "){^2} ] = " +
                                             Units->FormatWithUnitHtml(qForce, All.S))));
    EXPECT_TRUE(Contains(Page->Lines, Formula("S{N} = N{0}/n{b} = " + Units->FormatWithUnitHtml(qForce, -100000) +
                                             "/4 = " + Units->FormatWithUnitHtml(qForce, -25000))));
}

// The weld group's resultant follows the same rule; a term of 1e-12 is absent, 2e-11 present.
TEST_F(NotePN90Test, WeldGroupResultant)
{
    TResultsWeldsFilletPN90 R;
    R.Clear();
    R.A_s = 2000;
    R.I_x0 = 4e6;
    R.I_z0 = 1e6;
    R.I_0 = 5e6;
    R.M_0 = 5e6;
    R.x = 30;
    R.z = 100;
    R.tau_V = 40;
    R.tau_N = 1e-12;
    R.tau = 40;
    Writer->WriteWeldGroupStresses(R, 0, 80000);
    const std::string F40 = Units->FormatWithUnitHtml(qStress, 40);
    EXPECT_TRUE(Contains(Page->Lines, Formula("@t = @Ö[@t{V}{^2} ] = @Ö[ (" + F40 + "){^2} ] = " + F40)));
    EXPECT_FALSE(Contains(Page->Lines, Formula("@t{N} = ")));

    Page->Lines.clear();
    R.tau_N = -25;
    R.tau_Mx = 100;
    R.tau_Mz = -30;
    R.tau = std::hypot(125.0, 70.0);
    Writer->WriteWeldGroupStresses(R, -50000, 80000);
    auto FS = [](double V) { return Units->FormatWithUnitHtml(qStress, V); };
    EXPECT_TRUE(Contains(Page->Lines, Formula("@t = @Ö[ (|@t{N}|+|@t{Mx}|){^2}+ (|@t{V}|+|@t{Mz}|){^2} ] = @Ö[ (" +
                                             FS(25) + " + " + FS(100) + "){^2} +  (" + FS(40) + " + " + FS(30) +
                                             "){^2} ] = " + FS(R.tau))));

    // The lone z-moment term keeps its blanks.
    Page->Lines.clear();
    R.tau_N = R.tau_Mx = R.tau_V = 0;
    R.tau_Mz = 2e-11;
    Writer->WriteWeldGroupStresses(R, 0, 0);
    EXPECT_TRUE(Contains(Page->Lines, Formula("@t = @Ö[ @t{Mz} {^2} ] = ")));
}

// At L = 115 d the long-joint factor 1 - 100/200 = 0.5 is bounded to 0.75.
TEST_F(NotePN90Test, LongJointFactorShowsItsBound)
{
    const TBoltsGroupPN90 Group = MakeGroup(24, 1, 100); // L = 23 * 100 = 2300 = 115 * 20
    TResultsBoltsPN90 A;
    A.Clear();
    A.AddEndDistanceA1(1, "a{1}", 50);
    A.AddEndDistanceA1(2, "a{1}", 50);
    Calc.CheckAxialBolts(0, 24, 100000, 150000, 215, 215, 10, 10, 50, 50, Group, A);
    Writer->WriteAxialBoltsCheck(0, 24, 150000, Group, A);
    EXPECT_TRUE(Contains(Page->Lines, Formula("@h = max[0.75; min[1.0; 1 - (L-15*d)/(200*d)]] = max[0.75; min[1.0; 1 - (" +
                                             Units->FormatWithUnitHtml(qLength, 2300) + "-15*" +
                                             Units->FormatWithUnitHtml(qLength, 20) + ")/(200*" +
                                             Units->FormatWithUnitHtml(qLength, 20) + ")]] = 0.75")));
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_NEAR(std::fabs(Spy.Checks[0].Left) / Spy.Checks[0].Right, A.Ratio, 1e-9 * A.Ratio);
}

// Without a tension moment the S_t line reads N0/nb alone.
TEST_F(NotePN90Test, TensionLineWithoutMoment)
{
    const TBoltsGroupPN90 Group = MakeGroup(2, 2);
    TResultsBoltsBendingPN90 R = MomentRecord(0, Group, 0, 60000, 0);
    R.M_0t = 0;
    R.S_t = 20000;
    Writer->WriteBoltTensionShearCheck(false, Group, 80000, R);
    EXPECT_TRUE(Contains(Page->Lines, Formula("S{t} = N{0}/n{b} = " + Units->FormatWithUnitHtml(qForce, 80000) +
                                             "/4 = " + Units->FormatWithUnitHtml(qForce, 20000))));
    EXPECT_FALSE(Contains(Page->Lines, Formula("M{0t}")));
}

} // namespace

namespace {

// One PN-90 bolt chapter byte for byte: M20 5.6 (S_Rv = 0.45*500*314.16 = 70.69 kN, bearing
// 2.5*215*20*10 = 107.50 kN on 10 mm), 2 x 2 at 100 mm, N = V = 100 kN, M = -10 kNm:
// S_N = S_V = 25 kN, S_Mx = S_Mz = -10e6*50/20000 = -25 kN, S = sqrt(50^2 + 50^2) = 70.71 kN.
TEST_F(NotePN90Test, GoldenBoltChapter)
{
    const TBoltsGroupPN90 Group = MakeGroup(2, 2);
    TResultsBoltsBendingPN90 R;
    R.Clear();
    R.AddEndDistanceA1(1, "a{1}", 50);
    R.AddEndDistanceA1(2, "a{1}", 60);
    Calc.CheckMomentBolts(0, 1, 0, 0, 0, 100000, 100000, -10e6, 0, 0, 215, 215, 10, 10, 50, 60, Group, R);
    Writer->WriteBoltResistances(0, Group, 215, 215, 10, 10, R, true);
    Writer->WriteMomentBoltsCheck(0, Group, 100000, 100000, -10e6, R);
    // The data file was written once by this writer and read line by line against the hand
    // values above; the report strings of the fixture are absent, so their lines are empty.
    const char* Data = std::getenv("VEDO_TEST_DATA");
    ASSERT_NE(Data, nullptr);
    EXPECT_EQ(Joined(Page->Lines), ReadFile(std::filesystem::path(Data) / "NotePN90BoltChapter.html"));
    // 70.71 > 70.69: the row is red and its ratio the stored one.
    ASSERT_EQ(Spy.Checks.size(), 1u);
    EXPECT_EQ(Spy.Checks[0].Ratio, R.Ratio);
    EXPECT_FALSE(IsPassedRatio(R.Ratio));
}

} // namespace

namespace {

TEST_F(NotePN90Test, SideWeldsShortFormShowsTheStressWithItsSign)
{
    struct TCase
    {
        double tau, Ratio;
        bool Row, Red;
    };
    // alpha_par 0.8 of f_d 215: the limit 172 MPa.
    for (const TCase& Case : {TCase{0, 0, false, false}, TCase{-12.5, 12.5 / 172, true, false},
                              TCase{172, 1.0, true, false}, TCase{172.0172, 1.0001, true, true}})
    {
        SCOPED_TRACE(Case.tau);
        Page->Lines.clear();
        Spy.Checks.clear();
        TResultsWeldsFilletPN90 R;
        R.tau = Case.tau;
        R.Alpha_par = 0.8;
        R.Ratio = Case.Ratio;
        Writer->WriteSideWeldsCheckShort(R, 215);
        const std::string Text = Joined(Page->Lines);
        // The text line, the result row and the check row; without stress the check row alone.
        EXPECT_EQ(CountOf(Text, "<table"), Case.Row ? 3 : 1) << Text;
        if (Case.Row)
        {
            EXPECT_TRUE(Contains(Page->Lines, Formula("@t{II} = " + Units->FormatWithUnitHtml(qStress, Case.tau))));
        }
        ASSERT_EQ(Spy.Checks.size(), 1u);
        EXPECT_EQ(Spy.Checks[0].Text, "|@t{II}| @Ł @a{II}*f{d}");
        EXPECT_EQ(Spy.Checks[0].Left, Case.tau);
        EXPECT_TRUE(Spy.Checks[0].AbsLeft);
        EXPECT_NEAR(Spy.Checks[0].Right, 172, 1e-9);
        EXPECT_EQ(Spy.Checks[0].Ratio, Case.Ratio);
        // The one pass rule: 1.0 passes, above it fails.
        EXPECT_EQ(CountOf(Text, "#ff3e3e") > 0, Case.Red) << Text;
        EXPECT_EQ(CountOf(Text, "#00ff40") > 0, !Case.Red) << Text;
    }
}

} // namespace
