// The checks of the input fields every connection shares, before a calculation: the loads, a
// plate, a bolt group and a weld, each named by the report string of its part and by the label
// its frame gives the field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "BoltsGroup.h"
#include "CheckInput.h"
#include "Loads.h"
#include "Plate.h"
#include "Unit.h"
#include "Weld.h"

namespace inputparts
{

// Report strings naming the loads and the partial factors.
constexpr uint16_t pLoads = 27, pFactors = 272;
// Labels in words: the numbers of bolt rows and columns.
constexpr uint16_t lRows = 49, lColumns = 48;

// The labels of a bolt group's distances and spacings: the PN-90 frame shows a1, a2, a, a3,
// the EN frame e1, e2, p1, p2.
struct TBoltLabels
{
    const char* End;     // first row from the top edge
    const char* Edge;    // first column from the edge
    const char* Row;     // spacing of the rows
    const char* Column;  // spacing of the columns
    const char* Bottom;  // last row from the bottom edge (derived)
    const char* FarEdge; // last column from the far edge (derived)
};
constexpr TBoltLabels PN90Labels{"a{1}", "a{2}", "a", "a{3}", "a{12}", "a{22}"};
constexpr TBoltLabels EC3Labels{"e{1}", "e{2}", "p{1}", "p{2}", "e{12}", "e{22}"};

// The forces and moments, labelled as the loads dialog does: Design is the subscript of the
// design values ("d" under PN-90, "Ed" under EN 1993-1-8).
inline void Loads(TInputProblems& P, const TBeamLoads& L, std::string_view Design)
{
    P.Part(pLoads, "Loads");
    P.Finite("Nd", {"N{", Design, "}"}, L.Nd, qForce);
    P.Finite("Vd", {"V{", Design, "}"}, L.Vd, qForce);
    P.Finite("Md", {"M{", Design, "}"}, L.Md, qMoment);
    P.Finite("Nk", "N{k}", L.Nk, qForce);
    P.Finite("Vk", "V{k}", L.Vk, qForce);
    P.Finite("Mk", "M{k}", L.Mk, qMoment);
}

// The fields of a plate; a plate at its setters' floor was emptied.
inline void Plate(TInputProblems& P, uint16_t Part, std::string_view Name, std::string_view Suffix,
                  const TPlate& Pl, double Floor = 0)
{
    P.Part(Part, Name);
    P.Positive("Thickness", {"t{", Suffix, "}"}, Pl.Thickness, qLength, Floor);
    P.Positive("Length", {"l{", Suffix, "}"}, Pl.Length, qLength, Floor);
    P.Positive("Height", {"h{", Suffix, "}"}, Pl.Height, qLength, Floor);
}

// The fields of a bolt group.
inline void Bolts(TInputProblems& P, uint16_t Part, std::string_view Name, const TBoltsGroup& G,
                  const TBoltLabels& L)
{
    P.Part(Part, Name);
    if (G.Rows < 1 || G.Rows > 100)
        P.AddLabelled("Rows", lRows, G.Rows, inputtext::CountRange, qCount);
    if (G.Cols < 1 || G.Cols > 100)
        P.AddLabelled("Cols", lColumns, G.Cols, inputtext::CountRange, qCount);
    P.Finite("RowSpacing", L.Row, G.RowSpacing, qLength);
    P.Finite("ColumnSpacing", L.Column, G.ColumnSpacing, qLength);
    P.Finite("EdgeDistance", L.Edge, G.EdgeDistance, qLength);
    P.Finite("EndDistance", L.End, G.EndDistance, qLength);
    P.Positive("Bolt.Diameter", "d", G.Bolt ? G.Bolt->Diameter : 0);
    P.Positive("Bolt.HoleDiameter", "d{0}", G.Bolt ? G.Bolt->HoleDiameter() : 0);
}

// The fields of a weld.
inline void Weld(TInputProblems& P, uint16_t Part, std::string_view Name, const TSymbolText& Symbol,
                 const TFilletWeld& W)
{
    P.Part(Part, Name);
    P.Positive("Throat", Symbol, W.Throat);
    P.Positive("Length", "l{w}", W.Length);
}

} // namespace inputparts
