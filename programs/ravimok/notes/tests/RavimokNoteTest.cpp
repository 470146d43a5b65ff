// The plate-joint report: its sections and their order, the force lines of every joint type, the
// loads by category, full pin, two plates, the warnings, the encoding and the verdict.
#include "RavimokNoteFixture.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "Global.h"
#include "ResourceLibrary.h"

namespace {

class RavimokNote : public TRavimokNoteFixture
{
};

// The part of Text from the first From up to the first To after it (the rest when To is absent).
std::string Between(const std::string& Text, const std::string& From, const std::string& To)
{
    const size_t A = Text.find(From);
    if (A == std::string::npos)
        return "";
    const size_t B = Text.find(To, A + From.size());
    return Text.substr(A, B == std::string::npos ? std::string::npos : B - A);
}

} // namespace

// The bolted one-plate splice in category A, full results, in both codes.
TEST_F(RavimokNote, BoltedSpliceFullInBothCodes)
{
    const std::string Pn = PagePN90();
    EXPECT_TRUE(InOrder(Pn, {Picture(1219), Id(293), Id(213) + ":  ", "Ravimok v. 0.9.9.5", "PN-90/B-03200",
                             "./RavimokDraw.bmp",
                             // data: the plate, the element with t2, the bolts
                             Id(25), Id(17), Picture(380), "l<sub>p</sub>", "h<sub>p</sub>", "t<sub>p</sub>", Id(292),
                             Picture(1228), "t<sub>2</sub>", H(qLength, 10), "f<sub>d</sub>", "R<sub>e</sub>",
                             "R<sub>m</sub>", Id(294),
                             // loads: design only
                             Id(27), Id(256), Formula("N{d} ="), Picture(1239),
                             // results: the bolt chapter and its force lines
                             Id(28), Id(294), Id(254), Id(58), Formula("N{0} = N{d} = " + H(qForce, 5000)),
                             Formula("V{0} = V{d} = " + H(qForce, 10000)), Id(190),
                             Formula("e{0} = " + H(qLength, 235)),
                             Formula("M{0}= M{d}+V{0}*e{0} = " + H(qMoment, 0) + "+" + H(qForce, 10000) + "*" +
                                     H(qLength, 235) + " = " + H(qMoment, 2350000)),
                             // the net section, PN-90 only
                             Id(204), Id(17), Id(57),
                             Formula("M{0} = M{d}+V{0}*e{0} = " + H(qMoment, 0) + "+" + H(qForce, 10000) + "*" +
                                     H(qLength, 235) + " = " + H(qMoment, 2350000))}));
    EXPECT_FALSE(Has(Pn, Id(257)));
    EXPECT_FALSE(Has(Pn, Id(255)));

    const std::string En = PageEC3();
    EXPECT_TRUE(InOrder(En, {Picture(1219), Id(293), "EN 1993-1-8:2006", Id(292), "f<sub>y</sub>", "f<sub>u</sub>",
                             Id(256), Formula("N{Ed} ="), Picture(1247), Id(294), Id(254),
                             Formula("N{0} = N{Ed} = " + H(qForce, 5000)),
                             Formula("M{0}= M{Ed}+V{0}*e{0} = " + H(qMoment, 0) + "+" + H(qForce, 10000) + "*" +
                                     H(qLength, 235) + " = " + H(qMoment, 2350000))}));
    EXPECT_FALSE(Has(En, Id(204))) << "no net section under EN 1993-1-8";
    EXPECT_FALSE(Has(En, Id(257)));
}

