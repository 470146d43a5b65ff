// The EN 1993-1-8 calculation report of the rigid beam-to-column joint: the partial factors, the
// loads of the members and the results -- the bolts, the column side (web panel in shear, web in
// compression and tension, column flange in bending, beam flange in compression) once for the
// joint, the moment resistance, the welds and the stiffness. Each component prints the values
// the server computed, or one line naming the clauses this version does not compute.
#pragma once

#include <cstdint>
#include <string>

#include "HalvunoNote.h"
#include "SemiRigidNoteEC3.h"

// What the server computed of the joint's components, read once for a report.
struct THalvunoComponentsEC3
{
    bool Complete = false;
    int32_t Missing = 0; // the server's bits: 1 bolted tension zone, 2 column web, 4 axial force,
                         // 8 haunch at the compression flange, 16 class 4, 32 slender column web
    double beta = 0, z = 0, VwpEd = 0;
    double omega = 0, dwc = 0, kwc = 0, beffcwc = 0, rho = 0, lambdap = 0, FcwcRd = 0;
    double beffctwc = 0, omegat = 0, FtwcRd = 0;
    double kfc = 0, beffbfc = 0, FfcRd = 0;
    int32_t BeamClass = 0;
    double Wb = 0, McRd = 0, FcfbRd = 0, NplRd = 0;
    double MjRd = 0, ratioMjRd = 0;
    double k1 = 0, k2 = 0, k3 = 0, SjIni = 0, Sj = 0;
    double ratioBoltShear = 0;
    // The web panel.
    double Avc = 0, VwpRd = 0, ratioVwpRd = 0;
    // One bolt: tension, shear, bearing on the column element (Z1) and on the end plate (Z2).
    double FtRd = 0, FvRd = 0, k1Z1 = 0, alphaZ1 = 0, FbRdZ1 = 0, k1Z2 = 0, alphaZ2 = 0, FbRdZ2 = 0;
    // The beam flanges' k and effective widths.
    double kUp = 0, beffUp = 0, kLow = 0, beffLow = 0;
    TWeldsResultsEC3 Welds;
};

// Reads every value above; a failing call raises vcom::ComError, the references taken are
// released on the way out.
THalvunoComponentsEC3 ReadComponentsEC3(usterna::ISeRiResultsQuorlinEC3& Results);

class THalvunoNoteEC3 : public THalvunoNote
{
public:
    // Takes the server's EN results of the joint once, now; a failing read raises
    // vcom::ComError.
    THalvunoNoteEC3(THalvunoEC3& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);
    ~THalvunoNoteEC3() override;

    void WriteLoads() override;
    void WriteResults() override;
    // Bold title and the three partial factors γM0, γM1, γM2 under one label.
    void WriteMaterialFactors() override;

    // The column-side sections, with the server's values of the joint's components.
    using TColumnSide = THalvunoComponentsEC3;
    void WriteFlangeEffectiveWidth(char Suffix, double k, double beff);
    void WriteColumnWebPanelShear(const TColumnSide& C);
    void WriteColumnWebCompression(const TColumnSide& C);
    void WriteColumnWebTension(const TColumnSide& C);
    void WriteColumnFlangeBending(const TColumnSide& C);

private:
    THalvunoEC3& EC3() const;
    TSemiRigidNoteEC3& Sections() const;
    // One loads table of the members present, with its picture and symbols.
    void WriteMemberLoads(bool Characteristic);
    void WriteBoltBlock(const TColumnSide& C, double V0);
    void WriteMomentResistance(const TColumnSide& C, double M0);
    void WriteStiffness(const TColumnSide& C);

    vcom::ComPtr<usterna::ISeRiResultsQuorlinEC3> ResultsEC3;
};
