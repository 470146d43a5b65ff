// The PN-90 report of the truss-bar joint: the title block, the loads, the chapters with the
// forces the calculation handed each check, and the values of the force and area lines against
// the record. The string library answers "[id]".
#include "PekoralNoteFixture.h"

#include <algorithm>
#include <limits>

#include "RatioMarks.h"

namespace
{

using PekoralPN90Note = TPekoralNoteFixture;

} // namespace

// The header: the program, the code, the bar's picture; a bar outside the pictures writes none.
TEST_F(PekoralPN90Note, HeaderPictureByTheBar)
{
    struct TCase
    {
        uint8_t Series, Position;
        uint16_t Picture;
    };
    for (const TCase C : {TCase{27, 0, 540}, TCase{27, 2, 540}, TCase{27, 1, 542}, TCase{30, 3, 542},
                          TCase{34, 0, 541}, TCase{47, 0, 543}, TCase{2, 0, 0}})
    {
        TPekoralPN90 J;
        J.Diagonal->Profile->SetSeries(C.Series);
        J.Diagonal->Position = C.Position;
        TPekoralNotePN90 N(J, false, false, false);
        EXPECT_EQ(N.TitlePicture(), C.Picture) << int(C.Series);
        const std::string Header = Section(N, [&] { N.WriteHeader(); });
        if (C.Picture == 0)
            EXPECT_TRUE(Header.empty());
        else
            EXPECT_TRUE(InOrder(Header, {"imgVedoBmp_" + std::to_string(C.Picture), Id(4), "Pekoral v. 0.9.9.28",
                                         "PN-90/B-03200"}))
                << Header;
    }
}

// The title's verdict follows the ratio list: a check that could not be computed (NaN) prints
// "not computed" and the incomplete picture, an infinite ratio fails; exactly 1.0 passes.
TEST_F(PekoralPN90Note, TitleVerdictOfTheRatioList)
{
    struct TCase
    {
        double Ratio;
        const char* Verdict;
    };
    for (const TCase C : {TCase{1.0, "imgVedoBmp_643"}, TCase{kNotComputed, "imgVedoBmp_9400"},
                          TCase{std::numeric_limits<double>::infinity(), "imgVedoBmp_644"}})
    {
        TPekoralPN90 J;
        Calculated(J);
        J.Results->Ratios.back() = C.Ratio;
        TPekoralNotePN90 N(J, false, false, false);
        const std::string Header = Section(N, [&] { N.WriteHeader(); });
        EXPECT_TRUE(Has(Header, C.Verdict)) << Header;
        EXPECT_TRUE(Has(Header, RatioText(C.Ratio))) << Header;
    }
}

// Category A writes the design force with its picture, category B the characteristic one too.
TEST_F(PekoralPN90Note, LoadsByCategoryWithThePictureOfTheBar)
{
    for (const uint8_t Category : {0, 1})
    {
        TPekoralPN90 J;
        J.Category = Category;
        J.Diagonal->Position = 1;
        Calculated(J);
        TPekoralNotePN90 N(J, false, false, false);
        const std::string Loads = Section(N, [&] { N.WriteLoads(); });
        EXPECT_TRUE(InOrder(Loads, {Id(256), "<td width=\"20%\">" + Id(54), Html("N{d} ="),
                                    Units->FormatValue(qForce, 25000), Picture(607)}))
            << Loads;
        EXPECT_EQ(Has(Loads, Id(257)), Category == 1);
        EXPECT_EQ(Has(Loads, Picture(608)), Category == 1);
        EXPECT_EQ(Has(Loads, Html("N{k} =")), Category == 1);
    }
}

// Short results: one short bolt check per group in category A; category B adds the
// characteristic one.
TEST_F(PekoralPN90Note, ShortBoltChecksByCategory)
{
    for (const uint8_t Category : {0, 1})
    {
        TPekoralPN90 J;
        J.Category = Category;
        Calculated(J);
        TPekoralNotePN90 N(J, false, false, true);
        const std::string Bolts = Chapter(WholePage(N), 97);
        EXPECT_EQ(Count(Bolts, "<h3>" + Id(254) + "</h3>"), 1u);
        EXPECT_EQ(Count(Bolts, "<h3>" + Id(255) + "</h3>"), Category == 1 ? 1u : 0u);
        EXPECT_FALSE(Has(Bolts, Id(58))) << "no force lines in the short variant";
    }
}

