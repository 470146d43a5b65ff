// The sections both codes of the truss-bar report write alike: the data with the gusset table,
// the drawing and the warnings. The string library answers "[id]", so the page shows which
// report strings were used; every picture is present.
#include "GeometryMessages.h"
#include "Global.h"
#include "PekoralNoteFixture.h"

namespace
{
using PekoralNoteTest = TPekoralNoteFixture;
using TTestNote = TCommonNote;

} // namespace

// The gusset table of the default PN-90 joint (plate 80 x 130 x 10, no cuts, St3SX): laid out
// as the other bordered tables, three strength columns.
TEST_F(PekoralNoteTest, GussetTableOfTheDefaultPn90Joint)
{
    TPekoralPN90 J;
    TTestNote N(J, false, false, false);
    const TTrussPlate& P = *J.Plate;
    auto& M = dynamic_cast<TSteelMaterialPN90&>(*P.Material);
    auto L = [](double V) { return "<td>" + Units->FormatWithUnitHtml(qLength, V) + "</td>\n"; };
    auto S = [](double V) { return "<td>" + Units->FormatWithUnitHtml(qStress, V) + "</td>\n"; };
    const std::string Expected =
        "<table width=\"100%\" border=\"1\">\n<tr align=center>\n<td colspan=\"8\"><b>" + Id(17) +
        "</b></td>\n</tr>\n<tr align=center>\n<td rowspan=\"2\"><img src=\"./imgVedoBmp_413.bmp\"/></td>\n"
        "<td>h<sub>p</sub></td>\n<td>l<sub>p</sub></td>\n<td>t<sub>p</sub></td>\n<td>c<sub>1</sub></td>\n"
        "<td>c<sub>2</sub></td>\n<td>c<sub>3</sub></td>\n<td>c<sub>4</sub></td>\n</tr>\n<tr align=center>\n" +
        L(P.Height) + L(P.Length) + L(P.Thickness) + L(P.Cut1) + L(P.Cut2) + L(P.Cut3) + L(P.Cut4) +
        "</tr>\n<tr align=center>\n<td rowspan=\"2\">" + Id(29) + "</td>\n<td>" + Id(240) +
        "</td>\n<td>f<sub>d</sub></td>\n<td>R<sub>e</sub></td>\n<td>R<sub>m</sub></td>\n</tr>\n"
        "<tr  align=center>\n<td>" + M.GradeName + "</td>\n" + S(M.Fd) + S(M.GetRe()) + S(M.Rm) +
        "</tr>\n</table>\n";
    EXPECT_EQ(Section(N, [&] { N.WriteGussetTable(); }), Expected);
    EXPECT_TRUE(std::filesystem::exists(NotesDir / "imgVedoBmp_413.bmp"));
}

// EN: two strength columns; the partial factors γM3 and γM3,ser only outside category A.
TEST_F(PekoralNoteTest, EnDataListsTwoStrengthsAndTheFactorsOfItsCategory)
{
    for (const uint8_t Category : {0, 1, 2}) {
        TPekoralEC3 J;
        J.Category = Category;
        TTestNote N(J, false, false, false);
        const std::string Table = Section(N, [&] { N.WriteGussetTable(); });
        EXPECT_EQ(Count(Table, "<td>f<sub>y</sub></td>") + Count(Table, "<td>f<sub>u</sub></td>"), 2u);
        EXPECT_EQ(Count(Table, "f<sub>d</sub>"), 0u);
        const std::string Data = Section(N, [&] { N.WriteData(); });
        EXPECT_NE(Data.find("<sub>M0</sub>"), std::string::npos) << Data;
        EXPECT_NE(Data.find("<sub>M2</sub>"), std::string::npos);
        EXPECT_EQ(Data.find("M3") != std::string::npos, Category != 0) << int(Category);
    }
}

