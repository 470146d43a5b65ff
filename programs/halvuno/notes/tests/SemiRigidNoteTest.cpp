// The sections both rigid end-plate joints print alike: the bolt data, the bracket table and the
// weld-point pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HalvunoBolts.h"
#include "JointParts.h"
#include "NoteFixture.h"
#include "SemiRigidNote.h"

namespace {

class SemiRigidNoteTest : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        NoteStrings->Strings.insert({{29, "[29]"}, {240, "[240]"}, {250, "[250]"}, {383, "[383]"}, {384, "[384]"}});
        static_cast<TMemoryLibrary*>(BitmapLib.get())->Pictures[2143] = PictureBytes(2143);
    }
};

template <typename TAction> std::vector<std::string> Appended(THTMLNote& Note, TAction Action)
{
    const size_t Before = Note.Lines.size();
    Action();
    return std::vector<std::string>(Note.Lines.begin() + static_cast<std::ptrdiff_t>(Before), Note.Lines.end());
}

// The symbol column of every data row.
std::vector<std::string> DataSymbols(const std::vector<std::string>& Lines)
{
    std::vector<std::string> Symbols;
    const std::string Head = "<td width=\"15%\">";
    for (const std::string& Line : Lines)
        if (Line.rfind(Head, 0) == 0)
            Symbols.push_back(Line.substr(Head.size(), Line.size() - Head.size() - 5));
    return Symbols;
}

std::string Page(const std::vector<std::string>& Lines)
{
    std::string Text;
    for (const std::string& Line : Lines)
        Text += Line + "\n";
    return Text;
}

TEST_F(SemiRigidNoteTest, BoltsDataFollowsTheCodeTheShortFormAndTheRows)
{
    const auto S = [](const char* Markup) { return MarkupToHtml(Markup) + " ="; };
    THTMLNote Note("VedoBmp");
    TSemiRigidNote Writer(Note);
    THalvunoBoltsPN90 Pn;
    Pn.Bolt->SetDiameter(20);
    Pn.RowSpacings.SetItem(0, 80);
    Pn.RowSpacings.SetItem(1, 180);
    const auto Full = Appended(Note, [&] { Writer.WriteBoltsData(false, Pn); });
    EXPECT_EQ(DataSymbols(Full), (std::vector<std::string>{"[240]", S("R{e}"), S("R{m}"), S("d"), S("d{0}"),
                                                           S("A"), S("A{s}"), S("w"), S("a{1}"), S("w{1}")}));
    const std::string Text = Page(Full);
    EXPECT_NE(Text.find(MarkupToHtml("[383]   m{1}=2; m{2}=2; m{3}=2")), std::string::npos) << Text;
    EXPECT_NE(Text.find(MarkupToHtml("[384]   a`{1}=" + Units->FormatWithUnitHtml(qLength, 80) + "; a`{2}=" +
                                     Units->FormatWithUnitHtml(qLength, 180))),
              std::string::npos)
        << Text;

    const auto Short = Appended(Note, [&] { Writer.WriteBoltsData(true, Pn); });
    EXPECT_EQ(DataSymbols(Short), (std::vector<std::string>{"[240]", S("d")}));

    // A user bolt and a row of four: its own labels and the w2 row.
    Pn.Bolt->SetBoltClass(UserBoltClass);
    Pn.BoltsInRow.SetItem(2, 4);
    const auto User = Appended(Note, [&] { Writer.WriteBoltsData(false, Pn); });
    EXPECT_EQ(DataSymbols(User).front(), "[250]");
    EXPECT_EQ(DataSymbols(User).back(), S("w{2}"));
    EXPECT_NE(Page(User).find(MarkupToHtml("m{3}=4")), std::string::npos) << Page(User);

    THalvunoBoltsEC3 En;
    const auto Ec = Appended(Note, [&] { Writer.WriteBoltsData(false, En); });
    EXPECT_EQ(DataSymbols(Ec)[1], S("f{yb}"));
    EXPECT_EQ(DataSymbols(Ec)[8], S("e{1}"));
    EXPECT_NE(Page(Ec).find(MarkupToHtml("p`{1}=")), std::string::npos) << Page(Ec);
}

TEST_F(SemiRigidNoteTest, BracketTableRepeatsTheFlangeThicknessInItsSixthColumn)
{
    THTMLNote Note("VedoBmp");
    TSemiRigidNote Writer(Note);
    TBracketPN90 Bracket(0);
    Bracket.SetPlateLength(250);
    Bracket.SetPlateHeight(150);
    Bracket.SetPlateThickness(6);
    Bracket.bf = 135;
    Bracket.tf = 10;
    const auto Rows = Appended(Note, [&] { Writer.WriteBracketTable(29, 2143, "bu", Bracket); });
    const auto L = [](double v) { return "<td>" + Units->FormatWithUnitHtml(qLength, v) + "</td>"; };
    ASSERT_GE(Rows.size(), 30u);
    EXPECT_EQ(Rows[0], "<table width=\"100%\" border=\"1\">");
    EXPECT_EQ(Rows[2], "<td colspan=\"7\"><b>[29]</b></td>");
    EXPECT_EQ(Rows[5], "<td rowspan=\"2\"><img src=\"./imgVedoBmp_2143.bmp\"/></td>");
    EXPECT_EQ(Rows[6], "<td>l<sub>bu</sub></td>");
    EXPECT_EQ(Rows[11], "<td>tr<sub>fbu</sub></td>");
    EXPECT_EQ(Rows[14], L(250));
    EXPECT_EQ(Rows[17], L(135));
    EXPECT_EQ(Rows[18], L(10));
    EXPECT_EQ(Rows[19], L(10)); // the sixth column: tf again
    EXPECT_EQ(Rows[22], "<td rowspan=\"2\">[29]</td>");
    EXPECT_EQ(Rows[24], "<td>f<sub>d</sub></td>");
    EXPECT_EQ(Rows[28], "<tr  align=center>");
    EXPECT_EQ(Rows.back(), "</table>");
}

TEST_F(SemiRigidNoteTest, WeldPointPicturesAreThoseOfThePointsTheServerMakes)
{
    const struct
    {
        uint8_t Upper, Lower;
        int Position;
        uint16_t Picture;
    } Cases[] = {{0, 0, 3, 1744}, {0, 0, 6, 1747}, {0, 1, 7, 1743}, {0, 2, 9, 1727}, {1, 0, 2, 1734},
                 {1, 1, 7, 1733}, {1, 2, 8, 1720}, {2, 0, 0, 1709}, {2, 1, 7, 1708}, {2, 2, 0, 1694},
                 {2, 2, 9, 1701}, {2, 2, 7, 0},    {0, 0, 2, 0},    {3, 0, 3, 0},    {0, 0, 10, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(TSemiRigidNote::WeldPointPicture(C.Upper, C.Lower, C.Position), C.Picture)
            << int(C.Upper) << "/" << int(C.Lower) << "/" << C.Position;
}

} // namespace
