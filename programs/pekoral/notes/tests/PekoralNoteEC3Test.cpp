// The EN 1993-1-8 report of the truss-bar joint: the loads, the bar in tension (the angle on
// one leg with the one-bolt rule or beta with its clamp, channels and hollow bars by their net
// and gross sections) and the values of its lines against the record.
#include "PekoralNoteFixture.h"

namespace
{

using PekoralEC3Note = TPekoralNoteFixture;

TSteelMaterialEC3& SteelOf(TProfile& P) { return dynamic_cast<TSteelMaterialEC3&>(*P.Material); }

// The default angle L80x80x10 bolted with Rows rows of M20 (d0 22) at the pitch p1.
std::string TensionChapter(int Rows, double p1, TResultsTensionProfileWithHolesEC3* Record = nullptr)
{
    TPekoralEC3 J;
    J.BarBolts->Bolt->SetDiameter(20);
    J.BarBolts->SetRows(uint16_t(Rows));
    J.BarBolts->RowSpacing = p1;
    J.Plate->Height = 400;
    Calculated(J);
    if (Record)
        *Record = J.Results->NetTension();
    TPekoralNoteEC3 N(J, false, false, false);
    return Chapter(WholePage(N), 197);
}

} // namespace

TEST_F(PekoralEC3Note, HeaderNamesTheCode)
{
    TPekoralEC3 J;
    Calculated(J);
    TPekoralNoteEC3 N(J, false, false, false);
    EXPECT_TRUE(InOrder(Section(N, [&] { N.WriteHeader(); }), {Picture(540), Id(4), "EN 1993-1-8: 2006"}));
}

// Category B lists N_Ed and N_k, categories A and C N_Ed alone; no loads picture.
TEST_F(PekoralEC3Note, LoadsByCategory)
{
    for (const uint8_t Category : {0, 1, 2})
    {
        TPekoralEC3 J;
        J.Category = Category;
        Calculated(J);
        TPekoralNoteEC3 N(J, false, false, false);
        const std::string Loads = Section(N, [&] { N.WriteLoads(); });
        EXPECT_TRUE(InOrder(Loads, {Id(256), Html("N{Ed}"), Units->FormatValue(qForce, 25000)})) << Loads;
        EXPECT_EQ(Has(Loads, Html("N{k}")), Category == 1) << int(Category);
        EXPECT_FALSE(Has(Loads, "<img"));
    }
}

// Beta as EN 1993-1-8 Table 3.8 gives it, with its clamp stated: two rows at p1 = 60 (d0 22):
// 0.4 + 0.3/55*(60 - 55) = 0.4273; three rows 0.5 + 0.2/55*5 = 0.5182; p1 = 6*d0 = 132 lies
// beyond 5*d0, so 0.7 for both.
TEST_F(PekoralEC3Note, BetaLineStatesTheClamp)
{
    struct TCase
    {
        int Rows;
        double p1;
        const char* Rule;
        double Beta;
    };
    for (const TCase C : {TCase{2, 60, "max(0.4; 0.4 + 0.3/(2.5*", 0.4 + 0.3 / 55 * 5},
                          TCase{3, 60, "max(0.5; 0.5 + 0.2/(2.5*", 0.5 + 0.2 / 55 * 5},
                          TCase{2, 132, "max(0.4; 0.4 + 0.3/(2.5*", 0.7}, TCase{3, 132, "max(0.5; 0.5 + 0.2/(2.5*", 0.7}})
    {
        SCOPED_TRACE(C.Rows);
        TResultsTensionProfileWithHolesEC3 R;
        const std::string Tension = TensionChapter(C.Rows, C.p1, &R);
        EXPECT_NEAR(R.Beta, C.Beta, 1e-9);
        const std::string Beta = LineOf(Tension, "@b = min[0.7; ");
        EXPECT_TRUE(Has(Beta, Html(C.Rule))) << Beta;
        EXPECT_TRUE(Has(Beta, Html(U(qLength, C.p1) + "-2.5*" + U(qLength, 22)))) << Beta;
        EXPECT_TRUE(States(Tension, "@b = min[0.7; ", qRatio, R.Beta));
        // One hole per section of the single angle: A_net = A - 1*1*22*10.
        EXPECT_NEAR(R.A_net, R.A - 220, 1e-9);
        EXPECT_TRUE(Has(LineOf(Tension, "A{net} = A - n{s}*k*d{0}*t"), Html(U(qArea, R.A) + " - 1*1*" + U(qLength, 22))));
        EXPECT_TRUE(States(Tension, "A{net} = A - n{s}*k*d{0}*t", qArea, R.A_net));
        EXPECT_TRUE(States(Tension, "N{u,Rd} = @b*A{net}*f{u}/@g{M2}", qForce, R.N_u_Rd));
        EXPECT_TRUE(States(Tension, "N{pl,Rd} = (A*f{y})/@g{M0}", qForce, R.N_pl_Rd));
    }
}

