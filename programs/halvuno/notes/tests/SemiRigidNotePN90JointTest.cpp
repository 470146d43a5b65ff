// The moment and axial resistances, the bolt forces and the bolt checks, printed for the
// hand-worked joint the real server calculated. Its rows (the server's hand values): z 324.65
// (external, above the beam), 244.65 and 64.65 (internal) over h0 = 300 − 10.7 = 289.30;
// ω_tM 0.8, 1, 0.8; ω_rM 0.7, 1, 0.8; ω_tN 1/β = 0.6227, 1, 1; ω_rN 0.6, 1, 1; two bolts
// each; S_Rt 132 177.5 N, S_Rr = 0.85·S_Rt = 112 350.9 N.
#include <gtest/gtest.h>

#include <string>

#include "PN90NoteFixture.h"
#include "ResultsOverride.h"

using namespace usterna;

namespace {

class SemiRigidPN90Joint : public TPN90NoteFixture {};

std::string RowColour(const std::string& Page, const std::string& Text)
{
    const size_t At = Page.find(MarkupToHtml(Text));
    if (At == std::string::npos)
        return "missing";
    return Page.substr(Page.rfind("BGCOLOR=", At) + 8, 7);
}
constexpr const char* Green = "#00ff40";
constexpr const char* Red = "#ff3e3e";

// The table cell of a factor or a lever arm as the tables write it.
std::string Cell(const char* Width, const std::string& Markup)
{
    return std::string("<td width=\"") + Width + "\" align=\"center\">" + MarkupToHtml(Markup) + "</td>";
}
std::string HeadPicture(int Rows, int Id)
{
    return "<td width=\"20%\" align=\"center\"rowspan=\"" + std::to_string(Rows + 1) + "\"><img src=\"./" +
           Picture(Id) + "\"/></td>";
}
std::string RowPicture(const char* Width, int Id)
{
    return std::string("<td width=\"") + Width + "\" align=\"center\"><img src=\"./" + Picture(Id) + "\"/></td>";
}

TEST_F(SemiRigidPN90Joint, MomentDesignCheckOfTheHandJoint)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] {
        W.WriteJointMomentDesignCheck(3, 0, 100e6, 0, 0, *J.BracketUp, *J.BracketLow, *J.Beam, *R.Bolts.Get());
    });
    EXPECT_TRUE(InOrder(Page, {
        Id(316),
        Line(Format("h{0} = (h{b}-t{fb})/cos(@a) = (%s-%s)/cos(%s) = %s", U(qLength, 300), U(qLength, 10.7),
                    U(qAngle, 0), U(qLength, 289.3))),
        Id(317), Line(Format("z{min} = 0.6*h{0} = 0.6*%s = %s", U(qLength, 289.3), U(qLength, 173.58))),
        // Lever arms: moment not negative, row 1 external, no brackets.
        HeadPicture(3, 1583),
        Cell("65%", "z{1} = " + U(qLength, 324.65)), RowPicture("10%", 1500),
        Cell("65%", "z{2} = " + U(qLength, 244.65)), RowPicture("10%", 1500),
        Cell("65%", "z{3} = " + U(qLength, 64.65)), RowPicture("10%", 1501),
        HeadPicture(3, 1599),
        Cell("10%", "m{1} = 2"), Cell("30%", "@w{t1} = " + N(qRatio, 0.8)), Cell("30%", Id(380)),
        Cell("10%", "m{2} = 2"), Cell("30%", "@w{t2} = " + N(qRatio, 1)), Cell("30%", Id(381)),
        Cell("10%", "m{3} = 2"), Cell("30%", "@w{t3} = " + N(qRatio, 0.8)), Cell("30%", Id(381)),
        Id(318),
        // Row 3 lies below z_min: S_Rt·(2·0.8·324.65 + 2·1·244.65) = 132 177.5·1008.74 = 133.33 kN·m.
        Line(Format("M{Rjd} = S{Rt}*@S(m{i}*@w{ti}*z{i}) = S{Rt} * (m{1}*@w{t1}*z{1} + m{2}*@w{t2}*z{2}) = %s * ( "
                    "2*%s*%s + 2*%s*%s ) = %s",
                    U(qForce, 132177.5), N(qRatio, 0.8), U(qLength, 324.65), N(qRatio, 1), U(qLength, 244.65),
                    U(qMoment, 133.333e6))),
        Line(Format("|%s| @< %s", U(qMoment, 100e6), U(qMoment, 133.333e6))),
        "<b>" + RatioText(0.75) + "</b>",
    })) << Page;
    EXPECT_EQ(RowColour(Page, "|M{0}| @Ł M{Rjd}"), Green);

    const std::string Short = Written(Note, [&] { W.WriteJointMomentDesignCheckShort(*R.Bolts.Get(), 100e6); });
    EXPECT_TRUE(InOrder(Short, {Id(68), Line("M{0}"), Id(318), Line("M{Rjd}") + " = " + Line(U(qMoment, 133.333e6)),
                                "[6.2.4.3 (89)]", Line("|M{0}| @Ł M{Rjd}")}))
        << Short;
}

