// The composed sheet of fixture A: Top = 135 + 70 = 205, Bottom = 135 + 20 = 155, W = 135;
// the upper view at Y = 50 + 205 + 50 + 135 = 440, the lower at 50 - (155 + 50 + 135) = -290,
// the end views at X = 50 - (67.5 + 20 + 200) = -237.5 and 50 + 20 + 200 + 67.5 = 337.5.
#include <QImage>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "DorveskFixture.h"
#include "Global.h"
#include "ViewForm.h"

using namespace dorvesk;
using namespace dorvesk::test;

namespace {

class DorveskSheet : public TDorveskFixture
{
};

// The outline passes at the origins of the placement table, in their order.
void ExpectedOutlines(Sheet& Form, const TBeam2Beam& J, double UpperY, double LowerY, double LeftX, double RightX)
{
    DrawFrontView(Form, J, 50, 50);
    DrawPlanView(0, Form, J, 50, UpperY);
    DrawPlanView(1, Form, J, 50, LowerY);
    DrawSideView(0, Form, J, LeftX, 50);
    DrawSideView(1, Form, J, RightX, 50);
}

TEST_F(DorveskSheet, FixtureAPlacesTheViewsAndTheFrame)
{
    DrawColors->IsSolid = false;
    DrawConnection(*S, *J);
    Sheet Want(670, 400);
    ExpectedOutlines(Want, *J, 440, -290, -237.5, 337.5);
    const auto Got = Describe(*S), Expected = Describe(Want);
    ASSERT_EQ(Got.size(), Expected.size() + 5);
    ExpectRows(std::vector<TRow>(Got.begin(), Got.end() - 5), Expected);
    // Without the fill switch the only polygons are the bolt heads' own fills.
    for (auto* P : ElementsOf<TDrawPolygon>(*S)) EXPECT_TRUE(IsHexagon(*P, true));

    // The frame: 35 on the left, 25 elsewhere, the title at MinX + 5, 5 below the top line.
    const auto& L = S->Elements();
    const TBox V = ViewsBox(*S, L.size() - 5);
    const double M[4][4] = {{V.MinX - 35, V.MinY - 25, V.MinX - 35, V.MaxY + 25},
                            {V.MaxX + 25, V.MinY - 25, V.MaxX + 25, V.MaxY + 25},
                            {V.MinX - 25, V.MinY - 25, V.MaxX + 25, V.MinY - 25},
                            {V.MinX - 25, V.MaxY + 25, V.MaxX + 25, V.MaxY + 25}};
    for (int i = 0; i < 4; ++i) {
        auto* Line = dynamic_cast<const TDrawLine*>(L[L.size() - 5 + i].get());
        ASSERT_NE(Line, nullptr);
        EXPECT_EQ(Line->Color, 0xFFFFFF);
        EXPECT_EQ(Line->Style, 0);
        EXPECT_DOUBLE_EQ(Line->X1, M[i][0]) << i;
        EXPECT_DOUBLE_EQ(Line->Y1, M[i][1]) << i;
        EXPECT_DOUBLE_EQ(Line->X2, M[i][2]) << i;
        EXPECT_DOUBLE_EQ(Line->Y2, M[i][3]) << i;
    }
    auto* Title = dynamic_cast<const TDrawText*>(L.back().get());
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Title->Text, J->CategoryText());
    EXPECT_EQ(Title->Color, 6);
    EXPECT_DOUBLE_EQ(Title->X, V.MinX + 5);
    EXPECT_DOUBLE_EQ(Title->Y, V.MaxY + 20);
}

TEST_F(DorveskSheet, FillPassesComeFirst)
{
    DrawConnection(*S, *J);
    Sheet Outlines(670, 400);
    DrawColors->IsSolid = false;
    DrawConnection(Outlines, *J);
    const auto& L = S->Elements();
    const size_t Filled = L.size() - Outlines.Elements().size();
    ASSERT_GT(Filled, 0u);
    for (size_t i = 0; i < Filled; ++i) EXPECT_TRUE(Is<TDrawPolygon>(L[i].get())) << i;
    // Calling the composer twice adds everything twice.
    const size_t Once = Outlines.Elements().size();
    DrawConnection(Outlines, *J);
    EXPECT_EQ(Outlines.Elements().size(), 2 * Once);
}

