// The sections of the beam-to-beam report both codes write alike: the title block and its
// verdict, the drawing, the input data by joint kind and flange elements, the warnings.
#include "DorveskNoteFixture.h"

#include <array>
#include <cmath>
#include <map>

#include "Global.h"
#include "IdStrings.h"

namespace dorvesk::test {
namespace {

class Beam2BeamNote : public TDorveskNoteFixture
{
};

// The report ids of a page from the welds heading on.
std::string IdsAfter(const std::string& Page, const std::string& From)
{
    std::string Ids;
    static const std::regex Any(R"(\[(\d+)\])");
    const std::string Tail = Page.substr(Page.find(From));
    for (auto It = std::sregex_iterator(Tail.begin(), Tail.end(), Any); It != std::sregex_iterator(); ++It)
        Ids += (Ids.empty() ? "" : " ") + (*It)[1].str();
    return Ids;
}

// One table over the joints of the data section: the joint kind decides the bolts and the title
// picture, each bracket its table, each element its weld rows; ShortData the member tables.
TEST_F(Beam2BeamNote, DataSectionFollowsTheJointKindAndTheFlangeElements)
{
    struct TCase
    {
        const char* Name;
        uint8_t Kind;
        std::array<uint8_t, 4> Elements; // upper left, upper right, lower left, lower right
        bool Short;
        std::vector<int> Brackets; // the bracket titles written
        const char* Welds;         // the report ids from the welds heading on
    };
    const std::vector<TCase> Cases = {
        {"bolted, no elements", jkBolted, {0, 0, 0, 0}, false, {}, "24 217 326 327 218 326 327"},
        {"welded", jkWelded, {0, 0, 0, 0}, false, {}, "24 217 326 327 218 326 327"},
        {"left upper bracket, right lower stiffener",
         jkBolted,
         {2, 0, 0, 1},
         false,
         {3035},
         "24 217 326 327 334 335 218 326 327 331"},
        {"every bracket",
         jkBolted,
         {2, 2, 2, 2},
         true,
         {3035, 3037, 3036, 3038},
         "24 217 326 327 334 335 338 339 218 326 327 334 335 338 339"},
        {"stiffeners", jkWelded, {1, 1, 1, 1}, true, {}, "24 217 326 327 330 331 218 326 327 330 331"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Joint.JointKind = C.Kind;
        Joint.UpperFlangeElements = {C.Elements[0], C.Elements[1]};
        Joint.LowerFlangeElements = {C.Elements[2], C.Elements[3]};
        auto Report = ReportPN90(C.Short);
        const std::string Page = Appended(Report->Note, [&] { Report->WriteData(); });
        EXPECT_TRUE(InOrder(Page, {Id(25), Id(300), Id(301), Id(304), Picture(380)}));
        // Section tables name their symbols with the beam's suffix; member tables do not.
        EXPECT_EQ(Has(Page, "<sub>b</sub>"), !C.Short);
        std::vector<std::string> Order;
        for (int Title : {3035, 3037, 3036, 3038})
            if (Has(Page, Id(Title))) Order.push_back(Id(Title));
        std::vector<std::string> Expected;
        for (int Title : C.Brackets)
            Expected.push_back(Id(Title));
        EXPECT_EQ(Order.size(), Expected.size());
        EXPECT_TRUE(InOrder(Page, Expected));
        const std::map<int, int> Pictures{{3035, 2141}, {3037, 2143}, {3036, 2142}, {3038, 2144}};
        for (const auto& [Title, Pic] : Pictures)
            EXPECT_EQ(Has(Page, Picture(Pic)), Has(Page, Id(Title)));
        EXPECT_EQ(Has(Page, Id(312)), C.Kind == jkBolted);
        EXPECT_EQ(IdsAfter(Page, Id(24)), C.Welds);
        // The section ends with the last weld row, without a break.
        EXPECT_NE(Report->Note.Lines.back(), "<br>");
    }
}

// Names from a file reach the page escaped, never read as a pattern.
TEST_F(Beam2BeamNote, UserTextIsEscaped)
{
    Joint.Beams[0]->Name = "I<b>%s&";
    Joint.Beams[1]->Name = "I<b>%s&";
    for (bool Short : {false, true}) {
        auto Report = ReportPN90(Short);
        const std::string Page = Appended(Report->Note, [&] { Report->WriteData(); });
        EXPECT_TRUE(Has(Page, "I&lt;b&gt;%s&amp;")) << Page;
        EXPECT_FALSE(Has(Page, "I<b>"));
    }
}

TEST_F(Beam2BeamNote, ShortBoltDataLeavesOutTheRows)
{
    auto Full = ReportPN90(false);
    auto Short = ReportPN90(true);
    const std::string FullPage = Appended(Full->Note, [&] { Full->WriteData(); });
    const std::string ShortPage = Appended(Short->Note, [&] { Short->WriteData(); });
    EXPECT_GT(FullPage.size(), ShortPage.size());
    EXPECT_TRUE(InOrder(ShortPage, {Id(312), Id(24)}));
}

// The title: the one pass rule (exactly 1.0 passes), a ratio no check gives shown as not
// computed with the fail picture, the code by the joint's class, the picture by its kind.
TEST_F(Beam2BeamNote, TitleJudgesTheRatioByTheOnePassRule)
{
    NoteStringsLib = std::make_unique<TIdStrings>();
    struct TCase
    {
        double Ratio;
        int Picture;
        bool NotComputed;
    };
    for (const TCase& C : std::vector<TCase>{{0.97, 643, false},
                                             {1.0, 643, false},
                                             {1.0001, 644, false},
                                             {std::nan(""), 644, true},
                                             {-0.2, 644, true},
                                             {INFINITY, 644, true}}) {
        SCOPED_TRACE(C.Ratio);
        Joint.Results->Clear();
        Joint.Results->AddRatio(C.Ratio);
        auto Report = ReportPN90();
        const std::string Page = Appended(Report->Note, [&] { Report->WriteHeader(); });
        EXPECT_TRUE(Has(Page, Picture(C.Picture))) << Page;
        EXPECT_FALSE(Has(Page, Picture(C.Picture == 643 ? 644 : 643)));
        EXPECT_EQ(Has(Page, Id(9001)), C.NotComputed);
        EXPECT_EQ(Has(Page, Id(10270)), C.NotComputed);
        EXPECT_TRUE(InOrder(Page, {Picture(1505), Id(303), "Dorvesk v. 0.9.9.2", "PN-90/B-03200"}));
    }
    Joint.JointKind = jkWelded;
    auto Report = ReportPN90();
    EXPECT_TRUE(Has(Appended(Report->Note, [&] { Report->WriteHeader(); }), Picture(1506)));
}

TEST_F(Beam2BeamNote, DrawingAndWarnings)
{
    auto Report = ReportPN90();
    EXPECT_TRUE(Has(Appended(Report->Note, [&] { Report->WriteDrawing(); }), "./DorveskDraw.bmp"));
    Report->DrawingFileName.clear();
    EXPECT_EQ(Appended(Report->Note, [&] { Report->WriteDrawing(); }), "");
    Joint.Messages->ClearMessages();
    EXPECT_EQ(Appended(Report->Note, [&] { Report->WriteWarnings(); }), "<br>\n");
    Joint.JointKind = jkBolted;
    Joint.Bolts->Bolt->Diameter = 30;
    Joint.CheckGeometry();
    ASSERT_FALSE(Joint.Messages->List.empty());
    const std::string Page = Appended(Report->Note, [&] { Report->WriteWarnings(); });
    EXPECT_TRUE(Has(Page, Id(26)));
}

} // namespace
} // namespace dorvesk::test
