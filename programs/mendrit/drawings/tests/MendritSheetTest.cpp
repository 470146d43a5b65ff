#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Catalogue.h"
#include "Global.h"
#include "MainForm.h"
#include "MendritFixture.h"
#include "Stream.h"
#include "ViewForm.h"

using namespace mendrit;
using namespace mendrit::test;

namespace {

class MendritSheet : public TMendritFixture
{
};

// The centres of the default splice: H 270, W_f 130, W 135, L_max 270, so Y_row = 135 + 200
// + 10 + 135 = 480, X_side0 = 135/2 + 50, X_front = 135 + 150 + 135, X_side1 = 135 + 150 +
// 270 + 100 + 67.5, X_web = 135 + 150 + 270 + 100 + 135 + 150 + 135, Y_plan0 = 480 + 135 +
// 10 + 100 + 67.5, Y_plan1 = 67.5 + 100; the same without flange plates.
TEST_F(MendritSheet, Origins)
{
    for (bool Plates : {true, false}) {
        SCOPED_TRACE(Plates);
        M->FlangePlates = Plates;
        const TSheetOrigins O = SheetOrigins(*M);
        EXPECT_DOUBLE_EQ(O.SideX0, 117.5);
        EXPECT_DOUBLE_EQ(O.FrontX, 420);
        EXPECT_DOUBLE_EQ(O.SideX1, 722.5);
        EXPECT_DOUBLE_EQ(O.WebX, 1075);
        EXPECT_DOUBLE_EQ(O.RowY, 480);
        EXPECT_DOUBLE_EQ(O.PlanY0, 792.5);
        EXPECT_DOUBLE_EQ(O.PlanY1, 167.5);
    }
    // Wider plates and sections move them: W_f 200 (upper plate), right beam b 180.
    M->UpperPlate->Height = 200;
    M->Beams[1]->FlangeWidth = 180;
    const TSheetOrigins O = SheetOrigins(*M);
    EXPECT_DOUBLE_EQ(O.SideX0, 150);
    EXPECT_DOUBLE_EQ(O.SideX1, 200 + 150 + 270 + 100 + 100);
    EXPECT_DOUBLE_EQ(O.RowY, 200 + 200 + 10 + 135);
}

// The sheet: each view at its centre, the fill pass first when solid, then the outlines at
// the same centres in the same order; four background lines exactly 25
// outside the extents the views reached, and the title 5 in from the left and 20 above them.
TEST_F(MendritSheet, ViewsMarginAndTitle)
{
    M->WebJoint = {jtWelded, jtBolted}; // strips, so that the fill pass has more than plates
    const TSheetOrigins O = SheetOrigins(*M);
    Sheet Views(670, 400);
    FillSideView(0, Views, *M, O.SideX0, O.RowY);
    FillFrontView(Views, *M, O.FrontX, O.RowY);
    FillSideView(1, Views, *M, O.SideX1, O.RowY);
    FillWebPlateView(Views, *M, O.WebX, O.RowY);
    FillPlanView(0, Views, *M, O.FrontX, O.PlanY0);
    FillPlanView(1, Views, *M, O.FrontX, O.PlanY1);
    DrawSideView(0, Views, *M, O.SideX0, O.RowY);
    DrawFrontView(Views, *M, O.FrontX, O.RowY);
    DrawSideView(1, Views, *M, O.SideX1, O.RowY);
    DrawWebPlateView(Views, *M, O.WebX, O.RowY);
    DrawPlanView(0, Views, *M, O.FrontX, O.PlanY0);
    DrawPlanView(1, Views, *M, O.FrontX, O.PlanY1);

    DrawColors->IsSolid = true;
    DrawConnection(*S, *M);
    const auto& L = S->Elements();
    ASSERT_EQ(L.size(), Views.Elements().size() + 5);
    for (size_t i = 0; i < Views.Elements().size(); ++i) {
        EXPECT_EQ(typeid(*L[i]), typeid(*Views.Elements()[i])) << i;
        EXPECT_DOUBLE_EQ(L[i]->GetMinX(), Views.Elements()[i]->GetMinX()) << i;
        EXPECT_DOUBLE_EQ(L[i]->GetMaxY(), Views.Elements()[i]->GetMaxY()) << i;
    }
    const TBox V = ViewsBox(*S, L.size() - 5);
    EXPECT_DOUBLE_EQ(V.MinX, Views.Settings.MinX);
    EXPECT_DOUBLE_EQ(V.MaxY, Views.Settings.MaxY);
    const double Expected[4][4] = {{V.MinX - 25, V.MinY - 25, V.MinX - 25, V.MaxY + 25},
                                   {V.MaxX + 25, V.MinY - 25, V.MaxX + 25, V.MaxY + 25},
                                   {V.MinX - 25, V.MinY - 25, V.MaxX + 25, V.MinY - 25},
                                   {V.MinX - 25, V.MaxY + 25, V.MaxX + 25, V.MaxY + 25}};
    for (int i = 0; i < 4; ++i) {
        const auto* Line = dynamic_cast<const TDrawLine*>(L[L.size() - 5 + i].get());
        ASSERT_NE(Line, nullptr) << i;
        EXPECT_EQ(Line->Color, 0xFFFFFF);
        EXPECT_EQ(Line->Style, 0);
        EXPECT_DOUBLE_EQ(Line->X1, Expected[i][0]) << i;
        EXPECT_DOUBLE_EQ(Line->Y1, Expected[i][1]) << i;
        EXPECT_DOUBLE_EQ(Line->X2, Expected[i][2]) << i;
        EXPECT_DOUBLE_EQ(Line->Y2, Expected[i][3]) << i;
    }
    const auto* Title = dynamic_cast<const TDrawText*>(L.back().get());
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Title->Text, M->CategoryText());
    EXPECT_EQ(Title->Color, 6);
    EXPECT_DOUBLE_EQ(Title->X, V.MinX + 5);
    EXPECT_DOUBLE_EQ(Title->Y, V.MaxY + 20);
}

