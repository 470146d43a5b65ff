// The tube-joint report over joints the real calculation computed: the title block, the data
// and loads sections by joint type, every chapter in full and in short form, the transition and
// interaction chapters, the brace order, the failed rows, the drawing and the encoding.
//
// The joints (resistances worked by hand in the model's tests):
// - B: RHS chord 200x150x8, RHS post 140x140x6 at 90 degrees, S355, N3 -400 kN: chord face
//   517.39 kN, side wall 527.81 kN, brace failure 969.39 kN, chord shear 655.87 kN, transition
//   523.18 kN; ratio 400/517.39 = 0.7731.
// - the worked T: CHS chord 168.3x8, CHS post 88.9x4, S355: chord face 245.97 kN, chord-face
//   moment 12.959 kNm.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ReportFixture.h"
#include "TubeFixture.h"
#include "TubeNote.h"

namespace {

// The default K joint in S235 with a 5 mm chord wall (h0/t0 30, inside the range of validity):
// RHS 150x100x5 chord, RHS 90x50x5 braces at 45 degrees.
void DefaultK(TTube& J)
{
    SetRHS(*J.Chord, 150, 100, 5);
    J.DeriveGeometry();
    SetYield(*J.Chord, 235);
    for (auto& B : J.Braces)
        SetYield(*B, 235);
}

std::string H(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }
std::string M(const std::string& Markup) { return MarkupToHtml(Markup); }

// The part of Text from the first From up to the first To after it (the rest without To).
std::string Between(const std::string& Text, const std::string& From, const std::string& To)
{
    const size_t A = Text.find(From);
    if (A == std::string::npos) return "";
    const size_t B = Text.find(To, A + From.size());
    return Text.substr(A, B == std::string::npos ? std::string::npos : B - A);
}

// Where the next chapter bar begins.
const std::string NextChapter = "<td class= \"tittle\"";

// A chapter bar as the page holds it.
std::string Chapter(int TitleId) { return "<i>" + Id(TitleId) + "</i>"; }
std::string BraceHeading(int Number)
{
    return Number == 3 ? "<h3>" + Id(3002) + "</h3>" : "<h3>" + Id(3001) + " " + std::to_string(Number) + "</h3>";
}

class TubeNote : public TReportFixture
{
protected:
    std::string Page(TTubeEC3& J, bool ShortData = false, bool ShortResults = false)
    {
        J.Calculate();
        TTubeNoteEC3 N(J, ShortData, false, ShortResults);
        return WholePage(N);
    }
    std::string Results(TTubeEC3& J, bool ShortResults = false)
    {
        TTubeNoteEC3 N(J, false, false, ShortResults);
        N.WriteResults();
        return PageText(N.Note);
    }
};

} // namespace

TEST_F(TubeNote, HeaderOfJointB)
{
    TTubeEC3 J;
    JointB(J);
    const std::string Page = this->Page(J);
    // The golden title block: the T picture, title 6, 400/517.39 and the tick.
    const std::string Title = "<table border=\"1\" width=\"100%\">\n"
                              "<tr>\n"
                              "<td width=\"15%\" align=center><img src=\"./" +
                              Picture(863) +
                              "\"/></td>\n"
                              "<td class= \"tittle\" width=\"60%\" align=center>" +
                              Id(6) +
                              "</td>\n"
                              "<td  rowspan=\"2\">" +
                              Id(213) +
                              ":  0.77</td>\n"
                              "<td  rowspan=\"2\" align=center><img src=\"./" +
                              Picture(643) +
                              "\"/></td>\n"
                              "<tr>\n"
                              "<td align=center>Vozu v. 0.9.9.4</td>\n"
                              "<td align=center>EN 1993-1-8:2006</td>\n"
                              "</tr>\n"
                              "</table>\n";
    EXPECT_TRUE(Has(Page, Title)) << Page.substr(0, 800);

    TTubeEC3 F;
    JointB(F);
    F.TubeLoads().N3 = -600e3;
    const std::string Failed = this->Page(F);
    EXPECT_NEAR(F.Results->MaxRatio(), 1.1597, 5e-5); // 600/517.39
    EXPECT_TRUE(Has(Failed, Id(213) + ":  1.16</td>"));
    EXPECT_TRUE(Has(Failed, Picture(644)));
    EXPECT_FALSE(Has(Failed, Picture(643)));
}