// Category B: the characteristic loads come first, and the bolt chapter adds the serviceability
// check with the characteristic force lines. Category C prints neither.
TEST_F(RavimokNote, CategoryBAddsTheCharacteristicLoadsAndTheServiceCheck)
{
    PN90.Category = 1;
    PN90.BeamLoads().Vk = 8000;
    const std::string B = PagePN90();
    EXPECT_TRUE(InOrder(B, {Id(27), Id(257), Formula("N{k} ="), Picture(1240), Id(256), Picture(1239), Id(294),
                            Id(254), Id(255), Id(58), Formula("V{0} = V{k} = " + H(qForce, 8000)),
                            Formula("M{0}= M{k}+V{0}*e{0} = " + H(qMoment, 0) + "+" + H(qForce, 8000) + "*" +
                                    H(qLength, 235) + " = " + H(qMoment, 8000 * 235.0)),
                            Id(204)}));
    PN90.Category = 2;
    const std::string C = PagePN90();
    EXPECT_FALSE(Has(C, Id(257)));
    EXPECT_FALSE(Has(C, Id(255)));
}

// Short results: the headings and the short writers only.
TEST_F(RavimokNote, ShortResultsHaveNoForceLines)
{
    PN90.Category = 1;
    const std::string S = PagePN90(true);
    const std::string Results = S.substr(S.find(Id(28)));
    EXPECT_TRUE(InOrder(Results, {Id(294), Id(254), Id(255), Id(204), Id(17)}));
    EXPECT_FALSE(Has(Results, Id(58)));
    EXPECT_FALSE(Has(Results, Id(57)));
    EXPECT_FALSE(Has(Results, Formula("N{0} =")));
    EXPECT_FALSE(Has(Results, Id(190)));
}

// Full pin: no moment line, e0 as 0 without its text, the checks with M0 = 0.
TEST_F(RavimokNote, FullPinPrintsNoMoment)
{
    PN90.Bolts->IsFullPinned = true;
    const std::string P = PagePN90();
    const std::string Results = P.substr(P.find(Id(28)));
    EXPECT_FALSE(Has(Results, Formula("M{0}=")));
    EXPECT_FALSE(Has(Results, Formula("M{0} = M{d}")));
    EXPECT_FALSE(Has(Results, Id(190)));
    EXPECT_TRUE(InOrder(Results, {Id(58), Formula("V{0} = V{d} = " + H(qForce, 10000)),
                                  Formula("e{0} = " + H(qLength, 0)), Id(57), Formula("e{0} = " + H(qLength, 0))}));
    // The record still holds the moment of the lever arm, which the report does not print.
    EXPECT_FALSE(Has(Results, H(qMoment, 2350000)));
}

// Two plates: each plate's net section takes half; the bearing thickness is what each
// calculation used, 2*t_p = 20 under PN-90 and t_p = 10 under EN 1993-1-8.
TEST_F(RavimokNote, TwoPlatesHalveTheNetSectionAndPrintTheBearingThicknessUsed)
{
    PN90.OneSided = false;
    PN90.Plate->SetPlateThickness(13);
    const std::string P = PagePN90();
    EXPECT_TRUE(InOrder(P, {Id(204), Id(57), Formula("N{0} = 0.5*N{d} = 0.5*" + H(qForce, 5000) + " = " +
                                                     H(qForce, 2500)),
                            Formula("V{0} = 0.5*V{d} = 0.5*" + H(qForce, 10000) + " = " + H(qForce, 5000)),
                            Formula("M{0} = 0.5*M{d}+V{0}*e{0} = 0.5*" + H(qMoment, 0) + "+" + H(qForce, 5000) + "*" +
                                    H(qLength, 235) + " = " + H(qMoment, 1175000))}));
    const std::string PnResistances = Between(P, Id(28), Id(254));
    EXPECT_TRUE(Has(PnResistances, H(qLength, 26)));

    EC3.OneSided = false;
    EC3.Plate->SetPlateThickness(13);
    const std::string E = PageEC3();
    const std::string EnResistances = Between(E, Id(28), Id(254));
    EXPECT_TRUE(Has(EnResistances, H(qLength, 13)));
    EXPECT_FALSE(Has(EnResistances, H(qLength, 26)));
}

