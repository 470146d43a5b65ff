// The EN 1993-1-8 report of the rigid beam-to-column joint, written from joints the real server
// calculated: the hand-worked bolted joint (IPE 300 on HEB 300, S235, both column-web
// stiffeners, three rows of two M20 8.8), the same joint welded on the unstiffened column, a
// joint at the column web, butt welds, the short form and the English texts.
#include "HalvunoNoteFixture.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <regex>
#include <set>

#include "HalvunoNoteEC3.h"
#include "ResourceLibrary.h"
#include "ResultsOverride.h"
#include "SymbolMarkup.h"
#include "Unit.h"

namespace
{

class HalvunoNoteEC3 : public THalvunoNoteFixture
{
protected:
    void SetUp() override
    {
        THalvunoNoteFixture::SetUp();
        // The two texts with a placeholder keep it, so that the page shows what was put in.
        NoteStringsLib = std::make_unique<TIdStringsWith>(
            std::map<uint32_t, std::string>{{9840, "[9840 %s]"}, {9852, "[9852 %d]"}});
    }
};

void MakeWelded(THalvunoEC3& J)
{
    J.TypeConnection = 1;
    J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
}

std::string Report(THalvunoEC3& J, bool Short = false)
{
    THalvunoNoteEC3 Note(J, Short, Short, Short);
    Note.WriteHeader();
    Note.WriteData();
    Note.WriteLoads();
    Note.WriteResults();
    return PageText(Note.Note);
}

std::string M(const std::string& Markup) { return MarkupToHtml(Markup); }
// A value with its unit as the page shows it.
std::string U(uint8_t Quantity, double Value) { return MarkupToHtml(Units->FormatWithUnitHtml(Quantity, Value)); }

constexpr const char* TensionZone = "[9840 6.2.6.4, 6.2.6.5, 6.2.6.8, 6.2.7.2]";

// What no report may print: the old templates' fixed values and developer notes.
void ExpectNoInventedNumbers(const std::string& Page)
{
    for (const std::string& Bad : {std::string("???"), std::string("!!!"), std::string("...."), std::string("1.99"),
                                   U(qLength, 12), U(qStress, 12), U(qArea, 1200), U(qLength, 125), std::string("0.11<"),
                                   std::string("21000.00"), std::string("0.385"), std::string("tb,Rd"),
                                   std::string("nosnosci"), std::string("materialowe"), std::string("Wspólczynnik")})
        EXPECT_FALSE(Has(Page, Bad)) << Bad;
}

// Hand-worked (the server's EN hand joint): F_t,Rd = 0.9·800·245/1.25 = 141.12 kN; with the
// shank in the shear plane F_v,Rd = 0.6·800·314.16/1.25 = 120.64 kN; bearing on the 19 mm
// column flange (k1 2.5, α_b 0.962) 263.24 kN, on the 20 mm plate 170.10 kN; |V|/(6·120.64) =
// 0.14. A_vc = 14907.78 − 2·300·19 + (11 + 2·27)·19 = 4742.78 mm², V_wp,Rd = 0.9·4742.78·235/√3
// = 579.14 kN against 100/0.28465 = 351.31 kN (0.61); b_eff,c,wc = 10.7 + 2√2·7 + 5·(19 + 27)
// + 40 = 300.50 mm, ω 0.783, λ̄p 0.709, ρ 1, F_c,wc,Rd 608.16 kN; the upper flange weld point
// 0.46 and 0.66 with β_w 0.8.
TEST_F(HalvunoNoteEC3, TheBoltedHandJointPrintsWhatTheServerComputedAndNamesTheRest)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    Calculated(J);
    const std::string Page = Report(J);
    EXPECT_TRUE(InOrder(Page, {
        Picture(9820), Id(311), M("F{t,Rd} = (k{2}*f{ub}*A{s})/@g{M2} = (0.90*"), U(qForce, 141.12e3),
        M("F{v,Rd} = (@a{v}*m*f{ub}*A)/@g{M2} = (0.60*1*"), U(qForce, 120.64e3),
        M("F{b,Rd1} = (k{1}*@a{b}*f{u}*d*t)/@g{M2} = (2.50*0.96*") + U(qStress, 360), U(qLength, 19),
        U(qForce, 263.24e3), M("F{b,Rd2} = "), U(qForce, 170.10e3),
        M("|V{0}| @Ł n{b}*min(F{v,Rd}; F{b,Rd1}; F{b,Rd2}) = 6*"), ">0.14<", Id(9850),
        "----------------  STREFA ROZCIĄGANA ---------------------",
        "Nośność 1 szeregu śrub", TensionZone, "Nośność 2 szeregu śrub", TensionZone,
        "Nośność 3 szeregu śrub", TensionZone,
        Id(9841),
        M("A{vc} = A{c}-2*b{fc}*t{fc}+(t{wc}+2*r{c})*t{fc} = ") + U(qArea, 14907.78) + "-2*" + U(qLength, 300) + "*" +
            U(qLength, 19) + "+(" + U(qLength, 11) + "+2*" + U(qLength, 27) + ")*" + U(qLength, 19) + " = " +
            U(qArea, 4742.78),
        Id(9844), U(qForce, 579.14e3), U(qForce, 351.31e3), ">0.61<",
        M("s{p} = t{p}+min(t{p}; e{p}) = ") + U(qLength, 20) + "+min(" + U(qLength, 20) + "; " + U(qLength, 20) +
            ") = " + U(qLength, 40),
        M("b{eff,c,wc} = t{fb}+2*@Ö2*a{f}+5*(t{fc}+s)+s{p} = "), U(qLength, 300.50),
        M("@w = 1/@Ö[1+1.3*((b{eff,c,wc}*t{wc})/A{vc}){^2}]"), "= 0.78", Id(9846),
        M("F{c,wc,Rd1} = (@w*k{wc}*b{eff,c,wc}*t{wc}*f{y,wc})/@g{M0}"), M("@l{p} = 0.932*"), U(qStress, 210000),
        "= 0.71", M("F{c,wc,Rd} = min(F{c,wc,Rd1}; F{c,wc,Rd2}) = "), U(qForce, 608.16e3),
        "[9840 6.2.6.3]",
        M("F{c,fb,Rd} = M{c,Rd}/(h{b}-t{fb})"), U(qForce, 510.56e3),
        Id(9842), "[9840 6.2.7.1; 6.2.6.4, 6.2.6.5, 6.2.6.8, 6.2.7.2]",
        Id(320), Id(59), M("N{0} = N{b1,Ed}"),
        M("A{wfu} = [b{fb}+max(0; b{fb}-t{wb}-2*r{b})]*a{f}"), U(qArea, 1840.30),
        M("A{ww} = 2*[(h{b}-2*(t{fb}+r{b}))/cos(@a)]*a{w}"), U(qArea, 2486.00),
        M("@b{w} = 0.80"), ">0.46<", ">0.66<",
        "Wyznaczanie sztywności połączenia", "[9840 6.3.1, Table 6.11: k4, k5, k10]",
    }));
    EXPECT_EQ(Count(Page, TensionZone), 3u) << "one line a bolt row";
    EXPECT_EQ(Count(Page, M("A{vc} = ")), 1u) << "the column side once per report";
    EXPECT_EQ(Count(Page, M("V{wp,Rd} = ")), 1u);
    EXPECT_EQ(Count(Page, M("F{c,wc,Rd} = ")), 1u);
    EXPECT_FALSE(Has(Page, Id(386))) << "both flanges face column-web stiffeners";
    EXPECT_FALSE(Has(Page, Id(9843))) << "the bolted column flange belongs to the tension zone";
    EXPECT_FALSE(Has(Page, M("M{j,Rd} = z*")));
    EXPECT_FALSE(Has(Page, Picture(669)));
    ExpectNoInventedNumbers(Page);
}

