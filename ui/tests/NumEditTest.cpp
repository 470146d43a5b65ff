// The numeric edit and the colour-on-focus edit: the key filter, the check after each change,
// the exit with its normalisation, conversions and colours.
#include <QFocusEvent>
#include <QTest>
#include <clocale>
#include <string>

#include "EditColor.h"
#include "NumEdit.h"
#include "Skins.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

namespace {

struct TKeyCase
{
    TNumType Type;
    const char* Text;
    int Caret;
    char Key;
    bool Accept;
    bool Beep;
};

const TKeyCase KeyCases[] = {
    {ntReal, "0", 1, '5', false, false},            // no digit glued to a leading zero
    {ntReal, "0", 1, '.', true, false},             // 0.5 can be typed
    {ntReal, "-0", 2, '7', false, false},
    {ntReal, "-", 1, '.', false, true},
    {ntReal, "1.5", 3, '.', false, true},           // a second separator
    {ntReal, "15", 0, '.', false, true},            // no separator in front
    {ntReal, "15", 0, '-', true, false},
    {ntReal, "-15", 0, '-', false, false},
    {ntReal, "15", 1, '-', false, false},
    {ntReal, "15", 2, 'e', false, false},
    {ntReal, "15", 2, ',', false, false},
    {ntReal, "0", 1, '\b', true, false},
    {ntRealMoreThanZero, "15", 0, '-', false, true},
    {ntRealMoreThanZero, "0", 1, '.', true, false},
    {ntRealMoreThanZero, "", 0, '.', false, true},
    {ntInteger, "-", 1, '0', false, false},
    {ntInteger, "-", 1, '5', true, false},
    {ntInteger, "5", 0, '-', true, false},
    {ntInteger, "5", 1, '-', false, true},
    {ntInteger, "5", 1, '.', false, false},
    {ntNatural, "5", 1, 'a', false, false},
    {ntNatural, "5", 0, '-', false, false},
    {ntNatural, "5", 1, '\b', true, false},
};

} // namespace

TEST(NumKeyFilter, AcceptsAndRefusesByType)
{
    for (const auto& C : KeyCases)
    {
        SCOPED_TRACE(std::string("type ") + std::to_string(C.Type) + " text \"" + C.Text + "\" caret " +
                     std::to_string(C.Caret) + " key '" + C.Key + "'");
        const TKeyVerdict Verdict = FilterNumKey(C.Type, C.Text, C.Caret, QChar(C.Key));
        EXPECT_EQ(Verdict.Accept, C.Accept);
        EXPECT_EQ(Verdict.Beep, C.Beep);
    }
}

TEST(NumParseInteger, DecimalInt32Only)
{
    EXPECT_EQ(ParseInteger("007"), 7);
    EXPECT_EQ(ParseInteger(" -12 "), -12);
    EXPECT_EQ(ParseInteger("+3"), 3);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char* Bad : {"", "-", "1.5", "1e3", "0x10", "$10", "2147483648", "99999999999", "1 2", "abc"})
        EXPECT_THROW(ParseInteger(Bad), std::invalid_argument) << Bad;
}

class TNumEditTest : public TUiFixture
{
protected:
    static void Leave(QWidget& Edit, Qt::FocusReason Reason = Qt::TabFocusReason)
    {
        QFocusEvent Out(QEvent::FocusOut, Reason);
        QApplication::sendEvent(&Edit, &Out);
        QApplication::processEvents(); // the posted box
    }
    static void Enter(QWidget& Edit)
    {
        QFocusEvent In(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&Edit, &In);
    }
    static QColor Base(const QWidget& W) { return W.palette().color(QPalette::Active, QPalette::Base); }
    static QColor Text(const QWidget& W) { return W.palette().color(QPalette::Active, QPalette::Text); }
};

TEST_F(TNumEditTest, NewFieldShowsOne)
{
    TNumEdit Edit;
    EXPECT_EQ(Edit.text(), "1");
    EXPECT_EQ(Edit.width(), 50);
    EXPECT_EQ(Edit.NumType, ntRealMoreThanZero);
}

TEST_F(TNumEditTest, KeysGoThroughTheFilterShortcutsPass)
{
    TNumEdit Edit;
    Edit.setText("15");
    Edit.setCursorPosition(0);
    QTest::keyClick(&Edit, Qt::Key_Minus, Qt::NoModifier); // positive real: refused
    QTest::keyClick(&Edit, Qt::Key_Period);                // caret 0: refused
    EXPECT_EQ(Edit.text(), "15");
    Edit.setCursorPosition(2);
    QTest::keyClick(&Edit, Qt::Key_Period);
    QTest::keyClick(&Edit, Qt::Key_5);
    EXPECT_EQ(Edit.text(), "15.5");
    QTest::keyClick(&Edit, Qt::Key_Left);                  // navigation passes
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.text(), "155");
}