// A pinned bar group: the one force line V0 = Nd and no moment line; a pinned gusset group its two
// force lines alone.
TEST_F(PekoralPN90Note, PinnedBarGroupPrintsTheForceAlone)
{
    TPekoralPN90 J;
    J.BarBolts->IsFullPinned = true;
    Calculated(J);
    TPekoralNotePN90 N(J, false, false, false);
    const std::string Bolts = Chapter(WholePage(N), 97);
    EXPECT_TRUE(Has(Bolts, Html("V{0} = N{d} = 25.00[kN]")) || Has(Bolts, Html("V{0} = N{d} = " + U(qForce, 25000))))
        << Bolts;
    EXPECT_FALSE(Has(Bolts, Html("M{0} = V{0}*e{0}")));
    EXPECT_FALSE(Has(Bolts, Id(190)));

    // A pinned gusset group: the force across the chord, then the one along it, no moment.
    J.PlateBolts->IsFullPinned = true;
    Calculated(J);
    TPekoralNotePN90 NG(J, false, false, false);
    const std::string Gusset = Chapter(WholePage(NG), 98);
    EXPECT_TRUE(InOrder(Gusset, {Html("V{0} = N{d}*sin(@a)"), Html("N{0} = N{d}*cos(@a)")})) << Gusset;
    EXPECT_FALSE(Has(Gusset, Html("M{0} =")));
}

// The force, moment and area lines state the values of the record they name. Default joint:
// N_d 25 kN at alpha 90, so along the chord N_d*cos(90) = 0 and across it 25 kN, the values
// the gusset bolt check used; the bar's bolt moment is N_d*e_0.
TEST_F(PekoralPN90Note, ForceAndAreaLinesAgreeWithTheRecord)
{
    TPekoralPN90 J;
    J.BarBolts->Bolt->SetDiameter(20);
    Calculated(J);
    const TResultsPekoralPN90& R = *J.Results;
    TPekoralNotePN90 N(J, false, false, false);
    const std::string Page = WholePage(N);
    const std::string Gusset = Chapter(Page, 98);
    EXPECT_NEAR(R.NdCos, 0, 1e-9);
    EXPECT_TRUE(States(Gusset, "N{0} = N{d}*cos(@a)", qForce, R.NdCos));
    EXPECT_TRUE(States(Gusset, "V{0} = N{d}*sin(@a)", qForce, R.NdSin));
    EXPECT_TRUE(Has(LineOf(Gusset, "V{0} = N{d}*sin(@a)"), Html(U(qForce, 25000) + "*sin(" + U(qAngle, 90) + ")")));
    EXPECT_TRUE(States(Gusset, "M{0} = N{d}*e{0}", qMoment, R.BoltsPlate().M_0));
    EXPECT_TRUE(Has(LineOf(Gusset, "M{0} = N{d}*e{0}"),
                    Html(U(qForce, R.Nd) + "*" + U(qLength, R.BoltsPlate().e_0))));
    const std::string Bar = Chapter(Page, 97);
    EXPECT_TRUE(States(Bar, "V{0} = N{d}", qForce, R.Nd));
    EXPECT_TRUE(States(Bar, "M{0} = V{0}*e{0}", qMoment, R.BoltsBar().M_0));
    EXPECT_NEAR(R.BoltsBar().M_0, R.Nd * R.BoltsBar().e_0, 1e-6);
    const std::string Net = Chapter(Page, 207);
    EXPECT_TRUE(States(Net, "N{0} = N{d}*sin(@a)", qForce, R.NdSin));
    EXPECT_TRUE(States(Net, "V{0} = N{d}*cos(@a)", qForce, R.NdCos));

    // L80x80x10 with 3 x 1 M20 (d0 22): one hole per section, A1 = (80 - 1*22)*10 = 580 mm2.
    const std::string Tension = Chapter(Page, 197);
    const TResultsBarPN90& T = R.ResultsBar();
    ASSERT_EQ(T.Holes, 1);
    EXPECT_NEAR(T.A1, 580, 1e-9);
    EXPECT_TRUE(Has(Tension, Html("A{1} = (h - k*d{0})*t{f} = (" + U(qLength, 80) + " - 1*" + U(qLength, 22) + ")")))
        << Tension;
    EXPECT_TRUE(States(Tension, "A{1} = (h - k*d{0})*t{f}", qArea, T.A1));
    EXPECT_TRUE(States(Tension, "A{2} = (b{f}-t{f})*t{f}", qArea, T.A2));
    EXPECT_TRUE(States(Tension, "A{@y} = min(", qArea, T.A));
    EXPECT_TRUE(States(Tension, "N{Rd} = A{@y}*f{d}", qForce, T.NR));
}

