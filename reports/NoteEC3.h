// Formula notes of the EN 1993-1-8 element checks: each writer turns one result record filled by
// TBeamCalcEC3 (or by a connection calculation) into report lines -- the symbolic formula, the
// formula with the numbers put in, the result and a coloured check row with the stored ratio.
// The writers only read the records and the element objects. The numbers each check row prints
// are the ones its stored ratio was formed from, so a reader can redo every quotient.
//
// The bolt-resistance and bolt-group writers live in NoteEC3.cpp, the axial, tension, block
// tearing and weld writers in NoteEC3Sections.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "Note.h"
#include "Results.h"

class TBoltEC3;
class TBoltsGroupEC3;
class TFilletWeld;

// One formula writer called by the report, with what it was handed (for tests that check the
// forces a chapter prints against those its check receives). Unused slots stay 0.
struct TNoteWriterCall
{
    std::string Writer; // the TNoteEC3 operation, e.g. "WriteMomentBoltsCheck"
    double N = 0;
    double V = 0;
    double M = 0;
    double fu = 0;          // the strength handed over (the weld's or the element's)
    double t = 0;           // the thickness handed over (block tearing; the element's t2 of resistances)
    double t1 = 0;          // the member's thickness t1 of bolt resistances
    uint16_t BoltCount = 0; // axial bolt checks
    const void* Record = nullptr; // the results record written
    const void* Part = nullptr;   // the bolt group or the weld, when the writer takes one
};

class TNoteEC3 : public TNote
{
public:
    using TNote::TNote;

    // --- bolt resistances and bolt groups (NoteEC3.cpp) ---------------------------------------

    // Tension (when WithTension), shear and bearing resistances of one bolt, with the bearing
    // factors of both elements in both directions. fu1/t1 and fu2/t2 belong to elements 1 and 2.
    void WriteBoltResistances(const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results, double fu1,
                              double fu2, double t1, double t2, double GammaM2, bool WithTension);
    // Its first lines, for a report whose bolts are no bolt group: the tension resistance with
    // k2 = 0.9, the shear area and the shear resistance in ShearPlanes planes.
    void WriteBoltTensionResistance(TBoltEC3& Bolt, double FtRd, double GammaM2);
    void WriteBoltShearResistance(TBoltEC3& Bolt, int ShearPlanes, double FvRd, double GammaM2);

    // Category 0 (A), 1 (B) or 2 (C); any other: std::invalid_argument, nothing appended.
    void WriteMomentBoltsCheck(uint8_t Category, const TBoltsGroupEC3& Group, double N, double V, double M,
                               double GammaM3, const TResultsBoltsBendingEC3& Results);
    // The category picks the resistance of the resultant row (the bearing rows need none).
    void WriteMomentBoltsCheckShort(const TResultsBoltsBendingEC3& Results, uint8_t Category = 0);
    void WriteMomentBoltsServiceCheck(const TBoltsGroupEC3& Group, const TResultsBoltsBendingEC3& Results,
                                      double NSer, double VSer, double MSer, double GammaM3ser);
    void WriteMomentBoltsServiceCheckShort(const TResultsBoltsBendingEC3& Results);

    // --- axially loaded bolts, tension and shear (NoteEC3Sections.cpp) -----------------------

    void WriteAxialBoltsCheck(uint8_t Category, uint16_t BoltCount, double N, double GammaM3,
                              const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results);
    void WriteAxialBoltsCheckShort(uint8_t Category, const TResultsBoltsEC3& Results);
    void WriteAxialBoltsServiceCheck(uint16_t BoltCount, const TBoltsGroupEC3& Group, double NSer,
                                     double GammaM3ser, const TResultsBoltsEC3& Results);
    void WriteAxialBoltsServiceCheckShort(const TResultsBoltsBendingEC3& Results);
    void WriteBoltTensionShearCheck(const TBoltsGroupEC3& Group, const TResultsBoltsBendingEC3& Results, double N,
                                    double GammaM2);
    void WriteBoltTensionShearCheckShort(const TResultsBoltsBendingEC3& Results);
    void WriteBoltTensionShearServiceCheck(const TBoltsGroupEC3& Group, const TResultsBoltsBendingEC3& Results,
                                           double NSer, double GammaM2);
    void WriteBoltTensionShearServiceCheckShort(const TResultsBoltsBendingEC3& Results);

    // --- block tearing and fillet welds (NoteEC3Sections.cpp) --------------------------------

    // The last argument is accepted for the callers' sake and not read.
    void WriteBlockTearingCheck(const TBoltsGroupEC3& Group, const TResultsProfileOnBlockTearingEC3& Results,
                                double V, double fy, double fu, double t, double GammaM0, double GammaM2,
                                int Unused);
    void WriteBlockTearingCheckShort(const TResultsProfileOnBlockTearingEC3& Results, double V);

    // --- plates at their bolt line (NoteEC3Sections.cpp) ---------------------------------------

    // A fin plate or angle leg: gross shear, net shear, and the bending at the bolt line or the
    // line that says it is not needed. hSymbol and tSymbol name the plate's height and thickness.
    void WritePlateAtBoltLineCheck(const TResultsProfileWithHolesEC3& Results, const char* hSymbol,
                                   const char* tSymbol, double fy, double fu, double GammaM0, double GammaM2);
    void WritePlateAtBoltLineCheckShort(const TResultsProfileWithHolesEC3& Results);
    // The net shear alone (the beam web).
    void WriteNetShearCheck(const TResultsProfileWithHolesEC3& Results, const char* hSymbol, const char* tSymbol,
                            double fu, double GammaM2);
    void WriteNetShearCheckShort(const TResultsProfileWithHolesEC3& Results);
    // f_u and beta_w printed are the record's Fu_w and Beta_w (what the check used); the fu
    // argument must agree with Fu_w (asserted in debug builds).
    void WriteWeldGroupStressCheck(const TResultsWeldsFilletEC3& Results, double N, double V, double fu,
                                   double GammaM2);
    void WriteWeldGroupStressCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2);
    void WriteWeldGroupCheck(const TResultsWeldsFilletEC3& Results, double N, double V, double fu, double GammaM2);
    void WriteWeldGroupCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2);
    void WriteFilletWeldsCheck(const TFilletWeld& Weld, const TResultsWeldsFilletEC3& Results, double N, double V,
                               double fu, double GammaM2);
    void WriteFilletWeldsCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2);
    void WriteFilletWeldsDirectionalCheck(const TFilletWeld& Weld, const TResultsWeldsFilletEC3& Results, double N,
                                          double V, double fu, double GammaM2);
    void WriteFilletWeldsDirectionalCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2);
    // Weld is not read.
    void WriteSideWeldsCheck(const TFilletWeld& Weld, const TResultsWeldsFilletEC3& Results, double N, double fu,
                             double GammaM2);
    void WriteSideWeldsCheckShort(const TResultsWeldsFilletEC3& Results, double fu, double GammaM2);

private:
    // Shared lines of the bolt writers.
    void WritePreload(const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results);
    // Design (Serviceability false) or serviceability slip resistance, with or without tension.
    void WriteSlipResistance(const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results, double GammaM3,
                             bool Serviceability);
    void WriteBearingElement(const TBoltsGroupEC3& Group, const TResultsBoltsEC3& Results, int Element, double fu,
                             double t, double GammaM2);
};
