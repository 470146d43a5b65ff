// The sections of the joint's report both codes write alike: the title block with its verdict,
// the drawing, the input data by joint type and flange elements, the geometry warnings, a
// missing picture and the encoding of the saved page.
#include "HalvunoNoteFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Global.h"
#include "SymbolMarkup.h"
#include "Unit.h"

namespace {

class HalvunoNote : public THalvunoNoteFixture
{
};

// The symbol column of every data row, and the label column.
std::vector<std::string> Column(const std::vector<std::string>& Lines, const std::string& Head)
{
    std::vector<std::string> Cells;
    for (const std::string& Line : Lines)
        if (Line.rfind(Head, 0) == 0)
            Cells.push_back(Line.substr(Head.size(), Line.size() - Head.size() - 5));
    return Cells;
}
std::vector<std::string> Labels(const std::vector<std::string>& Lines)
{
    return Column(Lines, "<td width=\"57%\">");
}

// The rows after the welds heading (24).
std::vector<std::string> WeldLabels(const std::vector<std::string>& Lines)
{
    const std::string Heading = Id(24);
    size_t From = 0;
    for (size_t i = 0; i < Lines.size(); ++i)
        if (Lines[i].find(Heading) != std::string::npos) From = i;
    return Labels(std::vector<std::string>(Lines.begin() + static_cast<std::ptrdiff_t>(From), Lines.end()));
}

// The title table: a PN-90 joint and a complete EN check are judged by their largest ratio (the
// table exactly as the writer writes it without a verdict); an EN check the server could not
// complete shows the incomplete verdict and what it left out, never the tick.
TEST_F(HalvunoNote, HeaderJudgesTheRatioOrTellsTheCheckIsIncomplete)
{
    NoteStringsLib = std::make_unique<TIdStringsWith>(
        std::map<uint32_t, std::string>{{9820, "EN 1993-1-8 check incomplete, not computed: %s"},
                                        {9821, "the tension zone of a bolted joint"},
                                        {9822, "a joint at the column web"}});
    THalvunoPN90 Pn;
    MakeHandJoint(Pn);
    Calculated(Pn);
    {
        TBaseNote Report(Pn);
        const auto Lines = AppendedLines(Report.Note, [&] { Report.WriteHeader(); });
        THTMLNote Plain("VedoBmp");
        const auto Expected = AppendedLines(Plain, [&] {
            Plain.AddTitleTable("Halvuno v. 0.9.9.4", 302, 549, Pn.Results->MaxRatio(), "PN-90/B-03200");
        });
        EXPECT_EQ(Lines, Expected);
        // 0.7*2*118.69/205 at the flange welds of the server's hand-worked joint.
        const std::string Text = JoinedLines(Lines);
        EXPECT_NE(Text.find(":  0.81</td>"), std::string::npos) << Text;
        EXPECT_NE(Text.find("imgVedoBmp_643.bmp"), std::string::npos);
        EXPECT_NE(Text.find("imgVedoBmp_549.bmp"), std::string::npos);
    }
    Pn.ColumnPosition = 1;
    {
        TBaseNote Report(Pn);
        Report.WriteHeader();
        EXPECT_TRUE(Has(PageText(Report.Note), "imgVedoBmp_2094.bmp"));
    }

    THalvunoEC3 En;
    MakeHandJointEC3(En);
    Calculated(En);
    ASSERT_FALSE(En.IsComplete());
    {
        TBaseNote Report(En);
        const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteHeader(); }));
        EXPECT_TRUE(Has(Text, "imgVedoBmp_9820.bmp"));
        EXPECT_FALSE(Has(Text, "imgVedoBmp_643.bmp"));
        EXPECT_FALSE(Has(Text, "imgVedoBmp_644.bmp"));
        EXPECT_TRUE(Has(
            Text, "<br>EN 1993-1-8 check incomplete, not computed: the tension zone of a bolted joint</td>"))
            << Text;
        EXPECT_TRUE(Has(Text, ":  0.66</td>")); // the largest computed ratio, 0.6594
        EXPECT_TRUE(Has(Text, "EC3 1993-1-8: 2008"));
    }
    En.ColumnPosition = 1;
    Calculated(En);
    {
        TBaseNote Report(En);
        Report.WriteHeader();
        EXPECT_TRUE(Has(PageText(Report.Note),
                        "not computed: the tension zone of a bolted joint; a joint at the column web"));
    }
    // The welded joint on the unstiffened column flange is computed whole: 0.9164 passes.
    En.ColumnPosition = 0;
    En.TypeConnection = 1;
    En.StiffColWebBeamFlangeUpExist = En.StiffColWebBeamFlangeLowExist = false;
    Calculated(En);
    ASSERT_TRUE(En.IsComplete());
    {
        TBaseNote Report(En);
        const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteHeader(); }));
        EXPECT_TRUE(Has(Text, "imgVedoBmp_643.bmp"));
        EXPECT_TRUE(Has(Text, ":  0.92</td>"));
        EXPECT_FALSE(Has(Text, "9820"));
    }
}

