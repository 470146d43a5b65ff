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
    bool IsBoltedSplice() const { return JointType == jtSplice && Fastening == fsBolted; }
    bool IsWeldedSplice() const { return JointType == jtSplice && Fastening == fsWelded; }
    bool IsFront() const { return JointType == jtFront; }

protected:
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
    void Calculate() override;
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
    void Calculate() override;
};
