// The tube joint's drawing sheet read back from its element list, no painting: the default K
// joint element by element, then the turned chord, a round brace, the plates, the X, N and I
// joints, the fill pass, the margin and the report picture.
#include <QTemporaryDir>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "DrawingProbe.h"
#include "MainForm.h"
#include "Profile.h"
#include "SheetParts.h"
#include "TubeDraw.h"
#include "ViewForm.h"

using namespace sheettest;
using namespace ui::draw2d;

namespace {

const double Root2 = std::sqrt(2.0);

class TubeSheet : public TSheetFixture
{
protected:
    std::unique_ptr<TTubeEC3> J;

    void SetUp() override
    {
        TSheetFixture::SetUp();
        J = std::make_unique<TTubeEC3>();
    }

    void Outline() { vozu::DrawFrontView(*S, *J, 70, 50); }

    // The 9-point contours after the chord's system line: the braces' outlines and the
    // rectangular braces' sections (the chord's box before it has nine points too).
    std::vector<const TDrawPolyline*> NinePoint() const
    {
        std::vector<const TDrawPolyline*> List;
        bool PastChord = false;
        for (const auto& E : S->Elements()) {
            if (auto* L = dynamic_cast<const TDrawLine*>(E.get()); L && L->Color == 0x808080)
                PastChord = true;
            auto* P = dynamic_cast<const TDrawPolyline*>(E.get());
            if (PastChord && P && P->Xs.size() == 9)
                List.push_back(P);
        }
        return List;
    }

    std::vector<const TDrawLine*> Lines(TColor Color, uint8_t Style) const
    {
        std::vector<const TDrawLine*> List;
        for (const auto* L : ElementsOf<TDrawLine>(*S))
            if (L->Color == Color && L->Style == Style)
                List.push_back(L);
        return List;
    }

    std::vector<std::string> Marks() const
    {
        std::vector<std::string> Texts;
        for (const auto* M : ElementsOf<TDrawRectText>(*S))
            Texts.push_back(M->Text);
        return Texts;
    }
};

// The distance of (X, Y) from the line through L.
double Off(const TDrawLine& L, double X, double Y)
{
    const double dx = L.X2 - L.X1, dy = L.Y2 - L.Y1;
    return std::fabs(dx * (Y - L.Y1) - dy * (X - L.X1)) / std::hypot(dx, dy);
}

constexpr TColor Grey = 0x808080;

} // namespace