TEST_F(TubeNote, TitlePicturesByType)
{
    const uint16_t Expected[] = {867, 866, 865, 864, 863, 868, 862};
    for (uint8_t Type = 0; Type <= MaxJointType; ++Type)
        EXPECT_EQ(TTubeNote::TitlePicture(Type), Expected[Type]);
    EXPECT_EQ(TTubeNote::TitlePicture(7), 0);
}

TEST_F(TubeNote, FullResultsOfJointB)
{
    TTubeEC3 J;
    JointB(J);
    J.TubeLoads().M3 = 10e6;
    J.Calculate();
    const TResultsTube& R = *J.Results;
    // No gap: the chord shear of a T joint has neither alpha nor a shear area of its own.
    ASSERT_FALSE(R.Alpha.Computed);
    ASSERT_FALSE(R.ShearArea[2].Computed);
    const std::string Page = Results(J);
    const std::string N = H(qForce, -400e3);
    EXPECT_TRUE(InOrder(
        Page,
        {"<h2>" + Id(28) + "</h2>",
         // chord face: a break ahead of the brace, beta, gamma, sigma0, n, k_n, eta, the capped head
         Chapter(163), "<br>\n<a id=\"" + Id(3002), BraceHeading(3), M(Id(3006)), M(R.Beta[2].Text), M(Id(3011)), M(R.Gamma.Text),
         M(Id(3015)), M(R.ChordStress.Text), M("Współczynnik n"), M(R.ChordStressRatio.Text), M(Id(3005)),
         M(R.Kn[2].Text), M("Współczynnik @h"), M(R.Eta[2].Text), M(Id(3024)),
         M("N{3,Rd(@b=0.85)} = [(k{n}*f{y0}*t{0}{^2})/(1-@b)*sin(@q{3})]"),
         M("|N{3,Ed}| @Ł N{3Rd}"), "|" + N + "|", M(" @< "), H(qForce, R.ChordFaceN[2].Value),
         // brace failure with its moment
         Chapter(165), BraceHeading(3), M(Id(3007)), M(R.BEff[2].Text), M(Id(3024)), M(R.BraceFailureN[2].Text),
         M("|N{3,Ed}| @Ł N{3,Rd}"), M(Id(3007)), M(Id(3025)), M(R.BraceFailureM[2].Text), M("|M{3,Ed}| @Ł M{3,Rd}"),
         // chord shear and the chord part
         Chapter(168), BraceHeading(3), M(Id(3024)), M(R.ChordShearN[2].Text), M("|N{3,Ed}| @Ł N{3,Rd}"), "<h3>" + Id(3000) + "</h3>",
         M(Id(3023)), M(R.ShearResistance[2].Text), M("|V{Ed}| @Ł V{pl,Rd}"), M(Id(3024)),
         M(R.ChordAxialN[2].Text), M("|N{01,Ed}| @Ł N{03,Rd}"), H(qForce, R.ChordAxialN[2].Value),
         // side wall with lambda, Phi, chi and f_b
         Chapter(166), BraceHeading(3), M(Id(3018)), M(R.SideWallLambda[2].Text), M(Id(3017)),
         M(R.SideWallPhi[2].Text), M(Id(3019)), M(R.SideWallChi[2].Text), M(Id(3020)), M(R.SideWallFb[2].Text),
         M(R.SideWallN[2].Text),
         // the side-wall moment
         Chapter(169), BraceHeading(3), M(R.SideWallM[2].Text), M("|M{3,Ed}| @Ł M{3,Rd}"),
         // the transition for the post, with the lines it lies between
         Chapter(3026), BraceHeading(3), "<b>" + Id(163) + "</b>", M(R.ChordFaceN[2].Text), "<b>" + Id(166) + "</b>",
         M(R.SideWallN[2].Text), "<b>" + Id(168) + "</b>", M(R.ChordShearN[2].Text), M(R.TransitionN[2].Text),
         M("|N{3,Ed}| @Ł N{3,Rd}"), H(qForce, R.TransitionN[2].Value),
         // the interaction as counted
         Chapter(3027), BraceHeading(3), M(R.InteractionNM[2].Text)}));
    EXPECT_FALSE(Has(Page, Chapter(164))) << "no punching above 1 - 1/gamma";
    EXPECT_FALSE(Has(Page, Chapter(171)));
    EXPECT_EQ(Count(Page, Chapter(3026)), 1u);
}

