// The loads of the rigid beam-to-column joint: the beam's forces and those of the other
// members meeting at the joint (left beam b2, lower column c1, upper column c2).
#pragma once

#include <array>
#include <memory>

#include "Loads.h"

class THalvunoLoads : public TBeamLoads
{
public:
    bool BeamLeftExists = false;
    bool ColumnUpExists = false;
    bool ColumnDownExists = false;
    double Nb2k = 0, Vb2k = 0, Mb2k = 0;
    double Nb2d = 0, Mb2d = 0, Vb2d = 0; // the design triple of the left beam is N, M, V
    double Nc1d = 0, Vc1d = 0, Mc1d = 0;
    double Nc1k = 0, Vc1k = 0, Mc1k = 0;
    double Nc2d = 0, Vc2d = 0, Mc2d = 0;
    double Nc2k = 0, Vc2k = 0, Mc2k = 0;

    // The beam loads, then the three presence bytes and the eighteen forces in the order
    // above; files before version 5 hold only the beam loads. The transfer has no gate.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::unique_ptr<TLoads> Create() const override;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};
