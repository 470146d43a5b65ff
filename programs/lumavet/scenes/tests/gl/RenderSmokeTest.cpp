// The default girder-web scene rendered once under Xvfb: the connection fills the centre of the
// frame. Without a display or a context the test skips and says why.
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "LumavetColumn.h"
#include "OpenGLForm.h"
#include "PlateGirderScene.h"

using ui::glview::TOpenGLForm;

TEST(LumavetSceneRender, DefaultSceneCoversTheCentre)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    TLumavetColumnPN90 Connection;
    Connection.UpdateGeometry();
    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    lumavet::BuildGirderModel(Form, Connection);
    Form.show();
    if (!QTest::qWaitForWindowExposed(&Form)) GTEST_SKIP() << "the window was never exposed";
    QCoreApplication::processEvents();
    if (!Form.GLArea || !Form.GLArea->ContextValid()) GTEST_SKIP() << "no OpenGL context could be made";
    const QImage Image = Form.GLArea->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    if (Image.isNull()) GTEST_SKIP() << "the framebuffer could not be read";
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80));
}
