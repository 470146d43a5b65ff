#include "HalvunoNotePN90.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Global.h"
#include "Numbers.h"
#include "SemiRigidNotePN90Internal.h"
#include "SteelMaterial.h"
#include "Unit.h"

using namespace semirigidpn90;
using namespace usterna;

namespace {
// A sub-object of the server's results; the reference is the caller's.
template <class I, class Owner>
vcom::ComPtr<I> Sub(Owner& Parent, HRESULT (Owner::*Get)(I**), const char* What)
{
    vcom::ComPtr<I> Result;
    vcom::Check((Parent.*Get)(Result.Put()), What);
    return Result;
}

TSemiRigidNotePN90& InstallWriter(std::unique_ptr<TSemiRigidNote>& Slot, THTMLNote& Note)
{
    auto Writer = std::make_unique<TSemiRigidNotePN90>(Note);
    TSemiRigidNotePN90& Ref = *Writer;
    Slot = std::move(Writer);
    return Ref;
}
} // namespace

double THalvunoNotePN90::DesignStrength(const TSteelMaterial* Material)
{
    return static_cast<const TSteelMaterialPN90&>(*Material).Fd;
}

THalvunoNotePN90::THalvunoNotePN90(THalvunoPN90& AJoint, bool AShortData, bool AShortWarnings,
                                   bool AShortResults)
    : THalvunoNote(AJoint, AShortData, AShortWarnings, AShortResults), PN90(AJoint),
      Sections(InstallWriter(SectionWriter, Note)),
      ResultsPN90(Sub(*Server.Get(), &ISeRiQuorlin::get_ResultsPN90, "ISeRiQuorlin.ResultsPN90"))
{
}

THalvunoNotePN90::TAxisForces THalvunoNotePN90::AxisForces() const
{
    const THalvunoLoads& L = PN90.HalvunoLoads();
    const double a = PN90.Angle * std::numbers::pi / 180, s = std::sin(a), c = std::cos(a);
    TAxisForces F;
    F.N0d = L.Nd * c + L.Vd * s;
    F.V0d = -L.Nd * s + L.Vd * c;
    F.M0d = L.Md;
    F.N0k = L.Nk * c + L.Vk * s;
    F.V0k = -L.Nk * s + L.Vk * c;
    F.M0k = L.Mk;
    const bool E = PN90.Category == 4;
    F.N0 = E ? F.N0k : F.N0d;
    F.V0 = E ? F.V0k : F.V0d;
    F.M0 = E ? F.M0k : F.M0d;
    return F;
}

void THalvunoNotePN90::AxisLines(bool Characteristic, bool WriteN, bool WriteV, bool WriteM)
{
    const THalvunoLoads& L = PN90.HalvunoLoads();
    if (Characteristic)
        WriteAxisForces("k", "@a", L.Nk, L.Vk, L.Mk, PN90.Angle, WriteN, WriteV, WriteM);
    else
        WriteAxisForces("d", "@a", L.Nd, L.Vd, L.Md, PN90.Angle, WriteN, WriteV, WriteM);
}

void THalvunoNotePN90::WriteLoads()
{
    const bool Welded = PN90.TypeConnection == 1, Web = PN90.ColumnPosition == 1;
    const uint16_t Design = Welded ? (Web ? 2123 : 1132) : (Web ? 2119 : 1128);
    const THalvunoLoads& L = PN90.HalvunoLoads();
    THalvunoNote::WriteLoads();
    Note.AddBoldText(LoadNoteString(256));
    WriteLoadsTable("N{d} =", "V{d} =", "M{d} =", L.Nd, L.Vd, L.Md, Design);
    if (PN90.Category == 4) {
        Note.AddBreak();
        Note.AddBoldText(LoadNoteString(257));
        WriteLoadsTable("N{k} =", "V{k} =", "M{k} =", L.Nk, L.Vk, L.Mk, static_cast<uint16_t>(Design + 2));
    }
}

