// The composer: the views of the connection's type at their origins, the fill pass under the
// outline pass, the margin and the title; the drawing window's composer.
#include <QTemporaryDir>
#include <utility>

#include "Catalogue.h"
#include "Global.h"
#include "LumavetFixture.h"
#include "ViewForm.h"

using namespace lumavet;
using namespace lumavet::test;

namespace {

class LumavetSheet : public TLumavetFixture
{
protected:
    // The three routines of each pass by hand at the given origins, as the composer should
    // place them.
    std::vector<TRow> ByHand(const TViewRoutine (&Fill)[3], const TViewRoutine (&Draw)[3], const TViewOrigins& O,
                             bool Solid)
    {
        Fresh();
        const double At[3][2] = {{50, 50}, {O.BX, O.BY}, {O.CX, O.CY}};
        for (const auto* Routines : {&Fill, &Draw}) {
            if (Routines == &Fill && !Solid) continue;
            for (int i = 0; i < 3; ++i) {
                double X = At[i][0], Y = At[i][1];
                (*Routines)[i](X, Y, *S, *C);
            }
        }
        return Describe(*S, true);
    }
};

// Origins from the main member (IPE270: h 270, b 135) and the beam (h 202).
TEST_F(LumavetSheet, OriginsByType)
{
    struct TCase
    {
        uint8_t Type;
        bool Known;
        TViewOrigins Expected;
    };
    const TCase Cases[] = {
        {ctGirderWeb, true, {50 + 135 + 150, 50 + 270 - 270, 50, 50 + 270 + 100}},
        {ctColumnFlange, true, {50 + 270 + 200, 50, 50, 50 + 202 + 150}},
        {ctColumnWeb, true, {50 + 135 + 100, 50, 50, 50 + 202 + 150}},
        {0, false, {}},
        {19, false, {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        C->SupportPosition = Case.Type;
        TViewOrigins O{};
        ASSERT_EQ(ViewOrigins(*C, O), Case.Known);
        if (!Case.Known) continue;
        EXPECT_DOUBLE_EQ(O.BX, Case.Expected.BX);
        EXPECT_DOUBLE_EQ(O.BY, Case.Expected.BY);
        EXPECT_DOUBLE_EQ(O.CX, Case.Expected.CX);
        EXPECT_DOUBLE_EQ(O.CY, Case.Expected.CY);
    }
    // A beam deeper than the girder puts the side view's origin lower.
    C->SupportPosition = ctGirderWeb;
    C->BeamProfile->Height = 300;
    TViewOrigins O{};
    ASSERT_TRUE(ViewOrigins(*C, O));
    EXPECT_DOUBLE_EQ(O.BY, 20);
}

// Each type's sheet is its three views at their origins (the fills first with IsSolid), then
// the margins 25 outside the extents and the title 20 above them at half the drawn width
// measured from x = 0; another type draws nothing at all.
TEST_F(LumavetSheet, ComposesTheViewsOfItsType)
{
    struct TCase
    {
        uint8_t Type;
        TViewRoutine Fill[3], Draw[3];
    };
    const TCase Cases[] = {
        {ctGirderWeb,
         {FillGirderFrontView, FillGirderSideView, FillGirderPlanView},
         {DrawGirderFrontView, DrawGirderSideView, DrawGirderPlanView}},
        {ctColumnFlange,
         {FillFlangeFrontView, FillFlangeSideView, FillFlangePlanView},
         {DrawFlangeFrontView, DrawFlangeSideView, DrawFlangePlanView}},
        {ctColumnWeb,
         {FillWebFrontView, FillWebSideView, FillWebPlanView},
         {DrawWebFrontView, DrawWebSideView, DrawWebPlanView}},
    };
    for (const auto& Case : Cases)
        for (bool Solid : {true, false}) {
            SCOPED_TRACE(testing::Message() << int(Case.Type) << (Solid ? " solid" : " outlined"));
            C->SupportPosition = Case.Type;
            TViewOrigins O{};
            ASSERT_TRUE(ViewOrigins(*C, O));
            const auto Expected = ByHand(Case.Fill, Case.Draw, O, Solid);
            DrawColors->IsSolid = Solid;
            Fresh();
            DrawConnection(*S, *C);
            if (Expected.empty()) {
                EXPECT_EQ(S->Count(), 0);
                continue;
            }
            ExpectSheetFrame(*S, 25, 20, C->CategoryText());
            ExpectRows(ViewRows(*S), Expected);
            if (!Solid) {
                EXPECT_TRUE(Fills(*S, true).empty());
            }
        }
    C->SupportPosition = 0;
    Fresh();
    DrawConnection(*S, *C);
    EXPECT_EQ(S->Count(), 0);
}

// The composer neither empties the sheet nor resets its extents: a second call adds every
// element again.
TEST_F(LumavetSheet, TwoCallsDrawEverythingTwice)
{
    DrawConnection(*S, *C);
    const int Once = S->Count();
    EXPECT_GT(Once, 50);
    DrawConnection(*S, *C);
    EXPECT_EQ(S->Count(), 2 * Once);
}

// The window's composer fills the window's sheet, the views run on it, and a section whose
// catalogue cannot be read leaves the composer with the window emptied, not half drawn.
TEST_F(LumavetSheet, ComposesIntoTheWindow)
{
    TViewForm Form;
    Form.Redraw(ConnectionComposer(*C));
    Fresh();
    DrawConnection(*S, *C);
    ExpectRows(Describe(Form.Drawing(), true), Describe(*S, true));
    DrawConnection(Form, *C);
    EXPECT_EQ(Form.Drawing().Elements().size(), 2 * S->Elements().size());

    TViewForm Views;
    double X = 50, Y = 50;
    DrawView(DrawGirderFrontView, X, Y, Views, *C);
    EXPECT_NEAR(X, 120.8, 1e-9);
    EXPECT_NEAR(Y, 219, 1e-9);

    C->BeamProfile->Name.clear();
    C->BeamProfile->Series = 250; // a series without a catalogue file
    EXPECT_THROW(Form.Redraw(ConnectionComposer(*C)), CatalogueError);
    EXPECT_TRUE(Form.Drawing().Elements().empty());
}

// The report picture by type: "LumavetDraw.bmp" for the girder web, "ZintoraDraw.bmp" for
// the column types; 670 x 400 with the background in the corners.
TEST_F(LumavetSheet, SavesTheReportPictureByType)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    NotesDir = Dir.path().toStdString();
    for (auto [Type, Name] : {std::pair{ctGirderWeb, "LumavetDraw.bmp"}, std::pair{ctColumnFlange, "ZintoraDraw.bmp"},
                              std::pair{ctColumnWeb, "ZintoraDraw.bmp"}}) {
        SCOPED_TRACE(Name);
        C->SupportPosition = Type;
        Fresh();
        DrawConnection(*S, *C);
        const auto Path = S->SaveBitmap(PictureName(*C));
        EXPECT_EQ(Path, NotesDir / Name);
        ExpectReportBitmap(Path);
    }
    NotesDir.clear();
}

// Nothing is checked before drawing. A group without rows draws no bolt, hexagon, row chain
// or bolt label, the plate and its other dimensions still; sizes of zero draw degenerate,
// finite elements for every type.
TEST_F(LumavetSheet, DegenerateInputDrawsFiniteSheets)
{
    for (uint8_t Type : {ctGirderWeb, ctColumnFlange, ctColumnWeb}) {
        SCOPED_TRACE(int(Type));
        C = std::make_unique<TLumavetColumnPN90>();
        C->SupportPosition = Type;
        C->Bolts->Rows = 0;
        DrawColors->IsSolid = true;
        Fresh();
        DrawConnection(*S, *C);
        EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());
        EXPECT_TRUE(ElementsOf<TDrawLeaderWithText>(*S).empty());
        const auto Rows = Describe(*S, true);
        EXPECT_TRUE(RowsOf(Rows, "end").empty());
        // The two gaps, the detail's columns and edges, its length and its height.
        EXPECT_EQ(RowsOf(Rows, "dim").size(), 2u + 3u + 1u + 1u);

        C = std::make_unique<TLumavetColumnPN90>();
        C->SupportPosition = Type;
        for (TProfile* P : {C->MainProfile.get(), C->BeamProfile.get()})
            SetSection(*P, 0, 0, 0, 0, 0, 0);
        C->Plate->Length = C->Plate->Height = C->Plate->Thickness = 0;
        C->Ep1 = C->Ep2 = 0;
        C->Bolts->EndDistance = C->Bolts->RowSpacing = C->Bolts->ColumnSpacing = 0;
        C->ShearWelds->Aw = C->ShearWelds->Af = 0;
        C->ShearWelds->FlangeWelds = true;
        Fresh();
        EXPECT_NO_THROW(DrawConnection(*S, *C));
        EXPECT_GT(S->Count(), 20);
        EXPECT_TRUE(AllFinite(*S));
    }
}

} // namespace
