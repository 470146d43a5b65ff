// The connection object of the beam-plate programs: a beam whose end plate, welded to it by
// shear welds, is bolted to a girder web, a column flange or a column web. It owns the
// members, the plate, the bolt group and the welds, derives the plate height, runs the
// detailing rules both design codes share and is stored in the project file. Lengths in mm,
// forces in N, stresses in MPa, areas in mm2.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BeamCalcEC3.h"
#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "CheckInput.h"
#include "Connection.h"
#include "Plate.h"
#include "Profile.h"
#include "ResultsLumavetColumn.h"
#include "ShearWelds.h"

// What the plate is bolted to (TConnection::SupportPosition).
constexpr uint8_t ctGirderWeb = 16;
constexpr uint8_t ctColumnFlange = 17;
constexpr uint8_t ctColumnWeb = 18;

// Message groups of the rules of this class (TMessageArgs::Category).
constexpr uint8_t mgPlateOnColumnWeb = 31;
constexpr uint8_t mgPlateOnColumnFlange = 34;
constexpr uint8_t mgGirderPN90 = 29;
constexpr uint8_t mgColumnWebPN90 = 32;
constexpr uint8_t mgColumnFlangePN90 = 35;
constexpr uint8_t mgPlateBoltsPN90 = 37;
constexpr uint8_t mgGirderEC3 = 30;
constexpr uint8_t mgColumnWebEC3 = 33;
constexpr uint8_t mgColumnFlangeEC3 = 36;
constexpr uint8_t mgPlateBoltsEC3 = 38;

class TLumavetColumn : public TConnection
{
public:
    // --- own fields, in the order of the project stream's groups -----------------------------
    double Ep1 = 30;                     // beam top to the upper plate edge
    double Ep2 = 30;                     // beam bottom to the lower plate edge
    std::unique_ptr<TCutBeam> CutBeam;   // the notch of the beam end
    double Level = 0;                    // beam top below the girder top (girder web)
    uint8_t ChannelPosition = 0;         // a channel girder in one of its two mirror positions
    std::unique_ptr<TProfile> MainProfile; // the girder or the column
    std::unique_ptr<TProfile> BeamProfile;
    std::unique_ptr<TPlate> Plate;       // Length across the beam web, Height along the beam depth
    std::unique_ptr<TBoltsGroup> Bolts;  // through the plate and the main member
    std::unique_ptr<TShearWelds> ShearWelds;

    ~TLumavetColumn() override;

    // The TConnection part, Level, Ep1, Ep2, ChannelPosition, the main member, the beam, the
    // plate, the bolts, the welds and the notch (the EN class appends its factors). Reading is
    // strict and all or nothing: the layout is parsed into a fresh object of the same class
    // and taken over only when every field was read; a ChannelPosition or a FlangeWelds byte
    // other than 0 and 1 raises StreamReadError naming the field.
    void Archive(uint8_t Mode, TStream& Stream) final;
    // The transfer layout of a design-code change: the same items without gates and without
    // the factors, each part by its own transfer layout; reading is all or nothing as well.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) final;

    // Clears the messages, then the rules of the member the plate is bolted to.
    void CheckGeometry() override;
    // The common first step: the results cleared, the loads copied, the weld areas.
    void Calculate() override;
    // The plate height from the beam height and the two plate-edge distances.
    void UpdateGeometry() override;

    virtual void CheckGirderGeometry() {}
    // The plate wider than the clear web between the column flanges.
    virtual void CheckColumnWebGeometry();
    // The plate wider than the column flange.
    virtual void CheckColumnFlangeGeometry();

    // The areas of the web and flange welds into Welds. A flange is welded only where the
    // plate edge lies inside it; a beam of one flange (a T) has no lower flange weld.
    void ShearWeldAreas(TResultsShearWelds& Welds) const;
    // Whether the welds count a flange weld on the upper and on the lower beam flange: flange
    // welds chosen and the plate edge strictly inside that flange (an offset equal to the
    // flange thickness welds nothing); only a beam of two flanges has the lower one. The
    // report, the views and the calculation all draw on these.
    bool UpperFlangeWelded() const;
    bool LowerFlangeWelded() const;
    // Where each web weld starts below the beam top, and its length: the web that lies on the
    // plate outside the flange-and-root zones (a T keeps the upper flange's zone at its foot).
    double WebWeldTop() const;
    double WebWeldLength() const;

    std::vector<TSteelMaterial*> Materials() override;

    TShearLoads& ShearLoads() const;
    // The result record of the code class in its base class.
    virtual TResultsLumavetColumn& BaseResults() const = 0;

protected:
    // The loads, the welds and the notch; the code class creates the members, the plate and
    // the bolts, then calls InitParts.
    TLumavetColumn();
    void InitParts();

    // The fields both codes refuse, in the order of the frames and labelled as the frames of
    // the code (EN) label them: the loads, the main member, the beam, the plate and its derived
    // height, the bolts, the welds and the web-weld length they leave. Strengths adds the
    // code's strengths of a material.
    using TStrengthsCheck = std::function<void(TInputProblems&, const TSteelMaterial*)>;
    void AddInputProblems(TInputProblems& P, bool EN, const TStrengthsCheck& Strengths) const;