TEST_F(HalvunoNote, DrawingIsTheSavedSheetAndTheSchemeIsPicture701)
{
    THalvunoPN90 J;
    TBaseNote Report(J);
    EXPECT_EQ(AppendedLines(Report.Note, [&] { Report.WriteDrawing(); }),
              (std::vector<std::string>{"<table width=\"100%\">", "<tr align=center>",
                                        "<td><img src=\"./HalvunoDraw.bmp\"/></td>", "</tr>", "</table>"}));
    Report.DrawingFileName.clear();
    EXPECT_TRUE(AppendedLines(Report.Note, [&] { Report.WriteDrawing(); }).empty());
    EXPECT_TRUE(Has(JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteSchemePicture(); })),
                    "<img src=\"./imgVedoBmp_701.bmp\"/>"));
}

// The data section by joint type, column position and flange elements: the end plate and the
// bolts only for a bolted joint, the weld labels of its kind, a row per present throat with
// that throat, the bracket tables with their suffixes.
TEST_F(HalvunoNote, DataFollowsTheJointTypeAndItsFlangeElements)
{
    struct TCase
    {
        uint8_t Type, Position, Upper, Lower;
        std::vector<int> WeldLabels;
    };
    const TCase Cases[] = {
        {0, 0, 0, 0, {326, 327}},
        {1, 0, 0, 0, {324, 325}},
        {1, 1, 0, 0, {358, 359}},
        {0, 0, 1, 1, {326, 327, 330, 331}},
        {1, 0, 1, 1, {324, 325, 328, 329}},
        {1, 1, 1, 1, {358, 359, 360, 361}},
        {0, 1, 2, 2, {326, 327, 334, 335, 338, 339}},
        {1, 0, 2, 2, {324, 325, 332, 333, 336, 337}},
        {1, 1, 2, 1, {358, 359, 361, 362, 363}},
        {1, 1, 0, 2, {358, 359, 364, 365}},
    };
    for (const TCase& Case : Cases) {
        THalvunoPN90 J;
        MakeHandJoint(J);
        J.TypeConnection = Case.Type;
        J.ColumnPosition = Case.Position;
        J.ElementFlangeUpper = Case.Upper;
        J.ElementFlangeLower = Case.Lower;
        TSemiRigidWelds& W = *J.Welds;
        W.awsu = 4.1, W.awsl = 4.2, W.awbfu = 4.3, W.awbwu = 4.4, W.awbfl = 4.5, W.awbwl = 4.6;
        TBaseNote Report(J);
        const auto Lines = AppendedLines(Report.Note, [&] { Report.WriteData(); });
        const std::string Text = JoinedLines(Lines);
        const std::string Where = "type " + std::to_string(Case.Type) + " position " +
                                  std::to_string(Case.Position) + " elements " + std::to_string(Case.Upper) +
                                  std::to_string(Case.Lower);
        std::vector<std::string> Expected;
        for (int Label : Case.WeldLabels)
            Expected.push_back(Id(Label));
        EXPECT_EQ(WeldLabels(Lines), Expected) << Where;
        const bool Bolted = Case.Type == 0;
        EXPECT_EQ(Has(Text, Id(304)), Bolted) << Where;
        // The bolts' title names the column part they pass through.
        EXPECT_EQ(Has(Text, Id(311)), Bolted && Case.Position == 0) << Where;
        EXPECT_EQ(Has(Text, Id(3029)), Bolted && Case.Position == 1) << Where;
        EXPECT_EQ(Has(Text, Id(383)), Bolted) << Where;
        EXPECT_EQ(Has(Text, Id(21)), Case.Upper == 2) << Where;
        EXPECT_EQ(Has(Text, "imgVedoBmp_2143.bmp"), Case.Upper == 2) << Where;
        EXPECT_EQ(Has(Text, "bu</sub>"), Case.Upper == 2) << Where;
        EXPECT_EQ(Has(Text, Id(22)), Case.Lower == 2) << Where;
        EXPECT_EQ(Has(Text, "bl</sub>"), Case.Lower == 2) << Where;
        // Each throat beside its own symbol.
        const auto Row = [&](const char* Symbol, double Value) {
            return MarkupToHtml(std::string(Symbol) + " =") + "</td>\n<td width=\"8%\" align=\"center\">" +
                   Units->FormatValue(qLength, Value) + "</td>";
        };
        EXPECT_TRUE(Has(Text, Row("a{f}", 7))) << Where;
        EXPECT_TRUE(Has(Text, Row("a{w}", 5))) << Where;
        EXPECT_EQ(Has(Text, Row("a{su}", 4.1)), Case.Upper == 1) << Where;
        EXPECT_EQ(Has(Text, Row("a{sl}", 4.2)), Case.Lower == 1) << Where;
        EXPECT_EQ(Has(Text, Row("a{fu}", 4.3)) && Has(Text, Row("a{wu}", 4.4)), Case.Upper == 2) << Where;
        EXPECT_EQ(Has(Text, Row("a{fl}", 4.5)) && Has(Text, Row("a{wl}", 4.6)), Case.Lower == 2) << Where;
        // The members in full: the section tables with their subscripts; no partial factors.
        EXPECT_TRUE(
            InOrder(Text, {Id(25), Id(15), "<td>h<sub>c</sub></td>", Id(13), "<td>h<sub>b</sub></td>"}))
            << Where;
        EXPECT_FALSE(Has(Text, Id(272))) << Where;
    }
}

