// The PN-90/B-03200 report of the beam-to-beam joint: the design (and in category E the
// characteristic) loads of both beams, and per side the bolt and end-plate checks of a bolted
// joint and the weld checks of both kinds, each printed by the shared PN-90 sections from the
// server's results of that side. Which checks are printed, and with which forces, follows the
// category, the joint kind and the forces in the axes of the beam. A failing server read throws
// vcom::ComError naming the member; the section stops there.
#pragma once

#include <cstdint>

#include "Beam2BeamNote.h"
#include "usterna.h"
#include "vcom/Com.h"

class TBeamBeamSemiRigidNotePN90;

// The forces of one side in the axes of its beam (N, N·mm, degrees in, radians inside).
struct TBeamSideForces
{
    double N = 0, V = 0, M = 0;    // design forces of the side
    double Nk = 0, Vk = 0, Mk = 0; // characteristic forces
    double Angle = 0;              // slope of the beam
    double N0 = 0, V0 = 0, M0 = 0;
    double N0k = 0, V0k = 0, M0k = 0;
    // The forces of the second group of checks: the characteristic ones in category E, the
    // design ones otherwise.
    double N0c = 0, V0c = 0, M0c = 0;
};

// N0 = N·cos α + V·sin α, V0 = −N·sin α + V·cos α, M0 = M, of both load sets of side 0 (left)
// or 1 (right). Category 4 is E.
TBeamSideForces BeamSideForces(const TMendritLoads& Loads, int Side, double Angle, uint8_t Category);

class TBeam2BeamNotePN90 : public TBeam2BeamNote
{
public:
    // The server's results are taken from the joint's calculator; a joint calculated without the
    // server throws std::logic_error, a failing server call its vcom::ComError.
    TBeam2BeamNotePN90(TBeam2Beam& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults);
    // The same over results handed in (a null one throws std::invalid_argument).
    TBeam2BeamNotePN90(TBeam2Beam& AJoint, vcom::ComPtr<usterna::ISeRiBeamBeamResultsPN90> AServerResults,
                       bool AShortData, bool AShortWarnings, bool AShortResults);

    // The design loads table, and in category E the characteristic one.
    void WriteLoads() override;
    void WriteResults() override;

    // ε: a force or a result at or below it counts as zero.
    static constexpr double Epsilon = 1e-11;

private:
    vcom::ComPtr<usterna::ISeRiBeamBeamResultsPN90> ServerResults;
    TBeamBeamSemiRigidNotePN90& Writer();
    void WriteSide(int Side, uint16_t BoltCount);
};
