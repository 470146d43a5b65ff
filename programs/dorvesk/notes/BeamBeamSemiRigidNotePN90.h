// The PN-90/B-03200 sections of the rigid joints as the beam-to-beam report prints them: the
// shared ones, and the resistances of one bolt of an end plate bolted to a second end plate --
// one bearing check on the plate, with the three end distances and without direction signs.
#pragma once

#include <cstdint>

#include "SemiRigidNotePN90.h"

class TBeamBeamSemiRigidNotePN90 : public TSemiRigidNotePN90
{
public:
    using TSemiRigidNotePN90::TSemiRigidNotePN90;

    // Tension, joint-opening tension (not in category D), shear area and shear, bearing on the
    // end plate of strength fd and thickness t. Every resistance is the server's; the block
    // computes only the shear area and the least end distance it prints. Ends without a break.
    void WriteBeamBeamBoltResistances(uint8_t Category, THalvunoBoltsPN90& Bolts, double fd, double t,
                                      usterna::ISeRiResultsBoltsPN90& BoltResults);
};
