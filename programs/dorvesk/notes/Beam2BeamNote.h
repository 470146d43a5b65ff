// The calculation report of the rigid beam-to-beam joint: the sections both design codes write
// alike -- the title block, the drawing, the input data and the geometry warnings. The code
// classes derive from it, create the section writer of their code and add the loads and the
// results. The joint and its result record are kept, not owned; they must outlive the report.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "Beam2Beam.h"
#include "ConnectionNote.h"
#include "SemiRigidNote.h"
#include "vcom/Com.h"

namespace usterna {
struct ISeRiBeamBeam;
}

// The server's joint object that calculated Joint; std::logic_error when the joint was not
// calculated through the server.
usterna::ISeRiBeamBeam& CalculatingServer(TBeam2Beam& Joint);

// One result object of that server, checked: its read's error names What.
template <class I, class TGet> vcom::ComPtr<I> ServerResultsOf(TBeam2Beam& Joint, TGet Get, const char* What)
{
    vcom::ComPtr<I> Results;
    vcom::Check((CalculatingServer(Joint).*Get)(Results.Put()), What);
    if (!Results) vcom::Check(vcom::E_POINTER, What);
    return Results;
}

class TBeam2BeamNote : public TConnectionNote
{
public:
    TBeam2BeamNote(TBeam2Beam& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);
    // Frees the section writer before the page it writes into.
    ~TBeam2BeamNote() override;

    // The title block: the program, title 303, the code, the largest ratio and the picture of
    // the joint kind. A ratio that is not finite or negative shows "not computed" with the fail
    // picture; an EN check that left parts of a bolted joint unchecked shows the incomplete
    // verdict naming them, whatever its ratio.
    void WriteHeader() override;
    // The drawing saved beside the page: "./" + DrawingFileName; nothing when the name is empty.
    void WriteDrawing() override;
    // Both beams, the brackets, the end plate, the bolts of a bolted joint, the weld throats of
    // each side.
    void WriteData() override;
    // The joint's geometry messages (WriteWarningList).
    void WriteWarnings() override;
    // The results heading; the code classes go on from here.
    void WriteResults() override;

    // "PN-90/B-03200" for a PN-90 joint, "EN 1993-1-8:2006" otherwise.
    std::string CodeName() const;
    // The verdict that takes the place of the ratio's picture: incomplete (picture and note
    // string 9820 naming what the check left out), or the fail picture of a ratio that is no
    // number a check can give; none when the ratio speaks for itself.
    std::optional<THTMLNote::TVerdict> HeaderVerdict() const;

    // The bitmap file of the drawing, which the main window saves in the report folder.
    std::string DrawingFileName = "DorveskDraw.bmp";

    static constexpr const char* ProgramText = "Dorvesk v. 0.9.9.2";

protected:
    // One row of the loads table of both beams: the label (0 none), the symbol in the formula
    // mark-up, the quantity and the value.
    struct TLoadRow
    {
        uint16_t Label;
        const char* Symbol;
        uint8_t Quantity;
        double Value;
    };
    // The six rows as raw lines, one per tag or cell, the picture spanning them in the first
    // row: with labels 20/8/15/8/37 %, without 8/15/8/57 %. The unit label is written as the
    // units give it.
    void WriteLoadsRows(const std::array<TLoadRow, 6>& Rows, bool Labels, uint16_t PictureId);

    TBeam2Beam& Joint;
    TResultsBeam2Beam& Results;
    // The section writer of the report's code, created by the code class on Note.
    std::unique_ptr<TSemiRigidNote> SemiRigidNote;

private:
    void WriteWeldData(int Side);
};