// Short data: the members as element tables, the bolts up to their diameter; the rows of each
// row and the spacings by the code's letter; an EN joint's partial factors after the welds.
TEST_F(HalvunoNote, ShortDataAndTheCodesOwnRows)
{
    THalvunoPN90 Pn;
    MakeHandJoint(Pn);
    {
        TBaseNote Report(Pn, true);
        const auto Lines = AppendedLines(Report.Note, [&] { Report.WriteData(); });
        TBaseNote Expected(Pn, true);
        const auto Column =
            AppendedLines(Expected.Note, [&] { Expected.WriteElementTableRes(15, *Pn.Column); });
        const auto Beam = AppendedLines(Expected.Note, [&] { Expected.WriteElementTableRes(13, *Pn.Beam); });
        const std::string Text = JoinedLines(Lines);
        EXPECT_TRUE(Has(Text, JoinedLines(Column) + JoinedLines(Beam))) << Text;
        EXPECT_TRUE(InOrder(Text, {Id(311), Id(240), MarkupToHtml("d ="), Id(24)}));
        EXPECT_FALSE(Has(Text, MarkupToHtml("R{e} =")));
        EXPECT_FALSE(Has(Text, MarkupToHtml("d{0} =")));
        EXPECT_FALSE(Has(Text, Id(383)));
    }
    {
        TBaseNote Report(Pn);
        const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteData(); }));
        EXPECT_TRUE(Has(Text, MarkupToHtml("[383]   m{1}=2; m{2}=2; m{3}=2")));
        EXPECT_TRUE(Has(Text, MarkupToHtml("[384]   a`{1}=" + Units->FormatWithUnitHtml(qLength, 80) +
                                           "; a`{2}=" + Units->FormatWithUnitHtml(qLength, 180))))
            << Text;
        EXPECT_FALSE(Has(Text, MarkupToHtml("w{2} =")));
    }
    Pn.Bolts->Bolt->SetBoltClass(17);
    {
        TBaseNote Report(Pn);
        const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteData(); }));
        EXPECT_TRUE(InOrder(Text, {Id(311), Id(251), Id(250), MarkupToHtml("d =")}));
        EXPECT_FALSE(Has(Text, Id(42)));
    }

    THalvunoEC3 En;
    MakeHandJointEC3(En);
    En.gammaM0 = 1.05;
    En.gammaM2 = 1.3;
    TBaseNote Report(En);
    const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteData(); }));
    EXPECT_TRUE(Has(Text, MarkupToHtml("p`{1}=" + Units->FormatWithUnitHtml(qLength, 80))));
    EXPECT_TRUE(InOrder(Text, {Id(24), "<br>\n<br>\n", Id(272), MarkupToHtml("@g{M0} ="),
                               Units->FormatValue(qFactor, 1.05), MarkupToHtml("@g{M2} ="),
                               Units->FormatValue(qFactor, 1.3)}))
        << Text;
    EXPECT_EQ(Count(Text, Id(273)), 2u);
    EXPECT_FALSE(Has(Text, "M3"));
}