// The welded hand joint on the unstiffened column, complete (the server's EN component values): panel
// 345.66/579.14 = 0.60; b_eff,c,wc = b_eff,t,wc = 260.50 mm, F_c,wc,Rd = F_t,wc,Rd = 554.55 kN;
// b_eff,b,fc = min(150; 11 + 2·27 + 7·1·19 = 198) = 150, F_fc,Rd = 150·10.7·235 = 377.18 kN;
// class 1, M_c,Rd = 628.53 cm³·235 = 147.70 kN·m, F_c,fb,Rd = 147.70/0.2893 = 510.56 kN;
// M_j,Rd = 289.30·377.18 = 109.12 kN·m (0.92); k1 6.23, k2 = k3 9.64 mm, S_j,ini 47 771 kN·m/rad.
TEST_F(HalvunoNoteEC3, TheWeldedHandJointPrintsEveryComponentAndItsStiffness)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    MakeWelded(J);
    Calculated(J);
    ASSERT_TRUE(J.IsComplete());
    const std::string Page = Report(J);
    EXPECT_FALSE(Has(Page, Id(311)));
    EXPECT_FALSE(Has(Page, "STREFA"));
    EXPECT_TRUE(InOrder(Page, {
        Picture(643), Id(9841), ">0.60<", U(qLength, 260.50), U(qForce, 554.55e3),
        M("b{eff,t,wc} = t{fb}+2*@Ö2*a{f}+5*(t{fc}+s)"), M("F{t,wc,Rd} = (@w*b{eff,t,wc}*t{wc}*f{y,wc})/@g{M0}"),
        U(qForce, 554.55e3), Id(9843),
        M("b{eff,b,fc} = min(b{fb}; t{wc}+2*s+7*k*t{fc}) = min(") + U(qLength, 150),
        M("F{fc,Rd} = b{eff,b,fc}*t{fb}*f{y,fb}/@g{M0} = ") + U(qLength, 150) + "*" + U(qLength, 10.7),
        U(qForce, 377.18e3), "[9852 1]", M("W{pl} = "), U(qMoment, 147.70e6), U(qForce, 510.56e3),
        Id(9842),
        M("M{j,Rd} = z*min(V{wp,Rd}/@b; F{c,wc,Rd}; F{t,wc,Rd}; F{fc,Rd}; F{c,fb,Rd}) = ") + U(qLength, 289.30) +
            "*min(",
        U(qMoment, 109.12e6), M("|M{0}| @Ł M{j,Rd}"), ">0.92<",
        Id(322), Id(386),
        M("b{eff} = t{wc}+2*s+7*k*t{fc} = ") + U(qLength, 11) + "+2*" + U(qLength, 27) + "+7*1.00*" + U(qLength, 19) +
            " = " + U(qLength, 198),
        M("b{eff} = min(b{eff}; b{fb}) = min(") + U(qLength, 198) + "; " + U(qLength, 150) + ") = " + U(qLength, 150),
        "BGCOLOR=#24b8ff", Id(387), M("A{wfu} = [b{effu}+max(0; b{effu}-t{wb}-2*r{b})]*a{f}"),
        "Wyznaczanie sztywności połączenia", M("k{1} = 0.38*A{vc}/(@b*z)"), U(qLength, 6.23),
        M("k{2} = 0.7*b{eff,c,wc}*t{wc}/d{c}"), U(qLength, 9.64), M("k{3} = 0.7*b{eff,t,wc}*t{wc}/d{c}"),
        M("S{j,ini} = E*z{^2}/@S(1/k{i}) = ") + U(qStress, 210000), "47771.",
        M("S{j} = S{j,ini}/2 = "), "23885.",
    }));
    EXPECT_FALSE(Has(Page, Id(9849))) << "the flange's ductility range holds";
    EXPECT_FALSE(Has(Page, Id(9840)));
    ExpectNoInventedNumbers(Page);
}