void THalvunoNotePN90::WriteResults()
{
    THalvunoPN90& J = PN90;
    const TAxisForces F = AxisForces();
    uint16_t BoltCount = 0;
    for (int32_t i = 0; i < J.Bolts->BoltsInRow.Count(); ++i)
        BoltCount = static_cast<uint16_t>(BoltCount + J.Bolts->BoltsInRow.GetItem(i));

    THalvunoNote::WriteResults();
    Note.AddBreak();
    if (J.TypeConnection == 0) WriteBoltChapters(F, BoltCount);

    const bool Bolted = J.TypeConnection == 0;
    Note.AddChapterRes(Bolted ? 320 : 322);
    const double fdw = std::min(DesignStrength(J.Beam->Material.get()),
                                DesignStrength(Bolted ? J.Plate->Material.get() : J.Column->Material.get()));
    if (!ShortResults) {
        Note.AddBreak();
        Note.AddBoldTextRes(59);
        AxisLines(false, true, true, true);
        Note.AddBreak();
        if (J.ColumnPosition == 0) WriteFlangeWidths(F);
        // At a column web the beam's flanges bear on the full width: the weld areas take every
        // column-web stiffener as present, whatever the joint holds.
        const bool Web = J.ColumnPosition == 1;
        auto R = ResultsPN90;
        auto Welds = Sub(*R.Get(), &ISeRiResultsPN90::get_Welds, "ResultsPN90.Welds");
        auto Be = [&](HRESULT (ISeRiResultsPN90::*Get)(ISeRiResultsFlangeBeamPN90**), const char* What) {
            auto W = Sub(*R.Get(), Get, What);
            return Read(*W.Get(), &ISeRiResultsFlangeBeamPN90::get_be, What);
        };
        const double beu = Be(&ISeRiResultsPN90::get_FlangeUp, "ResultsPN90.FlangeUp.be");
        const double bel = Be(&ISeRiResultsPN90::get_FlangeLow, "ResultsPN90.FlangeLow.be");
        const double bebu =
            Be(&ISeRiResultsPN90::get_WidthFlangeBracketUp, "ResultsPN90.WidthFlangeBracketUp.be");
        const double bebl =
            Be(&ISeRiResultsPN90::get_WidthFlangeBracketLow, "ResultsPN90.WidthFlangeBracketLow.be");
        Sections.WriteWeldGroupProperties(
            J.ElementFlangeUpper, J.ElementFlangeLower, Web || J.StiffColWebBeamFlangeUpExist,
            Web || J.StiffColWebBeamFlangeLowExist, Web || J.StiffColWebBracketUpExist,
            Web || J.StiffColWebBracketLowExist, J.Angle, *J.Beam, *J.Welds, *J.StiffUp, *J.StiffLow,
            *J.BracketUp, *J.BracketLow, beu, bel, bebu, bebl, *Welds.Get());
    }
    Note.AddBreak();
    WriteWeldPoints(F, fdw);
    WriteColumnWeb(F);
}

