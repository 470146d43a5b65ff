// The dialog strings, the pictures of the modules, skins, colours and the guard.
#include <QStyle>
#include <QTimer>
#include <stdexcept>

#include "Cp1250.h"
#include "DialogStrings.h"
#include "Skins.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

class TDialogStringsTest : public TUiFixture
{
};

TEST_F(TDialogStringsTest, StringsOfTheFixtureModule)
{
    EXPECT_EQ(LoadDialogString(1), ""); // no library
    ui::DialogLibrary = Module("VedoFixture");
    EXPECT_EQ(LoadDialogString(1), "Zażółć gęślą jaźń");
    EXPECT_EQ(LoadDialogString(4242), "");

    // String 4 holds 250 letters, many of them two bytes long.
    const std::string Full = *ui::DialogLibrary->String(4);
    const std::string Cut = LoadDialogStringUtf8(4);
    ASSERT_EQ(Utf8ToCodePoints(Full).size(), 250u);
    const std::u32string Points = Utf8ToCodePoints(Cut);
    EXPECT_EQ(Points.size(), 100u);
    EXPECT_EQ(Points, Utf8ToCodePoints(Full).substr(0, 100));
    EXPECT_GE(Points.back(), 0x80u); // the cut falls right after a two-byte letter
    EXPECT_EQ(LoadDialogString(4).size(), 100);
}

TEST_F(TDialogStringsTest, ShippedTablesHoldBothLanguages)
{
    struct TCase
    {
        uint16_t Id;
        const char* Polish;
        const char* English;
    };
    const TCase Cases[] = {
        {36, "O programie...", "About..."},
        {103, "Anuluj", "Cancel"},
        {165, "Wersja", "Version"},
        {286, "Typowe połączenia na kątownikach", "Typical angle cleat connections"},
        {60002, "Wartość musi być większa od zera: %s", "The value must be greater than zero: %s"},
    };
    const auto Polish = Module("VedoDlgPL");
    const auto English = Module("VedoDlgEN");
    for (const auto& C : Cases)
    {
        EXPECT_EQ(Polish->String(C.Id).value_or("?"), C.Polish) << C.Id;
        EXPECT_EQ(English->String(C.Id).value_or("?"), C.English) << C.Id;
    }
    for (uint16_t Id : {195, 60001, 60003})
    {
        EXPECT_TRUE(Polish->String(Id).has_value()) << Id;
        EXPECT_TRUE(English->String(Id).has_value()) << Id;
    }
}

TEST_F(TDialogStringsTest, MissingPictureIsEmptyWithOneWarning)
{
    BitmapLib = Module("VedoBmp");
    EXPECT_TRUE(LoadBitmap(BitmapLib.get(), 64999).isNull());
    EXPECT_TRUE(LoadBitmap(BitmapLib.get(), 64999).isNull());
    ASSERT_EQ(Fake.Warnings.size(), 1);
    EXPECT_TRUE(Fake.Warnings[0].contains("64999"));
    EXPECT_TRUE(Fake.Warnings[0].contains("VedoBmp"));

    EXPECT_TRUE(LoadBitmap(nullptr, 64998).isNull());
    EXPECT_EQ(Fake.Warnings.size(), 2);
}

TEST_F(TDialogStringsTest, GeneratedPicturesAreInTheModule)
{
    BitmapLib = Module("VedoBmp");
    struct TCase
    {
        uint32_t Id;
        QSize Size;
    };
    for (const auto& C : {TCase{646, {20, 20}}, TCase{436, {172, 232}}})
    {
        const QPixmap Picture = LoadBitmap(BitmapLib.get(), C.Id);
        EXPECT_EQ(Picture.size(), C.Size) << C.Id;
        // A drawing, not a blank: more than one colour.
        const QImage Image = Picture.toImage();
        EXPECT_NE(Image.pixel(0, 0), Image.pixel(C.Size.width() / 2, C.Size.height() / 2)) << C.Id;
    }
    EXPECT_TRUE(Fake.Warnings.isEmpty());
    EXPECT_FALSE(QPixmap(":/ui/help_hint.png").isNull());
}

