// The EN 1993-1-8 loads and results of the splice report: the chapters chosen by the joints,
// the section check of the flange cover plates, and every printed force against the one the
// calculation used (fixture R in its EN variant: S 235, M20 8.8, factors 1.0, 1.0, 1.25,
// 1.25, 1.1).
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "MendritNoteFixture.h"
#include "Numbers.h"

namespace {

class MendritNoteEC3 : public TMendritNoteFixture
{
};

std::string Section(const std::string& Page, const std::string& From, const std::string& To)
{
    const size_t A = Page.find(From);
    const size_t B = Page.find(To, A == std::string::npos ? 0 : A + From.size());
    return A == std::string::npos ? std::string() : Page.substr(A, B == std::string::npos ? std::string::npos : B - A);
}

TEST_F(MendritNoteEC3, ChaptersFollowTheJoints)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TMendrit&)> Set;
        std::string Member0; // the chapters of member 0
    };
    const std::vector<TCase> Cases = {
        {"all bolted, category A", [](TMendrit&) {}, "C151 C152 C153 C10260 C10260 C283"},
        {"all bolted, category B", [](TMendrit& S) { S.Category = 1; }, "C151 C152 C153 C10260 C10260 C283"},
        {"welded web", [](TMendrit& S) { S.WebJoint[0] = jtWelded; }, "C154 C152 C153 C10260 C10260"},
        {"welded flanges", [](TMendrit& S) { S.UpperJoint[0] = S.LowerJoint[0] = jtWelded; }, "C155 C156 C151 C283"},
        {"no flange plates", [](TMendrit& S) { S.FlangePlates = false; }, "C151 C283"},
        {"all welded, no flange plates", [](TMendrit& S) {
             S.FlangePlates = false;
             S.WebJoint[0] = jtWelded;
         },
         "C154"},
    };
    for (const TCase& Case : Cases)
        for (const bool Short : {false, true})
        {
            SCOPED_TRACE(testing::Message() << Case.Name << (Short ? ", short" : ", full"));
            auto S = SpliceFixtureR<TMendritEC3>(30e3);
            Case.Set(*S);
            Calculated(*S);
            TMendritNoteEC3 N(*S, false, false, Short);
            N.WriteResults();
            const std::vector<std::string> Items = Outline(Text(N));
            std::vector<std::string> Chapters;
            for (auto It = Items.begin() + 1; It != Items.end() && *It != "H2:218"; ++It)
                if ((*It)[0] == 'C')
                    Chapters.push_back(*It);
            EXPECT_EQ(Join(Chapters), Case.Member0);
            EXPECT_EQ(Items.front(), "H2:28");
            EXPECT_EQ(Items[1], "H2:217");
            EXPECT_FALSE(Has(Text(N), Id(204)));
            // The service checks of category B under heading 255, none in category A.
            EXPECT_EQ(std::count(Items.begin(), Items.end(), "H3:255") > 0, S->Category == 1);
        }
}

