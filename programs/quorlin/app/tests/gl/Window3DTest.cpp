// The 3D command of the main window under Xvfb: the window opens modally with the model of
// the support position, and one real frame of each shows the background colour around it.
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "BeamToGirderColumn.h"
#include "MainForm.h"
#include "MainWindowFixture.h"
#include "OpenGLForm.h"
#include "QuorlinProfile.h"

namespace fs = std::filesystem;

using TQuorlin3D = uitest::TWindow3DFixture;

TEST_F(TQuorlin3D, TheCommandShowsTheModelOfTheSupportPosition)
{
    int Flange = 0, Web = 0;
    ui::TWindowParts Parts = quorlin::QuorlinWindowParts();
    Parts.BuildModel = [&](ui::glview::TOpenGLForm& View, TConnection& Connection) {
        quorlin::TSceneBuilders Builders;
        Builders.Flange = [&](ui::glview::TOpenGLForm& F, const TBeamToGirderColumn& J) {
            ++Flange;
            quorlin::BuildFlangeModel(F, J);
        };
        Builders.Web = [&](ui::glview::TOpenGLForm& F, const TBeamToGirderColumn& J) {
            ++Web;
            quorlin::BuildWebModel(F, J);
        };
        quorlin::BuildModel(View, Connection, Builders);
    };
    Form = std::make_unique<ui::TMainForm>(quorlin::QuorlinProfile(), std::move(Parts), Options);
    ASSERT_EQ(Form->StartUp({}), 0);
    Form->show();

    // Each run: the 3D window with its element count and the corner pixel of one frame.
    const int32_t Background = 0x503C28; // $00BBGGRR: red 0x28, green 0x3C, blue 0x50
    Form->Session().Colors3D().BackgroundColor = Background;
    size_t Elements = 0;
    QColor Corner;
    std::string Skip;
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto* View = qobject_cast<ui::glview::TOpenGLForm*>(&Dialog);
        if (!View)
            return int(QDialog::Rejected);
        Elements = View->ElementCount();
        if (!QTest::qWaitForWindowExposed(View) || !View->GLArea || !View->GLArea->ContextValid())
        {
            QCoreApplication::processEvents();
            if (!View->GLArea || !View->GLArea->ContextValid())
            {
                Skip = "no OpenGL context could be made";
                return int(QDialog::Rejected);
            }
        }
        const QImage Image = View->GLArea->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
        Corner = Image.isNull() ? QColor() : Image.pixelColor(Image.width() - 2, 1);
        return int(QDialog::Rejected);
    };
    auto& Joint = dynamic_cast<TBeamToGirderColumn&>(Form->Session().Connection());
    struct TCase
    {
        uint8_t Kind;
        int Flange, Web;
        bool Filled;
    };
    const TCase Cases[] = {{spColumnFlange, 1, 0, true}, {spColumnWeb, 1, 1, true}, {1, 1, 1, false}};
    for (const TCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Kind));
        Joint.SupportPosition = Case.Kind;
        Elements = 0;
        Corner = QColor();
        Form->OpenGLBitBtn->click();
        if (!Skip.empty())
            GTEST_SKIP() << Skip;
        EXPECT_TRUE(Fake.Boxes.empty());
        EXPECT_EQ(Flange, Case.Flange);
        EXPECT_EQ(Web, Case.Web);
        EXPECT_EQ(Elements > 0, Case.Filled);
        EXPECT_EQ(Corner, QColor(0x28, 0x3C, 0x50));
    }
    EXPECT_EQ(Fake.ExecCount, 3);
}
