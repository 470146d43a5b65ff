// The connection object of Mendrit: a splice of two beams (member 0 on the left, member 1 on
// the right) that meet end to end with a gap, joined by a web cover plate across both webs
// and, optionally, an upper and a lower flange cover plate across both flanges. Each plate is
// bolted or welded to each member on its own. Fields of two elements are indexed by member.
// Lengths in mm, forces in N, moments in N*mm.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "BeamCalcEC3.h"
#include "BeamCalcPN90.h"
#include "BoltsGroup.h"
#include "CheckInput.h"
#include "CheckInputParts.h"
#include "Connection.h"
#include "Loads.h"
#include "Plate.h"
#include "Profile.h"
#include "ResultsMendrit.h"
#include "Weld.h"

// The support position of a splice (TConnection::SupportPosition).
constexpr uint8_t spSplice = 5;
// The highest category a splice is calculated for (A to C).
constexpr uint8_t MaxSpliceCategory = 2;

// How a cover plate is joined to a member (WebJoint, UpperJoint, LowerJoint).
constexpr uint8_t jtBolted = 0;
constexpr uint8_t jtWelded = 1;

// Message groups of the detailing rules (TMessageArgs::Category).
constexpr uint8_t mgSpliceBase = 15; // the fit of the plates on the section, both codes
constexpr uint8_t mgSplicePN90 = 16; // bolt spacings and weld throats of the web plate
constexpr uint8_t mgSpliceEC3 = 17;  // bolt spacings of the web plate

class TMendrit : public TConnection
{
public:
    template <class T>
    using TPair = std::array<T, 2>;

    // --- the user's choices, in declaration order ------------------------------------------
    bool FlangePlates = true;      // the upper and lower flange cover plates are present
    bool OneSidedWebPlate = false; // one web plate on one side; false: a plate on each side
    double Gap = 10;               // s, clear gap between the beam ends
    double Level = 0;              // l, stored and carried over; no check reads it
    bool WebPlateCentred = false;
    bool UpperPlateCentred = false;
    bool LowerPlateCentred = false;
    bool ReservedFlag = false;     // stored and carried over; nothing reads it
    double WebPlateOffset = 70;    // d_pw, beam top to the upper edge of the web plate
    double UpperPlateOffset = 0;   // d_pu
    double LowerPlateOffset = 0;   // d_pd

    // --- the parts, created in the classes of the design code ------------------------------
    TPair<std::unique_ptr<TProfile>> Beams;
    TPair<std::unique_ptr<TBoltsGroup>> WebBolts, UpperBolts, LowerBolts;
    TPair<std::unique_ptr<TFilletWeld>> WebWelds, UpperWelds, LowerWelds;
    TPair<uint8_t> WebJoint{}, UpperJoint{}, LowerJoint{}; // jtBolted or jtWelded
    // Length along the beams, Height across them (a flange plate's width), Thickness.
    std::unique_ptr<TPlate> WebPlate, UpperPlate, LowerPlate;

    ~TMendrit() override;

    // The project layout: the connection base, per member the section, the three bolt groups
    // and the three weld groups, the three plates, WebPlateOffset, the flange offsets and the
    // centring flags (files after version 1), FlangePlates, OneSidedWebPlate, Gap, Level,
    // ReservedFlag (files after version 2), per member the three joint bytes. Reading is
    // strict: a category above MaxSpliceCategory, a joint byte other than 0/1, a Boolean
    // other than 0/1 and a non-finite Double throw StreamReadError naming the field. Any
    // Mode other than 0 and 1 is only passed on to the parts.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The in-memory layout of a design-code switch: the same fields with every gated field
    // present, ReservedFlag included, the parts by their own transfer layouts. The partial
    // factors of the EN 1993-1-8 class do not cross.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // Clears the messages and adds the rules common to both codes (member 0 only).
    void CheckGeometry() override;
    void Calculate() override = 0;
    // For both members: each plate's end weld as long as the plate is high, its side welds
    // (plate length - gap)/2; throats untouched, whatever the joint.
    void UpdateGeometry() override;

