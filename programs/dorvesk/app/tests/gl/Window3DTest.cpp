// The 3D command of Dorvesk's window under Xvfb over the registered calculation server: the
// plate height is derived first (an opened project keeps its stored one until then), the scene
// is the one the scene builder makes for the joint, bolted and welded, and the window closes
// back to the main window, whose bolt-layout preview is painted again.
#include <QPushButton>
#include <memory>

#include "Beam2Beam.h"
#include "Beam2BeamFrame.h"
#include "Beam2BeamScene.h"
#include "DorveskProfile.h"
#include "HalvunoBoltsFrame.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "OpenGLControl.h"
#include "OpenGLForm.h"

using TDorvesk3D = uitest::TWindow3DFixture;

TEST_F(TDorvesk3D, TheCommandDerivesThePlateAndBuildsTheSceneOfTheJointKind)
{
    Form = dorvesk::NewMainForm(Options);
    ASSERT_EQ(Form->StartUp({}), 0);
    Form->show();
    ASSERT_TRUE(Fake.Boxes.empty());

    auto& Joint = dynamic_cast<TBeam2Beam&>(Form->Session().Connection());
    auto& Frame = dynamic_cast<dorvesk::TBeam2BeamFrame&>(*Form->Frame());
    halvuno::TPreviewScene* Preview = &Frame.HalvunoBoltsFrame->OpenGLControl->Scene;
    size_t Elements = 0, Expected = 0;
    double HeightShown = 0;
    Fake.ExecScript = [&](QDialog& Dialog) {
        if (auto* View = qobject_cast<ui::glview::TOpenGLForm*>(&Dialog))
        {
            Elements = View->ElementCount();
            HeightShown = Joint.EndPlate->Height;
            ui::glview::TOpenGLForm Direct;
            Direct.SetColors(Form->Session().Colors3D());
            dorvesk::BuildBeam2BeamModel(Direct, Joint);
            Expected = Direct.ElementCount();
            // The bolt-layout preview is painted again once the window is gone.
            Preview->ClearEntities();
        }
        return int(QDialog::Rejected);
    };
    Joint.UpdatePlateHeight();
    const double Height = Joint.EndPlate->Height;
    for (const uint8_t Kind : {jkBolted, jkWelded})
    {
        SCOPED_TRACE(int(Kind));
        Joint.JointKind = Kind;
        Joint.EndPlate->SetPlateHeight(400);
        Elements = 0;
        Form->OpenGLBitBtn->click();
        EXPECT_TRUE(Fake.Boxes.empty());
        EXPECT_GT(Elements, 0u);
        EXPECT_EQ(Elements, Expected);
        EXPECT_DOUBLE_EQ(HeightShown, Height);
        EXPECT_GT(Preview->Count(), 0u);
    }
}
