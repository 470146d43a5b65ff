// One real frame of the default beam-to-beam scene under Xvfb: the joint covers the centre of
// the view and leaves the corners to the background. Without a display or a context the test
// skips and says why.
#include <gtest/gtest.h>

#include "Beam2BeamScene.h"
#include "GLFrame.h"

using ui::glview::TOpenGLForm;

TEST(DorveskSceneRender, DefaultJointCoversTheCentreOnly)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    TBeam2BeamPN90 Joint;
    for (auto& B : Joint.Beams)
        B->Name = "IPE270";
    Joint.UpdatePlateHeight();
    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    dorvesk::BuildBeam2BeamModel(Form, Joint);
    ASSERT_EQ(Form.ElementCount(), 28u);
    std::string Skip;
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull())
        GTEST_SKIP() << Skip;
    const QColor Background(40, 60, 80);
    const int W = Image.width(), H = Image.height();
    EXPECT_NE(Image.pixelColor(W / 2, H / 2), Background);
    for (const auto& [X, Y] : {std::pair{2, 2}, {W - 3, 2}, {W - 3, H - 3}})
        EXPECT_EQ(Image.pixelColor(X, Y), Background) << X << ", " << Y;
}
