// The sections both codes' reports of the beam connection write alike: the title block, the
// drawing, the input data and the geometry warnings.
#include "NoteTestFixture.h"

#include <cmath>
#include <limits>

#include "BeamToGirderColumnNoteEC3.h"

namespace
{

class QuorlinNote : public TNoteTestFixture
{
};

using TEC3 = TBeamToGirderColumnEC3;

std::unique_ptr<TEC3> Make(uint8_t Type, uint8_t Position, const std::function<void(TEC3&)>& Edit = {})
{
    return MakeConnection<TEC3>(Type, Position, 10, 100, 0, Edit);
}

} // namespace

// The title block follows the support position, whichever program runs; the picture of the
// verdict follows the one pass rule (exactly 1.0 passes; above it, NaN and infinity fail).
TEST_F(QuorlinNote, HeaderFollowsTheSupportPositionAndThePassRule)
{
    const double Inf = std::numeric_limits<double>::infinity();
    struct TCase
    {
        uint8_t Position;
        double Ratio;
        const char* Program; // nullptr: no title block at all
        int TitleId;
        const char* Picture;
        const char* Verdict;
    };
    const TCase Cases[] = {
        {spGirderWeb, 0.5, "Strevan v. 0.9.9.28", 1, "imgVedoBmp_545.bmp", "imgVedoBmp_643.bmp"},
        {spColumnFlange, 1.0, "Quorlin v. 0.9.9.28", 2, "imgVedoBmp_546.bmp", "imgVedoBmp_643.bmp"},
        {spColumnWeb, 1.0001, "Quorlin v. 0.9.9.28", 2, "imgVedoBmp_547.bmp", "imgVedoBmp_644.bmp"},
        // A ratio that could not be computed: the incomplete verdict, neither pass nor fail.
        {spColumnWeb, std::nan(""), "Quorlin v. 0.9.9.28", 2, "imgVedoBmp_547.bmp", "imgVedoBmp_9400.bmp"},
        {spColumnFlange, Inf, "Quorlin v. 0.9.9.28", 2, "imgVedoBmp_546.bmp", "imgVedoBmp_644.bmp"},
        {2, 0.5, nullptr, 0, nullptr, nullptr},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << "position " << int(Case.Position) << ", ratio " << Case.Ratio);
        auto C = Make(1, Case.Position);
        C->Results->Clear();
        C->Results->AddRatio(Case.Ratio);
        TStrevanColumnNoteEC3 Report(*C, false, false, false);
        const size_t Before = Report.Note.Lines.size();
        Report.WriteHeader();
        const std::string Page = PageText(Report.Note);
        if (!Case.Program) {
            EXPECT_EQ(Report.Note.Lines.size(), Before);
            continue;
        }
        EXPECT_TRUE(InOrder(Page, {Case.Picture, Id(Case.TitleId), Case.Verdict, Case.Program,
                                   "EN 1993-1-8:2006"}));
        EXPECT_EQ(Count(Page, "imgVedoBmp_643.bmp") + Count(Page, "imgVedoBmp_644.bmp") +
                      Count(Page, "imgVedoBmp_9400.bmp"),
                  1u);
    }
}

// The drawing is the picture the running program saved; by default the one of the position.
TEST_F(QuorlinNote, DrawingIsTheCallersFile)
{
    struct TCase
    {
        uint8_t Position;
        const char* Set; // nullptr: keep the default
        const char* Source;
    };
    const TCase Cases[] = {
        {spGirderWeb, nullptr, "<img src=\"./StrevanDraw.bmp\""},
        {spColumnWeb, nullptr, "<img src=\"./QuorlinDraw.bmp\""},
        // The column program run on a girder project links its own drawing, not a stale one.
        {spGirderWeb, "QuorlinDraw.bmp", "<img src=\"./QuorlinDraw.bmp\""},
    };
    for (const TCase& Case : Cases) {
        auto C = Make(0, Case.Position);
        TStrevanColumnNoteEC3 Report(*C, false, false, false);
        if (Case.Set) Report.DrawingFileName = Case.Set;
        Report.WriteDrawing();
        const std::string Page = PageText(Report.Note);
        EXPECT_EQ(Count(Page, "<img src="), 1u);
        EXPECT_NE(Page.find(Case.Source), std::string::npos) << Case.Source;
    }
    auto Odd = Make(0, 2);
    TStrevanColumnNoteEC3 Report(*Odd, false, false, false);
    const size_t Before = Report.Note.Lines.size();
    Report.WriteDrawing();
    EXPECT_EQ(Report.Note.Lines.size(), Before);
}