// Elements and slopes move the views apart by their sizes.
TEST_F(DorveskSheet, PlacementWithElementsAndSlopes)
{
    DrawColors->IsSolid = false;
    J->Angles = {10, -5};
    J->UpperFlangeElements = {feStiffener, feBracket};
    J->LowerFlangeElements = {feBracket, feNone};
    J->UpperStiffeners[0]->SetPlateHeight(60);
    J->UpperStiffeners[0]->SetPlateLength(120);
    SetSection(*J->Beams[1], 0, 400, 180, 8.6, 13.5, 21);
    DrawConnection(*S, *J);
    const double R = 3.14159265358979323846 / 180, aL = 10 * R, aR = -5 * R;
    const double Hup = 150, Hlow = 150, hL = 270, hR = 400, W = 180;
    const double Top = hL / (2 * std::cos(aL)) + Hup + std::tan(aL) * 20 + 70;
    const double Bottom = hL / (2 * std::cos(aL)) + Hlow + std::tan(aL) * 20 + 20;
    const double HalfR = hR / (2 * std::cos(aR));
    const double LeftX = 50 - (W / 2 + std::sin(aL) * hL / 2 + 250 * std::cos(aL) + 20 + 200);
    const double RightX = 50 + 20 + 200 + std::sin(-aR) * hR / 2 + 250 * std::cos(aR) + W / 2;
    Sheet Want(670, 400);
    ExpectedOutlines(Want, *J, 50 + std::max(Top, HalfR) + 50 + W, 50 - (std::max(Bottom, HalfR) + 50 + W), LeftX,
                     RightX);
    const auto Got = Describe(*S), Expected = Describe(Want);
    ASSERT_EQ(Got.size(), Expected.size() + 5);
    ExpectRows(std::vector<TRow>(Got.begin(), Got.end() - 5), Expected);
}

// Fault: every view divides by the cosine of a slope; one of 90 degrees or more (which the
// joint refuses) is refused here too, naming the beam, and nothing is drawn.
TEST_F(DorveskSheet, RefusesSlopesOf90Degrees)
{
    for (int Side : {0, 1})
        for (double A : {90.0, -95.0, std::nan("")}) {
            J->Angles = {0, 0};
            J->Angles[size_t(Side)] = A;
            Fresh();
            try {
                DrawConnection(*S, *J);
                ADD_FAILURE() << "no error for " << A;
            } catch (const std::invalid_argument& E) {
                EXPECT_NE(std::string(E.what()).find(Side == 0 ? "left beam" : "right beam"), std::string::npos)
                    << E.what();
            }
            EXPECT_TRUE(S->Elements().empty());
        }
}

// Every combination of joint kind, elements, slopes and rows gives a finite sheet whose fills
// repeat their outlines and whose dimension chains tile their spans.
TEST_F(DorveskSheet, SweepStaysFiniteAndConsistent)
{
    const uint8_t Kinds[3] = {feNone, feStiffener, feBracket};
    for (uint8_t Joint : {jkBolted, jkWelded})
        for (int E = 0; E < 81; ++E)
            for (double A : {-10.0, 0.0, 10.0})
                for (int Four : {0, 1}) {
                    J->JointKind = Joint;
                    J->UpperFlangeElements = {Kinds[E % 3], Kinds[E / 3 % 3]};
                    J->LowerFlangeElements = {Kinds[E / 9 % 3], Kinds[E / 27 % 3]};
                    J->Angles = {A, -A / 2};
                    J->Bolts->BoltsInRow.SetItem(1, Four ? 4 : 2);
                    SCOPED_TRACE(testing::Message() << int(Joint) << " " << E << " " << A << " " << Four);
                    DrawColors->IsSolid = true;
                    Fresh();
                    DrawConnection(*S, *J);
                    ASSERT_TRUE(AllFinite(*S));
                    Sheet Outlines(670, 400);
                    DrawColors->IsSolid = false;
                    DrawConnection(Outlines, *J);
                    Sheet Filled(670, 400);
                    FillFrontView(Filled, *J, 50, 50);
                    for (uint8_t Side : {0, 1}) FillPlanView(Side, Filled, *J, 50, 0);
                    for (uint8_t Side : {0, 1}) FillSideView(Side, Filled, *J, 0, 50);
                    Sheet Drawn(670, 400);
                    DrawFrontView(Drawn, *J, 50, 50);
                    for (uint8_t Side : {0, 1}) DrawPlanView(Side, Drawn, *J, 50, 0);
                    for (uint8_t Side : {0, 1}) DrawSideView(Side, Drawn, *J, 0, 50);
                    ExpectFillMatchesOutline(Fills(Filled, true), Contours(Drawn, true));
                    // The left end view's chains, single dimensions apart.
                    Sheet Left(670, 400);
                    DrawSideView(0, Left, *J, 0, 50);
                    Chains(Left, [](const TDrawDimension& D) { return D.X1 == D.X2 && D.X1 == 105; });
                    if (HasFailure()) return;
                }
}

// The report picture: 670 x 400 in the report folder, background in the corners, and with
// the fill switch the left plate of the front view (around (40, 200)) in the plate colour.
TEST_F(DorveskSheet, SavesTheReportPicture)
{
    const auto Folder = std::filesystem::temp_directory_path() / "dorvesk_picture_test";
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    NotesDir = Folder;
    ui::draw2d::TViewForm Form;
    Form.resize(670, 400);
    Form.Redraw([this](Sheet& F) { DrawConnection(F, *J); });
    const auto Path = Form.SaveBitmap("Dorvesk");
    EXPECT_EQ(Path, Folder / "DorveskDraw.bmp");
    const QImage Image = ExpectReportBitmap(Path);
    ASSERT_FALSE(Image.isNull());
    const auto& Set = Form.Drawing().Settings;
    EXPECT_EQ(Image.pixelColor(Set.ToScreenX(40), Set.ToScreenY(200)), QColor(4, 0, 0));
    std::filesystem::remove_all(Folder);
}

} // namespace