// The pictures of the row tables by the moment's sign, row 1's position and the brackets; a
// fourth row is listed with " - " and never summed.
TEST_F(SemiRigidPN90Joint, MomentTablesPicturesAndAFourthRow)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    const struct
    {
        double M0;
        int Row1Position;
        uint8_t Upper, Lower;
        int Lever, Omega;
    } Cases[] = {
        {100e6, 0, 0, 0, 1583, 1599},  {0, 0, 0, 0, 1583, 1599},     {-100e6, 0, 0, 0, 1587, 1603},
        {100e6, 1, 0, 0, 1591, 1607},  {-1, 1, 0, 0, 1595, 1611},     {100e6, 0, 2, 2, 1584, 1602},
        {100e6, 0, 2, 0, 1585, 1600},  {100e6, 0, 0, 2, 1586, 1601},  {100e6, 0, 1, 1, 1583, 1599},
    };
    for (const auto& Case : Cases) {
        semirigidtest::TOverrides O;
        O.Values["Row1.Position"] = Case.Row1Position;
        semirigidtest::TBoltsStandIn Bolts(O, *R.Bolts.Get());
        THTMLNote Note("VedoBmp");
        TSemiRigidNotePN90 W(Note);
        const std::string Page = Written(Note, [&] {
            W.WriteJointMomentDesignCheck(3, Case.Upper, Case.M0, 0, Case.Lower, *J.BracketUp, *J.BracketLow, *J.Beam,
                                          Bolts);
        });
        EXPECT_TRUE(InOrder(Page, {HeadPicture(3, Case.Lever), HeadPicture(3, Case.Omega)}))
            << Case.M0 << " " << Case.Lever << "\n" << Page;
    }

    // A fourth row, 60 below the third: listed with " - ", never summed.
    J.Bolts->SetRowCount(4);
    R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] {
        W.WriteJointMomentDesignCheck(4, 0, 100e6, 0, 0, *J.BracketUp, *J.BracketLow, *J.Beam, *R.Bolts.Get());
    });
    EXPECT_TRUE(InOrder(Page, {HeadPicture(4, 1583), Cell("10%", "m{4} = 2"),
                               "<td width=\"30%\" align=\"center\"> - </td>", Id(318)}))
        << Page;
    EXPECT_FALSE(Has(Page, Line("m{4}*@w{t4}")));
}