// Without IsSolid only the outline pass runs: the bolt hexagons' own fills are the only
// polygons, and the outlines are those of the solid sheet. A second call without emptying
// gives every element twice.
TEST_F(MendritSheet, OutlinesWithoutFillAndTwoCalls)
{
    DrawColors->IsSolid = true;
    DrawConnection(*S, *M);
    auto Solid = Describe(*S, true);
    Solid.erase(std::remove_if(Solid.begin(), Solid.end(), [](const TRow& R) { return R.Kind == "polygon"; }),
                Solid.end());

    DrawColors->IsSolid = false;
    Fresh();
    DrawConnection(*S, *M);
    const size_t Once = S->Elements().size();
    for (const auto* P : ElementsOf<TDrawPolygon>(*S)) {
        EXPECT_EQ(P->Color, DrawColors->BoltsColor);
        EXPECT_TRUE(IsHexagon(*P, true));
    }
    EXPECT_FALSE(ElementsOf<TDrawPolygon>(*S).empty());
    ExpectRows(Describe(*S, true), Solid);
    DrawConnection(*S, *M);
    EXPECT_EQ(S->Elements().size(), 2 * Once);
}

// Over a sweep of both beams' families (I or channel, series 1 tapered for the I on the
// left), one or two web plates, flange plates on or off, every plate bolted or one side
// welded, two bolt columns on the flange plates: with IsSolid every fill polygon repeats its
// outline's contour point for point and in order (bolt hexagons aside), every coordinate is
// finite and every dimension chain tiles its span.
TEST_F(MendritSheet, SweepInvariants)
{
    DrawColors->IsSolid = true;
    int Cases = 0;
    for (uint8_t Left : {0, 1})
        for (uint8_t Right : {0, 1})
            for (bool OneSided : {false, true})
                for (bool Plates : {true, false})
                    for (int Welded : {-1, 0, 1}) {
                        SCOPED_TRACE(testing::Message() << "left " << int(Left) << " right " << int(Right)
                                                        << " one-sided " << OneSided << " plates " << Plates
                                                        << " welded side " << Welded);
                        M = std::make_unique<TMendritPN90>();
                        if (Left == 1)
                            SetSection(*M->Beams[0], 1, 200, 80, 6, 11, 13, 6.5);
                        else
                            SetSection(*M->Beams[0], 0, 200, 90, 7.5, 11.3, 7.5, 4.5, 1);
                        if (Right == 1) SetSection(*M->Beams[1], 1, 220, 85, 6.5, 12, 13, 6.5);
                        M->OneSidedWebPlate = OneSided;
                        M->FlangePlates = Plates;
                        for (int i = 0; i < 2; ++i) {
                            M->UpperBolts[i]->Cols = M->LowerBolts[i]->Cols = 2;
                            M->UpperBolts[i]->EdgeDistance = M->LowerBolts[i]->EdgeDistance = 20;
                        }
                        if (Welded >= 0) {
                            M->WebJoint[Welded] = M->UpperJoint[Welded] = M->LowerJoint[Welded] = jtWelded;
                        }
                        Fresh();
                        DrawConnection(*S, *M);
                        ++Cases;
                        ASSERT_TRUE(AllFinite(*S));
                        Chains(*S);
                        ExpectFillMatchesOutline(Fills(*S, true), Contours(*S, true));
                        if (HasFailure()) return;
                    }
    EXPECT_EQ(Cases, 48);
}

