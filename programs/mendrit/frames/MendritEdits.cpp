#include "MendritEdits.h"

#include "NumEdit.h"

namespace mendrit {

QString ProgramCaption() { return QStringLiteral("Mendrit"); }

ui::TNumEdit* MakeRealEdit(QWidget* Parent, const QString& FieldName)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = ui::ntReal;
    Edit->SetFieldName(FieldName);
    Edit->NazwaAplikacji = ProgramCaption();
    return Edit;
}

ui::TNumEdit* MakePositiveEdit(QWidget* Parent, const QString& FieldName)
{
    // A signed kind, so that a negative number gets the message of the rule, not of the text.
    ui::TNumEdit* Edit = MakeRealEdit(Parent, FieldName);
    Edit->SetPositiveOnly(true);
    return Edit;
}

} // namespace mendrit
