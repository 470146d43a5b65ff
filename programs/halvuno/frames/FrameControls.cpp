#include "FrameControls.h"

#include "DialogStrings.h"

namespace halvuno {

ui::TNumEdit* MakeNumEdit(QWidget* Parent, ui::TNumType Type, const char* FieldName, bool PositiveOnly, double Start)
{
    auto* Edit = new ui::TNumEdit(Parent);
    Edit->NumType = Type;
    Edit->SetPositiveOnly(PositiveOnly);
    Edit->SetFieldName(QString::fromUtf8(FieldName));
    Edit->SetValue(Start);
    return Edit;
}

ui::TIndexLabel* MakeIndexLabel(QWidget* Parent, const char* Caption)
{
    auto* Label = new ui::TIndexLabel(Parent);
    Label->SetCaption(QString::fromUtf8(Caption));
    return Label;
}

QString DialogText(uint16_t Id, const char* Fallback)
{
    const QString Text = ui::LoadDialogString(Id);
    return Text.isEmpty() ? QString::fromUtf8(Fallback) : Text;
}

} // namespace halvuno
