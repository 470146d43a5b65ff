// The column-flange scene rendered once under Xvfb: the joint fills the centre of the frame.
// Without a display or a context the test skips and says why.
#include <gtest/gtest.h>

#include <string>

#include "GLFrame.h"
#include "ColumnJointScenes.h"
#include "LumavetColumn.h"
#include "OpenGLForm.h"

using ui::glview::TOpenGLForm;

TEST(ZintoraSceneRender, FlangeSceneCoversTheCentre)
{
    TLumavetColumnPN90 Connection;
    Connection.SupportPosition = ctColumnFlange;
    Connection.UpdateGeometry();
    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    ASSERT_TRUE(zintora::BuildZintoraModel(Form, Connection));
    std::string Skip;
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull()) GTEST_SKIP() << Skip;
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80));
}
