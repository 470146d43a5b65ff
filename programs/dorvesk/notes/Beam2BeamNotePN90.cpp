#include "Beam2BeamNotePN90.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "BeamBeamSemiRigidNotePN90.h"
#include "Global.h"
#include "HTMLNote.h"
#include "Numbers.h"
#include "Unit.h"

using namespace usterna;

namespace {
constexpr uint8_t CategoryD = 3;
constexpr uint8_t CategoryE = 4;
constexpr uint8_t CategoryF = 5;

bool Above(double Value)
{
    return Value > TBeam2BeamNotePN90::Epsilon;
}
bool Present(double Value)
{
    return std::fabs(Value) > TBeam2BeamNotePN90::Epsilon;
}

double ReadDouble(ISeRiResultsBoltsPN90& B, HRESULT (ISeRiResultsBoltsPN90::*Get)(double*), const char* What)
{
    double Value = 0;
    vcom::Check((B.*Get)(&Value), What);
    return Value;
}

double FdOf(const TSteelMaterial* Material)
{
    const auto* PN90 = dynamic_cast<const TSteelMaterialPN90*>(Material);
    return PN90 ? PN90->Fd : 0;
}

// A side's result object, checked: the server numbers the sides 1 and 2.
template <class I>
vcom::ComPtr<I> SideResult(ISeRiBeamBeamResultsPN90& R,
                           HRESULT (ISeRiBeamBeamResultsPN90::*Get)(int32_t, I**), int Side, const char* Name)
{
    const std::string What = std::string(Name) + "(" + std::to_string(Side + 1) + ")";
    vcom::ComPtr<I> Out;
    vcom::Check((R.*Get)(Side + 1, Out.Put()), What);
    if (!Out) vcom::Check(vcom::E_POINTER, What);
    return Out;
}
} // namespace

TBeamSideForces BeamSideForces(const TMendritLoads& Loads, int Side, double Angle, uint8_t Category)
{
    const TMemberForces F = Loads.MemberForces(Side);
    TBeamSideForces S;
    S.N = F.Design.N;
    S.V = F.Design.V;
    S.M = F.Design.M;
    S.Nk = F.Characteristic.N;
    S.Vk = F.Characteristic.V;
    S.Mk = F.Characteristic.M;
    S.Angle = Angle;
    const double Radians = Angle * std::numbers::pi / 180;
    const double s = std::sin(Radians), c = std::cos(Radians);
    S.N0 = S.N * c + S.V * s;
    S.V0 = -S.N * s + S.V * c;
    S.M0 = S.M;
    S.N0k = S.Nk * c + S.Vk * s;
    S.V0k = -S.Nk * s + S.Vk * c;
    S.M0k = S.Mk;
    const bool E = Category == CategoryE;
    S.N0c = E ? S.N0k : S.N0;
    S.V0c = E ? S.V0k : S.V0;
    S.M0c = E ? S.M0k : S.M0;
    return S;
}

TBeam2BeamNotePN90::TBeam2BeamNotePN90(TBeam2Beam& AJoint, bool AShortData, bool AShortWarnings,
                                       bool AShortResults)
    : TBeam2BeamNotePN90(
          AJoint,
          ServerResultsOf<ISeRiBeamBeamResultsPN90>(AJoint, &ISeRiBeamBeam::get_ResultsPN90, "ResultsPN90"),
          AShortData, AShortWarnings, AShortResults)
{
}

TBeam2BeamNotePN90::TBeam2BeamNotePN90(TBeam2Beam& AJoint,
                                       vcom::ComPtr<ISeRiBeamBeamResultsPN90> AServerResults, bool AShortData,
                                       bool AShortWarnings, bool AShortResults)
    : TBeam2BeamNote(AJoint, AShortData, AShortWarnings, AShortResults),
      ServerResults(std::move(AServerResults))
{
    if (!ServerResults)
        throw std::invalid_argument("the PN-90 report needs the server's results of the joint");
    SemiRigidNote = std::make_unique<TBeamBeamSemiRigidNotePN90>(Note);
}

