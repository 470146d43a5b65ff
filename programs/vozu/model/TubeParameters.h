// The chord parameters of the tube joint: the dimensionless quantities of the hollow-section
// joint checks, computed once for the joint and once per brace, each stored in the result
// record with its formula line. Internal units: mm, N, N·mm, MPa.
#pragma once

#include <string>

#include "ResultsTube.h"
#include "Tube.h"

// f_y of a member's or a plate's steel: the EN f_y, or the Re of a PN-90 steel; NaN for any
// other material.
double YieldStrength(const TSteelMaterial* Material);

// A value in the report mark-up with its unit (empty without Units).
std::string Html(uint8_t Quantity, double Value);

// A brace as it stands in the joint: its in-plane depth h, its face width b (a round brace's
// diameter, a turned rectangular brace's height), its wall t, its f_y, whether it is round,
// and the number shown.
struct TMember
{
    double h = 0;
    double b = 0;
    double t = 0;
    double fy = 0;
    bool Round = false;
    uint8_t Number = 0;
};
TMember BraceMember(const TTube& Joint, uint8_t Slot);

// The overlapping brace's slot i and the overlapped one's j of a K or N joint: in a K joint
// by the overlap flags, brace 2's winning; in an N joint brace 2 over the post, always.
struct TOverlapPair
{
    uint8_t i = 0;
    uint8_t j = 2;
};
TOverlapPair OverlapPair(const TTube& Joint);

// The overlapped brace j never carries more than its share of the overlapping brace i's
// resistance: N_j = N_i·(A_j·f_yj)/(A_i·f_yi) where that is the lower value, with its line
// added to j's. Both BraceFailureN of i and j are already written.
void LimitOverlappedBrace(const TTube& Joint, TResultsTube& R, TOverlapPair Pair);

// Sets Value, Text and Computed together.
void SetVariable(TTubeVariable& V, double Value, const std::string& Text);

// A circular chord: σp,Ed from the axial force and the moment at chord end 1 (the most
// compressed fibre), n_p positive in compression, k_p from n_p alone, γ, k_g, λov and β.
void ChordParametersCHS(const TTube& Joint, TResultsTube& R);
// A rectangular chord, and an I or H chord: σ0,Ed of the governing end with the modulus in the
// plane of the joint, n, γ, λov, and per brace β, k_n, η, b_e,p, b_eff and b_e,ov.
void ChordParametersRHS(const TTube& Joint, TResultsTube& R);
