#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>

#include "NoteFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The default length label of the units, as UnitLabelHtml writes it.
const std::string Mm = "<span style=\"font-family:Times New Roman\"><i>[mm]</i></span>";

// The lines appended by Action.
template <typename TAction> std::vector<std::string> Appended(THTMLNote& Note, TAction Action)
{
    const size_t Before = Note.Lines.size();
    Action();
    return std::vector<std::string>(Note.Lines.begin() + static_cast<std::ptrdiff_t>(Before),
                                    Note.Lines.end());
}

} // namespace

class HTMLNoteTest : public TNoteFixture
{
};

TEST_F(HTMLNoteTest, HeadExportsTheBackgroundAndDeclaresTheCharset)
{
    THTMLNote Note("VedoBmp");
    ASSERT_EQ(Note.Lines.size(), 21u);
    EXPECT_EQ(Note.Lines[0], "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                             "\"http://www.w3.org/TR/html4/loose.dtd\">");
    EXPECT_EQ(Note.Lines[3], "<meta http-equiv=\"Content-type\" content=\"text/html; charset=iso-8859-2\">");
    // The background only on the screen: the PDF export and print leave it out.
    EXPECT_EQ(Note.Lines[7],
              "<style type=\"text/css\">@media screen{body{background-image:url(\"./imgVedoBmp_1269.bmp\");}}</style>");
    EXPECT_EQ(Note.Lines[9], "<body>");
    // The office import makes this the footer of every page, with the page number in it.
    EXPECT_EQ(Note.Lines[10],
              "<div title=\"footer\"><p align=\"center\"><sdfield type=PAGE subtype=RANDOM format=PAGE></sdfield></p></div>");
    EXPECT_EQ(Note.Lines[18], "h1,h2,h3,h4{page-break-after:avoid;}");
    EXPECT_EQ(Note.Lines[20], "</style>");
    EXPECT_EQ(ReadFile(NotesDir / "imgVedoBmp_1269.bmp"), std::string("BM\xF5\x04", 4)); // 1269 = 0x04F5
    EXPECT_EQ(Note.ChapterCount, 0);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(HTMLNoteTest, CheckStatusPicksColourPictureAndRatioText)
{
    const struct
    {
        double Ratio;
        const char* Color;
        const char* Picture;
        const char* RatioText;
    } Cases[] = {
        {0.5, "#00ff40", "388", "0.50"},
        {0.999, "#00ff40", "388", "1.00"}, // passes although it prints as 1.00
        {0.0, "#00ff40", "388", "0.00"},
        {1.0, "#00ff40", "388", "1.00"},
        {1.004, "#ff3e3e", "389", "1.00"}, // fails although it prints as 1.00
        {1.2, "#ff3e3e", "389", "1.20"},
        {NaN, "#ff3e3e", "389", "not computed"},
        {Inf, "#ff3e3e", "389", "&infin;"},
        {-Inf, "#ff3e3e", "389", "-&infin;"},
        {-0.2, "#ff3e3e", "389", "-0.20"},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(IsPassedRatio(Case.Ratio), std::string(Case.Color) == "#00ff40") << Case.Ratio;
        THTMLNote Note("VedoBmp");
        const auto Row =
            Appended(Note, [&] { Note.AddCheck("N{Ed}", qLength, 1, 2, Case.Ratio, false, false); });
        ASSERT_EQ(Row.size(), 8u) << Case.Ratio;
        EXPECT_EQ(Row[0], "<table width=\"100%\" BGCOLOR=" + std::string(Case.Color) + ">") << Case.Ratio;
        EXPECT_EQ(Row[1], "<tr bgcolor=" + std::string(Case.Color) + ">") << Case.Ratio;
        EXPECT_EQ(Row[2], "<td width=\"40%\">N<sub>Ed</sub></td>");
        EXPECT_EQ(Row[3], "<td width=\"40%\">1.00" + Mm + " &lt; 2.00" + Mm + "</td>");
        EXPECT_EQ(Row[4], "<td width=\"10%\"><b>" + std::string(Case.RatioText) + "</b></td>") << Case.Ratio;
        EXPECT_EQ(Row[5], "<td><img src=\"./imgVedoBmp_" + std::string(Case.Picture) + ".bmp\"/></td>");
        EXPECT_EQ(Row[6], "</tr>");
        EXPECT_EQ(Row[7], "</table>");
    }
}

TEST_F(HTMLNoteTest, CheckComparesMagnitudesButPrintsSignedValues)
{
    const struct
    {
        double Left, Right;
        bool AbsLeft, AbsRight;
        std::string Formula;
    } Cases[] = {
        {-5, 3, true, false, "|-5.00" + Mm + "| &gt; 3.00" + Mm},
        {-5, 3, false, false, "-5.00" + Mm + " &lt; 3.00" + Mm},
        {3, -5, false, true, "3.00" + Mm + " &lt; |-5.00" + Mm + "|"},
        {-3, 3, true, true, "|-3.00" + Mm + "| = |3.00" + Mm + "|"},
    };
    for (const auto& Case : Cases) {
        THTMLNote Note("VedoBmp");
        const auto Row = Appended(Note, [&] {
            Note.AddCheck("x", qLength, Case.Left, Case.Right, 0.1, Case.AbsLeft, Case.AbsRight);
        });
        ASSERT_EQ(Row.size(), 8u);
        EXPECT_EQ(Row[3], "<td width=\"40%\">" + Case.Formula + "</td>") << Case.Left << " " << Case.AbsLeft;
    }
}

TEST_F(HTMLNoteTest, LimitCheckIsRedAtTheLimitAndYellowUpToTheRecommendation)
{
    const struct
    {
        double Value, Limit, Recommended;
        const char* Color;
        const char* Formula;
    } Cases[] = {
        {2.0, 2.0, 3.0, "#ff3e3e", "2.00 = 2.00"},
        {1.5, 2.0, 3.0, "#ff3e3e", "1.50 &lt; 2.00"},
        {2.5, 2.0, 3.0, "#f2f80e", "2.50 &gt; 2.00"},
        {3.0, 2.0, 3.0, "#f2f80e", "3.00 &gt; 2.00"}, // difference 0 < 1e-9
        {3.5, 2.0, 3.0, "#00ff40", "3.50 &gt; 2.00"},
        {NaN, 2.0, 3.0, "#ff3e3e", "not computed &lt; 2.00"},
    };
    for (const auto& Case : Cases) {
        THTMLNote Note("VedoBmp");
        const auto Row =
            Appended(Note, [&] { Note.AddLimitCheck("e{1}", Case.Value, Case.Limit, Case.Recommended); });
        ASSERT_EQ(Row.size(), 8u);
        EXPECT_EQ(Row[1], "<tr bgcolor=" + std::string(Case.Color) + ">") << Case.Value;
        EXPECT_EQ(Row[3], "<td width=\"40%\">" + std::string(Case.Formula) + "</td>") << Case.Value;
        EXPECT_EQ(Row[4], "<td width=\"10%\"><b></b></td>");
    }
}

TEST_F(HTMLNoteTest, CheckRowStatusesAndTheirColours)
{
    const char* Colors[] = {"#00ff40", "#ff3e3e", "#f2f80e", "#24b8ff", "#ff9e3e"};
    const char* Pictures[] = {"388", "389", "794", "1216", "1217"};
    THTMLNote Note("VedoBmp");
    for (int Status = 0; Status <= 4; ++Status) {
        const auto Row = Appended(Note, [&] { Note.AddCheckRow("a", "b", "r<i>", Status); });
        ASSERT_EQ(Row.size(), 8u);
        EXPECT_EQ(Row[0], "<table width=\"100%\" BGCOLOR=" + std::string(Colors[Status]) + ">");
        EXPECT_EQ(Row[1], "<tr bgcolor=" + std::string(Colors[Status]) + ">");
        EXPECT_EQ(Row[4], "<td width=\"10%\"><b>r<i></b></td>");
        EXPECT_EQ(Row[5], "<td><img src=\"./imgVedoBmp_" + std::string(Pictures[Status]) + ".bmp\"/></td>");
    }
    const size_t Before = Note.Lines.size();
    EXPECT_THROW(Note.AddCheckRow("a", "b", "", 5), std::invalid_argument);
    EXPECT_THROW(Note.AddCheckRow("a", "b", "", -1), std::invalid_argument);
    EXPECT_EQ(Note.Lines.size(), Before);
}

// A ratio that could not be computed shows the incomplete picture, neither tick nor cross.
TEST_F(HTMLNoteTest, TitleTableFailsAboveARatioOfOne)
{
    const struct
    {
        double Ratio;
        const char* Picture;
        const char* Text;
    } Cases[] = {
        {1.0, "643", "1.00"}, {1.004, "644", "1.00"}, // exactly 1.0 passes, as in the checks
        {0.999, "643", "1.00"}, {0.5, "643", "0.50"}, {NaN, "9400", "not computed"}, {Inf, "644", "&infin;"},
    };
    for (const auto& Case : Cases) {
        THTMLNote Note("VedoBmp");
        const auto Rows =
            Appended(Note, [&] { Note.AddTitleTable("Prog", 10, 441, Case.Ratio, "EN 1993-1-8"); });
        const std::vector<std::string> Expected = {
            "<table border=\"1\" width=\"100%\">",
            "<tr>",
            "<td width=\"15%\" align=center><img src=\"./imgVedoBmp_441.bmp\"/></td>",
            "<td class= \"tittle\" width=\"60%\" align=center>Bolts</td>",
            "<td  rowspan=\"2\">Largest ratio:  " + std::string(Case.Text) + "</td>",
            "<td  rowspan=\"2\" align=center><img src=\"./imgVedoBmp_" + std::string(Case.Picture) +
                ".bmp\"/></td>",
            "<tr>",
            "<td align=center>Prog</td>",
            "<td align=center>EN 1993-1-8</td>",
            "</tr>",
            "</table>",
        };
        EXPECT_EQ(Rows, Expected) << Case.Ratio;
    }
}

TEST_F(HTMLNoteTest, MinimumTableTakesNamesLiterally)
{
    THTMLNote Note("VedoBmp");
    const auto Rows = Appended(Note, [&] {
        Note.AddMinimumTable(441, "e{%s}", {"a{1} %s", "%n%d"}, {40, 35.5});
    });
    const std::vector<std::string> Expected = {
        "<table width=\"100%\" border=\"1\">",
        "<tr align=center>",
        "<td width=\"30%\" rowspan=\"2\"><img src=\"./imgVedoBmp_441.bmp\"/></td>",
        "<td>a<sub>1</sub> %s = 40.00" + Mm + "</td>",
        "</tr>",
        "<tr align=center>",
        "<td>%n%d = 35.50" + Mm + "</td>",
        "</tr>",
        "<tr>",
        "<td colspan=\"2\">",
        "e<sub>%s</sub> = min[ a<sub>1</sub> %s; %n%d ] = 35.50" + Mm,
        "</td>",
        "</tr>",
        "</table>",
    };
    EXPECT_EQ(Rows, Expected);
}

TEST_F(HTMLNoteTest, MinimumTableWithoutValuesShowsThePictureAlone)
{
    THTMLNote Note("VedoBmp");
    const std::vector<std::string> Expected = {
        "<table width=\"100%\" border=\"1\">",
        "<tr align=center>",
        "<td width=\"30%\" rowspan=\"1\"><img src=\"./imgVedoBmp_441.bmp\"/></td>",
        "</tr>",
        "</table>",
    };
    EXPECT_EQ(Appended(Note, [&] { Note.AddMinimumTable(441, "p", {}, {}); }), Expected);
    EXPECT_EQ(Appended(Note, [&] { Note.AddMinimumTable(441, "p", {"unused"}, {}); }), Expected);
    EXPECT_EQ(Appended(Note, [&] { Note.AddEdgeMinimumTable(441, {}, {}, {}, {}); }), Expected);
}

TEST_F(HTMLNoteTest, EdgeMinimumTableWithAnEmptyFirstList)
{
    THTMLNote Note("VedoBmp");
    const auto Rows = Appended(Note, [&] {
        Note.AddEdgeMinimumTable(441, {}, {}, {"e{2}", "e{2}'"}, {30, 25});
    });
    const std::vector<std::string> Expected = {
        "<table width=\"100%\" border=\"1\">",
        "<tr align=center>",
        "<td width=\"30%\" rowspan=\"2\"><img src=\"./imgVedoBmp_441.bmp\"/></td>",
        "<td>e<sub>2</sub> = 30.00" + Mm + "</td>", // list 2 starts in the picture's row
        "</tr>",
        "<tr align=center>",
        "<td>e<sub>2</sub>' = 25.00" + Mm + "</td>",
        "</tr>",
        "<tr>",
        "<td colspan=\"2\">",
        "e<sub>2min</sub> = min[ e<sub>2</sub>; e<sub>2</sub>' ] = 25.00" + Mm,
        "</td>",
        "</tr>",
        "</table>",
    };
    EXPECT_EQ(Rows, Expected);
}

TEST_F(HTMLNoteTest, EdgeMinimumTableWithBothLists)
{
    THTMLNote Note("VedoBmp");
    const auto Rows = Appended(Note, [&] { Note.AddEdgeMinimumTable(441, {"e{1}"}, {50}, {"e{2}"}, {20}); });
    const std::vector<std::string> Expected = {
        "<table width=\"100%\" border=\"1\">",
        "<tr align=center>",
        "<td width=\"30%\" rowspan=\"2\"><img src=\"./imgVedoBmp_441.bmp\"/></td>",
        "<td>e<sub>1</sub> = 50.00" + Mm + "</td>",
        "</tr>",
        "<tr align=center>",
        "<td>e<sub>2</sub> = 20.00" + Mm + "</td>",
        "</tr>",
        "<tr>",
        "<td colspan=\"2\">",
        "e<sub>1min</sub> = min[ e<sub>1</sub> ] = 50.00" + Mm,
        "</td>",
        "</tr>",
        "<tr>",
        "<td colspan=\"2\">",
        "e<sub>2min</sub> = min[ e<sub>2</sub> ] = 20.00" + Mm,
        "</td>",
        "</tr>",
        "</table>",
    };
    EXPECT_EQ(Rows, Expected);
}

TEST_F(HTMLNoteTest, BadArgumentsAppendNothing)
{
    THTMLNote Note("VedoBmp");
    const size_t Before = Note.Lines.size();
    EXPECT_THROW(Note.AddMinimumTable(441, "p", {"a"}, {1, 2}), std::invalid_argument);
    EXPECT_THROW(Note.AddEdgeMinimumTable(441, {"a"}, {1, 2}, {}, {}), std::invalid_argument);
    EXPECT_THROW(Note.AddEdgeMinimumTable(441, {}, {}, {}, {3}), std::invalid_argument);
    for (const int Level : {0, 7, -1}) {
        try {
            Note.AddHeading(Level, 11);
            ADD_FAILURE() << "level " << Level << " accepted";
        } catch (const std::invalid_argument& Error) {
            EXPECT_NE(std::string(Error.what()).find("AddHeading"), std::string::npos);
        }
    }
    EXPECT_EQ(Note.Lines.size(), Before);
    EXPECT_EQ(Note.SectionCount, 0);
}

TEST_F(HTMLNoteTest, ChaptersAndHeadingsCarryAnchors)
{
    NoteStrings->Strings[20] = "Say \"yes\" & <go>";
    THTMLNote Note("VedoBmp");
    // Before any chapter: a plain heading, no anchor.
    EXPECT_EQ(Appended(Note, [&] { Note.AddHeading(2, 11); }), std::vector<std::string>{"<h2>Shear</h2>"});
    EXPECT_TRUE(Note.Anchors.empty());

    // The title table keeps with what follows it when the office import lays out pages.
    const std::vector<std::string> Chapter = {
        "<table width=\"100%\" border=\"1\" style=\"page-break-after:avoid\">",
        "<tr>",
        "<td class= \"tittle\" align = \"center\">",
        "<a id=\"Bolts_1\"><i>Bolts</i></a>",
        "</td>",
        "</tr>",
        "</table>",
    };
    EXPECT_EQ(Appended(Note, [&] { Note.AddChapterRes(10); }), Chapter);
    EXPECT_EQ(Appended(Note, [&] { Note.AddHeading(3, 11); }),
              std::vector<std::string>{"<a id=\"Shear_1.1\"><h3>Shear</h3></a>"});
    EXPECT_EQ(Appended(Note, [&] { Note.AddHeading(4, 20); }),
              std::vector<std::string>{
                  "<a id=\"Say &quot;yes&quot; &amp; &lt;go&gt;_1.2\"><h4>Say \"yes\" & <go></h4></a>"});
    const auto Second = Appended(Note, [&] { Note.AddChapterRes(20); });
    EXPECT_EQ(Second[3], "<a id=\"Say &quot;yes&quot; &amp; &lt;go&gt;_2\"><i>Say \"yes\" & <go></i></a>");
    EXPECT_EQ(Appended(Note, [&] { Note.AddHeading(2, 11); }),
              std::vector<std::string>{"<a id=\"Shear_2.1\"><h2>Shear</h2></a>"});

    ASSERT_EQ(Note.Anchors.size(), 2u);
    EXPECT_EQ(Note.Anchors[0]->Children.size(), 2u);
    EXPECT_EQ(Note.Anchors[1]->Children.size(), 1u);
    EXPECT_EQ(Note.Anchors[0]->Children[1]->Title, "Say \"yes\" & <go>");
    EXPECT_EQ(Note.ChapterCount, 2);
    EXPECT_EQ(Note.SectionCount, 1);
}

TEST_F(HTMLNoteTest, ThreeHundredChaptersGetDistinctIds)
{
    THTMLNote Note("VedoBmp");
    std::set<std::string> Ids;
    for (int I = 0; I < 300; ++I) {
        Note.AddChapter("C");
        Ids.insert(Note.Lines[Note.Lines.size() - 4]);
    }
    EXPECT_EQ(Ids.size(), 300u);
    EXPECT_EQ(Note.Anchors.back()->AnchorId(), "C_300");
    EXPECT_EQ(*Ids.rbegin(), "<a id=\"C_99\"><i>C</i></a>"); // the largest in text order
}

TEST_F(HTMLNoteTest, ResultAndDataRowsUseTheMarkUpOnSymbolAndUnit)
{
    THTMLNote Note("VedoBmp");
    const std::string Mm2 = "<span style=\"font-family:Times New Roman\"><i>[mm<sup>2</sup>]</i></span>";
    EXPECT_EQ(Appended(Note, [&] { Note.AddResultRow("A{s}", qArea, 157, 12, "[3.6.1]"); }),
              (std::vector<std::string>{"<table width=\"100%\">", "<tr>",
                                        "<td width=\"55%\">Force in the bolt</td>",
                                        "<td width=\"30%\">A<sub>s</sub> = 157.00" + Mm2 + "</td>",
                                        "<td width=\"15%\">[3.6.1]</td>", "</tr>", "</table>"}));
    EXPECT_EQ(Appended(Note, [&] { Note.AddDataRow("d{0}", qLength, 22, 12, "c"); }),
              (std::vector<std::string>{
                  "<table width=\"100%\">", "<tr>", "<td width=\"57%\">Force in the bolt</td>",
                  "<td width=\"15%\">d<sub>0</sub> =</td>", "<td width=\"8%\" align=\"center\">22.00</td>",
                  "<td width=\"8%\">" + Mm + "</td>", "<td>c</td>", "</tr>", "</table>"}));
    const auto Text = Appended(Note, [&] { Note.AddDataTextRow("n", "2 x 3", qCount, 12, ""); });
    ASSERT_EQ(Text.size(), 9u);
    EXPECT_EQ(Text[3], "<td width=\"15%\">n</td>");
    EXPECT_EQ(Text[4], "<td width=\"8%\" align=\"center\">2 x 3</td>");
    EXPECT_EQ(Text[5], "<td width=\"8%\"></td>");
}

class TRecorder : public TCheckObserver
{
public:
    void OnCheck(const std::string& Text, uint8_t Quantity, double Left, double Right, double Ratio,
                 bool AbsLeft, bool AbsRight) override
    {
        Seen.push_back("check " + Text + " " + std::to_string(Quantity) + " " + std::to_string(Left) + " " +
                       std::to_string(Right) + " " + std::to_string(Ratio) + " " + std::to_string(AbsLeft) +
                       std::to_string(AbsRight));
    }
    void OnLimitCheck(const std::string& Text, double Value, double Limit, double Recommended) override
    {
        Seen.push_back("limit " + Text + " " + std::to_string(Value) + " " + std::to_string(Limit) + " " +
                       std::to_string(Recommended));
    }
    void OnResultRow(const std::string& Symbol, uint8_t Quantity, double Value, uint16_t LabelId,
                     const std::string& Reference) override
    {
        Seen.push_back("result " + Symbol + " " + std::to_string(Quantity) + " " + std::to_string(Value) +
                       " " + std::to_string(LabelId) + " " + Reference);
    }
    std::vector<std::string> Seen;
};

TEST_F(HTMLNoteTest, CheckObserverSeesRawArgumentsAndChangesNoByte)
{
    const auto Write = [](THTMLNote& Note) {
        Note.AddCheck("V{Ed}", qForce, -1234.5, 2000, 0.617, true, false);
        Note.AddLimitCheck("p{1}", 55.25, 50, 60);
        Note.AddResultRow("F{v,Rd}", qForce, 98765.4321, 12, "[3.4]");
    };
    THTMLNote Plain("VedoBmp");
    Write(Plain);
    TRecorder Recorder;
    THTMLNote Observed("VedoBmp");
    Observed.CheckObserver = &Recorder;
    Write(Observed);
    EXPECT_EQ(Observed.Lines, Plain.Lines);
    const std::vector<std::string> Expected = {
        "check V{Ed} 6 -1234.500000 2000.000000 0.617000 10",
        "limit p{1} 55.250000 50.000000 60.000000",
        "result F{v,Rd} 6 98765.432100 12 [3.4]",
    };
    EXPECT_EQ(Recorder.Seen, Expected);
}

TEST_F(HTMLNoteTest, MissingPictureGivesAWhitePixelAndOneWarning)
{
    THTMLNote Note("VedoBmp");
    Note.AddMinimumTable(4321, "p", {"a"}, {1});
    Note.AddMinimumTable(4321, "p", {"a"}, {1});
    Note.AddWarningRow(99, "x", "y");
    const std::string WhitePixel("BM\x3A\0\0\0\0\0\0\0\x36\0\0\0"
                                 "\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0"
                                 "\0\0\0\0\x04\0\0\0\x13\x0B\0\0\x13\x0B\0\0"
                                 "\0\0\0\0\0\0\0\0"
                                 "\xFF\xFF\xFF\0",
                                 58);
    EXPECT_EQ(ReadFile(NotesDir / "imgVedoBmp_4321.bmp"), WhitePixel);
    EXPECT_EQ(ReadFile(NotesDir / "imgErrBmp_99.bmp"), WhitePixel);
    ASSERT_EQ(Warnings.size(), 2u); // once per library and id
    EXPECT_NE(Warnings[0].find("VedoBmp"), std::string::npos);
    EXPECT_NE(Warnings[0].find("4321"), std::string::npos);
    EXPECT_NE(Warnings[1].find("ErrBmp"), std::string::npos);
    EXPECT_NE(Warnings[1].find("99"), std::string::npos);
}

TEST_F(HTMLNoteTest, PictureZeroWritesNoFileAndNoImage)
{
    THTMLNote Note("VedoBmp");
    const size_t FilesBefore =
        static_cast<size_t>(std::distance(fs::directory_iterator(NotesDir), fs::directory_iterator()));
    EXPECT_EQ(SaveResourceBitmap("VedoBmp", 0), "");
    const auto Rows = Appended(Note, [&] {
        Note.AddTitleTable("P", 10, 0, 0.5, "C");
        Note.AddWarningRow(0, "x", "y");
        Note.AddImage("");
    });
    EXPECT_EQ(Rows[2], "<td width=\"15%\" align=center></td>");
    EXPECT_EQ(Rows[14], "<td  align=center></td>");
    EXPECT_EQ(Rows[22], "<td></td>");
    // Only the pass picture of the title table was added.
    const size_t FilesAfter =
        static_cast<size_t>(std::distance(fs::directory_iterator(NotesDir), fs::directory_iterator()));
    EXPECT_EQ(FilesAfter, FilesBefore + 1);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(HTMLNoteTest, EveryUseRewritesThePicture)
{
    THTMLNote Note("VedoBmp");
    const fs::path Picture = NotesDir / "imgErrBmp_7.bmp";
    EXPECT_EQ(SaveResourceBitmap("ErrBmp", 7), "./imgErrBmp_7.bmp");
    std::ofstream(Picture, std::ios::binary | std::ios::trunc) << "spoiled";
    Note.AddWarningRow(7, "a", "b");
    EXPECT_EQ(ReadFile(Picture), std::string("BM\x07\0", 4));
}

// A module's pictures go into a report folder once for the run: two reports in a row leave
// the files they found (the same inode: nothing was written), a picture deleted between two
// reports comes back, a second folder gets its own copies, and a module loaded anew writes its
// pictures again. Every file holds the module's bytes.
TEST_F(HTMLNoteTest, AModulePictureIsWrittenOncePerFolder)
{
    BitmapLib = LoadResourceLibrary("VedoBmp", ProgramFolder());
    auto Report = [] {
        THTMLNote Note("VedoBmp"); // the background, 1269
        Note.AddImage(SaveResourceBitmap("VedoBmp", 388));
        Note.AddImage(SaveResourceBitmap("VedoBmp", 388));
        Note.EndDocument();
    };
    auto Inode = [](const fs::path& File) {
        struct stat Status{};
        return ::stat(File.c_str(), &Status) == 0 ? Status.st_ino : ino_t(0);
    };
    auto Holds = [this](const fs::path& Folder, uint16_t Id) {
        const std::optional<std::vector<uint8_t>> Bytes = BitmapLib->Picture(Id);
        return Bytes && ReadFile(Folder / ("imgVedoBmp_" + std::to_string(Id) + ".bmp")) ==
                            std::string(Bytes->begin(), Bytes->end());
    };
    const fs::path First = NotesDir;
    const fs::path Background = First / "imgVedoBmp_1269.bmp";
    const fs::path Pass = First / "imgVedoBmp_388.bmp";

    Report();
    ASSERT_TRUE(Holds(First, 1269) && Holds(First, 388));
    const ino_t BackgroundFile = Inode(Background), PassFile = Inode(Pass);
    ASSERT_NE(BackgroundFile, ino_t(0));
    Report();
    EXPECT_EQ(Inode(Background), BackgroundFile);
    EXPECT_EQ(Inode(Pass), PassFile);

    fs::remove(Pass);
    Report();
    EXPECT_TRUE(Holds(First, 388));
    EXPECT_EQ(Inode(Background), BackgroundFile);

    NotesDir = Root / "second";
    Report();
    EXPECT_TRUE(Holds(NotesDir, 1269) && Holds(NotesDir, 388));
    EXPECT_EQ(Inode(Background), BackgroundFile);

    NotesDir = First;
    BitmapLib = LoadResourceLibrary("VedoBmp", ProgramFolder());
    Report();
    EXPECT_NE(Inode(Background), BackgroundFile);
    EXPECT_TRUE(Holds(First, 1269));
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(HTMLNoteTest, EndDocumentCreatesTheFolderAndKeepsTheLines)
{
    THTMLNote Note("VedoBmp");
    Note.AddText("Łódź");
    fs::remove_all(NotesDir);
    Note.EndDocument();
    ASSERT_GE(Note.Lines.size(), 2u);
    EXPECT_EQ(Note.Lines[Note.Lines.size() - 2], "</body>");
    EXPECT_EQ(Note.Lines.back(), "</html>");

    const std::string Bytes = ReadFile(NotesDir / "Note.html");
    EXPECT_NE(Bytes.find("\r\n<tr><td>\r\n\xA3\xF3"
                         "d\xBC\r\n</td></tr>\r\n"),
              std::string::npos);
    EXPECT_EQ(Bytes.substr(Bytes.size() - 18), "</body>\r\n</html>\r\n");
    EXPECT_FALSE(fs::exists(NotesDir / "Note.html.tmp"));
}

TEST_F(HTMLNoteTest, FolderThatCannotBeCreatedNamesIt)
{
    THTMLNote Note("VedoBmp");
    std::ofstream(Root / "plain-file") << "x";
    NotesDir = Root / "plain-file" / "notes";
    try {
        Note.EndDocument();
        ADD_FAILURE() << "no error";
    } catch (const ReportWriteError& Error) {
        EXPECT_NE(std::string(Error.what()).find(NotesDir.string()), std::string::npos) << Error.what();
    }
    EXPECT_THROW(SaveResourceBitmap("VedoBmp", 388), ReportWriteError);
    EXPECT_THROW(THTMLNote("VedoBmp"), ReportWriteError);
}

TEST_F(HTMLNoteTest, FailedSaveLeavesTheOldReport)
{
    THTMLNote Note("VedoBmp");
    std::ofstream(NotesDir / "Note.html", std::ios::binary) << "old report";
    // A file-size limit below the page makes its write fail part way, as a full disk does.
    struct rlimit Old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &Old), 0);
    const auto OldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit Small = Old;
    Small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &Small), 0);
    try {
        Note.EndDocument();
        ADD_FAILURE() << "no error";
    } catch (const ReportWriteError& Error) {
        EXPECT_NE(std::string(Error.what()).find(NotesDir.string()), std::string::npos) << Error.what();
    }
    setrlimit(RLIMIT_FSIZE, &Old);
    std::signal(SIGXFSZ, OldSignal);
    EXPECT_EQ(ReadFile(NotesDir / "Note.html"), "old report");
    for (const auto& Entry : fs::directory_iterator(NotesDir))
        EXPECT_NE(Entry.path().filename().string()[0], '.') << "a temporary is left: " << Entry.path();
}

