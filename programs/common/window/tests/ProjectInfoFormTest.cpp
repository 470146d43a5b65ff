// The project-information dialog on the offscreen platform, driven through its entry point.
#include <unistd.h>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "EditColor.h"
#include "GlobalsFixture.h"
#include "ProjectInfoForm.h"
#include "UiFixture.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

class ProjectInfoFormTest : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::ResetGlobals();
        TUiFixture::SetUp();
        auto Dialog = std::make_unique<TMemoryLibrary>("VedoDlgEN");
        for (auto [Id, Text] : {std::pair<uint32_t, const char*>{103, "Cancel"},
                                {150, "Office"},
                                {151, "Investor"},
                                {152, "Project"},
                                {153, "Address"},
                                {154, "Designed by"},
                                {155, "Checked by"},
                                {156, "Date"},
                                {9211, "The logo %s cannot be used: %s"}})
            Dialog->Strings[Id] = Text;
        ui::DialogLibrary = std::move(Dialog);
        Root = fs::temp_directory_path() /
               ("vedo-projform-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Root);
        Notes = Root / "notes";
        fs::create_directories(Notes);
        fs::create_directories(Root / "pictures");
        Red = Root / "pictures" / "firm.png";
        QImage Picture(40, 20, QImage::Format_RGB32);
        Picture.fill(Qt::red);
        ASSERT_TRUE(Picture.save(QString::fromStdString(Red.string()), "PNG"));
    }
    void TearDown() override
    {
        TUiFixture::TearDown();
        TGlobalsFixture::ResetGlobals();
        fs::remove_all(Root);
    }

    // Runs the command with Script acting on the dialog while it is shown.
    bool Run(TProjectInfo& Info, const std::function<int(TProjectInfoForm&)>& Script)
    {
        Fake.ExecScript = [&Script](QDialog& Dialog) {
            auto& Form = dynamic_cast<TProjectInfoForm&>(Dialog);
            const int Result = Script(Form);
            return Result >= 0 ? Result : Form.result();
        };
        return EditProjectInfo(nullptr, Info, Notes, 1);
    }
    static QColor Centre(const TProjectInfoForm& Form) { return QColor(Form.Preview().pixel(50, 50)); }

    fs::path Root, Notes, Red;
};

} // namespace

