#include "NumEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <climits>
#include <stdexcept>
#include <string>

#include "DialogStrings.h"
#include "EditColor.h"
#include "Numbers.h"
#include "Services.h"

namespace ui {

namespace {

constexpr QChar Separator = '.';
constexpr QChar Backspace = '\b';

bool IsDigit(QChar C)
{
    return C >= '0' && C <= '9';
}

TKeyVerdict Refused(bool Beep)
{
    return {false, Beep};
}

TKeyVerdict Natural(QChar Key)
{
    if (Key == Backspace || IsDigit(Key))
        return {};
    return Refused(false);
}

TKeyVerdict Integer(const QString& Text, int Caret, QChar Key)
{
    if (Key == '0' && Text.startsWith('-') && Caret == 1)
        return Refused(false);
    if (Key == '-')
    {
        if (Caret == 0 && !Text.contains('-'))
            return {};
        return Refused(true);
    }
    return Natural(Key);
}

TKeyVerdict Real(const QString& Text, int Caret, QChar Key)
{
    if (Key == Separator)
    {
        if ((Text.startsWith('-') && Caret == 1) || Text.contains(Separator) || Caret == 0)
            return Refused(true);
        return {};
    }
    if (Key != Backspace && Key != '-' && !IsDigit(Key))
        return Refused(false);
    // No second leading zero and no digit glued to a leading zero ("05", "-05").
    if (Key == '-' || IsDigit(Key))
    {
        if (Text.startsWith('0') && Caret == 1)
            return Refused(false);
        if (Text.startsWith("-0") && Caret == 2)
            return Refused(false);
    }
    if (Key == '-' && !(Caret == 0 && !Text.contains('-')))
        return Refused(false);
    return {};
}


} // namespace

TKeyVerdict FilterNumKey(TNumType Type, const QString& Text, int Caret, QChar Key)
{
    switch (Type)
    {
    case ntNatural:
        return Natural(Key);
    case ntInteger:
        return Integer(Text, Caret, Key);
    case ntReal:
        return Real(Text, Caret, Key);
    case ntRealMoreThanZero:
    default:
        if (Key == '-')
            return Refused(true);
        return Real(Text, Caret, Key);
    }
}

int ParseInteger(const QString& Text)
{
    const std::string Original = Text.toStdString();
    std::string_view T = Original;
    auto IsBlank = [](char C) { return C == ' ' || C == '\t'; };
    while (!T.empty() && IsBlank(T.front()))
        T.remove_prefix(1);
    while (!T.empty() && IsBlank(T.back()))
        T.remove_suffix(1);
    bool Negative = false;
    if (!T.empty() && (T.front() == '+' || T.front() == '-'))
    {
        Negative = T.front() == '-';
        T.remove_prefix(1);
    }
    if (T.empty())
        throw std::invalid_argument("not an integer: \"" + Original + "\"");
    long long Value = 0;
    for (char C : T)
    {
        if (C < '0' || C > '9')
            throw std::invalid_argument("not an integer: \"" + Original + "\"");
        Value = Value * 10 + (C - '0');
        if (Value > static_cast<long long>(INT_MAX) + 1)
            throw std::invalid_argument("integer out of range: \"" + Original + "\"");
    }
    if (Negative)
        Value = -Value;
    if (Value > INT_MAX || Value < INT_MIN)
        throw std::invalid_argument("integer out of range: \"" + Original + "\"");
    return static_cast<int>(Value);
}

TNumEdit::TNumEdit(QWidget* Parent) : QLineEdit(Parent)
{
    setText("1");
    resize(50, sizeHint().height());
    ApplyEditLook(*this, TEditLook::Normal);
    connect(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

namespace {

// The message of a text that does not convert: the field's own, else the standard one, else
// the conversion's own reason.
QString BadNumberText(const QString& Own, const char* Reason)
{
    if (!Own.isEmpty())
        return Own;
    const QString Standard = LoadDialogString(60001);
    return Standard.isEmpty() ? QString::fromUtf8(Reason) : Standard;
}

} // namespace

double TNumEdit::GetValue() const
{
    double Value = 0;
    try
    {
        Value = ParseDouble(text().toStdString());
    }
    catch (const std::invalid_argument& Error)
    {
        throw std::invalid_argument(BadNumberText(Komunikat, Error.what()).toStdString());
    }
    if ((NumType == ntNatural || NumType == ntRealMoreThanZero) && Value < 0)
        throw std::invalid_argument(BadNumberText(Komunikat, "negative value").toStdString());
    CheckPositive(Value);
    return Value;
}

int TNumEdit::GetValueInteger() const
{
    int Value = 0;
    try
    {
        Value = ParseInteger(text());
    }
    catch (const std::invalid_argument& Error)
    {
        throw std::invalid_argument(BadNumberText(Komunikat, Error.what()).toStdString());
    }
    if ((NumType == ntNatural || NumType == ntRealMoreThanZero) && Value < 0)
        throw std::invalid_argument(BadNumberText(Komunikat, "negative value").toStdString());
    CheckPositive(Value);
    return Value;
}

void TNumEdit::CheckPositive(double Value) const
{
    if (!PositiveOnly || Value > 0)
        return;
    QString Text = LoadDialogString(60002);
    if (Text.isEmpty())
        Text = "%s";
    throw std::invalid_argument(Text.replace("%s", FieldName).toStdString());
}

void TNumEdit::SetValue(double Value)
{
    setText(QString::fromStdString(FloatToStr(Value)));
}

void TNumEdit::SetValueInteger(int Value)
{
    SetValue(static_cast<double>(Value));
}

bool TNumEdit::CheckText(const QString& Text) const
{
    try
    {
        switch (NumType)
        {
        case ntNatural:
            return ParseInteger(Text) >= 0;
        case ntInteger:
            if (Text.size() > 1)
                ParseInteger(Text);
            return true;
        case ntReal:
            if (Text.size() > 1)
                ParseDouble(Text.toStdString());
            return true;
        case ntRealMoreThanZero:
        default:
            return !(ParseDouble(Text.toStdString()) < 0);
        }
    }
    catch (const std::invalid_argument&)
    {
        return false;
    }
}

void TNumEdit::Change()
{
    if (text().isEmpty())
    {
        // Runs this check once more for "0" before going on.
        setText("0");
        selectAll();
    }
    const QString Text = text();
    if (Text == "-")
        return;
    if (!CheckText(Text))
    {
        const QString Caption = NazwaAplikacji.isEmpty() ? ApplicationCaption() : NazwaAplikacji;
        QString Message = Komunikat.isEmpty() ? LoadDialogString(60001) : Komunikat;
        CurrentServices().Information(nullptr, Caption, Message);
        selectAll();
        Green = true;
        ApplyEditLook(*this, TEditLook::Focused);
        return;
    }
    if (OnChange)
        Guarded(this, OnChange);
}

void TNumEdit::keyPressEvent(QKeyEvent* Event)
{
    QChar Key;
    const QString Typed = Event->text();
    const auto Modifiers = Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (Event->key() == Qt::Key_Backspace)
        Key = Backspace;
    else if (Typed.size() == 1 && Typed[0].isPrint() && Modifiers == Qt::NoModifier)
        Key = Typed[0];
    if (!Key.isNull())
    {
        const TKeyVerdict Verdict = FilterNumKey(NumType, text(), cursorPosition(), Key);
        if (!Verdict.Accept)
        {
            if (Verdict.Beep)
                QApplication::beep();
            Event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(Event);
}

void TNumEdit::focusInEvent(QFocusEvent* Event)
{
    QLineEdit::focusInEvent(Event);
    ExitDone = false;
    LastExitFailed = false;
    if (!Green)
    {
        Green = true;
        ApplyEditLook(*this, TEditLook::Focused);
    }
    if (OnEnter)
        Guarded(this, OnEnter, true);
}

void TNumEdit::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    if (CountsAsExit(Event->reason()) && !ExitDone)
        RunExit(true);
}

void TNumEdit::changeEvent(QEvent* Event)
{
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        ApplyEditLook(*this, Green ? TEditLook::Focused : TEditLook::Normal);
}

bool TNumEdit::Commit()
{
    const bool Ok = RunExit(false);
    ExitDone = Ok; // the dialog closes now: its focus-out is no second exit
    return Ok;
}

bool TNumEdit::RunExit(bool Post)
{
    // The owner reads the value as typed; when that fails its guard has shown the one
    // message, and the text stays as typed.
    const bool Read = OnExit ? Guarded(this, OnExit, Post) : true;
    Green = false;
    ApplyEditLook(*this, TEditLook::Normal);
    if (!Read)
    {
        LastExitFailed = true;
        return false;
    }
    if (text().isEmpty())
    {
        setText("0");
        LastExitFailed = false;
        return true;
    }
    selectAll();
    const bool Normal = Guarded(
        this,
        [this] {
            if (NumType == ntNatural || NumType == ntInteger)
                SetValueInteger(GetValueInteger());
            else
                SetValue(GetValue());
        },
        Post);
    LastExitFailed = !Normal;
    return Normal;
}

} // namespace ui
