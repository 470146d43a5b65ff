#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "DrawParts3D.h"
#include "DrawProfile3D.h"
#include "DrawSections3D.h"
#include "DrawText3D.h"
#include "GLSink.h"
#include "OpenGLForm.h"
#include "SceneProbe.h"
#include "UiFixture.h"

using namespace ui::glview;
using namespace ui::draw3d;

namespace {

class OpenGLFormTest : public uitest::TUiFixture
{
};

// The shared probe's distinct colours per kind, and a background of its own.
TDrawColors3D TestColours()
{
    TDrawColors3D C = scenetest::TestColours();
    C.BackgroundColor = RGB(51, 102, 204);
    return C;
}

} // namespace

TEST_F(OpenGLFormTest, OpensOffscreenWithItsPanelAndTheMessage)
{
    ui::DialogLibrary = Module("VedoDlgPL");
    BitmapLib = Module("VedoBmp");
    TOpenGLForm Form;
    EXPECT_EQ(Form.windowTitle(), "Widok 3D");
    EXPECT_EQ(Form.size(), QSize(861, 650));
    EXPECT_EQ(Form.minimumSize(), QSize(650, 650));
    EXPECT_EQ(Form.GLArea, nullptr);
    ASSERT_NE(Form.MessageLabel, nullptr);
    EXPECT_EQ(Form.MessageLabel->text(),
              QString::fromUtf8("Widok 3D jest niedostępny: nie udało się utworzyć kontekstu OpenGL."));
    EXPECT_EQ(Form.CancelBitBtn->text(), "Zamknij");
    EXPECT_EQ(Form.HelpBitBtn->toolTip(), "Pomoc");
    EXPECT_FALSE(Form.HelpBitBtn->icon().isNull());
    EXPECT_FALSE(Form.MainTimer->isActive());
    EXPECT_EQ(Form.MainTimer->interval(), 100);

    // The fixed hints and the panel order from left to right, close and help at the right.
    const std::pair<QToolButton*, const char*> Buttons[] = {
        {Form.View3DXYZSpeedButton, "Rzut 3D XYZ"},
        {Form.ViewXYSpeedButton, "Rzut XY"},
        {Form.ViewYZSpeedButton, "Rzut YZ"},
        {Form.ViewXZSpeedButton, "Rzut XZ"},
        {Form.RotateXSpeedButton, "Ciągły obrót wokół osi X"},
        {Form.RotateYSpeedButton, "Ciągły obrót wokół osi Y"},
        {Form.RotateZSpeedButton, "Ciągły obrót wokół osi Z"},
    };
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    int Left = -1;
    for (const auto& [Button, Hint] : Buttons) {
        SCOPED_TRACE(Hint);
        EXPECT_EQ(Button->toolTip(), QString::fromUtf8(Hint));
        EXPECT_EQ(Button->size(), QSize(33, 33));
        EXPECT_FALSE(Button->icon().isNull());
        EXPECT_GT(Button->x(), Left);
        Left = Button->x();
    }
    EXPECT_GT(Form.CancelBitBtn->x(), Left);
    EXPECT_GT(Form.HelpBitBtn->x(), Form.CancelBitBtn->x());
    EXPECT_GT(Form.HelpBitBtn->geometry().right(), Form.width() - 20);
    // The message fills the client area under the 35-px panel.
    EXPECT_EQ(Form.MessageLabel->geometry(), Form.rect());
    EXPECT_EQ(Form.TopPanel->geometry(), QRect(0, 0, Form.width(), 35));
    EXPECT_TRUE(Form.MessageLabel->isVisible());
}

TEST_F(OpenGLFormTest, CloseButtonAndEscapeReject)
{
    for (const bool Escape : {false, true}) {
        TOpenGLForm Form;
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        QSignalSpy Rejected(&Form, &QDialog::rejected);
        if (Escape)
            QTest::keyClick(&Form, Qt::Key_Escape);
        else
            Form.CancelBitBtn->click();
        EXPECT_EQ(Rejected.count(), 1);
        EXPECT_EQ(Form.result(), QDialog::Rejected);
    }
}

