// The force import of Mendrit without its widgets: the two bars the user selected in the
// structural-analysis model become the splice's members, the web bolts get a default layout
// for the new sections, and every load case and combination is calculated. Everything is
// checked and built in fresh objects first; the splice changes only in the commit, so a
// refused selection or a failed query leaves it, its loads and its results as they were.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Analysis.h"
#include "ImportLists.h"
#include "Numbers.h"

class TMendrit;
class TProfile;

namespace mendrit {

// The dialog strings of the import's own messages.
constexpr uint16_t dsWebTooShallow = 10310; // the web takes no default bolt layout
constexpr uint16_t dsSectionNotFound = 10311; // "%s — %s": section name, catalogue file

// The two bars of a selection: bar numbers, the relative position of the common node along
// each (0 at its start, 1 at its end) and that node.
struct TSpliceBars
{
    int LeftBar = 0;
    int RightBar = 0;
    double LeftPosition = 0;
    double RightPosition = 0;
    int Node = 0;
    bool operator==(const TSpliceBars&) const = default;
};

// A message of the import: a fixed text, or a dialog string with its arguments.
struct TImportMessage
{
    std::string Text;
    uint16_t StringId = 0;
    std::vector<TFormatArg> Args;
};

// What the selection gave: a refusal, or the bars and the two fresh sections (member 0 and 1,
// materials included) that the commit puts into the splice.
struct TSelectionImport
{
    bool Refused = false;
    TImportMessage Refusal;
    TSpliceBars Bars;
    std::array<std::unique_ptr<TProfile>, 2> Sections;
};

// Reads the selection of Project against Splice and builds the sections; changes nothing.
// Refusals: not exactly two bars, no common node, axes not pairwise parallel, a section of no
// supported series, a section name its catalogue lacks (10311) and a catalogue that cannot be
// read. A failed call into the model throws analysis::AnalysisError.
TSelectionImport ReadSpliceSelection(analysis::IAnalysisProject& Project, const TMendrit& Splice);

// Puts the sections into the splice (the old ones are released) and lays out the web bolts.
// Returns whether the web was too shallow for a layout of its own (one row then).
bool CommitSelection(TSelectionImport& Selection, TMendrit& Splice);

// The default web-bolt layout for the sections of the splice: over the clear web height x of
// member 0 (h - t_f - t_f2 - 2r), per member with its own bolt diameter d, n rows at
// a = a3 = 3.25d with a1 = a2 = 2.5d, at least one row; the web plate ((n - 1)3.25 + 5)d high
// (by member 0) and centred on member 0. Returns false when x < 5d: no row fits, one is kept.
bool SetDefaultWebBolts(TMendrit& Splice);

// The cases of Project sorted into Fresh (empty on entry) and the splice calculated under each:
// a simple case goes into both lists, a combination by its combination type (0 ultimate, 1
// serviceability), anything else into neither. The input check runs once first: a refusal
// gives its text and fills nothing. The user's loads are restored afterwards, and calculated
// again, whatever happened; a failed query throws analysis::AnalysisError.
std::optional<std::string> ReadSpliceCaseForces(analysis::IAnalysisProject& Project, TMendrit& Splice,
                                                const TSpliceBars& Bars, TCaseLists& Fresh);

} // namespace mendrit