// The default K joint: chord 150×100×4 upright, braces 90×50×5 at 45°, e0 0, g1 = g2 = 11.36.
TEST_F(TubeSheet, TheDefaultKJoint)
{
    Outline();
    const auto& L = S->Elements();
    // The chord: 13 points from (70, 50) round the break marks at y 125.
    const auto* Chord = dynamic_cast<const TDrawPolyline*>(L[0].get());
    ASSERT_NE(Chord, nullptr);
    const std::vector<double> Xs{70, 70, 75, 65, 70, 70, 770, 770, 775, 765, 770, 770, 70};
    const std::vector<double> Ys{50, 120, 120, 130, 130, 200, 200, 130, 130, 120, 120, 50, 50};
    EXPECT_EQ(Chord->Xs, Xs);
    EXPECT_EQ(Chord->Ys, Ys);
    EXPECT_EQ(Chord->Color, 1);
    // The chord's box centred at (870, 125), 100 wide and 150 high.
    const auto* Box = dynamic_cast<const TDrawPolyline*>(L[4].get());
    ASSERT_NE(Box, nullptr);
    EXPECT_NEAR(Centre(*Box).X, 870, 1e-9);
    EXPECT_NEAR(Centre(*Box).Y, 125, 1e-9);
    EXPECT_NEAR(Box->GetMaxX() - Box->GetMinX(), 100, 1e-9);
    EXPECT_NEAR(Box->GetMaxY() - Box->GetMinY(), 150, 1e-9);

    // Brace 1 from T1 (345, 200) at 135°, brace 2 from T2 (495, 200) at 45°: the near toes at
    // 420 ∓ 11.36 = 408.64 and 431.36, the far ones 90/√2 beyond.
    const auto Nine = NinePoint();
    ASSERT_EQ(Nine.size(), 6u); // outline, outer and inner section of each brace
    EXPECT_NEAR(Nine[0]->Xs[0], 345 + 45 * Root2, 1e-9);
    EXPECT_NEAR(Nine[0]->Xs[0], 408.64, 5e-3);
    EXPECT_NEAR(Nine[0]->Xs[1], 345 - 45 * Root2, 1e-9);
    EXPECT_NEAR(Nine[3]->Xs[1], 431.36, 5e-3);
    for (const auto* P : {Nine[0], Nine[3]}) {
        EXPECT_DOUBLE_EQ(P->Ys[0], 200);
        EXPECT_DOUBLE_EQ(P->Ys[1], 200);
    }
    // The sections 250 + 25 out along the axes: (495 + 275/√2, 200 + 275/√2) = (689.45, 394.45)
    // and its mirror (150.55, 394.45).
    EXPECT_NEAR(Centre(*Nine[4]).X, 689.45, 5e-3);
    EXPECT_NEAR(Centre(*Nine[4]).Y, 394.45, 5e-3);
    EXPECT_NEAR(Centre(*Nine[1]).X, 150.55, 5e-3);
    EXPECT_NEAR(Centre(*Nine[1]).Y, 394.45, 5e-3);

    // The gap 22.72 at y = 50 + 1.5·150 = 275; e0 0 as a dimension of length 0 at x 470.
    const auto Dims = ElementsOf<TDrawDimension>(*S);
    ASSERT_EQ(Dims.size(), 2u);
    EXPECT_NEAR(Dims[0]->X1, 408.64, 5e-3);
    EXPECT_NEAR(Dims[0]->X2, 431.36, 5e-3);
    EXPECT_DOUBLE_EQ(Dims[0]->Y1, 275);
    EXPECT_DOUBLE_EQ(Dims[0]->Y2, 275);
    EXPECT_NEAR(std::round(Dims[0]->X2 - Dims[0]->X1), 23, 0);
    EXPECT_DOUBLE_EQ(Dims[1]->X1, 470);
    EXPECT_DOUBLE_EQ(Dims[1]->X2, 470);
    EXPECT_DOUBLE_EQ(Dims[1]->Y1, Dims[1]->Y2);

    // The legend from (420, 375), 21 lower each line.
    const auto Texts = ElementsOf<TDrawText>(*S);
    ASSERT_EQ(Texts.size(), 3u);
    const char* Names[] = {"0 - R150x100x4", "1 - R90x50x5", "2 - R90x50x5"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Texts[i]->Text, Names[i]);
        EXPECT_DOUBLE_EQ(Texts[i]->X, 420);
        EXPECT_DOUBLE_EQ(Texts[i]->Y, 375 - 21 * i);
    }

    // The order: chord and its number, walls, box, system line; then each brace's system
    // line, hidden walls, outline, number and section; the node dimensions; the legend.
    std::vector<std::string> Kinds;
    for (const TRow& R : Describe(*S))
        Kinds.push_back(R.Kind);
    const std::vector<std::string> Brace{"dashed", "dashed", "dashed", "polyline", "mark", "polyline", "polyline"};
    std::vector<std::string> Expected{"polyline", "mark", "dashed", "dashed", "polyline", "polyline", "dashed"};
    for (int i = 0; i < 2; ++i)
        Expected.insert(Expected.end(), Brace.begin(), Brace.end());
    Expected.insert(Expected.end(), {"dim", "dim", "text", "text", "text"});
    EXPECT_EQ(Kinds, Expected);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"0", "1", "2"}));
    // The part numbers are filled cyan: $FFFF00 in blue-green-red order is RGB(0, 255, 255).
    for (const auto* M : ElementsOf<TDrawRectText>(*S))
        EXPECT_EQ(M->FillColor, 0xFFFF00u);
    // System lines grey and dash-dot, hidden walls dashed in the outline colour.
    EXPECT_EQ(Lines(Grey, 3).size(), 3u);
    EXPECT_EQ(Lines(1, 1).size(), 6u);
    EXPECT_TRUE(AllFinite(*S));
}