TEST_F(TNumEditTest, EmptyingGivesZeroSelectedAndTwoChanges)
{
    TNumEdit Edit;
    int Changes = 0;
    Edit.OnChange = [&] { ++Changes; };
    Edit.setText("12.5");
    Changes = 0;
    QTest::keyClick(&Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Edit, Qt::Key_Delete);
    EXPECT_EQ(Edit.text(), "0");
    EXPECT_EQ(Edit.selectedText(), "0");
    EXPECT_EQ(Changes, 2);
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TNumEditTest, MinusAloneIsNoChange)
{
    TNumEdit Edit;
    Edit.NumType = ntReal;
    int Changes = 0;
    Edit.OnChange = [&] { ++Changes; };
    Edit.setText("-");
    EXPECT_EQ(Changes, 0);
    EXPECT_TRUE(Fake.Boxes.empty());
    Edit.setText("-2");
    EXPECT_EQ(Changes, 1);
}

TEST_F(TNumEditTest, BadPastedTextGivesOneMessageAndKeepsTheText)
{
    struct TCase
    {
        TNumType Type;
        const char* Text;
    };
    const TCase Cases[] = {
        {ntRealMoreThanZero, "abc"}, {ntRealMoreThanZero, "1,5"}, {ntReal, "1e999"},
        {ntReal, "inf"},             {ntReal, "nan"},             {ntReal, "$10"},
        {ntReal, "0x10"},            {ntInteger, "99999999999"}, {ntNatural, "99999999999"},
        {ntNatural, "-5"},           {ntRealMoreThanZero, "-5"},  {ntInteger, "1.5"},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Text);
        Fake.Boxes.clear();
        TNumEdit Edit;
        Edit.NumType = C.Type;
        int Changes = 0;
        Edit.OnChange = [&] { ++Changes; };
        Edit.selectAll();
        Edit.insert(C.Text);
        EXPECT_EQ(Edit.text(), C.Text);
        EXPECT_EQ(Edit.selectedText(), C.Text);
        EXPECT_EQ(Changes, 0);
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Parent, nullptr);
        EXPECT_EQ(Base(Edit), QColor(0, 255, 0));
    }
}

TEST_F(TNumEditTest, MessageOfTheFieldOrTheStandardOne)
{
    ui::DialogLibrary = Module("VedoDlgPL");
    TNumEdit Edit;
    Edit.setText("abc");
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Caption, QApplication::applicationName());
    EXPECT_EQ(Fake.Boxes[0].Text, "Wpisany tekst nie jest poprawną liczbą. Separatorem dziesiętnym jest kropka.");
    Edit.NazwaAplikacji = "Quorlin";
    Edit.Komunikat = "Zła liczba";
    Edit.setText("x");
    ASSERT_EQ(Fake.Boxes.size(), 2u);
    EXPECT_EQ(Fake.Boxes[1].Caption, "Quorlin");
    EXPECT_EQ(Fake.Boxes[1].Text, "Zła liczba");
}

TEST_F(TNumEditTest, ShortSingleCharactersAreCheckedOnlyWhenRead)
{
    // Real and integer fields check nothing below two characters: "." alone passes the check
    // but not a read.
    TNumEdit Edit;
    Edit.NumType = ntReal;
    Edit.setText(".");
    EXPECT_TRUE(Fake.Boxes.empty());
    EXPECT_THROW(Edit.GetValue(), std::invalid_argument);
}

TEST_F(TNumEditTest, ExitNormalisesTheText)
{
    struct TCase
    {
        TNumType Type;
        const char* Typed;
        const char* Left;
    };
    const TCase Cases[] = {
        {ntReal, "3.50", "3.5"}, {ntRealMoreThanZero, "2.", "2"}, {ntReal, "1e5", "100000"},
        {ntNatural, "007", "7"}, {ntInteger, "-012", "-12"},      {ntRealMoreThanZero, "0", "0"},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Typed);
        TNumEdit Edit;
        Edit.NumType = C.Type;
        int Exits = 0;
        Edit.OnExit = [&] { ++Exits; };
        Enter(Edit);
        Edit.setText(C.Typed);
        Leave(Edit);
        EXPECT_EQ(Edit.text(), C.Left);
        EXPECT_EQ(Exits, 1);
    }
    EXPECT_TRUE(Fake.Boxes.empty());
}

TEST_F(TNumEditTest, OnlyFocusMovesInsideTheWindowCountAsExit)
{
    TNumEdit Edit;
    int Exits = 0;
    Edit.OnExit = [&] { ++Exits; };
    Edit.setText("2.50");
    for (auto Reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason})
        Leave(Edit, Reason);
    EXPECT_EQ(Exits, 0);
    EXPECT_EQ(Edit.text(), "2.50");
    for (auto Reason : {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::MouseFocusReason, Qt::ShortcutFocusReason,
                        Qt::OtherFocusReason})
        Leave(Edit, Reason);
    EXPECT_EQ(Exits, 5);
    EXPECT_EQ(Edit.text(), "2.5");
}