// A joint at the column web: the column side and the moment resistance name 6.2.6.
TEST_F(HalvunoNoteEC3, AJointAtTheColumnWebNamesWhatItLeavesOut)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    J.ColumnPosition = 1;
    Calculated(J);
    const std::string Page = Report(J);
    EXPECT_TRUE(InOrder(Page, {Id(9841), "[9840 6.2.6]", Id(9842), "6.2.6"}));
    EXPECT_FALSE(Has(Page, M("V{wp,Rd} = ")));
    EXPECT_FALSE(Has(Page, M("F{c,wc,Rd} = ")));
    // The bolts bear on the column web, under the web's chapter title.
    EXPECT_TRUE(InOrder(Page, {Id(3029), M("F{b,Rd1} = ") + "(" , U(qLength, 11)}));
    EXPECT_FALSE(Has(Page, Id(311)));
    ExpectNoInventedNumbers(Page);
}

// Butt welds are checked with the fillet-weld formulas: the note once, then the points.
TEST_F(HalvunoNoteEC3, ButtWeldsPrintTheirNoteAndThePoints)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    MakeWelded(J);
    J.Welds->WeldsType = 1;
    Calculated(J);
    const std::string Page = Report(J);
    EXPECT_EQ(Count(Page, Id(9830)), 1u);
    EXPECT_TRUE(InOrder(Page, {Id(322), Id(9830), Id(378), M("@b{w} = "), Id(378)}));
}