// A turned chord: h0 100 and b0 150 everywhere, the braces on y = 150.
TEST_F(TubeSheet, ATurnedChord)
{
    J->SetChordPosition(1);
    Outline();
    const auto* Chord = dynamic_cast<const TDrawPolyline*>(S->Elements()[0].get());
    EXPECT_DOUBLE_EQ(Chord->GetMaxY(), 150);
    const auto* Box = dynamic_cast<const TDrawPolyline*>(S->Elements()[4].get());
    EXPECT_NEAR(Box->GetMaxX() - Box->GetMinX(), 150, 1e-9);
    EXPECT_NEAR(Box->GetMaxY() - Box->GetMinY(), 100, 1e-9);
    EXPECT_NEAR(Centre(*Box).Y, 100, 1e-9);
    const auto Nine = NinePoint();
    EXPECT_DOUBLE_EQ(Nine[0]->Ys[0], 150);
}

// A round brace 2: two concentric circles at its turned centre, its outline and hidden walls
// those of any brace with h its diameter.
TEST_F(TubeSheet, ARoundBrace)
{
    J->Braces[0]->SetSeries(45);
    J->Braces[0]->Name.clear();
    J->Braces[0]->SetHeight(88.9);
    J->Braces[0]->SetFlangeWidth(88.9);
    J->Braces[0]->SetFlangeThickness(4);
    J->Braces[0]->SetWebThickness(4);
    J->DeriveGeometry();
    Outline();
    const double g2 = J->Gap2, Tx = 420 + g2 + 88.9 / Root2;
    const auto Circles = ElementsOf<TDrawCircle>(*S);
    ASSERT_EQ(Circles.size(), 2u);
    const double u = 250 + 44.45;
    for (const auto* C : Circles) {
        EXPECT_NEAR(C->X, Tx + u / Root2, 1e-9);
        EXPECT_NEAR(C->Y, 200 + u / Root2, 1e-9);
    }
    EXPECT_DOUBLE_EQ(Circles[0]->Diameter, 88.9);
    EXPECT_DOUBLE_EQ(Circles[1]->Diameter, 80.9);
    EXPECT_EQ(Circles[0]->FillColor, 2u); // the main colour, even without fills
    EXPECT_EQ(Circles[1]->FillColor, 0xFFFFFFu);
    const auto Nine = NinePoint();
    ASSERT_EQ(Nine.size(), 4u); // brace 1 with its section, brace 2's outline
    EXPECT_NEAR(Nine[3]->Xs[1], Tx - 44.45 * Root2, 1e-9);
    // Its hidden walls meet the face line 40.45·√2 either side of T2.
    const auto Walls = Lines(1, 1);
    ASSERT_EQ(Walls.size(), 6u);
    EXPECT_NEAR(Walls[4]->X1, Tx - 40.45 * Root2, 1e-9);
    EXPECT_NEAR(Walls[5]->X1, Tx + 40.45 * Root2, 1e-9);
}

// A horizontal plate 350 × 90 × 10: the braces stand on it, the plate spans c ∓ 175 about
// the middle of the symmetric K (c = 420), its length dimensioned at 200 + 3·10.
TEST_F(TubeSheet, AHorizontalPlate)
{
    J->HorizontalReinforcement = true;
    J->DeriveGeometry();
    Outline();
    const auto Nine = NinePoint();
    EXPECT_DOUBLE_EQ(Nine[0]->Ys[0], 210);
    bool Plate = false, Length = false, Section = false;
    for (const auto* P : ElementsOf<TDrawPolyline>(*S))
        if (P->Xs.size() == 5) {
            Plate = Plate || (std::fabs(P->GetMinX() - 245) < 1e-9 && std::fabs(P->GetMaxX() - 595) < 1e-9 &&
                              P->GetMinY() == 200 && P->GetMaxY() == 210);
            // In the section: 90 wide about x 870.
            Section = Section || (std::fabs(P->GetMinX() - 825) < 1e-9 && std::fabs(P->GetMaxX() - 915) < 1e-9);
        }
    for (const auto* D : ElementsOf<TDrawDimension>(*S))
        Length = Length || (D->Y1 == 230 && D->Y2 == 230 && std::fabs(D->X1 - 245) < 1e-9);
    EXPECT_TRUE(Plate);
    EXPECT_TRUE(Length);
    EXPECT_TRUE(Section);

    // An X joint adds the plate under the chord in both views, neither dimensioned.
    J->JointType = jtX;
    J->DeriveGeometry();
    S = std::make_unique<Sheet>(670, 400);
    Outline();
    int Below = 0;
    for (const auto* P : ElementsOf<TDrawPolyline>(*S))
        Below += P->Xs.size() == 5 && P->GetMinY() == 40 && P->GetMaxY() == 50;
    EXPECT_EQ(Below, 2);
    for (const auto* D : ElementsOf<TDrawDimension>(*S))
        EXPECT_FALSE(D->Y1 == 40 || D->Y2 == 40);
}

