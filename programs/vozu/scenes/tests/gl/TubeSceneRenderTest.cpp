// One real frame of the default tube joint under Xvfb: the joint covers the centre of the view,
// and with the translucent faces of the transparency button the frame's alpha stays opaque, so
// the desktop never shows through the view. Without a display or a context the tests skip and
// say why.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <vector>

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
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull())
        GTEST_SKIP() << Skip;
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80))
        << "the translucent joint still shows at the centre";
    // The widget's framebuffer object keeps the alpha that the scene wrote; grabFramebuffer
    // of a surface without alpha reports it opaque whatever it holds, so it is read directly.
    Form.GLArea->makeCurrent();
    const int W = Form.GLArea->width() * Form.GLArea->devicePixelRatio();
    const int H = Form.GLArea->height() * Form.GLArea->devicePixelRatio();
    std::vector<unsigned char> Pixels(size_t(W) * H * 4);
    glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, Pixels.data());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Form.GLArea->doneCurrent();
    ASSERT_GT(W * H, 0);
    int Translucent = 0;
    for (size_t i = 3; i < Pixels.size(); i += 4)
        Translucent += Pixels[i] != 255;
    EXPECT_EQ(Translucent, 0);
}

} // namespace
