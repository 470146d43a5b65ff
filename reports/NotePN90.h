// Formula notes of the PN-90/B-03200 element checks: each writer turns one result record filled
// by TBeamCalcPN90 (or by a connection calculation) into report lines -- explanatory sentences,
// the symbolic formula, the formula with the record's numbers put in, and a coloured check row
// carrying the ratio the check stored. The writers only read the records and the element
// objects; where a writer forms a quotient itself it does so from the numbers it prints.
//
// The bolt writers live in NotePN90.cpp; the net-section, block-tearing and weld writers in
// NotePN90Sections.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "Note.h"
#include "Results.h"

class TBoltsGroupPN90;
class TFilletWeld;
class TSteelMaterialPN90;

// One formula writer called by the report, with the forces it was handed (for tests that check
// the forces a chapter prints against those its check receives). A writer that reads a force
// from its record (the moment of a weld group, M_0t of the bolt tension) gets the printed one
// in that slot; unused slots stay 0.
struct TNotePN90Call
{
    std::string Writer; // the operation, e.g. "WriteMomentBoltsCheck"
    double N = 0;
    double V = 0;
    double M = 0;
    double fd = 0;          // the design strength handed over
    double t = 0;           // the thickness handed over (block tearing, net sections)
    uint16_t Count = 0;     // bolts of an axial check, holes of a net section
    const void* Record = nullptr; // the results record written
    bool Characteristic = false;  // the characteristic-load twin of a check
};

class TNotePN90 : public TNote
{
public:
    using TNote::TNote;

    // --- bolts and bolt groups (NotePN90.cpp) ------------------------------------------------
    //
    // Category: 0 and 1 bearing type, 2 slip-resistant; 3-5 have no design resistance and print
    // one red "not computed" row in place of the resistance and the check; a category above 5
    // is std::invalid_argument and nothing is appended.

    // Tension (when WithTension), shear and, unless Category is 2, the bearing resistances of
    // one bolt on elements 1 and 2 (fd1/t1 and fd2/t2).
    void WriteBoltResistances(uint8_t Category, const TBoltsGroupPN90& Group, double fd1, double fd2, double t1,
                              double t2, const TResultsBoltsPN90& Results, bool WithTension);

    void WriteAxialBoltsCheck(uint8_t Category, int BoltCount, double N, const TBoltsGroupPN90& Group,
                              const TResultsBoltsPN90& Results);
    void WriteAxialBoltsCheckShort(uint8_t Category, const TResultsBoltsPN90& Results);
    void WriteAxialBoltsServiceCheck(uint16_t BoltCount, const TBoltsGroupPN90& Group, double NSer,
                                     const TResultsBoltsPN90& Results);
    void WriteAxialBoltsServiceCheckShort(const TResultsBoltsPN90& Results);

    void WriteMomentBoltsCheck(uint8_t Category, const TBoltsGroupPN90& Group, double N, double V, double M,
                               const TResultsBoltsBendingPN90& Results);
    void WriteMomentBoltsCheckShort(uint8_t Category, const TResultsBoltsBendingPN90& Results);
    void WriteMomentBoltsServiceCheck(const TBoltsGroupPN90& Group, const TResultsBoltsBendingPN90& Results,
                                      double NSer, double VSer, double MSer);
    void WriteMomentBoltsServiceCheckShort(const TResultsBoltsBendingPN90& Results);

    // Characteristic selects the _ser fields. The interaction prints the one-plane shear
    // resistance S_Rv/m, the one its stored ratio was formed with.
    void WriteBoltTensionShearCheck(bool Characteristic, const TBoltsGroupPN90& Group, double N,
                                    const TResultsBoltsBendingPN90& Results);
    void WriteBoltTensionShearCheckShort(bool Characteristic, const TResultsBoltsBendingPN90& Results);

    // --- net sections, block tearing and welds (NotePN90Sections.cpp) ------------------------