TEST_F(TubeNote, ShortResultsOfJointB)
{
    TTubeEC3 J;
    JointB(J);
    J.TubeLoads().M3 = 10e6;
    J.Calculate();
    const TResultsTube& R = *J.Results;
    const std::string Page = Results(J, true);
    // Each resistance is one row with its table and its check; no formula, no coefficient.
    const std::string Row = "<table width=\"100%\">\n<tr>\n<td width=\"55%\">" + Id(3024) +
                            "</td>\n<td width=\"30%\">" + M("N{3,Rd}") + " = " +
                            M(H(qForce, R.ChordFaceN[2].Value)) + "</td>\n<td width=\"15%\">[" + Id(214) +
                            " 7.11]</td>\n</tr>\n</table>\n<br>\n";
    EXPECT_TRUE(Has(Page, Row)) << Between(Page, Chapter(163), Chapter(165));
    EXPECT_TRUE(InOrder(Page, {Chapter(163), Row, M("|N{3,Ed}| @Ł N{3Rd}"), Chapter(168), "[" + Id(214) + " " +
                               R.ShearResistance[2].Reference() + "]", M("|V{Ed}| @Ł V{pl,Rd}"), M("N{03,Rd}"),
                               M("|N{01,Ed}| @Ł N{03,Rd}"), Chapter(3026), "[" + Id(214) + " 7.11  (2)]",
                               Chapter(3027), M("|N{3,Ed}|/N{3,Rd} + |M{3,Ed}|/M{3,Rd} @Ł 1.0")}));
    for (const std::string& Gone :
         {R.ChordFaceN[2].Text, R.Beta[2].Text, R.Gamma.Text, R.SideWallLambda[2].Text, R.TransitionN[2].Text,
          R.Alpha.Text, R.InteractionNM[2].Text})
        EXPECT_FALSE(Has(Page, M(Gone))) << Gone;
    EXPECT_FALSE(Has(Page, M(Id(3006))));
    EXPECT_FALSE(Has(Page, "<b>" + Id(163) + "</b>"));
}

// The interaction is the one the calculation counted, in one chapter: squared on a round chord,
// linear on a rectangular one; no chapter pairs its own two resistances.
TEST_F(TubeNote, TheCountedInteraction)
{
    TTubeEC3 Round;
    WorkedT(Round);
    Round.TubeLoads().N3 = -160e3;
    Round.TubeLoads().M3 = 8e6;
    Round.Calculate();
    const std::string P = Results(Round);
    // 160/245.97 + (8/12.959)^2 = 0.6505 + 0.3811
    EXPECT_NEAR(Round.Results->InteractionNM[2].Value, 1.0316, 5e-5);
    const std::string Red = "<table width=\"100%\" BGCOLOR=#ff3e3e>\n<tr bgcolor=#ff3e3e>\n<td width=\"40%\">" +
                            M("|N{3,Ed}|/N{3,Rd} + [M{3,Ed}/M{3,Rd}]{^2} @Ł 1.0") + "</td>\n<td width=\"40%\">" +
                            M(H(qRatio, Round.Results->InteractionNM[2].Value) + " @> " + H(qRatio, 1.0)) +
                            "</td>\n<td width=\"10%\"><b>1.03</b></td>";
    EXPECT_TRUE(Has(P, Red)) << Between(P, Chapter(3027), "</html>");
    EXPECT_TRUE(InOrder(P, {Chapter(3027), BraceHeading(3), M("N{3,Rd}: " + Id(163)), M("M{3,Rd}: " + Id(164)),
                            M(Round.Results->InteractionNM[2].Text), Red}));
    EXPECT_EQ(Count(P, M("[M{3,Ed}/M{3,Rd}]{^2}")), 2u) << "the record's line and the check, nowhere else";

    TTubeEC3 B;
    JointB(B);
    B.TubeLoads().M3 = 10e6;
    B.Calculate();
    const std::string L = Results(B);
    // 400/517.39 + 10/45.864
    EXPECT_NEAR(B.Results->InteractionNM[2].Value, 0.9911, 5e-5);
    EXPECT_TRUE(InOrder(L, {Chapter(3027), M("N{3,Rd}: " + Id(163)), M("M{3,Rd}: " + Id(165)),
                            "<table width=\"100%\" BGCOLOR=#00ff40>\n<tr bgcolor=#00ff40>\n<td width=\"40%\">" +
                                M("|N{3,Ed}|/N{3,Rd} + |M{3,Ed}|/M{3,Rd} @Ł 1.0"),
                            "<b>0.99</b>"}));
    EXPECT_EQ(Count(L, Chapter(3027)), 1u);
    EXPECT_EQ(Count(L, "/M{3,Rd}"), 0u);
    EXPECT_EQ(Count(L, M("|N{3,Ed}|/N{3,Rd} + |M{3,Ed}|/M{3,Rd}")), 2u);
    EXPECT_FALSE(Has(Between(L, Chapter(163), "id=\"" + Id(3027)), M(Id(3027))));
}

