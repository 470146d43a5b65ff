// The EN 1993-1-8 report of the beam-to-beam joint. The server checks only the welds in this
// code: the report prints the design loads of both beams and per side the weld areas and every
// weld check point -- no bolt, end-plate or category-dependent part, and no characteristic loads.
// A failing server read throws vcom::ComError naming the member; the section stops there.
#pragma once

#include "Beam2BeamNote.h"
#include "usterna.h"
#include "vcom/Com.h"

class TSemiRigidNoteEC3;

class TBeam2BeamNoteEC3 : public TBeam2BeamNote
{
public:
    // The server's results are taken from the joint's calculator; a joint calculated without the
    // server throws std::logic_error, a failing server call its vcom::ComError.
    TBeam2BeamNoteEC3(TBeam2Beam& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);
    // The same over results handed in (a null one throws std::invalid_argument).
    TBeam2BeamNoteEC3(TBeam2Beam& AJoint, vcom::ComPtr<usterna::ISeRiResultsBeamBeamEC3> AServerResults,
                      bool AShortData, bool AShortWarnings, bool AShortResults);

    void WriteLoads() override;
    void WriteResults() override;

    // The partial factor of the welds the server's check of this joint uses: the joint's own
    // factor is not sent, so the weld lines print this one, the one the numbers were made with.
    static constexpr double ServerGammaM2 = 1.25;
    // ε: a stress at or below it counts as zero.
    static constexpr double Epsilon = 1e-11;

private:
    vcom::ComPtr<usterna::ISeRiResultsBeamBeamEC3> ServerResults;
    TSemiRigidNoteEC3& Writer();
    void WriteSide(int Side);
};