TBeamBeamSemiRigidNotePN90& TBeam2BeamNotePN90::Writer()
{
    return static_cast<TBeamBeamSemiRigidNotePN90&>(*SemiRigidNote);
}

void TBeam2BeamNotePN90::WriteLoads()
{
    TConnectionNote::WriteLoads();
    const TMendritLoads& L = Joint.JointLoads();
    const bool Bolted = Joint.JointKind == jkBolted;
    Note.AddBoldText(LoadNoteString(256));
    WriteLoadsRows({{{54, "N{dL} =", qForce, L.NdL},
                     {55, "V{dL} =", qForce, L.VdL},
                     {56, "M{dL} =", qMoment, L.MdL},
                     {54, "N{dP} =", qForce, L.Nd},
                     {55, "V{dP} =", qForce, L.Vd},
                     {56, "M{dP} =", qMoment, L.Md}}},
                   true, Bolted ? 1551 : 1559);
    if (Joint.Category != CategoryE) return;
    Note.AddBreak();
    Note.AddBoldText(LoadNoteString(257));
    WriteLoadsRows({{{54, "N{kL} =", qForce, L.NkL},
                     {55, "V{kL} =", qForce, L.VkL},
                     {56, "M{kL} =", qMoment, L.MkL},
                     {54, "N{kP} =", qForce, L.Nk},
                     {55, "V{kP} =", qForce, L.Vk},
                     {56, "M{kP} =", qMoment, L.Mk}}},
                   true, Bolted ? 1552 : 1560);
    Note.AddBreak();
}

void TBeam2BeamNotePN90::WriteResults()
{
    uint16_t BoltCount = 0;
    for (int32_t i = 0; i < Joint.Bolts->BoltsInRow.Count(); ++i)
        BoltCount = static_cast<uint16_t>(BoltCount + Joint.Bolts->BoltsInRow.GetItem(i));
    TBeam2BeamNote::WriteResults();
    WriteSide(0, BoltCount);
    WriteSide(1, BoltCount);
}

