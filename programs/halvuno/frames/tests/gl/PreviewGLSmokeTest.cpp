// One real frame of the bolt-layout preview under Xvfb: the plate's fill inside the plate and
// the background outside it, read back from the framebuffer. Without a display or a context
// the test skips and says why.
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "OpenGLControl.h"

using namespace halvuno;

TEST(PreviewGLSmoke, ThePlateIsFilledAndTheRestIsBackground)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    TOpenGLControl Control;
    if (!Control.GLWidget())
        GTEST_SKIP() << "no OpenGL context could be made";
    // A plate 60 x 200 mm about the origin in a control 111 x 337 px: the window widens it by
    // 10 % and keeps one scale, so its edges lie well inside the control.
    TEntityPolygon* Plate = Control.Scene.AddRectangle(-30, -100, 30, 100);
    Plate->SetFillColor(0, 200, 0);
    Plate->Fill = true;
    Control.FitView();
    Control.show();
    if (!QTest::qWaitForWindowExposed(&Control))
        GTEST_SKIP() << "the window was never exposed";
    QCoreApplication::processEvents();
    if (!Control.GLWidget())
        GTEST_SKIP() << "the context failed; the preview paints instead";
    const QImage Image = Control.GLWidget()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(Image.isNull());
    EXPECT_EQ(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(0, 200, 0));
    EXPECT_EQ(Image.pixelColor(3, 3), QColor(Qt::white));
}
