// The splice report's skeleton and its PN-90/B-03200 loads and results: the sections chosen by
// the joints, the texts of both members, and every printed force against the one the
// calculation used.
#include <cmath>
#include <limits>
#include <algorithm>
#include <functional>

#include "MendritNoteFixture.h"

namespace {

class MendritNotePN90 : public TMendritNoteFixture
{
protected:
    std::unique_ptr<TMendritPN90> Splice = SpliceFixtureR<TMendritPN90>(30e3);
};

TEST_F(MendritNotePN90, MemberTextTurnsOnlyTheLoadSubscripts)
{
    EXPECT_EQ(MemberText("N{0} = N{dL}/3 - M{f}/h{b}", 1), "N{0} = N{dP}/3 - M{f}/h{b}");
    EXPECT_EQ(MemberText("M{w} = [M{kL}*I{w}]/I{y0}", 1), "M{w} = [M{kP}*I{w}]/I{y0}");
    EXPECT_EQ(MemberText("N{0} = 0.5*N{EdL}", 1), "N{0} = 0.5*N{EdP}");
    EXPECT_EQ(MemberText("M{0} = M{dL}+V{0}*e{0}", 0), "M{0} = M{dL}+V{0}*e{0}");
    // Symbols that merely hold an L stay.
    EXPECT_EQ(MemberText("l{L} = L{dL}", 1), "l{L} = L{dP}");
}

TEST_F(MendritNotePN90, DataSectionFollowsTheJoints)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TMendrit&)> Set;
        bool ShortData;
        std::string Expected; // the outline of the data section
    };
    const std::vector<TCase> Cases = {
        {"all bolted", [](TMendrit&) {}, false,
         "H2:25 H3:217 H4:151 H4:152 H4:153 H3:218 H4:151 H4:152 H4:153"},
        {"no flange plates, member 1 welded flanges", [](TMendrit& S) {
             S.FlangePlates = false;
             S.UpperJoint[1] = S.LowerJoint[1] = jtWelded;
         },
         false, "H2:25 H3:217 H4:151 H3:218 H4:151"},
        {"no flange plates, welded web", [](TMendrit& S) {
             S.FlangePlates = false;
             S.WebJoint[0] = jtWelded;
         },
         false, "H2:25 H3:217 H4:24 H3:218 H4:151"},
        {"member 1 all welded", [](TMendrit& S) { S.WebJoint[1] = S.UpperJoint[1] = S.LowerJoint[1] = jtWelded; },
         false, "H2:25 H3:217 H4:151 H4:152 H4:153 H3:218 H4:24"},
        {"bolted web, welded flanges", [](TMendrit& S) { S.UpperJoint[0] = S.LowerJoint[0] = jtWelded; }, true,
         "H2:25 H3:217 H4:151 H4:24 H3:218 H4:151 H4:152 H4:153"},
    };
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        auto S = SpliceFixtureR<TMendritPN90>();
        Case.Set(*S);
        TMendritNotePN90 N(*S, Case.ShortData, false, false);
        N.WriteData();
        const std::string Page = Text(N);
        EXPECT_EQ(Join(Outline(Page)), Case.Expected);
        // The element tables of the short data, the section tables otherwise; the plate tables
        // in both.
        EXPECT_EQ(Has(Page, Id(300)), true);
        EXPECT_EQ(Has(Page, Id(158)), S->FlangePlates);
        EXPECT_TRUE(Has(Page, Id(157)));
        EXPECT_FALSE(Has(Page, Id(272)));
    }
    // The weld rows of a member whose three joints are welded.
    auto S = SpliceFixtureR<TMendritPN90>();
    S->WebJoint[1] = S->UpperJoint[1] = S->LowerJoint[1] = jtWelded;
    TMendritNotePN90 N(*S, false, false, false);
    N.WriteData();
    EXPECT_TRUE(InOrder(Text(N), {Id(218), Id(24), Id(235), MarkupToHtml("a{w}"), Id(236), MarkupToHtml("a{fu}"),
                                  Id(237), MarkupToHtml("a{fd}")}));
}

