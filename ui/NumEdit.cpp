#include "NumEdit.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QTimer>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "DialogStrings.h"
#include "EditColor.h"
#include "Numbers.h"
#include "Services.h"

namespace ui {

namespace {

bool IsDigit(QChar C)
{
    return C >= '0' && C <= '9';
}

bool IsRealKind(TNumType Type)
{
    return Type == ntReal || Type == ntRealMoreThanZero;
}

bool IsSigned(TNumType Type)
{
    return Type == ntReal || Type == ntInteger;
}

} // namespace

QString NormaliseTyped(TNumType Type, const QString& Text)
{
    if (!IsRealKind(Type) || !Text.contains(','))
        return Text;
    QString Typed = Text;
    return Typed.replace(',', '.');
}

std::optional<double> ReadNumText(TNumType Type, const QString& Text)
{
    const QString T = Text.trimmed();
    qsizetype At = 0;
    bool Negative = false;
    if (At < T.size() && (T[At] == '+' || T[At] == '-'))
    {
        Negative = T[At] == '-';
        ++At;
    }
    if (Negative && !IsSigned(Type))
        return std::nullopt;
    int Digits = 0;
    int Separators = 0;
    std::string Plain = Negative ? "-" : "";
    for (; At < T.size(); ++At)
    {
        const QChar C = T[At];
        if (IsDigit(C))
        {
            ++Digits;
            Plain += char(C.unicode());
        }
        else if ((C == '.' || C == ',') && IsRealKind(Type) && Separators == 0)
        {
            ++Separators;
            // from_chars wants a digit before the point.
            Plain += Digits == 0 ? "0." : ".";
        }
        else
            return std::nullopt;
    }
    if (Digits == 0)
        return std::nullopt;
    if (!IsRealKind(Type))
    {
        try
        {
            return double(ParseInteger(QString::fromStdString(Plain)));
        }
        catch (const std::invalid_argument&)
        {
            return std::nullopt;
        }
    }
    try
    {
        return ParseDouble(Plain);
    }
    catch (const std::invalid_argument&)
    {
        return std::nullopt;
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

// The message of a text the field cannot take: the field's own, else the standard one.
QString BadNumberText(const QString& Own)
{
    if (!Own.isEmpty())
        return Own;
    const QString Standard = LoadDialogString(60001);
    return Standard.isEmpty() ? QStringLiteral("not a number") : Standard;
}

// The shortest text of a number, never in exponent form, which no field takes.
QString PlainText(double Value)
{
    const std::string Short = FloatToStr(Value);
    if (Short.find_first_of("eE") == std::string::npos)
        return QString::fromStdString(Short);
    std::string Fixed = FormatFixed(Value, 15 + std::max(0, -int(std::floor(std::log10(std::fabs(Value))))));
    if (Fixed.find('.') != std::string::npos)
    {
        while (!Fixed.empty() && Fixed.back() == '0')
            Fixed.pop_back();
        if (!Fixed.empty() && Fixed.back() == '.')
            Fixed.pop_back();
    }
    return QString::fromStdString(Fixed);
}

} // namespace

double TNumEdit::ReadOrThrow() const
{
    const std::optional<double> Value = ReadNumText(NumType, text());
    if (!Value)
        throw std::invalid_argument(BadNumberText(Komunikat).toStdString());
    return *Value;
}

double TNumEdit::GetValue() const
{
    const double Value = ReadOrThrow();
    CheckPositive(Value);
    return Value;
}

int TNumEdit::GetValueInteger() const
{
    const double Value = ReadOrThrow();
    // A real kind may hold a fraction: an integer read wants a whole number.
    if (Value != std::trunc(Value) || Value > INT_MAX || Value < INT_MIN)
        throw std::invalid_argument(BadNumberText(Komunikat).toStdString());
    CheckPositive(Value);
    return static_cast<int>(Value);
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

void TNumEdit::ShowText(const QString& Text)
{
    Shown = Text;
    setText(Text);
}

void TNumEdit::SetValue(double Value)
{
    ShowText(PlainText(Value));
}

void TNumEdit::SetValueInteger(int Value)
{
    SetValue(static_cast<double>(Value));
}

void TNumEdit::Change()
{
    if (text().isEmpty())
    {
        // Runs this check once more for "0" before going on.
        setText("0");
        selectAll();
    }
    const QString Typed = NormaliseTyped(NumType, text());
    if (Typed != text())
    {
        // A decimal comma: the field shows the point it reads, caret and selection kept.
        const int Caret = cursorPosition();
        const int Start = selectionStart();
        const int Length = selectionLength();
        setText(Typed); // runs this check for the new text
        if (Start >= 0)
            setSelection(Start, Length);
        else
            setCursorPosition(Caret);
        return;
    }
    // A text on its way to a number ("-", "1.", "0") says nothing while it is typed; a text
    // the field cannot take is refused once, when the field is left.
    if (!ReadNumText(NumType, Typed))
        return;
    if (OnChange)
        Guarded(this, OnChange);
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
    if (Event->type() == QEvent::EnabledChange || Event->type() == QEvent::ReadOnlyChange)
        ApplyEditLook(*this, Green ? TEditLook::Focused : TEditLook::Normal);
}

bool TNumEdit::Commit()
{
    const bool Ok = RunExit(false);
    ExitDone = Ok; // the dialog closes now: its focus-out is no second exit
    return Ok;
}

void TNumEdit::Refuse(const QString& Message, bool Post)
{
    // The field shows again what it was last given; a change handler that followed the
    // typing takes that value back with it.
    ShowText(Shown);
    selectAll();
    LastExitFailed = true;
    const QString Caption = NazwaAplikacji.isEmpty() ? ApplicationCaption() : NazwaAplikacji;
    if (Post)
    {
        // The box must not open from inside a focus change.
        QTimer::singleShot(0, [Caption, Message] { CurrentServices().Information(nullptr, Caption, Message); });
    }
    else
        CurrentServices().Information(nullptr, Caption, Message);
}

bool TNumEdit::RunExit(bool Post)
{
    Green = false;
    ApplyEditLook(*this, TEditLook::Normal);
    // Leaving without a change writes nothing: the owner keeps the value the field shows.
    if (text() == Shown)
    {
        LastExitFailed = false;
        return true;
    }
    const std::optional<double> Value = ReadNumText(NumType, text());
    if (!Value)
    {
        Refuse(BadNumberText(Komunikat), Post);
        return false;
    }
    // The owner reads the value as typed; a refusal of its own (a zero, a value out of its
    // range) is the one message, and the field shows the value it had.
    try
    {
        if (OnExit)
            OnExit();
        else
            CheckPositive(*Value);
    }
    catch (const std::exception& Error)
    {
        Refuse(QString::fromUtf8(Error.what()), Post);
        return false;
    }
    LastExitFailed = false;
    selectAll();
    // The owner's handler may have shown a value of its own; otherwise the normal form.
    if (text() != Shown)
        SetValue(*Value);
    selectAll();
    return true;
}

TNumEdit* NewPositiveEdit(QWidget* Parent, const QString& FieldName, const QString& Text)
{
    auto* Edit = new TNumEdit(Parent);
    Edit->NumType = ntRealMoreThanZero;
    Edit->SetFieldName(FieldName);
    Edit->SetPositiveOnly(true);
    Edit->setText(Text);
    return Edit;
}

} // namespace ui