TEST_F(MendritNoteEC3, PrintedNumbersAreTheRecords)
{
    auto S = SpliceFixtureR<TMendritEC3>();
    Calculated(*S);
    TRecordingNoteEC3 N(*S, false, false, false);
    TCheckRecorder Rows;
    N.Note.CheckObserver = &Rows;
    N.WriteResults();
    const std::string Page = Text(N);
    const TResultsMendritEC3& R = *S->Results;

    // Web bolts: the resultant row 83.169 kN against min(F_v,Rd, F_b,Rd1, F_b,Rd2) = 53.07 kN,
    // 1.5671, and the vertical row 67.953/53.07 = 1.2804 (the calculation's numbers).
    const auto Resultant = std::find_if(Rows.Checks.begin(), Rows.Checks.end(), [](const TCheckRecorder::TCheck& C) {
        return std::fabs(C.Ratio - 1.5671) < 5e-4;
    });
    ASSERT_NE(Resultant, Rows.Checks.end());
    EXPECT_NEAR(Resultant->Left, 83169, 1);
    EXPECT_NEAR(Resultant->Right, 53070, 10);
    EXPECT_TRUE(std::any_of(Rows.Checks.begin(), Rows.Checks.end(),
                            [](const TCheckRecorder::TCheck& C) { return std::fabs(C.Ratio - 1.2804) < 5e-4; }));

    // The upper plate in tension, the lower in compression, from the record.
    const std::string Upper = Section(Page, Id(10260), Id(159));
    EXPECT_TRUE(InOrder(Upper, {Id(158), MarkupToHtml("A = h{pu}*t{pu}"), MarkupToHtml(H(qArea, 1300)), Id(10261),
                                MarkupToHtml(H(qArea, 860)), Id(10262), MarkupToHtml(H(qForce, 305500)),
                                MarkupToHtml(H(qForce, 222912)), MarkupToHtml("N{t,Rd} = min(N{pl,Rd}, N{u,Rd})")}));
    EXPECT_FALSE(Has(Upper, MarkupToHtml("N{net,Rd}")));
    const std::string Lower = Page.substr(Page.find(Id(159), Page.find(Id(10260))));
    EXPECT_TRUE(InOrder(Lower, {MarkupToHtml("A = h{pd}*t{pd}"), Id(10263), MarkupToHtml("N{c,Rd} = A*f{y}/@g{M0}"),
                                MarkupToHtml(H(qForce, 305500))}));
    const auto RowOf = [&](const std::string& Text) {
        return std::find_if(Rows.Checks.begin(), Rows.Checks.end(),
                            [&](const TCheckRecorder::TCheck& C) { return C.Text == Text; });
    };
    ASSERT_NE(RowOf("N{0} @Ł N{t,Rd}"), Rows.Checks.end());
    EXPECT_NEAR(RowOf("N{0} @Ł N{t,Rd}")->Ratio, 0.5664, 5e-4);
    EXPECT_NEAR(RowOf("N{0} @Ł N{t,Rd}")->Right, 222912, 1);
    ASSERT_NE(RowOf("|N{0}| @Ł N{c,Rd}"), Rows.Checks.end());
    EXPECT_NEAR(RowOf("|N{0}| @Ł N{c,Rd}")->Ratio, 0.4133, 5e-4);
    EXPECT_EQ(RowOf("|N{0}| @Ł N{c,Rd}")->Ratio, R.LowerPlateNetSectionEC3(0).Ratio);

    // Block tearing on the gross lengths: the plate 95/95 (0.2307), the beam web 165/95
    // (0.4517), with the halves of V on each plate.
    const auto Tear = N.CallsOf("WriteBlockTearingCheck");
    ASSERT_EQ(Tear.size(), 4u);
    EXPECT_NEAR(Tear[0].V, 40e3, 1e-9);
    EXPECT_EQ(Tear[0].t, 10);
    EXPECT_NEAR(Tear[1].V, 80e3, 1e-9);
    EXPECT_EQ(Tear[1].t, 6.6);
    EXPECT_NEAR(R.PlateBlockTearingEC3(0).Ratio, 0.2307, 5e-4);
    EXPECT_NEAR(R.BeamBlockTearingEC3(0).Ratio, 0.4517, 5e-4);
    // Each block prints its tension width w_t, then its shear length h_v.
    const std::string L95 = MarkupToHtml(H(qLength, 95)), L165 = MarkupToHtml(H(qLength, 165));
    EXPECT_TRUE(InOrder(Section(Page, Id(283), Id(218)), {L95, L95, Id(13), L95, L165}));

    // Every check row's printed sides give its stored ratio back, and every ratio of the list
    // is printed.
    for (const TCheckRecorder::TCheck& C : Rows.Checks)
        if (C.Right != 0 && std::isfinite(C.Ratio))
        {
            EXPECT_NEAR(std::fabs(C.Left) / C.Right, C.Ratio, 5e-4) << C.Text;
        }
    for (const double Ratio : R.Ratios)
        EXPECT_TRUE(std::any_of(Rows.Checks.begin(), Rows.Checks.end(),
                                [&](const TCheckRecorder::TCheck& C) { return std::fabs(C.Ratio - Ratio) < 1e-12; }))
            << Ratio;
}