TEST_F(MendritNotePN90, TitleShowsTheVerdictOfTheOnePassRule)
{
    struct TCase
    {
        double Ratio;
        const char* Picture;
        bool NotComputed;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    for (const TCase& Case : {TCase{0.97, "643", false}, TCase{1.0, "643", false}, TCase{1.0001, "644", false},
                              TCase{NaN, "9400", true}})
    {
        SCOPED_TRACE(Case.Ratio);
        Splice->Results->Clear();
        Splice->Results->AddRatio(0.5);
        Splice->Results->AddRatio(Case.Ratio);
        TMendritNotePN90 N(*Splice, false, false, false);
        N.WriteHeader();
        const std::string Page = Text(N);
        EXPECT_TRUE(Has(Page, "VedoBmp_" + std::string(Case.Picture) + ".bmp")) << Page;
        EXPECT_TRUE(Has(Page, "VedoBmp_548.bmp"));
        EXPECT_TRUE(Has(Page, "Mendrit v. 0.9.9.28"));
        EXPECT_TRUE(Has(Page, "PN-90/B-03200"));
        EXPECT_EQ(Has(Page, Id(9001)), Case.NotComputed);
    }
}

TEST_F(MendritNotePN90, ChaptersFollowTheJoints)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TMendrit&)> Set;
        std::string Member0; // the outline of member 0's results
    };
    const std::vector<TCase> Cases = {
        {"all bolted, category A", [](TMendrit&) {},
         "H2:217 C151 H3:254 C152 H3:254 C153 H3:254 C204 H3:157 H3:13 H3:158 H3:159 C203 H3:157 H3:13"},
        {"all bolted, category B", [](TMendrit& S) { S.Category = 1; },
         "H2:217 C151 H3:254 H3:255 C152 H3:254 H3:255 C153 H3:254 H3:255 C204 H3:157 H3:13 H3:158 H3:159 "
         "C203 H3:157 H3:13"},
        {"all welded", [](TMendrit& S) { S.WebJoint[0] = S.UpperJoint[0] = S.LowerJoint[0] = jtWelded; },
         "H2:217 C154 C155 C156"},
        {"welded web, no flange plates", [](TMendrit& S) {
             S.FlangePlates = false;
             S.WebJoint[0] = jtWelded;
         },
         "H2:217 C154"},
        {"welded web, bolted flanges", [](TMendrit& S) { S.WebJoint[0] = jtWelded; },
         "H2:217 C154 C152 H3:254 C153 H3:254 C204 H3:158 H3:159"},
        {"bolted web, no flange plates", [](TMendrit& S) { S.FlangePlates = false; },
         "H2:217 C151 H3:254 C204 H3:157 H3:13 C203 H3:157 H3:13"},
    };
    for (const TCase& Case : Cases)
        for (const bool Short : {false, true})
        {
            SCOPED_TRACE(testing::Message() << Case.Name << (Short ? ", short" : ", full"));
            auto S = SpliceFixtureR<TMendritPN90>(30e3);
            Case.Set(*S);
            Calculated(*S);
            TMendritNotePN90 N(*S, false, false, Short);
            N.WriteResults();
            const std::vector<std::string> Items = Outline(Text(N));
            std::vector<std::string> Member0(Items.begin() + 1, std::find(Items.begin(), Items.end(), "H2:218"));
            EXPECT_EQ(Join(Member0), Case.Member0);
            EXPECT_EQ(Items.front(), "H2:28");
        }
    // Category A has no characteristic loads table, category B has it.
    for (const uint8_t Category : {uint8_t(0), uint8_t(1)})
    {
        auto S = SpliceFixtureR<TMendritPN90>();
        S->Category = Category;
        TMendritNotePN90 N(*S, false, false, false);
        N.WriteLoads();
        const std::string Page = Text(N);
        EXPECT_EQ(Has(Page, Id(257)), Category == 1);
        EXPECT_EQ(Has(Page, "VedoBmp_628.bmp"), Category == 1);
        EXPECT_TRUE(Has(Page, "VedoBmp_627.bmp"));
    }
}