// Links planted in the report folder, at any name the writer uses or used to use, are never
// followed: the files they point to stay as they were, and the report is written.
TEST_F(HTMLNoteTest, PlantedLinksAreNeverFollowed)
{
    const fs::path Outside = Root / "outside";
    fs::create_directories(Outside);
    for (const char* Name : {"Note.html.tmp", "Note.html", "imgVedoBmp_1269.bmp", "imgErrBmp_7.bmp",
                             ".Note.html.tmp", "imgVedoBmp_1269.bmp.tmp"}) {
        SCOPED_TRACE(Name);
        fs::remove_all(NotesDir);
        fs::create_directories(NotesDir);
        const fs::path Target = Outside / (std::string(Name) + ".target");
        std::ofstream(Target, std::ios::binary | std::ios::trunc) << "precious";
        fs::create_symlink(Target, NotesDir / Name);
        THTMLNote Note("VedoBmp");
        Note.AddWarningRow(7, "a", "b");
        Note.EndDocument();
        EXPECT_EQ(ReadFile(Target), "precious");
        EXPECT_NE(ReadFile(NotesDir / "Note.html").find("</html>"), std::string::npos);
        EXPECT_EQ(ReadFile(NotesDir / "imgVedoBmp_1269.bmp"), std::string("BM\xF5\x04", 4));
    }
}