    // B is not read.
    void WriteNetSectionTensionCheck(uint16_t Holes, const TSteelMaterialPN90& Material, double N, double B,
                                     double t, double d0, const TResultsTensionProfileWithHolesPN90& Results);
    void WriteNetSectionTensionCheckShort(const TResultsTensionProfileWithHolesPN90& Results, double fd);
    void WriteNetSectionCheck(uint16_t Holes, const TSteelMaterialPN90& Material, double N, double V, double M,
                              double H, double t, double d0, const TResultsProfileWithHolesPN90& Results);
    void WriteNetSectionCheckShort(const TResultsProfileWithHolesPN90& Results, double fd);
    void WriteBlockTearingCheck(const TBoltsGroupPN90& Group, const TProfileOnShearPN90& Results, double V,
                                double fd, double t);
    // fd is not read.
    void WriteBlockTearingCheckShort(const TProfileOnShearPN90& Results, double V, double fd);
    // The short form of the side-weld check: tau_par (when not zero) and the check row.
    void WriteSideWeldsCheckShort(const TResultsWeldsFilletPN90& Results, double fd);
    // Weld is not read.
    void WriteSideWeldsCheck(const TFilletWeld& Weld, const TResultsWeldsFilletPN90& Results, double N, double fd);
    // M is taken from the record's M_0; the argument is not read.
    void WriteFilletWeldsCheck(const TFilletWeld& Weld, const TResultsWeldsFilletPN90& Results, double N, double V,
                               double M, double fd);
    // N, V and M are not read.
    void WriteFilletWeldsCheckShort(const TResultsWeldsFilletPN90& Results, double N, double V, double M,
                                    double fd);
    void WriteFilletWeldsDirectionalCheck(const TFilletWeld& Weld, const TResultsWeldsFilletPN90& Results, double N,
                                          double V, double fd);
    // N, V and M are not read.
    void WriteFilletWeldsDirectionalCheckShort(const TResultsWeldsFilletPN90& Results, double N, double V, double M,
                                               double fd);
    // The lines follow the record's Method: Group prints the group stress check and stops,
    // GroupWithNormal adds the normal stresses, sigma_z and the equivalent-stress check.
    void WriteWeldGroupCheck(const TResultsWeldsFilletPN90& Results, double N, double V, double fd);
    void WriteWeldGroupCheckShort(const TResultsWeldsFilletPN90& Results, double fd);
    void WriteWeldGroupStressCheck(const TResultsWeldsFilletPN90& Results, double N, double V, double fd);
    void WriteWeldGroupStressCheckShort(const TResultsWeldsFilletPN90& Results, double fd);

protected:
    // The design resistance of one bolt by category: min(S_Rv, S_Rb1, S_Rb2) for 0 and 1,
    // S_Rs for 2, NaN otherwise.
    static double DesignResistance(uint8_t Category, const TResultsBoltsPN90& Results);
    // Text 403 and the slip resistance of one bolt with m planes under the bolt tension St.
    void WriteSlipResistance(const TBoltsGroupPN90& Group, uint8_t Planes, double SRt, double St, double SRs);
    // Text 74 and S_R: S_Rs in category 2, else the smallest of S_Rv and the two bearings.
    void WriteDesignResistance(uint8_t Category, const TResultsBoltsPN90& Results);

private:
    // 3-5: appends the red "not computed" row of Text and returns true; above 5 throws.
    bool WriteUncomputedCategory(uint8_t Category, const std::string& Text);
    void WriteBearingPart(int Element, const TBoltsGroupPN90& Group, double fd, double t,
                          const TResultsBoltsPN90& Results);
    void WriteLongJointFactor(const TBoltsGroupPN90& Group, const TResultsBoltsPN90& Results);
    // The component lines and the resultant line of a group under N, V and M.
    void WriteMomentComponents(const TBoltsGroupPN90& Group, double N, double V, double M, double SN, double SV,
                               double SMx, double SMz, double S);
};
