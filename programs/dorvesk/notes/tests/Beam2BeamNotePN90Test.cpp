// The PN-90 report of the beam-to-beam joint over the scripted server results: the forces in the
// axes of each beam, which chapters and groups each category, joint kind and load case writes,
// the weld points, the bolt block, the loads section byte for byte and a failing server read.
#include "DorveskNoteFixture.h"

#include <cmath>
#include <numbers>

#include "BeamBeamSemiRigidNotePN90.h"
#include "Bolt.h"
#include "Global.h"
#include "HalvunoBolts.h"
#include "IdStrings.h"
#include "Numbers.h"
#include "SymbolMarkup.h"

namespace dorvesk::test {
namespace {

class Beam2BeamNotePN90 : public TDorveskNoteFixture
{
};

// The checks a page made, with their raw values.
struct TChecks : TCheckObserver
{
    struct TCheck
    {
        std::string Text;
        double Left, Right;
    };
    std::vector<TCheck> Checks;
    struct TLimit
    {
        std::string Text;
        double Value;
    };
    std::vector<TLimit> Limits;
    void OnCheck(const std::string& Text, uint8_t, double Left, double Right, double, bool, bool) override
    {
        Checks.push_back({Text, Left, Right});
    }
    void OnLimitCheck(const std::string& Text, double Value, double, double) override
    {
        Limits.push_back({Text, Value});
    }
};

TEST(BeamSideForces, ResolveIntoTheAxesOfTheBeam)
{
    TMendritLoads L;
    L.SetMemberDesign(0, 100000, 50000, 7e6);
    L.SetMemberCharacteristic(0, 80000, 40000, 5e6);
    L.SetMemberDesign(1, 1000, 2000, 3000);
    L.SetMemberCharacteristic(1, 4000, 5000, 6000);

    const TBeamSideForces Flat = BeamSideForces(L, 0, 0, 3);
    EXPECT_DOUBLE_EQ(Flat.N0, 100000);
    EXPECT_DOUBLE_EQ(Flat.V0, 50000);
    EXPECT_DOUBLE_EQ(Flat.M0, 7e6);

    const TBeamSideForces Upright = BeamSideForces(L, 0, 90, 3);
    EXPECT_NEAR(Upright.N0, 50000, 1e-6);
    EXPECT_NEAR(Upright.V0, -100000, 1e-6);

    // 100·cos 30° + 50·sin 30° = 86.603 + 25 = 111.603 kN; −100·0.5 + 50·0.86603 = −6.699 kN.
    const TBeamSideForces Sloped = BeamSideForces(L, 0, 30, 3);
    EXPECT_NEAR(Sloped.N0, 111603.0, 0.5);
    EXPECT_NEAR(Sloped.V0, -6698.7, 0.5);
    EXPECT_NEAR(Sloped.N0k, 80000 * std::sqrt(3.0) / 2 + 20000, 1e-6);

    // The second group: characteristic in category E only; the right side from its own fields.
    const TBeamSideForces E = BeamSideForces(L, 1, 0, 4);
    EXPECT_DOUBLE_EQ(E.N0c, 4000);
    EXPECT_DOUBLE_EQ(E.V0c, 5000);
    EXPECT_DOUBLE_EQ(E.M0c, 6000);
    const TBeamSideForces F = BeamSideForces(L, 1, 0, 5);
    EXPECT_DOUBLE_EQ(F.N0c, 1000);
    EXPECT_DOUBLE_EQ(F.M0c, 3000);
}

// The chapters (C) and group headings (H) of one side, by category, joint kind and load case.
TEST_F(Beam2BeamNotePN90, ChaptersFollowCategoryKindAndForces)
{
    struct TCase
    {
        const char* Name;
        uint8_t Category;
        uint8_t Kind;
        double N, M;       // design forces of both beams
        double Nk, Mk;     // characteristic forces
        bool TensionShear; // the server reports S_td, S_vd, S_tk, S_vk above zero
        const char* Side;
    };
    const std::vector<TCase> Cases = {
        {"D shear", 3, jkBolted, 0, 0, 0, 0, false, "H217 C312 C308 C305 C320"},
        {"D shear, bolts in tension and shear", 3, jkBolted, 0, 0, 0, 0, true,
         "H217 C312 C308 C305 C310 H254 C320"},
        {"D N", 3, jkBolted, 50000, 0, 50000, 0, false, "H217 C312 C308 C305 C307 H254 C320"},
        {"D M", 3, jkBolted, 0, 2e7, 0, 2e7, false, "H217 C312 C308 C305 C306 H254 C320"},
        {"D N and M", 3, jkBolted, 50000, 2e7, 50000, 2e7, true,
         "H217 C312 C308 C305 C307 H254 C306 H254 C309 H254 C310 H254 C320"},
        {"E N", 4, jkBolted, 50000, 0, 50000, 0, false, "H217 C312 C308 C305 C307 H254 H255 C320"},
        {"E M", 4, jkBolted, 0, 2e7, 0, 2e7, false, "H217 C312 C308 C305 C306 H254 H255 C320"},
        {"E N and M", 4, jkBolted, 50000, 2e7, 50000, 2e7, true,
         "H217 C312 C308 C305 C307 H254 H255 C306 H254 H255 C309 H254 H255 C310 H254 H255 C320"},
        // Category E is gated by the characteristic forces.
        {"E characteristic N only", 4, jkBolted, 0, 0, 50000, 0, false,
         "H217 C312 C308 C305 C307 H254 H255 C320"},
        {"D characteristic N only", 3, jkBolted, 0, 0, 50000, 0, false, "H217 C312 C308 C305 C320"},
        {"F N", 5, jkBolted, 50000, 0, 50000, 0, false, "H217 C312 C308 C305 C307 H254 C320"},
        {"F M", 5, jkBolted, 0, 2e7, 0, 2e7, false, "H217 C312 C308 C305 C306 H254 C320"},
        {"F N and M", 5, jkBolted, 50000, 2e7, 50000, 2e7, true,
         "H217 C312 C308 C305 C307 H254 C306 H254 C309 H254 H255 C310 H254 C320"},
        {"D welded", 3, jkWelded, 50000, 2e7, 50000, 2e7, true, "H217 C320"},
        {"E welded", 4, jkWelded, 50000, 2e7, 50000, 2e7, true, "H217 C320"},
        {"F welded", 5, jkWelded, 0, 0, 0, 0, false, "H217 C320"},
    };
    const std::vector<int> Ids = {217, 312, 308, 305, 307, 306, 309, 310, 320, 254, 255};
    for (bool Short : {false, true})
        for (const TCase& C : Cases) {
            SCOPED_TRACE(std::string(C.Name) + (Short ? ", short" : ""));
            Joint.Category = C.Category;
            Joint.JointKind = C.Kind;
            for (int Side : {0, 1}) {
                Joint.JointLoads().SetMemberDesign(Side, C.N, 10000, C.M);
                Joint.JointLoads().SetMemberCharacteristic(Side, C.Nk, 10000, C.Mk);
            }
            Fake.Script.Values.clear();
            for (const char* Member : {"Std", "Svd", "Stk", "Svk"})
                Fake.Script.Values[Member] = C.TensionShear ? 1000 : 0;
            Fake.Script.Values["RowsCount"] = 3;
            auto Report = ReportPN90(Short);
            const std::string Page = Appended(Report->Note, [&] { Report->WriteResults(); });
            const std::string Right = FromLineOf(Page, Id(218));
            ASSERT_LT(Right.size(), Page.size());
            EXPECT_EQ(Joined(Outline(Page.substr(0, Page.size() - Right.size()), Ids)), C.Side);
            // The right side writes the same under its own heading.
            std::vector<int> RightIds = Ids;
            RightIds.push_back(218);
            EXPECT_EQ(Joined(Outline(Right, RightIds)), std::string(C.Side).replace(0, 4, "H218"));
            // The bolt block and the forces in the axes of the beam belong to the full variant.
            EXPECT_EQ(Has(Page, Id(60)), !Short && C.Kind == jkBolted);
            EXPECT_EQ(Has(Page, Id(59)), !Short);
        }
}

// The shear of one bolt is the second group's shear over n_b: V0k in category E, V0 otherwise.
TEST_F(Beam2BeamNotePN90, BoltShearTakesTheCharacteristicShearInCategoryE)
{
    for (int Side : {0, 1}) {
        Joint.JointLoads().SetMemberDesign(Side, 0, 60000, 0);
        Joint.JointLoads().SetMemberCharacteristic(Side, 0, 30000, 0);
    }
    const double Bolts = Joint.Bolts->Rows * 2; // the default rows hold two bolts each
    for (uint8_t Category : {3, 4, 5}) {
        SCOPED_TRACE(int(Category));
        Joint.Category = Category;
        auto Report = ReportPN90();
        TChecks Seen;
        Report->Note.CheckObserver = &Seen;
        Report->WriteResults();
        std::vector<double> Shear;
        for (const auto& C : Seen.Checks)
            if (C.Text.rfind("|S| ", 0) == 0) Shear.push_back(C.Left);
        ASSERT_EQ(Shear.size(), 2u);
        EXPECT_DOUBLE_EQ(Shear[0], (Category == 4 ? 30000 : 60000) / Bolts);
    }
}

// A point without stress is left out and the next keeps the server's number; the count is an
// int (300 points print), a negative one prints none with one warning.
TEST_F(Beam2BeamNotePN90, WeldPointsKeepTheServersNumbers)
{
    Joint.JointKind = jkWelded;
    Joint.JointLoads().SetMemberDesign(0, 1000, 2000, 3000);
    Fake.Script.Points[1] = {
        {5, 0, 1, 1.0}, {1e-12, -1e-12, 1, 2.0}, {0, -7, 1, 3.0}, {1e-11 * 2, 0, 1, 4.0}};
    auto Report = ReportPN90();
    const std::string Page = Appended(Report->Note, [&] { Report->WriteResults(); });
    const std::string Left = Page.substr(0, Page.find(Id(218)));
    EXPECT_TRUE(
        InOrder(Left, {MarkupToHtml("z{i} = " + U(qLength, 1)), MarkupToHtml("z{i} = " + U(qLength, 3)),
                       MarkupToHtml("z{i} = " + U(qLength, 4))}));
    EXPECT_FALSE(Has(Left, MarkupToHtml("z{i} = " + U(qLength, 2))));
    EXPECT_EQ(Count(Left, Id(378)), 3u);

    Fake.Script.Points[2] = {{1, 1, 1, 9.0}};
    Fake.Script.Values["2.PointsCount"] = 300;
    auto Many = ReportPN90();
    const std::string ManyPage = Appended(Many->Note, [&] { Many->WriteResults(); });
    EXPECT_EQ(Count(ManyPage.substr(ManyPage.find(Id(218))), Id(378)), 300u);

    Warnings.clear();
    Fake.Script.Values["2.PointsCount"] = -4;
    auto Negative = ReportPN90();
    const std::string NegativePage = Appended(Negative->Note, [&] { Negative->WriteResults(); });
    const std::string NegativeRight = NegativePage.substr(NegativePage.find(Id(218)));
    EXPECT_FALSE(Has(NegativeRight, Id(378)));
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_TRUE(Has(Warnings[0], "-4"));
}

// N0 = 1 kN, V0 = 2 kN, M0 = 3 kN·m reach the lines that name them, whatever the order of the
// shared routine's parameters.
TEST_F(Beam2BeamNotePN90, WeldPointLinesGetEachForceInItsPlace)
{
    Joint.JointKind = jkWelded;
    Joint.JointLoads().SetMemberDesign(0, 1000, 2000, 3e6);
    // A web point (position 1), so that the shear line is printed too.
    Fake.Script.Points[1] = {{5, 5, 1, 1.0}};
    Fake.Script.Values["Point.WwY"] = 1000;
    auto Report = ReportPN90();
    const std::string Page = Appended(Report->Note, [&] { Report->WriteResults(); });
    EXPECT_TRUE(Has(Page, MarkupToHtml("@s{N} = N{0}/A{w}") + " = " + U(qForce, 1000)) ||
                Has(Page, MarkupToHtml(Format("%s = %s/", "@s{N} = N{0}/A{w}", U(qForce, 1000)))))
        << Page;
    // The bending line stands between its label (180) and the next one (210).
    const size_t Bending = Page.find(Id(180));
    ASSERT_NE(Bending, std::string::npos);
    const std::string BendingLine = Page.substr(Bending, Page.find(Id(210), Bending) - Bending);
    EXPECT_TRUE(Has(BendingLine, MarkupToHtml(U(qMoment, 3e6)))) << BendingLine;
    EXPECT_FALSE(Has(BendingLine, MarkupToHtml(U(qForce, 1000))));
    EXPECT_TRUE(Has(Page, MarkupToHtml(Format("%s = %s/", "@t{II} = V{0}/A{ww}", U(qForce, 2000)))));
}

// The bolt block over category × class × shear plane × load type × rows: the reduced-tension
// line, the shear area, the bearing-factor line and the bearing line.
TEST_F(Beam2BeamNotePN90, BoltBlockFollowsCategoryBoltAndRows)
{
    auto& Bolts = dynamic_cast<THalvunoBoltsPN90&>(*Joint.Bolts);
    auto& Bolt = dynamic_cast<TBoltPN90&>(*Bolts.Bolt);
    for (uint8_t Category : {3, 4, 5})
        for (const char* Class : {"8.8", "10.9"})
            for (uint8_t Thread : {0, 1})
                for (uint8_t LoadType : {0, 1})
                    for (bool Four : {false, true}) {
                        SCOPED_TRACE(std::to_string(Category) + " " + Class + " thread " +
                                     std::to_string(Thread) + " load " + std::to_string(LoadType) +
                                     (Four ? " four" : " two"));
                        uint8_t Index = 0;
                        while (Index < BoltClassCount && std::string(BoltClasses[Index].Name) != Class)
                            ++Index;
                        ASSERT_LT(Index, BoltClassCount);
                        Bolt.SetBoltClass(Index);
                        Bolt.SetDiameter(20);
                        Bolt.ShearPart = Thread;
                        Bolt.LoadType = LoadType;
                        for (int32_t i = 0; i < Bolts.BoltsInRow.Count(); ++i)
                            Bolts.BoltsInRow.SetItem(i, Four && i == 1 ? 4 : 2);
                        THTMLNote Note("VedoBmp");
                        TBeamBeamSemiRigidNotePN90 W(Note);
                        const std::string Page = Appended(Note, [&] {
                            W.WriteBeamBeamBoltResistances(Category, Bolts, 215, 16, Fake.Bolts[0]);
                        });
                        EXPECT_EQ(Has(Page, Id(319)), Category != 3);
                        EXPECT_EQ(Has(Page, MarkupToHtml("S{Rr} = 0.85*S{Rt}")),
                                  Category != 3 && LoadType == 0);
                        EXPECT_EQ(Has(Page, MarkupToHtml("S{Rr} = 0.6*S{Rt}")),
                                  Category != 3 && LoadType == 1);
                        // A_s of M20 is 245 mm²; the shank's π·20²/4 = 314.16 mm², π printed.
                        const double As = Bolt.StressArea();
                        ASSERT_DOUBLE_EQ(As, 245);
                        const double Av = Thread == 0                    ? std::numbers::pi * 100
                                          : std::string(Class) == "10.9" ? 196
                                                                         : 245;
                        EXPECT_NEAR(TBeamBeamSemiRigidNotePN90::ShearArea(Bolt), Av, 1e-9);
                        if (Thread == 0)
                            EXPECT_TRUE(Has(
                                Page, MarkupToHtml(Format("%s = 0.25*%s*(%s){^2} = %s",
                                                          "A{v} = 0.25*@p*d{^2}", U(qRatio, std::numbers::pi),
                                                          U(qLength, 20), U(qArea, Av)))));
                        else if (std::string(Class) == "10.9")
                            EXPECT_TRUE(Has(Page, MarkupToHtml(Format("%s = 0.8*%s = %s", "A{v} = 0.8*A{s}",
                                                                      U(qArea, 245), U(qArea, 196)))));
                        else
                            EXPECT_TRUE(
                                Has(Page, MarkupToHtml(Format("%s = %s", "A{v} = A{s}", U(qArea, 245)))));
                        EXPECT_EQ(Has(Page, MarkupToHtml("w{2}]/d)")), Four);
                        EXPECT_EQ(Has(Page, MarkupToHtml("S{Rb} = @a*f{d}*0.7*d*@St{i}")), Thread == 1);
                        EXPECT_EQ(Has(Page, MarkupToHtml("S{Rb} = @a*f{d}*d*@St{i}")), Thread == 0);
                        EXPECT_TRUE(InOrder(Page, {Id(60), Id(61), Id(64), Id(62), Id(258), Id(65), Id(63),
                                                   Id(119), Picture(805), Id(67), Id(66)}));
                    }
}

// The bearing factor's check: red at or below 0, yellow up to 1.5, green above.
TEST_F(Beam2BeamNotePN90, BearingFactorColours)
{
    auto& Bolts = dynamic_cast<THalvunoBoltsPN90&>(*Joint.Bolts);
    struct TCase
    {
        double Alpha;
        const char* Colour;
    };
    for (const TCase& C : std::vector<TCase>{
             {1.2, "#f2f80e"}, {1.5, "#f2f80e"}, {1.6, "#00ff40"}, {0, "#ff3e3e"}, {-0.1, "#ff3e3e"}}) {
        SCOPED_TRACE(C.Alpha);
        Fake.Script.Values["alpha2"] = C.Alpha;
        THTMLNote Note("VedoBmp");
        TBeamBeamSemiRigidNotePN90 W(Note);
        TChecks Seen;
        Note.CheckObserver = &Seen;
        const std::string Page =
            Appended(Note, [&] { W.WriteBeamBeamBoltResistances(4, Bolts, 215, 16, Fake.Bolts[0]); });
        ASSERT_EQ(Seen.Limits.size(), 1u);
        EXPECT_EQ(Seen.Limits[0].Text, "@a @> 0");
        EXPECT_TRUE(Has(Page.substr(Page.find(Id(67))), C.Colour));
    }
}

// The loads section of a category-E bolted joint, byte for byte.
TEST_F(Beam2BeamNotePN90, LoadsOfCategoryEBoltedJoint)
{
    Joint.Category = 4;
    auto& L = Joint.JointLoads();
    L.SetMemberDesign(0, 10000, 20000, 3e6);
    L.SetMemberDesign(1, 40000, 50000, 6e6);
    L.SetMemberCharacteristic(0, 7000, 8000, 9e6);
    L.SetMemberCharacteristic(1, 1000, 2000, 3e5);
    auto Report = ReportPN90();
    const std::string Page = Appended(Report->Note, [&] { Report->WriteLoads(); });
    auto Rows = [](const std::vector<std::array<std::string, 3>>& R, int Picture) {
        std::string T = "<table width=\"100%\">\n";
        const char* Labels[] = {"[54]", "[55]", "[56]", "[54]", "[55]", "[56]"};
        for (size_t i = 0; i < R.size(); ++i) {
            T += "<tr>\n<td width=\"20%\">" + std::string(Labels[i]) + "</td>\n<td width=\"8%\">" + R[i][0] +
                 "</td>\n<td width=\"15%\">" + R[i][1] + "</td>\n<td width=\"8%\" align=\"center\">" +
                 R[i][2] + "</td>\n";
            if (i == 0)
                T += "<td width=\"37%\" align=\"center\" rowspan=\"6\" ><img src=\"./imgVedoBmp_" +
                     std::to_string(Picture) + ".bmp\"/></td>\n";
            T += "</tr>\n";
        }
        return T + "</table>\n";
    };
    // The unit cell as the units give the label, unconverted.
    const std::string kN = "<span style=\"font-family:Times New Roman\"><i>[kN]</i></span>";
    const std::string kNm = "<span style=\"font-family:Times New Roman\"><i>[kNm]</i></span>";
    const auto Bold = [](const char* Text) {
        return "<table width=\"100%\">\n<tr><td>\n<b>" + std::string(Text) + "</b>\n</td></tr>\n</table>\n";
    };
    const std::string Expected = "<h2>[27]</h2>\n<br>\n" + Bold("[256]") +
                                 Rows({{"N<sub>dL</sub> =", "10.00", kN},
                                       {"V<sub>dL</sub> =", "20.00", kN},
                                       {"M<sub>dL</sub> =", "3.00", kNm},
                                       {"N<sub>dP</sub> =", "40.00", kN},
                                       {"V<sub>dP</sub> =", "50.00", kN},
                                       {"M<sub>dP</sub> =", "6.00", kNm}},
                                      1551) +
                                 "<br>\n" + Bold("[257]") +
                                 Rows({{"N<sub>kL</sub> =", "7.00", kN},
                                       {"V<sub>kL</sub> =", "8.00", kN},
                                       {"M<sub>kL</sub> =", "9.00", kNm},
                                       {"N<sub>kP</sub> =", "1.00", kN},
                                       {"V<sub>kP</sub> =", "2.00", kN},
                                       {"M<sub>kP</sub> =", "0.30", kNm}},
                                      1552) +
                                 "<br>\n";
    EXPECT_EQ(Page, Expected);

    // D and F end after the design table; a welded joint shows its own picture.
    Joint.Category = 5;
    Joint.JointKind = jkWelded;
    auto F = ReportPN90();
    const std::string FPage = Appended(F->Note, [&] { F->WriteLoads(); });
    EXPECT_FALSE(Has(FPage, Id(257)));
    EXPECT_TRUE(Has(FPage, Picture(1559)));
    EXPECT_EQ(F->Note.Lines.back(), "</table>");
}

// A failing server read ends the section with the layer's error naming the member, and the
// report releases what it took.
TEST_F(Beam2BeamNotePN90, FailingReadNamesTheMember)
{
    for (const char* Member : {"BoltsSide", "SRb2", "PlateSide", "Std", "WeldsSide", "Points", "kappa"}) {
        SCOPED_TRACE(Member);
        Fake.Script.Failing = Member;
        Fake.Script.Points[1] = {{1, 1, 1, 1}};
        {
            auto Report = ReportPN90();
            try {
                Report->WriteResults();
                ADD_FAILURE() << "no error";
            } catch (const vcom::ComError& E) {
                EXPECT_TRUE(Has(E.what(), Member)) << E.what();
            }
        }
        EXPECT_EQ(Fake.Script.References, 0);
    }
}

} // namespace
} // namespace dorvesk::test