    // The two sections and the three plates.
    std::vector<TSteelMaterial*> Materials() override;

    // The result record of the code class in its base class.
    virtual TResultsMendrit& BaseResults() const = 0;

    // Whether the web plate, or with FlangePlates a flange plate, is bolted (welded) to the
    // member. A member other than 0 or 1 throws std::out_of_range.
    bool HasBoltedJoint(int Member) const;
    bool HasWeldedJoint(int Member) const;

    TMendritLoads& SpliceLoads() const { return static_cast<TMendritLoads&>(*Loads); }

    // a12 = h_pw - ((rows - 1)*a + a1) and a22 = (l_pw - s)/2 - ((cols - 1)*a3 + a2) of the web
    // bolt group of a member: the distances to the plate's lower edge and to the beam end.
    double WebBoltsBottomDistance(int Member) const;
    double WebBoltsEndDistance(int Member) const;

protected:
    // Adds the strengths of one part's material that the code's checks read.
    using TStrengthsCheck = std::function<void(TInputProblems&, const TSteelMaterial*)>;
    // The input check both codes share: the loads, gap, plates, sections, the used bolt
    // groups and welds of each member; a web group of fewer than two bolts and bolted flange
    // plates on a section other than I, H or channel are refused too.
    std::vector<TCalculationInputProblem> SpliceInputProblems(const inputparts::TBoltLabels& Labels,
                                                              const TStrengthsCheck& Strengths) const;
    // Both codes start a member alike: its forces into the record, and with flange plates its
    // moments shared between the web (by the web's part of I_y) and the flanges.
    void ShareMemberForces(int Member, TResultsMendrit& R) const;

    // The connection base, the defaults of the own fields and the loads; the code class
    // creates the parts and then calls InitParts.
    TMendrit();
    void InitParts();

private:
    template <class TVisit> void VisitParts(TVisit&& Visit);
};

// The splice by PN-90/B-03200.
class TMendritPN90 : public TMendrit
{
public:
    std::unique_ptr<TBeamCalcPN90> Calc;
    std::unique_ptr<TResultsMendritPN90> Results;

    TMendritPN90();
    ~TMendritPN90() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsMendrit& BaseResults() const override { return *Results; }

    // The common rules, then the web-plate bolt spacings or weld throats of both members.
    void CheckGeometry() override;
    // Refuses input it cannot calculate (TCalculationInputError, results cleared, the splice
    // unchanged); otherwise splits each member's forces between web and flanges and checks
    // every bolt group, weld group, cover plate, beam web and block of both members.
    void Calculate() override;
    // Every field the calculation cannot work with, each named after its member
    // ("Member 0: WebBolts.Rows"); empty for calculable input.
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

private:
    void CalculateMember(int Member);
};

// The splice by EN 1993-1-8, with its five partial factors.
class TMendritEC3 : public TMendrit
{
public:
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;
    double GammaM3ser = 1.1;
    std::unique_ptr<TBeamCalcEC3> Calc;
    std::unique_ptr<TResultsMendritEC3> Results;

    TMendritEC3();
    ~TMendritEC3() override;

    std::unique_ptr<TConnection> Create() const override;
    TResultsMendrit& BaseResults() const override { return *Results; }

    // The base layout, then the five factors (no gate); a factor that is not positive and
    // finite is refused on reading.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The common rules, then the web-plate bolt spacings of both members.
    void CheckGeometry() override;
    // As the PN-90/B-03200 class: input it cannot calculate is refused first; then the web and
    // flange checks of both members with the five factors' roles of the code.
    void Calculate() override;
    // The shared input check and the partial factors.
    std::vector<TCalculationInputProblem> CalculationInputProblems() const;

private:
    void CalculateMember(int Member);
};