TEST_F(SemiRigidPN90Joint, AxialDesignCheckOfTheHandJoint)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.HalvunoLoads().Nd = 100e3;
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page =
        Written(Note, [&] { W.WriteJointAxialDesignCheck(3, 0, 100e3, 100e6, 0, *R.Bolts.Get()); });
    EXPECT_TRUE(InOrder(Page, {
        "<td width=\"5%\"  align=\"center\"><b>Nr</td>",
        // First row external, last internal, moment not negative.
        HeadPicture(3, 1648),
        Cell("30%", "@w{t1} = " + N(qRatio, 0.6227)), Cell("30%", "@w{t2} = " + N(qRatio, 1)),
        Cell("30%", "@w{t3} = " + N(qRatio, 1)), Id(318),
        // Every row: 132 177.5·(2·0.6227 + 2 + 2) = 693.32 kN.
        Line(Format("N{Rjd} = S{Rt}*@S(m{i}*@w{ti}) = S{Rt} * (m{1}*@w{t1} + m{2}*@w{t2} + m{3}*@w{t3}) = %s * ( "
                    "2*%s + 2*%s + 2*%s ) = %s",
                    U(qForce, 132177.5), N(qRatio, 0.6227), N(qRatio, 1), N(qRatio, 1), U(qForce, 693.32e3))),
        Line(Format("|%s| @< %s", U(qForce, 100e3), U(qForce, 693.32e3))),
    })) << Page;

    const std::string Short = Written(Note, [&] { W.WriteJointAxialDesignCheckShort(*R.Bolts.Get(), 100e3); });
    EXPECT_TRUE(InOrder(Short, {Id(54), Id(318), "[6.2.4.3 (86)]", Line("|N{0}| @Ł N{Rjd}")})) << Short;
}

// The axial tables' pictures by the moment's sign and the first and last rows' positions; the
// ids of a negative moment are not in sequence.
TEST_F(SemiRigidPN90Joint, AxialTablePictures)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.Category = 4;
    J.HalvunoLoads().Nd = J.HalvunoLoads().Nk = 100e3;
    TJointResults R = Calculated(J);
    const struct
    {
        double M0;
        int First, Last;
        int Design, Opening;
    } Cases[] = {
        {100e6, 0, 0, 1647, 1671},  {100e6, 0, 1, 1648, 1672},  {0, 1, 0, 1649, 1673},    {100e6, 1, 1, 1650, 1674},
        {-100e6, 0, 0, 1651, 1675}, {-100e6, 0, 1, 1653, 1676}, {-100e6, 1, 0, 1652, 1677}, {-100e6, 1, 1, 1670, 1678},
    };
    for (const auto& Case : Cases) {
        semirigidtest::TOverrides O;
        O.Values["Row1.Position"] = Case.First;
        O.Values["Row3.Position"] = Case.Last;
        semirigidtest::TBoltsStandIn Bolts(O, *R.Bolts.Get());
        THTMLNote Note("VedoBmp");
        TSemiRigidNotePN90 W(Note);
        const std::string Page = Written(Note, [&] {
            W.WriteJointAxialDesignCheck(3, 0, 100e3, Case.M0, 0, Bolts);
            W.WriteJointAxialCheck(4, 3, 100e3, Case.M0, 2, 1, Bolts);
        });
        EXPECT_TRUE(InOrder(Page, {HeadPicture(3, Case.Design), HeadPicture(3, Case.Opening)}))
            << Case.Design << "\n" << Page;
        EXPECT_EQ(O.References, 0);
    }
}