TEST_F(TubeNote, LoadsTablesByType)
{
    struct TRow
    {
        uint8_t Type;
        int Picture, Rows;
        bool Chord1, Brace1, Brace2, Brace3;
    };
    const TRow Rows[] = {
        {jtK, 905, 13, true, true, true, false},  {jtN, 904, 13, true, false, true, true},
        {jtX, 903, 13, true, true, true, false},  {jtY, 902, 10, true, false, true, false},
        {jtT, 901, 10, true, false, false, true}, {jtKWithPost, 906, 16, true, true, true, true},
        {jtSingle, 900, 7, false, false, false, true},
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(int(Row.Type));
        TTubeEC3 J;
        J.JointType = Row.Type;
        J.TubeLoads().M1 = 1e6;
        J.TubeLoads().M2 = 2e6;
        J.TubeLoads().M3 = 3e6;
        TTubeNoteEC3 N(J, false, false, false);
        N.WriteLoads();
        const std::string P = PageText(N.Note);
        const std::string Cell = "<td width=\"37%\" align=\"center\" rowspan=\"" + std::to_string(Row.Rows) +
                                 "\" ><img src=\"./" + Picture(Row.Picture) + "\"/></td>";
        EXPECT_EQ(Count(P, "rowspan="), 1u);
        EXPECT_TRUE(Has(P, Cell)) << P;
        // The picture rides on the first force row.
        EXPECT_TRUE(InOrder(P, {Row.Chord1 ? M("N{01,Ed} =") : M("N{02,Ed} ="), "</td>", "</td>", "</td>", Cell}));
        EXPECT_EQ(Has(P, M("N{01,Ed} =")), Row.Chord1);
        EXPECT_TRUE(Has(P, M("M{02,Ed} =")));
        EXPECT_EQ(Has(P, M("N{1,Ed} =")), Row.Brace1);
        EXPECT_EQ(Has(P, M("M{1,Ed} =")), Row.Brace1);
        EXPECT_EQ(Has(P, M("N{2,Ed} =")), Row.Brace2);
        EXPECT_EQ(Has(P, M("N{3,Ed} =")), Row.Brace3);
        EXPECT_EQ(Has(P, "<b>" + Id(3001) + " 1</b>"), Row.Brace1);
        EXPECT_EQ(Has(P, "<b>" + Id(3002) + "</b>"), Row.Brace3);
        EXPECT_TRUE(InOrder(P, {Id(27), Id(256), "<table width=\"100%\">"}));
    }
    // Brace moments carry the moment unit, as the chord's do.
    TTubeEC3 K;
    K.TubeLoads().M1 = 1.5e6;
    TTubeNoteEC3 N(K, false, false, false);
    N.WriteLoads();
    const std::string Unit = "<td width=\"8%\" align=\"center\">" + M(Units->UnitLabelHtml(qMoment)) + "</td>";
    EXPECT_TRUE(InOrder(PageText(N.Note), {M("M{1,Ed} ="), "<td width=\"15%\">" + Units->FormatValue(qMoment, 1.5e6) +
                                                               "</td>",
                                           Unit, M("M{2,Ed} ="), Unit}));
}

