// The default girder-web scene rendered once under Xvfb: the connection fills the centre of the
// frame. Without a display or a context the test skips and says why.
#include <gtest/gtest.h>

#include <string>

#include "GLFrame.h"
#include "LumavetColumn.h"
#include "OpenGLForm.h"
#include "PlateGirderScene.h"

using ui::glview::TOpenGLForm;

TEST(LumavetSceneRender, DefaultSceneCoversTheCentre)
{
    TLumavetColumnPN90 Connection;
    Connection.UpdateGeometry();
    TOpenGLForm Form;
    TDrawColors3D Colours;
    Colours.BackgroundColor = RGB(40, 60, 80);
    Form.SetColors(Colours);
    lumavet::BuildGirderModel(Form, Connection);
    std::string Skip;
    const QImage Image = scenetest::GrabFrame(Form, Skip);
    if (Image.isNull()) GTEST_SKIP() << Skip;
    EXPECT_NE(Image.pixelColor(Image.width() / 2, Image.height() / 2), QColor(40, 60, 80));
}
