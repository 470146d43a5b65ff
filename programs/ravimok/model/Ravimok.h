// The connection object of Ravimok: a joint of two flat steel parts, the joined element (only
// its thickness and steel matter) and the plate (a cover plate with length, height, thickness
// and steel). In a splice joint the plate laps over the element for the lap length, on one face
// or, with two plates, on both, and is bolted or fillet-welded to it; in a front joint the plate
// meets the element at its end and is welded along the plate height by one fillet or butt
// weld. Lengths in mm, forces in N, moments in N*mm.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "BeamCalcEC3.h"
#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "CheckInput.h"
#include "Connection.h"
#include "Plate.h"
#include "ResultsRavimok.h"
#include "SteelMaterial.h"
#include "Weld.h"

// The support position of the plate joint (TConnection::SupportPosition).
constexpr uint8_t spPlateJoint = 14;

// Message groups of the detailing rules (TMessageArgs::Category).
constexpr uint8_t mgPlateJoint = 25;     // the joint: bolt count, weld throats (PN-90)
constexpr uint8_t mgPlateBoltsPN90 = 26; // bolt distances and grip by PN-90/B-03200
constexpr uint8_t mgPlateBoltsEC3 = 27;  // bolt distances by EN 1993-1-8

// JointType
constexpr uint8_t jtSplice = 0;
constexpr uint8_t jtFront = 1;
// Fastening of a splice joint
constexpr uint8_t fsBolted = 0;
constexpr uint8_t fsWelded = 1;

// The geometry of the bolt group in the joint (mm, N*mm), one formula for both codes in the
// PN-90 names (EN: a1 e1, a p1, a2 e2, a3 p2).
struct TBoltGeometry
{
    double e = 0;          // lever arm: the group's centre to the far end of the plate
    double Mbd = 0;        // Vd*e + Md, the design moment at the group
    double Mbk = 0;        // Vk*e + Mk
    double ElementEnd = 0; // l_s - ((cols - 1)*a3 + a2): last column to the end of the element
    double PlateEnd1 = 0;  // a1: plate edge to the first row
    double PlateEnd2 = 0;  // h_p - a1 - (rows - 1)*a: last row to the other plate edge
    double PlateEdge1 = 0; // a2: plate end to the first column
    double PlateEdge2 = 0; // l_p - a2 - (cols - 1)*a3: last column to the far end of the plate
};

// The share of the forces one weld (group) of the welded joint takes, and its lever arm.
struct TWeldForces
{
    double k = 0; // the share of Nd, Vd and of the moment
    double N = 0; // k*Nd
    double V = 0; // k*Vd
    double e = 0; // lever arm (mm)
    double M = 0; // k*(Vd*e + Md)
};

class TRavimok : public TConnection
{
public:
    double SpliceLength = 70;       // l_s: the length over which plate and element overlap
    double ElementThickness = 10;   // t_2 of the joined element
    uint8_t JointType = jtSplice;   // jtSplice or jtFront
    bool OneSided = true;           // one plate on one face; false: two equal plates, one a face
    bool OnlyExternalWelds = false; // front fillet welds of two plates: only the outer welds count
    uint8_t Fastening = fsBolted;   // splice joint only: fsBolted or fsWelded

    // Created by the code class in its own classes.
    std::unique_ptr<TPlate> Plate;                // l_p, h_p (across the joint), t_p and its steel
    std::unique_ptr<TBoltsGroup> Bolts;           // rows across h_p, columns along l_s
    std::unique_ptr<TFilletWeld> SpliceWelds;     // the welds of a welded splice: a group
    std::unique_ptr<TFilletWeld> FrontWeld;       // the one weld of a front joint: single
    std::unique_ptr<TSteelMaterial> ElementMaterial;

    ~TRavimok() override;

    // The TConnection part, then the plate, the bolt group, both welds, the element steel, l_s,
    // Fastening, t_2, JointType, OneSided and (files after version 12) OnlyExternalWelds.
    // Reading is strict: JointType or Fastening other than 0/1, a Boolean other than 0/1, a
    // non-finite Double and a short read raise StreamReadError naming the field. Any other Mode
    // than 0 and 1 does nothing beyond the TConnection part.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The same order without version gates (the design-code switch).
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // The front weld runs along the plate height.
    void UpdateGeometry() override;
    // Clears the messages; a bolted splice joint then gets the bolt-count rule. The code
    // classes add their rules after it.
    void CheckGeometry() override;
    // The part of the calculation both codes share: clears the record and copies the six forces
    // from the loads. The code classes run it first.
    void Calculate() override;

    std::vector<TSteelMaterial*> Materials() override;

    // The result record of the code class, in its base class.
    virtual TResultsRavimok& BaseResults() const = 0;

