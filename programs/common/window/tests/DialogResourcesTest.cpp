// Every dialog string, picture and help page the two dialogs use is in the build: each string
// in both languages, each picture drawn, the help page listed in the index.
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>

#include "Global.h"
#include "GeometryRows.h"
#include "UiFixture.h"
#include "VerifGeometryForm.h"

using namespace ui;

namespace {

class DialogResources : public uitest::TUiFixture
{
};

bool Drawn(const QImage& Image)
{
    const QRgb First = Image.pixel(0, 0);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (Image.pixel(X, Y) != First)
                return true;
    return false;
}

TEST_F(DialogResources, EveryStringInBothLanguages)
{
    const uint16_t Ids[] = {19, 35, 103, 104, 105, 106, 107, 130, 150, 151, 152, 153, 154, 155, 156, 159, 9211};
    const auto Pl = Module("VedoDlgPL");
    const auto En = Module("VedoDlgEN");
    ASSERT_TRUE(Pl && En);
    for (uint16_t Id : Ids)
    {
        EXPECT_FALSE(Pl->String(Id).value_or("").empty()) << "PL " << Id;
        EXPECT_FALSE(En->String(Id).value_or("").empty()) << "EN " << Id;
    }
    // The logo message takes the file and the reason, and nothing else.
    for (const auto* Library : {Pl.get(), En.get()})
    {
        const QString Text = QString::fromStdString(Library->String(9211).value_or(""));
        EXPECT_EQ(Text.count("%s"), 2) << Library->Name();
        EXPECT_EQ(Text.count('%'), 2) << Library->Name();
    }
}

TEST_F(DialogResources, PicturesAndHelpPage)
{
    const auto Errors = Module("ErrBmp");
    const auto Bitmaps = Module("VedoBmp");
    ASSERT_TRUE(Errors && Bitmaps);
    const QImage NoMessage = ui::LoadBitmap(Errors.get(), NoMessagePicture).toImage();
    ASSERT_FALSE(NoMessage.isNull());
    EXPECT_TRUE(Drawn(NoMessage));
    // The "OK" row shows it whole, 1 pixel below the row's top.
    EXPECT_LE(NoMessage.height() + 1, MessageRowHeight);
    EXPECT_TRUE(Drawn(ui::LoadBitmap(Bitmaps.get(), 646).toImage()));

    for (const char* Language : {"pl", "en"})
    {
        SCOPED_TRACE(Language);
        const QString Folder = QString::fromStdString((ProgramFolder() / "help" / Language).string());
        QFile Index(Folder + "/contexts.tsv");
        ASSERT_TRUE(Index.open(QIODevice::ReadOnly | QIODevice::Text));
        bool Listed = false;
        QTextStream In(&Index);
        while (!In.atEnd())
        {
            const QStringList Fields = In.readLine().split('\t');
            if (Fields.size() >= 2 && Fields[0] == QString::number(GeometryHelpContext))
                Listed = QFile::exists(Folder + "/" + Fields[1]);
        }
        EXPECT_TRUE(Listed);
    }
    EXPECT_TRUE(Fake.Warnings.isEmpty()) << Fake.Warnings.join('\n').toStdString();
}

} // namespace
