// Shared helpers of the tube-joint tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ArchiveBytes.h"
#include "GlobalsFixture.h"
#include "SteelMaterial.h"
#include "Tube.h"

using TBytes = std::vector<uint8_t>;

inline TBytes DoubleBytes(double Value)
{
    TBytes B(8);
    std::memcpy(B.data(), &Value, 8);
    return B;
}

inline void Append(TBytes& To, const TBytes& Part) { To.insert(To.end(), Part.begin(), Part.end()); }

// A square or rectangular tube of the rolled series, walls tf = tw = t.
inline void SetRHS(TProfile& P, double h, double b, double t)
{
    P.SetSeries(48);
    P.Name.clear();
    P.SetHeight(h);
    P.SetFlangeWidth(b);
    P.SetFlangeThickness(t);
    P.SetWebThickness(t);
}

// A round tube of the rolled series.
inline void SetCHS(TProfile& P, double d, double t)
{
    P.SetSeries(45);
    P.Name.clear();
    P.SetHeight(d);
    P.SetFlangeWidth(d);
    P.SetFlangeThickness(t);
    P.SetWebThickness(t);
}

// The yield strength of a member of the EN code, whatever its grade table gives.
inline void SetYield(TProfile& P, double fy) { static_cast<TSteelMaterialEC3&>(*P.Material).Fy = fy; }

// Every design force of the joint 0: both chord ends and the three braces.
inline void ClearForces(TTube& J)
{
    TTubeLoads& L = J.TubeLoads();
    L.SetMemberDesign(0, 0, 0, 0);
    L.SetMemberDesign(1, 0, 0, 0);
    L.N1 = L.N2 = L.N3 = 0;
}

// A rectangular tube of the rolled series with its yield strength and E 210 000 MPa.
inline void Member(TProfile& P, double h, double b, double t, double fy)
{
    SetRHS(P, h, b, t);
    SetYield(P, fy);
    P.Material->E = 210000;
}

// A round tube of the rolled series in S355.
inline void RoundMember(TProfile& P, double d, double t)
{
    SetCHS(P, d, t);
    SetYield(P, 355);
}

// The worked T joint: chord 168.3 × 8, post 88.9 × 4 at 90°, chord forces 0 (k_p 1).
inline void WorkedT(TTube& J)
{
    RoundMember(*J.Chord, 168.3, 8);
    for (auto& B : J.Braces)
        RoundMember(*B, 88.9, 4);
    J.JointType = jtT;
    ClearForces(J);
}

// The worked K gap: that chord, braces 88.9 × 4 at 45°, g 20 leading, N1 −100 kN.
inline void WorkedK(TTube& J)
{
    WorkedT(J);
    J.JointType = jtK;
    J.SetLeadParameter(lpGap);
    J.SetGap(20);
    J.TubeLoads().N1 = -100e3;
}

// B: chord 200×150×8 upright, post 140×140×6 at 90°, S355, N3 −400 kN, chord forces 0.
inline void JointB(TTube& J)
{
    Member(*J.Chord, 200, 150, 8, 355);
    for (auto& B : J.Braces)
        Member(*B, 140, 140, 6, 355);
    J.JointType = jtT;
    ClearForces(J);
    J.TubeLoads().N3 = -400e3;
}

// An empty record with the design forces copied in, as the calculation starts it before the
// chord parameters.
inline void StartRecord(TTube& J)
{
    TResultsTube& R = *J.Results;
    R.Clear();
    const TTubeLoads& L = J.TubeLoads();
    for (uint8_t Slot = 0; Slot < 3; ++Slot) {
        R.BraceNEd[Slot] = L.BraceN(Slot);
        R.BraceMEd[Slot] = L.BraceM(Slot);
    }
    R.N01Ed = L.MemberForces(0).Design.N;
    R.N02Ed = L.MemberForces(1).Design.N;
}
