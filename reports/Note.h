// The base of the formula notes: each writer prints one element check of the report as its
// formula, the formula with the numbers put in, and the result. The base holds the report
// writer it appends to and the one writer both codes share, the stresses of a fillet-weld group.
#pragma once

#include <cstdint>
#include <string>

#include "HTMLNote.h"
#include "Results.h"

class TNote
{
public:
    // The writer is not owned: it belongs to the report and must outlive this object.
    explicit TNote(THTMLNote& Note) : Note(Note) {}

    // The weld group's section values, its stress components and their resultant. N0 and V0 are
    // the normal and the shear force on the group. The stored resultant is formed from the
    // magnitudes of the components, so the resultant line prints magnitudes wherever two terms
    // are summed inside a square.
    void WriteWeldGroupStresses(const TResultsWeldsFillet& Results, double N0, double V0);

    THTMLNote& Note;

protected:
    // A term counts as present in a formula line when it is not a rounding remainder.
    static bool IsPresent(double Value);
    // A quantity with its unit in the formula mark-up, in the user's units.
    static std::string F(uint8_t Quantity, double Value);
    // A dimensionless factor (alpha, nu, mu ...) in the user's decimals, without unit.
    static std::string V(uint8_t Quantity, double Value);
};