// Degenerate sizes give finite elements, never a throw or a hang.
TEST_F(MendritSheet, DegenerateSizesStayFinite)
{
    for (double V : {0.0, -50.0}) {
        SCOPED_TRACE(V);
        M = std::make_unique<TMendritPN90>();
        for (TPlate* P : {M->WebPlate.get(), M->UpperPlate.get(), M->LowerPlate.get()})
            P->Length = P->Height = P->Thickness = V;
        M->Gap = V;
        M->Beams[1]->Height = V;
        M->WebBolts[0]->RowSpacing = V;
        M->WebWelds[1]->Throat = V;
        M->WebJoint[1] = jtWelded;
        Fresh();
        DrawColors->IsSolid = true;
        EXPECT_NO_THROW(DrawConnection(*S, *M));
        EXPECT_TRUE(AllFinite(*S));
    }
}

// The drawing window: the composer fills its sheet as it fills a bare one, the forwarders
// draw on it, and a section whose catalogue cannot be read leaves the window empty rather
// than half drawn.
TEST_F(MendritSheet, ComposesIntoTheWindow)
{
    TViewForm Form;
    Form.Redraw(ConnectionComposer(*M));
    DrawConnection(*S, *M);
    ExpectRows(Describe(Form.Drawing(), true), Describe(*S, true));
    DrawConnection(Form, *M);
    EXPECT_EQ(Form.Drawing().Elements().size(), 2 * S->Elements().size());

    TViewForm Views;
    DrawFrontView(Views, *M, 0, 0);
    FillFrontView(Views, *M, 0, 0);
    DrawWebPlateView(Views, *M, 0, 0);
    FillWebPlateView(Views, *M, 0, 0);
    EXPECT_EQ(Views.Drawing().Elements().size(), 39u + 5u + 31u + 1u);

    M->Beams[1]->Name.clear();
    M->Beams[1]->Series = 250; // a series without a catalogue file
    EXPECT_THROW(Form.Redraw(ConnectionComposer(*M)), CatalogueError);
    EXPECT_TRUE(Form.Drawing().Elements().empty());
}

// The report picture through the shared window's writer: "MendritDraw.bmp", 670 x 400, the
// background in the corners; a folder that cannot be written raises FileStreamError and
// leaves no picture.
TEST_F(MendritSheet, SavesTheReportPicture)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const std::filesystem::path Folder = Dir.path().toStdString();
    const ui::TDrawJoint Draw = [](TViewForm& View, TConnection& C) {
        DrawConnection(View, dynamic_cast<const TMendrit&>(C));
    };
    for (bool Solid : {true, false}) {
        SCOPED_TRACE(Solid);
        DrawColors->IsSolid = Solid;
        ui::SaveDrawingBitmap(Draw, *M, Folder / "MendritDraw.bmp");
        ExpectReportBitmap(Folder / "MendritDraw.bmp");
    }
    const auto Blocked = Folder / "file";
    { std::ofstream(Blocked) << "x"; }
    EXPECT_THROW(ui::SaveDrawingBitmap(Draw, *M, Blocked / "MendritDraw.bmp"), FileStreamError);
    EXPECT_FALSE(std::filesystem::exists(Blocked / "MendritDraw.bmp"));
}

} // namespace