TEST_F(MendritNotePN90, PrintedForcesAreThoseTheChecksUsed)
{
    // Fixture R with N = 30 kN: the web takes 10 kN, each of the two plates 5 kN.
    Calculated(*Splice);
    TRecordingNotePN90 N(*Splice, false, false, false);
    TCheckRecorder Rows;
    N.Note.CheckObserver = &Rows;
    N.WriteResults();
    const std::string Page = Text(N);
    const TResultsMendritPN90& R = *Splice->Results;

    // Web bolts of member 0: N/3 = 10 kN, V = 80 kN, M_g = 80*0.07 + 5.9087 = 11.5087 kNm.
    const auto Bolts = N.CallsOf("WriteMomentBoltsCheck");
    ASSERT_EQ(Bolts.size(), 2u);
    EXPECT_NEAR(Bolts[0].N, 10e3, 1e-6);
    EXPECT_NEAR(Bolts[0].V, 80e3, 1e-6);
    EXPECT_NEAR(Bolts[0].M, 11.5087e6, 100);
    EXPECT_EQ(Bolts[0].Record, &R.WebBoltsPN90(0));
    EXPECT_TRUE(InOrder(Page, {MarkupToHtml("N{0} = N{dL}/3 = ") + MarkupToHtml(H(qForce, 30e3)) + "/3",
                               MarkupToHtml(H(qMoment, R.WebBoltsPN90(0).M_0))}));
    // The web plate's net section: half of N/3, of V and of M_g: 5 kN, 40 kN, 5.7544 kNm.
    const auto Net = N.CallsOf("WriteNetSectionCheck");
    ASSERT_EQ(Net.size(), 4u);
    EXPECT_NEAR(Net[0].N, 5e3, 1e-6);
    EXPECT_NEAR(Net[0].V, 40e3, 1e-6);
    EXPECT_NEAR(Net[0].M, 5.7544e6, 100);
    EXPECT_EQ(Net[0].t, 10);
    EXPECT_EQ(Net[0].Record, &R.WebPlateNetSectionPN90(0));
    // The beam web's: the web's whole share on t_w.
    EXPECT_NEAR(Net[1].M, 11.5087e6, 100);
    EXPECT_EQ(Net[1].t, 6.6);
    // The flange plates: the plate's thickness and the 2*1 holes across it, the force
    // M_f/h + N/3 = 34.0913/0.27 + 10 = 136.264 kN above, 10 - 126.264 below.
    const auto Tension = N.CallsOf("WriteNetSectionTensionCheck");
    ASSERT_EQ(Tension.size(), 4u);
    EXPECT_EQ(Tension[0].Count, 2);
    EXPECT_EQ(Tension[0].t, 10);
    EXPECT_NEAR(Tension[0].N, 136.264e3, 1);
    EXPECT_NEAR(Tension[1].N, -116.264e3, 1);
    EXPECT_TRUE(InOrder(Page, {Id(158), MarkupToHtml(H(qLength, 10)) + "*" + MarkupToHtml(H(qLength, 22)) + "*2"}));
    // The flange bolts: 2*2*1 bolts on both sides of the web, the same forces.
    const auto Axial = N.CallsOf("WriteAxialBoltsCheck");
    ASSERT_EQ(Axial.size(), 4u);
    EXPECT_EQ(Axial[0].Count, 4);
    EXPECT_NEAR(Axial[1].N, Tension[1].N, 1e-9);
    // Block tearing: half V on the plate, V on the beam web; the gross lengths of the record.
    const auto Tear = N.CallsOf("WriteBlockTearingCheck");
    ASSERT_EQ(Tear.size(), 4u);
    EXPECT_NEAR(Tear[0].V, 40e3, 1e-9);
    EXPECT_NEAR(Tear[1].V, 80e3, 1e-9);
    EXPECT_EQ(Tear[1].t, 6.6);

    // Every check row's printed value over its printed limit is the stored ratio, and every
    // ratio of the list is printed by some row.
    ASSERT_FALSE(Rows.Checks.empty());
    for (const TCheckRecorder::TCheck& C : Rows.Checks)
    {
        if (C.Right == 0 || !std::isfinite(C.Ratio))
            continue;
        EXPECT_NEAR(std::fabs(C.Left) / C.Right, C.Ratio, 5e-4) << C.Text;
    }
    for (const double Ratio : R.Ratios)
    {
        const bool Printed = std::any_of(Rows.Checks.begin(), Rows.Checks.end(),
                                         [&](const TCheckRecorder::TCheck& C) { return C.Ratio == Ratio; });
        EXPECT_TRUE(Printed) << Ratio;
    }
}

