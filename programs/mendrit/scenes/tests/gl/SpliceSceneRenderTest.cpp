// One real frame of the default splice under Xvfb: the splice covers the centre of the view.
// Without a display or a context the test skips and says why.
#include <gtest/gtest.h>

#include "GLFrame.h"
#include "Mendrit.h"
#include "SpliceScene.h"

namespace {

TEST(MendritSceneRender, DefaultSpliceCoversTheCentre)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    ui::glview::TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    TMendritPN90 Splice;
    mendrit::BuildSpliceModel(Form, Splice);
    ASSERT_EQ(Form.ElementCount(), 30u);
    std::string Skip;
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull())
        GTEST_SKIP() << Skip;
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80));
}

} // namespace
