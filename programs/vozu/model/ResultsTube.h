// The result record of a hollow-section joint: one named variable per quantity and per brace
// slot, each with its value, its formula line in the report mark-up, whether the last
// calculation computed it and the table of the code it cites; and the ratio list of TResults.
// Internal units (mm, N, N·mm, MPa). The record is never stored.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Results.h"

class TVariable
{
public:
    virtual ~TVariable() = default;
    double Value = 0;
    std::string Text; // one formula line in the report mark-up

    virtual void Clear();
};

// A validity limit of a check: Left stands in Relation to Right (1 >, 2 >=, 3 <, 4 <=).
class TCondition
{
public:
    TVariable Left;
    TVariable Right;
    uint8_t Relation = 0;
    bool IsSet = false;

    void Clear();
};

class TTubeVariable : public TVariable
{
public:
    static constexpr size_t MaxReferenceLength = 255;

    bool Computed = false;
    // The table of the code the check cites ("7.10"); at most MaxReferenceLength characters.
    const std::string& Reference() const { return ReferenceText; }
    void SetReference(const std::string& Value);
    TCondition Condition;

    // Clear, Computed false, Reference empty, the condition cleared.
    void ClearVariable();

private:
    std::string ReferenceText;
};

using TSlotVariables = std::array<TTubeVariable, 3>;

class TResultsTube : public TResults
{
public:
    // The equilibrium sums of the node.
    TVariable SumX;
    TVariable SumZ;
    TVariable SumM;

    TTubeVariable ChordStress;      // σ0,Ed of a rectangular hollow or I chord
    TTubeVariable ChordPreStress;   // σp,Ed of a circular hollow chord
    TTubeVariable Gamma;            // γ
    TTubeVariable Kg;               // k_g
    TTubeVariable Alpha;            // α of the chord shear area
    TTubeVariable LambdaOv;         // λov
    TTubeVariable Np;               // n_p
    TTubeVariable ChordStressRatio; // n
    // The reduction of every resistance when a member's f_y is above 355 MPa: its value and
    // the line that names the rule.
    TTubeVariable HighStrengthFactor;

    // By brace slot.
    TSlotVariables SideWallPhi;
    TSlotVariables SideWallChi;
    TSlotVariables SideWallFb;
    TSlotVariables SideWallLambda;
    TSlotVariables Beta;
    TSlotVariables Kp;
    TSlotVariables Kn;
    TSlotVariables Eta;
    TSlotVariables BEff;
    TSlotVariables BEOv;
    TSlotVariables BEP;
    TSlotVariables PEff;
    TSlotVariables PEffS;
    TSlotVariables BW;
    TSlotVariables ShearArea;
    TSlotVariables ShearForce;
    TSlotVariables ShearResistance;
    TSlotVariables BraceFailureN;
    TSlotVariables BraceFailureM;
    TSlotVariables ChordFaceN;
    TSlotVariables ChordFaceM;
    TSlotVariables PunchingN;
    TSlotVariables PunchingM;
    TSlotVariables ChordShearN;
    TSlotVariables SideWallN;
    TSlotVariables ChordWebN;
    TSlotVariables ChordWebM;
    TSlotVariables SideWallM;
    TSlotVariables ChordAxialN;
    TSlotVariables TransitionN;
    // The N–M interaction of each brace, counted with the resistances of its slot; the names
    // of the governing axial and moment checks ("ChordFaceN", "PunchingM") for the report.
    TSlotVariables InteractionNM;
    std::array<std::string, 3> InteractionN;
    std::array<std::string, 3> InteractionM;

    // The number of braces each check group computed in the last calculation (0: none).
    uint8_t BraceFailureNDone = 0;
    uint8_t BraceFailureMDone = 0;
    uint8_t ChordFaceNDone = 0;
    uint8_t ChordFaceMDone = 0;
    uint8_t PunchingNDone = 0;
    uint8_t PunchingMDone = 0;
    uint8_t ChordShearDone = 0;
    uint8_t SideWallNDone = 0;
    uint8_t ChordWebNDone = 0;
    uint8_t ChordWebMDone = 0;
    uint8_t SideWallMDone = 0;

    // The forces the calculation works with, by slot, and at the chord ends (N, N·mm).
    std::array<double, 3> BraceNEd{};
    std::array<double, 3> BraceMEd{};
    double N01Ed = 0;
    double V01Ed = 0;
    double M01Ed = 0;
    double N02Ed = 0;
    double V02Ed = 0;
    double M02Ed = 0;

    // The ratios, the sums, the counters, every variable and the forces.
    void Clear() override;

    // Every single and every per-slot variable, for the loops that treat them alike.
    template <class F> void ForEachVariable(F&& Visit)
    {
        for (TTubeVariable* V : {&ChordStress, &ChordPreStress, &Gamma, &Kg, &Alpha, &LambdaOv, &Np,
                                 &ChordStressRatio, &HighStrengthFactor})
            Visit(*V);
        for (TSlotVariables* A : SlotArrays())
            for (TTubeVariable& V : *A)
                Visit(V);
    }

private:
    std::array<TSlotVariables*, 31> SlotArrays();
};

class TResultsTubeEC3 : public TResultsTube
{
};

// The utilisation |E|/R of an action against a resistance; +∞ (a failed check) unless R is
// finite and above zero and E is finite.
double TubeRatio(double E, double R);
