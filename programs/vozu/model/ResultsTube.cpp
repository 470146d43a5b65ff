#include "ResultsTube.h"

#include <cmath>
#include <limits>
#include <stdexcept>

void TVariable::Clear()
{
    Value = 0;
    Text.clear();
}

void TCondition::Clear()
{
    Left.Clear();
    Right.Clear();
    Relation = 0;
    IsSet = false;
}

void TTubeVariable::SetReference(const std::string& Value)
{
    if (Value.size() > MaxReferenceLength)
        throw std::invalid_argument("a table reference is longer than 255 characters");
    ReferenceText = Value;
}

void TTubeVariable::ClearVariable()
{
    Clear();
    Computed = false;
    ReferenceText.clear();
    Condition.Clear();
}

std::array<TSlotVariables*, 31> TResultsTube::SlotArrays()
{
    return {&SideWallPhi, &SideWallChi, &SideWallFb, &SideWallLambda, &Beta, &Kp, &Kn, &Eta,
            &BEff, &BEOv, &BEP, &PEff, &PEffS, &BW, &ShearArea, &ShearForce, &ShearResistance,
            &BraceFailureN, &BraceFailureM, &ChordFaceN, &ChordFaceM, &PunchingN, &PunchingM,
            &ChordShearN, &SideWallN, &ChordWebN, &ChordWebM, &SideWallM, &ChordAxialN, &TransitionN, &InteractionNM};
}

void TResultsTube::Clear()
{
    TResults::Clear();
    SumX.Clear();
    SumZ.Clear();
    SumM.Clear();
    for (uint8_t* Done : {&BraceFailureNDone, &BraceFailureMDone, &ChordFaceNDone, &ChordFaceMDone,
                          &PunchingNDone, &PunchingMDone, &ChordShearDone, &SideWallNDone,
                          &ChordWebNDone, &ChordWebMDone, &SideWallMDone})
        *Done = 0;
    ForEachVariable([](TTubeVariable& V) { V.ClearVariable(); });
    InteractionN.fill({});
    InteractionM.fill({});
    BraceNEd.fill(0);
    BraceMEd.fill(0);
    N01Ed = V01Ed = M01Ed = N02Ed = V02Ed = M02Ed = 0;
}

double TubeRatio(double E, double R)
{
    if (!std::isfinite(E) || !std::isfinite(R) || !(R > 0))
        return std::numeric_limits<double>::infinity();
    return std::fabs(E) / R;
}
