// The girder-stiffener frame: the span its bolt rows fill, the pictures of its two modes, the
// exits of its edits and the stiffener setters behind them.
#include <QLabel>
#include <QStackedWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "BeamToGirderFrame.h"
#include "BoltsGroup.h"
#include "BoltsWeldsFrame.h"
#include "Global.h"
#include "MaterialUserFrame.h"
#include "Plate.h"
#include "StiffenerFrame.h"
#include "StrevanFrameFixture.h"

using namespace strevan;

namespace {

class StiffenerFrame : public strevantest::TStrevanFixture
{
};

// The span follows the beam and the notch as the notch edits of the main frame are typed;
// equally spaced rows then fill it.
TEST_F(StiffenerFrame, SpanFollowsBeamAndNotch)
{
    struct TCase
    {
        const char *Top, *Bottom, *Length;
        double Span, Spacing;
    };
    // IPE270 (h 270), 3 rows, a1 30: spacing (span - 2 * 30) / 2.
    const TCase Cases[] = {
        {"20", "0", "70", 250, 95},   // 270 - 20
        {"20", "0", "0", 270, 105},   // no length: no notch, whatever the depths
        {"20", "30", "70", 220, 80},  // 270 - 20 - 30
        {"200", "100", "70", -30, -45}, // deeper than the beam: left to the geometry check
    };
    TBeamToGirderFrame F;
    F.SetConnection(C.get());
    F.ShowConnection();
    C->StiffenerBolts->Rows = 3;
    C->StiffenerBolts->EndDistance = 30;
    C->StiffenerBolts->IsEqualSpacingV = true;
    for (const TCase& Case : Cases) {
        // Each text is typed anew, so every edit reports a change.
        for (ui::TNumEdit* Edit : {F.HeightCutBeamUpNumEdit, F.HeightCutBeamDownNumEdit, F.LengthCutBeamNumEdit})
            Edit->setText("9");
        F.HeightCutBeamUpNumEdit->setText(Case.Top);
        F.HeightCutBeamDownNumEdit->setText(Case.Bottom);
        F.LengthCutBeamNumEdit->setText(Case.Length);
        EXPECT_DOUBLE_EQ(C->Notch->TopDepth, std::stod(Case.Top)) << Case.Top;
        EXPECT_DOUBLE_EQ(C->Notch->CutLength, std::stod(Case.Length)) << Case.Length;
        EXPECT_DOUBLE_EQ(F.ToStiffFrame->SpanLength, Case.Span) << Case.Top << "/" << Case.Bottom;
        EXPECT_DOUBLE_EQ(C->StiffenerBolts->RowSpacing, Case.Spacing) << Case.Top << "/" << Case.Bottom;
    }
    // One row: nothing to spread, and no division by Rows - 1.
    C->StiffenerBolts->Rows = 1;
    C->StiffenerBolts->RowSpacing = 60;
    F.LengthCutBeamNumEdit->setText("80");
    EXPECT_DOUBLE_EQ(C->StiffenerBolts->RowSpacing, 60);
}

// Mode 1 shows the pictures of the stiffener on an I girder under the active code, mode 2
// its own picture under both; the main frame hands the code to the stiffener frame.
TEST_F(StiffenerFrame, ModePicturesFollowCode)
{
    struct TCase
    {
        uint8_t Code, Type;
        uint16_t Bolts;
        bool CutsEnabled;
    };
    const TCase Cases[] = {{0, 2, 245, false}, {1, 2, 280, false}, {0, 3, 244, true}, {1, 3, 244, true}};
    // The frame shows a bolts picture only from a picture library.
    BitmapLib = Module("VedoBmp");
    for (const TCase& Case : Cases) {
        TBeamToGirderFrame F;
        F.SetConnection(C.get());
        F.SetCode(Case.Code);
        F.ShowConnection();
        F.SetElementType(Case.Type);
        TToStiffFrame& S = *F.ToStiffFrame;
        EXPECT_EQ(S.BoltsWeldsFrame->BoltsImageId(), Case.Bolts) << int(Case.Code) << "/" << int(Case.Type);
        EXPECT_EQ(S.h1NumEdit->isEnabled(), Case.CutsEnabled);
        EXPECT_EQ(S.dNumEdit->isEnabled(), Case.CutsEnabled);
        EXPECT_EQ(S.DimensionsImageId, 385);
        EXPECT_EQ(F.FrameStack->currentWidget(), &S);
    }
}

TEST_F(StiffenerFrame, BindsTheStiffenerJoint)
{
    TToStiffFrame S;
    S.SetConnection(C.get());
    EXPECT_EQ(S.BoltsWeldsFrame->Group, C->StiffenerBolts.get());
    EXPECT_EQ(S.BoltsWeldsFrame->Weld, C->StiffenerWeld.get());
    EXPECT_EQ(S.BoltsWeldsFrame->SpanLength, &S.SpanLength);
    EXPECT_EQ(S.BoltsWeldsFrame->ThickB, &C->Stiffener->Thickness);
    EXPECT_EQ(S.BoltsWeldsFrame->ThickA, &C->Beam->WebThickness);
    EXPECT_EQ(S.BoltsWeldsFrame->PictureWelds, 364);
    EXPECT_EQ(S.MaterialUserFrame->Material, C->Stiffener->Material.get());
    EXPECT_FALSE(S.MaterialUserFrame->isEnabled());
    EXPECT_FALSE(S.StiffThickNumEdit->isEnabled());
}

// Each edit writes its stiffener field when left; a text that does not convert is refused
// with a message and the field keeps its value.
TEST_F(StiffenerFrame, ExitsWriteTheStiffener)
{
    TToStiffFrame S;
    S.SetConnection(C.get());
    S.ShowBoltsGroups();
    TStiff& T = *C->Stiffener;
    struct TCase
    {
        ui::TNumEdit* Edit;
        const double* Field;
    };
    const TCase Cases[] = {{S.StiffLengthNumEdit, &T.Length}, {S.h1NumEdit, &T.Snip1}, {S.h2NumEdit, &T.Snip2},
                           {S.dNumEdit, &T.Snip3},           {S.CutEdgeNumEdit, &T.Snip4}};
    for (const TCase& Case : Cases) {
        EXPECT_TRUE(Leave(Case.Edit, "37.5"));
        EXPECT_DOUBLE_EQ(*Case.Field, 37.5);
        const size_t Boxes = Fake.Boxes.size();
        EXPECT_FALSE(Leave(Case.Edit, "4x"));
        EXPECT_GT(Fake.Boxes.size(), Boxes);
        EXPECT_DOUBLE_EQ(*Case.Field, 37.5);
    }
    // A cut may be 0; the length may not, and keeps its value.
    EXPECT_TRUE(Leave(S.h1NumEdit, "0"));
    EXPECT_DOUBLE_EQ(T.Snip1, 0);
    EXPECT_FALSE(Leave(S.StiffLengthNumEdit, "0"));
    EXPECT_DOUBLE_EQ(T.Length, 37.5);
    // The thickness is shown from the stiffener and written back on exit.
    S.StiffThickNumEdit->setEnabled(true);
    EXPECT_TRUE(Leave(S.StiffThickNumEdit, "12"));
    EXPECT_DOUBLE_EQ(T.Thickness, 12);
}

// A setter given the value already stored leaves the field as it is: -0.0 equals 0.0, so the
// stored +0.0 keeps its sign; another value is stored.
TEST_F(StiffenerFrame, SnipSettersStoreOnlyChangedValues)
{
    using TSetter = void (TStiff::*)(double);
    struct TCase
    {
        TSetter Set;
        double TStiff::*Field;
    };
    const TCase Cases[] = {{&TStiff::SetSnip1, &TStiff::Snip1},
                           {&TStiff::SetSnip2, &TStiff::Snip2},
                           {&TStiff::SetSnip3, &TStiff::Snip3},
                           {&TStiff::SetSnip4, &TStiff::Snip4}};
    TStiff& T = *C->Stiffener;
    for (const TCase& Case : Cases) {
        T.*Case.Field = 0.0;
        (T.*Case.Set)(-0.0);
        EXPECT_FALSE(std::signbit(T.*Case.Field));
        (T.*Case.Set)(12.5);
        EXPECT_DOUBLE_EQ(T.*Case.Field, 12.5);
    }
}

} // namespace
