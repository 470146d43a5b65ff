// The connection object of Vozu: a welded joint of up to three hollow-section braces on one
// chord (joint types K, N, X, Y and T, with gap or overlap). It holds the sections and their
// positions, the brace angles, the node geometry (eccentricity and gaps, one quantity of which
// the user fixes as the leading parameter), the chord reinforcement plates, the transverse
// plate of overlapped joints, the chord-web stiffeners of an I chord, the loads and the result
// record. Lengths in mm, angles in degrees.
//
// The braces live in slots: slot 0 holds brace 2, slot 1 brace 1, slot 2 brace 3 (the post).
// Every walk over the braces of a joint goes through ForEachBrace.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CheckInput.h"
#include "Connection.h"
#include "Plate.h"
#include "Profile.h"
#include "ResultsTube.h"
#include "TubeLoads.h"

// The support position (TConnection::SupportPosition) of the tube joint.
constexpr uint8_t spTubeJoint = 8;

// Joint types. 5 (a K joint with a post between the diagonals) and 6 (a single brace) are
// reached only through a project file.
constexpr uint8_t jtK = 0;
constexpr uint8_t jtN = 1;
constexpr uint8_t jtX = 2;
constexpr uint8_t jtY = 3;
constexpr uint8_t jtT = 4;
constexpr uint8_t jtKWithPost = 5;
constexpr uint8_t jtSingle = 6;
constexpr uint8_t MaxJointType = 6;

// The quantity the user fixes.
constexpr uint8_t lpEccentricity = 0;
constexpr uint8_t lpGap = 1;
constexpr uint8_t lpGap1 = 2;
constexpr uint8_t lpGap2 = 3;
constexpr uint8_t lpAngle1 = 4;
constexpr uint8_t lpAngle2 = 5;
constexpr uint8_t MaxLeadParameter = 5;

// Dialog strings of the node-geometry refusals.
constexpr uint16_t msgAngleOutOfRange = 9571;  // an angle outside (0°, 180°)
constexpr uint16_t msgNodeUndetermined = 9572; // the angles cannot fix the node

// Report strings of the refusals of a calculation, read in the work language.
namespace tubetext
{
constexpr uint16_t NoCheckApplies = 9581;   // no check of the program covers this joint
constexpr uint16_t OutsideScope = 9582;     // heading: outside the scope of the joint rules
constexpr uint16_t TypeNotCalculated = 9585; // joint types 5 and 6
constexpr uint16_t NegativeGap = 9586;      // a negative gap and no overlapping brace
constexpr uint16_t MomentNotCovered = 9587; // a brace moment that no check covers
constexpr uint16_t WallTooThick = 9588;     // twice the wall not below the outer dimension
constexpr uint16_t AngleRange = 9589;       // an angle outside (0°, 180°)
} // namespace tubetext

// The category of the geometry messages of the scope rules; indices 1 to 10 are the general
// rules of every chord.
constexpr uint8_t mgTubeScope = 39;

// A joint outside the scope of the hollow-section rules: what() is the heading followed by
// one line per broken rule, in the work language.
class TTubeScopeError : public TCalculationInputError
{
public:
    TTubeScopeError(std::vector<TCalculationInputProblem> AProblems, std::string AText);
    const char* what() const noexcept override { return Text.c_str(); }
    std::string Text;
};

// A geometry edit that the joint refuses; the joint is as it was before the edit. The frame
// shows the dialog string MessageId.
class TTubeGeometryError : public std::runtime_error
{
public:
    TTubeGeometryError(uint16_t AMessageId, const std::string& What)
        : std::runtime_error(What), MessageId(AMessageId)
    {
    }
    uint16_t MessageId;
};

// 2 for K, N, X; 1 for Y, T; 3 for type 5; 0 for type 6 and any other value.
uint8_t BraceCount(uint8_t JointType);
// The slot of the Index-th brace: K and X use slots 0 and 1, Y slot 0, T slot 2, N slots 0
// and 2, type 5 slots 0, 1, 2.
uint8_t BraceSlot(uint8_t JointType, int Index);
// The number shown for a slot: 2, 1, 3 for slots 0, 1, 2.
uint8_t BraceNumber(uint8_t Slot);