TEST_F(MendritNoteEC3, WebChecksPrintTheWholeAxialForce)
{
    // N = 300 kN, M = 0 with flange plates: the web bolts receive the whole 300 kN, each web
    // plate's welds half of it.
    auto S = SpliceFixtureR<TMendritEC3>(300e3, 80e3, 0);
    Calculated(*S);
    TRecordingNoteEC3 N(*S, false, false, false);
    N.WriteResults();
    std::string Page = Text(N);
    EXPECT_TRUE(Has(Page, MarkupToHtml("N{0} = N{EdL} = ") + MarkupToHtml(H(qForce, 300e3))));
    EXPECT_NEAR(N.CallsOf("WriteMomentBoltsCheck")[0].N, 300e3, 1e-9);
    EXPECT_EQ(S->Results->WebBoltsEC3(0).F_N_Ed * S->WebBolts[0]->BoltCount(), 300e3);

    auto W = SpliceFixtureR<TMendritEC3>(300e3, 80e3, 0);
    W->WebJoint = {jtWelded, jtWelded};
    Calculated(*W);
    TRecordingNoteEC3 NW(*W, false, false, false);
    NW.WriteResults();
    Page = Text(NW);
    EXPECT_TRUE(Has(Page, MarkupToHtml("N{0} = 0.5*N{EdL} = 0.5*") + MarkupToHtml(H(qForce, 300e3)) + " = " +
                              MarkupToHtml(H(qForce, 150e3))));
    const auto Welds = NW.CallsOf("WriteWeldGroupStressCheck");
    ASSERT_EQ(Welds.size(), 2u);
    EXPECT_NEAR(Welds[0].N, 150e3, 1e-9);
    EXPECT_NEAR(Welds[0].V, 40e3, 1e-9);
    EXPECT_NEAR(W->Results->WebWeldsEC3(0).tau_N * W->Results->WebWeldsEC3(0).A_s, 150e3, 1e-3);
    // The old shares appear nowhere.
    for (const char* Old : {"N{0} = N{EdL}/3 =", "N{0} = N{EdL}/6", "N{0} = N{EdP}/3 ="})
        EXPECT_FALSE(Has(Page + Text(N), MarkupToHtml(Old))) << Old;
    // No eccentricity line in the web-weld forces.
    EXPECT_FALSE(Has(Section(Page, Id(154), Id(151)), Id(191)));
}

TEST_F(MendritNoteEC3, LowerFlangeAndTheRightMember)
{
    // A welded I with t_f 20 above and t_f2 10 below, category B.
    auto S = SpliceFixtureR<TMendritEC3>(30e3);
    S->Category = 1;
    UnequalWeldedI(*S);
    Calculated(*S);
    TRecordingNoteEC3 N(*S, false, false, false);
    N.WriteResults();
    const std::string Page = Text(N);
    const auto Resistances = N.CallsOf("WriteBoltResistances");
    ASSERT_EQ(Resistances.size(), 6u); // web, upper, lower of each member
    EXPECT_EQ(Resistances[1].t1, 20);
    EXPECT_EQ(Resistances[2].t1, 10);
    EXPECT_EQ(Resistances[0].t, 10); // one web plate's thickness with two plates

    const TResultsMendritEC3& R = *S->Results;
    const std::string Right = Page.substr(Page.find(Id(218)));
    EXPECT_TRUE(Has(Right, MarkupToHtml(Format("%s = %s/3 - %s/%s = %s", "N{0} = N{EdP}/3 - M{f}/h{b}",
                                               H(qForce, R.Nd[1]), H(qMoment, R.FlangeMomentD[1]), H(qLength, 400),
                                               H(qForce, R.Nd[1] / 3 - R.FlangeMomentD[1] / 400)))));
    const std::string LowerLeft = Section(Page, Id(153), Id(10260));
    EXPECT_TRUE(Has(LowerLeft, MarkupToHtml("N{0} = N{kL}/3 - M{f}/h{b}")));
    EXPECT_TRUE(Has(LowerLeft, MarkupToHtml("M{f} = M{kL} - M{w}")));
    EXPECT_TRUE(Has(Section(Page, Id(152), Id(153)), MarkupToHtml("M{f} = M{kL}-M{w}")));
    const auto Service = N.CallsOf("WriteAxialBoltsServiceCheck");
    ASSERT_EQ(Service.size(), 4u);
    EXPECT_NEAR(Service[1].N, R.Nk[0] / 3 - R.FlangeMomentK[0] / 400, 1e-9);
    EXPECT_EQ(Service[1].Record, &R.LowerBoltsEC3(0));
}