// The data section lists the bolts and welds of the chosen connection and, by EN 1993-1-8,
// the partial factors the category uses. A data row writes its label before its symbol.
TEST_F(QuorlinNote, DataListsTheJointsAndFactorsOfTheConnection)
{
    struct TCase
    {
        const char* Name;
        uint8_t Type;
        uint8_t Position;
        std::function<void(TEC3&)> Edit;
        std::vector<std::string> Present; // in this order
        std::vector<std::string> Absent;
    };
    const std::vector<TCase> Cases = {
        {"bolted fin plate, girder", 0, spGirderWeb, [](TEC3& C) { C.PlateWelded = false; },
         {Id(25), Id(14), Id(13), Id(17), Id(107), Id(24), Id(221), "a<sub>gp</sub>", Id(272)},
         {Id(158), "a<sub>pb</sub>"}},
        {"welded fin plate, column", 0, spColumnFlange,
         [](TEC3& C) {
             C.PlateWelded = true;
             C.PlateSupportWeld->Kind = 1;
         },
         {Id(15), Id(17), Id(24), Id(227), "a<sub>cp</sub>", Id(223), "a<sub>pb</sub>"},
         {Id(107)}},
        {"angles bolted to the column, welded to the beam", 1, spColumnWeb,
         [](TEC3& C) {
             C.AngleSupportWelded = false;
             C.AngleBeamWelded = true;
         },
         {Id(16), Id(102), Id(24), Id(220), "a<sub>ab</sub>"},
         {Id(105), "a<sub>ca</sub>"}},
        {"cover plates on a column web", 11, spColumnWeb,
         [](TEC3& C) {
             C.UpperCoverWelded = false;
             C.LowerCoverWelded = true;
             C.UpperCoverSupportWeld->Kind = 0;
             C.LowerCoverSupportWeld->Kind = 1;
         },
         {Id(158), "imgVedoBmp_709.bmp", Id(159), "imgVedoBmp_711.bmp", Id(110), Id(24),
          Id(412), "a<sub>cpu</sub>", Id(415), "a<sub>cpd</sub>", Id(237), "a<sub>pdb</sub>"},
         {Id(111), "a<sub>pub</sub>"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        auto C = Make(Case.Type, Case.Position, Case.Edit);
        TStrevanColumnNoteEC3 Report(*C, false, false, false);
        Report.WriteData();
        const std::string Page = PageText(Report.Note);
        EXPECT_TRUE(InOrder(Page, Case.Present));
        for (const std::string& Piece : Case.Absent)
            EXPECT_EQ(Page.find(Piece), std::string::npos) << Piece;
    }
}

// Category A (0) lists gamma_M0 and gamma_M2; category B (1) also gamma_M3 and gamma_M3,ser.
TEST_F(QuorlinNote, PartialFactorsByCategory)
{
    for (uint8_t Category : {0, 1}) {
        auto C = Make(0, spColumnFlange, [Category](TEC3& X) { X.Category = Category; });
        TStrevanColumnNoteEC3 Report(*C, true, false, false);
        Report.WriteData();
        const std::string Page = PageText(Report.Note);
        const std::string Factors = Page.substr(Page.find(Id(272)));
        EXPECT_EQ(Count(Factors, Id(273)), Category == 0 ? 2u : 4u);
        EXPECT_EQ(Factors.find("M3,ser") != std::string::npos, Category == 1);
    }
}

// The report writes its connection's geometry messages (the section itself is the shared
// report's, tested there): none gives one break; a message its heading, text and sentence.
TEST_F(QuorlinNote, WarningsComeFromTheConnection)
{
    auto C = Make(0, spColumnFlange);
    C->Messages->ClearMessages();
    {
        TStrevanColumnNoteEC3 Report(*C, false, false, false);
        const size_t Before = Report.Note.Lines.size();
        Report.WriteWarnings();
        ASSERT_EQ(Report.Note.Lines.size(), Before + 1);
        EXPECT_EQ(Report.Note.Lines.back(), "<br>");
    }
    // Message 7 of block F (group 6): e = 25 < e_min = 30.
    ASSERT_TRUE(C->Messages->AddMessage({.MsgNo = 7, .Relation = relLess, .Value1 = 25, .Value2 = 30,
                                         .Category = 6, .Kind = 3, .Quantity = qLength, .Name1 = "e",
                                         .Name2 = "emin", .Name1Html = "e", .Name2Html = "e{min}"}));
    const TError& E = *C->Messages->List.front();
    TStrevanColumnNoteEC3 Report(*C, false, false, false);
    Report.WriteWarnings();
    EXPECT_TRUE(InOrder(PageText(Report.Note), {Id(26), Id(E.TextId), MarkupToHtml(E.GetReportText())}));
}