TEST(Skins, PalettesAndStyles)
{
    EXPECT_EQ(NormalSkinStyle(3), 3);
    EXPECT_EQ(NormalSkinStyle(4), 0);
    EXPECT_EQ(NormalSkinStyle(-1), 0);
    EXPECT_EQ(SkinPalette(7), SkinPalette(0));
    EXPECT_GT(SkinPalette(0).color(QPalette::Window).lightness(), 128);
    for (int Style : {1, 2, 3})
    {
        const QPalette P = SkinPalette(Style);
        EXPECT_LT(P.color(QPalette::Window).lightness(), 100) << Style;
        EXPECT_GT(P.color(QPalette::WindowText).lightness(), 200) << Style;
        EXPECT_GT(P.color(QPalette::Text).lightness(), 200) << Style;
    }
    EXPECT_NE(SkinPalette(1).color(QPalette::Window), SkinPalette(2).color(QPalette::Window));
    EXPECT_NE(SkinPalette(2).color(QPalette::Window), SkinPalette(3).color(QPalette::Window));
}

TEST(Skins, ApplySkinSetsFusionAndThePalette)
{
    auto* App = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(App, nullptr);
    const QPalette Saved = QApplication::palette();
    ApplySkin(*App, SKIN_CHARCOAL_DASRK_SLATE);
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), SkinPalette(2).color(QPalette::Window));
    ApplySkin(*App, 9); // outside 0..3: the light palette
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), SkinPalette(0).color(QPalette::Window));
    QApplication::setPalette(Saved);
}

TEST(Colours, BgrIntegersAndPaletteColours)
{
    // $00BBGGRR: red in the low byte.
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0x00FF00), QColor(0, 255, 0));
    EXPECT_EQ(ToQColor(0x804020), QColor(0x20, 0x40, 0x80));
    EXPECT_EQ(FromQColor(QColor(0x20, 0x40, 0x80)), 0x804020);
    EXPECT_EQ(FromQColor(QColor(255, 0, 0, 10)), 0x0000FF);

    const QPalette P = SkinPalette(SKIN_CARBON);
    struct TCase
    {
        TColor Color;
        QPalette::ColorGroup Group;
        QPalette::ColorRole Role;
    };
    const TCase Cases[] = {
        {clWindow, QPalette::Active, QPalette::Base},
        {clWindowText, QPalette::Active, QPalette::WindowText},
        {clBtnFace, QPalette::Active, QPalette::Button},
        {clBtnHighlight, QPalette::Active, QPalette::Light},
        {clBtnShadow, QPalette::Active, QPalette::Dark},
        {clGrayText, QPalette::Disabled, QPalette::Text},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(ToQColor(C.Color, P), P.color(C.Group, C.Role)) << std::hex << C.Color;
}

TEST_F(TDialogStringsTest, ColourPickerSpeaksTheFilesColours)
{
    Fake.PickedColor = QColor(0x20, 0x40, 0x80);
    EXPECT_EQ(ui::PickColor(nullptr, 0x0000FF), std::optional<TColor>(0x804020));
    Fake.PickedColor.reset();
    EXPECT_EQ(ui::PickColor(nullptr, 0x0000FF), std::nullopt);
}

TEST_F(TDialogStringsTest, GuardShowsOneBox)
{
    QWidget Widget;
    EXPECT_TRUE(Guarded(&Widget, [] {}));
    EXPECT_FALSE(Guarded(&Widget, [] { throw std::invalid_argument("bad value"); }));
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Text, "bad value");
    EXPECT_EQ(Fake.Boxes[0].Parent, &Widget);

    EXPECT_FALSE(Guarded(&Widget, [] { throw std::runtime_error("later"); }, true));
    EXPECT_EQ(Fake.Boxes.size(), 1u); // posted
    QApplication::processEvents();
    ASSERT_EQ(Fake.Boxes.size(), 2u);
    EXPECT_EQ(Fake.Boxes[1].Text, "later");
}
