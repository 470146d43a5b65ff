// The connection object of Halvuno: a rigid (moment-resisting) joint of an I-section beam to
// an I-section column, bolted through an end plate or welded straight on, at the column flange
// or at the column web, with a flange stiffener or a haunch bracket at each beam flange and
// stiffeners or a plate on the column web. Every resistance check runs in the calculation
// server, whose object the joint creates with itself and frees with itself; the joint derives
// the end-plate height, checks the detailing rules common to both codes and is stored in the
// project file. Lengths in mm, angles in degrees, forces in N, moments in N*mm.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CheckInput.h"
#include "Connection.h"
#include "HalvunoBolts.h"
#include "HalvunoLoads.h"
#include "JointParts.h"
#include "Plate.h"
#include "Profile.h"
#include "ResultsHalvuno.h"
#include "SteelMaterial.h"
#include "usterna.h"
#include "vcom/Com.h"

// The support position of this joint (TConnection::SupportPosition); files holding any other
// are not Halvuno joints.
constexpr uint8_t spRigidBeamToColumn = 7;
// The message table of the joint's detailing rules.
constexpr uint8_t mgHalvuno = 18;
// The class of the calculation server's beam-to-column joint.
inline constexpr char HalvunoServerProgId[] = "Usterna.SeRiQuorlin";

// The server's grade of a bolt, by its property class's name: the same for the PN-90 and the
// EN rows of the class table ("10.9" of either is GRADE_10_9); "4.8" and a user bolt are
// GRADE_USER. The report decides the reduced shear area of a threaded bolt by the same rule.
usterna::SERI_BOLT_GRADE ServerBoltGrade(const TBolt& Bolt);

class THalvuno : public TConnection
{
public:
    uint8_t TypeConnection = 0;         // 0 bolted end-plate joint, 1 welded joint
    std::unique_ptr<TProfile> Column;
    std::unique_ptr<TProfile> Beam;
    std::unique_ptr<TPlate> Plate;      // end plate: Length across the flanges, Height derived
    std::unique_ptr<TSemiRigidWelds> Welds;
    std::unique_ptr<TPlate> SparePlateA; // stored; nothing reads them
    std::unique_ptr<TPlate> SparePlateB;
    std::unique_ptr<TBracket> BracketUp;  // Position 0
    std::unique_ptr<TBracket> BracketLow; // Position 1
    std::unique_ptr<TStiffFlangeBeam> StiffLow;
    std::unique_ptr<TStiffFlangeBeam> StiffUp;
    std::unique_ptr<TPlate> PlateWeb;   // plate on the column web
    bool PlateWebOneSided = false;      // the column-web plate on one side of the web only
    double SpareValueA = 0;             // stored; nothing reads it
    uint8_t ElementColumnWeb = 1;       // 0 none, 1 stiffeners, 2 plates
    bool StiffColWebBeamFlangeUpExist = true; // column-web stiffener opposite the upper beam flange
    bool StiffColWebBeamFlangeLowExist = true;
    double ThickStiffColWebBeamFlangeUp = 10;
    double ThickStiffColWebBeamFlangeLow = 10;
    double SpareValueB = 0;             // stored; nothing reads it
    double ThickStiffColWebBracketUp = 10; // column-web stiffener opposite the upper bracket
    double ThickStiffColWebBracketLow = 10;
    bool StiffColWebBracketUpExist = false;
    bool StiffColWebBracketLowExist = false;
    uint8_t ColumnPosition = 0;         // 0 the beam meets the column flange, 1 the column web
    vcom::ComPtr<usterna::ISeRiQuorlin> Server;  // the calculation server's object, for the joint's life
    std::unique_ptr<TResultsHalvuno> Results;
    std::unique_ptr<THalvunoBolts> Bolts; // end-plate bolt rows
    std::unique_ptr<TSteelMaterial> StiffMaterial; // steel of the column-web stiffeners
    uint8_t ElementFlangeUpper = 0;     // 0 none, 1 flange stiffener (StiffUp), 2 bracket (BracketUp)
    uint8_t ElementFlangeLower = 0;     // the same at the lower flange (StiffLow, BracketLow)
    double Angle = 0;                   // slope of the beam
    double ep1 = 70;                    // end-plate projection above the beam
    double ep2 = 20;                    // end-plate projection below the beam

    // Frees the parts first and the server object after them, the column-web steel last.
    ~THalvuno() override;

    THalvunoLoads& HalvunoLoads() const { return static_cast<THalvunoLoads&>(*Loads); }

    // h/cos(Angle) + ep1 + ep2, plus the height of the element at each flange, each step
    // through the plate's height setter.
    void UpdatePlateHeight();
    void SetElementColumnWeb(uint8_t Value);

    // Every input the server's calculation cannot work with, as (field, value, reason) in the
    // work language: a value outside its choices, a row of other than 2 or 4 bolts, a
    // dimension, strength or factor not above zero, a value that is no finite number. The code
    // classes add their strengths and factors.
    virtual std::vector<TCalculationInputProblem> CalculationInputProblems() const;