void THalvunoNotePN90::WriteBoltChapters(const TAxisForces& F, uint16_t BoltCount)
{
    THalvunoPN90& J = PN90;
    const uint8_t Cat = J.Category;
    const bool E = Cat == 4, Fc = Cat == 5, D = Cat == 3;
    const bool Full = !ShortResults;
    const uint16_t Rows = J.Bolts->Rows;
    const uint8_t Up = J.ElementFlangeUpper, Low = J.ElementFlangeLower;
    auto& Bolts = static_cast<THalvunoBoltsPN90&>(*J.Bolts);
    auto BR = Sub(*ResultsPN90.Get(), &ISeRiResultsPN90::get_Bolts, "ResultsPN90.Bolts");
    ISeRiResultsBoltsPN90& B = *BR.Get();

    // Bolt resistances. At a column web the bolts bear on the web, as the server takes it.
    Note.AddChapterRes(BoltsTitleId());
    Note.AddBreak();
    if (Full) {
        const double tc = J.ColumnPosition == 1 ? J.Column->WebThickness : J.Column->FlangeThickness;
        Sections.WriteJointBoltResistances(Cat, J.ColumnPosition, DesignStrength(J.Column->Material.get()),
                                           DesignStrength(J.Plate->Material.get()), tc, J.Plate->Thickness,
                                           Bolts, B);
        Note.AddBreak();
        Note.AddBreak();
    }

    // Shear.
    Note.AddChapterRes(308);
    if (Full) {
        Note.AddBreak();
        AxisLines(false, false, true, false);
    }
    Note.AddBreak();
    Sections.WriteJointShearCheck(true, ShortResults, B, BoltCount, F.V0d);
    Note.AddBreak();

    // End plate.
    Note.AddChapterRes(305);
    {
        auto P = Sub(*ResultsPN90.Get(), &ISeRiResultsPN90::get_Plate, "ResultsPN90.Plate");
        if (Full) {
            Sections.WriteEndPlateThickness(*J.Plate, Bolts, *P.Get());
            Note.AddBreak();
        } else {
            Sections.WriteEndPlateThicknessShort(*P.Get());
        }
    }

    // Axial force in tension.
    if (E ? Positive(F.N0k) : Positive(F.N0d)) {
        Note.AddChapterRes(307);
        Note.AddBreak();
        if (Positive(F.N0d)) {
            Note.AddHeading(3, 254);
            if (!Fc) {
                if (Full) {
                    AxisLines(false, true, false, false);
                    Note.AddBreak();
                    Sections.WriteJointAxialDesignCheck(Rows, Up, F.N0d, F.M0d, Low, B);
                } else {
                    Sections.WriteJointAxialDesignCheckShort(B, F.N0d);
                }
            }
            Note.AddBreak();
        }
        if (!D && Positive(F.N0)) {
            if (E) Note.AddHeading(3, 255);
            if (Full) {
                Note.AddBoldTextRes(58);
                AxisLines(E, true, false, false);
                Note.AddBreak();
                Sections.WriteJointAxialCheck(Cat, Rows, F.N0, F.M0, Up, Low, B);
            } else {
                Sections.WriteJointAxialCheckShort(Cat, B, F.N0);
            }
            Note.AddBreak();
        }
    }

    // The stiffener at the flange in tension: the upper one under a positive moment.
    const bool TensionStiffener = Present(F.M0) && (Positive(F.M0) ? Up == 1 : Low == 1);

    // Bending, either sign.
    if (E ? Present(F.M0k) : Present(F.M0d)) {
        Note.AddChapterRes(306);
        Note.AddBreak();
        if (Present(F.M0d)) {
            Note.AddHeading(3, 254);
            if (!Fc) {
                if (Full) {
                    Note.AddBoldTextRes(58);
                    AxisLines(false, false, false, true);
                    Note.AddBreak();
                    Sections.WriteJointMomentDesignCheck(Rows, Up, F.M0d, J.Angle, Low, *J.BracketUp,
                                                         *J.BracketLow, *J.Beam, B);
                } else {
                    Sections.WriteJointMomentDesignCheckShort(B, F.M0d);
                }
            }
            Note.AddBreak();
        }
        if (!D && Present(F.M0)) {
            if (E) Note.AddHeading(3, 255);
            if (Full) {
                Note.AddBoldTextRes(58);
                AxisLines(E, false, false, true);
                Note.AddBreak();
                Sections.WriteJointMomentCheck(Cat, Rows, TensionStiffener, F.M0, J.Angle, Up, Low, *J.Beam,
                                               B);
            } else {
                Sections.WriteJointMomentCheckShort(Cat, B, F.M0);
            }
            Note.AddBreak();
        }
    }

    // Axial force with moment.
    if (E ? Present(F.M0k) && Positive(F.N0k) : Present(F.M0d) && Positive(F.N0d)) {
        Note.AddChapterRes(309);
        if (Present(F.M0d) && Positive(F.N0d)) Note.AddHeading(3, 254);
        if (Full) {
            Note.AddBoldTextRes(58);
            AxisLines(false, true, false, true);
            Note.AddBreak();
        }
        Sections.WriteAxialMomentCheck(ShortResults, B, F.N0d, F.M0d);
        Note.AddBreak();
        if (E) {
            Note.AddHeading(3, 255);
            if (Full) {
                Note.AddBoldTextRes(58);
                AxisLines(true, true, false, true);
                Note.AddBreak();
            }
            Sections.WriteAxialMomentServiceCheck(ShortResults, B, F.N0k, F.M0k);
        }
        Note.AddBreak();
    }

    // Tension with shear. The shear per bolt carries the sign of V: it need only be present,
    // or a negative shear would hide a check whose ratio counts.
    const bool Design = Positive(Read(B, &ISeRiResultsBoltsPN90::get_Std, "ResultsBoltsPN90.Std")) &&
                        Present(Read(B, &ISeRiResultsBoltsPN90::get_Svd, "ResultsBoltsPN90.Svd"));
    const bool Service = Positive(Read(B, &ISeRiResultsBoltsPN90::get_Stk, "ResultsBoltsPN90.Stk")) &&
                         Present(Read(B, &ISeRiResultsBoltsPN90::get_Svk, "ResultsBoltsPN90.Svk"));
    if (Design || Service) {
        Note.AddChapterRes(310);
        if (Design) {
            Note.AddHeading(3, 254);
            if (!Fc) {
                if (Full) {
                    Note.AddBoldTextRes(58);
                    AxisLines(false, true, true, true);
                    Note.AddBreak();
                    Sections.WriteTensionShearCheck(Rows, BoltCount, F.N0d, F.V0d, F.M0d, B);
                } else {
                    Sections.WriteTensionShearCheckShort(B);
                }
            }
            Note.AddBreak();
            Note.AddBreak();
        }
        if (Service && E) Note.AddHeading(3, 255);
        if ((Fc && Design) || (E && Service)) {
            if (Full) {
                Note.AddBoldTextRes(58);
                AxisLines(E, true, true, true);
                Note.AddBreak();
                Sections.WriteRowTensionShearCheck(Cat, Rows, B, *J.Beam, J.Angle, F.M0, F.V0, F.N0,
                                                   TensionStiffener, BoltCount);
            } else {
                Sections.WriteRowTensionShearCheckShort(Cat, B);
            }
            Note.AddBreak();
            Note.AddBreak();
        }
    }
}

