// Fixture R of the splice tests, in either code: both members IPE 270, three plates
// 270 x 130 x 10, two web plates, bolted flange plates, category A; M20 8.8 with the shank in
// the shear plane, S 235 on every part under EN 1993-1-8 (St3SX, the default, under PN-90);
// the same forces on both members, N = 0, V = 80 kN, M = 40 kNm unless given.
#pragma once

#include <memory>
#include <type_traits>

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

