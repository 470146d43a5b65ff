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

// Captions of the rigid joints' pages that the forms kept in Polish, in the work language.
inline constexpr uint16_t StrAutomatic = 9892;       // the automatic-factors check box
inline constexpr uint16_t StrFlangePlatesTab = 9893; // the column-plates tab at the flange
inline constexpr uint16_t StrWebPlatesTab = 9894;    // ... at the web
inline constexpr uint16_t StrBeamFlangesTab = 9895;  // the beam-flange elements tab
inline constexpr uint16_t StrPlateParameters = 9896; // the end-plate page's title
inline constexpr uint16_t StrWebPlatesTitle = 9897;  // the column-web plates' group
inline constexpr uint16_t StrStiffenersTitle = 9898; // the column-web stiffeners' group
inline constexpr uint16_t StrBoltParameters = 9899;  // the bolt-rows page's group
inline constexpr uint16_t StrCoefficient = 9903;     // the bolt's hole coefficient
inline constexpr uint16_t StrDistance = 9904;        // a1 of the bolt rows
inline constexpr uint16_t StrBoltSpacings = 9905;    // the rows' grids
inline constexpr uint16_t StrEqualSpacings = 9906;   // the equal-spacing check box
inline constexpr uint16_t StrUpperBracket = 9908;    // the welds of the upper bracket
inline constexpr uint16_t StrLowerBracket = 9909;    // the welds of the lower bracket
inline constexpr uint16_t StrWeldKind = 9910;        // the butt or fillet choice
inline constexpr uint16_t StrOneSided = 9911;        // the column-web plate on one side
inline constexpr uint16_t StrThickness = 9710;       // the column-web stiffeners' rows

} // namespace halvuno
