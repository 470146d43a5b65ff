// The formula writers of the beam-plate reports beside the shared ones of both codes: by
// PN-90/B-03200 a bolt group loaded in shear only, under design and under characteristic
// forces; by EN 1993-1-8 the concentric block tearing of the plate, short and full. Like the
// shared writers they print what the record holds; the only value they form is the PN-90 S_R,
// the smaller of the resistances the check took.
#pragma once

#include <cstdint>

#include "NoteEC3.h"
#include "NotePN90.h"

class TBoltsGroupEC3;
class TBoltsGroupPN90;

class TPlateNotePN90 : public TNotePN90
{
public:
    using TNotePN90::TNotePN90;

    // The share of V0 per bolt (only when the record's S_V is not zero), the force S, in
    // category 2 the slip resistance, S_R and the check with the record's ratio.
    void WriteShearBoltsCheck(uint8_t Category, const TBoltsGroupPN90& Group, const TResultsBoltsBendingPN90& Results,
                              double V0);
    // The same under the characteristic VSer, always against the slip resistance.
    void WriteShearBoltsServiceCheck(const TBoltsGroupPN90& Group, const TResultsBoltsBendingPN90& Results,
                                     double VSer);

private:
    // Text 70 and the share of V0 per bolt (WithShare), text 73 and the force S, a break.
    void WriteShearForceLines(const TBoltsGroupPN90& Group, bool WithShare, double V0, double SV, double S);
};

class TPlateNoteEC3 : public TNoteEC3
{
public:
    using TNoteEC3::TNoteEC3;

    // V_eff,1,Rd as a result row and |V0| against it.
    void WriteConcentricBlockTearingCheckShort(const TResultsProfileOnBlockTearingEC3& Results, double V0);
    // The net areas with the end distance E the calculation took, V_eff,1,Rd and the check.
    // A_nv = [e + (n_v-1)*p_1 - (n_v-0.5)*d_0]*t, and (e - 0.5*d_0)*t for one row.
    void WriteConcentricBlockTearingCheck(const TBoltsGroupEC3& Group, const TResultsProfileOnBlockTearingEC3& Results,
                                          double GammaM2, double GammaM0, double E, double t, double fu, double fy,
                                          double V0);
};
