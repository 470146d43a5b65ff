// TEditColor: the suite's plain text field (names, project information). Green while it has
// the focus; disabled, its background and its text both take the button colour, so the value
// of a disabled field is hidden (but kept).
#pragma once

#include <QLineEdit>
#include <functional>

class QFocusEvent;

namespace ui {

enum class TEditLook
{
    Normal,  // the palette's Base and Text
    Focused, // green (#00FF00) with black text
};

// Gives Edit the look; a disabled edit always shows the button colour for background and text
// (its value hidden), a read-only one the button colour behind its text, never the green of
// the focus (its value shown, not to be typed over).
void ApplyEditLook(QLineEdit& Edit, TEditLook Look);

// Whether a focus move counts as leaving the field: only moves inside the window (Tab,
// Backtab, a click, a shortcut, a programmatic move), not a window or popup activation.
bool CountsAsExit(Qt::FocusReason Reason);

class TEditColor : public QLineEdit
{
    Q_OBJECT
public:
    explicit TEditColor(QWidget* Parent = nullptr);

    // The owner's handlers; OnExit may throw (it reads and checks what was typed).
    std::function<void()> OnEnter;
    std::function<void()> OnExit;

    // Leaves the field as the OK button does: runs OnExit (a failure shows its one message)
    // and restores the normal colour. False when OnExit failed.
    bool Commit();

protected:
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    bool RunExit(bool Post);
    TEditLook Look = TEditLook::Normal;
    bool ExitDone = false;
};

} // namespace ui