TEST_F(MendritNoteEC3, CategoryCPrintsTheNetSectionYield)
{
    auto S = SpliceFixtureR<TMendritEC3>();
    S->Category = 2;
    Calculated(*S);
    TMendritNoteEC3 N(*S, false, false, false);
    N.WriteResults();
    // N_net,Rd = 860*235/1.0 = 202.10 kN governs.
    const std::string Upper = Section(Text(N), Id(10260), Id(159));
    EXPECT_TRUE(InOrder(Upper, {Id(10264), MarkupToHtml("N{net,Rd} = A{net}*f{y}/@g{M0}"),
                                MarkupToHtml(H(qForce, 202100)),
                                MarkupToHtml("N{t,Rd} = min(N{pl,Rd}, N{u,Rd}, N{net,Rd})"),
                                MarkupToHtml(H(qForce, 202100))}));
}

TEST_F(MendritNoteEC3, LoadsAndDataOfTheCode)
{
    auto S = SpliceFixtureR<TMendritEC3>();
    S->Category = 1;
    TMendritNoteEC3 N(*S, false, false, false);
    N.Note.Lines.clear();
    N.WriteData();
    const std::string Data = Text(N);
    EXPECT_TRUE(InOrder(Data, {Id(272), Id(273), MarkupToHtml("@g{M0}"), Id(273), MarkupToHtml("@g{M2}")}));
    EXPECT_FALSE(Has(Data, MarkupToHtml("@g{M1}")));
    EXPECT_FALSE(Has(Data, MarkupToHtml("@g{M3}")));
    N.Note.Lines.clear();
    N.WriteLoads();
    const std::string Loads = Text(N);
    EXPECT_TRUE(InOrder(Loads, {MarkupToHtml("N{EdL} ="), "VedoBmp_629.bmp", MarkupToHtml("M{EdP} =")}));
    EXPECT_TRUE(Has(Loads, "VedoBmp_630.bmp"));
    // The characteristic title follows the design table directly; a break after the second.
    EXPECT_TRUE(Has(Loads, "</table>\n<table width=\"100%\">\n<tr><td>\n<b>" + Id(257)));
    EXPECT_TRUE(Has(Loads, "</table>\n<br>\n"));
}

TEST_F(MendritNoteEC3, GoldenUpperPlateSection)
{
    auto S = SpliceFixtureR<TMendritEC3>();
    Calculated(*S);
    TMendritNoteEC3 N(*S, false, false, false);
    N.WriteResults();
    const std::string Page = Text(N);
    // The first chapter bar of the plate section, up to the next chapter bar.
    const size_t Bar = Page.rfind("<table width=\"100%\" border=\"1\"", Page.find(Id(10260)));
    const size_t Next = Page.find("<table width=\"100%\" border=\"1\"", Page.find(Id(10260)));
    ASSERT_NE(Bar, std::string::npos);
    const std::string Fragment = Page.substr(Bar, Next - Bar);
    const std::filesystem::path Golden = std::filesystem::path(MENDRIT_NOTES_TEST_DATA_DIR) / "UpperPlateEC3.html";
    std::ifstream In(Golden, std::ios::binary);
    EXPECT_EQ(Fragment, std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()));
}

} // namespace
