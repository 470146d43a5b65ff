// The report skeleton: its shared tables, the picture numbers of the section series, the
// section slots and the force lines.
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "BoltsGroup.h"
#include "ConnectionNote.h"
#include "GeometryMessages.h"
#include "NoteFixture.h"
#include "Plate.h"
#include "Profile.h"
#include "RatioMarks.h"

namespace fs = std::filesystem;

namespace {

// The smallest program report: a title block and no drawing.
class TTestNote : public TConnectionNote
{
public:
    using TConnectionNote::TConnectionNote;
    void WriteHeader() override { Note.AddTitleTable("Test", 213, 0, 0.5, "PN-90/B-03200"); }
    void WriteDrawing() override { Note.AddImage(""); }
};

template <typename TAction> std::vector<std::string> Appended(THTMLNote& Note, TAction Action)
{
    const size_t Before = Note.Lines.size();
    Action();
    return std::vector<std::string>(Note.Lines.begin() + static_cast<std::ptrdiff_t>(Before),
                                    Note.Lines.end());
}

// The cells of the row that follows the Index-th "<tr ...>" line of Lines.
std::vector<std::string> RowCells(const std::vector<std::string>& Lines, size_t Index)
{
    size_t Seen = 0;
    std::vector<std::string> Cells;
    bool Inside = false;
    for (const std::string& Line : Lines) {
        if (Line.rfind("<tr", 0) == 0) {
            if (Inside) break;
            if (Seen++ == Index) Inside = true;
            continue;
        }
        if (Line == "</tr>" && Inside) break;
        if (Inside && Line.rfind("<td", 0) == 0) Cells.push_back(Line);
    }
    return Cells;
}

// The symbol column of every data row in Lines.
std::vector<std::string> DataSymbols(const std::vector<std::string>& Lines)
{
    std::vector<std::string> Symbols;
    const std::string Head = "<td width=\"15%\">";
    for (const std::string& Line : Lines)
        if (Line.rfind(Head, 0) == 0) Symbols.push_back(Line.substr(Head.size(), Line.size() - Head.size() - 5));
    return Symbols;
}

const std::string Mm = "<span style=\"font-family:Times New Roman\"><i>[mm]</i></span>";

} // namespace

class ConnectionNoteTest : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        NoteStrings->Strings.insert({{25, "Dane"},
                                     {26, "Komunikaty"},
                                     {27, "Obciążenia"},
                                     {28, "Wyniki"},
                                     {29, "Materiał"},
                                     {42, "Klasa śrub"},
                                     {54, "Siła podłużna"},
                                     {55, "Siła poprzeczna"},
                                     {68, "Moment"},
                                     {70, "Mimośród"},
                                     {240, "Gatunek"},
                                     {242, "Biuro"},
                                     {250, "Śruba"},
                                     {251, "Śruba użytkownika"},
                                     {300, "Blacha"}});
        auto* Pictures = static_cast<TMemoryLibrary*>(BitmapLib.get());
        for (const uint16_t Id : {387, 449, 451, 476, 480, 642})
            Pictures->Pictures[Id] = PictureBytes(Id);
    }
};

