// The controls every Halvuno page builds the same way: a number field with its kind, name and
// start value, and an index label with its caption.
#pragma once

#include "IndexLabel.h"
#include "NumEdit.h"

namespace halvuno {

// A field of Type named FieldName (the name its refusal message gives), refusing 0 and less
// when PositiveOnly, showing Start.
ui::TNumEdit* MakeNumEdit(QWidget* Parent, ui::TNumType Type, const char* FieldName, bool PositiveOnly, double Start);

// A real field above zero, the kind of almost every dimension of the joint.
inline ui::TNumEdit* PositiveEdit(QWidget* Parent, const char* FieldName, double Start)
{
    return MakeNumEdit(Parent, ui::ntRealMoreThanZero, FieldName, true, Start);
}

ui::TIndexLabel* MakeIndexLabel(QWidget* Parent, const char* Caption);

// A dialog string, or the form's own text while no library is loaded.
QString DialogText(uint16_t Id, const char* Fallback);

} // namespace halvuno