// No message: one break and no heading. The upper limit of the web weld's throat, which compares
// by ">", in short form writes its own sign and its two values as lengths; in full its sentence.
TEST_F(HalvunoNote, WarningsWriteTheMessagesOwnRelation)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.Messages->ClearMessages();
    {
        TBaseNote Report(J, false, true);
        EXPECT_EQ(AppendedLines(Report.Note, [&] { Report.WriteWarnings(); }),
                  std::vector<std::string>{"<br>"});
    }
    // The hand-worked joint breaks three rules: l_p 135 < b_fb 150, a_2 29.5 < 1.5*d, and
    // a_w 5 > 0.7*min(t_wb; t_p) = 0.7*7.1 = 4.97.
    J.CheckGeometry();
    ASSERT_EQ(J.Messages->List.size(), 3u);
    const TError& Throat = *J.Messages->List.back();
    ASSERT_EQ(Throat.Relation, relGreater);
    {
        TBaseNote Report(J, false, true);
        const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteWarnings(); }));
        EXPECT_TRUE(InOrder(Text, {Id(26), Id(J.Messages->List.front()->TextId),
                                   MarkupToHtml(Units->FormatWithUnitHtml(qLength, 135) + " @< " +
                                                Units->FormatWithUnitHtml(qLength, 150)),
                                   Id(Throat.TextId),
                                   MarkupToHtml(Units->FormatWithUnitHtml(qLength, 5) + " @> " +
                                                Units->FormatWithUnitHtml(qLength, 0.7 * 7.1)),
                                   "<br>"}))
            << Text;
        EXPECT_TRUE(Has(Text, "&gt;"));
    }
    TBaseNote Report(J, false, false);
    const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteWarnings(); }));
    for (const auto& E : J.Messages->List)
        EXPECT_TRUE(Has(Text, MarkupToHtml(E->GetReportText()))) << Text;
}

// A picture the library lacks is written as a white dot with one warning, and the report goes on.
TEST_F(HalvunoNote, MissingPictureDoesNotEndTheReport)
{
    BitmapLib = std::make_unique<TAllPicturesBut>("VedoBmp.so", std::set<uint32_t>{2143});
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.ElementFlangeUpper = J.ElementFlangeLower = 2;
    TBaseNote Report(J);
    const std::string Text = JoinedLines(AppendedLines(Report.Note, [&] { Report.WriteData(); }));
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_TRUE(Has(Warnings.front(), "2143")) << Warnings.front();
    EXPECT_TRUE(
        InOrder(Text, {Id(21), "imgVedoBmp_2143.bmp", Id(22), "imgVedoBmp_2144.bmp", Id(304), Id(24)}));
    std::ifstream In(NotesDir / "imgVedoBmp_2143.bmp", std::ios::binary);
    EXPECT_TRUE(In.good());
}

// The saved page is ISO-8859-2: the "ł" of the Polish title as one byte; the less-or-equal sign
// of a short warning is the page's named entity.
TEST_F(HalvunoNote, SavedPageIsLatin2)
{
    NoteStringsLib = LoadResourceModule(std::filesystem::current_path() / "VedoStrPL.so");
    THalvunoPN90 J;
    MakeHandJoint(J);
    Calculated(J);
    J.Messages->ClearMessages();
    ASSERT_TRUE(J.Messages->AddMessage({.MsgNo = 2,
                                        .Relation = relLessEqual,
                                        .Value1 = 20,
                                        .Value2 = 30,
                                        .Category = mgHalvuno,
                                        .Kind = 3,
                                        .Quantity = qLength}));
    TBaseNote Report(J, false, true);
    Report.WriteHeader();
    Report.WriteWarnings();
    Report.SaveNote();
    std::ifstream In(NotesDir / "Note.html", std::ios::binary);
    const std::string Saved((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(Has(Saved, "Po\xB3\xB1"
                           "czenie sztywne belki ze s\xB3upem"));
    EXPECT_TRUE(Has(Saved, "&le;"));
}

} // namespace