// A bolted bar on a welded gusset: the bar's bolt data, then the weld heading with only the
// gusset weld's throat, labelled by the weld's kind.
TEST_F(PekoralNoteTest, BoltedBarOnWeldedGussetShowsOnlyTheGussetThroat)
{
    struct TCase { uint8_t WeldKind; int Label; };
    for (const TCase C : {TCase{0, 233}, TCase{1, 234}}) {
        TPekoralPN90 J;
        J.BarJointKind = jkBolts;
        J.PlateJointKind = jkWelds;
        J.PlateWeld->Kind = C.WeldKind;
        J.PlateWeld->Throat = 7;
        TTestNote N(J, false, false, false);
        const std::string Data = Section(N, [&] { N.WriteData(); });
        const size_t Bolts = Data.find(Id(97));
        const size_t Welds = Data.find(Id(24));
        ASSERT_NE(Bolts, std::string::npos);
        ASSERT_NE(Welds, std::string::npos);
        EXPECT_LT(Bolts, Welds);
        EXPECT_EQ(Data.find(Id(98)), std::string::npos);
        EXPECT_EQ(Data.find(Id(232)), std::string::npos);
        const size_t Row = Data.find(Id(C.Label), Welds);
        ASSERT_NE(Row, std::string::npos) << C.Label;
        EXPECT_NE(Data.find(Units->FormatValue(qLength, 7), Row), std::string::npos);
        EXPECT_EQ(Data.find(Id(C.Label == 233 ? 234 : 233)), std::string::npos);
    }
}

// The data rows of the bar's position, the chord as a plate with its picture and suffix, and
// the drawing as one picture.
TEST_F(PekoralNoteTest, DataRowsPlateChordAndDrawing)
{
    TPekoralPN90 J;
    J.Alpha = 45;
    J.Dx = 111;
    J.Dz = 66;
    J.MainElement->Kind = 1;
    TTestNote N(J, false, false, false);
    const std::string Data = Section(N, [&] { N.WriteData(); });
    for (const auto& [Label, Value] :
         {std::pair{291, Units->FormatValue(qAngle, 45)}, {287, Units->FormatValue(qLength, 111)},
          {288, Units->FormatValue(qLength, 66)}}) {
        const size_t Row = Data.find(Id(Label));
        ASSERT_NE(Row, std::string::npos) << Label;
        EXPECT_NE(Data.find(Value, Row), std::string::npos) << Label;
    }
    const size_t Chord = Data.find(Id(241));
    ASSERT_NE(Chord, std::string::npos);
    EXPECT_NE(Data.find("imgVedoBmp_748.bmp", Chord), std::string::npos);
    EXPECT_NE(Data.find("<sub>pm</sub>", Chord), std::string::npos);
    EXPECT_EQ(Section(N, [&] { N.WriteDrawing(); }).find("./PekoralDraw.bmp") != std::string::npos, true);
}

// Each switch changes only its own section, whatever the order of the others: the constructor
// takes data, warnings, results.
TEST_F(PekoralNoteTest, EachSwitchChangesOnlyItsSection)
{
    auto Sections = [this](bool Data, bool Warnings, bool Results) {
        TPekoralPN90 J;
        AddWarning(J);
        TTestNote N(J, Data, Warnings, Results);
        return std::pair{Section(N, [&] { N.WriteData(); }), Section(N, [&] { N.WriteWarnings(); })};
    };
    const auto Full = Sections(false, false, false);
    const auto ShortData = Sections(true, false, false);
    const auto ShortWarnings = Sections(false, true, false);
    const auto ShortResults = Sections(false, false, true);
    EXPECT_NE(ShortData.first, Full.first);
    EXPECT_EQ(ShortData.second, Full.second);
    EXPECT_EQ(ShortWarnings.first, Full.first);
    EXPECT_NE(ShortWarnings.second, Full.second);
    EXPECT_EQ(ShortResults, Full);
    // The gusset table is the same in both data variants.
    const auto Table = [](const std::string& Data) {
        const size_t From = Data.find("colspan=\"8\"");
        return Data.substr(From, Data.find("</table>", From) - From);
    };
    EXPECT_EQ(Table(ShortData.first), Table(Full.first));
}

// Without messages only a break; names of the user's sections are escaped.
TEST_F(PekoralNoteTest, NoWarningsWriteABreakAndNamesAreEscaped)
{
    TPekoralPN90 J;
    J.Diagonal->Profile->Name = "L<80>&\"x\"";
    TTestNote N(J, true, false, false);
    EXPECT_EQ(Section(N, [&] { N.WriteWarnings(); }).find(Id(26)), std::string::npos);
    const std::string Data = Section(N, [&] { N.WriteData(); });
    EXPECT_EQ(Data.find("L<80>"), std::string::npos);
    EXPECT_NE(Data.find("L&lt;80&gt;&amp;&quot;x&quot;"), std::string::npos) << Data;
}
