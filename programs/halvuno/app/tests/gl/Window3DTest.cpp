// The 3D command of Halvuno's window under Xvfb: the scene of the joint at the column flange
// and at the column web, each the one the scene builders make for the joint.
#include <QPushButton>
#include <memory>

#include "Halvuno.h"
#include "HalvunoProfile.h"
#include "HalvunoScenes.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "OpenGLForm.h"

using THalvuno3D = uitest::TWindow3DFixture;

TEST_F(THalvuno3D, TheCommandBuildsTheSceneOfTheColumnPosition)
{
    Form = halvuno::NewMainForm(Options);
    ASSERT_EQ(Form->StartUp({}), 0);
    Form->show();

    size_t Elements = 0, Expected = 0;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* View = qobject_cast<ui::glview::TOpenGLForm*>(&Dialog))
        {
            Elements = View->ElementCount();
            ui::glview::TOpenGLForm Direct;
            Direct.SetColors(Form->Session().Colors3D());
            auto& Joint = dynamic_cast<THalvuno&>(Form->Session().Connection());
            if (Joint.ColumnPosition == 1)
                halvuno::BuildWebModel(Direct, Joint);
            else
                halvuno::BuildFlangeModel(Direct, Joint);
            Expected = Direct.ElementCount();
        }
        return int(QDialog::Rejected);
    };
    auto& Joint = dynamic_cast<THalvuno&>(Form->Session().Connection());
    for (const uint8_t Position : {0, 1})
    {
        SCOPED_TRACE(int(Position));
        Joint.ColumnPosition = Position;
        Elements = 0;
        Form->OpenGLBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty());
        EXPECT_GT(Elements, 0u);
        EXPECT_EQ(Elements, Expected);
    }
}
