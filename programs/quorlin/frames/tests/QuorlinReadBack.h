// Reading Quorlin's element frames back against the beam-to-column joint (Strevan shows the
// same frames): the rows of each frame for the shared read-back table.
#pragma once

#include "AngleFrame.h"
#include "BeamToGirderColumn.h"
#include "ColumnStiffenersFrame.h"
#include "CoverPlatesFrame.h"
#include "FinPlateFrame.h"
#include "FormReadBack.h"

namespace formtest {

inline void FinPlate(TReadBack& Table, quorlin::TToPlateFrame& F, const TBeamToGirderColumn& C)
{
    Table.Plate(*F.DimPlateFrame, "fin plate", *C.Plate);
    Table.Edit(F.DistDPlateNumEdit, "fin plate.d_p", C.PlateOffset);
    Table.Edit(F.WeldsColumnPlateNumEdit, "fin plate.a support", C.PlateSupportWeld->Throat);
    Table.Bolts(*F.BoltsWeldsFrame, "fin plate bolts", *C.PlateBolts, *C.PlateBeamWeld);
}
inline void Angles(TReadBack& Table, quorlin::TToAnglesFrame& F, const TBeamToGirderColumn& C)
{
    Table.Edit(F.AngleLengthNumEdit, "angles.l_a", C.AngleLength);
    Table.Edit(F.DistDAngleNumEdit, "angles.d_a", C.AngleOffset);
    Table.Bolts(*F.MainAngleBoltsWeldsFrame, "angle-support bolts", *C.AngleSupportBolts, *C.AngleSupportWeld);
    Table.Bolts(*F.AngleBeamBoltsWeldsFrame, "angle-beam bolts", *C.AngleBeamBolts, *C.AngleBeamWeld);
}
inline void Bracket(TReadBack& Table, quorlin::TBracketFrame& F, const TBeamToGirderColumn& C, bool Upper)
{
    const std::string Name = Upper ? "upper cover" : "lower cover";
    Table.Plate(*F.PlateFrame, Name, Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate);
    Table.Edit(F.acpNumEdit, Name + ".a support", (Upper ? C.UpperCoverSupportWeld : C.LowerCoverSupportWeld)->Throat);
    Table.Bolts(*F.BoltsWeldsFrame, Name + " bolts", Upper ? *C.UpperCoverBolts : *C.LowerCoverBolts,
                Upper ? *C.UpperCoverBeamWeld : *C.LowerCoverBeamWeld);
}
inline void WebStiffeners(TReadBack& Table, quorlin::TColumnWebStiffFrame& F, const TBeamToGirderColumn& C)
{
    const int Type = C.UpperWebStiffener == C.LowerWebStiffener ? 0 : C.UpperWebStiffener ? 1 : 2;
    Table.ComboIndex(F.TypeComboBox, "web stiffeners.type", Type);
    Table.Edit(F.tsuNumEdit, "web stiffeners.t_su", C.UpperWebStiffenerPlate->Thickness);
    Table.Edit(F.tsdNumEdit, "web stiffeners.t_sd", C.LowerWebStiffenerPlate->Thickness);
    Table.Material(*F.StiffenersMaterialFrame, "web stiffeners", *C.UpperWebStiffenerPlate->Material);
}

} // namespace formtest
