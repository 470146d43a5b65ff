// The 3D command of Vozu's window under Xvfb: the tube scene of the joint in the window, for
// the types of the joint the frame offers.
#include <QPushButton>
#include <memory>

#include "MainForm.h"
#include "MainWindowFixture.h"
#include "OpenGLForm.h"
#include "Tube.h"
#include "TubeScene.h"
#include "VozuProfile.h"

using TVozu3D = uitest::TWindow3DFixture;

TEST_F(TVozu3D, TheCommandBuildsTheTubeSceneOfTheJoint)
{
    Form = vozu::NewMainForm(Options);
    ASSERT_EQ(Form->StartUp({}), 0);
    Form->show();
    size_t Elements = 0, Expected = 0;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* View = qobject_cast<ui::glview::TOpenGLForm*>(&Dialog)) {
            Elements = View->ElementCount();
            ui::glview::TOpenGLForm Direct;
            Direct.SetColors(Form->Session().Colors3D());
            vozu::BuildTubeModel(Direct, dynamic_cast<TTube&>(Form->Session().Connection()));
            Expected = Direct.ElementCount();
        }
        return int(QDialog::Rejected);
    };
    auto& Joint = dynamic_cast<TTube&>(Form->Session().Connection());
    for (const uint8_t Type : {jtK, jtN, jtX, jtY, jtT}) {
        SCOPED_TRACE(int(Type));
        Joint.JointType = Type;
        Elements = 0;
        Form->OpenGLBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty());
        EXPECT_GT(Elements, 0u);
        EXPECT_EQ(Elements, Expected);
    }
}
