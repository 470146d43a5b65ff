// The PN-90/B-03200 calculation report of the beam connection: the loads and a results section
// that reprints every check the calculation stored, chapter by chapter -- the welds, the bolt
// groups, the net sections, the block tearing, the notched beam end and the column web under
// the cover-plate forces. The report computes no resistance: per joint it derives the forces
// the calculation handed to that check, prints them as formula lines and passes the same
// numbers, with the stored results, to one formula writer (of TNotePN90 or its own four).
#pragma once

#include <cstdint>
#include <string>

#include "BeamToGirderColumnNote.h"
#include "NotePN90.h"

class TBoltsGroupPN90;
class TSteelMaterialPN90;

class TStrevanColumnNotePN90 : public TStrevanColumnNote
{
public:
    TStrevanColumnNotePN90(TBeamToGirderColumnPN90& AConnection, bool AShortData, bool AShortWarnings,
                           bool AShortResults);

    // Heading 27, the design loads table and, in category B, the characteristic one.
    void WriteLoads() override;
    // Heading 28, then the weld chapters, the bolt chapters with the net sections and the
    // block tearing, the notched beam end and the column web.
    void WriteResults() override;

    // The notched beam end: resistances and checks from the record, under the forces given.
    void WriteNotchCheckShort(const TResultsProfileWithCutsPN90& R, double N0, double V0, double M0);
    // h_v: the web height left between the notches; t_wb, f_db: the beam's web and strength.
    void WriteNotchCheck(const TResultsProfileWithCutsPN90& R, double N0, double V0, double M0, double h_v,
                         double t_wb, double f_db);
    // The column web under one cover plate's force; P > 0 is tension, anything else compression.
    void WriteColumnWebCheckShort(const TResultsProfileWebPN90& R);
    // Letter 'u' or 'd' names the upper or lower cover plate; t_p its thickness, a_cp the
    // throat of its weld to the column.
    void WriteColumnWebCheck(char Letter, const TResultsProfileWebPN90& R, double N0, double t_p, double a_cp);

    TNotePN90 NotePN90;

protected:
    // Called once before each formula writer that takes forces, with what it is handed.
    virtual void WriterCalled(const TNotePN90Call& /*Call*/) {}

private:
    // The forces of one joint and the lines that print them.
    struct TJointForces
    {
        double N0 = 0, V0 = 0, M0 = 0, e0 = 0;
        std::string NLine, VLine, MLine;
    };

    TBeamToGirderColumnPN90& PN90;
    TResultsBeamToGirderColumnPN90& PN90Results;

    // The working values the bolt chapters leave to the net sections and the block tearing:
    // the element's strength, the beam-side bolt group and the element's bearing thickness.
    double ElementFd = 0;
    const TBoltsGroupPN90* BeamGroup = nullptr;

    // Bold 57/58/59, a break, the force lines, a break (the frame of every full check).
    void WriteForceFrame(uint16_t BoldId, const TJointForces& F, uint16_t EccTextId);

    // Weld chapters.
    void WriteWeldChapters();
    // Each returns the forces of the beam-side weld it prepared (chapter 146, 147 or 148).
    bool WriteAngleWelds(TJointForces& BeamSide);
    bool WriteStiffenerWeld(TJointForces& BeamSide);
    bool WritePlateWelds(TJointForces& BeamSide);
    void WriteBeamWeldCheck(const TJointForces& F, double fdMin);
    void WriteCoverWelds(bool Upper);

    // Bolt chapters.
    void WriteBoltChapters();
    void WriteSupportBolts();
    void WriteBeamBolts(double t);
    void WriteCoverBolts(bool Upper);

    // Net sections, block tearing, notched end, column web.
    void WriteNetSections();
    void WriteBlockTearing();
    void WriteNotchChapter();
    void WriteColumnWebChapter();
};