TEST_F(ConnectionNoteTest, BoltDataRowsFollowTheCodeAndTheShortForm)
{
    const struct
    {
        const char* Name;
        bool EC3;
        bool ShortData;
        uint8_t UserClass; // 17 makes the bolt a user bolt named "<b>M&M"
        std::vector<std::string> Symbols;
    } Cases[] = {
        {"PN-90 full", false, false, 0,
         {"Gatunek", "R<sub>e</sub> =", "R<sub>m</sub> =", "d =", "d<sub>0</sub> =", "A =", "A<sub>s</sub> =",
          "w =", "k =", "a<sub>1</sub> =", "a<sub>2</sub> =", "a =", "a<sub>3</sub> ="}},
        {"EC3 full", true, false, 0,
         {"Gatunek", "f<sub>yb</sub> =", "f<sub>ub</sub> =", "d =", "d<sub>0</sub> =", "A =", "A<sub>s</sub> =",
          "w =", "k =", "e<sub>1</sub> =", "e<sub>2</sub> =", "p<sub>1</sub> =", "p<sub>2</sub> ="}},
        {"PN-90 short", false, true, 0, {"Gatunek", "d ="}},
        {"EC3 short", true, true, 0, {"Gatunek", "d ="}},
        {"user bolt", false, true, 17, {"Śruba", "d ="}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TBoltsGroup> Group;
        if (Case.EC3)
            Group = std::make_unique<TBoltsGroupEC3>();
        else
            Group = std::make_unique<TBoltsGroupPN90>();
        if (Case.UserClass == 17) {
            Group->Bolt->SetBoltClass(17);
            Group->Bolt->Name = "<b>M&M";
        }
        TTestNote Report(Case.ShortData, false, false);
        const auto Lines = Appended(Report.Note, [&] { Report.WriteBoltData(*Group); });
        EXPECT_EQ(DataSymbols(Lines), Case.Symbols);
        // The class row: its label and the bolt's name, escaped when a user chose it.
        ASSERT_GE(Lines.size(), 5u);
        EXPECT_EQ(Lines[2], Case.UserClass == 17 ? "<td width=\"57%\">Śruba użytkownika</td>"
                                                 : "<td width=\"57%\">Klasa śrub</td>");
        EXPECT_EQ(Lines[4], Case.UserClass == 17 ? "<td width=\"8%\" align=\"center\">&lt;b&gt;M&amp;M</td>"
                                                 : "<td width=\"8%\" align=\"center\">4.6</td>");
    }
}

TEST_F(ConnectionNoteTest, BoltDistancesAreTheGroupsOwn)
{
    TBoltsGroupEC3 Group;
    Group.EndDistance = 41;
    Group.EdgeDistance = 32;
    Group.RowSpacing = 73;
    Group.ColumnSpacing = 84;
    TTestNote Report(false, false, false);
    const auto Lines = Appended(Report.Note, [&] { Report.WriteBoltData(Group); });
    // Thirteen rows of nine lines; the value is the fifth line of its row.
    ASSERT_EQ(Lines.size(), 13u * 9u);
    std::vector<std::string> Values;
    for (size_t Row = 9; Row < 13; ++Row) Values.push_back(Lines[Row * 9 + 4]);
    const std::string Open = "<td width=\"8%\" align=\"center\">";
    EXPECT_EQ(Values, (std::vector<std::string>{Open + "41.00</td>", Open + "32.00</td>", Open + "73.00</td>",
                                                Open + "84.00</td>"}));
}

TEST_F(ConnectionNoteTest, SectionTableColumnsFollowTheFamily)
{
    const struct
    {
        const char* Name;
        uint8_t Series;
        bool EC3;
        std::vector<std::string> Headers; // the dimension symbols after the picture cell
        size_t Values;
        size_t Strengths;
    } Cases[] = {
        {"I section, PN-90", 2, false,
         {"<td>h<sub>b</sub></td>", "<td>b<sub>fb</sub></td>", "<td>t<sub>fb</sub></td>", "<td>t<sub>wb</sub></td>",
          "<td>R<sub>b</sub></td>"},
         5, 3},
        {"rectangular tube, EC3", 47, true,
         {"<td>h<sub>b</sub></td>", "<td>b<sub>b</sub></td>", "<td>t<sub>b</sub></td>"}, 3, 2},
        {"round tube, EC3", 45, true, {"<td>d<sub>b</sub></td>", "<td>t<sub>b</sub></td>"}, 2, 2},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        std::unique_ptr<TProfile> Profile;
        if (Case.EC3)
            Profile = std::make_unique<TProfileEC3>();
        else
            Profile = std::make_unique<TProfilePN90>();
        Profile->SetSeries(Case.Series);
        Profile->Name = "X 100";
        TTestNote Report(false, false, false);
        const auto Lines = Appended(Report.Note, [&] { Report.WriteSectionTable("Belka", "b", *Profile); });
        auto Headers = RowCells(Lines, 1);
        ASSERT_FALSE(Headers.empty());
        EXPECT_EQ(Headers.front().rfind("<td rowspan=\"4\"><img src=\"./imgVedoBmp_", 0), 0u);
        Headers.erase(Headers.begin());
        EXPECT_EQ(Headers, Case.Headers);
        EXPECT_EQ(RowCells(Lines, 2).size(), Case.Values);
        EXPECT_EQ(RowCells(Lines, 3).size(), 5u);
        EXPECT_EQ(RowCells(Lines, 4).size(), 5u);
        // Material label, grade label, then the strength symbols; the grade and its values.
        EXPECT_EQ(RowCells(Lines, 5).size(), 2 + Case.Strengths);
        EXPECT_EQ(RowCells(Lines, 6).size(), 1 + Case.Strengths);
        EXPECT_EQ(Lines[2], "<td colspan=\"6\"><b>Belka X 100</b></td>");
        EXPECT_EQ(Lines[Lines.size() - 2], "</table>");
        EXPECT_EQ(Lines.back(), "<br>");
    }
}

TEST_F(ConnectionNoteTest, SectionTableShowsTheRoundTubesWallAndTheGrade)
{
    TProfilePN90 Profile;
    Profile.SetSeries(45);
    Profile.Height = 168.3;
    Profile.FlangeThickness = 8;
    Profile.Name = "RO 168.3x8";
    Profile.Material->GradeName = "S<355>";
    TTestNote Report(false, false, false);
    const auto Lines = Appended(Report.Note, [&] { Report.WriteSectionTable("Słup", "c", Profile); });
    EXPECT_EQ(RowCells(Lines, 2),
              (std::vector<std::string>{"<td>168.30" + Mm + "</td>", "<td>8.00" + Mm + "</td>"}));
    EXPECT_EQ(RowCells(Lines, 6).front(), "<td>S&lt;355&gt;</td>");
    EXPECT_EQ(RowCells(Lines, 5),
              (std::vector<std::string>{"<td rowspan=\"2\">Materiał</td>", "<td>Gatunek</td>",
                                        "<td>f<sub>d</sub></td>", "<td>R<sub>e</sub></td>",
                                        "<td>R<sub>m</sub></td>"}));
    // The two-blank row of the grade, as the pages were always written.
    EXPECT_NE(std::find(Lines.begin(), Lines.end(), "<tr  align=center>"), Lines.end());
}

TEST_F(ConnectionNoteTest, ElementTableEscapesUserNamesAndLeavesAMissingIconOut)
{
    TProfileEC3 Profile;
    Profile.SetSeries(20); // a series without an icon
    Profile.Name = "Mój \"profil\" <1>";
    Profile.Material->GradeName = "S&P";
    TTestNote Report(false, false, false);
    const auto Lines = Appended(Report.Note, [&] { Report.WriteElementTable("Słup", Profile); });
    ASSERT_EQ(Lines.size(), 18u);
    EXPECT_EQ(Lines[3], "<P ALIGN=CENTER>Słup</P>");
    EXPECT_EQ(Lines[8], "<P ALIGN=CENTER></P>");
    EXPECT_EQ(Lines[11], "<P ALIGN=CENTER>Mój &quot;profil&quot; &lt;1&gt;</P>");
    EXPECT_EQ(Lines[14], "<P ALIGN=CENTER>S&amp;P</P>");
    EXPECT_TRUE(Warnings.empty());
    EXPECT_FALSE(fs::exists(NotesDir / "imgVedoBmp_0.bmp"));

    Profile.SetSeries(0);
    const auto WithIcon = Appended(Report.Note, [&] { Report.WriteElementTableRes(29, Profile); });
    EXPECT_EQ(WithIcon[3], "<P ALIGN=CENTER>Materiał</P>");
    EXPECT_EQ(WithIcon[8], "<P ALIGN=CENTER><img src=\"./imgVedoBmp_476.bmp\"/></P>");
}

TEST_F(ConnectionNoteTest, ProjectInfoEscapesItsValuesAndShowsTheLogoOnlyWhenThere)
{
    ProjectInfo.Office = "Biuro <A&B>";
    ProjectInfo.Investor = "Gmina \"Łódź\"";
    ProjectInfo.Logo = "Logo.png";
    for (const bool Logo : {false, true}) {
        SCOPED_TRACE(Logo ? "with a logo" : "without a logo");
        ProjectInfo.LogoExist = Logo;
        TTestNote Report(false, false, false);
        const auto Lines = Appended(Report.Note, [&] { Report.WriteProjectInfo(); });
        std::vector<std::string> First = {"<td width=\"20%\">Biuro</td>",
                                          "<td width=\"70%\">Biuro &lt;A&amp;B&gt;</td>"};
        if (Logo) First.push_back("<td width=\"10%\" rowspan=\"5\"><img src=\"./Logo.png\"/></td>");
        EXPECT_EQ(RowCells(Lines, 0), First);
        EXPECT_EQ(RowCells(Lines, 1), (std::vector<std::string>{"<td></td>", "<td>Gmina &quot;Łódź&quot;</td>"}));
        for (size_t Row = 2; Row < 5; ++Row) EXPECT_EQ(RowCells(Lines, Row).size(), 2u);
        EXPECT_EQ(Lines.size(), 2u + First.size() + 4u * 4u + 2u);
        EXPECT_EQ(Lines.back(), "</table>");
    }
}

TEST_F(ConnectionNoteTest, PlateTableShowsTheCornerCutOnlyForTheStiffenerPicture)
{
    TStiffPN90 Stiff;
    Stiff.Snip4 = 20;
    TPlatePN90 Plate;
    Plate.Length = 150;
    {
        TTestNote Report(false, false, false);
        const auto Lines = Appended(Report.Note, [&] { Report.WritePlateTable(300, Stiff, "s", 387); });
        EXPECT_EQ(Lines[2], "<td colspan=\"5\"><b>Blacha</b></td>");
        EXPECT_EQ(RowCells(Lines, 1),
                  (std::vector<std::string>{"<td rowspan=\"2\"><img src=\"./imgVedoBmp_387.bmp\"/></td>",
                                            "<td>l<sub>s</sub></td>", "<td>h<sub>s</sub></td>",
                                            "<td>t<sub>s</sub></td>", "<td>c<sub>s</sub></td>"}));
        EXPECT_EQ(RowCells(Lines, 2).back(), "<td>20.00" + Mm + "</td>");
        EXPECT_EQ(RowCells(Lines, 3).size(), 5u);
        EXPECT_EQ(Lines.back(), "</table>"); // no break after a plate
    }
    {
        TTestNote Report(false, false, false);
        const auto Lines = Appended(Report.Note, [&] { Report.WritePlateTable(300, Plate, "p", 642); });
        EXPECT_EQ(RowCells(Lines, 1).size(), 4u);
        EXPECT_EQ(RowCells(Lines, 2),
                  (std::vector<std::string>{"<td>150.00" + Mm + "</td>", "<td>130.00" + Mm + "</td>",
                                            "<td>10.00" + Mm + "</td>"}));
    }
    {
        // A stiffener shown with another picture is a plate like any other.
        TTestNote Report(false, false, false);
        const auto Lines = Appended(Report.Note, [&] { Report.WritePlateTable(300, Stiff, "p", 0); });
        EXPECT_EQ(RowCells(Lines, 1).front(), "<td rowspan=\"2\"></td>");
        EXPECT_EQ(RowCells(Lines, 1).size(), 4u);
    }
    {
        TTestNote Report(false, false, false);
        const size_t Before = Report.Note.Lines.size();
        try {
            Report.WritePlateTable(300, Plate, "p", 387);
            ADD_FAILURE() << "a plain plate was taken for a stiffener";
        } catch (const std::invalid_argument& Error) {
            EXPECT_NE(std::string(Error.what()).find("WritePlateTable"), std::string::npos) << Error.what();
        }
        EXPECT_EQ(Report.Note.Lines.size(), Before);
    }
}

TEST_F(ConnectionNoteTest, ForceLinesWriteOnlyTheBlocksGiven)
{
    TTestNote Report(false, false, false);
    EXPECT_TRUE(Appended(Report.Note, [&] { Report.WriteForces("", "", 1000, 2000, 3000, 10, "", 0); }).empty());
    EXPECT_TRUE(Appended(Report.Note, [&] { Report.WriteForceLines("", "", "", 10, 0); }).empty());

    // N = 12.5 kN, V = 40 kN, e0 = 75 mm, M = 3 kNm, in the internal N and mm; a name with
    // '%' prints as it is.
    const auto All =
        Appended(Report.Note, [&] { Report.WriteForces("N{%s}", "V{Ed}", 12500, 40000, 3e6, 75, "M{e}", 70); });
    THTMLNote Expected("VedoBmp");
    const auto Wanted = Appended(Expected, [&] {
        Expected.AddTextRes(54);
        Expected.AddFormula("N{%s} = " + Units->FormatWithUnitHtml(qForce, 12500));
        Expected.AddTextRes(55);
        Expected.AddFormula("V{Ed} = " + Units->FormatWithUnitHtml(qForce, 40000));
        Expected.AddTextRes(70);
        Expected.AddFormula("e{0} = " + Units->FormatWithUnitHtml(qLength, 75));
        Expected.AddTextRes(68);
        Expected.AddFormula("M{e} = " + Units->FormatWithUnitHtml(qForce, 40000) + "*" +
                            Units->FormatWithUnitHtml(qLength, 75) + " = " + Units->FormatWithUnitHtml(qMoment, 3e6));
    });
    EXPECT_EQ(All, Wanted);
    // The values as the default units print them.
    std::string Page;
    for (const std::string& Line : All) Page += Line + "\n";
    EXPECT_NE(Page.find("N<sub>%s</sub> = 12.50"), std::string::npos) << Page;
    EXPECT_NE(Page.find(" = 3.00"), std::string::npos) << Page;

    const auto Lines = Appended(Report.Note, [&] { Report.WriteForceLines("", "V = 1", "M = 2", 75, 0); });
    const auto WantedLines = Appended(Expected, [&] {
        Expected.AddTextRes(55);
        Expected.AddFormula("V = 1");
        Expected.AddTextRes(68);
        Expected.AddFormula("M = 2");
    });
    EXPECT_EQ(Lines, WantedLines);
}

TEST_F(ConnectionNoteTest, SectionSlotsWriteTheirHeadingsAndARestartRepeatsTheBytes)
{
    TTestNote Report(false, false, false);
    const auto Write = [&] {
        Report.WriteHeader();
        Report.WriteData();
        Report.WriteWarnings();
        Report.WriteLoads();
        Report.WriteResults();
    };
    Write();
    const std::vector<std::string> First = Report.Note.Lines;

    THTMLNote Expected("VedoBmp");
    Expected.AddTitleTable("Test", 213, 0, 0.5, "PN-90/B-03200");
    for (const uint16_t Id : {25, 26, 27, 28}) {
        Expected.AddHeading(2, Id);
        Expected.AddBreak();
    }
    EXPECT_EQ(First, Expected.Lines);

    Report.RestartDocument();
    Write();
    EXPECT_EQ(Report.Note.Lines, First);
    Report.SaveNote();
    EXPECT_TRUE(fs::exists(NotesDir / "Note.html"));
}

// No messages: one break and no heading. A message prints its full sentence, or in the
// short form its two values joined by the relation sign in the report's mark-up.
TEST_F(ConnectionNoteTest, WarningsFullAndShort)
{
    TGeometryMessages Messages;
    {
        TTestNote Report(false, false, false);
        EXPECT_EQ(Appended(Report.Note, [&] { Report.WriteWarningList(Messages); }), std::vector<std::string>{"<br>"});
    }
    // e = 25 < e_min = 30, a dimension message with its picture.
    auto E = std::make_unique<TError>();
    E->Kind = 3;
    E->Value1 = 25;
    E->Value2 = 30;
    E->Name1 = E->Name1Html = "e";
    E->Name2 = "emin";
    E->Name2Html = "e{min}";
    E->Quantity = qLength;
    E->TextId = 12;
    E->PictureId = 7;
    E->Relation = relLess;
    const TError& Error = *E;
    Messages.List.push_back(std::move(E));
    for (bool Short : {false, true}) {
        SCOPED_TRACE(Short ? "short" : "full");
        TTestNote Report(false, Short, false);
        const std::string Condition = Short ? Units->FormatWithUnitHtml(qLength, 25) + " @< " +
                                                  Units->FormatWithUnitHtml(qLength, 30)
                                            : Error.GetReportText();
        EXPECT_EQ(Report.WarningCondition(Error), Condition);
        EXPECT_EQ(Condition.find("e{min}") != std::string::npos, !Short);
        const auto Lines = Appended(Report.Note, [&] { Report.WriteWarningList(Messages); });
        THTMLNote Expected("VedoBmp");
        const auto Wanted = Appended(Expected, [&] {
            Expected.AddHeading(2, 26);
            Expected.AddBreak();
            Expected.AddWarningRow(7, "Force in the bolt", Condition);
            Expected.AddBreak();
        });
        EXPECT_EQ(Lines, Wanted);
    }
}

// The title's ratio: the largest when all were computed; "not computed" when one was not and
// the others pass; a failure stays a failure beside an uncomputed check; a negative or
// infinite ratio never passes (as the window's largest ratio).
TEST_F(ConnectionNoteTest, TitleRatioKeepsFailuresAndMarksTheIncomplete)
{
    const struct
    {
        std::vector<double> Ratios;
        double Title;
    } Cases[] = {
        {{}, 0.0},
        {{0.4, 0.9}, 0.9},
        {{0.4, 1.0}, 1.0},
        {{0.4, kNotComputed, 0.7}, kNotComputed},
        {{kNotComputed}, kNotComputed},
        {{1.3, kNotComputed, 0.2}, 1.3},
        {{kNotComputed, 0.5, 2.0}, 2.0},
        {{0.5, -0.1}, std::numeric_limits<double>::infinity()},
        {{kNotComputed, std::numeric_limits<double>::infinity()}, std::numeric_limits<double>::infinity()},
    };
    for (const auto& Case : Cases) {
        const double Got = TitleRatio(Case.Ratios);
        if (std::isnan(Case.Title))
            EXPECT_TRUE(std::isnan(Got)) << Case.Ratios.size();
        else
            EXPECT_EQ(Got, Case.Title) << Case.Ratios.size();
    }
}

TEST_F(ConnectionNoteTest, RelationSignsInTheReportMarkup)
{
    const std::vector<std::pair<uint8_t, std::string>> Cases{
        {relGreater, " @> "}, {relGreaterEqual, " @ł "}, {relLess, " @< "}, {relLessEqual, " @Ł "}, {0, ""}, {5, ""}};
    for (const auto& [Relation, Mark] : Cases)
        EXPECT_EQ(RelationMarkup(Relation), Mark) << int(Relation);
}

TEST_F(ConnectionNoteTest, PictureNumbersOfTheSectionSeries)
{
    const struct
    {
        uint8_t Series;
        uint16_t Dimensioned;
        uint16_t Icon;
    } Cases[] = {
        {0, 441, 476},   {1, 441, 477},   {2, 441, 478},   {3, 441, 479},   {6, 441, 480},   {7, 441, 0},
        {8, 441, 481},   {9, 442, 482},   {10, 441, 483},  {11, 442, 484},  {12, 441, 485},  {13, 441, 486},
        {14, 442, 487},  {15, 442, 478},  {16, 442, 494},  {17, 442, 495},  {18, 442, 496},  {19, 441, 488},
        {20, 441, 0},    {21, 441, 489},  {24, 441, 492},  {25, 441, 480},  {26, 442, 493},  {27, 443, 505},
        {28, 443, 513},  {29, 444, 505},  {30, 453, 506},  {31, 453, 514},  {32, 454, 514},  {33, 445, 497},
        {35, 445, 498},  {36, 445, 0},    {37, 445, 0},    {38, 446, 446},  {39, 455, 501},  {40, 455, 501},
        {41, 455, 503},  {43, 455, 503},  {44, 456, 503},  {45, 451, 523},  {46, 451, 523},  {47, 449, 521},
        {48, 449, 522},  {49, 450, 522},  {50, 442, 493},  {51, 452, 0},    {52, 452, 0},    {53, 452, 525},
        {54, 452, 526},  {55, 452, 539},  {72, 452, 539},  {73, 0, 0},      {255, 0, 0},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(int(Case.Series));
        EXPECT_EQ(TConnectionNote::DimensionedSectionBitmapId(Case.Series), Case.Dimensioned);
        EXPECT_EQ(TConnectionNote::SectionIconBitmapId(Case.Series), Case.Icon);
    }
}

// N 10 kN and V 100 kN of a beam resolved into its axes: at 0° unchanged, at 90° N0 = V and
// V0 = −N; only the switched lines, each after its label.
TEST_F(ConnectionNoteTest, AxisForcesOfAnInclinedBeam)
{
    TTestNote Report(false, false, false);
    auto F = [&](double Value) { return Units->FormatWithUnitHtml(qForce, Value); };
    auto A = [&](double Value) { return Units->FormatWithUnitHtml(qAngle, Value); };
    const auto Level = Appended(Report.Note, [&] { Report.WriteAxisForces("d", "@a", 10e3, 100e3, 5e6, 0, true, true, true); });
    THTMLNote Expected("VedoBmp");
    const auto Wanted = Appended(Expected, [&] {
        Expected.AddTextRes(54);
        Expected.AddFormula("N{0} = N{d}*cos(@a) + V{d}*sin(@a) = " + F(10e3) + "*cos(" + A(0) + ") + " + F(100e3) +
                            "*sin(" + A(0) + ") = " + F(10e3));
        Expected.AddTextRes(55);
        Expected.AddFormula("V{0} = -N{d}*sin(@a) + V{d}*cos(@a) = -(" + F(10e3) + ")*sin(" + A(0) + ") + " + F(100e3) +
                            "*cos(" + A(0) + ") = " + F(100e3));
        Expected.AddTextRes(68);
        Expected.AddFormula("M{0} = M{d}= " + Units->FormatWithUnitHtml(qMoment, 5e6));
    });
    EXPECT_EQ(Level, Wanted);

    const auto Steep = Appended(Report.Note, [&] { Report.WriteAxisForces("k", "@a", 10e3, 100e3, 0, 90, true, true, false); });
    const auto WantedSteep = Appended(Expected, [&] {
        Expected.AddTextRes(54);
        Expected.AddFormula("N{0} = N{k}*cos(@a) + V{k}*sin(@a) = " + F(10e3) + "*cos(" + A(90) + ") + " + F(100e3) +
                            "*sin(" + A(90) + ") = " + F(100e3));
        Expected.AddTextRes(55);
        Expected.AddFormula("V{0} = -N{k}*sin(@a) + V{k}*cos(@a) = -(" + F(10e3) + ")*sin(" + A(90) + ") + " +
                            F(100e3) + "*cos(" + A(90) + ") = " + F(-10e3));
    });
    EXPECT_EQ(Steep, WantedSteep);
    const auto OnlyV = Appended(Report.Note, [&] { Report.WriteAxisForces("d", "@a", 1, 2, 3, 0, false, true, false); });
    const auto WantedV = Appended(Expected, [&] {
        Expected.AddTextRes(55);
        Expected.AddFormula("V{0} = -N{d}*sin(@a) + V{d}*cos(@a) = -(" + F(1) + ")*sin(" + A(0) + ") + " + F(2) +
                            "*cos(" + A(0) + ") = " + F(2));
    });
    EXPECT_EQ(OnlyV, WantedV);
}