TEST_F(OpenGLFormTest, SetColorsCopiesEveryColourAndTheBackground)
{
    TOpenGLForm Form;
    EXPECT_EQ(Form.ClearColor, (std::array<float, 3>{0, 0, 0})); // black before
    Form.SetColors(TDrawColors3D{});                              // white by default
    EXPECT_EQ(Form.ClearColor, (std::array<float, 3>{1, 1, 1}));

    TDrawColors3D C = TestColours();
    C.IsSolid = false;
    Form.SetColors(C);
    EXPECT_FLOAT_EQ(Form.ClearColor[0], 51 / 255.0f);
    EXPECT_FLOAT_EQ(Form.ClearColor[1], 102 / 255.0f);
    EXPECT_FLOAT_EQ(Form.ClearColor[2], 204 / 255.0f);
    EXPECT_FALSE(Form.Colors.IsSolid);
    EXPECT_EQ(Form.Colors.WeldsBorderColor, C.WeldsBorderColor);
    EXPECT_EQ(Form.Colors.BoltsColor, C.BoltsColor);
    EXPECT_EQ(Form.Colors.BordersColor, C.BordersColor);
}

TEST_F(OpenGLFormTest, OneElementOfEachClassInOrderWithItsColours)
{
    TOpenGLForm Form;
    Form.SetColors(TestColours());
    const TRGB Profile{1, 2, 3}, ProfileEdge{4, 5, 6}, Plate{7, 8, 9}, PlateEdge{10, 11, 12};
    const TRGB Bolt{13, 14, 15}, BoltEdge{16, 17, 18}, Weld{19, 20, 21}, WeldEdge{22, 23, 24};

    struct TExpect {
        const char* Name;
        std::function<TDrawElement*()> Add;
        std::function<bool(TDrawElement*)> IsClass;
        TRGB Fill, Edge;
    };
    auto Is = [](auto* Typed) { return [](TDrawElement* E) { return dynamic_cast<decltype(Typed)>(E) != nullptr; }; };
    const TExpect Expected[] = {
        {"plate", [&] { return Form.AddPlate(10, 200, 100); }, Is((TDrawPlate*)nullptr), Plate, PlateEdge},
        {"stiffener", [&] { return Form.AddStiffener(100, 300, 10, 15); }, Is((TDrawStiffener*)nullptr), Plate,
         PlateEdge},
        {"I rolled", [&] { return Form.AddIRolled(300, 7, 150, 11, 11, 15, 6, 1000); },
         Is((TDrawIRolledProfile3D*)nullptr), Profile, ProfileEdge},
        {"I rolled web", [&] { return Form.AddIRolledWeb(300, 7, 150, 11, 11, 15, 1000); },
         Is((TDrawIRolledWebProfile3D*)nullptr), Profile, ProfileEdge},
        {"I welded", [&] { return Form.AddIWelded(300, 10, 200, 20, 15, 1000); },
         Is((TDrawIWeldedProfile3D*)nullptr), Profile, ProfileEdge},
        {"T rolled", [&] { return Form.AddTRolled(100, 10, 100, 10, 8, 4, 500); },
         Is((TDrawTRolledProfile3D*)nullptr), Profile, ProfileEdge},
        {"T rolled web", [&] { return Form.AddTRolledWeb(100, 10, 100, 10, 8, 500); },
         Is((TDrawTRolledWebProfile3D*)nullptr), Profile, ProfileEdge},
        {"T welded", [&] { return Form.AddTWelded(100, 10, 100, 10, 500); }, Is((TDrawTWeldedProfile3D*)nullptr),
         Profile, ProfileEdge},
        {"C rolled", [&] { return Form.AddCRolled(200, 8, 75, 11, 11, 11, 6, 800); },
         Is((TDrawCRolledProfile3D*)nullptr), Profile, ProfileEdge},
        {"C rolled web", [&] { return Form.AddCRolledWeb(200, 8, 75, 11, 11, 11, 800); },
         Is((TDrawCRolledWebProfile3D*)nullptr), Profile, ProfileEdge},
        {"C welded", [&] { return Form.AddCWelded(200, 8, 75, 11, 11, 800); }, Is((TDrawCWeldedProfile3D*)nullptr),
         Profile, ProfileEdge},
        {"L rolled", [&] { return Form.AddLRolled(100, 10, 100, 10, 12, 6, 400); },
         Is((TDrawLRolledProfile3D*)nullptr), Profile, ProfileEdge},
        {"R rolled", [&] { return Form.AddRRolled(200, 6, 100, 8, 10, 5, 900); },
         Is((TDrawRRolledProfile3D*)nullptr), Profile, ProfileEdge},
        {"R welded", [&] { return Form.AddRWelded(200, 5, 100, 8, 900); }, Is((TDrawRWeldedProfile3D*)nullptr),
         Profile, ProfileEdge},
        {"tube", [&] { return Form.AddTube(100, 5, 700); }, Is((TDrawOProfile3D*)nullptr), Profile, ProfileEdge},
        // The generic welded I keeps its own blue fill and grey edges.
        {"generic profile", [&] { return Form.AddProfile(300, 10, 200, 20, 15, 1000); },
         Is((TDrawProfile3D*)nullptr), TRGB{0, 0, 255}, TRGB{119, 119, 119}},
        {"bolt", [&] { return Form.AddBolt3D(20, 13, 34, 30, 1, 2, 3); }, Is((TDrawBolt*)nullptr), Bolt, BoltEdge},
        {"weld", [&] { return Form.AddWeld(5, 100); }, Is((TDrawWeld*)nullptr), Weld, WeldEdge},
        // Labels draw in their own grey; the element colours stay the defaults.
        {"text", [&] { return Form.AddText3D("Ż1"); }, Is((TDrawText3D*)nullptr), TRGB{0, 0, 0},
         TRGB{119, 119, 119}},
    };
    std::vector<TDrawElement*> Returned;
    for (const TExpect& E : Expected) Returned.push_back(E.Add());

    ASSERT_EQ(Form.ElementCount(), std::size(Expected));
    for (size_t i = 0; i < std::size(Expected); ++i) {
        SCOPED_TRACE(Expected[i].Name);
        TDrawElement* Element = Form.GetElement(i);
        EXPECT_EQ(Element, Returned[i]);
        EXPECT_TRUE(Expected[i].IsClass(Element));
        EXPECT_EQ(Element->FillColor, Expected[i].Fill);
        EXPECT_EQ(Element->BorderColor, Expected[i].Edge);
    }
    EXPECT_THROW(Form.GetElement(std::size(Expected)), std::out_of_range);

    // The pass-throughs that are not one to one.
    auto* Stiffener = dynamic_cast<TDrawStiffener*>(Form.GetElement(1));
    EXPECT_EQ(Stiffener->Snip1, 15);
    EXPECT_EQ(Stiffener->Snip2, 15);
    EXPECT_EQ(Stiffener->Snip3, 15);
    EXPECT_EQ(Stiffener->Snip4, 15);
    for (const size_t Hollow : {12u, 13u}) {
        auto* R = dynamic_cast<TDrawProfile3D*>(Form.GetElement(Hollow));
        EXPECT_EQ(R->TopFlangeThickness, 8);
        EXPECT_EQ(R->BottomFlangeThickness, 8);
        EXPECT_EQ(R->WebThickness, Hollow == 12 ? 6 : 5);
    }
    auto* Text = dynamic_cast<TDrawText3D*>(Form.GetElement(18));
    EXPECT_EQ(Text->Font, &Form.Font);
    EXPECT_EQ(Text->Text, "Ż1");
}

