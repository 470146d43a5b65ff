// The PN-90/B-03200 report of the rigid beam-to-column joint: the loads and the results. The
// results read the server's PN-90 result objects while they are written; the checks that the
// joint's type, category, column position, flange elements and forces call for are printed by
// the PN-90 section writer (bolts, end plate, moment, axial force, welds) and by this class
// (the beam's section, its effective flange widths and the column web opposite a beam flange
// without a column-web stiffener). A failing server read throws vcom::ComError and ends the
// report; every reference taken is released also then.
#pragma once

#include "HalvunoNote.h"
#include "SemiRigidNotePN90.h"

class THalvunoNotePN90 : public THalvunoNote
{
public:
    // Creates the PN-90 section writer and takes the server's PN-90 results.
    THalvunoNotePN90(THalvunoPN90& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);

    // Heading 27, the design forces (256) and, for category E, the characteristic ones (257),
    // each table with the picture of the joint type and column position.
    void WriteLoads() override;
    // The results heading, the bolt chapters of a bolted joint, the weld chapter with its
    // group and check points, the beam's section and flange widths and the column web at a
    // column flange.
    void WriteResults() override;

    // The beam's section with its brackets: A, z0, I_y0 beside the picture of the brackets.
    void WriteSectionProperties(usterna::ISeRiResultsSection& Section);
    // The normal stress of one flange (0 upper bracket, 1 upper beam flange, 2 lower beam
    // flange, 3 lower bracket) and its effective width: b_et in tension (a stress of 0 counts
    // so), b_ec in compression, held between 0.7*b_fb and b_fb.
    void WriteFlangeEffectiveWidth(int Flange, usterna::ISeRiResultsSection& Section,
                                   usterna::ISeRiResultsFlangeBeamPN90& Width, double M0, double N0);
    // The column web opposite the upper or lower beam flange: the flange force, c, and the
    // tension resistance P_R,f or (a force of 0 counts as compression) c0, sigma_c, eta_c and
    // P_R,w.
    void WriteColumnWebCheck(bool Upper, const TProfile& Column,
                             usterna::ISeRiResultsStabilityWebColumnPN90& Web, const TProfile& Beam,
                             double M0, double N0);
    void WriteColumnWebCheckShort(usterna::ISeRiResultsStabilityWebColumnPN90& Web);

    // The forces of the beam resolved into its axes at design and at characteristic loads, and
    // the governing set (characteristic for category E).
    struct TAxisForces
    {
        double N0d = 0, V0d = 0, M0d = 0, N0k = 0, V0k = 0, M0k = 0, N0 = 0, V0 = 0, M0 = 0;
    };
    TAxisForces AxisForces() const;

protected:
    // f_d of a PN-90 steel.
    static double DesignStrength(const TSteelMaterial* Material);

    THalvunoPN90& PN90;
    TSemiRigidNotePN90& Sections;
    vcom::ComPtr<usterna::ISeRiResultsPN90> ResultsPN90;

private:
    void WriteBoltChapters(const TAxisForces& F, uint16_t BoltCount);
    void WriteFlangeWidths(const TAxisForces& F);
    void WriteWeldPoints(const TAxisForces& F, double fdw);
    void WriteColumnWeb(const TAxisForces& F);
    // The axis-force lines of the design ("d") or characteristic ("k") loads.
    void AxisLines(bool Characteristic, bool WriteN, bool WriteV, bool WriteM);
};