TEST_F(TubeNote, DataSectionByType)
{
    TTubeEC3 K;
    DefaultK(K);
    K.HorizontalReinforcement = true;
    const std::string P = Page(K);
    EXPECT_TRUE(InOrder(P, {Id(25), Id(3000), Id(3001) + " 1", Id(3001) + " 2", Id(17), Picture(1213), "h<sub>ph</sub>",
                            Id(3003), M("e{0}"), Id(3004), M("g")}));
    EXPECT_FALSE(Has(Between(P, Id(25), Id(26)), Id(3002)));
    EXPECT_FALSE(Has(P, Picture(1212)));
    // Results walk brace 2 before brace 1 in every chapter.
    const std::string R = Between(P, "<h2>" + Id(28), "</html>");
    for (int Title : {163, 164, 165, 168}) {
        SCOPED_TRACE(Title);
        const std::string C = Between(R, Chapter(Title), NextChapter);
        EXPECT_TRUE(InOrder(C, {BraceHeading(2), BraceHeading(1)})) << C;
    }

    TTubeEC3 T;
    JointB(T);
    const std::string Tp = Page(T, true);
    EXPECT_FALSE(Has(Tp, Id(3001)));
    EXPECT_TRUE(Has(Tp, BraceHeading(3)));
    EXPECT_FALSE(Has(Tp, Id(3003)));
    EXPECT_FALSE(Has(Tp, Id(3004)));

    TTubeEC3 N;
    N.JointType = jtN;
    N.VerticalReinforcement = true;
    N.ToCrossPlate = true;
    TTubeNoteEC3 Nn(N, false, false, false);
    Nn.WriteData();
    const std::string Np = PageText(Nn.Note);
    EXPECT_TRUE(InOrder(Np, {Id(3001) + " 2", Id(3002), Picture(1212), Picture(380), M("e{0}"), M("g{2}")}));
    EXPECT_FALSE(Has(Np, Id(3001) + " 1"));
    EXPECT_FALSE(Has(Np, Picture(1213)));
    EXPECT_FALSE(Has(Np, M("g{1}")));
}

TEST_F(TubeNote, TransitionChaptersFollowTheRecord)
{
    // The post's width against the chord's 150: beta 0.85 and 1.0 give none, 0.9 gives one.
    struct TRow
    {
        double b;
        size_t Chapters;
    };
    for (const TRow Row : {TRow{127.5, 0}, TRow{150, 0}, TRow{135, 1}}) {
        SCOPED_TRACE(Row.b);
        TTubeEC3 J;
        JointB(J);
        Member(*J.Braces[2], 140, Row.b, 6, 355);
        J.Calculate();
        EXPECT_EQ(J.Results->TransitionN[2].Computed, Row.Chapters == 1);
        EXPECT_EQ(Count(Results(J), Chapter(3026)), Row.Chapters);
    }
    // Both braces of an X joint at beta 0.9: one chapter each, with the same title.
    TTubeEC3 X;
    JointB(X);
    X.JointType = jtX;
    X.Angles = {90, 90, 90};
    for (auto& B : X.Braces)
        Member(*B, 135, 135, 6, 355);
    X.TubeLoads().N1 = X.TubeLoads().N2 = -200e3;
    X.Calculate();
    const std::string P = Results(X);
    EXPECT_EQ(Count(P, Chapter(3026)), 2u);
    EXPECT_TRUE(InOrder(P, {Chapter(3026), BraceHeading(2), Chapter(3026), BraceHeading(1)}));
}

TEST_F(TubeNote, BetaLineOfTheChordFaceByChord)
{
    TTubeEC3 Round;
    WorkedK(Round);
    Round.Calculate();
    const std::string Rp = Results(Round);
    const std::string Face = Between(Rp, Chapter(163), NextChapter);
    ASSERT_TRUE(Has(Face, M(Id(3011)))) << Face;
    EXPECT_FALSE(Has(Face, M(Id(3006))));
    EXPECT_TRUE(InOrder(Face, {M(Id(3005)), M(Round.Results->Kg.Text), M(Id(3016)), M("Współczynnik n{p}"),
                               M(Round.Results->Np.Text), M(Round.Results->Kp[0].Text)}))
        << Face;
    EXPECT_FALSE(Has(Face, M("Współczynnik @h")));

    TTubeEC3 Box;
    DefaultK(Box);
    Box.Calculate();
    const std::string Face2 = Between(Results(Box), Chapter(163), NextChapter);
    EXPECT_TRUE(InOrder(Face2, {BraceHeading(2), M(Id(3006)), M(Box.Results->Beta[0].Text), M(Id(3011))}));
    EXPECT_FALSE(Has(Face2, M("Współczynnik @h")));
}

