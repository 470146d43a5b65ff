// One real frame under Xvfb: the background, the triad and a plate, read back from the
// framebuffer. Without a display or a context the tests skip and say why.
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "DrawParts3D.h"
#include "GLProbe.h"
#include "OpenGLForm.h"

using namespace ui::glview;

namespace {

// Shows the window and grabs one frame; empty with a skip reason when no GL is to be had.
QImage Frame(TOpenGLForm& Form, std::string& Skip)
{
    if (QGuiApplication::platformName() == "offscreen") {
        Skip = "no display: the offscreen platform has no OpenGL window";
        return {};
    }
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) {
        Skip = "the window was never exposed";
        return {};
    }
    QCoreApplication::processEvents();
    if (!Form.GLArea || !Form.GLArea->ContextValid()) {
        Skip = "no OpenGL context could be made";
        return {};
    }
    // A context that came up: the probe says so too.
    EXPECT_TRUE(CanMakeContext());
    // A valid context keeps the drawing area; the message is only for a failed one.
    EXPECT_EQ(Form.MessageLabel, nullptr);
    QImage Image = Form.GLArea->grabFramebuffer();
    if (Image.isNull()) Skip = "the framebuffer could not be read";
    return Image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(GLSmoke, EmptySceneShowsTheBackgroundAndTheTriad)
{
    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    std::string Skip;
    const QImage Image = Frame(Form, Skip);
    if (Image.isNull()) GTEST_SKIP() << Skip;

    const int W = Image.width(), H = Image.height();
    ASSERT_GT(W, 100);
    EXPECT_EQ(Image.pixelColor(W / 2, H / 2), QColor(40, 60, 80));
    // The x arrow of the triad runs to the right from 80 px left, 70 px above the bottom.
    int Red = 0;
    for (int X = 80; X <= 140; ++X)
        for (int Y = H - 73; Y <= H - 67; ++Y) {
            const QColor P = Image.pixelColor(X, Y);
            if (P.red() > 120 && P.red() > 2 * P.green() && P.red() > 2 * P.blue()) ++Red;
        }
    EXPECT_GT(Red, 20);
    // The three axis labels compiled their glyphs in this context.
    EXPECT_EQ(Form.Font.ListCount(), 3u);
}

TEST(GLSmoke, APlateAtTheCentreChangesTheCentrePixel)
{
    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    // 100 x 100 x 100 around the origin, so the centre lies inside its face.
    Form.AddPlate(100, 100, 100)->SetPosition(-50, 0, -50);
    std::string Skip;
    const QImage Image = Frame(Form, Skip);
    if (Image.isNull()) GTEST_SKIP() << Skip;
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80));
}