TEST_F(ProjectInfoFormTest, FirstUseThenTickPickAndOk)
{
    TProjectInfo Info;
    const bool Changed = Run(Info, [&](TProjectInfoForm& Form) {
        EXPECT_EQ(Form.windowTitle(), ui::LoadDialogString(152));
        EXPECT_EQ(Form.OfficeLabel->text(), "Office");
        EXPECT_EQ(Form.ProjectNameLabel->text(), "Project");
        EXPECT_EQ(Form.DateLabel->text(), "Date");
        EXPECT_EQ(Form.CancelBitBtn->text(), "Cancel");
        EXPECT_EQ(Form.HelpContextId, 184);
        EXPECT_TRUE(Form.OfficeEditColor->text().isEmpty());
        EXPECT_TRUE(Form.VerifiedEditColor->text().isEmpty());
        EXPECT_FALSE(Form.LogoExistCheckBox->isChecked());
        EXPECT_EQ(Centre(Form), QColor(Qt::white)) << "the preview is cleared";
        EXPECT_EQ(QColor(Form.Preview().pixel(0, 0)), QColor(Qt::black)) << "under its frame";
        EXPECT_EQ(Form.DateMaskEdit->maxLength(), 10);

        // The date field is lime while it has the focus.
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        const QColor Normal = Form.DateMaskEdit->palette().color(QPalette::Base);
        Form.DateMaskEdit->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Form.DateMaskEdit->palette().color(QPalette::Base), QColor(0x00, 0xFF, 0x00));
        Form.OfficeEditColor->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Form.DateMaskEdit->palette().color(QPalette::Base), Normal);
        EXPECT_NE(Normal, QColor(0x00, 0xFF, 0x00));

        // The box's handler has not run yet, so the image takes a double-click unticked.
        EXPECT_TRUE(Form.LogoImage->isEnabled());
        Fake.PickedFile = QString::fromStdString(Red.string());
        QTest::mouseDClick(Form.LogoImage, Qt::LeftButton);
        EXPECT_EQ(Fake.FileRequests.size(), 1u);
        EXPECT_TRUE(!Fake.FileRequests.empty() && Fake.FileRequests[0].Parent == &Form &&
                    Fake.FileRequests[0].Filter == "BMP, PNG, JPEG (*.bmp *.png *.jpg *.jpeg)");
        EXPECT_EQ(Centre(Form), QColor(Qt::red));

        // Ticking and unticking runs the handler: the image follows the box.
        Form.LogoExistCheckBox->setChecked(true);
        EXPECT_TRUE(Form.LogoImage->isEnabled());
        EXPECT_NE(Centre(Form), QColor(Qt::red)) << "the handler clears the preview";
        Form.LogoExistCheckBox->setChecked(false);
        EXPECT_FALSE(Form.LogoImage->isEnabled());
        QTest::mouseDClick(Form.LogoImage, Qt::LeftButton);
        EXPECT_EQ(Fake.FileRequests.size(), 1u);

        Form.LogoExistCheckBox->setChecked(true);
        QTest::mouseDClick(Form.LogoImage, Qt::LeftButton);
        EXPECT_EQ(Fake.FileRequests.size(), 2u);
        EXPECT_EQ(Centre(Form), QColor(Qt::red));
        Form.OfficeEditColor->setText("Biuro");
        Form.AddressEditColor->setText("ul. Długa 1");
        Form.DateMaskEdit->setText("2026/12/27");
        Form.OKBitBtn->click();
        return -1;
    });
    EXPECT_TRUE(Changed);
    EXPECT_TRUE(Info.LogoExist);
    EXPECT_EQ(Info.Logo, "Logo.png");
    EXPECT_EQ(Info.Office, "Biuro");
    EXPECT_TRUE(fs::exists(Notes / "Logo.png"));

    // The next showing: the stored logo in the preview, address and date empty again.
    Run(Info, [&](TProjectInfoForm& Form) {
        EXPECT_TRUE(Form.LogoExistCheckBox->isChecked());
        EXPECT_EQ(Centre(Form), QColor(Qt::red));
        EXPECT_TRUE(Form.AddressEditColor->text().isEmpty());
        EXPECT_EQ(Form.DateMaskEdit->text(), "//");
        EXPECT_EQ(Form.OfficeEditColor->text(), "Biuro");
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_TRUE(Fake.Boxes.empty());
    EXPECT_TRUE(Fake.Warnings.filter("logo", Qt::CaseInsensitive).isEmpty());
}

TEST_F(ProjectInfoFormTest, CancelAfterAPickChangesNothing)
{
    TProjectInfo Info;
    Info.Office = "kept";
    const bool Changed = Run(Info, [&](TProjectInfoForm& Form) {
        Form.LogoExistCheckBox->setChecked(true);
        Fake.PickedFile = QString::fromStdString(Red.string());
        Form.LogoImageDblClick();
        Form.OfficeEditColor->setText("typed");
        Form.CancelBitBtn->click();
        return -1;
    });
    EXPECT_FALSE(Changed);
    EXPECT_EQ(Info.Office, "kept");
    EXPECT_FALSE(fs::exists(Notes / "Logo.png"));
}

TEST_F(ProjectInfoFormTest, BadPicturesAndAFailedCopy)
{
    std::ofstream(Root / "pictures" / "text.png") << "no picture";
    std::ofstream(Root / "plain") << "x";
    TProjectInfo Info;
    Info.LogoExist = true;
    Info.Logo = "Logo.jpg"; // no such file any more
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto& Form = dynamic_cast<TProjectInfoForm&>(Dialog);
        // A stored logo that no longer loads: the dialog opens, cleared, with one warning.
        // (The help glyph of an unloaded picture library may warn too.)
        EXPECT_EQ(Fake.Warnings.filter("Logo.jpg").size(), 1);
        EXPECT_NE(Centre(Form), QColor(Qt::red));
        const QColor Cleared = Centre(Form);

        // Not a picture: a message; preview and choice stay.
        Fake.PickedFile = QString::fromStdString((Root / "pictures" / "text.png").string());
        Form.LogoImageDblClick();
        EXPECT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_TRUE(Fake.Boxes.back().Text.startsWith("The logo "));
        EXPECT_TRUE(Form.PickedFile().isEmpty());
        EXPECT_EQ(Centre(Form), Cleared);

        // A cancelled picker keeps everything.
        Fake.PickedFile.reset();
        Form.LogoImageDblClick();
        EXPECT_EQ(Fake.Boxes.size(), 1u);
        return static_cast<int>(QDialog::Rejected);
    };
    EXPECT_FALSE(EditProjectInfo(nullptr, Info, Notes, 0));

    // The copy fails at OK (the folder cannot be made): message 9211, the dialog stays open.
    Fake.Boxes.clear();
    Fake.ExecScript = [&](QDialog& Dialog) {
        auto& Form = dynamic_cast<TProjectInfoForm&>(Dialog);
        Fake.PickedFile = QString::fromStdString(Red.string());
        Form.LogoImageDblClick();
        Form.OfficeEditColor->setText("new office");
        Form.OKBitBtn->click();
        EXPECT_TRUE(Form.isVisible());
        EXPECT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_TRUE(!Fake.Boxes.empty() && Fake.Boxes[0].Text.contains("firm.png"));
        Form.CancelBitBtn->click();
        return Form.result();
    };
    EXPECT_FALSE(EditProjectInfo(nullptr, Info, Root / "plain" / "notes", 0));
    EXPECT_EQ(Info.Logo, "Logo.jpg");
    EXPECT_TRUE(Info.Office.empty());
}