// The short form: no tension-zone blocks, axis forces, widths or areas; each stressed point as
// a short table with β_w; the lines of what is not computed stay.
TEST_F(HalvunoNoteEC3, ShortResultsKeepTheChecksAndTheNotComputedLines)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    Calculated(J);
    const std::string Page = Report(J, true);
    for (const std::string& Gone : {std::string("STREFA"), std::string("szeregu"), Id(59), Id(386), Id(388),
                                    Id(377), M("A{ww} = ")})
        EXPECT_FALSE(Has(Page, Gone)) << Gone;
    EXPECT_TRUE(InOrder(Page, {Id(311), Id(9841), "[9840 6.2.6.3]", Id(9842), "[9840 6.2.7.1;", Id(320), Id(378),
                               Id(86), ">0.66<", "[9840 6.3.1, Table 6.11: k4, k5, k10]"}));
    EXPECT_EQ(Count(Page, Id(378)), 4u) << "the four stressed points";
}

// The loads: the design table, for category E the characteristic one after note 257; the picture
// spans 4 rows a member present.
TEST_F(HalvunoNoteEC3, LoadsTablesFollowTheMembersAndTheCategory)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    J.Category = 4;
    THalvunoLoads& L = J.HalvunoLoads();
    L.BeamLeftExists = L.ColumnDownExists = true;
    L.Nb2d = 12e3;
    THalvunoNoteEC3 Note(J, false, false, false);
    Note.WriteLoads();
    const std::string Page = PageText(Note.Note);
    EXPECT_TRUE(InOrder(Page, {Id(256), "<b>Belka prawa</b>", "rowspan=\"12\" ><img src=\"./" + Picture(1136),
                               M("N{b1,Ed} ="), "<b>Belka lewa --------------</b>", M("N{b2,Ed} ="),
                               "<td width=\"15%\">" + Units->FormatValue(qForce, 12e3) + "</td>",
                               "<b>Słup dolny ------------</b>", M("M{c1,Ed} ="), Id(257), Picture(631),
                               M("N{b1,Ed,ser} ="), "<b>Słup dolny --------------</b>", M("V{c1,Ed,ser} =")}));
    EXPECT_FALSE(Has(Page, "Słup górny"));
    J.Category = 3;
    THalvunoNoteEC3 Design(J, false, false, false);
    Design.WriteLoads();
    EXPECT_FALSE(Has(PageText(Design.Note), Id(257)));
}

TEST_F(HalvunoNoteEC3, PartialFactorsAreThreeRowsUnderOneLabel)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    J.gammaM1 = 1.1;
    THalvunoNoteEC3 Note(J, false, false, false);
    const auto Lines = AppendedLines(Note.Note, [&] { Note.WriteMaterialFactors(); });
    const std::string Text = JoinedLines(Lines);
    EXPECT_TRUE(InOrder(Text, {"<b>Współczynniki materiałowe------------------</b>", Id(273), M("@g{M0}"), Id(273),
                               M("@g{M1}"), "1.10", Id(273), M("@g{M2}"), "1.25"}));
    EXPECT_EQ(Count(Text, Id(273)), 3u);
}

// A report in English shows the English texts of the port strings and of the mended headings.
TEST_F(HalvunoNoteEC3, AnEnglishReportShowsTheEnglishTexts)
{
    NoteStringsLib = LoadResourceModule(std::filesystem::current_path() / "VedoStrEN.so");
    ASSERT_TRUE(NoteStringsLib);
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    Calculated(J);
    const std::string Page = Report(J);
    EXPECT_TRUE(InOrder(Page, {"Bolt resistances", "The shear-tension interaction of the bolts is not checked",
                               "Not computed in this version (EN 1993-1-8, 6.2.6.4, 6.2.6.5, 6.2.6.8, 6.2.7.2)",
                               "Resistances of the column side", "Shear area of the column web",
                               "Column-web stiffeners and web plates are not counted",
                               "Effective width of the column web in compression",
                               "Not computed in this version (EN 1993-1-8, 6.2.6.3)",
                               "Class of the beam section in bending: 1", "Moment resistance of the joint",
                               "Not computed in this version (EN 1993-1-8, 6.3.1, Table 6.11: k4, k5, k10)"}));
    EXPECT_FALSE(Has(Page, "Nie obliczono"));

    MakeWelded(J);
    Calculated(J);
    const std::string Welded = Report(J);
    EXPECT_TRUE(InOrder(Welded, {"Column flange in bending", "Moment resistance of the joint"}));
}