    TBeamLoads& BeamLoads() const { return static_cast<TBeamLoads&>(*Loads); }
    // 1 shear plane with one plate, 2 with two.
    uint8_t ShearPlanes() const { return OneSided ? 1 : 2; }
    TBoltGeometry BoltGeometry() const;
    // The welds of a welded splice: halved with two plates; the lever arm from the weld group's
    // centroid to the far end of the plate.
    TWeldForces SpliceWeldForces() const;
    // The weld of a front joint: a fillet weld takes 0.5 with one plate, 0.25 with two (0.5 when
    // only the outer welds count); a butt weld 1, or 0.5 with two plates; lever arm l_p.
    TWeldForces FrontWeldForces() const;
    bool IsBoltedSplice() const { return JointType == jtSplice && Fastening == fsBolted; }
    bool IsWeldedSplice() const { return JointType == jtSplice && Fastening == fsWelded; }
    bool IsFront() const { return JointType == jtFront; }

protected:
    // The start of a code class's Calculate: with any problem the record is cleared and
    // TCalculationInputError carries the list; otherwise the base part runs.
    void StartCalculation(std::vector<TCalculationInputProblem> Problems);
    // Creates the loads; the code class creates the parts and then calls InitParts.
    TRavimok();
    // The defaults of the parts, once all of them exist: the plate 270 x 130 x 10 through its
    // setters (so its steel gets the thickness), the splice welds a group, the front weld single.
    void InitParts();
};

// A part in the class of its design code: a caller may have replaced one, so the cast is checked
// and throws std::logic_error rather than guess.
template <class T, class TPart> T& PlateJointPart(const std::unique_ptr<TPart>& Part)
{
    T* Typed = dynamic_cast<T*>(Part.get());
    if (!Typed)
        throw std::logic_error("a part of the plate joint is not of its design code's class");
    return *Typed;
}

// The sizes the drawing sheet and the 3D scene read (plate, element, lap, both throats, the
// bolt group's distances and its bolt's sizes): the first that is not a finite number raises
// std::invalid_argument naming it, so that a picture is refused whole, never half drawn.
void RequireFiniteDrawnSizes(const TRavimok& Joint);

// The arguments of the PN-90 bolt-group check, named as the check takes them: element 1 is
// the joined element, element 2 the plate.
struct TMomentBoltsPN90Input
{
    uint8_t Category = 0;
    uint8_t Planes = 0;
    double NSer = 0, VSer = 0, MSer = 0;
    double N = 0, V = 0, M = 0;
    double StSer = 0, St = 0;
    double fd1 = 0, fd2 = 0;
    double t1 = 0, t2 = 0;
    double A1Min1 = 0, A1Min2 = 0;
};

// The arguments of the PN-90 net-section check of one plate.
struct TNetSectionPN90Input
{
    double N = 0, V = 0, M = 0;
    double H = 0, t = 0, A = 0, W = 0;
    double EdgeTop = 0, EdgeBottom = 0;
    double fd = 0, Rm = 0;
};

class TRavimokPN90 : public TRavimok
{
public:
    std::unique_ptr<TResultsRavimokPN90> Results;
    std::unique_ptr<TBeamCalcPN90> BeamCalc; // the element checks of the calculation

    TRavimokPN90();
    ~TRavimokPN90() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsRavimok& BaseResults() const override { return *Results; }

    // The base rules, then the weld throats of the joint and the bolt rules by PN-90/B-03200.
    void CheckGeometry() override;
    // Refuses what cannot be calculated (CalculationInputProblems): the record is cleared, the
    // joint is left as it is and TCalculationInputError carries the list. Otherwise the base
    // part, then the bolted splice (bolt group and the plate's net section), the welded splice
    // or the front joint, each adding its ratios.
    void Calculate() override;
    // Every field the joint type uses that no check can start from; empty when it can be
    // calculated.
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

    // The arguments Calculate hands the shared checks.
    TMomentBoltsPN90Input MomentBoltsInput() const;
    TNetSectionPN90Input NetSectionInput() const;
    // The smaller f_d of the plate and the element steel, for the welds.
    double WeldStrength() const;

private:
    void CalculateBoltedSplice();
    void CalculateWelds();
};

// The arguments of the EN 1993-1-8 bolt-group check: element 1 the joined element, element 2
// the plate.
struct TMomentBoltsEC3Input
{
    uint8_t Category = 0;
    uint8_t Planes = 0;
    double NSer = 0, VSer = 0, MSer = 0;
    double N = 0, V = 0, M = 0;
    double FtSer = 0, Ft = 0;
    double fu1 = 0, fu2 = 0;
    double t1 = 0, t2 = 0;
    double DistZ1 = 0, DistZ2 = 0, DistX1 = 0, DistX2 = 0;
    double GammaM2 = 0, GammaM3 = 0, GammaM3ser = 0;
};

// The strength arguments of an EN 1993-1-8 weld check.
struct TWeldStrengthEC3
{
    double fu = 0;    // the smaller f_u of the two steels
    double BetaW = 0; // the larger correlation factor of the two steels
    double GammaM2 = 0;
};

class TRavimokEC3 : public TRavimok
{
public:
    std::unique_ptr<TResultsRavimokEC3> Results;
    std::unique_ptr<TBeamCalcEC3> BeamCalc;

    // Partial factors: neither stored nor transferred. A new object starts with these; only the
    // design-code page of the preferences changes them.
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;

    TRavimokEC3();
    ~TRavimokEC3() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsRavimok& BaseResults() const override { return *Results; }

    // The base rules, then the bolt rules by EN 1993-1-8; no weld is checked under this code.
    void CheckGeometry() override;
    // As the PN-90 class, without the net section.
    void Calculate() override;
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

    // The arguments Calculate hands the shared checks.
    TMomentBoltsEC3Input MomentBoltsInput() const;
    TWeldStrengthEC3 WeldStrength() const;

private:
    void CalculateBoltedSplice();
    void CalculateWelds();
};