// Category E: N_Rjk = S_Rr·(2·0.6 + 2 + 2) = 112 350.9·5.2 = 584.22 kN; F the same as N_Rjd.
TEST_F(SemiRigidPN90Joint, AxialOpeningCheckByCategory)
{
    for (uint8_t Category : {4, 5}) {
        THalvunoPN90 J;
        MakeHandJoint(J);
        J.Category = Category;
        J.HalvunoLoads().Nd = J.HalvunoLoads().Nk = 100e3;
        J.HalvunoLoads().Mk = 100e6;
        TJointResults R = Calculated(J);
        THTMLNote Note("VedoBmp");
        TSemiRigidNotePN90 W(Note);
        const std::string N0 = Category == 4 ? "N{Rjk}" : "N{Rjd}";
        const std::string Page =
            Written(Note, [&] { W.WriteJointAxialCheck(Category, 3, 100e3, 100e6, 0, 0, *R.Bolts.Get()); });
        EXPECT_TRUE(InOrder(Page, {
            HeadPicture(3, 1672), Cell("30%", "@w{r1} = " + N(qRatio, 0.6)), Id(319),
            Line(Format(N0 + " = S{Rr}*@S(m{i}*@w{ri}) = S{Rr} * (m{1}*@w{r1} + m{2}*@w{r2} + m{3}*@w{r3}) = %s * ( "
                             "2*%s + 2*%s + 2*%s ) = %s",
                        U(qForce, 112350.9), N(qRatio, 0.6), N(qRatio, 1), N(qRatio, 1), U(qForce, 584224.5))),
            Line("|N{0}| @Ł " + N0),
        })) << Page;
        const std::string Short =
            Written(Note, [&] { W.WriteJointAxialCheckShort(Category, *R.Bolts.Get(), 100e3); });
        EXPECT_TRUE(InOrder(Short, {Id(54), Id(319), Line(N0), "[6.2.4.3 (e)]", Line("|N{0}| @Ł " + N0)})) << Short;
        const std::string D = Written(Note, [&] { W.WriteJointAxialCheckShort(3, *R.Bolts.Get(), 100e3); });
        EXPECT_TRUE(Has(D, Id(54)));
        EXPECT_FALSE(Has(D, Id(319)));
    }
}

// S_tM = 100e6/(2·0.8·324.65 + 2·244.65) = 99.13 kN; S_tN 0; S_t 99.13 ≤ 132.18 (0.75);
// S_v = 100/6 = 16.67 ≤ 117.34 (0.14); PN-90's quadratic interaction (0.75)² + (0.142)² = 0.58.
TEST_F(SemiRigidPN90Joint, BoltForcesAndTheQuadraticInteraction)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] { W.WriteTensionShearCheck(3, 6, 0, 100e3, 100e6, *R.Bolts.Get()); });
    EXPECT_TRUE(InOrder(Page, {
        Id(385),
        Line(Format("S{tM} = |M{0}|/@S(m{i}*@w{ti}*z{i}) = |M{0}|/(m{1}*@w{t1}*z{1} + m{2}*@w{t2}*z{2}) = |%s|/( 2*%s*%s "
                    "+ 2*%s*%s ) = %s",
                    U(qMoment, 100e6), N(qRatio, 0.8), U(qLength, 324.65), N(qRatio, 1), U(qLength, 244.65),
                    U(qForce, 99133))),
        Id(69), Line(Format("S{tN} = N{0}/n{b} = %s/6 = %s", U(qForce, 0), U(qForce, 0))),
        Id(75), Line(Format("S{t} = S{tM} + S{tN} = %s + %s = %s", U(qForce, 99133), U(qForce, 0), U(qForce, 99133))),
        Line("S{t} @Ł S{Rt}"), "<b>" + RatioText(0.75) + "</b>",
        Id(70), Line(Format("S{v} = V{0}/n{b}  = %s/6 = %s", U(qForce, 100e3), U(qForce, 16666.7))),
        Line("S{v} @Ł S{Rv}"), "<b>" + RatioText(0.142) + "</b>",
        Id(77),
        Line(Format("(S{t}/S{Rt}){^2} + (S{v}/S{Rv}){^2} = (%s/%s){^2}+(%s/%s){^2} = %s", U(qForce, 99133),
                    U(qForce, 132177.5), U(qForce, 16666.7), U(qForce, 117339), N(qRatio, 0.58268))),
        Line("(S{t}/S{Rt}){^2} + (S{v}/S{Rv}){^2} @Ł 1"), "<b>" + RatioText(0.58268) + "</b>",
    })) << Page;
    // The section ends with the check: the caller adds the breaks.
    EXPECT_EQ(Note.Lines.back(), "</table>");

    const std::string Short = Written(Note, [&] { W.WriteTensionShearCheckShort(*R.Bolts.Get()); });
    EXPECT_TRUE(Has(Short, Line("(S{t}/S{Rt}){^2} + (S/S{Rv}){^2} @Ł 1"))) << Short;
}