// The welded splice with two plates: chapter 298 and the halved lines; the throat row in the data.
TEST_F(RavimokNote, WeldedSpliceWithTwoPlates)
{
    PN90.Fastening = fsWelded;
    PN90.OneSided = false;
    const std::string P = PagePN90();
    const double e = PN90.Results->SpliceWeldResults().e;
    EXPECT_TRUE(InOrder(P, {Id(24), Id(296), "a<sub>w</sub>", Id(28), Id(298), Id(59),
                            Formula("N{0} = 0.5*N{d} = 0.5*" + H(qForce, 5000) + " = " + H(qForce, 2500)),
                            Id(191), Formula("e{0} = " + H(qLength, e)),
                            Formula("M{0} = 0.5*M{d} + V{0}*e{0} = 0.5*" + H(qMoment, 0) + " + " + H(qForce, 5000) +
                                    "*" + H(qLength, e) + " = " + H(qMoment, 5000 * e))}));
    EXPECT_FALSE(Has(P, Id(294) + "</"));
    EXPECT_FALSE(Has(P, Id(204)));
}

// Front joints: a fillet weld with two plates takes a quarter; a butt weld of one plate all.
TEST_F(RavimokNote, FrontJoints)
{
    PN90.JointType = jtFront;
    PN90.OneSided = false;
    const std::string Fillet = PagePN90();
    EXPECT_TRUE(InOrder(Fillet, {Picture(1220), Picture(1229), Id(296), Picture(1244), Id(298),
                                 Formula("N{0} = 0.25*N{d} = 0.25*" + H(qForce, 5000) + " = " + H(qForce, 1250)),
                                 Formula("M{0} = 0.25*M{d} + V{0}*e{0} = 0.25*" + H(qMoment, 0) + " + " +
                                         H(qForce, 2500) + "*" + H(qLength, 270) + " = " + H(qMoment, 675000))}));
    EXPECT_FALSE(Has(Fillet, Id(299)));

    PN90.OneSided = true;
    PN90.FrontWeld->SetWeldType(1);
    const std::string Butt = PagePN90();
    EXPECT_TRUE(InOrder(Butt, {Picture(1229), Id(297), Id(299), Formula("N{0} = N{d} = " + H(qForce, 5000)),
                               Formula("M{0} = M{d} + V{0}*e{0} = " + H(qMoment, 0) + " + " + H(qForce, 10000) + "*" +
                                       H(qLength, 270) + " = " + H(qMoment, 2700000))}));
    EXPECT_FALSE(Has(Butt, Id(298)));
}

// A butt weld thicker than the plate (a "greater than" message): the short form joins its values
// by the greater-than sign, the full form prints the whole condition; no message, one break.
TEST_F(RavimokNote, WarningsShowTheirOwnRelation)
{
    PN90.JointType = jtFront;
    PN90.FrontWeld->SetWeldType(1);
    PN90.FrontWeld->Throat = 12;
    Calculated(PN90);
    ASSERT_EQ(PN90.Messages->List.size(), 1u);
    const TError& E = *PN90.Messages->List.front();
    {
        TRavimokNotePN90 Short(PN90, false, true, false);
        Short.WriteWarnings();
        std::string Text;
        for (const auto& L : Short.Note.Lines)
            Text += L;
        EXPECT_TRUE(Has(Text, MarkupToHtml(H(qLength, 12) + " @> " + H(qLength, 10)))) << Text;
        EXPECT_FALSE(Has(Text, MarkupToHtml(" @< ")));
    }
    {
        TRavimokNotePN90 Full(PN90, false, false, false);
        Full.WriteWarnings();
        std::string Text;
        for (const auto& L : Full.Note.Lines)
            Text += L;
        EXPECT_TRUE(Has(Text, MarkupToHtml(E.GetReportText())));
    }
    PN90.FrontWeld->Throat = 10;
    Calculated(PN90);
    TRavimokNotePN90 None(PN90, false, true, false);
    const size_t Before = None.Note.Lines.size();
    None.WriteWarnings();
    ASSERT_EQ(None.Note.Lines.size(), Before + 1);
    EXPECT_TRUE(Has(None.Note.Lines.back(), "<br"));
}

