// The PN-90/B-03200 sections of the report of a rigid end-plate joint: the resistances of one
// bolt and the end-plate thickness, the moment and axial resistances of the bolted joint, the
// bolt forces and their checks, the weld group and its check points. Every resistance, factor,
// force and ratio printed is the calculation server's, read while the section is written; a
// section computes only the auxiliary values it prints (sums, the least bearing resistance, the
// shear per bolt), so that the printed arithmetic gives the printed result. A failing server
// read throws vcom::ComError; the references a section takes are released also then.
//
// Flange-element kinds are 0 none, 1 stiffener, 2 bracket; categories 3 D, 4 E, 5 F. Forces in
// N, moments in N·mm, lengths in mm, angles in degrees.
#pragma once

#include <cstdint>
#include <string>

#include "SemiRigidNote.h"

class TPlate;
class TProfile;
class TSemiRigidWelds;
class TStiffFlangeBeam;
class THalvunoBoltsPN90;
class TBoltPN90;

namespace usterna {
struct ISeRiResultsBoltsPN90;
struct ISeRiResultsPlatePN90;
struct ISeRiResultsWeldsPN90;
} // namespace usterna

class TSemiRigidNotePN90 : public TSemiRigidNote
{
public:
    using TSemiRigidNote::TSemiRigidNote;

    // ---- one bolt and the end plate -------------------------------------------------------

    // Tension, joint-opening tension (not in category D), shear area and shear, bearing on the
    // column element and on the end plate. ColumnPosition 0 column flange, 1 column web; fdc,
    // tc: strength and thickness of the column element the bolts bear on; fdp, tp: the plate's.
    void WriteJointBoltResistances(uint8_t Category, uint8_t ColumnPosition, double fdc, double fdp, double tc,
                                   double tp, THalvunoBoltsPN90& Bolts, usterna::ISeRiResultsBoltsPN90& BoltResults);
    // c, b_s, t_min1, t_min2 (with the 1.62 and 1.25 checks for dynamic loads), t_min, the
    // t_p >= t_min check and the factor beta.
    void WriteEndPlateThickness(const TPlate& Plate, THalvunoBoltsPN90& Bolts,
                                usterna::ISeRiResultsPlatePN90& PlateResults);
    void WriteEndPlateThicknessShort(usterna::ISeRiResultsPlatePN90& PlateResults);

    // ---- moment resistance ----------------------------------------------------------------

    // M_Rjd = S_Rt·Σ m·ω_t·z with the lever-arm and factor tables. Angle: the beam's slope.
    void WriteJointMomentDesignCheck(uint16_t RowCount, uint8_t UpperElement, double M0, double Angle,
                                     uint8_t LowerElement, const TBracket& BracketUp, const TBracket& BracketLow,
                                     const TProfile& Beam, usterna::ISeRiResultsBoltsPN90& BoltResults);
    void WriteJointMomentDesignCheckShort(usterna::ISeRiResultsBoltsPN90& BoltResults, double M0);
    // The joint-opening resistance with S_Rr: M_Rjk for category E, M_Rjd for F. The beam and
    // its Angle decide, as in the server, whether the reduced lever arms are printed;
    // TensionStiffener tells whether a stiffener sits at the flange in tension.
    void WriteJointMomentCheck(uint8_t Category, uint16_t RowCount, bool TensionStiffener, double M0, double Angle,
                               uint8_t UpperElement, uint8_t LowerElement, const TProfile& Beam,
                               usterna::ISeRiResultsBoltsPN90& BoltResults);
    void WriteJointMomentCheckShort(uint8_t Category, usterna::ISeRiResultsBoltsPN90& BoltResults, double M0);

    // ---- axial resistance and bolt forces -------------------------------------------------

