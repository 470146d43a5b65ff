// The PN-90 report of the joint on the server's hand-worked joint (an IPE 300 on the flange of
// an HEB 300, three rows of two M20 8.8, Md 100 kN·m, Vd 100 kN): the order of its chapters by
// category, type and forces, the beam's section and effective flange widths, the column web,
// the weld points, the short form. Numbers in the default units (kN, kN·m, MPa, mm, cm⁴).
#include "HalvunoNoteFixture.h"

#include "HalvunoNotePN90.h"
#include "ResultsOverride.h"
#include "SymbolMarkup.h"

namespace {

class HalvunoNotePN90Test : public THalvunoNoteFixture
{
};

std::string WithUnit(uint8_t Quantity, double Value)
{
    return Units->FormatWithUnitHtml(Quantity, Value);
}
std::string Line(const std::string& Markup)
{
    return MarkupToHtml(Markup);
}

std::string Results(THalvunoPN90& J, bool Short = false)
{
    Calculated(J);
    THalvunoNotePN90 Report(J, Short, Short, Short);
    return JoinedLines(AppendedLines(Report.Note, [&] {
        Report.WriteLoads();
        Report.WriteResults();
    }));
}

// The page from the results heading on.
std::string FromResults(const std::string& Page)
{
    return Page.substr(Page.find(Id(28)));
}

// Category D, no axial force: the design loads alone, then the bolt chapters without the axial
// ones, the weld chapter with the group and the points; the drawing before all of them.
TEST_F(HalvunoNotePN90Test, HandJointWritesItsChaptersInOrder)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    Calculated(J);
    THalvunoNotePN90 Report(J, false, false, false);
    const std::string Page = WholePage(Report);
    EXPECT_TRUE(InOrder(Page, {"./HalvunoDraw.bmp", Id(27), Id(256), "imgVedoBmp_1128.bmp", Id(28), Id(311),
                               Id(308), Id(305), Id(306), Id(310), Id(320), Id(388)}))
        << Page;
    EXPECT_FALSE(Has(Page, Id(257)));
    EXPECT_FALSE(Has(Page, Id(255)));
    const std::string R = FromResults(Page);
    EXPECT_FALSE(Has(R, Id(307)));
    EXPECT_FALSE(Has(R, Id(309)));
    EXPECT_FALSE(Has(R, Id(322)));
    // At the column flange with both column-web stiffeners: no section, widths or column web.
    EXPECT_FALSE(Has(R, Id(3032)));
    EXPECT_FALSE(Has(R, Id(402)));
    // Two points per flange and web side, each with its own picture (no flange elements).
    for (const char* Picture : {"1744", "1745", "1746", "1747"})
        EXPECT_TRUE(Has(R, std::string("imgVedoBmp_") + Picture + ".bmp")) << Picture;
    // The axis forces before the welds: N0 = N·cos + V·sin with the angle 0.
    EXPECT_TRUE(InOrder(R, {Id(320), Id(59), Line("V{0} = -N{d}*sin(@a) + V{d}*cos(@a)")})) << R;
}