void THalvunoNotePN90::WriteFlangeWidths(const TAxisForces& F)
{
    const THalvunoPN90& J = PN90;
    const bool BracketUp = J.ElementFlangeUpper == 2 && !J.StiffColWebBracketUpExist;
    const bool BracketLow = J.ElementFlangeLower == 2 && !J.StiffColWebBracketLowExist;
    const bool FlangeUp = !J.StiffColWebBeamFlangeUpExist, FlangeLow = !J.StiffColWebBeamFlangeLowExist;
    if (BracketUp || FlangeUp || FlangeLow || BracketLow) {
        auto R = ResultsPN90;
        auto Section = Sub(*R.Get(), &ISeRiResultsPN90::get_Section, "ResultsPN90.Section");
        Note.AddBreak();
        WriteSectionProperties(*Section.Get());
        Note.AddBreak();
        if (BracketUp) {
            Note.AddHeading(3, 21);
            auto W = Sub(*R.Get(), &ISeRiResultsPN90::get_WidthFlangeBracketUp,
                         "ResultsPN90.WidthFlangeBracketUp");
            WriteFlangeEffectiveWidth(0, *Section.Get(), *W.Get(), F.M0d, F.N0d);
            Note.AddBreak();
        }
        if (FlangeUp || FlangeLow) Note.AddHeading(3, 13);
        if (FlangeUp) {
            Note.AddBoldTextRes(386);
            auto W = Sub(*R.Get(), &ISeRiResultsPN90::get_FlangeUp, "ResultsPN90.FlangeUp");
            WriteFlangeEffectiveWidth(1, *Section.Get(), *W.Get(), F.M0d, F.N0d);
            Note.AddBreak();
        }
        if (FlangeLow) {
            Note.AddBoldTextRes(387);
            auto W = Sub(*R.Get(), &ISeRiResultsPN90::get_FlangeLow, "ResultsPN90.FlangeLow");
            WriteFlangeEffectiveWidth(2, *Section.Get(), *W.Get(), F.M0d, F.N0d);
        }
        if (BracketLow) {
            Note.AddHeading(3, 22);
            auto W = Sub(*R.Get(), &ISeRiResultsPN90::get_WidthFlangeBracketLow,
                         "ResultsPN90.WidthFlangeBracketLow");
            WriteFlangeEffectiveWidth(3, *Section.Get(), *W.Get(), F.M0d, F.N0d);
        }
    }
    Note.AddBreak();
}