TEST_F(MendritNotePN90, BlockTearingPrintsTheGrossLengthsAndCounts)
{
    // N = 0 as in the fixture: block tearing 0.5116 (165/95) and 0.2728 (95/95).
    auto S = SpliceFixtureR<TMendritPN90>();
    Calculated(*S);
    const TResultsMendritPN90& R = *S->Results;
    EXPECT_NEAR(R.BeamBlockTearingPN90(0).MaxRatio(), 0.5116, 5e-4);
    EXPECT_NEAR(R.PlateBlockTearingPN90(0).MaxRatio(), 0.2728, 5e-4);
    TMendritNotePN90 N(*S, false, false, false);
    TCheckRecorder Rows;
    N.Note.CheckObserver = &Rows;
    N.WriteResults();
    const std::string Page = Text(N);
    EXPECT_TRUE(InOrder(Page, {Id(203), Id(157), MarkupToHtml(H(qLength, 95)), Id(13), MarkupToHtml(H(qLength, 165)),
                               MarkupToHtml(H(qLength, 95))}));

    // A splice whose only failing check is the block tearing of the beam web fails its title.
    // V = 110 kN without moment on pinned web bolts: the beam web's block 110/80 = 1.375
    // times 0.79 of the default offset 5 mm, every other check below 0.76.
    auto Weak = SpliceFixtureR<TMendritPN90>(0, 110e3, 0);
    Weak->WebPlateOffset = 5; // the block's shear length from the beam top: 40 mm
    for (auto& G : Weak->WebBolts)
        G->IsFullPinned = true;
    Calculated(*Weak);
    const TResultsMendritPN90& W = *Weak->Results;
    double OthersMax = 0;
    for (size_t k = 0; k < W.Ratios.size(); ++k)
        if (W.Ratios[k] != W.BeamBlockTearingPN90(0).MaxRatio() && W.Ratios[k] != W.BeamBlockTearingPN90(1).MaxRatio())
            OthersMax = std::max(OthersMax, W.Ratios[k]);
    if (W.BeamBlockTearingPN90(0).MaxRatio() > 1 && OthersMax <= 1)
    {
        TMendritNotePN90 T(*Weak, false, false, true);
        T.WriteHeader();
        EXPECT_TRUE(Has(Text(T), "VedoBmp_644.bmp"));
    }
    else
        ADD_FAILURE() << "the fixture does not fail on block tearing alone: " << W.BeamBlockTearingPN90(0).MaxRatio()
                      << " others " << OthersMax;
}

