// One real frame of the default truss-bar scene under Xvfb: something of the joint covers the
// centre of the view. Without a display or a context the test skips and says why.
#include <gtest/gtest.h>

#include "BarJointScene.h"
#include "GLFrame.h"

using ui::glview::TOpenGLForm;

TEST(PekoralSceneRender, DefaultJointCoversTheCentre)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    TPekoralPN90 Joint;
    Joint.UpdateGeometry();
    pekoral::BuildBarJointModel(Form, Joint);
    ASSERT_GT(Form.ElementCount(), 0u);
    std::string Skip;
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull())
        GTEST_SKIP() << Skip;
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80));
}
