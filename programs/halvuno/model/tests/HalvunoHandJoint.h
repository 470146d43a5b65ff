// The hand-worked joint of the server's tests built through the model, for the tests of the
// joint and of its report.
#pragma once

#include <type_traits>

#include "Halvuno.h"
#include "HalvunoLoads.h"

// The bolt rows of the hand-worked joint, which the beam-to-beam joint of the server's tests
// shares: three rows of two M20 of the class index given (8.8 of the code) with the shank in
// the shear plane, a1 40, spacings 80/180, w1 70.
inline void MakeHandBoltRows(THalvunoBolts& B, uint8_t EightEight)
{
    B.Bolt->SetDiameter(20);
    B.Bolt->SetBoltClass(EightEight);
    B.Bolt->StressArea(); // the area of M20 stored with it, as the bolt page takes it
    B.Bolt->ShearPart = 0;
    B.SetRowCount(3);
    B.A1 = 40;
    B.W1 = 70;
    B.RowSpacings.SetItem(0, 80);
    B.RowSpacings.SetItem(1, 180);
}

// The hand-worked joint of the server's tests built through the model: an IPE 300 on the
// flange of an HEB 300 in St3SX (f_d 215 for the 10.7 mm beam flange, 205 for the 19 mm
// column flange and the 20 mm plate), plate 135 x 20, projections 70/20 (h_p 390), three rows
// of two M20 8.8 with the shank in the shear plane at a1 40, spacings 80/180, w1 70; af 7,
// aw 5; category D, static, automatic factors; Md 100 kN·m, Vd 100 kN, Nd 0.
template <class TJoint> void MakeHandJoint(TJoint& J)
{
    J.Beam->SetHeight(300);
    J.Beam->SetFlangeWidth(150);
    J.Beam->SetWebThickness(7.1);
    J.Beam->SetFlangeThickness(10.7);
    J.Beam->SetRootRadius(15);
    J.Beam->Material->SetThickness(10.7);
    J.Column->SetHeight(300);
    J.Column->SetFlangeWidth(300);
    J.Column->SetWebThickness(11);
    J.Column->SetFlangeThickness(19);
    J.Column->SetRootRadius(27);
    J.Column->Material->SetThickness(19);
    J.Plate->SetPlateLength(135);
    J.Plate->SetPlateThickness(20);
    J.ep1 = 70;
    J.ep2 = 20;
    J.Category = 3;
    // 8.8 of each code's rows: PN-90 830/660 above M16, EN 800/640.
    MakeHandBoltRows(*J.Bolts, std::is_same_v<TJoint, THalvunoPN90> ? 7 : 15);
    J.Welds->af = 7;
    J.Welds->aw = 5;
    THalvunoLoads& L = J.HalvunoLoads();
    L.Md = 100e6;
    L.Vd = 100e3;
    L.Nd = 0;
    L.Nk = L.Vk = L.Mk = 0;
}

// The EN joint of the same hand-worked joint in S235 throughout, f_y 235 also in the thicker
// bands, as the server's EN hand joint.
inline void SetS235(THalvunoEC3& J)
{
    for (TSteelMaterial* M : {J.Beam->Material.get(), J.Column->Material.get(), J.Plate->Material.get()}) {
        M->SetGrade(28);
        auto& S = static_cast<TSteelMaterialEC3&>(*M);
        S.Fy = 235;
        S.Fu = 360;
    }
}
inline void MakeHandJointEC3(THalvunoEC3& J)
{
    MakeHandJoint(J);
    SetS235(J);
}
