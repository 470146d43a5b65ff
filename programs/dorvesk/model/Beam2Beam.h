// The connection object of Dorvesk: a rigid joint of two beams meeting end to end, bolted
// through two end plates (one welded to each beam end) or welded to one common plate. Each beam
// has its own section, slope, welds and, at each flange, an optional stiffener or bracket; the
// bolt rows and the end plate are shared, and the plate's height follows the left beam. Side 0
// is the left beam, side 1 the right one. Lengths in mm, angles in degrees.
//
// The resistances are not computed here: a calculator made by the factory given to the
// constructor hands the joint to the calculation server. Without a factory the joint is
// complete for editing, saving and its detailing rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Connection.h"
#include "HalvunoBolts.h"
#include "JointParts.h"
#include "Loads.h"
#include "Plate.h"
#include "Profile.h"
#include "Results.h"

// The support position of the beam-to-beam joint (TConnection::SupportPosition).
constexpr uint8_t spBeamToBeam = 6;

// The categories this joint offers: D, E and F.
constexpr uint8_t FirstBeamToBeamCategory = 3;

// JointKind
constexpr uint8_t jkBolted = 0;
constexpr uint8_t jkWelded = 1;

// What stands at a beam flange at the end plate.
constexpr uint8_t feNone = 0;
constexpr uint8_t feStiffener = 1;
constexpr uint8_t feBracket = 2;

// Message groups of the detailing rules (TMessageArgs::Category).
constexpr uint8_t mgBeamToBeamPlate = 18; // end-plate projections, both codes
constexpr uint8_t mgBeamToBeamWelds = 21; // weld throats (PN-90)
constexpr uint8_t mgBeamToBeamBolts = 22; // plate thickness, bolt distances and rows (PN-90)

class TResultsBeam2Beam : public TResults
{
public:
    // Whether the server's check covered the whole joint; what it left out when not (such a
    // record never reads as passed, whatever its ratio).
    bool IsComplete() const { return Missing.empty(); }
    const std::vector<std::string>& MissingComponents() const { return Missing; }
    void SetMissingComponents(std::vector<std::string> Components) { Missing = std::move(Components); }

    // The ratios and the missing components emptied.
    void Clear() override
    {
        TResults::Clear();
        Missing.clear();
    }

private:
    std::vector<std::string> Missing;
};

class TResultsBeam2BeamPN90 : public TResultsBeam2Beam
{
};

class TBeam2Beam;

// The three steps of a calculation by the server: every input, the forces, then the
// calculation of the joint's code into its result record.
class TBeam2BeamCalculator
{
public:
    virtual ~TBeam2BeamCalculator() = default;
    virtual void UpdateGeometry(TBeam2Beam& Joint) = 0;
    virtual void SendLoads(TBeam2Beam& Joint) = 0;
    virtual void Calculate(TBeam2Beam& Joint) = 0;
};

// Makes the calculator of a new joint; what it throws ends the joint's constructor.
using TBeam2BeamCalculatorFactory = std::function<std::unique_ptr<TBeam2BeamCalculator>()>;

class TBeam2Beam : public TConnection
{
public:
    uint8_t JointKind = jkBolted;
    bool Symmetric = true; // the right side is a copy of the left one
    // Created by the code class in its own classes, one per side.
    std::array<std::unique_ptr<TProfile>, 2> Beams;
    std::array<std::unique_ptr<TSemiRigidWelds>, 2> Welds;
    std::array<std::unique_ptr<TStiffFlangeBeam>, 2> UpperStiffeners;
    std::array<std::unique_ptr<TStiffFlangeBeam>, 2> LowerStiffeners;
    std::array<std::unique_ptr<TBracket>, 2> UpperBrackets; // Position 0
    std::array<std::unique_ptr<TBracket>, 2> LowerBrackets; // Position 1
    std::unique_ptr<THalvunoBolts> Bolts;
    std::unique_ptr<TPlate> EndPlate; // Length is the plate's width across the beams
    // feNone, feStiffener or feBracket. A part that is not selected keeps its values and is
    // stored all the same.
    std::array<uint8_t, 2> UpperFlangeElements{};
    std::array<uint8_t, 2> LowerFlangeElements{};
    std::array<double, 2> Angles{}; // slope of each beam; |angle| < 90
    double Ep1 = 70; // plate beyond the left beam's upper flange (or its upper element)
    double Ep2 = 20; // plate beyond the left beam's lower flange (or its lower element)
    // TResultsBeam2BeamPN90 in the PN-90 class.
    std::unique_ptr<TResultsBeam2Beam> Results;

