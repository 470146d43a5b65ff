// The EN 1993-1-8 report of the beam connection: the loads, the chapters of the results
// section with the forces each check was handed, the checks that were not made, the golden
// page of the default fin plate and the saved page.
#include "NoteTestFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "BeamToGirderColumnNoteEC3.h"

namespace
{

class QuorlinNoteEC3 : public TNoteTestFixture
{
};

using TEC3 = TBeamToGirderColumnEC3;

// N 10 kN, V 100 kN, M 5 kNm: three forces no line can mistake for each other.
std::unique_ptr<TEC3> Make(uint8_t Type, uint8_t Position, const std::function<void(TEC3&)>& Edit = {})
{
    return MakeConnection<TEC3>(Type, Position, 10, 100, 5, Edit);
}

std::unique_ptr<TEC3> Calculated(uint8_t Type, uint8_t Position, const std::function<void(TEC3&)>& Edit = {})
{
    auto C = Make(Type, Position, Edit);
    C->Calculate();
    return C;
}

// The report with every writer call it made and the page line it was made at.
class TRecordingReport : public TStrevanColumnNoteEC3
{
public:
    using TStrevanColumnNoteEC3::TStrevanColumnNoteEC3;
    struct TRecorded
    {
        TNoteWriterCall Call;
        size_t Line;
    };
    std::vector<TRecorded> Calls;

    std::vector<TNoteWriterCall> CallsOf(const std::string& Writer) const
    {
        std::vector<TNoteWriterCall> Found;
        for (const TRecorded& R : Calls)
            if (R.Call.Writer == Writer) Found.push_back(R.Call);
        return Found;
    }

protected:
    void WriterCalled(const TNoteWriterCall& Call) override { Calls.push_back({Call, Note.Lines.size()}); }
};

std::string Html(uint8_t Quantity, double Value) { return MarkupToHtml(Units->FormatWithUnitHtml(Quantity, Value)); }

bool StartsWith(const std::string& Text, const std::string& Head) { return Text.rfind(Head, 0) == 0; }
bool EndsWith(const std::string& Text, const std::string& Tail)
{
    return Text.size() >= Tail.size() && Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
}

// The force line of a kind nearest before line To and after line From.
std::optional<std::string> ForceLine(const std::vector<std::string>& Lines, size_t From, size_t To,
                                     const std::vector<std::string>& Heads)
{
    for (size_t I = To; I-- > From;)
        for (const std::string& Head : Heads)
            if (StartsWith(Lines[I], Head)) return Lines[I];
    return std::nullopt;
}

const std::vector<std::string> NHeads = {"N<sub>0</sub> ="};
const std::vector<std::string> VHeads = {"V<sub>0</sub> ="};
const std::vector<std::string> MHeads = {"M<sub>0</sub> =", "M<sub>0</sub>=", "M<sub>0t</sub>="};

// Every force a writer was handed is the last number of the line printed for it in its
// chapter; a force handed over without a line must be zero.
void ExpectPrintedForcesArePassed(const TRecordingReport& Report)
{
    const auto& Lines = Report.Note.Lines;
    size_t From = 0;
    for (const auto& R : Report.Calls) {
        SCOPED_TRACE(R.Call.Writer);
        const struct
        {
            const std::vector<std::string>& Heads;
            double Value;
            uint8_t Quantity;
        } Forces[] = {{NHeads, R.Call.N, qForce}, {VHeads, R.Call.V, qForce}, {MHeads, R.Call.M, qMoment}};
        if (R.Call.Writer != "WriteBoltResistances")
            for (const auto& F : Forces) {
                const auto Line = ForceLine(Lines, From, R.Line, F.Heads);
                // Two fin-plate N lines print the plain unit label, as they always have.
                if (Line) {
                    EXPECT_TRUE(EndsWith(*Line, Html(F.Quantity, F.Value)) ||
                                EndsWith(*Line, MarkupToHtml(Units->FormatWithUnit(F.Quantity, F.Value))))
                        << *Line << " / " << F.Value;
                } else {
                    EXPECT_EQ(F.Value, 0.0) << F.Heads.front();
                }
            }
        From = R.Line;
    }
}

} // namespace

