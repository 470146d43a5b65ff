// The 3D command of Strevan's window under Xvfb: the girder scene is built for every kind of
// joint the program opens, a Quorlin project (kind 3) too.
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "BeamToGirderColumn.h"
#include "GirderScene.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "OpenGLForm.h"
#include "StrevanProfile.h"

namespace fs = std::filesystem;

using TStrevan3D = uitest::TWindow3DFixture;

TEST_F(TStrevan3D, TheCommandBuildsTheGirderSceneWhateverTheKind)
{
    // The window's builder, watched: how often it runs and what it appended.
    int Calls = 0;
    ui::TWindowParts Parts = strevan::StrevanWindowParts();
    const ui::TBuildModel Own = Parts.BuildModel;
    ASSERT_TRUE(Own);
    Parts.BuildModel = [&](ui::glview::TOpenGLForm& View, TConnection& Connection) {
        ++Calls;
        Own(View, Connection);
    };
    Form = std::make_unique<ui::TMainForm>(strevan::StrevanProfile(), Parts, Options);
    strevan::ArrangeMainForm(*Form);
    ASSERT_EQ(Form->StartUp({}), 0);
    Form->show();

    size_t Elements = 0, Expected = 0;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* View = qobject_cast<ui::glview::TOpenGLForm*>(&Dialog))
        {
            Elements = View->ElementCount();
            ui::glview::TOpenGLForm Direct;
            Direct.SetColors(Form->Session().Colors3D());
            strevan::BuildGirderModel(Direct, dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection()));
            Expected = Direct.ElementCount();
        }
        return int(QDialog::Rejected);
    };
    auto& Joint = dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection());
    int Expect = 0;
    for (const uint8_t Kind : {spGirderWeb, spColumnFlange, spColumnWeb})
    {
        SCOPED_TRACE(int(Kind));
        Joint.SupportPosition = Kind;
        Elements = 0;
        Form->OpenGLBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty());
        EXPECT_EQ(Calls, ++Expect);
        EXPECT_GT(Elements, 0u);
        EXPECT_EQ(Elements, Expected);
    }
}