// An X joint: brace 1 hangs at 225° from (420 − 150/2, 50); both system lines pass through
// the middle of the chord axis (420, 125).
TEST_F(TubeSheet, AnXJoint)
{
    J->JointType = jtX;
    Outline();
    const auto Nine = NinePoint();
    ASSERT_EQ(Nine.size(), 6u);
    // The toes ±45/sin 225° about T1 = (345, 50).
    EXPECT_NEAR(Nine[0]->Xs[0], 345 - 45 * Root2, 1e-9);
    EXPECT_NEAR(Nine[0]->Xs[1], 345 + 45 * Root2, 1e-9);
    EXPECT_DOUBLE_EQ(Nine[0]->Ys[0], 50);
    EXPECT_LT(Nine[0]->GetMinY(), 50 - 100); // below the chord
    const auto System = Lines(Grey, 3);
    ASSERT_EQ(System.size(), 3u);
    for (int i : {1, 2})
        EXPECT_NEAR(Off(*System[i], 420, 125), 0, 1e-9);
    // No node dimension in an X joint.
    EXPECT_TRUE(ElementsOf<TDrawDimension>(*S).empty());
}

// An I chord 190 × 200 × 6.5 × 10, r 18, braces at 45°, e0 0, stiffeners under both braces:
// the stiffeners where the axes cross the inner face of the top flange, 420 ∓ 85 / tan 45°.
TEST_F(TubeSheet, AnIChordWithStiffeners)
{
    TProfile& C = *J->Chord;
    C.Family = sfIH;
    C.Series = 2;
    C.Name.clear();
    C.Height = 190;
    C.FlangeWidth = C.FlangeWidth2 = 200;
    C.WebThickness = 6.5;
    C.FlangeThickness = C.FlangeThickness2 = 10;
    C.RootRadius = 18;
    J->StiffenerExists[0] = J->StiffenerExists[1] = true;
    J->DeriveGeometry();
    Outline();
    std::vector<double> Centres;
    for (const auto* P : ElementsOf<TDrawPolyline>(*S))
        if (P->Xs.size() == 5 && P->GetMinY() == 60 && P->GetMaxY() == 230)
            Centres.push_back(Centre(*P).X);
    EXPECT_EQ(Centres.size(), 2u);
    if (Centres.size() == 2) {
        EXPECT_NEAR(Centres[0], 335, 1e-9);
        EXPECT_NEAR(Centres[1], 505, 1e-9);
    }
    // The section stiffeners sniped by 1.5·18 = 27 beside the web at sx = 820 + 100.
    auto Snipe = [&]() {
        for (const auto* P : ElementsOf<TDrawPolyline>(*S))
            if (P->Xs.size() == 7)
                return 920 - 3.25 - P->Xs[2];
        return -1.0;
    };
    EXPECT_NEAR(Snipe(), 27, 1e-9);
    C.RootRadius = 0;
    C.WeldThroat = 4;
    S = std::make_unique<Sheet>(670, 400);
    Outline();
    EXPECT_NEAR(Snipe(), 6, 1e-9);
}

// An N joint whose brace 2 overlaps the post by 33.64: the dimension ends at the post's face.
TEST_F(TubeSheet, AnNJointOverlappingThePost)
{
    J->JointType = jtN;
    J->SetLeadParameter(lpGap2);
    J->SetGap2(-33.64);
    Outline();
    const double Face = 420 + 45; // xc + h3/2 of the 90-deep post
    bool Found = false;
    for (const auto* D : ElementsOf<TDrawDimension>(*S))
        Found = Found || (std::fabs(D->X1 - (Face - 33.64)) < 1e-9 && std::fabs(D->X2 - Face) < 1e-9 && D->Y1 == 275);
    EXPECT_TRUE(Found);
    EXPECT_EQ(Marks(), (std::vector<std::string>{"0", "3", "2"}));
}