    // The stream layout of the code class (the base items here; the EN class adds its factors).
    virtual void ArchiveLayout(uint8_t Mode, TStream& Stream);
    // Takes over every stored field of Source, an object of the same class.
    virtual void TakeStoredFields(TLumavetColumn& Source);

private:
    void ReadTransfer(TStream& Stream);
};

// The PN-90/B-03200 class.
class TLumavetColumnPN90 : public TLumavetColumn
{
public:
    std::unique_ptr<TResultsLumavetColumnPN90> Results;
    std::unique_ptr<TBeamCalcPN90> Calc;

    TLumavetColumnPN90();
    ~TLumavetColumnPN90() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsLumavetColumn& BaseResults() const override { return *Results; }

    // The rules of the member the plate is bolted to, then the eight of the plate and its
    // bolts.
    void CheckGeometry() override;
    // The girder web: the bolt rows against the girder flanges, the grip length.
    void CheckGirderGeometry() override;
    // The base rule, then the bolts against the flange edges and the web, the grip length.
    void CheckColumnFlangeGeometry() override;
    // The base rule, then the bolts against the column flanges, the grip length.
    void CheckColumnWebGeometry() override;

    // Refuses input no check can work with (CalculationInputProblems: the results are
    // cleared and TCalculationInputError thrown, the connection is never changed); then the
    // common first step, the bolt group in shear with bolt tension and, in category B, slip,
    // and the shear welds, each adding its ratio. A connection type other than girder web,
    // column flange or column web gets the common step and the weld check only.
    void Calculate() override;
    // The welds between beam and plate under the shear V and the axial force N: the
    // perpendicular stress and the reduced stress with the weld coefficient.
    void CheckShearWelds(TResultsShearWeldsPN90& Welds, double V, double N) const;
    // Every field that makes a check meaningless, by name; empty when the connection can be
    // calculated.
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

private:
    void AddPlateBoltMessages();
    // The checks of Calculate once the input has been found calculable.
    void CalculateChecked();
};

// The EN 1993-1-8 class: the five partial factors after the base layout.
class TLumavetColumnEC3 : public TLumavetColumn
{
public:
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;
    std::unique_ptr<TBeamCalcEC3> Calc;
    std::unique_ptr<TResultsLumavetColumnEC3> Results;

    TLumavetColumnEC3();
    ~TLumavetColumnEC3() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsLumavetColumn& BaseResults() const override { return *Results; }

    // The rules of the member the plate is bolted to, then the eight of the plate and its
    // bolts (end and edge distances in multiples of d0, p2 at least 2.4 d0).
    void CheckGeometry() override;
    void CheckGirderGeometry() override;
    void CheckColumnFlangeGeometry() override;
    void CheckColumnWebGeometry() override;

    // Refuses input no check can work with, as the PN-90 class does (and a partial factor or
    // a strength not above zero); then the common first step, the bolt tension, the bolt
    // group (bearing per direction, shear on the resultant, in category B slip at
    // serviceability), the linear shear-tension interaction, block tearing of the plate and
    // the shear welds, each adding its ratio.
    void Calculate() override;
    // The welds between beam and plate by the directional method, beta_w by the steel grade
    // of the weaker of plate and beam (the larger factor of the two).
    void CheckShearWelds(TResultsShearWeldsEC3& Welds, double V, double N) const;
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;
    // The end distance of the plate's block tearing under the design shear V: the block tears
    // towards the edge the shear pushes the bolts to, the lower plate edge for a V above zero,
    // else the upper one.
    double BlockTearingEndDistance(double V) const;

protected:
    // The base items, then the factors; a factor that is cut short, not finite or not
    // positive is refused.
    void ArchiveLayout(uint8_t Mode, TStream& Stream) override;
    void TakeStoredFields(TLumavetColumn& Source) override;

private:
    // The checks of Calculate once the input has been found calculable.
    void CalculateChecked();
};

// Whether a calculation counted the bolt tension check and its interaction with shear: a
// tension per bolt above what each code class takes for none. The report prints exactly these.
inline bool TensionCountedPN90(double TensionPerBolt) { return TensionPerBolt > 1e-14; }
inline bool TensionCountedEC3(double TensionPerBolt) { return TensionPerBolt > 1e-11; }

// Block tearing of a plate with two bolt columns p2 apart under the shear V through the
// group: the tension path between the columns and one shear path of the rows down to the
// edge E below them, V_eff,1,Rd = f_u A_nt / gamma_M2 + f_y A_nv / (sqrt3 gamma_M0). A net
// area or a resistance that is not positive gives +infinity.
void CheckConcentricBlockTearing(const TBoltsGroupEC3& Group, TResultsProfileOnBlockTearingEC3& Results, double V,
                                 double E, double T, double Fy, double Fu, double GammaM0, double GammaM2);