void THalvunoNotePN90::WriteWeldPoints(const TAxisForces& F, double fdw)
{
    const THalvunoPN90& J = PN90;
    auto Welds = Sub(*ResultsPN90.Get(), &ISeRiResultsPN90::get_Welds, "ResultsPN90.Welds");
    ISeRiResultsWeldsPN90& W = *Welds.Get();
    const int32_t Count = Read(W, &ISeRiResultsWeldsPN90::get_PointsCount, "ResultsWeldsPN90.PointsCount");
    // The server checks butt welds with the fillet-weld formulas and counts their ratios: the
    // report prints those points too, and says so once.
    if (J.Welds->WeldsType == 1 && Count > 0) Note.AddTextRes(9830);
    for (int32_t i = 1; i <= Count; ++i) {
        vcom::ComPtr<ISeRiResultsWeldsInPointPN90> P;
        vcom::Check(W.Points(i, P.Put()), "ResultsWeldsPN90.Points");
        const double Sigma =
            Read(*P.Get(), &ISeRiResultsWeldsInPointPN90::get_Sigma, "WeldsInPointPN90.Sigma");
        const double TauII =
            Read(*P.Get(), &ISeRiResultsWeldsInPointPN90::get_TauII, "WeldsInPointPN90.TauII");
        if (!Present(Sigma) && !Present(TauII)) continue;
        if (ShortResults)
            Sections.WriteWeldPointCheckShort(i, W, fdw);
        else
            Sections.WriteWeldPointCheck(i, J.ElementFlangeUpper, J.ElementFlangeLower, W, fdw, F.M0d, F.V0d,
                                         F.N0d);
    }
}

void THalvunoNotePN90::WriteColumnWeb(const TAxisForces& F)
{
    const THalvunoPN90& J = PN90;
    const bool Up = !J.StiffColWebBeamFlangeUpExist, Low = !J.StiffColWebBeamFlangeLowExist;
    if (J.ColumnPosition != 0 || !(Up || Low)) return;
    Note.AddBreak();
    Note.AddChapterRes(402);
    if (!ShortResults) {
        Note.AddBreak();
        Note.AddBoldTextRes(57);
        AxisLines(false, true, false, true);
    }
    Note.AddBreak();
    auto R = ResultsPN90;
    if (Up) {
        Note.AddBoldTextRes(386);
        Note.AddBreak();
        auto W = Sub(*R.Get(), &ISeRiResultsPN90::get_WebFlangeUp, "ResultsPN90.WebFlangeUp");
        if (ShortResults)
            WriteColumnWebCheckShort(*W.Get());
        else
            WriteColumnWebCheck(true, *J.Column, *W.Get(), *J.Beam, F.M0d, F.N0d);
        Note.AddBreak();
    }
    if (Low) {
        Note.AddBoldTextRes(387);
        Note.AddBreak();
        auto W = Sub(*R.Get(), &ISeRiResultsPN90::get_WebFlangeLow, "ResultsPN90.WebFlangeLow");
        if (ShortResults)
            WriteColumnWebCheckShort(*W.Get());
        else
            WriteColumnWebCheck(false, *J.Column, *W.Get(), *J.Beam, F.M0d, F.N0d);
    }
}