    ~TBeam2Beam() override;

    TMendritLoads& JointLoads() const { return static_cast<TMendritLoads&>(*Loads); }
    // Null when the joint was made without a factory.
    TBeam2BeamCalculator* Calculator() const { return Calc.get(); }

    // Nothing when unchanged. Switching on copies the whole left side to the right one
    // (the cut brackets' sections whole); switching off copies nothing.
    void SetSymmetric(bool Value);
    // A beam's slope; |Degrees| >= 90 or a value that is not finite throws
    // std::invalid_argument and keeps the angle (every rule divides by its cosine).
    void SetAngle(int Side, double Degrees);

    // h of the left beam over cos of its slope, plus Ep1 and Ep2 and the heights of the left
    // beam's flange elements, through SetPlateHeight.
    void UpdatePlateHeight();
    // UpdatePlateHeight, then the calculator's step. Without a calculator (the server could not
    // be created) the three steps throw std::logic_error saying there is no calculation server;
    // the plate height is still derived and the record still cleared.
    void UpdateGeometry() override;
    void SendLoads() override;
    // Clears the record and has the calculator fill it.
    void Calculate() override;
    // The end-plate projections of a bolted joint; the PN-90 class adds its rules.
    void CheckGeometry() override;

    // The TConnection part; per side the section, welds, upper and lower stiffener and (files
    // after version 13) both brackets; the bolt rows, the end plate, JointKind, Symmetric, per
    // side the two element bytes and the angle, Ep1, Ep2; the code class's tail. Reading is
    // strict: a category outside D-F, a two-valued byte or element byte out of range, an angle
    // of 90 degrees or more and a non-finite Double raise StreamReadError naming the field.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The same without the gate, all six parts of a side; no code tail (the design-code switch).
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::vector<TSteelMaterial*> Materials() override;

    // The beam's depth and upper-flange thickness as they stand on the plate: h / cos a and
    // tf / cos a.
    double PlateDepth(int Side) const;
    double PlateFlange(int Side) const;
    // The height of the left beam's element at its upper (lower) flange; 0 without one.
    double UpperElementHeight() const;
    double LowerElementHeight() const;
    // From the plate's upper edge to the upper face of the beam: Ep1 and the left upper
    // element, and for the right beam half the difference of the two depths (it is centred on
    // the left one).
    double BeamTop(int Side) const;

protected:
    explicit TBeam2Beam(TBeam2BeamCalculatorFactory AFactory);
    TBeam2BeamCalculatorFactory Factory;

private:
    std::unique_ptr<TBeam2BeamCalculator> Calc;
    TBeam2BeamCalculator& RequireCalculator() const;
    void ArchiveSides(uint8_t Mode, TStream& Stream);
    void ArchiveSettings(uint8_t Mode, TStream& Stream);
};

class TBeam2BeamPN90 : public TBeam2Beam
{
public:
    // The server derives the rows' distribution factors itself; false uses the two sets.
    bool AutoDistributionFactors = true;
    std::array<std::unique_ptr<TCoeffsLoadPN90>, 2> DistributionFactors;

    explicit TBeam2BeamPN90(TBeam2BeamCalculatorFactory AFactory = {});
    ~TBeam2BeamPN90() override;
    std::unique_ptr<TConnection> Create() const override;

    // The base's rules, then the plate thickness, bolt distances and spacings, rows against
    // the flanges and the weld throats.
    void CheckGeometry() override;
    // Message Id of group 22 when Value < 1.5·d; whether it was added.
    bool CheckEdgeDistance(const char* Name, uint16_t Id, double Value);

    // The base part, AutoDistributionFactors, both factor sets.
    void Archive(uint8_t Mode, TStream& Stream) override;

private:
    void CheckBolts();
    void CheckBeam(int Side);
};

class TBeam2BeamEC3 : public TBeam2Beam
{
public:
    // Set by the constructor (a joint made any other way than by the code command would carry
    // zeros into the report); the report prints them, the server does not take them.
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;

    explicit TBeam2BeamEC3(TBeam2BeamCalculatorFactory AFactory = {});
    std::unique_ptr<TConnection> Create() const override;

    // The base part, then the five factors.
    void Archive(uint8_t Mode, TStream& Stream) override;
};
