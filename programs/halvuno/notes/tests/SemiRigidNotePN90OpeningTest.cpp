// The joint-opening resistance (categories E and F) and its bolt forces: the form of the sum
// follows the server's reference lever arm, and the reduced lever arms follow the server's
// slender-beam rule, so that the printed arithmetic gives the printed value.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PN90NoteFixture.h"
#include "SemiRigidNotePN90Internal.h"

using namespace usterna;

namespace {

class SemiRigidPN90Opening : public TPN90NoteFixture {};

// The hand joint in category E under the characteristic loads Mk 100 kN·m, Vk 100 kN.
void MakeCategoryE(THalvunoPN90& J)
{
    MakeHandJoint(J);
    J.Category = 4;
    J.HalvunoLoads().Mk = 100e6;
    J.HalvunoLoads().Vk = 100e3;
}

double Get(ISeRiResultsBoltsPN90& B, vcom::HRESULT (ISeRiResultsBoltsPN90::*G)(double*))
{
    double V = 0;
    vcom::Check((B.*G)(&V), "read");
    return V;
}

// The sum of the printed form, from the server's rows: with Z2 the /z2 form, else the /z1 one.
double PrintedSum(ISeRiResultsBoltsPN90& B, bool Z2, bool Reduced)
{
    const double h0 = Get(B, &ISeRiResultsBoltsPN90::get_h0);
    const std::vector<semirigidpn90::TRow> Rows = semirigidpn90::ReadRows(B, 3);
    auto Z = [&](size_t k) { return Reduced ? Rows[k].zred : Rows[k].z; };
    double Sum = Z2 ? Rows[0].m * Rows[0].omegarM * Z(0) : 0;
    for (size_t k = Z2 ? 1 : 0; k < Rows.size(); ++k)
        if (Rows[k].z > 0.6 * h0)
            Sum += Rows[k].m * Rows[k].omegarM * Z(k) * Z(k) / Z(Z2 ? 1 : 0);
    return Sum;
}

std::string MomentCheck(THTMLNote& Note, THalvunoPN90& J, ISeRiResultsBoltsPN90& B)
{
    TSemiRigidNotePN90 W(Note);
    const bool Stiffener = J.ElementFlangeUpper == 1;
    return Written(Note, [&] {
        W.WriteJointMomentCheck(J.Category, J.Bolts->Rows, Stiffener, J.HalvunoLoads().Mk, J.Angle,
                                J.ElementFlangeUpper, J.ElementFlangeLower, *J.Beam, B);
    });
}

// Unstiffened tension flange, row 1 above the beam: the server refers the rows to z2.
// M_Rjk = S_Rr·[2·0.7·324.65 + 2·1·244.65²/244.65] = 112 350.9·943.81 = 106.04 kN·m.
TEST_F(SemiRigidPN90Opening, ExternalFirstRowWithoutStiffenerUsesTheSecondRow)
{
    THalvunoPN90 J;
    MakeCategoryE(J);
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    const std::string Page = MomentCheck(Note, J, *R.Bolts.Get());
    EXPECT_TRUE(InOrder(Page, {
        Line("z{i} > z{min}"), Line("@w{ri}"), Id(319),
        Line(Format("M{Rjk} = S{Rr}*[ m{1}*@w{r1}*z{1} + @S( m{i}*@w{ri}*z{i}{^2}/z{2} ) ] = S{Rr} * [ m{1}*@w{r1}*z{1} "
                    "+ m{2}*@w{r2}*z{2}{^2}/z{2} ] = %s * [ 2*%s*%s + 2*%s*(%s){^2}/%s ] = %s",
                    U(qForce, 112350.9), N(qRatio, 0.7), U(qLength, 324.65), N(qRatio, 1), U(qLength, 244.65),
                    U(qLength, 244.65), U(qMoment, 106.038e6))),
        Line("|M{0}| @Ł M{Rjk}"),
    })) << Page;
    EXPECT_FALSE(Has(Page, "red}"));

    const std::string Short = Written(Note, [&] {
        TSemiRigidNotePN90 W(Note);
        W.WriteJointMomentCheckShort(4, *R.Bolts.Get(), 100e6);
    });
    EXPECT_TRUE(InOrder(Short, {Id(68), Id(319), Line("M{Rjk}") + " = " + Line(U(qMoment, 106.038e6)),
                                "[6.2.4.3 (90)]", Line("|M{0}| @Ł M{Rjk}")}))
        << Short;

    // Its bolt forces: S_tM = 100e6/943.81 = 105.95 kN.
    const std::string Forces = Written(Note, [&] {
        TSemiRigidNotePN90 W(Note);
        W.WriteRowTensionShearCheck(4, 3, *R.Bolts.Get(), *J.Beam, 0, 100e6, 100e3, 0, false, 6);
    });
    EXPECT_TRUE(InOrder(Forces, {
        Id(385),
        Line(Format("S{tM} = |M{0}|/[ m{1}*@w{r1}*z{1} + @S( m{i}*@w{ri}*z{i}{^2}/z{2} ) ] = |M{0}|/[ m{1}*@w{r1}*z{1} "
                    "+ m{2}*@w{r2}*z{2}{^2}/z{2} ] = |%s|/[ 2*%s*%s + 2*%s*(%s){^2}/%s ] = %s",
                    U(qMoment, 100e6), N(qRatio, 0.7), U(qLength, 324.65), N(qRatio, 1), U(qLength, 244.65),
                    U(qLength, 244.65), U(qForce, 105953))),
        Id(69), Id(75), Line("S{t} @Ł S{Rt}"), Id(73),
        Line(Format("S{v} = V{0}/n{b}  = %s/6 = %s", U(qForce, 100e3), U(qForce, 16666.7))), Line("S{v} @Ł S{Rv}"),
        Id(77), Line("(S{t}/S{Rt}){^2} + (S{v}/S{Rv}){^2} @Ł 1"),
    })) << Forces;
}

// Each layout prints the form of the sum the server used: its arithmetic, worked from the
// server's rows, gives the server's M_Rjk.
TEST_F(SemiRigidPN90Opening, TheFormOfTheSumGivesTheServersResistance)
{
    const struct
    {
        const char* Name;
        void (*Change)(THalvunoPN90&);
        bool Z2, Reduced;
    } Cases[] = {
        {"hand joint", [](THalvunoPN90&) {}, true, false},
        // A flush plate: row 1 inside the beam, the rows referred to z1 (row 1's own term is
        // m·ω·z1²/z1).
        {"flush plate",
         [](THalvunoPN90& J) {
             J.ep1 = 0;
             J.Bolts->RowSpacings.SetItem(1, 160);
         },
         false, false},
        // A stiffener at the flange in tension.
        {"stiffened tension flange",
         [](THalvunoPN90& J) {
             J.ElementFlangeUpper = 1;
             J.StiffUp->SetPlateHeight(100);
             J.ep1 = 0;
         },
         false, false},
        // Deeper than 400 mm: the reduced lever arms z − h_b/6.
        {"401 mm beam", [](THalvunoPN90& J) { J.Beam->SetHeight(401); }, true, true},
        // 400 mm at 25°: 441 mm in the vertical cut, slender for the server.
        {"400 mm at 25 degrees",
         [](THalvunoPN90& J) {
             J.Beam->SetHeight(400);
             J.Angle = 25;
         },
         true, true},
        {"400 mm level", [](THalvunoPN90& J) { J.Beam->SetHeight(400); }, true, false},
    };
    for (const auto& Case : Cases) {
        THalvunoPN90 J;
        MakeCategoryE(J);
        Case.Change(J);
        TJointResults R;
        ASSERT_NO_THROW(R = Calculated(J)) << Case.Name;
        THTMLNote Note("VedoBmp");
        const std::string Page = MomentCheck(Note, J, *R.Bolts.Get());
        const std::string Red = Case.Reduced ? "red" : "";
        const std::string Form =
            Case.Z2 ? "M{Rjk} = S{Rr}*[ m{1}*@w{r1}*z{1" + Red + "} + @S( m{i}*@w{ri}*z{i" + Red + "}{^2}/z{2" + Red + "} ) ]"
                    : "M{Rjk} = (S{Rr}/z{1" + Red + "})*@S(m{i}*@w{ri}*z{i" + Red + "}{^2})";
        EXPECT_TRUE(Has(Page, Line(Form + " = "))) << Case.Name << "\n" << Page;
        EXPECT_EQ(Has(Page, Line("z{ired}")), Case.Reduced) << Case.Name;
        const double SRr = Get(*R.Bolts.Get(), &ISeRiResultsBoltsPN90::get_SRr);
        const double MRjk = Get(*R.Bolts.Get(), &ISeRiResultsBoltsPN90::get_MRjk);
        EXPECT_NEAR(SRr * PrintedSum(*R.Bolts.Get(), Case.Z2, Case.Reduced), MRjk, 1e-6 * MRjk) << Case.Name;
    }
}

// A high beam's lever-arm table shows z_ired = z_i − h_b/6 (h_b 401) beside z_i.
TEST_F(SemiRigidPN90Opening, HighBeamTableShowsTheReducedLeverArms)
{
    THalvunoPN90 J;
    MakeCategoryE(J);
    J.Beam->SetHeight(401);
    TJointResults R = Calculated(J);
    const std::vector<semirigidpn90::TRow> Rows = semirigidpn90::ReadRows(*R.Bolts.Get(), 3);
    THTMLNote Note("VedoBmp");
    const std::string Page = MomentCheck(Note, J, *R.Bolts.Get());
    EXPECT_TRUE(InOrder(Page, {
        "<td width=\"55%\" align=\"center\"><b>" + Line("z{ired}") + "</b></td>",
        "<td width=\"15%\" align=\"center\">" + Line("z{1} = " + U(qLength, Rows[0].z)) + "</td>",
        "<td width=\"55%\" align=\"center\">" +
            Line(Format("z{1red} = z{1}-h{b}/6 = %s - %s/6 = %s", U(qLength, Rows[0].z), U(qLength, 401),
                        U(qLength, Rows[0].z - 401.0 / 6))) +
            "</td>",
    })) << Page;
}

// A shear of either sign enters the interaction squared: the check is written for a negative
// one as well.
TEST_F(SemiRigidPN90Opening, NegativeShearStillWritesTheInteraction)
{
    THalvunoPN90 J;
    MakeCategoryE(J);
    J.HalvunoLoads().Vk = -100e3;
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    const std::string Full = Written(Note, [&] {
        W.WriteRowTensionShearCheck(4, 3, *R.Bolts.Get(), *J.Beam, 0, 100e6, -100e3, 0, false, 6);
    });
    EXPECT_TRUE(InOrder(Full, {Line(Format("S{v} = V{0}/n{b}  = %s/6 = %s", U(qForce, -100e3), U(qForce, -16666.7))),
                               Id(77), Line("(S{t}/S{Rt}){^2} + (S{v}/S{Rv}){^2} @Ł 1")}))
        << Full;
    const std::string Short = Written(Note, [&] { W.WriteRowTensionShearCheckShort(4, *R.Bolts.Get()); });
    EXPECT_TRUE(InOrder(Short, {Id(77), Line("(S{t}/S{Rt}){^2} + (S{v}/S{Rv}){^2} @Ł 1")})) << Short;
    // Category D has no joint-opening check.
    EXPECT_TRUE(Written(Note, [&] { W.WriteRowTensionShearCheckShort(3, *R.Bolts.Get()); }).empty());
}

} // namespace