void TBeam2BeamNotePN90::WriteSide(int Side, uint16_t BoltCount)
{
    TBeam2Beam& J = Joint;
    const size_t S = static_cast<size_t>(Side);
    const uint8_t Category = J.Category;
    const bool E = Category == CategoryE;
    const bool Short = ShortResults;
    const TBeamSideForces F = BeamSideForces(J.JointLoads(), Side, J.Angles[S], Category);
    const std::string DesignIndex = Side == 0 ? "dL" : "dP";
    const std::string CheckIndex = E ? (Side == 0 ? "kL" : "kP") : DesignIndex;
    const double Nc = E ? F.Nk : F.N, Vc = E ? F.Vk : F.V, Mc = E ? F.Mk : F.M;
    const std::string AngleName = Format("@a{%d}", Side + 1);
    const uint8_t Upper = J.UpperFlangeElements[S], Lower = J.LowerFlangeElements[S];
    TProfile& Beam = *J.Beams[S];
    const TBracket& BracketUp = *J.UpperBrackets[S];
    const TBracket& BracketLow = *J.LowerBrackets[S];
    auto DesignForces = [&](bool N, bool V, bool M) {
        WriteAxisForces(DesignIndex, AngleName, F.N, F.V, F.M, F.Angle, N, V, M);
    };
    auto CheckForces = [&](bool N, bool V, bool M) {
        WriteAxisForces(CheckIndex, AngleName, Nc, Vc, Mc, F.Angle, N, V, M);
    };
    TBeamBeamSemiRigidNotePN90& W = Writer();

    Note.AddHeading(2, Side == 0 ? 217 : 218);
    Note.AddBreak();

    if (J.JointKind == jkBolted) {
        auto& Bolts = dynamic_cast<THalvunoBoltsPN90&>(*J.Bolts);
        const uint16_t RowCount = Bolts.Rows;
        auto BoltResultsPtr =
            SideResult(*ServerResults.Get(), &ISeRiBeamBeamResultsPN90::BoltsSide, Side, "BoltsSide");
        ISeRiResultsBoltsPN90& B = *BoltResultsPtr.Get();

        Note.AddChapterRes(312);
        Note.AddBreak();
        if (!Short)
            W.WriteBeamBeamBoltResistances(Category, Bolts, FdOf(J.EndPlate->Material.get()),
                                           J.EndPlate->Thickness, B);
        Note.AddBreak();
        Note.AddBreak();

        // Bolt shear, by the shear of the second group's forces.
        Note.AddChapterRes(308);
        Note.AddBreak();
        W.WriteJointShearCheck(false, Short, B, BoltCount, F.V0c);
        Note.AddBreak();

        // End plate.
        {
            auto PlateResults =
                SideResult(*ServerResults.Get(), &ISeRiBeamBeamResultsPN90::PlateSide, Side, "PlateSide");
            Note.AddChapterRes(305);
            if (Short)
                W.WriteEndPlateThicknessShort(*PlateResults.Get());
            else
                W.WriteEndPlateThickness(*J.EndPlate, Bolts, *PlateResults.Get());
            Note.AddBreak();
        }

        // Tension.
        if ((E && Above(F.N0k)) || (!E && Above(F.N0))) {
            Note.AddChapterRes(307);
            Note.AddBreak();
            Note.AddHeading(3, 254);
            if (Category != CategoryF) {
                if (Short) {
                    W.WriteJointAxialDesignCheckShort(B, F.N0);
                } else {
                    DesignForces(true, false, false);
                    Note.AddBreak();
                    W.WriteJointAxialDesignCheck(RowCount, Upper, F.N0, F.M0, Lower, B);
                }
                Note.AddBreak();
            }
            if (Category != CategoryD) {
                if (E) Note.AddHeading(3, 255);
                if (Short) {
                    W.WriteJointAxialCheckShort(Category, B, F.N0c);
                } else {
                    CheckForces(true, false, false);
                    Note.AddBreak();
                    W.WriteJointAxialCheck(Category, RowCount, F.N0c, F.M0c, Upper, Lower, B);
                }
                Note.AddBreak();
            }
        }

        // Bending; the flange in tension tells whether a stiffener helps the bolts there.
        bool TensionStiffener = false;
        if ((E && Present(F.M0k)) || (!E && Present(F.M0))) {
            Note.AddChapterRes(306);
            Note.AddHeading(3, 254);
            if (Category != CategoryF) {
                if (Short) {
                    W.WriteJointMomentDesignCheckShort(B, F.M0);
                } else {
                    DesignForces(false, false, true);
                    Note.AddBreak();
                    W.WriteJointMomentDesignCheck(RowCount, Upper, F.M0, F.Angle, Lower, BracketUp,
                                                  BracketLow, Beam, B);
                }
            }
            if (E) Note.AddHeading(3, 255);
            if (Category != CategoryD) {
                if (Short) {
                    W.WriteJointMomentCheckShort(Category, B, F.M0c);
                } else {
                    Note.AddBreak();
                    CheckForces(false, false, true);
                    TensionStiffener = (Above(F.M0c) ? Upper : Lower) == feStiffener;
                    W.WriteJointMomentCheck(Category, RowCount, TensionStiffener, F.M0c, F.Angle, Upper,
                                            Lower, Beam, B);
                    Note.AddBreak();
                    Note.AddBreak();
                }
            }
        }

        // Tension with bending.
        const bool DesignNM = Present(F.M0) && Above(F.N0);
        if ((!E && DesignNM) || (E && Present(F.M0k) && Above(F.N0k))) {
            Note.AddChapterRes(309);
            if (DesignNM) {
                Note.AddHeading(3, 254);
                if (!Short) {
                    DesignForces(true, true, true);
                    Note.AddBreak();
                }
                W.WriteAxialMomentCheck(Short, B, F.N0, F.M0);
                Note.AddBreak();
            }
            if (Category != CategoryD) {
                Note.AddHeading(3, 255);
                if (!Short) {
                    CheckForces(true, true, true);
                    Note.AddBreak();
                }
                W.WriteAxialMomentServiceCheck(Short, B, F.N0c, F.M0c);
                Note.AddBreak();
            }
        }

        // Bolts in tension and shear.
        const bool DesignTS = Above(ReadDouble(B, &ISeRiResultsBoltsPN90::get_Std, "Bolts.Std")) &&
                              Above(ReadDouble(B, &ISeRiResultsBoltsPN90::get_Svd, "Bolts.Svd"));
        const bool CharacteristicTS = Above(ReadDouble(B, &ISeRiResultsBoltsPN90::get_Stk, "Bolts.Stk")) &&
                                      Above(ReadDouble(B, &ISeRiResultsBoltsPN90::get_Svk, "Bolts.Svk"));
        if (DesignTS || CharacteristicTS) {
            Note.AddChapterRes(310);
            if (DesignTS) {
                Note.AddHeading(3, 254);
                if (Category != CategoryF) {
                    if (Short) {
                        W.WriteTensionShearCheckShort(B);
                    } else {
                        DesignForces(true, true, true);
                        Note.AddBreak();
                        W.WriteTensionShearCheck(RowCount, BoltCount, F.N0, F.V0, F.M0, B);
                    }
                }
                Note.AddBreak();
            }
            if (CharacteristicTS && E) Note.AddHeading(3, 255);
            if ((Category == CategoryF && DesignTS) || (E && CharacteristicTS)) {
                if (Short) {
                    W.WriteRowTensionShearCheckShort(Category, B);
                } else {
                    CheckForces(true, true, true);
                    Note.AddBreak();
                    W.WriteRowTensionShearCheck(Category, RowCount, B, Beam, F.Angle, F.M0c, F.V0c, F.N0c,
                                                TensionStiffener, BoltCount);
                }
                Note.AddBreak();
            }
        }
    }

    // Welds, for both joint kinds.
    auto WeldResultsPtr =
        SideResult(*ServerResults.Get(), &ISeRiBeamBeamResultsPN90::WeldsSide, Side, "WeldsSide");
    ISeRiResultsWeldsPN90& Wr = *WeldResultsPtr.Get();
    Note.AddChapterRes(320);
    Note.AddBreak();
    const double fdmin = std::min(FdOf(Beam.Material.get()), FdOf(J.EndPlate->Material.get()));
    if (!Short) {
        Note.AddBoldTextRes(59);
        DesignForces(true, true, true);
        Note.AddBreak();
        W.WriteWeldGroupProperties(Upper, Lower, true, true, true, true, F.Angle, Beam, *J.Welds[S],
                                   *J.UpperStiffeners[S], *J.LowerStiffeners[S], BracketUp, BracketLow,
                                   Beam.FlangeWidth, Beam.FlangeWidth, BracketUp.bf, BracketLow.bf, Wr);
    }
    Note.AddBreak();

    int32_t Count = 0;
    vcom::Check(Wr.get_PointsCount(&Count), "Welds.PointsCount");
    if (Count < 0) {
        ReportWarning("The calculation server gave " + std::to_string(Count) +
                      " weld check points; the report prints none.");
        Count = 0;
    }
    for (int32_t i = 1; i <= Count; ++i) {
        const std::string What = "Welds.Points(" + std::to_string(i) + ")";
        vcom::ComPtr<ISeRiResultsWeldsInPointPN90> Point;
        vcom::Check(Wr.Points(i, Point.Put()), What);
        if (!Point) vcom::Check(vcom::E_POINTER, What);
        double Sigma = 0, TauII = 0;
        vcom::Check(Point->get_Sigma(&Sigma), "Point.Sigma");
        vcom::Check(Point->get_TauII(&TauII), "Point.TauII");
        Point.Reset();
        if (!Present(Sigma) && !Present(TauII)) continue;
        if (Short)
            W.WriteWeldPointCheckShort(i, Wr, fdmin);
        else
            W.WriteWeldPointCheck(i, Upper, Lower, Wr, fdmin, F.M0, F.V0, F.N0);
    }
}