// Visit(Slot, Number) for every brace of the joint type, in index order.
template <class F> void ForEachBrace(uint8_t JointType, F&& Visit)
{
    for (int Index = 0; Index < BraceCount(JointType); ++Index) {
        const uint8_t Slot = BraceSlot(JointType, Index);
        Visit(Slot, BraceNumber(Slot));
    }
}

class TTube : public TConnection
{
public:
    uint8_t JointType = jtK;
    uint8_t LeadParameter = lpEccentricity;
    std::array<double, 3> Angles{45, 45, 90}; // by slot: θ2, θ1, θ3
    bool Brace1Overlaps = false;
    bool Brace2Overlaps = false;
    double Eccentricity = 1.0; // e0, chord axis to the intersection of the brace axes
    double Gap1 = 0;           // g1, derived
    double Gap2 = 0;           // g2, derived
    double Gap = 0;            // g between the toes of braces 1 and 2; negative when they overlap
    double GammaM5 = 1.0;      // divides every joint resistance
    uint8_t PostPosition = 0;  // 0 upright, 1 turned by 90 degrees
    uint8_t ChordPosition = 0;
    uint8_t Brace1Position = 0;
    uint8_t Brace2Position = 0;
    std::array<double, 3> StiffenerThickness{10, 10, 10}; // chord-web stiffener under each slot
    std::array<bool, 3> StiffenerExists{};
    double StiffenerWeld = 4.0;
    bool ToCrossPlate = false; // overlapping braces welded to CrossPlate instead of each other
    bool HorizontalReinforcement = false;
    bool VerticalReinforcement = false;

    std::unique_ptr<TProfile> Chord;
    std::array<std::unique_ptr<TProfile>, 3> Braces; // by slot
    std::unique_ptr<TPlate> HorizontalPlate;         // on the chord face ("ph")
    std::unique_ptr<TPlate> VerticalPlate;           // on the chord side walls ("pv")
    std::unique_ptr<TPlate> CrossPlate;              // between overlapping braces ("p")
    std::unique_ptr<TResultsTube> Results;           // one record, of the code class

    TTube(const TTube&) = delete;
    TTube& operator=(const TTube&) = delete;

    TTubeLoads& TubeLoads() const { return static_cast<TTubeLoads&>(*Loads); }

    // Each stores a changed value and then derives the node geometry. An edit the geometry
    // cannot take throws TTubeGeometryError and leaves every field as it was; a non-finite
    // length and a position other than 0 or 1 throw std::invalid_argument.
    void SetEccentricity(double Value);
    void SetGap(double Value);
    void SetGap1(double Value);
    void SetGap2(double Value);
    // An angle outside (0°, 180°) is refused with msgAngleOutOfRange.
    void SetAngle1(double Value);
    void SetAngle2(double Value);
    void SetChordPosition(uint8_t Value);
    void SetBrace1Position(uint8_t Value);
    void SetBrace2Position(uint8_t Value);
    void SetPostPosition(uint8_t Value);
    // Stores a changed value; nothing is derived. Above 5: std::invalid_argument.
    void SetLeadParameter(uint8_t Value);
    // Slot 1, 0 and 2 in turn; nothing is derived.
    void SetStiffenerThickness1(double Value) { StiffenerThickness[1] = Value; }
    void SetStiffenerThickness2(double Value) { StiffenerThickness[0] = Value; }
    void SetStiffenerThickness3(double Value) { StiffenerThickness[2] = Value; }
    void SetStiffenerExists1(bool Value) { StiffenerExists[1] = Value; }
    void SetStiffenerExists2(bool Value) { StiffenerExists[0] = Value; }
    void SetStiffenerExists3(bool Value) { StiffenerExists[2] = Value; }

    uint8_t BraceSlot(int Index) const { return ::BraceSlot(JointType, Index); }
    bool IsCircularBrace(uint8_t Slot) const;
    // The chord or a brace of the joint type whose h and b differ by more than 1e-12.
    bool HasRectangularMember() const;
    // h0, h1 (slot 1), h2 (slot 0), h3 (slot 2): the in-plane depths by their positions.
    double ChordDepth() const;
    double BraceDepth(uint8_t Slot) const;
    uint8_t BracePosition(uint8_t Slot) const;

    // λov in percent, or -1 where no overlap applies (K: the flagged overlapping brace, brace 2
    // winning when both are flagged; N: brace 2 on the post, always). A given Variable
    // receives the value and the formula line (empty without Units).
    double OverlapRatio(TTubeVariable* Variable = nullptr) const;

