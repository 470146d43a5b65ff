// The design forces of a hollow-section joint: the two chord ends (the two members of the
// inherited two-member loads) and the axial force and moment of each of the three braces.
// Forces in N, moments in N·mm, tension positive.
#pragma once

#include <array>
#include <memory>

#include "Loads.h"

class TTubeLoads : public TMendritLoads
{
public:
    // Kept as read and written back; nothing sets or reads them.
    std::array<double, 6> Unnamed{};
    double N1 = -100000; // brace 1 (slot 1)
    double M1 = 0;
    double N2 = 100000;  // brace 2 (slot 0)
    double M2 = 0;
    double N3 = 100000;  // brace 3, the post (slot 2)
    double M3 = 0;

    // The inherited layout, then twelve Doubles: two unnamed, N1, M1, two unnamed, N2, M2,
    // two unnamed, N3, M3. Reading is all or nothing.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The inherited transfer layout only: the brace forces are not part of it.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::unique_ptr<TLoads> Create() const override;

    // The axial force and moment of the brace in a slot (0: brace 2, 1: brace 1, 2: brace 3);
    // another slot throws std::out_of_range.
    double BraceN(int Slot) const;
    double BraceM(int Slot) const;

private:
    void ArchiveBraces(uint8_t Mode, TStream& Stream);
};