// At the column flange without column-web stiffeners: the composite section, the widths of both
// beam flanges (b_et 155 above b_fb, b_ec 212: both held at b_fb) and the column web chapter
// with the server's forces and resistances.
TEST_F(HalvunoNotePN90Test, ColumnFlangeWithoutStiffenersWritesWidthsAndTheColumnWeb)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
    const std::string R = FromResults(Results(J));
    // The beam alone: A 5382.49 mm², z0 = h/2, I_y0 8358.43 cm⁴ (the server's section of the
    // hand-worked joint, its rounded corners included).
    EXPECT_TRUE(
        InOrder(R, {Id(3032), Line("A = " + WithUnit(qArea, 5382.49)), "imgVedoBmp_2148.bmp", Id(3034),
                    Line("z{0} = " + WithUnit(qLength, 150)), Id(3033), "I<sub>y0</sub> = 83584251."}))
        << R;
    // Upper flange: sigma = M0*z/I = 100e6*144.65/8358.43e4 = 173.06 MPa, tension; with the
    // beam's f_d 215, epsilon 1 and b_et = 7*19+2*11 = 155 > 150: the orange range row, the
    // width held at b_fb.
    EXPECT_TRUE(InOrder(
        R, {Id(13), Id(386), Id(393), WithUnit(qStress, 173.06), Id(394),
            Line("b{et} = 7*@e{^2}*t{fc}+2*t{wc} = 7*1.00{^2}*"), WithUnit(qLength, 155), "BGCOLOR=#ff9e3e",
            Id(396), Line("b{eu} = b{fb} = " + WithUnit(qLength, 150) + " = " + WithUnit(qLength, 150))}))
        << R;
    // Lower flange in compression: b_ec = 10*19+2*11 = 212 > 150.
    EXPECT_TRUE(InOrder(R, {Id(387), Id(395), Line("b{ec} = 10*@e{^2}*t{fc}+2*t{wc}"), WithUnit(qLength, 212),
                            "BGCOLOR=#ff9e3e", Id(396), Line("b{el} = b{fb} = " + WithUnit(qLength, 150))}))
        << R;
    // The column web: P = M/(h_b - t_fb) = 100e6/289.3 = 345.66 kN at each flange.
    EXPECT_TRUE(InOrder(R, {Id(402),
                            Id(57),
                            Id(386),
                            Id(397),
                            WithUnit(qForce, 345.66e3),
                            Id(399),
                            WithUnit(qForce, 792.52e3),
                            Line("P{t} @Ł P{R,f}"),
                            "0.44",
                            Id(387),
                            Id(398),
                            WithUnit(qForce, -345.66e3),
                            Id(400),
                            WithUnit(qLength, 250.60),
                            Id(401),
                            WithUnit(qStress, 102.50),
                            Id(252),
                            "= 1.00",
                            WithUnit(qForce, 565.10e3),
                            "0.61"}))
        << R;
    // sigma_c = 0.5*f_dc printed as such.
    EXPECT_TRUE(
        Has(R, Line("@s{c} = 0.5*f{dc} = 0.5*" + WithUnit(qStress, 205) + " = " + WithUnit(qStress, 102.5))));
}

// At the column web the bolts bear on the web: t_wc 11 mm and the server's S_Rb1 112.75 kN
// (2.5*205*20*11); no section, widths or column-web chapter.
TEST_F(HalvunoNotePN90Test, AtTheColumnWebTheBoltsBearOnTheWeb)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.ColumnPosition = 1;
    const std::string R = FromResults(Results(J));
    EXPECT_TRUE(Has(R, Line("*" + WithUnit(qStress, 205) + "*" + WithUnit(qLength, 20) + "*" +
                            WithUnit(qLength, 11) + " = " + WithUnit(qForce, 112.75e3))))
        << R;
    EXPECT_FALSE(Has(R, Id(3032)));
    EXPECT_FALSE(Has(R, Id(402)));
    EXPECT_TRUE(InOrder(R, {Id(3029), Id(308)}));
    EXPECT_FALSE(Has(R, Id(311)));
    // The web takes the flanges over their full width: the weld areas as with every column-web
    // stiffener present, also when the joint holds none.
    J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
    const std::string Bare = FromResults(Results(J));
    EXPECT_TRUE(Has(Bare, Line("A{wfu} = [b{fb}+max(0; b{fb}-t{wb}-2*r{b})]*a{f}"))) << Bare;
    EXPECT_FALSE(Has(Bare, Line("b{eu}")));
    EXPECT_FALSE(Has(Bare, Id(402)));
}

// Under a shear alone the flange points carry no stress (sigma and tau_par 0, the web takes V):
// they are skipped, the web points written.
TEST_F(HalvunoNotePN90Test, PointsWithoutStressAreSkipped)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.HalvunoLoads().Md = 0;
    const std::string R = FromResults(Results(J));
    EXPECT_TRUE(Has(R, "imgVedoBmp_1745.bmp"));
    EXPECT_TRUE(Has(R, "imgVedoBmp_1746.bmp"));
    EXPECT_FALSE(Has(R, "imgVedoBmp_1744.bmp"));
    EXPECT_FALSE(Has(R, "imgVedoBmp_1747.bmp"));
}