// S = −100/6; |S| against the least of S_Rv 117.34, S_Rb1 194.75 and S_Rb2 133.25, the ratio
// |S|/S_R = 0.14 computed by the section.
TEST_F(SemiRigidPN90Joint, ShearCheckTakesTheLeastOfAllThreeResistances)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] { W.WriteJointShearCheck(true, false, *R.Bolts.Get(), 6, -100e3); });
    EXPECT_TRUE(InOrder(Page, {
        Id(69), Line(Format("S = V{0}/n{b} = %s/6 = %s", U(qForce, -100e3), U(qForce, -16666.7))), Id(74),
        Line(Format("S{R} = min[S{Rv}; S{^|}{Rb}; S{^||}{Rb}] = min[%s; %s; %s] = %s", U(qForce, 117339),
                    U(qForce, 194750), U(qForce, 133250), U(qForce, 117339))),
        Line(Format("|%s| @< %s", U(qForce, -16666.7), U(qForce, 117339))), "<b>" + RatioText(0.142) + "</b>",
    })) << Page;
    EXPECT_EQ(RowColour(Page, "|S| @Ł S{R}"), Green);

    // The two-resistance form still takes the least of the three: a plate bearing below S_Rv.
    semirigidtest::TOverrides O;
    O.Values["SRb2"] = 50e3;
    semirigidtest::TBoltsStandIn Bolts(O, *R.Bolts.Get());
    const std::string Two = Written(Note, [&] { W.WriteJointShearCheck(false, false, Bolts, 6, 100e3); });
    EXPECT_TRUE(Has(Two, Line(Format("S{R} = min[S{Rv}; S{Rb}] = min[%s; %s] = %s", U(qForce, 117339),
                                     U(qForce, 194750), U(qForce, 50e3)))))
        << Two;
    const std::string Short = Written(Note, [&] { W.WriteJointShearCheck(true, true, Bolts, 6, 100e3); });
    EXPECT_TRUE(InOrder(Short, {Id(69), Line("S") + " = " + Line(U(qForce, 16666.7)), Id(74),
                                Line("S{R}") + " = " + Line(U(qForce, 50e3)), "<b>" + RatioText(16666.7 / 50e3)}))
        << Short;
    EXPECT_EQ(RowColour(Short, "|S| @Ł S{R}"), Green);
}

// N/N_Rjd + |M|/M_Rjd against 1 with the server's ratio: 100/693.32 + 100/133.33 = 0.89.
TEST_F(SemiRigidPN90Joint, AxialForceWithMoment)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.HalvunoLoads().Nd = 100e3;
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Page = Written(Note, [&] { W.WriteAxialMomentCheck(false, *R.Bolts.Get(), 100e3, 100e6); });
    const double Ratio = 100e3 / 693.32e3 + 100e6 / 133.333e6;
    EXPECT_TRUE(InOrder(Page, {Id(3027),
                               Line(Format("N{0}/N{Rjd} + |M{0}|/M{Rjd} = %s/%s + |%s|/%s = %s", U(qForce, 100e3),
                                           U(qForce, 693.32e3), U(qMoment, 100e6), U(qMoment, 133.333e6),
                                           N(qRatio, Ratio))),
                               Line("N{0}/N{Rjd} + |M{0}|/M{Rjd} @Ł 1"), "<b>" + RatioText(Ratio) + "</b>"}))
        << Page;
    const std::string Short = Written(Note, [&] { W.WriteAxialMomentCheck(true, *R.Bolts.Get(), 100e3, 100e6); });
    EXPECT_FALSE(Has(Short, Line("N{0}/N{Rjd} + |M{0}|/M{Rjd} = ")));
    EXPECT_TRUE(Has(Short, Line("N{0}/N{Rjd} + |M{0}|/M{Rjd} @Ł 1")));
    const std::string Service =
        Written(Note, [&] { W.WriteAxialMomentServiceCheck(false, *R.Bolts.Get(), 100e3, 100e6); });
    EXPECT_TRUE(Has(Service, Line("N{0}/N{Rjk} + |M{0}|/M{Rjk} @Ł 1")));
}

} // namespace
