// Fixture R of the splice tests, in either code: both members IPE 270, three plates
// 270 x 130 x 10, two web plates, bolted flange plates, category A; M20 8.8 with the shank in
// the shear plane, S 235 on every part under EN 1993-1-8 (St3SX, the default, under PN-90);
// the same forces on both members, N = 0, V = 80 kN, M = 40 kNm unless given.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Mendrit.h"

template <class T> std::unique_ptr<T> SpliceFixtureR(double N = 0, double V = 80e3, double M = 40e6)
{
    auto C = std::make_unique<T>();
    constexpr bool EC3 = std::is_same_v<T, TMendritEC3>;
    for (int i = 0; i < 2; ++i)
    {
        for (auto* Pair : {&C->WebBolts, &C->UpperBolts, &C->LowerBolts})
        {
            TBolt& B = *(*Pair)[size_t(i)]->Bolt;
            B.SetDiameter(20);
            B.SetBoltClass(EC3 ? 15 : 7);
            B.StressArea();
            B.ShearPart = 0;
        }
        C->SpliceLoads().SetMemberDesign(i, N, V, M);
        C->SpliceLoads().SetMemberCharacteristic(i, N, V, M);
    }
    if constexpr (EC3)
        for (TSteelMaterial* Material : C->Materials())
            Material->SetGrade(28);
    C->UpdateGeometry();
    return C;
}


// Both members a welded I of unequal flanges: h 400, t_w 8, 200 x 20 above, 150 x 10 below
// (z_c = 146.49 from the top).
inline void UnequalWeldedI(TMendrit& C)
{
    for (auto& B : C.Beams)
    {
        B->Series = 26;
        B->Height = 400;
        B->WebThickness = 8;
        B->FlangeWidth = 200;
        B->FlangeThickness = 20;
        B->FlangeWidth2 = 150;
        B->FlangeThickness2 = 10;
        B->RootRadius = 0;
    }
}

// The fields a calculation refused, in their order; empty when it was not refused.
inline std::vector<std::string> RefusedFields(TConnection& C)
{
    std::vector<std::string> Fields;
    try
    {
        C.Calculate();
    }
    catch (const TCalculationInputError& E)
    {
        for (const TCalculationInputProblem& P : E.Problems)
            Fields.push_back(P.Field);
    }
    return Fields;
}