// A channel bar prints its outstanding flanges; a double angle has no tension chapter (kept:
// the calculation checks none).
TEST_F(PekoralPN90Note, TensionChapterByTheBar)
{
    TPekoralPN90 Channel;
    SetSection(*Channel.Diagonal->Profile, 36, 200, 80, 6, 11, 13);
    Channel.Diagonal->Profile->Name = "UPE200";
    Calculated(Channel);
    TPekoralNotePN90 NC(Channel, false, false, false);
    const std::string Tension = Chapter(WholePage(NC), 197);
    EXPECT_TRUE(Has(Tension, Html("A{2} = 2*(b{f}-t{w})*t{f}"))) << Tension;
    EXPECT_TRUE(States(Tension, "A{2} = 2*(b{f}-t{w})*t{f}", qArea, Channel.Results->ResultsBar().A2));

    TPekoralPN90 Double;
    SetSection(*Double.Diagonal->Profile, 30, 80, 80, 10, 10, 10, 5);
    Calculated(Double);
    TPekoralNotePN90 ND(Double, false, false, false);
    EXPECT_FALSE(Has(WholePage(ND), Id(197)));
}

// A single weld line on an I chord: the directional check, then the tee-joint chapter with the
// second record; the short variant prints both short checks.
TEST_F(PekoralPN90Note, SingleWeldOnAnIChordPrintsBothChecks)
{
    for (const bool Short : {false, true})
    {
        TPekoralPN90 J;
        J.PlateJointKind = jkWelds;
        SetSection(*J.MainElement->Profile, 10, 190, 200, 6.5, 10, 18);
        Calculated(J);
        ASSERT_TRUE(J.PlateWeld->IsSingle);
        TPekoralNotePN90 N(J, false, false, Short);
        TChapterChecks Checks(N.Note);
        const std::string Page = WholePage(N);
        const std::string Welds = Page.substr(Page.find(Id(136)));
        EXPECT_EQ(Has(Welds, Id(9423)), !Short);
        std::vector<double> Ratios;
        for (const auto& Row : Checks.Rows)
            Ratios.push_back(Row.Ratio);
        EXPECT_EQ(Ratios.back(), J.Results->WeldsPlate2().Ratio);
        EXPECT_NE(std::find(Ratios.begin(), Ratios.end(), J.Results->WeldsPlate1().Ratio), Ratios.end());
        if (!Short) {
            EXPECT_TRUE(States(Welds, "N{0} = 0.5*N{d}*sin(@a)", qForce, J.Results->NdSin / 2));
        }
    }
}

// Each switch of the constructor changes only its own section.
TEST_F(PekoralPN90Note, EachSwitchChangesOnlyItsOwnSection)
{
    auto Sections = [](bool Data, bool Warnings, bool Results) {
        TPekoralPN90 J;
        Calculated(J);
        AddWarning(J);
        TPekoralNotePN90 N(J, Data, Warnings, Results);
        return std::vector<std::string>{Section(N, [&] { N.WriteData(); }), Section(N, [&] { N.WriteWarnings(); }),
                                        Section(N, [&] { N.WriteResults(); })};
    };
    const auto Full = Sections(false, false, false);
    ASSERT_TRUE(Has(Full[1], Id(26)));
    const std::vector<std::vector<std::string>> Runs{Sections(true, false, false), Sections(false, true, false),
                                                     Sections(false, false, true)};
    for (size_t Run = 0; Run < 3; ++Run)
        for (size_t Part = 0; Part < 3; ++Part)
            EXPECT_EQ(Runs[Run][Part] == Full[Part], Run != Part) << Run << " " << Part;
}
