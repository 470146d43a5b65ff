// TNumEdit: the edit field of every number the user types. It filters the keys by the kind
// of number, checks the text after every change, normalises it when the field is left and
// shows green while it has the focus. The decimal separator is always '.'.
#pragma once

#include <QLineEdit>
#include <QString>
#include <functional>

class QFocusEvent;
class QKeyEvent;

namespace ui {

enum TNumType : int
{
    ntNatural = 0,
    ntInteger = 1,
    ntReal = 2,
    ntRealMoreThanZero = 3,
};

struct TKeyVerdict
{
    bool Accept = true;
    bool Beep = false;
    bool operator==(const TKeyVerdict&) const = default;
};

// The key filter of a field of Type holding Text with the caret at Caret (characters before
// it; a selection is not taken into account) for the typed character Key ('\b' backspace).
TKeyVerdict FilterNumKey(TNumType Type, const QString& Text, int Caret, QChar Key);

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

    // The owner's handlers. OnExit reads the value and may throw; OnChange fires after each
    // change whose text checks.
    std::function<void()> OnEnter;
    std::function<void()> OnChange;
    std::function<void()> OnExit;

    // Read: the text converted now (throws std::invalid_argument when it does not convert, or
    // when positive-only and not above zero); write: the shortest text of the number.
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
    // text. False (after exactly one message) when OnExit or the conversion failed.
    bool Commit();
    // Whether the last exit failed and the text has not been changed since.
    bool ExitFailed() const { return LastExitFailed; }

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void Change();
    bool CheckText(const QString& Text) const;
    bool RunExit(bool Post);
    void CheckPositive(double Value) const;

    bool PositiveOnly = false;
    QString FieldName;
    bool Green = false;
    bool ExitDone = false;
    bool LastExitFailed = false;
};

} // namespace ui
