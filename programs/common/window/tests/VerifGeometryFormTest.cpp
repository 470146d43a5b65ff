// The geometry-message dialog on the offscreen platform: captions, filter, help and the
// painting of its rows.
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

#include "GeometryMessages.h"
#include "GlobalsFixture.h"
#include "HtmlHelp.h"
#include "UiFixture.h"
#include "Unit.h"
#include "VerifGeometryForm.h"

using namespace ui;

namespace {

std::vector<uint8_t> BmpOf(const QColor& Colour, int Width, int Height)
{
    QImage Image(Width, Height, QImage::Format_RGB32);
    Image.fill(Colour);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Image.save(&Buffer, "BMP");
    return std::vector<uint8_t>(Bytes.begin(), Bytes.end());
}

class VerifGeometryFormTest : public uitest::TUiFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::ResetGlobals();
        TUiFixture::SetUp();
        auto Dialog = std::make_unique<TMemoryLibrary>("VedoDlgEN");
        for (auto [Id, Text] : {std::pair<uint32_t, const char*>{19, "Geometry"},
                                {35, "Help"},
                                {129, "Close"},
                                {104, "Bolts"},
                                {105, "Welds"},
                                {106, "Dimensions"},
                                {107, "All"},
                                {130, "Error type"}})
            Dialog->Strings[Id] = Text;
        ui::DialogLibrary = std::move(Dialog);
        auto Work = std::make_unique<TMemoryLibrary>("VedoStrEN");
        Work->Strings[654] = "End distance too small";
        WorkStringsLib = std::move(Work);
        Units = std::make_unique<TUnit>();
    }
    void TearDown() override
    {
        TUiFixture::TearDown();
        TGlobalsFixture::ResetGlobals();
    }

    // Kinds 1, 1, 3, 3, 3, all with text 654 and picture PictureId.
    static TGeometryMessages FiveMessages(uint16_t PictureId)
    {
        TGeometryMessages Messages;
        for (uint8_t Kind : {1, 1, 3, 3, 3})
        {
            auto M = std::make_unique<TError>();
            M->Kind = Kind;
            M->TextId = 654;
            M->PictureId = PictureId;
            M->Name1 = "e{1}";
            M->Value1 = 30;
            M->Relation = relLess;
            M->Name2 = "e{1,min}";
            M->Value2 = 35;
            Messages.List.push_back(std::move(M));
        }
        return Messages;
    }

    static QImage PaintRow(const TVerifGeometryForm& Form, int Row)
    {
        QImage Image(880, MessageRowHeight, QImage::Format_RGB32);
        Image.fill(Qt::white);
        QPainter Painter(&Image);
        Painter.setPen(Qt::black);
        Form.PaintRow(Painter, QRect(0, 0, 880, MessageRowHeight), Row);
        return Image;
    }

    static bool AnyDark(const QImage& Image, const QRect& Area)
    {
        for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
            for (int X = Area.left(); X <= Area.right(); ++X)
                if (qGray(Image.pixel(X, Y)) < 128)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(VerifGeometryFormTest, CaptionsCountsAndFilter)
{
    const TGeometryMessages Messages = FiveMessages(855);
    TVerifGeometryForm Form(nullptr, Messages);

    EXPECT_EQ(Form.windowTitle(), "Geometry");
    EXPECT_EQ(Form.size(), QSize(913, 513));
    EXPECT_EQ(Form.minimumSize(), QSize(695, 300));
    EXPECT_EQ(Form.ErrorTypeLabel->text(), "Error type");
    EXPECT_EQ(Form.CancelBitBtn->text(), "Close");
    EXPECT_EQ(Form.HelpBitBtn->toolTip(), "Help");
    ASSERT_EQ(Form.MainComboBox->count(), 4);
    EXPECT_EQ(Form.MainComboBox->itemText(0), "All");
    EXPECT_EQ(Form.MainComboBox->itemText(3), "Dimensions");
    EXPECT_EQ(Form.MainComboBox->currentIndex(), 0);
    const QString Panels[] = {"All: 5", "Bolts: 2", "Welds: 0", "Dimensions: 3"};
    for (int I = 0; I < 4; ++I)
        EXPECT_EQ(Form.StatusPanels[static_cast<size_t>(I)]->text(), Panels[I]);
    EXPECT_EQ(Form.ErrorsListBox->model()->rowCount(), 5);
    EXPECT_EQ(Form.ErrorsListBox->model()->index(0, 0).data().toString(), "End distance too small");

    // The user's choice filters; a change of the index from code does not.
    emit Form.MainComboBox->activated(2);
    EXPECT_EQ(Form.ErrorsListBox->model()->rowCount(), 0);
    Form.MainComboBox->setCurrentIndex(1);
    EXPECT_EQ(Form.Rows().Filter(), mfWelds);
    emit Form.MainComboBox->activated(0);
    EXPECT_EQ(Form.ErrorsListBox->model()->rowCount(), 5);
    const int Builds = Form.Rows().Builds();
    emit Form.MainComboBox->activated(0);
    EXPECT_EQ(Form.Rows().Builds(), Builds);

    ui::HelpFile = "/help/index.html";
    Form.HelpBitBtn->click();
    ASSERT_EQ(Fake.HelpCalls.size(), 1u);
    EXPECT_EQ(Fake.HelpCalls[0].Command, ui::HH_HELP_CONTEXT);
    EXPECT_EQ(Fake.HelpCalls[0].Context, 150);
    EXPECT_EQ(Fake.HelpCalls[0].File, "/help/index.html");
}

TEST_F(VerifGeometryFormTest, RowsPaintTextPictureAndCondition)
{
    auto Pictures = std::make_unique<TMemoryLibrary>("ErrBmpRows");
    Pictures->Pictures[855] = BmpOf(Qt::red, 120, 80);
    Pictures->Pictures[NoMessagePicture] = BmpOf(Qt::green, 60, 40);
    ErrorBitmapLib = std::move(Pictures);

    const TGeometryMessages Messages = FiveMessages(855);
    TVerifGeometryForm Form(nullptr, Messages);
    const QImage Row = PaintRow(Form, 0);
    // A 120 x 80 picture fits: at (600, 1); the condition from y = 81 for 16 pixels.
    EXPECT_EQ(QColor(Row.pixel(605, 5)), QColor(Qt::red));
    EXPECT_EQ(QColor(Row.pixel(719, 80)), QColor(Qt::red));
    EXPECT_TRUE(AnyDark(Row, QRect(5, 40, 590, 33))) << "the text, vertically centred";
    EXPECT_TRUE(AnyDark(Row, QRect(600, 81, 280, 16))) << "the condition below the picture";
    EXPECT_FALSE(AnyDark(Row, QRect(0, 0, 5, MessageRowHeight)));

    const TGeometryMessages None;
    TVerifGeometryForm Empty(nullptr, None);
    const QImage Ok = PaintRow(Empty, 0);
    EXPECT_EQ(QColor(Ok.pixel(0, 1)), QColor(Qt::green));
    EXPECT_EQ(QColor(Ok.pixel(59, 40)), QColor(Qt::green));
    EXPECT_EQ(QColor(Ok.pixel(0, 0)), QColor(Qt::white));
    EXPECT_FALSE(AnyDark(Ok, QRect(60, 0, 820, MessageRowHeight))) << "no text beside the picture";
}

TEST_F(VerifGeometryFormTest, AnUnknownPictureOrMissingUnitsNeverRaise)
{
    ErrorBitmapLib = std::make_unique<TMemoryLibrary>("ErrBmpUnknown");
    // A missing picture is reported once per run: a fresh id for every repetition.
    static uint16_t Unknown = 61233;
    ++Unknown;
    const TGeometryMessages Messages = FiveMessages(Unknown);
    TVerifGeometryForm Form(nullptr, Messages);
    Fake.Warnings.clear();
    for (int Row = 0; Row < 5; ++Row)
        PaintRow(Form, Row);
    // Without units the condition cannot be formatted: the row shows its text alone.
    Units.reset();
    const QImage Row = PaintRow(Form, 0);
    EXPECT_TRUE(AnyDark(Row, QRect(5, 40, 590, 33)));
    ASSERT_EQ(Fake.Warnings.size(), 1);
    EXPECT_TRUE(Fake.Warnings[0].contains(QString::number(Unknown)));
    EXPECT_TRUE(Fake.Warnings[0].contains("ErrBmpUnknown"));

    // The whole window paints too, from the list's own delegate.
    Form.show();
    QImage Shot(Form.size(), QImage::Format_RGB32);
    Form.render(&Shot);
    EXPECT_EQ(Fake.Warnings.size(), 1);
}

TEST_F(VerifGeometryFormTest, ShowGeometryMessagesRunsTheDialogOnce)
{
    const TGeometryMessages Messages = FiveMessages(855);
    QString Title;
    Fake.ExecScript = [&Title](QDialog& Dialog) {
        Title = Dialog.windowTitle();
        return static_cast<int>(QDialog::Rejected);
    };
    ShowGeometryMessages(nullptr, Messages);
    EXPECT_EQ(Fake.ExecCount, 1);
    EXPECT_EQ(Title, "Geometry");
}
