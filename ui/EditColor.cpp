#include "EditColor.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>

#include "Services.h"

namespace ui {

void ApplyEditLook(QLineEdit& Edit, TEditLook Look)
{
    // Start from no palette of our own, so the field follows the skin of its window; then set
    // only the roles this look changes.
    Edit.setPalette(QPalette());
    QPalette P = Edit.palette();
    P.setResolveMask(0);
    bool Changed = false;
    if (!Edit.isEnabled())
    {
        const QColor Face = P.color(QPalette::Active, QPalette::Button);
        for (auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        {
            P.setColor(Group, QPalette::Base, Face);
            P.setColor(Group, QPalette::Text, Face);
        }
        Changed = true;
    }
    else if (Edit.isReadOnly())
    {
        const QColor Face = P.color(QPalette::Active, QPalette::Button);
        for (auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            P.setColor(Group, QPalette::Base, Face);
        Changed = true;
    }
    else if (Look == TEditLook::Focused)
    {
        for (auto Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        {
            P.setColor(Group, QPalette::Base, QColor(0x00, 0xFF, 0x00));
            P.setColor(Group, QPalette::Text, Qt::black);
        }
        Changed = true;
    }
    if (Changed)
        Edit.setPalette(P);
}

bool CountsAsExit(Qt::FocusReason Reason)
{
    switch (Reason)
    {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        return true;
    default:
        return false;
    }
}

TEditColor::TEditColor(QWidget* Parent) : QLineEdit(Parent)
{
    ApplyEditLook(*this, Look);
}

void TEditColor::focusInEvent(QFocusEvent* Event)
{
    QLineEdit::focusInEvent(Event);
    ExitDone = false;
    if (Look != TEditLook::Focused)
    {
        Look = TEditLook::Focused;
        ApplyEditLook(*this, Look);
    }
    if (OnEnter)
        Guarded(this, OnEnter, true);
}

void TEditColor::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    if (CountsAsExit(Event->reason()) && !ExitDone)
        RunExit(true);
}

void TEditColor::changeEvent(QEvent* Event)
{
    QLineEdit::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange)
        ApplyEditLook(*this, Look);
}

bool TEditColor::Commit()
{
    const bool Ok = RunExit(false);
    ExitDone = Ok; // the dialog closes now: its focus-out is no second exit
    return Ok;
}

bool TEditColor::RunExit(bool Post)
{
    const bool Ok = OnExit ? Guarded(this, OnExit, Post) : true;
    Look = TEditLook::Normal;
    ApplyEditLook(*this, Look);
    return Ok;
}

} // namespace ui