    // Recomputes e0 and the gaps of K, N and type 5 joints under the leading parameter;
    // X, Y, T and 6 keep them. All or nothing: a node the angles cannot fix, an angle outside
    // (0°, 180°) that the derivation needs, or a result that is not finite throws
    // TTubeGeometryError and leaves the joint as it was.
    void DeriveGeometry();
    // Derives, so that stale gaps never reach a check, a drawing or the geometry dialog.
    void UpdateGeometry() override { DeriveGeometry(); }
    // Clears the messages and lists every scope rule the joint breaks.
    void CheckGeometry() override;
    // The scope rules the joint breaks, as geometry messages of category 39.
    virtual std::vector<TMessageArgs> ScopeProblems() const;
    // The joint calculation: the record is emptied, the input and the scope are checked (a
    // refusal throws TCalculationInputError naming every reason and computes nothing), the
    // forces are copied, the equilibrium sums formed, the chord parameters and the checks of
    // the chord's branch computed and the ratios collected. A joint that no check covers, or
    // a brace moment that no check covers, is refused after the branch with an empty list.
    void Calculate() override;
    // What the calculation cannot work with, for the members the joint type uses.
    virtual std::vector<TCalculationInputProblem> CalculationInputProblems() const;
    // One ratio per computed resistance of slots 0, 1, 2, each slot closed by its brace's N–M
    // interaction (quadratic in the moment on a round chord, linear otherwise).
    void CollectRatios();

    std::vector<TSteelMaterial*> Materials() override;

    // The TConnection part, the sections and plates, the slot values, the node geometry and
    // the flags (CrossPlate and ToCrossPlate only after version 8, StiffenerWeld after 6).
    // Reading is strict and all or nothing: JointType above 6, LeadParameter above 5, a
    // position other than 0 or 1, a Boolean other than 0 or 1, a non-finite Double or a short
    // stream throws StreamReadError and leaves the joint as it was.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The transfer layout: neither CrossPlate, ToCrossPlate nor the code's factors.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // The result record of the code class.
    virtual std::unique_ptr<TResultsTube> CreateResults() const = 0;

protected:
    TTube();
    // The resistance checks of the chord's branch, after its chord parameters; each answer goes
    // into its flag of the record.
    virtual void RunChecks();
    // Whether resistances of members above 355 MPa are reduced by 0.9 (a seam for the tests).
    virtual bool ReducesHighStrength() const { return true; }
    // 0.9 times every computed resistance when a member's f_y is above 355 MPa.
    void ReduceHighStrength();
    // The stored fields of From become this joint's; the record and the messages stay.
    // Transfer leaves out what the transfer layout does not hold.
    virtual void TakeStoredFields(TTube& From, bool Transfer);
    // The code class's own stored fields, after the joint's.
    virtual void ArchiveCodeFields(uint8_t, TStream&) {}

private:
    void RoundChordScope(const std::function<void(const TMessageArgs&)>& Add, bool Overlapped) const;
    void RectangularChordScope(const std::function<void(const TMessageArgs&)>& Add, bool Overlapped) const;
    void IChordScope(const std::function<void(const TMessageArgs&)>& Add, bool Overlapped) const;
    void ArchiveFields(uint8_t Mode, TStream& Stream);
    std::unique_ptr<TTube> Fresh() const;
    // Stores Value in Field and derives; on a refusal Field gets its old value back.
    template <class T> void SetAndDerive(T& Field, T Value);
};

class TTubeEC3 : public TTube
{
public:
    double GammaM0 = 1.0;
    double GammaM1 = 1.0;
    double GammaM2 = 1.25;
    double GammaM3 = 1.25;    // not stored
    double GammaM3ser = 1.1;  // not stored

    // The default K joint: an RHS 150x100x4 chord, three RHS 90x50x5 braces, the three
    // plates and e0 0.
    TTubeEC3();
    std::unique_ptr<TConnection> Create() const override;
    std::unique_ptr<TResultsTube> CreateResults() const override;
    // The joint's problems and a γM0 not above zero.
    std::vector<TCalculationInputProblem> CalculationInputProblems() const override;

protected:
    void TakeStoredFields(TTube& From, bool Transfer) override;
    // γM0, γM1, γM2, γM5, without a version gate.
    void ArchiveCodeFields(uint8_t Mode, TStream& Stream) override;
};