// The four-snip stiffener keeps each corner's snip where the element's constructor puts it;
// the one-snip form is the four-snip form with one value.
TEST_F(OpenGLFormTest, StiffenerTakesOneOrFourSnips)
{
    const struct
    {
        const char* Name;
        double S1, S2, S3, S4;
        bool One;
    } Cases[] = {
        {"one", 15, 15, 15, 15, true},
        {"four", 10, 20, 30, 40, false},
        {"none at the top", 0, 0, 25, 25, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TOpenGLForm Form;
        Form.SetColors(TestColours());
        TDrawStiffener* S = Case.One ? Form.AddStiffener(100, 300, 10, Case.S1)
                                     : Form.AddStiffener(100, 300, 10, Case.S1, Case.S2, Case.S3, Case.S4);
        ASSERT_EQ(Form.ElementCount(), 1u);
        ASSERT_EQ(Form.GetElement(0), S);
        EXPECT_EQ((std::vector<double>{S->Snip1, S->Snip2, S->Snip3, S->Snip4}),
                  (std::vector<double>{Case.S1, Case.S2, Case.S3, Case.S4}));
        const TDrawStiffener Direct(100, 300, 10, Case.S1, Case.S2, Case.S3, Case.S4);
        ASSERT_EQ(S->Points.size(), Direct.Points.size());
        for (size_t i = 0; i < Direct.Points.size(); ++i) {
            EXPECT_EQ(S->Points[i].X, Direct.Points[i].X) << i;
            EXPECT_EQ(S->Points[i].Z, Direct.Points[i].Z) << i;
        }
        EXPECT_EQ(S->FillColor.R, 7);
        EXPECT_EQ(S->BorderColor.R, 10);
    }
}

TEST_F(OpenGLFormTest, NonFiniteArgumentsAddNothing)
{
    TOpenGLForm Form;
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    const std::pair<const char*, std::function<void()>> Calls[] = {
        {"plate", [&] { Form.AddPlate(NaN, 1, 1); }},
        {"stiffener", [&] { Form.AddStiffener(1, 1, 1, Inf); }},
        {"stiffener, fourth snip", [&] { Form.AddStiffener(1, 1, 1, 1, 1, 1, NaN); }},
        {"stiffener, first snip", [&] { Form.AddStiffener(1, 1, 1, Inf, 1, 1, 1); }},
        {"I rolled", [&] { Form.AddIRolled(1, 1, 1, 1, 1, 1, 1, -Inf); }},
        {"T welded", [&] { Form.AddTWelded(1, NaN, 1, 1, 1); }},
        {"R rolled", [&] { Form.AddRRolled(1, 1, 1, 1, 1, NaN, 1); }},
        {"tube", [&] { Form.AddTube(1, 1, Inf); }},
        {"generic profile", [&] { Form.AddProfile(1, 1, 1, 1, NaN, 1); }},
        {"bolt position", [&] { Form.AddBolt3D(20, 13, 34, 30, 0, NaN, 0); }},
        {"weld", [&] { Form.AddWeld(Inf, 1); }},
    };
    for (const auto& [Name, Call] : Calls) {
        SCOPED_TRACE(Name);
        EXPECT_THROW(Call(), std::invalid_argument);
        EXPECT_EQ(Form.ElementCount(), 0u);
    }
    // Zero and negative sizes are a drawing matter, not an error.
    EXPECT_NO_THROW(Form.AddPlate(0, -5, 0));
    EXPECT_EQ(Form.ElementCount(), 1u);
}

TEST_F(OpenGLFormTest, ButtonsDriveTheViewAndTheOneTimer)
{
    TOpenGLForm Form;
    Form.ViewXYSpeedButton->click();
    EXPECT_EQ(Form.View.RotX, 0);
    Form.View3DXYZSpeedButton->click();
    EXPECT_EQ(Form.View.RotX, -45);
    EXPECT_EQ(Form.View.RotZ, -45);

    Form.RotateYSpeedButton->click();
    EXPECT_TRUE(Form.MainTimer->isActive());
    EXPECT_EQ(Form.View.SpinAxis, 2);
    Form.Tick();
    EXPECT_EQ(Form.View.SpinY, 5);
    Form.RotateXSpeedButton->click(); // another axis while spinning: stop, select x
    EXPECT_FALSE(Form.MainTimer->isActive());
    EXPECT_EQ(Form.View.SpinAxis, 1);
    Form.RotateXSpeedButton->click();
    EXPECT_TRUE(Form.MainTimer->isActive());

    // The timer really ticks the spin.
    QTRY_VERIFY_WITH_TIMEOUT(Form.View.SpinX >= 5, 2000);
    Form.ViewYZSpeedButton->click();
    EXPECT_EQ(Form.View.SpinX, 0);
    EXPECT_EQ(Form.View.SpinY, 0);
    EXPECT_TRUE(Form.MainTimer->isActive());
}

TEST_F(OpenGLFormTest, SceneStreamPlacesTheTriadAndTheModel)
{
    TOpenGLForm Form;
    Form.View.PanX = 7;
    Form.View.PanY = 9;
    Form.View.Zoom = 2;
    Form.View.PressSpin(3);
    Form.View.Tick(); // SpinZ 5
    RecordingSink Empty;
    Form.RenderScene(Empty, 800, 600);

    using Op = RecordingSink::Op;
    const auto& C = Empty.Calls;
    ASSERT_GE(C.size(), 8u);
    // The origin to the middle of the area, then the triad 80 px from the left and 70 px
    // above the bottom edge: (-400 + 80, -300 + 70).
    EXPECT_EQ(C[0].Kind, Op::Translate);
    EXPECT_EQ(C[0].Args, (std::array<double, 4>{400, -300, 0, 0}));
    EXPECT_EQ(C[1].Kind, Op::PushMatrix);
    EXPECT_EQ(C[2].Args, (std::array<double, 4>{-320, -230, 0, 0}));
    EXPECT_EQ(C[3].Args, (std::array<double, 4>{-90, 1, 0, 0}));
    EXPECT_EQ(C[4].Args, (std::array<double, 4>{0, 0, 1, 0}));
    EXPECT_EQ(C[5].Args, (std::array<double, 4>{0, 0, 0, 1}));
    EXPECT_EQ(C[6].Args, (std::array<double, 4>{5, 0, 0, 1})); // the spin about z
    // Three labels, X Y Z, inside the triad's matrix.
    std::u32string Letters;
    size_t TriadEnd = 0;
    int Depth = 0;
    for (size_t i = 1; i < C.size(); ++i) {
        if (C[i].Kind == Op::Glyph) Letters += C[i].CodePoint;
        if (C[i].Kind == Op::PushMatrix) ++Depth;
        if (C[i].Kind == Op::PopMatrix && --Depth == 0) {
            TriadEnd = i;
            break;
        }
    }
    EXPECT_EQ(Letters, U"XYZ");
    ASSERT_GT(TriadEnd, 0u);
    // The model: pan (screen y down moves it down), the turn, the zoom, the spin.
    ASSERT_EQ(C.size(), TriadEnd + 7);
    EXPECT_EQ(C[TriadEnd + 1].Args, (std::array<double, 4>{7, -9, 0, 0}));
    EXPECT_EQ(C[TriadEnd + 2].Args, (std::array<double, 4>{-90, 1, 0, 0}));
    EXPECT_EQ(C[TriadEnd + 5].Kind, Op::Scale);
    EXPECT_EQ(C[TriadEnd + 5].Args, (std::array<double, 4>{2, 2, 2, 0}));
    EXPECT_EQ(C[TriadEnd + 6].Args, (std::array<double, 4>{5, 0, 0, 1}));

    // Elements draw after it in list order.
    Form.AddWeld(5, 100);
    Form.AddText3D("a");
    RecordingSink Filled;
    Form.RenderScene(Filled, 800, 600);
    RecordingSink Expected = Empty;
    Form.GetElement(0)->Draw(Expected);
    Form.GetElement(1)->Draw(Expected);
    ASSERT_EQ(Filled.Calls.size(), Expected.Calls.size());
    EXPECT_EQ(Filled.Calls.back().Kind, Op::PopMatrix);
    EXPECT_EQ(Filled.Count(Op::Glyph), 4u);
}
