// The About box filled from the real modules of the build.
#include <QGroupBox>
#include <QLabel>

#include "AboutForm.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

class TAboutFormTest : public TUiFixture
{
};

TEST_F(TAboutFormTest, ShowsTheProgramInBothLanguages)
{
    BitmapLib = Module("VedoBmp");
    ui::DialogLibrary = Module("VedoDlgPL");
    TAboutForm About;
    EXPECT_EQ(About.windowTitle(), "O programie...");
    EXPECT_EQ(About.VersionLabel->text(), "Wersja: ?.?.?.?");
    EXPECT_EQ(About.size(), QSize(434, 314));

    About.SetProgramInfo(195, 436, " v. 0.9.9.28");
    EXPECT_EQ(About.windowTitle(), "O programie...");
    EXPECT_EQ(About.TittleLabel->text(), "Quorlin - połączenia belki ze słupem i z podciągiem");
    EXPECT_EQ(About.VersionLabel->text(), "Wersja:  v. 0.9.9.28"); // the version keeps its blank
    EXPECT_EQ(About.AboutImage->pixmap().size(), QSize(172, 232));
    EXPECT_EQ(About.AboutImage->size(), QSize(172, 232));

    ui::DialogLibrary = Module("VedoDlgEN");
    About.SetProgramInfo(195, 436, " v. 0.9.9.28");
    EXPECT_EQ(About.windowTitle(), "About...");
    EXPECT_EQ(About.TittleLabel->text(), "Quorlin - beam-to-column and beam-to-girder connections");
    EXPECT_EQ(About.VersionLabel->text(), "Version:  v. 0.9.9.28");

    About.SetProgramInfo(286, 436, "");
    EXPECT_EQ(About.TittleLabel->text(), "Typical angle cleat connections");
    EXPECT_EQ(About.VersionLabel->text(), "Version: ");
    EXPECT_TRUE(Fake.Warnings.isEmpty());
}

TEST_F(TAboutFormTest, MissingPictureStillOpens)
{
    BitmapLib = Module("VedoBmp");
    ui::DialogLibrary = Module("VedoDlgEN");
    TAboutForm About;
    About.SetProgramInfo(195, 64990, "v. 1.0.0.0");
    EXPECT_TRUE(About.AboutImage->pixmap().isNull());
    EXPECT_EQ(Fake.Warnings.size(), 1);
    EXPECT_EQ(About.VersionLabel->text(), "Version: v. 1.0.0.0");
    Fake.ExecScript = [](QDialog& Dialog) {
        Dialog.accept();
        return Dialog.result();
    };
    EXPECT_EQ(CurrentServices().Exec(About), QDialog::Accepted);
}