// Category A writes one table and no closing break, B a second table of the characteristic
// loads and a break; the picture spans the three rows and follows the support position.
TEST_F(QuorlinNoteEC3, LoadsByCategoryAndPosition)
{
    struct TCase
    {
        uint8_t Position;
        uint8_t Category;
        std::vector<std::string> Pictures;
    };
    const TCase Cases[] = {
        {spGirderWeb, 0, {"imgVedoBmp_617.bmp"}},
        {spColumnFlange, 1, {"imgVedoBmp_621.bmp", "imgVedoBmp_622.bmp"}},
        {spColumnWeb, 1, {"imgVedoBmp_625.bmp", "imgVedoBmp_626.bmp"}},
        {2, 0, {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << "position " << int(Case.Position) << ", category " << int(Case.Category));
        auto C = Calculated(0, Case.Position == 2 ? spColumnFlange : Case.Position,
                            [&](TEC3& X) { X.Category = Case.Category; });
        C->SupportPosition = Case.Position;
        TStrevanColumnNoteEC3 Report(*C, false, false, false);
        const size_t Before = Report.Note.Lines.size();
        Report.WriteLoads();
        const std::vector<std::string> Lines(Report.Note.Lines.begin() + Before, Report.Note.Lines.end());
        std::string Page;
        for (const std::string& L : Lines)
            Page += L + "\n";
        const size_t Tables = Case.Category == 1 ? 2 : 1;
        EXPECT_EQ(Count(Page, "<table width=\"100%\">\n<tr>\n<td width=\"20%\">"), Tables);
        EXPECT_EQ(Count(Page, "rowspan=\"3\""), Tables);
        EXPECT_EQ(Count(Page, "rowspan=\"4\""), 0u);
        EXPECT_EQ(Count(Page, "<img "), Case.Pictures.size());
        for (const std::string& Picture : Case.Pictures)
            EXPECT_NE(Page.find(Picture), std::string::npos) << Picture;
        // 100 kN as the force's value and its label in their own cells.
        EXPECT_TRUE(InOrder(Page, {Id(27), Id(256), Id(54), "N<sub>Ed</sub> =", Id(55), "<td width=\"15%\">" +
                                       Units->FormatValue(qForce, 1e5) + "</td>", Id(56), "</table>"}));
        EXPECT_EQ(Page.find(Id(257)) != std::string::npos, Case.Category == 1);
        EXPECT_EQ(Lines.back() == "<br>", Case.Category == 1);
    }
}

// Table over the connection types, one or two plates or angles, bolted or welded: every
// writer gets its forces in their own slots, prints the numbers it gets, and those are the
// numbers the calculation stored or used.
TEST_F(QuorlinNoteEC3, ForcesPrintedAreTheForcesPassed)
{
    using TCheck = std::function<void(const TEC3&, const TRecordingReport&)>;
    struct TCase
    {
        const char* Name;
        uint8_t Type;
        uint8_t Position;
        std::function<void(TEC3&)> Edit;
        TCheck Check;
    };
    const double N = 1e4, V = 1e5, M = 5e6;
    const std::vector<TCase> Cases = {
        {"single fin plate, bolted, fillet welds: 0.5", 0, spColumnFlange,
         [](TEC3& C) {
             C.SinglePlate = true;
             C.PlateSupportWeld->Kind = 0;
         },
         [&](const TEC3& C, const TRecordingReport& R) {
             const auto Weld = R.CallsOf("WriteFilletWeldsDirectionalCheck");
             ASSERT_EQ(Weld.size(), 1u);
             const double e0 = C.Results->BeamBoltsResults().e_0;
             EXPECT_DOUBLE_EQ(Weld[0].N, 0.5 * N);
             EXPECT_DOUBLE_EQ(Weld[0].V, 0.5 * V);
             EXPECT_NEAR(Weld[0].M, 0.5 * (M + V * e0), 1e-6);
             const auto Bolts = R.CallsOf("WriteMomentBoltsCheck");
             ASSERT_EQ(Bolts.size(), 1u);
             EXPECT_DOUBLE_EQ(Bolts[0].N, N);
             EXPECT_DOUBLE_EQ(Bolts[0].V, V);
             EXPECT_NEAR(Bolts[0].M, M + V * e0, 1e-6);
         }},
        {"two fin plates, outer welds only: 0.5", 0, spColumnFlange,
         [](TEC3& C) {
             C.SinglePlate = false;
             C.OnlyExternalWelds = true;
         },
         [&](const TEC3&, const TRecordingReport& R) {
             const auto Weld = R.CallsOf("WriteFilletWeldsDirectionalCheck");
             ASSERT_EQ(Weld.size(), 1u);
             EXPECT_DOUBLE_EQ(Weld[0].V, 0.5 * V);
         }},
        {"two fin plates, four weld lines: 0.25", 0, spColumnWeb,
         [](TEC3& C) {
             C.SinglePlate = false;
             C.OnlyExternalWelds = false;
         },
         [&](const TEC3&, const TRecordingReport& R) {
             const auto Weld = R.CallsOf("WriteFilletWeldsDirectionalCheck");
             ASSERT_EQ(Weld.size(), 1u);
             EXPECT_DOUBLE_EQ(Weld[0].N, 0.25 * N);
             EXPECT_DOUBLE_EQ(Weld[0].V, 0.25 * V);
         }},
        {"single fin plate welded to the beam", 0, spGirderWeb,
         [](TEC3& C) {
             C.SinglePlate = true;
             C.PlateWelded = true;
         },
         [&](const TEC3& C, const TRecordingReport& R) {
             // The support weld's moment uses the beam-side weld's eccentricity.
             const double e0 = C.Results->BeamWeldResults().e;
             ASSERT_GT(e0, 0.0);
             const auto Weld = R.CallsOf("WriteFilletWeldsDirectionalCheck");
             ASSERT_EQ(Weld.size(), 1u);
             EXPECT_NEAR(Weld[0].M, 0.5 * (M + V * e0), 1e-6);
             const auto Beam = R.CallsOf("WriteWeldGroupStressCheck");
             ASSERT_EQ(Beam.size(), 1u);
             EXPECT_DOUBLE_EQ(Beam[0].N, N);
             EXPECT_DOUBLE_EQ(Beam[0].V, V);
             EXPECT_NEAR(Beam[0].M, M + V * e0, 1e-6);
         }},
        {"two angles bolted on both legs", 1, spColumnFlange, [](TEC3& C) { C.SingleAngle = false; },
         [&](const TEC3& C, const TRecordingReport& R) {
             const auto Shear = R.CallsOf("WriteMomentBoltsCheck");
             ASSERT_EQ(Shear.size(), 2u); // support side, beam side
             EXPECT_DOUBLE_EQ(Shear[0].N, 0.0);
             EXPECT_DOUBLE_EQ(Shear[0].V, 0.5 * V);
             EXPECT_NEAR(Shear[0].M, 0.5 * V * C.SupportBoltsEccentricity, 1e-6);
             const auto Tension = R.CallsOf("WriteBoltTensionShearCheck");
             ASSERT_EQ(Tension.size(), 1u);
             EXPECT_DOUBLE_EQ(Tension[0].N, 0.5 * N);
             EXPECT_NEAR(Tension[0].M, 0.5 * (V * C.Eccentricity + M), 1e-6);
             EXPECT_DOUBLE_EQ(Shear[1].N, N);
             EXPECT_DOUBLE_EQ(Shear[1].V, V);
             const auto Tearing = R.CallsOf("WriteBlockTearingCheck");
             ASSERT_EQ(Tearing.size(), 3u); // support legs, beam legs, beam web
             EXPECT_DOUBLE_EQ(Tearing[0].V, 0.5 * V);
             EXPECT_DOUBLE_EQ(Tearing[1].V, 0.5 * V);
             EXPECT_DOUBLE_EQ(Tearing[2].V, V);
         }},
        {"one angle welded on both legs", 1, spColumnFlange,
         [](TEC3& C) {
             C.SingleAngle = true;
             C.AngleSupportWelded = true;
             C.AngleBeamWelded = true;
         },
         [&](const TEC3&, const TRecordingReport& R) {
             const auto Support = R.CallsOf("WriteWeldGroupCheck");
             ASSERT_EQ(Support.size(), 1u);
             EXPECT_DOUBLE_EQ(Support[0].N, N);
             EXPECT_DOUBLE_EQ(Support[0].V, V);
             EXPECT_EQ(R.CallsOf("WriteWeldGroupStressCheck").size(), 1u);
             EXPECT_TRUE(R.CallsOf("WriteMomentBoltsCheck").empty());
         }},
        {"two angles of type 11 welded to the column", 11, spColumnFlange,
         [](TEC3& C) {
             C.SingleAngle = false;
             C.AngleSupportWelded = true;
         },
         [&](const TEC3& C, const TRecordingReport& R) {
             const double Nw = C.Results->ConnectionValues.N_web;
             ASSERT_GT(Nw, 0.0);
             ASSERT_LT(Nw, N);
             const auto Support = R.CallsOf("WriteWeldGroupCheck");
             ASSERT_EQ(Support.size(), 1u);
             EXPECT_DOUBLE_EQ(Support[0].N, 0.5 * Nw);
             EXPECT_DOUBLE_EQ(Support[0].V, 0.5 * V);
             const auto Beam = R.CallsOf("WriteMomentBoltsCheck");
             ASSERT_EQ(Beam.size(), 1u);
             EXPECT_DOUBLE_EQ(Beam[0].N, Nw);
             EXPECT_NE(PageText(R.Note).find(MarkupToHtml("N{0} = N{w,Ed} = " + Units->FormatWithUnitHtml(qForce, Nw))),
                       std::string::npos);
             // The cover plates carry M: each plate's force is M/h_b + N_f, or N_f - M/h_b below.
             const double Nf = C.Results->ConnectionValues.N_flange;
             const auto Covers = R.CallsOf("WriteAxialBoltsCheck");
             ASSERT_EQ(Covers.size(), 2u);
             EXPECT_NEAR(Covers[0].N, M / 270 + Nf, 1e-9);
             EXPECT_NEAR(Covers[1].N, Nf - M / 270, 1e-9);
         }},
        {"bolted stiffener", 2, spGirderWeb, [](TEC3& C) { C.StiffenerWelded = false; },
         [&](const TEC3& C, const TRecordingReport& R) {
             const auto Bolts = R.CallsOf("WriteMomentBoltsCheck");
             ASSERT_EQ(Bolts.size(), 1u);
             EXPECT_NEAR(Bolts[0].M, M + V * C.Eccentricity, 1e-6);
             EXPECT_EQ(R.CallsOf("WriteBlockTearingCheck").size(), 2u);
         }},
        {"welded stiffener", 2, spGirderWeb, [](TEC3& C) { C.StiffenerWelded = true; },
         [&](const TEC3& C, const TRecordingReport& R) {
             const auto Weld = R.CallsOf("WriteWeldGroupStressCheck");
             ASSERT_EQ(Weld.size(), 1u);
             EXPECT_NEAR(Weld[0].M, M + V * C.Results->BeamWeldResults().e, 1e-6);
         }},
        {"fin plate with welded cover plates", 10, spColumnWeb,
         [](TEC3& C) {
             C.UpperCoverWelded = C.LowerCoverWelded = true;
             C.UpperCoverSupportWeld->Kind = 0;
             C.LowerCoverSupportWeld->Kind = 1;
         },
         [&](const TEC3& C, const TRecordingReport& R) {
             const double Nf = C.Results->ConnectionValues.N_flange;
             const auto Upper = R.CallsOf("WriteFilletWeldsDirectionalCheck");
             ASSERT_EQ(Upper.size(), 2u); // the fin plate's, the upper cover plate's
             EXPECT_NEAR(Upper[1].N, 0.5 * (M / 270 + Nf), 1e-9);
             const auto Lower = R.CallsOf("WriteFilletWeldsCheck");
             ASSERT_EQ(Lower.size(), 1u);
             EXPECT_NEAR(Lower[0].N, Nf - M / 270, 1e-9);
             const auto Side = R.CallsOf("WriteSideWeldsCheck");
             ASSERT_EQ(Side.size(), 2u);
             EXPECT_NEAR(Side[0].N, M / 270 + Nf, 1e-9);
         }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto C = Calculated(Case.Type, Case.Position, Case.Edit);
        TRecordingReport Report(*C, false, false, false);
        Report.WriteResults();
        ExpectPrintedForcesArePassed(Report);
        // The moments handed over are the ones the calculation stored.
        const auto& Rs = *C->Results;
        for (const auto& Rec : Report.Calls) {
            const auto& Call = Rec.Call;
            if (Call.Writer == "WriteMomentBoltsCheck") {
                EXPECT_DOUBLE_EQ(Call.M, static_cast<const TResultsBoltsBendingEC3*>(Call.Record)->M_0);
            } else if (Call.Writer == "WriteBoltTensionShearCheck") {
                EXPECT_DOUBLE_EQ(Call.M, Rs.SupportBoltsResults().M_0t);
            } else if (Call.Writer.find("Weld") != std::string::npos) {
                EXPECT_DOUBLE_EQ(Call.M, static_cast<const TResultsWeldsFilletEC3*>(Call.Record)->M_0);
            }
        }
        Case.Check(*C, Report);
    }
}

// The welded support leg of one L80 angle (l = 130, a = 4, N = 20 kN, V = +-100 kN, S 235),
// worked by hand in the calculation's test: tau = 124.443, sigma = 234.452, sigma_z = 265.431,
// |tau_Mx| = 37.910, sigma_perp = 192.589, |tau_V| = 86.207, |tau_Mz| = 32.321,
// tau_par = 118.528. The normal-stress checks whose ratios the calculation counts are printed,
// each line with the numbers that give its result, for an uplift as well.
TEST_F(QuorlinNoteEC3, SupportAngleWeldPrintsItsNormalStressChecks)
{
    const auto Line = [](const std::string& Markup) { return MarkupToHtml(Markup); };
    const auto S = [](double Value) { return Units->FormatWithUnitHtml(qStress, Value); };
    for (const double VkN : {100.0, -100.0}) {
        SCOPED_TRACE(VkN);
        auto C = MakeConnection<TEC3>(1, spColumnFlange, 20, VkN, 0, [](TEC3& X) {
            X.SingleAngle = true;
            X.AngleLength = 130;
            X.AngleSupportWelded = true;
            X.AngleSupportWeld->Throat = 4;
        });
        C->Calculate();
        TRecordingReport Report(*C, false, false, false);
        Report.WriteResults();
        const auto& Lines = Report.Note.Lines;
        const auto Has = [&](const std::string& Html) {
            return std::find(Lines.begin(), Lines.end(), Html) != Lines.end();
        };
        EXPECT_TRUE(Has(Line("@s{z} = @Ö[@t{^2} + @s{^2}] = @Ö[(" + S(124.443) + "){^2} + (" + S(234.452) +
                             "){^2}] = " + S(265.431))));
        EXPECT_TRUE(Has(Line("@s{@^}=@s/@Ö2+(|@t{Fx}|+|@t{Mx}|)/@Ö2=" + S(234.452) + "/@Ö2+(" + S(0) + "+" +
                             S(37.910) + ")/@Ö2 = " + S(192.589))));
        EXPECT_TRUE(Has(Line("@t{II}=|@t{Fz}|+|@t{Mz}|=" + S(86.207) + "+" + S(32.321) + " = " + S(118.528))));
        // W_s = 4*130^2/6 = 11 266.7, M_0 = +-2 447 241: sigma_M = +-217.211.
        const std::string M0 = Units->FormatWithUnitHtml(qMoment, std::copysign(2447241.4, VkN));
        EXPECT_TRUE(Has(Line("@s{M} = M{0}/W{s} = " + M0 + "/" + Units->FormatWithUnitHtml(qModulus, 11266.667) +
                             " = " + S(std::copysign(217.211, VkN)))));
        const std::string Page = PageText(Report.Note);
        EXPECT_NE(Page.find(Line("@s{z} @Ł f{u}/(@Ö3*@b{w}*@g{M2})")), std::string::npos);
        EXPECT_NE(Page.find(Line("@Ö[@s{@^}{^2}+3*(@t{II}{^2}+@t{@^}{^2})] @Ł f{u}/(@b{w}*@g{M2})")),
                  std::string::npos);
    }
}

// The bolt chapters: a pinned support group, the serviceability parts of category B, the
// cover bolts' count, the short form and the block-tearing chapter.
TEST_F(QuorlinNoteEC3, BoltChapters)
{
    // A fully pinned support group: no M line, no eccentricity line, M0 = 0 handed over.
    {
        auto C = Calculated(1, spColumnFlange, [](TEC3& X) { X.AngleSupportBolts->IsFullPinned = true; });
        TRecordingReport Report(*C, false, false, false);
        Report.WriteResults();
        const auto Shear = Report.CallsOf("WriteMomentBoltsCheck");
        ASSERT_EQ(Shear.size(), 2u);
        EXPECT_EQ(Shear[0].M, 0.0);
        const std::string Page = PageText(Report.Note);
        const std::string Support = Page.substr(Page.find(Id(102)), Page.find(Id(124)) - Page.find(Id(102)));
        EXPECT_EQ(Support.find("M<sub>0</sub>"), std::string::npos);
        EXPECT_EQ(Support.find(Id(190)), std::string::npos);
        EXPECT_EQ(Support.find("e<sub>0</sub> ="), std::string::npos);
    }
    // Category B: heading 255 once per bolted joint; A: never.
    struct TCase
    {
        const char* Name;
        uint8_t Type;
        std::function<void(TEC3&)> Edit;
        size_t Joints;
    };
    const std::vector<TCase> Cases = {
        {"angles bolted on both legs", 1, {}, 2},
        {"fin plate with bolted cover plates", 10,
         [](TEC3& X) { X.UpperCoverWelded = X.LowerCoverWelded = false; }, 3},
    };
    for (const TCase& Case : Cases)
        for (uint8_t Category : {0, 1})
            for (bool Short : {false, true}) {
                SCOPED_TRACE(testing::Message() << Case.Name << ", category " << int(Category)
                                                << (Short ? ", short" : ", full"));
                auto C = Calculated(Case.Type, spColumnFlange, [&](TEC3& X) {
                    if (Case.Edit) Case.Edit(X);
                    X.Category = Category;
                });
                TStrevanColumnNoteEC3 Report(*C, false, false, Short);
                Report.WriteResults();
                const std::string Page = PageText(Report.Note);
                EXPECT_EQ(Count(Page, "<h3>" + Id(254) + "</h3>"), Case.Joints);
                EXPECT_EQ(Count(Page, "<h3>" + Id(255) + "</h3>"), Category == 1 ? Case.Joints : 0u);
            }
    // A 2 x 1 cover group counts 2 * 2 * 1 = 4 bolts.
    {
        auto C = Calculated(10, spColumnFlange, [](TEC3& X) {
            X.UpperCoverWelded = X.LowerCoverWelded = false;
            X.UpperCoverBolts->Rows = X.LowerCoverBolts->Rows = 2;
            X.UpperCoverBolts->Cols = X.LowerCoverBolts->Cols = 1;
        });
        TRecordingReport Report(*C, false, false, false);
        Report.WriteResults();
        const auto Axial = Report.CallsOf("WriteAxialBoltsCheck");
        ASSERT_EQ(Axial.size(), 2u);
        EXPECT_EQ(Axial[0].BoltCount, 4);
        EXPECT_EQ(Axial[1].BoltCount, 4);
    }
    // The bearing thickness of the member: a column flange's, a column web's, and for the
    // cover plates the flange each one sits on.
    for (uint8_t Position : {spColumnFlange, spColumnWeb}) {
        auto C = Calculated(11, Position, [](TEC3& X) {
            X.UpperCoverWelded = X.LowerCoverWelded = false;
            X.Beam->FlangeThickness2 = 12;
        });
        TRecordingReport Report(*C, false, false, false);
        Report.WriteResults();
        const auto Resist = Report.CallsOf("WriteBoltResistances");
        ASSERT_EQ(Resist.size(), 4u); // support side, beam side, upper and lower cover
        EXPECT_EQ(Resist[0].t1, Position == spColumnFlange ? 12.7 : 8.0);
        EXPECT_EQ(Resist[1].t1, 6.6);
        EXPECT_EQ(Resist[2].t1, 10.2);
        EXPECT_EQ(Resist[3].Record, &C->Results->LowerCoverBoltsResults());
        EXPECT_EQ(Resist[3].t1, 12.0);
    }
    // A welded fin plate with bolted cover plates: the block-tearing bar and no check.
    {
        auto C = Calculated(10, spColumnFlange, [](TEC3& X) {
            X.PlateWelded = true;
            X.UpperCoverWelded = X.LowerCoverWelded = false;
        });
        TRecordingReport Report(*C, false, false, false);
        Report.WriteResults();
        const std::string Page = PageText(Report.Note);
        const std::string Tail = Page.substr(Page.find(Id(283)));
        EXPECT_EQ(Tail.find(Id(17)), std::string::npos);
        EXPECT_EQ(Tail.find(Id(13)), std::string::npos);
        EXPECT_TRUE(Report.CallsOf("WriteBlockTearingCheck").empty());
    }
    // The short form: the support bolts write the tension check, the beam-side bolts only the
    // moment check.
    {
        auto C = Calculated(1, spColumnFlange);
        TStrevanColumnNoteEC3 Report(*C, false, false, true);
        Report.WriteResults();
        const std::string Page = PageText(Report.Note);
        const size_t Support = Page.find(Id(102)), Beam = Page.find(Id(105)), Tearing = Page.find(Id(283));
        ASSERT_LT(Support, Beam);
        ASSERT_LT(Beam, Tearing);
        EXPECT_NE(Page.substr(Support, Beam - Support).find(Id(124)), std::string::npos);
        const std::string BeamPart = Page.substr(Beam, Tearing - Beam);
        EXPECT_EQ(BeamPart.find(Id(124)), std::string::npos);
        EXPECT_EQ(BeamPart.find("F<sub>t,Ed</sub>"), std::string::npos);
    }
    // Support legs tear under heading 9191; welded beam legs print no beam-side tearing.
    {
        auto C = Calculated(1, spColumnWeb, [](TEC3& X) { X.AngleBeamWelded = true; });
        TRecordingReport Report(*C, false, false, false);
        Report.WriteResults();
        const std::string Tail = PageText(Report.Note).substr(PageText(Report.Note).find(Id(283)));
        EXPECT_NE(Tail.find(Id(9191)), std::string::npos);
        EXPECT_EQ(Tail.find(Id(16)), std::string::npos);
        EXPECT_EQ(Tail.find(Id(13)), std::string::npos);
        const auto Tearing = Report.CallsOf("WriteBlockTearingCheck");
        ASSERT_EQ(Tearing.size(), 1u);
        EXPECT_EQ(Tearing[0].Record, &C->Results->SupportBlockTearingResults());
        EXPECT_EQ(Tearing[0].t, C->Angle->WebThickness);
    }
}

// A check that was not made is named before the first chapter.
TEST_F(QuorlinNoteEC3, UncheckedChecksOpenTheResults)
{
    // A support weld of an unknown kind is not checked (9182).
    auto C = Calculated(0, spColumnFlange, [](TEC3& X) { X.PlateSupportWeld->Kind = 2; });
    ASSERT_EQ(C->Results->Unchecked, std::vector<uint16_t>{9182});
    TStrevanColumnNoteEC3 Report(*C, false, false, false);
    Report.WriteResults();
    const std::string Page = PageText(Report.Note);
    EXPECT_TRUE(InOrder(Page, {Id(28), Id(9192), Id(9182), Id(107)}));
    // No chapter bar comes before the list.
    EXPECT_GT(Page.find("<td class= \"tittle\""), Page.find(Id(9182)));

    auto Checked = Calculated(0, spColumnFlange);
    ASSERT_TRUE(Checked->Results->Unchecked.empty());
    TStrevanColumnNoteEC3 Plain(*Checked, false, false, false);
    Plain.WriteResults();
    EXPECT_EQ(PageText(Plain.Note).find(Id(9192)), std::string::npos);
}

namespace
{
// Every section in the order the main window calls them.
void WriteAll(TStrevanColumnNote& Report)
{
    WholePage(Report);
}

std::string ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}
} // namespace

// The default fin plate, full form, with the "[id]" strings: the whole page, byte for byte.
// Regenerate with VEDO_UPDATE_GOLDEN=1 after a deliberate change, and read the difference.
// Checked by hand in the stored page: the default loads N 5 kN, V 10 kN on two plates with four
// weld lines give V0 = 0.25*10 = 2.50 kN and M0 = 2.50 kN * 49 mm = 0.12 kNm at the support
// weld, whose area is 130 mm * 5 mm = 650 mm2.
TEST_F(QuorlinNoteEC3, GoldenPageOfTheDefaultFinPlate)
{
    TEC3 C;
    C.ConnectionType = 0;
    C.UpdateGeometry();
    C.CheckGeometry();
    C.Calculate();
    TStrevanColumnNoteEC3 Report(C, false, false, false);
    WriteAll(Report);
    const std::string Page = PageText(Report.Note);
    const std::filesystem::path Golden = std::filesystem::path(QUORLIN_NOTES_TEST_DATA_DIR) / "DefaultFinPlateEC3.html";
    if (std::getenv("VEDO_UPDATE_GOLDEN")) {
        std::ofstream(Golden, std::ios::binary) << Page;
        GTEST_SKIP() << "golden page written";
    }
    ASSERT_TRUE(std::filesystem::exists(Golden));
    EXPECT_EQ(Page, ReadBytes(Golden));
    EXPECT_TRUE(Warnings.empty());
}

// The default connection's saved page holds the headings of data, warnings, loads and results
// in that order, in the page's ISO-8859-2.
TEST_F(QuorlinNoteEC3, SavedPageHoldsTheSectionsInOrder)
{
    auto Strings = std::make_unique<TMemoryLibrary>("VedoStrPL.so");
    Strings->Strings = {{25, "Dane"}, {26, "Ostrzeżenia"}, {27, "Obciążenia"}, {28, "Wyniki"}};
    NoteStringsLib = std::move(Strings);
    TEC3 C;
    C.UpdateGeometry();
    C.CheckGeometry();
    if (C.Messages->List.empty())
        C.Messages->AddMessage({.MsgNo = 7, .Relation = relLess, .Value1 = 25, .Value2 = 30, .Category = 6,
                                .Kind = 3, .Quantity = qLength, .Name1 = "e", .Name2 = "emin", .Name1Html = "e",
                                .Name2Html = "e{min}"});
    C.Calculate();
    TStrevanColumnNoteEC3 Report(C, false, false, false);
    WriteAll(Report);
    Report.SaveNote();
    const std::string Bytes = ReadBytes(NotesDir / "Note.html");
    // ż is 0xBF and ą 0xB1 in ISO-8859-2.
    EXPECT_TRUE(InOrder(Bytes, {"<h2>Dane</h2>", "<h2>Ostrze\xBF" "enia</h2>", "<h2>Obci\xB1\xBF" "enia</h2>",
                                "<h2>Wyniki</h2>"}));
}

// Every type code, the ones no input frame makes (4 to 9) included, bolted and welded, in
// both forms (the support position turns with the type): the report follows the type's group
// and is written whole.
TEST_F(QuorlinNoteEC3, EveryTypeIsWrittenWhole)
{
    const uint8_t Positions[] = {spGirderWeb, spColumnFlange, spColumnWeb};
    for (uint8_t Type = 0; Type <= 11; ++Type)
        for (bool Welded : {false, true}) {
            const uint8_t Position = Positions[(Type + Welded) % 3];
            SCOPED_TRACE(testing::Message() << "type " << int(Type) << ", position " << int(Position)
                                            << (Welded ? ", welded" : ", bolted"));
            auto C = Make(Type, Position, [Welded](TEC3& X) {
                X.Category = 1;
                X.PlateWelded = X.StiffenerWelded = X.AngleBeamWelded = X.UpperCoverWelded = Welded;
                X.AngleSupportWelded = X.LowerCoverWelded = !Welded;
            });
            try {
                C->Calculate();
            } catch (const TCalculationInputError&) {
                continue; // refused input writes no report
            }
            for (bool Short : {false, true}) {
                TStrevanColumnNoteEC3 Report(*C, Short, Short, Short);
                EXPECT_NO_THROW(WriteAll(Report));
                EXPECT_NE(PageText(Report.Note).find(Id(28)), std::string::npos);
            }
        }
    EXPECT_TRUE(Warnings.empty());
}