    void WriteJointAxialDesignCheck(uint16_t RowCount, uint8_t UpperElement, double N0, double M0,
                                    uint8_t LowerElement, usterna::ISeRiResultsBoltsPN90& BoltResults);
    void WriteJointAxialDesignCheckShort(usterna::ISeRiResultsBoltsPN90& BoltResults, double N0);
    // N_Rjk (category E) or N_Rjd (F) with S_Rr and ω_r.
    void WriteJointAxialCheck(uint8_t Category, uint16_t RowCount, double N0, double M0, uint8_t UpperElement,
                              uint8_t LowerElement, usterna::ISeRiResultsBoltsPN90& BoltResults);
    void WriteJointAxialCheckShort(uint8_t Category, usterna::ISeRiResultsBoltsPN90& BoltResults, double N0);
    // The forces of one bolt at design loads and PN-90's quadratic interaction of tension and
    // shear. BoltCount is n_b. Ends without a break.
    void WriteTensionShearCheck(uint16_t RowCount, uint16_t BoltCount, double N0, double V0, double M0,
                                usterna::ISeRiResultsBoltsPN90& BoltResults);
    void WriteTensionShearCheckShort(usterna::ISeRiResultsBoltsPN90& BoltResults);

    // ---- bolt checks ----------------------------------------------------------------------

    // S = V0/n_b against the least of S_Rv and both bearing resistances (also in the
    // two-resistance form of the beam-to-beam joint).
    void WriteJointShearCheck(bool ThreeResistances, bool Short, usterna::ISeRiResultsBoltsPN90& BoltResults,
                              uint16_t BoltCount, double V0);
    void WriteAxialMomentCheck(bool Short, usterna::ISeRiResultsBoltsPN90& BoltResults, double N0, double M0);
    void WriteAxialMomentServiceCheck(bool Short, usterna::ISeRiResultsBoltsPN90& BoltResults, double N0,
                                      double M0);
    // The bolt forces of the joint-opening check, category E (characteristic) or F (design).
    void WriteRowTensionShearCheck(uint8_t Category, uint16_t RowCount, usterna::ISeRiResultsBoltsPN90& BoltResults,
                                   const TProfile& Beam, double Angle, double M0, double V0, double N0,
                                   bool TensionStiffener, uint16_t BoltCount);
    void WriteRowTensionShearCheckShort(uint8_t Category, usterna::ISeRiResultsBoltsPN90& BoltResults);

    // ---- welds ----------------------------------------------------------------------------

    // The weld areas, e_0w and I_w. The Stiff... switches tell whether a column-web stiffener
    // sits opposite the beam flange or bracket (its weld then runs over the full width);
    // beu, bel, bebu, bebl are the server's effective widths.
    void WriteWeldGroupProperties(uint8_t UpperElement, uint8_t LowerElement, bool StiffBeamFlangeUp,
                                  bool StiffBeamFlangeLow, bool StiffBracketUp, bool StiffBracketLow, double Angle,
                                  const TProfile& Beam, const TSemiRigidWelds& Welds, const TStiffFlangeBeam& StiffUp,
                                  const TStiffFlangeBeam& StiffLow, const TBracket& BracketUp,
                                  const TBracket& BracketLow, double beu, double bel, double bebu, double bebl,
                                  usterna::ISeRiResultsWeldsPN90& WeldResults);
    // One check point (Index from 1) under the design forces, against fd.
    void WriteWeldPointCheck(int32_t Index, uint8_t UpperElement, uint8_t LowerElement,
                             usterna::ISeRiResultsWeldsPN90& WeldResults, double fd, double M0, double V0,
                             double N0);
    void WriteWeldPointCheckShort(int32_t Index, usterna::ISeRiResultsWeldsPN90& WeldResults, double fd);

    // The shear area of the bolt: the shank's gross area, or on the thread 0.8·A_s for a 10.9
    // bolt and A_s for any other class.
    static double ShearArea(TBoltPN90& Bolt);

protected:
    // The steps every end-plate bolt takes before its bearing checks: heading, tension,
    // joint-opening tension (not in category D), shear area and shear.
    void WriteBoltTensionAndShear(uint8_t Category, TBoltPN90& Bolt,
                                  usterna::ISeRiResultsBoltsPN90& BoltResults);
    // One bearing check: alpha with its limit check and the bearing resistance. Alpha and
    // Resistance are the printed symbols, a1min the least end distance, fd and t the strength
    // and thickness the bolts bear on; AlphaValue and SRb are the server's.
    void WriteBoltBearing(const std::string& Alpha, const std::string& Resistance, TBoltPN90& Bolt,
                          THalvunoBoltsPN90& Bolts, double a1min, double AlphaValue, double fd, double t,
                          double SRb);
};
