// The calculation report of a hollow-section joint ("Note.html"): the title block with the
// joint's picture, the drawing, the members, plates and node geometry, the warnings, the loads
// table laid out by joint type and the checks chapter by chapter, each brace walked in the
// joint's brace order, then the transition between beta 0.85 and 1.0 and each brace's N-M
// interaction as the calculation counted them.
//
// The report computes nothing of its own: every resistance, formula line and interaction value
// is the record's; the ratios of the check rows are TubeRatio over the record's values, so a
// resistance of zero, below zero or not finite gives a red row.
#pragma once

#include <cstdint>
#include <string>

#include "ConnectionNote.h"
#include "Tube.h"

class TTubeNote : public TConnectionNote
{
public:
    // The joint and its record are kept, not owned: both outlive the report.
    TTubeNote(TTube& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    // Title 6 with the joint type's picture, the record's largest ratio and the code.
    void WriteHeader() override;
    // "./" + DrawingFileName; nothing when the name is empty.
    void WriteDrawing() override;
    // The chord, the braces of the joint type, the plates that are switched on and e0 and the
    // gaps the type uses.
    void WriteData() override;
    // The joint's geometry messages: a calculated joint has none, so a single break.
    void WriteWarnings() override;
    // The 0.9 reduction when it applied, then the chapters of the checks that were computed.
    void WriteResults() override;

    // The level-3 heading of a brace: "<3001> 2" (slot 0), "<3001> 1" (slot 1), 3002 (slot 2).
    void WriteBraceHeading(uint8_t Slot);

    // The auxiliary values printed ahead of a resistance in the full results.
    enum class TCoefficients
    {
        None,       // nothing, not even the closing break
        Break,      // the closing break alone
        ChordFace,
        Punching,
        BraceFailure,
        SideWall,
        ChordShear,
        ChordWeb,
    };
    void WriteCoefficients(uint8_t Slot, TCoefficients Mode);

    virtual std::string CodeName() const = 0;

    // The title picture of a joint type (867 K ... 862 type 6); 0 for any other value.
    static uint16_t TitlePicture(uint8_t JointType);

    // The drawing bitmap the program saves beside the page before it writes the report.
    std::string DrawingFileName = "TubeDraw.bmp";
    static constexpr const char* ProgramText = "Vozu v. 0.9.9.4";

protected:
    // One chapter of a brace check group, with its axial and its moment resistance (either may
    // be null) and their coefficient modes.
    struct TChapter
    {
        uint16_t Title;
        bool Opened;
        const TSlotVariables* Axial;
        const TSlotVariables* Moment;
        TCoefficients AxialMode;
        TCoefficients MomentMode;
        bool First;      // the chord-face chapter: "N{%dRd}" and a break ahead of each brace
        bool Punching;   // a brace that only carries a condition gets its heading
        bool ChordShear; // the chord part follows the axial block
    };
    void WriteChapter(const TChapter& Chapter);
    // A resistance's block: the result row (short) or the coefficients and the formula (full),
    // then the check row of the action against it.
    void WriteResistance(const TTubeVariable& V, uint8_t Number, bool Moment, double Action, TCoefficients Mode,
                         uint8_t Slot, bool First);
    // V{Ed} against V{pl,Rd} and the chord-end force against N{0,Rd} in the gap of a brace.
    void WriteChordPart(uint8_t Slot, uint8_t Number);
    void WriteTransitions();
    void WriteInteractions();
    // Text Id as a formula heading and the variable's line, only when it was computed.
    void WriteLine(uint16_t TextId, const TTubeVariable& V);
    // A literal formula line and the variable's line, only when it was computed.
    void WriteLiteralLine(const char* Literal, const TTubeVariable& V);

    TTube& Joint;
    TResultsTube& Results;
};

class TTubeNoteEC3 : public TTubeNote
{
public:
    TTubeNoteEC3(TTubeEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    std::string CodeName() const override { return "EN 1993-1-8:2006"; }

    // Bold 256 and one table of the chord ends and the braces of the joint type, with the
    // type's picture spanning the force rows.
    void WriteLoads() override;

    // The loads picture of a joint type and the rows its cell spans; 0 for any other type.
    static uint16_t LoadsPicture(uint8_t JointType);
    static int LoadsPictureRows(uint8_t JointType);

private:
    // A group title row across the four cells, in bold.
    void AddGroupTitle(const std::string& Title);
};