TEST_F(MendritNotePN90, TextsOfTheMembersAndThePlates)
{
    // Two web plates without flange plates: the web welds get half of N.
    auto S = SpliceFixtureR<TMendritPN90>(30e3);
    S->FlangePlates = false;
    S->WebJoint = {jtWelded, jtWelded};
    Calculated(*S);
    TRecordingNotePN90 N(*S, false, false, false);
    N.WriteResults();
    std::string Page = Text(N);
    EXPECT_TRUE(Has(Page, MarkupToHtml("N{0} = 0.5*N{dL} = 0.5*") + MarkupToHtml(H(qForce, 30e3)) + " = " +
                              MarkupToHtml(H(qForce, 15e3))));
    EXPECT_TRUE(Has(Page, MarkupToHtml("N{0} = 0.5*N{dP} = ")));
    const auto Welds = N.CallsOf("WriteWeldGroupStressCheck");
    ASSERT_EQ(Welds.size(), 2u);
    EXPECT_NEAR(Welds[0].N, 15e3, 1e-9);
    EXPECT_NEAR(Welds[0].V, 40e3, 1e-9);
    EXPECT_EQ(Welds[0].M, S->Results->WebWeldsPN90(0).M_0);

    // The right member's lower flange and its characteristic twin in category B.
    auto B = SpliceFixtureR<TMendritPN90>(30e3);
    B->Category = 1;
    Calculated(*B);
    TRecordingNotePN90 NB(*B, false, false, false);
    NB.WriteResults();
    Page = Text(NB);
    const std::string Right = Page.substr(Page.find(Id(218)));
    EXPECT_TRUE(Has(Right, MarkupToHtml("N{0} = N{dP}/3 - M{f}/h{b}")));
    EXPECT_TRUE(Has(Right, MarkupToHtml("N{0} = N{kP}/3 - M{f}/h{b}")));
    EXPECT_TRUE(Has(Right, MarkupToHtml("M{w} = [M{dP}*I{w}]/I{y0}")));
    EXPECT_FALSE(Has(Right, MarkupToHtml("N{dL}")));
    const auto Service = NB.CallsOf("WriteAxialBoltsServiceCheck");
    ASSERT_EQ(Service.size(), 4u);
    EXPECT_NEAR(Service[3].N, 10e3 - B->Results->FlangeMomentK[1] / 270, 1e-6);

    // Full pin: no e0 and moment lines in the bolt chapter, moment 0 to the check; the net
    // section keeps its moment line.
    auto P = SpliceFixtureR<TMendritPN90>(30e3);
    for (auto& G : P->WebBolts)
        G->IsFullPinned = true;
    Calculated(*P);
    TRecordingNotePN90 NP(*P, false, false, false);
    NP.WriteResults();
    Page = Text(NP);
    const std::string BoltChapter = Page.substr(Page.find(Id(151)), Page.find(Id(152)) - Page.find(Id(151)));
    EXPECT_FALSE(Has(BoltChapter, Id(190)));
    EXPECT_FALSE(Has(BoltChapter, Id(405)));
    EXPECT_FALSE(Has(BoltChapter, MarkupToHtml("M{0} = M{w}+V{0}*e{0}")));
    EXPECT_EQ(NP.CallsOf("WriteMomentBoltsCheck")[0].M, 0);
    const std::string NetChapter = Page.substr(Page.find(Id(204)));
    EXPECT_TRUE(Has(NetChapter, MarkupToHtml("M{0} = 0.5*M{w}+V{0}*e{0}")));
    EXPECT_NEAR(NP.CallsOf("WriteNetSectionCheck")[0].M, 0.5 * P->Results->WebBoltsPN90(0).M_0, 1e-6);
}

TEST_F(MendritNotePN90, LowerFlangeBoltsPrintTheLowerFlange)
{
    // A welded I with t_f 20 above and t_f2 10 below: the lower flange bolts bear on 10 mm.
    UnequalWeldedI(*Splice);
    Calculated(*Splice);
    TRecordingNotePN90 N(*Splice, false, false, false);
    N.WriteResults();
    const auto Axial = N.CallsOf("WriteAxialBoltsCheck");
    ASSERT_EQ(Axial.size(), 4u);
    EXPECT_EQ(Axial[0].t, 20);
    EXPECT_EQ(Axial[1].t, 10);
    const std::string Page = Text(N);
    const size_t Lower = Page.find(Id(153));
    EXPECT_TRUE(Has(Page.substr(Lower, Page.find(Id(204)) - Lower), MarkupToHtml(H(qLength, 10))));
}

TEST_F(MendritNotePN90, CaseNamesAreTextNotMarkup)
{
    Splice->Category = 1;
    Splice->SpliceLoads().NdCaseName = "<b>1 & %s{x}</b>";
    Splice->SpliceLoads().NkCaseName = "%d %%";
    TMendritNotePN90 N(*Splice, false, false, false);
    N.WriteLoads();
    const std::string Page = Text(N);
    EXPECT_TRUE(Has(Page, "&lt;b&gt;1 &amp; %s{x}&lt;/b&gt;"));
    EXPECT_TRUE(Has(Page, "%d %%"));
    EXPECT_FALSE(Has(Page, "<b>1"));
}

TEST_F(MendritNotePN90, NeverCalculatedSplicePrintsZeros)
{
    // The report writes whatever the record holds: a splice never calculated shows zeros and
    // an empty ratio list, which checked nothing: the title says "not computed".
    TMendritNotePN90 N(*Splice, false, false, false);
    EXPECT_NO_THROW(Page(N));
    EXPECT_FALSE(Has(Text(N), "VedoBmp_643.bmp"));
    EXPECT_TRUE(Has(Text(N), Id(9001)));
}

} // namespace
