#include <QImage>
#include <filesystem>
#include <functional>

#include "Global.h"
#include "StrevanFixture.h"
#include "ViewForm.h"

using namespace strevan;
using namespace strevan::test;

namespace {

class StrevanSheet : public TStrevanFixture
{
};

// The extents of every element before the margins, framed labels left out (they never grow
// the extents).
// The views at the front's return: the side band's left break 5 left of X = 490.8 at the
// band's bottom y = 50, the plan's band from y = 420 - 5 at x = 50 (its mark "1" at
// (55, 681.6)); margins 25 outside the extents on all four sides; the title at half the
// drawn width from x = 0 and 20 above the top. Without IsSolid no fill polygon but the
// bolts' own, and the same outlines.
TEST_F(StrevanSheet, OriginsMarginsAndTitle)
{
    std::vector<std::vector<TRow>> Outlines;
    for (bool Solid : {true, false}) {
        SCOPED_TRACE(Solid);
        DrawColors->IsSolid = Solid;
        Fresh();
        DrawConnection(*S, *C);
        ExpectSheetFrame(*S, 25, 20, C->CategoryText());
        const auto Marks = ElementsOf<TDrawRectText>(*S);
        ASSERT_EQ(Marks.size(), 2u);
        EXPECT_EQ(Marks[1]->Text, "1");
        EXPECT_NEAR(Marks[1]->X, 55, 1e-9);
        EXPECT_NEAR(Marks[1]->Y, 681.6, 1e-9);
        bool SideBand = false;
        for (const auto* P : Contours(*S))
            SideBand = SideBand || (std::abs(P->GetMinX() - 485.8) < 1e-9 && std::abs(P->GetMinY() - 50) < 1e-9);
        EXPECT_TRUE(SideBand);
        if (!Solid) {
            EXPECT_TRUE(Fills(*S).empty());
        }
        auto Rows = Describe(*S);
        Rows.erase(std::remove_if(Rows.begin(), Rows.end(), [](const TRow& R) { return R.Kind == "polygon"; }),
                   Rows.end());
        Outlines.push_back(Rows);
    }
    ExpectRows(Outlines[0], Outlines[1]);
}

// The drawing window's composer fills the window's sheet, as do the views on a window.
TEST_F(StrevanSheet, ComposesIntoTheWindow)
{
    TViewForm Form;
    Form.Redraw(ConnectionComposer(*C));
    EXPECT_GT(Form.Count(), 100);
    const int Before = Form.Count();
    DrawConnection(Form, *C);
    EXPECT_EQ(Form.Count(), 2 * Before);

    TViewForm Views;
    double X = 50, Y = 50;
    FillGirderFrontView(X, Y, Views, *C);
    DrawGirderFrontView(X, Y, Views, *C);
    EXPECT_NEAR(X, 490.8 + 440.8, 1e-9); // the second pass starts where the first ended
    FillGirderSideView(Views, *C, X, 50);
    DrawGirderSideView(Views, *C, X, 50);
    FillGirderPlanView(X, Y, Views, *C);
    DrawGirderPlanView(X, Y, Views, *C);
    EXPECT_TRUE(AllFinite(Views.Drawing()));
}

// The axes of the sweep: every element type with both arms, one- and two-sided, bolted and
// welded, on an I girder and on channels in both positions, for I, channel and T beams,
// without a notch, with a top notch and with both.
struct TSweep
{
    uint8_t Type, Arm;
    bool Single, Welded;
    uint8_t Girder; // 0 I, 1 channel inside, 2 channel outside
    uint8_t Beam;   // family 0, 1, 3
    uint8_t Notch;  // 0 none, 1 top, 2 both
};

void Apply(TBeamToGirderColumn& C, const TSweep& K)
{
    C.ConnectionType = K.Type;
    C.AngleArm = K.Arm;
    C.SingleAngle = C.SinglePlate = K.Single;
    C.PlateWelded = C.StiffenerWelded = C.AngleBeamWelded = C.AngleSupportWelded = K.Welded;
    C.Support->Family = K.Girder == 0 ? 0 : 1;
    C.ChannelPosition = K.Girder == 2 ? 1 : 0;
    C.Beam->Family = K.Beam;
    C.Notch->TopDepth = K.Notch ? 20 : 0;
    C.Notch->BottomDepth = K.Notch == 2 ? 25 : 0;
    // Two columns, so that every column chain has a pitch; 20 + 30 fit the 80 legs.
    for (TBoltsGroup* G : {C.PlateBolts.get(), C.AngleBeamBolts.get(), C.AngleSupportBolts.get(),
                           C.StiffenerBolts.get()}) {
        G->Cols = 2;
        G->EdgeDistance = 20;
        G->ColumnSpacing = 30;
    }
}

// Over the whole sweep: finite coordinates, every chain tiling its span, and the fill pass
// first, its polygons equal in order to the outline pass's contours.
TEST_F(StrevanSheet, SweepInvariants)
{
    int Cases = 0;
    for (uint8_t Type : {0, 1, 2})
        for (uint8_t Arm : {0, 1})
            for (bool Single : {false, true})
                for (bool Welded : {false, true})
                    for (uint8_t Girder : {0, 1, 2})
                        for (uint8_t Beam : {0, 1, 3})
                            for (uint8_t Notch : {0, 1, 2}) {
                                const TSweep K{Type, Arm, Single, Welded, Girder, Beam, Notch};
                                SCOPED_TRACE(testing::Message()
                                             << "type " << int(Type) << " arm " << int(Arm) << " single " << Single
                                             << " welded " << Welded << " girder " << int(Girder) << " beam "
                                             << int(Beam) << " notch " << int(Notch));
                                C = std::make_unique<TBeamToGirderColumnPN90>();
                                Apply(*C, K);
                                Fresh();
                                DrawConnection(*S, *C);
                                ++Cases;
                                ASSERT_TRUE(AllFinite(*S));
                                Chains(*S);
                                const auto F = Fills(*S);
                                const auto O = Contours(*S);
                                ExpectFillMatchesOutline(F, O);
                                size_t LastFill = 0, FirstOutline = S->Elements().size();
                                for (size_t i = 0; i < S->Elements().size(); ++i) {
                                    const auto* E = S->Elements()[i].get();
                                    if (Is<TDrawPolygon>(E) && E->Color != DrawColors->BoltsColor)
                                        LastFill = i;
                                    else if (FirstOutline == S->Elements().size())
                                        FirstOutline = i;
                                }
                                EXPECT_LT(LastFill, FirstOutline);
                                if (HasFailure()) return;
                            }
    EXPECT_EQ(Cases, 648);
}

// The chains of the default joints, (span, members) in sheet order: the row chains sum to
// the element's height (angles and plate 130, the stiffener 249.6 from under the top flange
// to its bottom), the column chains to the leg or plate (80); the angles' front leads with
// their distance dA = 70 from the beam top, and the side view chains both angles' girder
// legs; the stiffener's column chain runs from the detail's edge to its one column (20 + 30).
TEST_F(StrevanSheet, ChainsOfTheDefaultJoints)
{
    using TChains = std::vector<std::pair<double, size_t>>;
    struct TCase
    {
        uint8_t Type;
        TChains Expected;
    };
    const std::vector<TCase> Cases{
        {0, {{130, 3}, {80, 2}}},
        {1, {{70, 1}, {130, 3}, {80, 2}, {130, 3}, {80, 2}, {130, 3}, {80, 2}}},
        {2, {{249.6, 4}, {50, 1}}},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(int(K.Type));
        C->ConnectionType = K.Type;
        Fresh();
        DrawConnection(*S, *C);
        const TChains Got = Chains(*S);
        ASSERT_EQ(Got.size(), K.Expected.size());
        for (size_t i = 0; i < Got.size(); ++i) {
            EXPECT_NEAR(Got[i].first, K.Expected[i].first, 1e-9) << i;
            EXPECT_EQ(Got[i].second, K.Expected[i].second) << i;
        }
    }
}

// Foreign or broken input: a Quorlin type (10, 11), an arm outside 0 and 1, groups with no
// rows or no columns, zero and negative sizes and a notch deeper than the beam give finite
// sheets; the groups without bolts draw no bolt, no bolt label and no chain.
TEST_F(StrevanSheet, ForeignTypesEmptyGroupsAndBadSizes)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TBeamToGirderColumn&)> Set;
        bool NoBolts;
    };
    const auto Empty = [](uint8_t Type, bool Rows) {
        return [=](TBeamToGirderColumn& c) {
            c.ConnectionType = Type;
            for (TBoltsGroup* G : {c.PlateBolts.get(), c.AngleBeamBolts.get(), c.AngleSupportBolts.get(),
                                   c.StiffenerBolts.get()})
                (Rows ? G->Rows : G->Cols) = 0;
        };
    };
    const std::vector<TCase> Cases{
        {"type 10", [](auto& c) { c.ConnectionType = 10; }, true},
        {"type 11", [](auto& c) { c.ConnectionType = 11; }, true},
        {"arm 9", [](auto& c) { c.AngleArm = 9; }, false},
        {"plate, no rows", Empty(0, true), true},
        {"angles, no rows", Empty(1, true), true},
        {"stiffener, no rows", Empty(2, true), true},
        {"angles, no columns", Empty(1, false), true},
        {"zero sizes",
         [](auto& c) {
             c.Beam->Height = 0;
             c.Beam->FlangeWidth = 0;
             c.Angle->Height = 0;
             c.Angle->FlangeThickness = 0;
             c.Support->Height = 0;
         },
         false},
        {"negative sizes",
         [](auto& c) {
             c.ConnectionType = 0;
             c.Plate->Thickness = -10;
             c.Plate->Length = -80;
             c.Gap = -50;
             c.Support->FlangeWidth = -135;
         },
         false},
        {"notch deeper than the beam",
         [](auto& c) {
             c.ConnectionType = 2;
             c.Notch->TopDepth = 200;
             c.Notch->BottomDepth = 150;
         },
         false},
    };
    for (const auto& K : Cases) {
        SCOPED_TRACE(K.Name);
        C = std::make_unique<TBeamToGirderColumnPN90>();
        K.Set(*C);
        Fresh();
        ASSERT_NO_THROW(DrawConnection(*S, *C));
        EXPECT_TRUE(AllFinite(*S));
        if (!K.NoBolts) continue;
        EXPECT_TRUE(ElementsOf<TDrawBolt>(*S).empty());
        for (const auto* P : ElementsOf<TDrawPolygon>(*S))
            EXPECT_NE(P->Color, DrawColors->BoltsColor); // no bolt ends
        for (const auto* L : ElementsOf<TDrawLeaderWithText>(*S))
            EXPECT_NE(L->Text.rfind("M", 0), 0u) << L->Text;
        // Only the angles' distance from the beam top is left of the dimensions.
        EXPECT_LE(ElementsOf<TDrawDimension>(*S).size(), C->ConnectionType == 1 ? 1u : 0u);
    }
}

// The report picture: 670 x 400, the background in the corners, the plan's girder band at
// (80, 500), clear of every other part, in the main colour with IsSolid.
TEST_F(StrevanSheet, SavesTheReportPicture)
{
    const auto Folder = std::filesystem::temp_directory_path() / "strevan_picture_test";
    std::filesystem::remove_all(Folder);
    std::filesystem::create_directories(Folder);
    NotesDir = Folder;
    DrawConnection(*S, *C);
    const auto Path = S->SaveBitmap("Strevan");
    EXPECT_EQ(Path, Folder / "StrevanDraw.bmp");
    const QImage Image = ExpectReportBitmap(Path);
    ASSERT_FALSE(Image.isNull());
    // MainColor 0x000002 is red 2 in the blue-green-red order.
    EXPECT_EQ(Image.pixelColor(S->Settings.ToScreenX(80), S->Settings.ToScreenY(500)), QColor(2, 0, 0));
    std::filesystem::remove_all(Folder);
}

} // namespace