// The saved page is ISO-8859-2 ("Połączenie" of the Polish title), and a grade name is escaped.
TEST_F(RavimokNote, EncodingAndEscaping)
{
    NoteStringsLib = LoadResourceLibrary("VedoStrPL.dll", ProgramFolder());
    PN90.ElementMaterial->GradeName = "S&X";
    Calculated(PN90);
    TRavimokNotePN90 N(PN90, false, false, false);
    const std::string P = Page(N);
    EXPECT_TRUE(Has(P, "S&amp;X"));
    EXPECT_FALSE(Has(P, "S&X"));
    N.SaveNote();
    std::ifstream In(NotesDir / "Note.html", std::ios::binary);
    const std::string Saved((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(Has(Saved, "Po\xB3\xB1" "czenie blacha-blacha"));
}

// The verdict: exactly 1.0 passes, 1.0001 fails, a ratio not computed is not passed.
TEST_F(RavimokNote, TitleVerdict)
{
    auto Title = [&](double Ratio) {
        PN90.Results->Clear();
        PN90.Results->AddRatio(Ratio);
        TRavimokNotePN90 N(PN90, false, false, false);
        N.WriteHeader();
        std::string Text;
        for (const auto& L : N.Note.Lines)
            Text += L;
        return Text;
    };
    EXPECT_TRUE(Has(Title(1.0), Picture(643)));
    EXPECT_TRUE(Has(Title(1.0001), Picture(644)));
    const std::string NaN = Title(std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(Has(NaN, Picture(643)));
    EXPECT_TRUE(Has(NaN, Id(9400).substr(0, 0) + "imgVedoBmp_9400.bmp")) << "the incomplete verdict";
}

// The element table and the design loads table line for line.
TEST_F(RavimokNote, ElementAndLoadsTablesLineForLine)
{
    Calculated(PN90);
    TRavimokNotePN90 N(PN90, false, false, false);
    N.WriteData();
    const size_t LoadsStart = N.Note.Lines.size();
    N.WriteLoads();
    std::string Data, Loads;
    for (size_t I = 0; I < N.Note.Lines.size(); ++I)
        (I < LoadsStart ? Data : Loads) += N.Note.Lines[I] + "\n";
    const std::string Element = "<table width=\"100%\" border=\"1\">\n"
                                "<tr align=center>\n"
                                "<td colspan=\"5\"><b>[292]</b></td>\n"
                                "</tr>\n"
                                "<tr align=center>\n"
                                "<td rowspan=\"2\"><img src=\"./imgVedoBmp_1228.bmp\"/></td>\n"
                                "<td>t<sub>2</sub></td>\n"
                                "</tr>\n"
                                "<tr align=center>\n"
                                "<td>" + H(qLength, 10) + "</td>\n"
                                "</tr>\n"
                                "<tr align=center>\n"
                                "<td rowspan=\"2\">[29]</td>\n"
                                "<td>[240]</td>\n"
                                "<td>f<sub>d</sub></td>\n"
                                "<td>R<sub>e</sub></td>\n"
                                "<td>R<sub>m</sub></td>\n"
                                "</tr>\n"
                                "<tr  align=center>\n"
                                "<td>St3SX</td>\n"
                                "<td>" + H(qStress, 215) + "</td>\n"
                                "<td>" + H(qStress, 235) + "</td>\n"
                                "<td>" + H(qStress, 375) + "</td>\n"
                                "</tr>\n"
                                "</table>\n";
    EXPECT_TRUE(Has(Data, Element)) << Data;
    const std::string Design = "<tr>\n"
                               "<td width=\"20%\">[54]</td>\n"
                               "<td width=\"8%\">" + Formula("N{d} =") + "</td>\n"
                               "<td width=\"15%\">" + Units->FormatValue(qForce, 5000) + "</td>\n"
                               "<td width=\"8%\" align=\"center\">" + Formula(Units->UnitLabelHtml(qForce)) + "</td>\n"
                               "<td width=\"37%\" align=\"center\" rowspan=\"3\" ><img src=\"./imgVedoBmp_1239.bmp\"/></td>\n"
                               "</tr>\n";
    EXPECT_TRUE(InOrder(Loads, {"[27]", "[256]", Design, "[55]", "[56]"})) << Loads;
}