// A negative shear still writes the tension-with-shear chapter: S_v = -100/6 = -16.67 kN.
TEST_F(HalvunoNotePN90Test, NegativeShearKeepsTheTensionShearChapter)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.HalvunoLoads().Vd = -100e3;
    const std::string R = FromResults(Results(J));
    EXPECT_TRUE(InOrder(R, {Id(310), WithUnit(qForce, -100e3 / 6)})) << R;
}

// Butt welds: the points are printed, once preceded by note 9830.
TEST_F(HalvunoNotePN90Test, ButtWeldsPrintThePointsWithTheirNote)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.Welds->WeldsType = 1;
    const std::string R = FromResults(Results(J));
    EXPECT_EQ(Count(R, Id(9830)), 1u);
    EXPECT_TRUE(InOrder(R, {Id(320), Id(9830), "imgVedoBmp_1744.bmp", "imgVedoBmp_1747.bmp"})) << R;
}

// Category E: both loads tables, the serviceability blocks with the characteristic forces;
// category F: the first block under 254 skipped. An axial force in tension with the moment
// writes chapters 307 and 309 in every category.
TEST_F(HalvunoNotePN90Test, CategoriesEAndFChooseTheirBlocks)
{
    for (uint8_t Category : {3, 4, 5}) {
        THalvunoPN90 J;
        MakeHandJoint(J);
        J.Category = Category;
        THalvunoLoads& L = J.HalvunoLoads();
        L.Nd = 100e3;
        L.Nk = 70e3, L.Vk = 70e3, L.Mk = 70e6;
        const std::string Page = Results(J);
        const std::string R = FromResults(Page);
        const std::string Where = "category " + std::to_string(Category);
        EXPECT_EQ(Has(Page, Id(257)), Category == 4) << Where;
        EXPECT_EQ(Has(Page, "imgVedoBmp_1130.bmp"), Category == 4) << Where;
        EXPECT_TRUE(InOrder(R, {Id(307), Id(306), Id(309)})) << Where;
        // Chapter 307: the design resistance N_Rjd by S_Rt (318) under 254 except for F; the
        // joint-opening resistance by S_Rr (319) for E and F, under 255 only for E.
        const std::string Axial = R.substr(R.find(Id(307)), R.find(Id(306)) - R.find(Id(307)));
        EXPECT_EQ(Has(Axial, Id(318)), Category != 5) << Where;
        EXPECT_EQ(Has(Axial, Id(319)), Category != 3) << Where;
        EXPECT_TRUE(Has(Axial, Id(254))) << Where;
        EXPECT_EQ(Has(R, Id(255)), Category == 4) << Where;
        // The characteristic axis forces only for E.
        EXPECT_EQ(Has(R, Line("N{0} = N{k}*cos(@a) + V{k}*sin(@a)")), Category == 4) << Where;
    }
}

// Short results: no bolt resistances, axis-force lines, section, widths or weld areas.
TEST_F(HalvunoNotePN90Test, ShortResultsLeaveOutTheDerivations)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
    const std::string R = FromResults(Results(J, true));
    EXPECT_TRUE(InOrder(R, {Id(311), Id(308), Id(305), Id(306), Id(320), Id(402), "(98)", "(99)"})) << R;
    for (int Absent : {59, 57, 3032, 393, 388})
        EXPECT_FALSE(Has(R, Id(Absent))) << Absent;
    EXPECT_FALSE(Has(R, Line("V{0} = -N{d}*sin(@a) + V{d}*cos(@a)")));
}

// A welded joint: no bolt chapters, chapter 322, f_dw = min(215 of the beam, 205 of the column).
TEST_F(HalvunoNotePN90Test, WeldedJointChecksItsWeldsAgainstTheWeakerSteel)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.TypeConnection = 1;
    const std::string R = FromResults(Results(J));
    for (int Absent : {311, 308, 305, 306, 310, 320})
        EXPECT_FALSE(Has(R, Id(Absent))) << Absent;
    EXPECT_TRUE(Has(R, Id(322)));
    EXPECT_GE(Count(R, "&lt; " + WithUnit(qStress, 205) + "</td>"), 8u); // |σ⊥| and the interaction per point
    EXPECT_FALSE(Has(R, WithUnit(qStress, 215) + "</td>"));
}

} // namespace