TEST_F(TNumEditTest, ExitWithBadTextGivesOneMessageAndLeavesTheBoundValue)
{
    for (bool WithOwner : {true, false})
    {
        SCOPED_TRACE(WithOwner ? "owner reads" : "no owner");
        TNumEdit Edit;
        Edit.NumType = ntReal;
        double Bound = 4.0;
        if (WithOwner)
            Edit.OnExit = [&] { Bound = Edit.GetValue(); };
        Edit.setText("-");
        Fake.Boxes.clear();
        Enter(Edit);
        QFocusEvent Out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&Edit, &Out);
        EXPECT_TRUE(Fake.Boxes.empty()); // posted, never from inside the focus change
        QApplication::processEvents();
        EXPECT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Bound, 4.0);
        EXPECT_EQ(Edit.text(), "-");
        EXPECT_TRUE(Edit.ExitFailed());
    }
}

TEST_F(TNumEditTest, ValuesAsText)
{
    TNumEdit Edit;
    Edit.SetValue(2);
    EXPECT_EQ(Edit.text(), "2");
    Edit.SetValueDouble(100.0 / 3.0); // 33.333333333333336 -> 15 significant digits
    EXPECT_EQ(Edit.text(), "33.3333333333333");
    Edit.NumType = ntInteger;
    Edit.SetValueInteger(-7);
    EXPECT_EQ(Edit.text(), "-7");
    EXPECT_EQ(Edit.GetValueInteger(), -7);
    Edit.setText("2.5");
    EXPECT_EQ(Edit.GetValueDouble(), 2.5);
    EXPECT_THROW(Edit.GetValueInteger(), std::invalid_argument);
}

TEST_F(TNumEditTest, ConversionsIgnoreAPolishLocale)
{
    const std::string Saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8"))
        GTEST_SKIP() << "the locale pl_PL.UTF-8 is not installed";
    TNumEdit Edit;
    Edit.NumType = ntReal;
    Edit.SetValue(2.5);
    const QString Shown = Edit.text();
    Edit.setText("1.25");
    const double Read = Edit.GetValue();
    Edit.setText("1,25");
    const size_t Boxes = Fake.Boxes.size();
    std::setlocale(LC_ALL, Saved.c_str());
    EXPECT_EQ(Shown, "2.5");
    EXPECT_EQ(Read, 1.25);
    EXPECT_EQ(Boxes, 1u);
}

TEST_F(TNumEditTest, PositiveOnlyNamesTheField)
{
    ui::DialogLibrary = Module("VedoDlgEN");
    TNumEdit Edit;
    Edit.SetPositiveOnly(true);
    Edit.SetFieldName("t");
    Edit.setText("0");
    EXPECT_TRUE(Fake.Boxes.empty()); // typing 0 is fine; reading it is not
    try
    {
        Edit.GetValue();
        FAIL() << "0 was read";
    }
    catch (const std::invalid_argument& Error)
    {
        EXPECT_STREQ(Error.what(), "The value must be greater than zero: t");
    }
    Edit.setText("0.5");
    EXPECT_EQ(Edit.GetValue(), 0.5);
}

TEST_F(TNumEditTest, ColoursFollowFocusEnabledAndSkin)
{
    QWidget Window;
    Window.setPalette(SkinPalette(SKIN_COBALT_XE_MEDIA));
    auto* Number = new TNumEdit(&Window);
    auto* Plain = new TEditColor(&Window);
    const QPalette Skin = Window.palette();
    for (QLineEdit* Edit : {static_cast<QLineEdit*>(Number), static_cast<QLineEdit*>(Plain)})
    {
        SCOPED_TRACE(Edit == Number ? "TNumEdit" : "TEditColor");
        EXPECT_EQ(Base(*Edit), Skin.color(QPalette::Base));
        EXPECT_EQ(Text(*Edit), Skin.color(QPalette::Text)); // light text on the dark skin
        Enter(*Edit);
        EXPECT_EQ(Base(*Edit), QColor(0x00, 0xFF, 0x00));
        EXPECT_EQ(Text(*Edit), QColor(Qt::black));
        Leave(*Edit);
        EXPECT_EQ(Base(*Edit), Skin.color(QPalette::Base));
        Edit->setEnabled(false);
        const QPalette P = Edit->palette();
        EXPECT_EQ(P.color(QPalette::Disabled, QPalette::Base), Skin.color(QPalette::Button));
        EXPECT_EQ(P.color(QPalette::Disabled, QPalette::Text), Skin.color(QPalette::Button));
        Edit->setEnabled(true);
        EXPECT_EQ(Text(*Edit), Skin.color(QPalette::Text));
    }
}

TEST_F(TNumEditTest, EditColorExitRunsTheOwnerOnce)
{
    TEditColor Edit;
    int Exits = 0;
    Edit.OnExit = [&] {
        ++Exits;
        throw std::runtime_error("no");
    };
    Enter(Edit);
    Leave(Edit);
    EXPECT_EQ(Exits, 1);
    EXPECT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_FALSE(Edit.Commit());
    EXPECT_EQ(Fake.Boxes.size(), 2u);
}
