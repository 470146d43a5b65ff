// One real frame of the default tube joint under Xvfb: the joint covers the centre of the view,
// and with the translucent faces of the transparency button the frame's alpha stays opaque, so
// the desktop never shows through the view. Without a display or a context the tests skip and
// say why.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <iostream>

#include "GLFrame.h"
#include "TubeScene.h"

using ui::glview::TOpenGLForm;

namespace {

void BuildDefault(TOpenGLForm& Form, TTubeEC3& Joint)
{
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    Joint.UpdateGeometry();
    vozu::BuildTubeModel(Form, Joint);
}

TEST(VozuSceneRender, DefaultJointCoversTheCentre)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    TOpenGLForm Form;
    TTubeEC3 Joint;
    BuildDefault(Form, Joint);
    ASSERT_EQ(Form.ElementCount(), 3u);
    std::string Skip;
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull())
        GTEST_SKIP() << Skip;
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80));
}

TEST(VozuSceneRender, TranslucentBracesLeaveTheFrameOpaque)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    TOpenGLForm Form;
    TTubeEC3 Joint;
    BuildDefault(Form, Joint);
    for (size_t i = 0; i < Form.ElementCount(); ++i)
        Form.GetElement(i)->Alpha = 0.2;
    std::string Skip;
    if (scenetest::GrabFrame(Form, Skip).isNull())
        GTEST_SKIP() << Skip;
    // Without alpha bits in the surface (Xvfb's default visual) every frame reads back opaque,
    // masked or not: the test then holds the frame and says that it proves no more.
    GLint AlphaBits = 0;
    Form.GLArea->makeCurrent();
    glGetIntegerv(GL_ALPHA_BITS, &AlphaBits);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Form.GLArea->doneCurrent();
    if (AlphaBits == 0)
        std::cout << "note: the surface has no alpha bits; the alpha mask is not observable here\n";
    // The raw frame, before any conversion drops its alpha channel.
    const QImage Raw = Form.GLArea->grabFramebuffer().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(Raw.isNull());
    const QColor Centre = Raw.pixelColor(Raw.width() / 2, Raw.height() / 2);
    EXPECT_NE(Centre.rgb(), QColor(40, 60, 80).rgb()) << "the joint shows through itself";
    int Translucent = 0;
    for (int y = 0; y < Raw.height(); y += 7)
        for (int x = 0; x < Raw.width(); x += 7)
            Translucent += qAlpha(Raw.pixel(x, y)) != 255;
    EXPECT_EQ(Translucent, 0);
}

} // namespace
