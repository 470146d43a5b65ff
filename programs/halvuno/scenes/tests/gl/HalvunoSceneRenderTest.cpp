// One real frame of each scene of the new joint under Xvfb: the profile colour at the centre of
// the view and no GL error. Without a display or a context the tests skip and say why.
#include <GL/gl.h>
#include <dlfcn.h>

#include <gtest/gtest.h>

#include "GLFrame.h"
#include "HalvunoScenes.h"
#include "ServerFixture.h"
#include "TempRegistry.h"

using ui::glview::TOpenGLForm;

namespace {

class HalvunoSceneRender : public ::testing::TestWithParam<uint8_t>
{
protected:
    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle Module;
};

TEST_P(HalvunoSceneRender, TheNewJointShowsItsMembersAtTheCentre)
{
    if (QGuiApplication::platformName() == "offscreen")
        GTEST_SKIP() << "no display: the offscreen platform has no OpenGL window";
    ASSERT_NE(Module.Handle, nullptr) << dlerror();
    ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
    THalvunoPN90 Joint;
    Joint.ColumnPosition = GetParam();
    Joint.Column->Name = "IPE270";
    Joint.Beam->Name = "IPE270";
    Joint.UpdatePlateHeight();

    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Colours.ProfilesColor = RGB(230, 20, 20);
    Colours.PlatesColor = RGB(20, 230, 20);
    Colours.BoltsColor = RGB(20, 20, 230);
    Colours.WeldsColor = RGB(230, 230, 20);
    Form.SetColors(Colours);
    if (GetParam() == 1)
        halvuno::BuildWebModel(Form, Joint);
    else
        halvuno::BuildFlangeModel(Form, Joint);
    ASSERT_GT(Form.ElementCount(), 0u);

    std::string Skip;
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull())
        GTEST_SKIP() << Skip;
    Form.GLArea->makeCurrent();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Form.GLArea->doneCurrent();

    // The column stands on the origin: its red, however lit, dominates the centre pixel.
    const QColor Centre = Image.pixelColor(Image.width() / 2, Image.height() / 2);
    EXPECT_NE(Centre, QColor(40, 60, 80));
    EXPECT_GT(Centre.red(), Centre.green()) << Centre.name().toStdString();
    EXPECT_GT(Centre.red(), Centre.blue()) << Centre.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothColumnPositions, HalvunoSceneRender, ::testing::Values(uint8_t(0), uint8_t(1)),
                         [](const ::testing::TestParamInfo<uint8_t>& Info) {
                             return std::string(Info.param ? "AtTheColumnWeb" : "AtTheColumnFlange");
                         });

} // namespace