    // Refuses the joint with TCalculationInputError while CalculationInputProblems is not
    // empty, before anything is changed or sent; else the end-plate height and every input
    // common to both codes into the server (vcom::ComError when a call fails). The code
    // classes then send their own.
    void UpdateGeometry() override;
    // The design and characteristic forces of the beam into the server; refused like
    // UpdateGeometry.
    void SendLoads() override;
    // Clears the messages; for a bolted joint the widths of plate and flanges (1, 2, 3) and the
    // projections that leave no room for the flange weld (21, 22; only without an element at
    // that flange).
    void CheckGeometry() override;
    void Calculate() override {}

    // Project stream: the TConnection part, the joint's own fields with their version gates,
    // the parts, the column-web steel of files after version 9. Reading is strict: a Boolean
    // other than 0/1, a file version of 0 or above the current one, TypeConnection or ColumnPosition outside {0, 1}, an element kind outside
    // {0, 1, 2}, a category outside D-F, a support position other than 7 and a non-finite
    // Double raise StreamReadError naming the field and its offset. Modes other than 0 and 1
    // move no byte.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The transfer of a design-code change: the same fields without gates, then every part by
    // its own transfer. The code classes add nothing.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::vector<TSteelMaterial*> Materials() override;

protected:
    // The base defaults, the welds, the server object (vcom::ComError when it cannot be
    // created, with everything built so far freed), the loads' moments. The code class then
    // creates the parts and calls InitParts.
    THalvuno();
    // The end plate 135 x 360 x 20 through its setters.
    void InitParts();

private:
    void ArchiveOwnFields(uint8_t Mode, TStream& Stream, bool Gated);
    template <class TVisit> void VisitParts(TVisit&& Visit);
};

// The PN-90/B-03200 joint.
class THalvunoPN90 : public THalvuno
{
public:
    bool CalcAutomatic = true; // the server derives the distribution factors; false uses Factors
    std::unique_ptr<TCoeffsLoadPN90> Factors;

    THalvunoPN90();
    ~THalvunoPN90() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsHalvunoPN90& PN90Results() const { return static_cast<TResultsHalvunoPN90&>(*Results); }

    // The joint's layout, then CalcAutomatic and the fourteen factors (113 bytes).
    void Archive(uint8_t Mode, TStream& Stream) override;

    std::vector<TCalculationInputProblem> CalculationInputProblems() const override;
    // The common transfer, then the load type, the PN-90 strengths and the factors.
    void UpdateGeometry() override;
    // Clears the results and runs the server's PN-90 calculation, recording its largest
    // ratio; refused like UpdateGeometry.
    void Calculate() override;
    // The common checks; the end plate's bolt rules of a bolted joint; the fillet throats.
    void CheckGeometry() override;

private:
    // A message of the PN-90 bolt table when Value < 1.5·d; whether it was added.
    bool CheckMinDistance(const char* Name, uint16_t Id, double Value);
};

// The EN 1993-1-8 joint.
class THalvunoEC3 : public THalvuno
{
public:
    double gammaM0 = 1.0;
    double gammaM1 = 1.0;
    double gammaM2 = 1.25;
    double gammaM3 = 1.25;    // stored only
    double gammaM3ser = 1.1;  // stored only

    THalvunoEC3();

    std::unique_ptr<TConnection> Create() const override;
    TResultsHalvunoEC3& EC3Results() const { return static_cast<TResultsHalvunoEC3&>(*Results); }

    // Store the factor and set the server's property at once (vcom::ComError when it fails).
    void SetGammaM0(double Value);
    void SetGammaM1(double Value);
    void SetGammaM2(double Value);

    // The joint's layout, then the five factors (40 bytes); reading refuses a factor that is
    // not finite or not positive.
    void Archive(uint8_t Mode, TStream& Stream) override;

    std::vector<TCalculationInputProblem> CalculationInputProblems() const override;
    // The common transfer, then the partial factors, the EN strengths and beta_w.
    void UpdateGeometry() override;
    // Clears the results, runs the server's EN calculation and records the largest ratio of
    // the checks it computed, with what it left out; refused like UpdateGeometry.
    void Calculate() override;
    // The common checks and the end plate's bolt rules of a bolted joint (no throats).
    void CheckGeometry() override;

    // Whether the last calculation computed every check the joint needs; a bolted joint's
    // tension zone, among others, is not computed. False before any calculation.
    bool IsComplete() const { return Complete; }
    // The server's bits of what it did not compute (ISeRiResultsComponentsEC3::Missing).
    int32_t MissingComponents() const { return Missing; }

private:
    // A message of the EN bolt table when Value < 1.2·d0; whether it was added.
    bool CheckMinDistance(const char* Name, uint16_t Id, double Value);

    bool Complete = false;
    int32_t Missing = 0;
};
