// TNumEdit: the edit field of every number the user types. It takes every character typed or
// pasted (a decimal comma becomes the point), hands a text that reads to the owner's change
// handler, and checks the text when the field is left: a text the field cannot take is
// refused as a whole with the field's one message, and the field shows again the value it
// was last given (SetValue) or last took; a text that reads runs the owner's exit handler
// and is rewritten in normal form. Leaving a field whose text was not changed runs nothing.
// The field shows green while it has the focus.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>
#include <optional>

class QFocusEvent;

namespace ui {

enum TNumType : int
{
    ntNatural = 0,
    ntInteger = 1,
    ntReal = 2,
    ntRealMoreThanZero = 3,
};

// The number Text holds for a field of Type, or nothing when the field cannot take the text.
// Blanks around the number are ignored. The real kinds take digits with one decimal point,
// for which a decimal comma counts as well ("12,5" is 12.5); no exponent ("1e9"), no "inf"
// or "nan", no hexadecimal, no digit groups. The integer kinds take digits only. A leading
// minus is taken where the kind is signed (ntReal, ntInteger); a leading plus everywhere.
// A value outside the double (or, for the integer kinds, the int32) range is not taken.
std::optional<double> ReadNumText(TNumType Type, const QString& Text);

// The text as the field keeps it while typed: a decimal comma becomes the point in the real
// kinds, so that what is shown is what is read. Anything else stays as it is.
QString NormaliseTyped(TNumType Type, const QString& Text);

// The whole trimmed text as a decimal int32 ('+' or '-' allowed); throws std::invalid_argument
// for anything else, as ParseDouble does for real numbers.
int ParseInteger(const QString& Text);

class TNumEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* Parent = nullptr);

    TNumType NumType = ntRealMoreThanZero;
    // Caption and text of the box shown when the typed text does not convert; empty: the
    // application's name and the standard text.
    QString NazwaAplikacji;
    QString Komunikat;

    // The owner's handlers. OnExit reads the value and may throw (a refusal of the owner's
    // own, shown as the field's one message); OnChange fires after each change whose text
    // reads as a number of the field's kind, also when the program sets the text.
    std::function<void()> OnEnter;
    std::function<void()> OnChange;
    std::function<void()> OnExit;

    // Read: the text converted now (throws std::invalid_argument when the field cannot take
    // it, or when positive-only and not above zero); write: the shortest text of the number,
    // never in exponent form, which becomes the value the field shows again after a refusal.
    double GetValue() const;
    void SetValue(double Value);
    double GetValueDouble() const { return GetValue(); }
    void SetValueDouble(double Value) { SetValue(Value); }
    int GetValueInteger() const;
    void SetValueInteger(int Value);

    // A positive-only field refuses to give a value of 0 or less, naming FieldName.
    void SetPositiveOnly(bool On) { PositiveOnly = On; }
    void SetFieldName(const QString& Name) { FieldName = Name; }

    // Leaves the field as the OK button does: OnExit, the normal colour, the normalised
    // text. False (after exactly one message) when the text was refused; the field then
    // shows the value it was last given again, selected.
    bool Commit();
    // Whether the last exit refused the text and the field has not been entered since.
    bool ExitFailed() const { return LastExitFailed; }

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Change();
    bool RunExit(bool Post);
    void CheckPositive(double Value) const;
    double ReadOrThrow() const;
    void Refuse(const QString& Message, bool Post);
    void ShowText(const QString& Text);

    bool PositiveOnly = false;
    QString FieldName;
    bool Green = false;
    bool ExitDone = false;
    bool LastExitFailed = false;
    // The text the field was last given by SetValue or last took on leaving: what a refused
    // text gives way to, and what leaving without a change keeps without running OnExit.
    QString Shown = QStringLiteral("1");
};

// The edit of a length or thickness: a real above zero, 0 refused naming FieldName (the model
// keeps its value), showing Text.
TNumEdit* NewPositiveEdit(QWidget* Parent, const QString& FieldName, const QString& Text);

} // namespace ui