// The fill pass: off, the outlines and the four margin lines alone (a round section still
// filled); on, the chord's polygon in the main colour first. The margin lines lie 15 outside
// the extents of the outlines, framed numbers not counted, in the background colour.
TEST_F(TubeSheet, FillsAndTheMargin)
{
    for (bool Solid : {false, true}) {
        SCOPED_TRACE(Solid);
        DrawColors->IsSolid = Solid;
        S = std::make_unique<Sheet>(670, 400);
        vozu::DrawConnection(*S, *J);
        const auto& L = S->Elements();
        EXPECT_EQ(Fills(*S).empty(), !Solid);
        if (Solid) {
            const auto* First = dynamic_cast<const TDrawPolygon*>(L[0].get());
            ASSERT_NE(First, nullptr);
            EXPECT_EQ(First->Color, 2u);
            EXPECT_EQ(First->Xs.size(), 13u);
        }
        const TBox V = ViewsBox(*S, L.size() - 4);
        const double M[4][4] = {{V.MinX - 15, V.MinY - 15, V.MinX - 15, V.MaxY + 15},
                                {V.MaxX + 15, V.MinY - 15, V.MaxX + 15, V.MaxY + 15},
                                {V.MinX - 15, V.MinY - 15, V.MaxX + 15, V.MinY - 15},
                                {V.MinX - 15, V.MaxY + 15, V.MaxX + 15, V.MaxY + 15}};
        for (int i = 0; i < 4; ++i) {
            const auto* Line = dynamic_cast<const TDrawLine*>(L[L.size() - 4 + i].get());
            ASSERT_NE(Line, nullptr);
            EXPECT_EQ(Line->Color, 0xFFFFFFu);
            EXPECT_DOUBLE_EQ(Line->X1, M[i][0]);
            EXPECT_DOUBLE_EQ(Line->Y1, M[i][1]);
            EXPECT_DOUBLE_EQ(Line->X2, M[i][2]);
            EXPECT_DOUBLE_EQ(Line->Y2, M[i][3]);
        }
    }
    // A round chord keeps its ring filled without the fill pass.
    DrawColors->IsSolid = false;
    J->Chord->SetSeries(45);
    J->Chord->Name.clear();
    J->Chord->SetHeight(168.3);
    J->Chord->SetFlangeWidth(168.3);
    J->DeriveGeometry();
    S = std::make_unique<Sheet>(670, 400);
    vozu::DrawConnection(*S, *J);
    const auto Rings = ElementsOf<TDrawCircle>(*S);
    ASSERT_EQ(Rings.size(), 2u);
    EXPECT_EQ(Rings[0]->FillColor, 2u);

    // Another background colours the margin with it.
    DrawColors->BackgroundColor = 0x123456;
    S = std::make_unique<Sheet>(670, 400);
    vozu::DrawConnection(*S, *J);
    EXPECT_EQ(S->Elements().back()->Color, 0x123456u);
}

// A stored angle of 0° on brace 1 (an old file): brace 1 is left out with its number, section
// and the gap dimension; brace 2, the chord, e0 and the legend are drawn.
TEST_F(TubeSheet, AStoredAngleOfZeroLeavesTheBraceOut)
{
    J->Angles[1] = 0;
    DrawColors->IsSolid = true;
    vozu::DrawConnection(*S, *J);
    EXPECT_TRUE(AllFinite(*S));
    EXPECT_EQ(Marks(), (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(NinePoint().size(), 3u);
    EXPECT_EQ(ElementsOf<TDrawDimension>(*S).size(), 1u); // e0 only
    EXPECT_EQ(ElementsOf<TDrawText>(*S).size(), 3u);
    EXPECT_EQ(Lines(Grey, 3).size(), 2u);
}

// The drawing window takes the composer, and the report picture is 670 × 400 under the name
// the report links, rendered from a view never shown.
TEST_F(TubeSheet, TheWindowAndTheReportPicture)
{
    TViewForm Form;
    Form.Redraw(vozu::ConnectionComposer(*J));
    EXPECT_GT(Form.Count(), 20);
    EXPECT_FALSE(Form.isVisible());

    QTemporaryDir Temp;
    const std::filesystem::path File = std::filesystem::path(Temp.path().toStdString()) / "TubeDraw.bmp";
    ui::SaveDrawingBitmap([](TViewForm& View, TConnection& C) { vozu::DrawConnection(View, static_cast<TTubeEC3&>(C)); },
                          *J, File);
    ExpectReportBitmap(File);
}