namespace {

// The server's PN-90 results seen through a stand-in that passes every getter on, except the
// one it makes fail; it counts the references the report holds on it.
class TResultsPN90StandIn : public semirigidtest::TStandIn<usterna::ISeRiResultsPN90>
{
public:
    TResultsPN90StandIn(semirigidtest::TOverrides& AO, usterna::ISeRiResultsPN90& AReal)
        : TStandIn(AO), Real(AReal)
    {
    }
#define HALVUNO_SUB(Name, I)                                                                                 \
    vcom::HRESULT get_##Name(I** Out) override                                                               \
    {                                                                                                        \
        if (O.Failing == #Name) {                                                                            \
            vcom::SetErrorText("the stand-in fails " #Name);                                                 \
            return vcom::E_FAIL;                                                                             \
        }                                                                                                    \
        return Real.get_##Name(Out);                                                                         \
    }
    HALVUNO_SUB(Bolts, usterna::ISeRiResultsBoltsPN90)
    HALVUNO_SUB(Welds, usterna::ISeRiResultsWeldsPN90)
    HALVUNO_SUB(Plate, usterna::ISeRiResultsPlatePN90)
    HALVUNO_SUB(FlangeUp, usterna::ISeRiResultsFlangeBeamPN90)
    HALVUNO_SUB(FlangeLow, usterna::ISeRiResultsFlangeBeamPN90)
    HALVUNO_SUB(WidthFlangeBracketUp, usterna::ISeRiResultsFlangeBeamPN90)
    HALVUNO_SUB(WidthFlangeBracketLow, usterna::ISeRiResultsFlangeBeamPN90)
    HALVUNO_SUB(WebFlangeUp, usterna::ISeRiResultsStabilityWebColumnPN90)
    HALVUNO_SUB(WebFlangeLow, usterna::ISeRiResultsStabilityWebColumnPN90)
    HALVUNO_SUB(WebFlangeBracketUp, usterna::ISeRiResultsStabilityWebColumnPN90)
    HALVUNO_SUB(WebFlangeBracketLow, usterna::ISeRiResultsStabilityWebColumnPN90)
    HALVUNO_SUB(Section, usterna::ISeRiResultsSection)
#undef HALVUNO_SUB
    vcom::HRESULT get_MaxRatio(double* Out) override
    {
        return Real.get_MaxRatio(Out);
    }

private:
    usterna::ISeRiResultsPN90& Real;
};

// The report over the stand-in in place of the server's results.
class TStandInReport : public THalvunoNotePN90
{
public:
    TStandInReport(THalvunoPN90& J, usterna::ISeRiResultsPN90& StandIn)
        : THalvunoNotePN90(J, false, false, false)
    {
        StandIn.AddRef();
        ResultsPN90 = vcom::ComPtr<usterna::ISeRiResultsPN90>::Attach(&StandIn);
    }
};

// A server read that fails ends the results with the server's error; whatever the sections took
// is released on the way out (no server object outlives its joint, the fixture checks), and
// the report's own reference goes with the report.
TEST_F(HalvunoNotePN90Test, AFailingServerReadEndsTheReportAndReleasesWhatItTook)
{
    for (const char* Failing : {"Bolts", "Section", "FlangeLow", "Welds", "WebFlangeLow"}) {
        THalvunoPN90 J;
        MakeHandJoint(J);
        J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
        Calculated(J);
        vcom::ComPtr<usterna::ISeRiResultsPN90> Real;
        vcom::Check(J.Server->get_ResultsPN90(Real.Put()), "ResultsPN90");
        semirigidtest::TOverrides O;
        O.Failing = Failing;
        {
            TResultsPN90StandIn StandIn(O, *Real.Get());
            TStandInReport Report(J, StandIn);
            EXPECT_THROW(Report.WriteResults(), vcom::ComError) << Failing;
            EXPECT_EQ(O.References, 1) << Failing; // the report's own
        }
        EXPECT_EQ(O.References, 0) << Failing;
    }
}

} // namespace