// One row: the resistance from the edge distance; no beta and no net area, which the
// calculation does not form for one row.
TEST_F(PekoralEC3Note, OneRowPrintsTheEdgeRuleAlone)
{
    TResultsTensionProfileWithHolesEC3 R;
    const std::string Tension = TensionChapter(1, 60, &R);
    EXPECT_FALSE(Has(Tension, Html("@b =")));
    EXPECT_FALSE(Has(Tension, Html("A{net}")));
    EXPECT_TRUE(Has(Tension, Html("N{u,Rd} = 2.0*(e{2}-0.5*d{0})*t*f{u}/@g{M2} = 2.0*(" + U(qLength, 35) + "-0.5*" +
                                  U(qLength, 22) + ")")))
        << Tension;
    EXPECT_TRUE(States(Tension, "N{u,Rd} = 2.0*(e{2}", qForce, R.N_u_Rd));
}

// Channels and hollow bars: a bolted UPE200 prints the net and the gross resistance, a welded
// RK100x100x5 the gross one alone; both with the check of their ratio.
TEST_F(PekoralEC3Note, ChannelAndHollowBarsPrintTheirTension)
{
    TPekoralEC3 C;
    TProfile& S = *C.Diagonal->Profile;
    SetSection(S, 36, 200, 80, 6, 11, 13);
    S.Name = "UPE200";
    SteelOf(S).SetThickness(11);
    SteelOf(S).SetGrade(30);
    C.BarBolts->SetCols(2);
    C.BarBolts->ColumnSpacing = 100;
    C.BarBolts->Bolt->SetDiameter(16);
    Calculated(C);
    {
        TPekoralNoteEC3 N(C, false, false, false);
        TChapterChecks Checks(N.Note);
        const std::string Tension = Chapter(WholePage(N), 197);
        const auto& R = C.Results->NetTension();
        EXPECT_TRUE(States(Tension, "N{pl,Rd} = (A*f{y})/@g{M0}", qForce, R.N_pl_Rd)) << Tension;
        EXPECT_TRUE(States(Tension, "A{net} = A - n{s}*k*d{0}*t{w}", qArea, R.A_net));
        EXPECT_TRUE(Has(LineOf(Tension, "A{net} = A - n{s}*k*d{0}*t{w}"), Html(" - 1*2*" + U(qLength, 18))));
        EXPECT_TRUE(States(Tension, "N{u,Rd} = 0.9*A{net}*f{u}/@g{M2}", qForce, R.N_u_Rd));
        std::vector<double> Ratios;
        for (const auto& Row : Checks.Rows)
            if (Has(Row.Text, "N{pl,Rd}") || Has(Row.Text, "N{u,Rd}"))
                Ratios.push_back(Row.Ratio);
        EXPECT_EQ(Ratios, (std::vector<double>{R.RatioPl, R.RatioU}));
    }
    TPekoralEC3 H;
    H.BarJointKind = jkWelds;
    SetSection(*H.Diagonal->Profile, 47, 100, 100, 5, 5);
    Calculated(H);
    TPekoralNoteEC3 N(H, false, false, false);
    const std::string Tension = Chapter(WholePage(N), 197);
    EXPECT_TRUE(States(Tension, "N{pl,Rd} = (A*f{y})/@g{M0}", qForce, H.Results->NetTension().N_pl_Rd)) << Tension;
    EXPECT_FALSE(Has(Tension, Html("N{u,Rd}")));
}

// The short variant prints the tension's result rows and checks, not the title alone.
TEST_F(PekoralEC3Note, ShortTensionChapterPrintsItsChecks)
{
    TPekoralEC3 J;
    Calculated(J);
    TPekoralNoteEC3 N(J, false, false, true);
    const std::string Tension = Chapter(WholePage(N), 197);
    EXPECT_TRUE(InOrder(Tension, {Html("N{u,Rd}"), U(qForce, J.Results->NetTension().N_u_Rd), Html("N{pl,Rd}"),
                                  U(qForce, J.Results->NetTension().N_pl_Rd)}))
        << Tension;
}