TEST_F(HTMLNoteTest, UnwritableFolderLeavesTheOldReport)
{
    THTMLNote Note("VedoBmp");
    std::ofstream(NotesDir / "Note.html", std::ios::binary) << "old report";
    fs::permissions(NotesDir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    if (std::ofstream(NotesDir / "probe")) {
        fs::remove(NotesDir / "probe");
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    try {
        Note.EndDocument();
        ADD_FAILURE() << "no error";
    } catch (const ReportWriteError& Error) {
        EXPECT_NE(std::string(Error.what()).find(NotesDir.string()), std::string::npos) << Error.what();
    }
    EXPECT_EQ(ReadFile(NotesDir / "Note.html"), "old report");
}

// The relation table of the rigid joints' check lines: the sign that is true of the values,
// blue (status 3) when the relation asked for holds, orange (4) when not.
TEST_F(HTMLNoteTest, RelationCheckWritesTheTrueSignAndItsColour)
{
    const struct
    {
        uint8_t Relation;
        double Left, Right;
        const char* Sign;
        int Status;
    } Cases[] = {
        {2, 5, 5, "@>", 4}, // "<" asked, equal values: ">" and orange
        {1, 5, 5, "@Ł", 3}, // "<=" holds at equality
        {4, 3, 5, "@<", 4}, // ">" asked, left below
        {3, 6, 5, "@ł", 3},
        {0, 1, 2, "", 4},   // no relation: no sign, never holds
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(int(Case.Relation));
        THTMLNote Note("VedoBmp");
        const auto Row =
            Appended(Note, [&] { Note.AddRelationCheck("x{1}", "a", "b", Case.Left, Case.Right, Case.Relation); });
        THTMLNote Expected("VedoBmp");
        const auto Wanted = Appended(
            Expected, [&] { Expected.AddCheckRow("x{1}", std::string("a ") + Case.Sign + " b", "", Case.Status); });
        EXPECT_EQ(Row, Wanted);
    }
}

TEST_F(HTMLNoteTest, RangeCheckWritesBothSignsTheBoldValueAndItsOwnTable)
{
    const double b = 150;
    const struct
    {
        double x;
        uint8_t Upper;
        const char* Line;
        const char* Color;
        const char* Picture;
    } Cases[] = {
        {120, 1, "0.7*b{fb} @Ł <b>120</b> @Ł b{fb}", "#24b8ff", "1216"},
        {160, 1, "0.7*b{fb} @Ł <b>160</b> @> b{fb}", "#ff9e3e", "1217"},
        {120, 0, "0.7*b{fb} @Ł <b>120</b>  b{fb}", "#ff9e3e", "1217"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.x);
        THTMLNote Note("VedoBmp");
        const std::string x = Case.x == 120 ? "120" : "160";
        const auto Rows = Appended(Note, [&] {
            Note.AddRangeCheck("b{et}", "0.7*b{fb}", x, "b{fb}", 0.7 * b, Case.x, b, 1, Case.Upper);
        });
        const std::vector<std::string> Expected = {
            "<table width=\"100%\" BGCOLOR=" + std::string(Case.Color) + ">",
            "<tr>",
            "<td width=\"30%\">" + MarkupToHtml("b{et}") + "</td>",
            "<td width=\"60%\" align=center>" + MarkupToHtml(Case.Line) + "</td>",
            "<td width=\"10%\" align=center><img src=\"./imgVedoBmp_" + std::string(Case.Picture) + ".bmp\"/></td>",
            "</tr>",
            "</table>",
        };
        EXPECT_EQ(Rows, Expected);
        EXPECT_NE(Rows[3].find("<b>" + x + "</b>"), std::string::npos) << Rows[3];
    }
    // A lower relation outside the table writes no sign at all.
    THTMLNote Note("VedoBmp");
    const auto Rows = Appended(Note, [&] { Note.AddRangeCheck("b", "l", "m", "u", 1, 2, 3, 0, 1); });
    EXPECT_EQ(Rows[3], "<td width=\"60%\" align=center>" + MarkupToHtml("l  <b>m</b>  u") + "</td>");
}

TEST_F(HTMLNoteTest, HeadingTextHasNoNumberNoAnchorAndNoteBitmapsComeFromTheWritersLibrary)
{
    THTMLNote Note("VedoBmp");
    Note.AddChapter("Chapter");
    const auto Lines = Appended(Note, [&] { Note.AddHeadingText(4, "Połączenie {1}"); });
    ASSERT_EQ(Lines.size(), 1u);
    EXPECT_EQ(Lines[0], "<h4>" + ToIso88592("Połączenie {1}") + "</h4>");
    EXPECT_EQ(Note.SectionCount, 0);
    EXPECT_THROW(Note.AddHeadingText(7, "x"), std::invalid_argument);
    EXPECT_EQ(Note.SaveNoteBitmap(1216), "./imgVedoBmp_1216.bmp");
    EXPECT_EQ(ReadFile(NotesDir / "imgVedoBmp_1216.bmp"), std::string("BM\xC0\x04", 4)); // 1216 = 0x04C0
}

// A check that is not complete shows its own verdict and the line that says what is missing,
// whatever its largest computed ratio; without a verdict the table is the one above.
TEST_F(HTMLNoteTest, TitleTableWithAVerdictOfItsOwn)
{
    static_cast<TMemoryLibrary*>(BitmapLib.get())->Pictures[9820] = PictureBytes(9820);
    THTMLNote Plain("VedoBmp");
    THTMLNote Same("VedoBmp");
    const auto Without = Appended(Plain, [&] { Plain.AddTitleTable("Prog", 10, 441, 0.6594, "EC3"); });
    const auto Unset = Appended(Same, [&] { Same.AddTitleTable("Prog", 10, 441, 0.6594, "EC3", std::nullopt); });
    EXPECT_EQ(Without, Unset);
    EXPECT_NE(Without[5].find("_643.bmp"), std::string::npos);

    THTMLNote Note("VedoBmp");
    const auto Rows = Appended(Note, [&] {
        Note.AddTitleTable("Prog", 10, 441, 0.6594, "EC3",
                           THTMLNote::TVerdict{9820, "incomplete, not computed: the tension zone"});
    });
    ASSERT_EQ(Rows.size(), Without.size());
    EXPECT_EQ(Rows[3], "<td class= \"tittle\" width=\"60%\" align=center>Bolts<br>incomplete, not computed: the "
                       "tension zone</td>");
    EXPECT_EQ(Rows[4], "<td  rowspan=\"2\">Largest ratio:  0.66</td>");
    EXPECT_EQ(Rows[5], "<td  rowspan=\"2\" align=center><img src=\"./imgVedoBmp_9820.bmp\"/></td>");
    for (size_t i = 0; i < Rows.size(); ++i)
    {
        if (i != 3 && i != 5)
        {
            EXPECT_EQ(Rows[i], Without[i]) << i;
        }
    }
}