// Record stubs: a punching brace that only carries a condition, a resistance of zero.
TEST_F(TubeNote, StubRecords)
{
    TTubeEC3 J;
    J.JointType = jtT;
    TResultsTube& R = *J.Results;
    R.Clear();
    R.PunchingNDone = 1;
    R.PunchingN[2].Condition.IsSet = true;
    std::string P = Results(J);
    EXPECT_TRUE(InOrder(P, {Chapter(164), BraceHeading(3)}));
    EXPECT_FALSE(Has(Between(P, Chapter(164), "</html>"), "<table")) << "the heading and nothing else";

    R.Clear();
    R.ChordFaceNDone = 1;
    R.ChordFaceN[2].Value = 0;
    R.ChordFaceN[2].Computed = true;
    R.ChordFaceN[2].Text = "N{3,Rd} = 0";
    R.BraceNEd[2] = -100e3;
    R.AddRatio(TubeRatio(R.BraceNEd[2], 0));
    TTubeNoteEC3 N(J, false, false, false);
    N.WriteHeader();
    N.WriteResults();
    P = PageText(N.Note);
    EXPECT_TRUE(Has(P, Picture(644)));
    EXPECT_TRUE(InOrder(P, {"BGCOLOR=#ff3e3e", M("|N{3,Ed}| @Ł N{3Rd}"), "<b>&infin;</b>"}))
        << Between(P, Chapter(163), "</html>");
    EXPECT_FALSE(Has(P, "#00ff40"));
}

TEST_F(TubeNote, WarningsDrawingAndEncoding)
{
    TTubeEC3 J;
    JointB(J);
    J.Chord->Name = "RK<200>";
    J.Calculate();
    TTubeNoteEC3 N(J, false, false, false);
    N.WriteWarnings();
    EXPECT_EQ(PageText(N.Note).substr(PageText(N.Note).size() - 5), "<br>\n");
    const size_t Before = N.Note.Lines.size();
    N.RestartDocument();
    const size_t Head = N.Note.Lines.size();
    N.WriteWarnings();
    EXPECT_EQ(N.Note.Lines.size(), Head + 1) << "a single break";
    EXPECT_EQ(N.Note.Lines.back(), "<br>");
    (void)Before;

    N.RestartDocument();
    N.WriteDrawing();
    EXPECT_TRUE(Has(PageText(N.Note), "<img src=\"./TubeDraw.bmp\"/>"));
    N.DrawingFileName.clear();
    const size_t Lines = N.Note.Lines.size();
    N.WriteDrawing();
    EXPECT_EQ(N.Note.Lines.size(), Lines);

    N.RestartDocument();
    N.WriteData();
    N.WriteResults();
    const std::string Bytes = EncodeIso88592(PageText(N.Note));
    EXPECT_TRUE(Has(Bytes, "Wsp\xF3\xB3" "czynnik"));
    EXPECT_TRUE(Has(Bytes, "&le;"));
    EXPECT_TRUE(Has(Bytes, "&#946;"));
    EXPECT_TRUE(Has(Bytes, "RK&lt;200&gt;"));
    EXPECT_FALSE(Has(Bytes, "RK<200>"));
}

// The 0.9 rule above 355 MPa is one line ahead of the chapters.
TEST_F(TubeNote, TheHighStrengthReductionIsOneLine)
{
    TTubeEC3 J;
    JointB(J);
    SetYield(*J.Chord, 420);
    J.Calculate();
    ASSERT_TRUE(J.Results->HighStrengthFactor.Computed);
    const std::string P = Results(J);
    EXPECT_TRUE(InOrder(P, {"<h2>" + Id(28), M(J.Results->HighStrengthFactor.Text), Chapter(163)}));
    EXPECT_EQ(Count(P, M(J.Results->HighStrengthFactor.Text)), 1u);

    TTubeEC3 Plain;
    JointB(Plain);
    Plain.Calculate();
    EXPECT_FALSE(Has(Results(Plain), "7.1.1(4)"));
}