// The flange widths (4.10): at an end plate the full flange, note 9847; a welded flange too wide
// for a thin column flange is orange with note 9849. HEB 300 thinned to t_fc 8, t_wc 6, r 8:
// k = min(1; 8/10.7) = 0.748, b_eff = 6 + 2·8 + 7·0.748·8 = 63.87 mm below (235/360)·150 =
// 97.92 mm.
TEST_F(HalvunoNoteEC3, FlangeWidthsFollowTheJointTypeAndTellAFlangeThatNeedsStiffeners)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
    Calculated(J);
    std::string Page = Report(J);
    EXPECT_TRUE(InOrder(Page, {Id(386), Id(9847), M("b{eff} = b{fb} = ") + U(qLength, 150), Id(387), Id(9847)}));
    EXPECT_FALSE(Has(Page, Id(9844))) << "no column-web stiffener, no note on them";

    MakeWelded(J);
    J.Column->SetFlangeThickness(8);
    J.Column->SetWebThickness(6);
    J.Column->SetRootRadius(8);
    J.Column->Material->SetThickness(8);
    Calculated(J);
    Page = Report(J);
    EXPECT_TRUE(InOrder(Page, {Id(386), M("b{eff} = t{wc}+2*s+7*k*t{fc} = ") + U(qLength, 6), U(qLength, 63.87),
                               "BGCOLOR=#ff9e3e", Id(9849), Id(396),
                               M("b{effu} = b{eff} = ") + U(qLength, 63.87)}))
        << Page;
    EXPECT_FALSE(Has(Page, M("b{effu} = (f{yb}/f{ub})*b{fb} = "))) << "an equation that does not hold";
}

// Column-web stiffeners opposite both flanges of a welded joint make both web zones rigid
// (Table 6.11): k2 = k3 = ∞ with the reason, S_j,ini from k1 alone.
TEST_F(HalvunoNoteEC3, StiffenedWebZonesAreRigidInTheStiffness)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    J.TypeConnection = 1;
    Calculated(J);
    ASSERT_TRUE(J.IsComplete());
    const std::string Page = Report(J);
    EXPECT_TRUE(InOrder(Page, {"Wyznaczanie sztywności połączenia", M("k{2} = @Ą"), Id(9856), M("k{3} = @Ą"),
                               Id(9856), M("S{j,ini} = ")}));
    EXPECT_TRUE(Has(Page, Id(9844)));
}

// An inclined beam: its heights in the vertical cut, said once on the column side.
TEST_F(HalvunoNoteEC3, AnInclinedBeamSaysItsHeightsAreTheVerticalCuts)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    MakeWelded(J);
    J.Angle = 10;
    Calculated(J);
    const std::string Page = Report(J);
    EXPECT_EQ(Count(Page, Id(9853)), 1u);
    // t_fb/cos 10° = 10.865 mm in the effective width of the web.
    EXPECT_TRUE(Has(Page, M("b{eff,c,wc} = t{fb}+2*@Ö2*a{f}+5*(t{fc}+s) = ") + U(qLength, 10.7 / std::cos(10 * std::numbers::pi / 180))));
    EXPECT_TRUE(Has(Page, "/cos(" + U(qAngle, 10) + ")"));
}

// Every report string the EN report prints is in both language modules: each variant of the
// hand-worked joint (bolted and welded, at the flange and at the web, every pair of flange
// elements, butt welds, an inclined beam), full and short, written with "[id]" strings and the ids read off.
TEST_F(HalvunoNoteEC3, EveryStringOfTheReportIsInBothModules)
{
    NoteStringsLib = std::make_unique<TIdStrings>();
    std::set<uint32_t> Ids;
    const auto Vary = [](THalvunoEC3& J, uint8_t, uint8_t, uint8_t Upper, uint8_t Lower) {
        SetS235(J);
        J.StiffColWebBeamFlangeLowExist = Upper == 0;
        J.Welds->WeldsType = Lower == 2 ? 1 : 0;
        J.Category = Upper == 1 ? 4 : 3;
        J.Angle = Lower == 1 ? 5 : 0;
    };
    const int Written = ForEveryHandJointVariant<THalvunoEC3>(Vary, [&](THalvunoEC3& J) {
        for (bool Short : {false, true}) {
            const std::string Page = Report(J, Short);
            const std::regex Pattern("\\[(\\d+)\\]");
            for (auto It = std::sregex_iterator(Page.begin(), Page.end(), Pattern); It != std::sregex_iterator(); ++It)
                Ids.insert(static_cast<uint32_t>(std::stoul((*It)[1].str())));
        }
    });
    EXPECT_EQ(Written, 36);
    for (const uint32_t Id : {9840u, 9841u, 9842u, 9843u, 9844u, 9845u, 9846u, 9847u, 9850u, 9851u, 9852u,
                              9853u, 9856u, 2001u, 2002u, 2005u, 2007u, 322u, 9830u})
        EXPECT_TRUE(Ids.count(Id)) << Id << " is printed by some variant";
    const std::filesystem::path Folder = std::filesystem::current_path();
    for (const char* Module : {"VedoStrPL.so", "VedoStrEN.so"}) {
        const auto Library = LoadResourceModule(Folder / Module);
        ASSERT_TRUE(Library) << Module;
        for (const uint32_t Id : Ids) {
            const auto Text = Library->String(Id);
            EXPECT_TRUE(Text && !Text->empty()) << Module << " lacks string " << Id;
        }
    }
}

