// The numeric edit and the colour-on-focus edit: the key filter, the check after each change,
// the exit with its normalisation, conversions and colours.
#include <QFocusEvent>
#include <QTest>
#include <QLocale>
#include <clocale>
#include <optional>
#include <string>

#include "EditColor.h"
#include "NumEdit.h"
#include "Skins.h"
#include "UiFixture.h"

using namespace ui;
using uitest::TUiFixture;

TEST(NumReadText, TakesWhatTheKindTakesAndNothingElse)
{
    struct TCase
    {
        TNumType Type;
        const char* Text;
        std::optional<double> Value;
    };
    const TCase Cases[] = {
        {ntReal, "12,5", 12.5},  {ntReal, "12.5", 12.5},   {ntReal, "-50", -50.0},     {ntReal, " 2.50 ", 2.5},
        {ntReal, ",5", 0.5},     {ntReal, "-.5", -0.5},    {ntReal, "2.", 2.0},        {ntReal, "+3", 3.0},
        {ntReal, "007", 7.0},    {ntReal, "1e9", {}},      {ntReal, "1E-5", {}},       {ntReal, "inf", {}},
        {ntReal, "nan", {}},     {ntReal, "0x10", {}},     {ntReal, "1.2.3", {}},      {ntReal, "1,2,3", {}},
        {ntReal, "-", {}},       {ntReal, ".", {}},        {ntReal, "1 000", {}},      {ntReal, "--5", {}},
        {ntReal, "5-", {}},      {ntReal, "12a", {}},      {ntReal, "", {}},           {ntReal, "1e999", {}},
        {ntRealMoreThanZero, "-50", {}}, {ntRealMoreThanZero, "0", 0.0}, {ntRealMoreThanZero, "0,25", 0.25},
        {ntInteger, "-3", -3.0}, {ntInteger, "2,5", {}},   {ntInteger, "1e3", {}},     {ntInteger, "99999999999", {}},
        {ntNatural, "3", 3.0},   {ntNatural, "-2", {}},    {ntNatural, "2.0", {}},     {ntNatural, "+4", 4.0},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(std::string("type ") + std::to_string(C.Type) + " \"" + C.Text + "\"");
        EXPECT_EQ(ReadNumText(C.Type, C.Text), C.Value);
    }
    EXPECT_EQ(NormaliseTyped(ntReal, "-1,5"), "-1.5");
    EXPECT_EQ(NormaliseTyped(ntInteger, "1,5"), "1,5"); // refused whole, not changed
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

TEST_F(TNumEditTest, NoTypedCharacterIsDroppedAndACommaIsThePoint)
{
    TNumEdit Edit;
    Edit.setText("15");
    Edit.setCursorPosition(0);
    QTest::keyClick(&Edit, Qt::Key_Minus, Qt::NoModifier); // kept: refused whole on leaving
    EXPECT_EQ(Edit.text(), "-15");
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    Edit.setCursorPosition(2);
    QTest::keyClick(&Edit, Qt::Key_Comma);
    QTest::keyClick(&Edit, Qt::Key_5);
    EXPECT_EQ(Edit.text(), "15.5");
    EXPECT_EQ(Edit.cursorPosition(), 4);
    QTest::keyClick(&Edit, Qt::Key_Left);                  // navigation passes
    QTest::keyClick(&Edit, Qt::Key_Backspace);
    EXPECT_EQ(Edit.text(), "155");
    EXPECT_TRUE(Fake.Boxes.empty());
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

TEST_F(TNumEditTest, BadPastedTextGivesOneMessageOnLeavingAndTheShownValueAgain)
{
    struct TCase
    {
        TNumType Type;
        const char* Text;
    };
    const TCase Cases[] = {
        {ntRealMoreThanZero, "abc"}, {ntRealMoreThanZero, "1e9"}, {ntReal, "1e999"},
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
        Edit.SetValue(4);
        int Changes = 0;
        int Exits = 0;
        Edit.OnChange = [&] { ++Changes; };
        Edit.OnExit = [&] { ++Exits; };
        Enter(Edit);
        Edit.selectAll();
        Edit.insert(C.Text);
        EXPECT_EQ(Edit.text(), C.Text); // as pasted: nothing dropped, nothing said yet
        EXPECT_EQ(Changes, 0);
        EXPECT_TRUE(Fake.Boxes.empty());
        EXPECT_EQ(Base(Edit), QColor(0, 255, 0));
        Leave(Edit);
        ASSERT_EQ(Fake.Boxes.size(), 1u);
        EXPECT_EQ(Fake.Boxes[0].Parent, nullptr);
        EXPECT_EQ(Exits, 0);
        EXPECT_EQ(Edit.text(), "4");
        EXPECT_EQ(Edit.selectedText(), "4");
        EXPECT_EQ(Changes, 1); // the shown value, back to a handler that followed the typing
        EXPECT_TRUE(Edit.ExitFailed());
    }
}

TEST_F(TNumEditTest, MessageOfTheFieldOrTheStandardOne)
{
    ui::DialogLibrary = Module("VedoDlgPL");
    TNumEdit Edit;
    Edit.setText("abc");
    EXPECT_FALSE(Edit.Commit());
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_EQ(Fake.Boxes[0].Caption, QApplication::applicationName());
    EXPECT_EQ(Fake.Boxes[0].Text, "Wpisany tekst nie jest liczbą dla tego pola (cyfry, jedna kropka lub przecinek, bez wykładnika).");
    Edit.NazwaAplikacji = "Quorlin";
    Edit.Komunikat = "Zła liczba";
    Edit.setText("x");
    EXPECT_FALSE(Edit.Commit());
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
        {ntReal, "3.50", "3.5"}, {ntRealMoreThanZero, "2.", "2"}, {ntReal, "1,50", "1.5"},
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
    {
        Edit.setText("2.50");
        Leave(Edit, Reason);
        EXPECT_EQ(Edit.text(), "2.5");
    }
    EXPECT_EQ(Exits, 5);
    // Left again without a change: nothing runs.
    Leave(Edit);
    EXPECT_EQ(Exits, 5);
}

TEST_F(TNumEditTest, ExitWithBadTextGivesOneMessageAndLeavesTheBoundValue)
{
    for (bool WithOwner : {true, false})
    {
        SCOPED_TRACE(WithOwner ? "owner reads" : "no owner");
        TNumEdit Edit;
        Edit.NumType = ntReal;
        double Bound = 4.0;
        Edit.SetValue(Bound);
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
        EXPECT_EQ(Edit.text(), "4"); // the value it was given, selected for the correction
        EXPECT_EQ(Edit.selectedText(), "4");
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
    Edit.NumType = ntReal;
    Edit.setText("2.5");
    EXPECT_EQ(Edit.GetValueDouble(), 2.5);
    EXPECT_THROW(Edit.GetValueInteger(), std::invalid_argument);
    // No field takes an exponent, so none shows one.
    Edit.SetValue(1e-5);
    EXPECT_EQ(Edit.text(), "0.00001");
    Edit.SetValue(-2e15);
    EXPECT_EQ(Edit.text(), "-2000000000000000");
    EXPECT_TRUE(Fake.Boxes.empty());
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
    const QString Comma = Edit.text();
    const double ReadComma = Edit.GetValue();
    const size_t Boxes = Fake.Boxes.size();
    std::setlocale(LC_ALL, Saved.c_str());
    EXPECT_EQ(Shown, "2.5");
    EXPECT_EQ(Read, 1.25);
    EXPECT_EQ(Comma, "1.25");
    EXPECT_EQ(ReadComma, 1.25);
    EXPECT_EQ(Boxes, 0u);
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

namespace {

// A field of each kind the frames and dialogs use, as the user meets it: showing the bound
// value, which its exit handler takes over.
enum TFieldKind
{
    fkLength, // a dimension: above zero, named in its refusal
    fkSpacing, // a distance that may be 0, never negative
    fkForce,  // a load or moment: either sign
    fkCount,  // rows, columns: a natural number above zero
};

struct TTypedCase
{
    TFieldKind Kind;
    const char* Typed;
    const char* Shown; // after leaving the field
    double Bound;
    size_t Messages;
};

const TTypedCase TypedCases[] = {
    {fkLength, "12,5", "12.5", 12.5, 0}, // the Polish decimal comma
    {fkLength, "1e9", "130", 130, 1},    // no exponent: refused whole, the field shows the model
    {fkLength, "-50", "130", 130, 1},    // a length is not signed
    {fkLength, "0", "130", 130, 1},      // nor zero
    {fkLength, "12a", "130", 130, 1},
    {fkLength, "1", "1", 1, 0},
    {fkLength, "007", "7", 7, 0},
    {fkLength, ",5", "0.5", 0.5, 0},
    {fkSpacing, "0", "0", 0, 0},
    {fkSpacing, "-5", "35", 35, 1},
    {fkSpacing, "35,25", "35.25", 35.25, 0},
    {fkForce, "-50", "-50", -50, 0},     // a leading minus where the value may be negative
    {fkForce, "-12,5", "-12.5", -12.5, 0},
    {fkForce, "1e9", "60", 60, 1},
    {fkForce, "5-", "60", 60, 1},
    {fkCount, "3", "3", 3, 0},
    {fkCount, "2,5", "2", 2, 1},
    {fkCount, "-2", "2", 2, 1},
    {fkCount, "0", "2", 2, 1},
};

} // namespace

TEST_F(TNumEditTest, TypedTextIsTakenWholeOrRefusedWholeUnderBothLocales)
{
    ui::DialogLibrary = Module("VedoDlgEN");
    const std::string Saved = std::setlocale(LC_ALL, nullptr);
    for (const char* Locale : {"C", "pl_PL.UTF-8"})
    {
        SCOPED_TRACE(Locale);
        if (!std::setlocale(LC_ALL, Locale))
        {
            ADD_FAILURE() << "the locale " << Locale << " is not installed";
            continue;
        }
        QLocale::setDefault(QLocale(std::string(Locale) == "C" ? QLocale::C : QLocale::Polish));
        for (const TTypedCase& C : TypedCases)
        {
            SCOPED_TRACE(std::string("kind ") + std::to_string(C.Kind) + " typed \"" + C.Typed + "\"");
            Fake.Boxes.clear();
            TNumEdit Edit;
            double Bound = 0;
            switch (C.Kind)
            {
            case fkLength:
                Edit.SetPositiveOnly(true);
                Edit.SetFieldName("h_p");
                Bound = 130;
                break;
            case fkSpacing:
                Bound = 35;
                break;
            case fkForce:
                Edit.NumType = ntReal;
                Bound = 60;
                break;
            case fkCount:
                Edit.NumType = ntNatural;
                Edit.SetPositiveOnly(true);
                Bound = 2;
                break;
            }
            Edit.OnExit = [&] { Bound = C.Kind == fkCount ? Edit.GetValueInteger() : Edit.GetValue(); };
            Edit.SetValue(Bound);
            Enter(Edit);
            Edit.selectAll();
            QTest::keyClicks(&Edit, C.Typed);
            Leave(Edit);
            EXPECT_EQ(Edit.text(), C.Shown);
            EXPECT_EQ(Bound, C.Bound);
            EXPECT_EQ(Fake.Boxes.size(), C.Messages);
            if (C.Messages == 1 && !Fake.Boxes.empty())
            {
                // The one message of the field: "not a number" for what the field cannot take,
                // the field's rule with its name for a 0.
                const bool Zero = QString(C.Typed) == "0";
                EXPECT_EQ(Fake.Boxes[0].Text.contains("not a number"), !Zero) << Fake.Boxes[0].Text.toStdString();
                EXPECT_EQ(Edit.selectedText(), C.Shown);
            }
        }
    }
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, Saved.c_str());
}

TEST_F(TNumEditTest, AfterARefusalTheNextValidValueIsTaken)
{
    // 0 refused in a length, then "1" typed over the shown value: taken, without a word.
    TNumEdit Edit;
    Edit.SetPositiveOnly(true);
    Edit.SetFieldName("h_p");
    double Bound = 150;
    Edit.SetValue(Bound);
    Edit.OnExit = [&] { Bound = Edit.GetValue(); };
    for (const char* Typed : {"0", "1"})
    {
        Enter(Edit);
        QTest::keyClick(&Edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&Edit, Typed);
        Leave(Edit);
    }
    EXPECT_EQ(Bound, 1.0);
    EXPECT_EQ(Edit.text(), "1");
    ASSERT_EQ(Fake.Boxes.size(), 1u);
    EXPECT_TRUE(Fake.Boxes[0].Text.contains("h_p")) << Fake.Boxes[0].Text.toStdString();
}
