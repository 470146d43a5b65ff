#include "Beam2BeamNoteEC3.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Beam2BeamNotePN90.h"
#include "Global.h"
#include "HTMLNote.h"
#include "Numbers.h"
#include "SemiRigidNoteEC3.h"
#include "Unit.h"

using namespace usterna;

namespace {

double FuOf(const TSteelMaterial* Material)
{
    const auto* EC3 = dynamic_cast<const TSteelMaterialEC3*>(Material);
    return EC3 ? EC3->Fu : 0;
}

bool Present(double Value)
{
    return std::fabs(Value) > TBeam2BeamNoteEC3::Epsilon;
}
} // namespace

TBeam2BeamNoteEC3::TBeam2BeamNoteEC3(TBeam2Beam& AJoint, bool AShortData, bool AShortWarnings,
                                     bool AShortResults)
    : TBeam2BeamNoteEC3(
          AJoint,
          ServerResultsOf<ISeRiResultsBeamBeamEC3>(AJoint, &ISeRiBeamBeam::get_ResultsEC3, "ResultsEC3"),
          AShortData, AShortWarnings, AShortResults)
{
}

TBeam2BeamNoteEC3::TBeam2BeamNoteEC3(TBeam2Beam& AJoint, vcom::ComPtr<ISeRiResultsBeamBeamEC3> AServerResults,
                                     bool AShortData, bool AShortWarnings, bool AShortResults)
    : TBeam2BeamNote(AJoint, AShortData, AShortWarnings, AShortResults),
      ServerResults(std::move(AServerResults))
{
    if (!ServerResults) throw std::invalid_argument("the EN report needs the server's results of the joint");
    SemiRigidNote = std::make_unique<TSemiRigidNoteEC3>(Note);
}

TSemiRigidNoteEC3& TBeam2BeamNoteEC3::Writer()
{
    return static_cast<TSemiRigidNoteEC3&>(*SemiRigidNote);
}

void TBeam2BeamNoteEC3::WriteLoads()
{
    TConnectionNote::WriteLoads();
    const TMendritLoads& L = Joint.JointLoads();
    WriteLoadsRows({{{0, "N{b1,Ed} =", qForce, L.NdL},
                     {0, "V{b1,Ed} =", qForce, L.VdL},
                     {0, "M{b1,Ed} =", qMoment, L.MdL},
                     {0, "N{b2,Ed} =", qForce, L.Nd},
                     {0, "V{b2,Ed} =", qForce, L.Vd},
                     {0, "M{b2,Ed} =", qMoment, L.Md}}},
                   false, 637);
}

void TBeam2BeamNoteEC3::WriteResults()
{
    TBeam2BeamNote::WriteResults();
    WriteSide(0);
    WriteSide(1);
}

void TBeam2BeamNoteEC3::WriteSide(int Side)
{
    TBeam2Beam& J = Joint;
    const size_t S = static_cast<size_t>(Side);
    // The EN forces in the axes of the beam are those of the design loads, whatever the category.
    const TBeamSideForces F = BeamSideForces(J.JointLoads(), Side, J.Angles[S], 3);
    const uint8_t Upper = J.UpperFlangeElements[S], Lower = J.LowerFlangeElements[S];
    const TProfile& Beam = *J.Beams[S];
    const double fumin = std::min(FuOf(Beam.Material.get()), FuOf(J.EndPlate->Material.get()));

    // Every value of the side's welds is read before any of its lines is written.
    const std::string What = "WeldsSide(" + std::to_string(Side + 1) + ")";
    vcom::ComPtr<ISeRiResultsWeldsEC3> WeldsPtr;
    vcom::Check(ServerResults->WeldsSide(Side + 1, WeldsPtr.Put()), What);
    if (!WeldsPtr) vcom::Check(vcom::E_POINTER, What);
    const TWeldsResultsEC3 Welds = ReadWeldsResultsEC3(*WeldsPtr.Get());
    WeldsPtr.Reset();

    Note.AddHeading(2, Side == 0 ? 217 : 218);
    Note.AddBreak();
    Note.AddChapterRes(320);
    Note.AddBreak();
    if (!ShortResults) {
        Note.AddBoldTextRes(59);
        WriteAxisForces(Side == 0 ? "b1,Ed" : "b2,Ed", Format("@a{%d}", Side + 1), F.N, F.V, F.M, F.Angle,
                        true, true, true);
        Note.AddBreak();
        TWeldAreasInputEC3 In;
        In.UpperElement = Upper;
        In.LowerElement = Lower;
        In.StiffenedUp = In.StiffenedLow = false;
        In.Beam = &Beam;
        In.BeamAngle = F.Angle;
        In.Welds = J.Welds[S].get();
        In.StiffUp = J.UpperStiffeners[S].get();
        In.StiffLow = J.LowerStiffeners[S].get();
        In.BracketUp = J.UpperBrackets[S].get();
        In.BracketLow = J.LowerBrackets[S].get();
        // The server takes the beam's whole flange width for both flange welds.
        In.beffu = In.beffl = Beam.FlangeWidth;
        Writer().WriteWeldAreas(In, Welds);
    }
    Note.AddBreak();

    for (size_t i = 0; i < Welds.Points.size(); ++i) {
        const TWeldPointEC3& P = Welds.Points[i];
        if (!Present(P.Sigma) && !Present(P.TauII)) continue;
        const int32_t Index = static_cast<int32_t>(i + 1);
        if (ShortResults)
            Writer().WriteWeldStressTable(Index, Welds, fumin, ServerGammaM2);
        else
            Writer().WriteWeldPointCheck(Index, Upper, Lower, F.N0, F.V0, F.M0, fumin, ServerGammaM2, Welds);
    }
}