// The server's weld results seen through a stand-in that fails one member (see
// ResultsOverride.h); the points are the server's own.
class TWeldsEC3StandIn : public semirigidtest::TStandIn<usterna::ISeRiResultsWeldsEC3>
{
public:
    TWeldsEC3StandIn(semirigidtest::TOverrides& AO, usterna::ISeRiResultsWeldsEC3& AReal) : TStandIn(AO), Real(AReal)
    {
    }
#define WELDS_GET(Name)                                                                                                \
    vcom::HRESULT get_##Name(double* Out) override { return O.Pass(#Name, Real.get_##Name(Out), Out); }
    WELDS_GET(Aw)
    WELDS_GET(Aww)
    WELDS_GET(Awf)
    WELDS_GET(IwY)
    WELDS_GET(IwZ)
    WELDS_GET(Betaw)
    WELDS_GET(e0w)
    WELDS_GET(AwfLow)
    WELDS_GET(AwfUp)
    WELDS_GET(Awfbu)
    WELDS_GET(Awfbl)
    WELDS_GET(Awwu)
    WELDS_GET(Awwl)
#undef WELDS_GET
    vcom::HRESULT get_PointsCount(int32_t* Out) override
    {
        return O.Pass("PointsCount", Real.get_PointsCount(Out), Out);
    }
    vcom::HRESULT Points(int32_t Index, usterna::ISeRiResultsWeldsInPointEC3** Out) override
    {
        if (O.Failing == "Points" && ++O.Reads == O.Fail) {
            vcom::SetErrorText("the stand-in fails Points");
            return vcom::E_FAIL;
        }
        return Real.Points(Index, Out);
    }

private:
    usterna::ISeRiResultsWeldsEC3& Real;
};

// A failing read of the server's results raises vcom::ComError naming the member, and every
// reference taken up to it is released (the fixture counts the server's objects).
TEST_F(HalvunoNoteEC3, AFailingServerReadEndsTheReportWithTheComError)
{
    THalvunoEC3 J;
    MakeHandJointEC3(J);
    Calculated(J);
    vcom::ComPtr<usterna::ISeRiResultsQuorlinEC3> Results;
    vcom::Check(J.Server->get_ResultsEC3(Results.Put()), "ResultsEC3");
    vcom::ComPtr<usterna::ISeRiResultsWeldsEC3> Welds;
    vcom::Check(Results->get_Welds(Welds.Put()), "Welds");
    for (const auto& [Member, Fail] : {std::pair<const char*, int>{"Betaw", 1}, {"Points", 3}}) {
        semirigidtest::TOverrides O;
        O.Failing = Member;
        O.Fail = Fail;
        TWeldsEC3StandIn StandIn(O, *Welds.Get());
        try {
            ReadWeldsResultsEC3(StandIn);
            ADD_FAILURE() << Member << ": no error";
        } catch (const vcom::ComError& Error) {
            EXPECT_NE(std::string(Error.what()).find(Member), std::string::npos) << Error.what();
        }
        EXPECT_EQ(O.References, 0);
    }
    // Read whole, the same results give the server's four points.
    semirigidtest::TOverrides None;
    TWeldsEC3StandIn StandIn(None, *Welds.Get());
    EXPECT_EQ(ReadWeldsResultsEC3(StandIn).Points.size(), 4u);
}

} // namespace
