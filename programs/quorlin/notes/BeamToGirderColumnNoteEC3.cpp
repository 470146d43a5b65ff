#include "BeamToGirderColumnNoteEC3.h"

#include <algorithm>
#include <stdexcept>

#include "BoltsGroup.h"
#include "Global.h"
#include "HTMLNote.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"
#include "Weld.h"

namespace
{
// A number with its unit in the report's mark-up; the plain label for the two fin-plate lines
// that have always printed it so.
std::string H(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}
std::string Plain(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnit(Quantity, Value) : std::string();
}
std::string Fn(double Value) { return H(qForce, Value); }
std::string Fm(double Value) { return H(qMoment, Value); }
std::string Fl(double Value) { return H(qLength, Value); }

const TSteelMaterialEC3* Grade(const TSteelMaterial* Material)
{
    return dynamic_cast<const TSteelMaterialEC3*>(Material);
}
template <class TPart> double Fu(const TPart& Part)
{
    const auto* G = Grade(Part.Material.get());
    return G ? G->Fu : 0.0;
}
template <class TPart> double Fy(const TPart& Part)
{
    const auto* G = Grade(Part.Material.get());
    return G ? G->Fy : 0.0;
}
// The weld checks take the weaker part's strength, as the calculation does.
template <class A, class B> double FuMin(const A& P1, const B& P2) { return std::min(Fu(P1), Fu(P2)); }

const TBoltsGroupEC3& Ec3(const std::unique_ptr<TBoltsGroup>& Group) { return CodeClass<TBoltsGroupEC3>(Group); }

bool CoverTypes(uint8_t Type) { return Type == 10 || Type == 11; }
} // namespace

TStrevanColumnNoteEC3::TStrevanColumnNoteEC3(TBeamToGirderColumn& AConnection, bool AShortData,
                                             bool AShortWarnings, bool AShortResults)
    : TStrevanColumnNote(AConnection, AShortData, AShortWarnings, AShortResults), NoteEC3(Note)
{
    if (!dynamic_cast<TBeamToGirderColumnEC3*>(&AConnection))
        throw std::invalid_argument("the EN 1993-1-8 report needs an EN 1993-1-8 connection");
}

TBeamToGirderColumnEC3& TStrevanColumnNoteEC3::EC3() const
{
    return static_cast<TBeamToGirderColumnEC3&>(Connection);
}

TResultsBeamToGirderEC3& TStrevanColumnNoteEC3::EC3Results() const
{
    return *EC3().Results;
}

// --- loads ------------------------------------------------------------------------------------

void TStrevanColumnNoteEC3::WriteLoads()
{
    uint16_t Design = 0, Characteristic = 0;
    switch (Connection.SupportPosition) {
    case spGirderWeb: Design = 617, Characteristic = 618; break;
    case spColumnFlange: Design = 621, Characteristic = 622; break;
    case spColumnWeb: Design = 625, Characteristic = 626; break;
    default: break;
    }
    const TConnectionValues& CV = Results.ConnectionValues;
    TConnectionNote::WriteLoads();
    Note.AddBoldTextRes(256);
    WriteLoadsTable("N{Ed} =", "V{Ed} =", "M{Ed} =", CV.N, CV.V, CV.M, Design);
    if (Connection.Category == 1) {
        Note.AddBreak();
        Note.AddBoldTextRes(257);
        WriteLoadsTable("N{k} =", "V{k} =", "M{k} =", CV.N_ser, CV.V_ser, CV.M_ser, Characteristic);
        Note.AddBreak();
    }
}

// --- results: frame -----------------------------------------------------------------------------

void TStrevanColumnNoteEC3::WriteUncheckedList()
{
    const auto& Ids = EC3Results().Unchecked;
    if (Ids.empty()) return;
    Note.AddHeading(3, 9192);
    for (uint16_t Id : Ids)
        Note.AddWarningRow(0, LoadNoteString(Id), "");
    Note.AddBreak();
}

void TStrevanColumnNoteEC3::WriteForceFrame(uint16_t BoldId, double Ecc, uint16_t EccTextId)
{
    Note.AddBoldTextRes(BoldId);
    Note.AddBreak();
    WriteForceLines(NLine, VLine, MLine, Ecc, EccTextId);
    Note.AddBreak();
}

void TStrevanColumnNoteEC3::WriteResults()
{
    TStrevanColumnNote::WriteResults();
    WriteUncheckedList();
    const TConnectionValues& CV = Results.ConnectionValues;
    N0 = CV.N;
    V0 = CV.V;
    M0 = CV.M;
    e0 = 0;
    NLine.clear();
    VLine.clear();
    MLine.clear();
    ElementFu = 0;
    if (Connection.HasWeldedParts()) {
        switch (Connection.Group()) {
        case TConnectionGroup::Angle: WriteAngleWelds(); break;
        case TConnectionGroup::Stiffener: WriteStiffenerWeld(); break;
        case TConnectionGroup::Plate: WritePlateWelds(); break;
        case TConnectionGroup::None: break;
        }
        if (Connection.Group() != TConnectionGroup::None) WriteBeamWeldCheck();
        if (CoverTypes(Connection.ConnectionType)) {
            WriteCoverWelds(true);
            WriteCoverWelds(false);
        }
    }
    if (Connection.HasBoltedParts()) WriteBoltChapters();
}

// --- weld chapters ------------------------------------------------------------------------------

void TStrevanColumnNoteEC3::WriteAngleWelds()
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const TConnectionValues& CV = R.ConnectionValues;
    const bool One = C.SingleAngle;
    const double k = One ? 1.0 : 0.5;
    // The calculation hands the whole axial force to an angle pair of type 1, the web's share to
    // the others.
    const bool Type1 = C.ConnectionType == 1;
    const double Nd = Type1 ? CV.N : CV.N_web;
    ElementFu = Fu(*C.Angle);
    if (C.AngleSupportWelded) {
        const auto& SR = R.SupportWeldResults();
        const double fu = FuMin(*C.Support, *C.Angle);
        Note.AddChapterRes(C.SupportPosition == spGirderWeb ? 138 : 145);
        Note.AddBreak();
        N0 = k * Nd;
        V0 = k * CV.V;
        if (ShortResults)
            NoteEC3.WriteWeldGroupCheckShort(SR, fu, C.GammaM2);
        else {
            if (One) {
                NLine = Format(Type1 ? "N{0} = N{Ed} = %s" : "N{0} = N{w,Ed} = %s", Fn(N0));
                VLine = Format("V{0} = V{Ed} = %s", Fn(V0));
            } else {
                NLine = Format(Type1 ? "N{0} = 0.5*N{Ed} = 0.5*%s = %s" : "N{0} = 0.5*N{w,Ed} = 0.5*%s = %s", Fn(Nd),
                               Fn(N0));
                VLine = Format("V{0} = 0.5*V{Ed} = 0.5*%s = %s", Fn(CV.V), Fn(V0));
            }
            MLine = Format("M{0} = V{0}*e{0} =  %s*%s = %s", Fn(V0), Fl(SR.e), Fm(SR.M_0));
            WriteForceFrame(59, SR.e, 191);
            WriterCalled({.Writer = "WriteWeldGroupCheck", .N = N0, .V = V0, .M = SR.M_0, .fu = fu, .Record = &SR});
            NoteEC3.WriteWeldGroupCheck(SR, N0, V0, fu, C.GammaM2);
        }
        Note.AddBreak();
    }
    if (C.AngleBeamWelded) {
        const auto& BW = R.BeamWeldResults();
        Note.AddChapterRes(146);
        N0 = k * Nd;
        V0 = k * CV.V;
        M0 = BW.M_0; // stored per angle: k * (M + V * e)
        e0 = BW.e;
        if (One) {
            NLine = Format("%s = %s", Type1 ? "N{0} = N{Ed}" : "N{0} = N{w,Ed}", Fn(N0));
            VLine = Format("%s = %s", "V{0} = V{Ed}", Fn(V0));
            MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{Ed} + V{0}*e{0}", Fm(CV.M), Fn(V0), Fl(e0), Fm(M0));
        } else {
            NLine = Format("%s = 0.5*%s = %s", Type1 ? "N{0} = 0.5*N{Ed}" : "N{0} = 0.5*N{w,Ed}", Fn(Nd), Fn(N0));
            VLine = Format("%s = 0.5*%s = %s", "V{0} = 0.5*V{Ed}", Fn(CV.V), Fn(V0));
            MLine = Format("%s = 0.5*%s + %s*%s = %s", "M{0} = 0.5*M{Ed} + V{0}*e{0}", Fm(CV.M), Fn(V0), Fl(e0),
                           Fm(M0));
        }
    }
}

void TStrevanColumnNoteEC3::WriteStiffenerWeld()
{
    TBeamToGirderColumnEC3& C = EC3();
    const TConnectionValues& CV = Results.ConnectionValues;
    ElementFu = Fu(*C.Stiffener);
    if (!C.StiffenerWelded) return;
    const auto& BW = EC3Results().BeamWeldResults();
    Note.AddChapterRes(147);
    N0 = CV.N;
    V0 = CV.V;
    M0 = BW.M_0;
    e0 = BW.e;
    NLine = Format("%s = %s", "N{0} = N{Ed}", Fn(N0));
    VLine = Format("%s = %s", "V{0} = V{Ed}", Fn(V0));
    MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{Ed} + V{0}*e{0}", Fm(CV.M), Fn(V0), Fl(e0), Fm(M0));
}

void TStrevanColumnNoteEC3::WritePlateWelds()
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const TConnectionValues& CV = R.ConnectionValues;
    const bool One = C.SinglePlate;
    const bool Type0 = C.ConnectionType == 0;
    const double Nd = Type0 ? CV.N : CV.N_web;
    const bool Girder = C.SupportPosition == spGirderWeb;
    ElementFu = Fu(*C.Plate);
    e0 = C.PlateWelded ? R.BeamWeldResults().e : R.BeamBoltsResults().e_0;
    const TFilletWeld& SW = *C.PlateSupportWeld;
    const auto& SR = R.SupportWeldResults();
    const double fu = FuMin(*C.Support, *C.Plate);
    if (SW.Kind == 0 || SW.Kind == 1) {
        const bool Fillet = SW.Kind == 0;
        // Fillet welds: half the force per weld pair of a single plate or of outer welds
        // only, a quarter with all four weld lines. A butt weld takes the plate's share.
        const double k = Fillet ? (One || C.OnlyExternalWelds ? 0.5 : 0.25) : (One ? 1.0 : 0.5);
        N0 = k * Nd;
        V0 = k * CV.V;
        M0 = SR.M_0; // k * (M + V * e0), as the calculation stored it
        const char* NName = Type0 ? "N{Ed}" : "N{w,Ed}";
        if (k == 1.0) {
            NLine = Format(Type0 ? "N{0} = N{Ed} = %s" : "N{0} = N{w,Ed} = %s", Fn(N0));
            VLine = Format("V{0} = V{Ed} = %s", Fn(V0));
            MLine = Format("M{0} = M{Ed} + V{0}*e{0} = %s + %s*%s = %s", Fm(CV.M), Fn(V0), Fl(e0), Fm(M0));
        } else {
            const std::string Factor = k == 0.5 ? "0.5" : "0.25";
            // A fillet weld other than on a single plate prints the N line's numbers with the
            // plain unit label, as it always has.
            const bool PlainN = Fillet && !One;
            const std::string NdText = PlainN ? Plain(qForce, Nd) : Fn(Nd);
            const std::string N0Text = PlainN ? Plain(qForce, N0) : Fn(N0);
            NLine = Format("N{0} = " + Factor + "*" + NName + " = " + Factor + "*%s = %s", NdText, N0Text);
            VLine = Format("V{0} = " + Factor + "*V{Ed} = " + Factor + "*%s = %s", Fn(CV.V), Fn(V0));
            MLine = Format("M{0} = " + Factor + "*M{Ed} + V{0}*e{0} = " + Factor + "*%s + %s*%s = %s", Fm(CV.M),
                           Fn(V0), Fl(e0), Fm(M0));
        }
        if (Fillet)
            Note.AddChapterRes(Girder ? 139 : 142);
        else {
            Note.AddChapterRes(Girder ? 140 : 141);
            Note.AddBreak();
        }
        if (ShortResults) {
            if (Fillet)
                NoteEC3.WriteFilletWeldsDirectionalCheckShort(SR, fu, C.GammaM2);
            else
                NoteEC3.WriteFilletWeldsCheckShort(SR, fu, C.GammaM2);
        } else {
            WriteForceFrame(59, e0, C.PlateWelded ? 191 : 190);
            const TNoteWriterCall Call{.Writer = Fillet ? "WriteFilletWeldsDirectionalCheck" : "WriteFilletWeldsCheck",
                                       .N = N0, .V = V0, .M = M0, .fu = fu, .Record = &SR, .Part = &SW};
            WriterCalled(Call);
            if (Fillet)
                NoteEC3.WriteFilletWeldsDirectionalCheck(SW, SR, N0, V0, fu, C.GammaM2);
            else
                NoteEC3.WriteFilletWeldsCheck(SW, SR, N0, V0, fu, C.GammaM2);
        }
    }
    if (C.PlateWelded) {
        const auto& BW = R.BeamWeldResults();
        const double k = One ? 1.0 : 0.5;
        Note.AddChapterRes(148);
        N0 = k * Nd;
        V0 = k * CV.V;
        M0 = BW.M_0; // k * (M + V * e)
        e0 = BW.e;
        if (One) {
            NLine = Format(Type0 ? "N{0} = N{Ed} = %s" : "N{0} = N{w,Ed} = %s", Fn(N0));
            VLine = Format("V{0} = V{Ed} = %s", Fn(V0));
            MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{Ed} + V{0}*e{0}", Fm(CV.M), Fn(V0), Fl(e0), Fm(M0));
        } else {
            NLine = Format("%s = 0.5*%s = %s", Type0 ? "N{0} = 0.5*N{Ed}" : "N{0} = 0.5*N{w,Ed}", Fn(Nd), Fn(N0));
            VLine = Format("%s = 0.5*%s = %s", "V{0} = 0.5*V{Ed}", Fn(CV.V), Fn(V0));
            MLine = Format("%s = 0.5*%s + %s*%s = %s", "M{0} = 0.5*M{Ed} + V{0}*e{0}", Fm(CV.M), Fn(V0), Fl(e0),
                           Fm(M0));
        }
    }
}

void TStrevanColumnNoteEC3::WriteBeamWeldCheck()
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    if (R.ConnectionValues.BoltedWeb) return;
    const auto& BW = R.BeamWeldResults();
    const TProfile& B = *C.Beam;
    double fu = 0;
    switch (C.Group()) {
    case TConnectionGroup::Angle: fu = FuMin(B, *C.Angle); break;
    case TConnectionGroup::Stiffener: fu = FuMin(B, *C.Stiffener); break;
    case TConnectionGroup::Plate: fu = FuMin(B, *C.Plate); break;
    case TConnectionGroup::None: return;
    }
    Note.AddBreak();
    if (ShortResults) {
        NoteEC3.WriteWeldGroupStressCheckShort(BW, fu, C.GammaM2);
        return;
    }
    WriteForceFrame(59, BW.e, 191);
    WriterCalled({.Writer = "WriteWeldGroupStressCheck", .N = N0, .V = V0, .M = M0, .fu = fu, .Record = &BW});
    NoteEC3.WriteWeldGroupStressCheck(BW, N0, V0, fu, C.GammaM2);
}

void TStrevanColumnNoteEC3::WriteCoverWelds(bool Upper)
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const TConnectionValues& CV = R.ConnectionValues;
    const TPlate& P = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
    const TFilletWeld& SW = Upper ? *C.UpperCoverSupportWeld : *C.LowerCoverSupportWeld;
    const auto& SR = Upper ? R.UpperCoverSupportWeldResults() : R.LowerCoverSupportWeldResults();
    const double hb = C.Beam->Height;
    const bool WebSupport = C.SupportPosition == spColumnWeb;
    // The flange force of the plate: tension on top, compression below.
    const double F = Upper ? CV.M / hb + CV.N_flange : CV.N_flange - CV.M / hb;
    const char* Sign = Upper ? "+" : "-";
    const std::string HalfLine = Format(std::string("N{0} = 0.5*( N{f,Ed} ") + Sign + " M{Ed}/h{b} ) = 0.5*( %s " +
                                            Sign + " %s/%s ) = %s",
                                        Fn(CV.N_flange), Fm(CV.M), Fl(hb), Fn(0.5 * F));
    const std::string FullLine = Format(std::string("N{0} = N{f,Ed} ") + Sign + " M{Ed}/h{b} = %s " + Sign +
                                            " %s/%s = %s",
                                        Fn(CV.N_flange), Fm(CV.M), Fl(hb), Fn(F));
    const double fu = FuMin(*C.Support, P);
    if (SW.Kind == 0 || SW.Kind == 1) {
        const bool Fillet = SW.Kind == 0;
        const uint16_t Chapter = static_cast<uint16_t>((Fillet ? 416 : 418) + (WebSupport ? 4 : 0) + (Upper ? 0 : 1));
        Note.AddChapterRes(Chapter);
        // Fillet welds on both edges of the plate share the flange force; a butt weld takes it whole.
        N0 = Fillet ? 0.5 * F : F;
        NLine = Fillet ? HalfLine : FullLine;
        VLine.clear();
        MLine.clear();
        Note.AddBreak();
        if (ShortResults) {
            if (Fillet)
                NoteEC3.WriteFilletWeldsDirectionalCheckShort(SR, fu, C.GammaM2);
            else
                NoteEC3.WriteFilletWeldsCheckShort(SR, fu, C.GammaM2);
        } else {
            WriteForceFrame(59, 0, 0);
            WriterCalled({.Writer = Fillet ? "WriteFilletWeldsDirectionalCheck" : "WriteFilletWeldsCheck", .N = N0,
                          .V = 0, .fu = fu, .Record = &SR, .Part = &SW});
            if (Fillet)
                NoteEC3.WriteFilletWeldsDirectionalCheck(SW, SR, N0, 0, fu, C.GammaM2);
            else
                NoteEC3.WriteFilletWeldsCheck(SW, SR, N0, 0, fu, C.GammaM2);
        }
    }
    if (Upper ? C.UpperCoverWelded : C.LowerCoverWelded) {
        const TFilletWeld& BWeld = Upper ? *C.UpperCoverBeamWeld : *C.LowerCoverBeamWeld;
        const auto& BR = Upper ? R.UpperCoverBeamWeldResults() : R.LowerCoverBeamWeldResults();
        const double fub = FuMin(*C.Beam, P);
        Note.AddChapterRes(Upper ? 155 : 156);
        if (ShortResults)
            NoteEC3.WriteSideWeldsCheckShort(BR, fub, C.GammaM2);
        else {
            Note.AddBoldTextRes(59);
            Note.AddBreak();
            // The side welds carry the whole flange force (the stress the record holds is
            // formed from it), so the line prints that force, not half of it.
            N0 = F;
            NLine = FullLine;
            Note.AddBreak();
            WriteForceLines(NLine, "", "", 0, 0);
            Note.AddBreak();
            Note.AddBreak();
            WriterCalled({.Writer = "WriteSideWeldsCheck", .N = N0, .fu = fub, .Record = &BR, .Part = &BWeld});
            NoteEC3.WriteSideWeldsCheck(BWeld, BR, N0, fub, C.GammaM2);
        }
        Note.AddBreak();
        Note.AddBreak();
    }
}

// --- bolt chapters ------------------------------------------------------------------------------

void TStrevanColumnNoteEC3::WriteBoltChapters()
{
    TBeamToGirderColumnEC3& C = EC3();
    const bool BoltedWeb = Results.ConnectionValues.BoltedWeb;
    switch (C.Group()) {
    case TConnectionGroup::Plate:
        ElementFu = Fu(*C.Plate);
        if (!C.PlateWelded) {
            Note.AddBreak();
            Note.AddChapterRes(107);
            const double t = C.SinglePlate ? C.Plate->Thickness : 2 * C.Plate->Thickness;
            if (BoltedWeb) WriteBeamBolts(Ec3(C.PlateBolts), t);
        }
        break;
    case TConnectionGroup::Stiffener:
        ElementFu = Fu(*C.Stiffener);
        if (!C.StiffenerWelded) {
            Note.AddBreak();
            Note.AddChapterRes(106);
            if (BoltedWeb) WriteBeamBolts(Ec3(C.StiffenerBolts), C.Stiffener->Thickness);
        }
        break;
    case TConnectionGroup::Angle:
        ElementFu = Fu(*C.Angle);
        if (!C.AngleSupportWelded) WriteSupportBolts();
        if (!C.AngleBeamWelded) {
            Note.AddBreak();
            Note.AddChapterRes(105);
            const double Tw = C.Angle->WebThickness;
            if (BoltedWeb) WriteBeamBolts(Ec3(C.AngleBeamBolts), C.SingleAngle ? Tw : 2 * Tw);
        }
        break;
    case TConnectionGroup::None: break;
    }
    if (CoverTypes(C.ConnectionType)) {
        if (!C.UpperCoverWelded) WriteCoverBolts(true);
        if (!C.LowerCoverWelded) WriteCoverBolts(false);
    }
    WriteBlockTearing();
    WritePlateChecks();
}

void TStrevanColumnNoteEC3::WriteSupportBolts()
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const TConnectionValues& CV = R.ConnectionValues;
    const TBoltsGroupEC3& G = Ec3(C.AngleSupportBolts);
    auto& SB = R.SupportBoltsResults();
    const bool One = C.SingleAngle;
    const double k = One ? 1.0 : 0.5;
    const bool Type1 = C.ConnectionType == 1;
    const bool CategoryB = C.Category == 1;
    Note.AddChapterRes(C.SupportPosition == spGirderWeb ? 99 : 102);
    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        NoteEC3.WriteMomentBoltsCheckShort(SB, C.Category);
        NoteEC3.WriteBoltTensionShearCheckShort(SB);
        Note.AddBreak();
        if (CategoryB) {
            Note.AddHeading(3, 255);
            Note.AddBreak();
            NoteEC3.WriteMomentBoltsServiceCheckShort(SB);
            NoteEC3.WriteBoltTensionShearServiceCheckShort(SB);
        }
        return;
    }
    const TProfile& S = *C.Support;
    // The bolts sit in the column's flange on a column flange, else in a web.
    const double t1 = C.SupportPosition == spColumnFlange ? S.FlangeThickness : S.WebThickness;
    WriterCalled({.Writer = "WriteBoltResistances", .fu = Fu(*C.Angle), .t = C.Angle->WebThickness, .t1 = t1,
                  .Record = &SB, .Part = &G});
    NoteEC3.WriteBoltResistances(G, SB, Fu(S), Fu(*C.Angle), t1, C.Angle->WebThickness, C.GammaM2, true);
    Note.AddBreak();
    Note.AddHeading(3, 254);
    Note.AddBreak();

    const bool Pinned = G.IsFullPinned;
    const double Ecc = C.Eccentricity;
    // Shear and the moment about the bolt group (stored per angle), then the top row in tension.
    auto Shear = [&](bool Service) {
        const double Vx = Service ? CV.V_ser : CV.V;
        const char* VName = Service ? "V{k}" : "V{Ed}";
        Note.AddBoldTextRes(58);
        Note.AddBreak();
        V0 = k * Vx;
        VLine = One ? Format(std::string("V{0} = ") + VName + " = %s", Fn(V0))
                    : Format(std::string("V{0} = 0.5*") + VName + " = 0.5*%s = %s", Fn(Vx), Fn(V0));
        M0 = Pinned ? 0.0 : (Service ? SB.M_0_ser : SB.M_0);
        if (Pinned)
            MLine.clear();
        else if (One || Service)
            MLine = Format("M{0} = V{0}*e{0} =  %s*%s = %s", Fn(Service ? V0 : Vx), Fl(SB.e_0), Fm(M0));
        else
            MLine = Format("M{0} = V{0}*e{0} = %s*%s = %s", Fn(V0), Fl(SB.e_0), Fm(M0));
        WriteForceLines("", VLine, MLine, SB.e_0, Pinned ? 0 : 190);
        if (!Service) Note.AddBreak();
        const char* Writer = Service ? "WriteMomentBoltsServiceCheck" : "WriteMomentBoltsCheck";
        WriterCalled({.Writer = Writer, .N = 0, .V = V0, .M = M0, .Record = &SB, .Part = &G});
        if (Service)
            NoteEC3.WriteMomentBoltsServiceCheck(G, SB, 0, V0, M0, C.GammaM3ser);
        else
            NoteEC3.WriteMomentBoltsCheck(C.Category, G, 0, V0, M0, C.GammaM3, SB);
        Note.AddBreak();
    };
    auto Tension = [&](bool Service) {
        const double Nx = Service ? (Type1 ? CV.N_ser : CV.N_web_ser) : (Type1 ? CV.N : CV.N_web);
        const double Vx = Service ? CV.V_ser : CV.V;
        const double Mx = Service ? CV.M_ser : CV.M;
        const std::string NName = Service ? (Type1 ? "N{k}" : "N{wk}") : (Type1 ? "N{Ed}" : "N{w,Ed}");
        const std::string VName = Service ? "V{k}" : "V{Ed}";
        const std::string MName = Service ? "M{k}" : "M{Ed}";
        N0 = k * Nx;
        V0 = k * Vx;
        M0 = Service ? SB.M_0t_ser : SB.M_0t;
        if (One) {
            NLine = Format("N{0} = " + NName + " = %s", Fn(N0));
            VLine = Format("V{0} = " + VName + " = %s", Fn(V0));
            MLine = Format("M{0t}= " + MName + "+V{0}*e{0} = %s+%s*%s = %s", Fm(Mx), Fn(V0), Fl(Ecc), Fm(M0));
        } else {
            NLine = Format("N{0} = 0.5*" + NName + " = 0.5*%s = %s", Fn(Nx), Fn(N0));
            VLine = Format("V{0} = 0.5*" + VName + " = 0.5*%s = %s", Fn(Vx), Fn(V0));
            MLine = Format("M{0t}= 0.5*" + MName + "+V{0}*e{0} = 0.5*%s+%s*%s = %s", Fm(Mx), Fn(V0), Fl(Ecc),
                           Fm(M0));
        }
        Note.AddBoldTextRes(124);
        Note.AddBreak();
        Note.AddTextRes(54);
        Note.AddFormula(NLine);
        Note.AddTextRes(55);
        Note.AddFormula(VLine);
        Note.AddTextRes(C.AngleBeamWelded ? 191 : 190);
        Note.AddFormula("e{0} = " + Fl(Ecc));
        Note.AddTextRes(76);
        Note.AddFormula(MLine);
        Note.AddBreak();
        const char* Writer = Service ? "WriteBoltTensionShearServiceCheck" : "WriteBoltTensionShearCheck";
        WriterCalled({.Writer = Writer, .N = N0, .V = V0, .M = M0, .Record = &SB, .Part = &G});
        if (Service)
            NoteEC3.WriteBoltTensionShearServiceCheck(G, SB, N0, C.GammaM2);
        else
            NoteEC3.WriteBoltTensionShearCheck(G, SB, N0, C.GammaM2);
    };
    Shear(false);
    Tension(false);
    Note.AddBreak();
    if (CategoryB) {
        Note.AddHeading(3, 255);
        Note.AddBreak();
        Shear(true);
        Tension(true);
    }
}

void TStrevanColumnNoteEC3::WriteBeamBolts(const TBoltsGroupEC3& G, double t)
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const TConnectionValues& CV = R.ConnectionValues;
    auto& BB = R.BeamBoltsResults();
    const bool CategoryB = C.Category == 1;
    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        NoteEC3.WriteMomentBoltsCheckShort(BB, C.Category);
        if (CategoryB) {
            Note.AddHeading(3, 255);
            NoteEC3.WriteMomentBoltsServiceCheckShort(BB);
        }
        return;
    }
    const TProfile& B = *C.Beam;
    WriterCalled({.Writer = "WriteBoltResistances", .fu = ElementFu, .t = t, .t1 = B.WebThickness, .Record = &BB,
                  .Part = &G});
    NoteEC3.WriteBoltResistances(G, BB, Fu(B), ElementFu, B.WebThickness, t, C.GammaM2, false);
    Note.AddBreak();
    Note.AddHeading(3, 254);
    Note.AddBreak();
    // The calculation hands the web's share of N to the beam-side bolts except for a plain fin
    // plate (type 0), angles of type 1 and a stiffener, which take the whole force; the moment
    // at the bolts holds M only for those.
    const uint8_t Type = C.ConnectionType;
    const bool WholeForce = Type == 0 || Type == 1 || C.Group() == TConnectionGroup::Stiffener;
    const bool Pinned = G.IsFullPinned;
    auto Part = [&](bool Service) {
        const double Nx = Service ? (WholeForce ? CV.N_ser : CV.N_web_ser) : (WholeForce ? CV.N : CV.N_web);
        const double Vx = Service ? CV.V_ser : CV.V;
        const double Mx = Service ? CV.M_ser : CV.M;
        N0 = Nx;
        V0 = Vx;
        M0 = Pinned ? 0.0 : (Service ? BB.M_0_ser : BB.M_0);
        NLine = Format("%s = %s",
                       Service ? (WholeForce ? "N{0} = N{k}" : "N{0} = N{wk}")
                               : (WholeForce ? "N{0} = N{Ed}" : "N{0} = N{w,Ed}"),
                       Fn(N0));
        VLine = Service ? Format("V{0} = V{k} = %s", Fn(V0)) : Format("%s = %s", "V{0} = V{Ed}", Fn(V0));
        if (Pinned)
            MLine.clear();
        else if (!WholeForce)
            MLine = Format("M{0} = V{0}*e{0} = %s*%s = %s", Fn(V0), Fl(BB.e_0), Fm(M0));
        else if (Service)
            MLine = Format("M{0}= M{k}+V{0}*e{0} = %s+%s*%s = %s", Fm(Mx), Fn(V0), Fl(BB.e_0), Fm(M0));
        else
            MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{Ed} + V{0}*e{0}", Fm(Mx), Fn(V0), Fl(BB.e_0), Fm(M0));
        Note.AddBoldTextRes(58);
        if (Service) Note.AddBreak();
        WriteForceLines(NLine, VLine, MLine, BB.e_0, Pinned ? 0 : 190);
        Note.AddBreak();
        const char* Writer = Service ? "WriteMomentBoltsServiceCheck" : "WriteMomentBoltsCheck";
        WriterCalled({.Writer = Writer, .N = N0, .V = V0, .M = M0, .Record = &BB, .Part = &G});
        if (Service) {
            NoteEC3.WriteMomentBoltsServiceCheck(G, BB, N0, V0, M0, C.GammaM3ser);
            Note.AddBreak();
        } else
            NoteEC3.WriteMomentBoltsCheck(C.Category, G, N0, V0, M0, C.GammaM3, BB);
    };
    Part(false);
    if (CategoryB) {
        Note.AddHeading(3, 255);
        Part(true);
    }
}

void TStrevanColumnNoteEC3::WriteCoverBolts(bool Upper)
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const TConnectionValues& CV = R.ConnectionValues;
    const TBoltsGroupEC3& G = Ec3(Upper ? C.UpperCoverBolts : C.LowerCoverBolts);
    auto& CB = Upper ? R.UpperCoverBoltsResults() : R.LowerCoverBoltsResults();
    const TPlate& P = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
    const TProfile& B = *C.Beam;
    const double hb = B.Height;
    const auto Count = static_cast<uint16_t>(2 * G.Rows * G.Cols);
    const bool CategoryB = C.Category == 1;
    if (Upper) Note.AddBreak();
    Note.AddChapterRes(Upper ? 152 : 153);
    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        NoteEC3.WriteAxialBoltsCheckShort(C.Category, CB);
        Note.AddBreak();
        if (CategoryB) {
            Note.AddHeading(3, 255);
            Note.AddBreak();
            NoteEC3.WriteAxialBoltsServiceCheckShort(CB);
        }
        return;
    }
    // The lower plate bears on the bottom flange.
    const double tMember = Upper ? B.FlangeThickness : B.FlangeThickness2;
    WriterCalled({.Writer = "WriteBoltResistances", .fu = Fu(P), .t = P.Thickness, .t1 = tMember, .Record = &CB,
                  .Part = &G});
    NoteEC3.WriteBoltResistances(G, CB, Fu(B), Fu(P), tMember, P.Thickness, C.GammaM2, false);
    Note.AddHeading(3, 254);
    Note.AddBreak();
    const char* Sign = Upper ? "+" : "-";
    auto Line = [&](bool Service, double Nf, double M) {
        const std::string NfName = Service ? "N{fk}" : "N{f,Ed}";
        const std::string MName = Service ? "M{k}" : "M{Ed}";
        return Format("N{0} = " + NfName + " " + Sign + " " + MName + "/h{b} = %s " + Sign + " %s/%s = %s", Fn(Nf),
                      Fm(M), Fl(hb), Fn(N0));
    };
    N0 = Upper ? CV.M / hb + CV.N_flange : CV.N_flange - CV.M / hb;
    NLine = Line(false, CV.N_flange, CV.M);
    VLine.clear();
    MLine.clear();
    Note.AddBoldTextRes(58);
    Note.AddBreak();
    WriteForceLines(NLine, "", "", 0, 0);
    Note.AddBreak();
    WriterCalled({.Writer = "WriteAxialBoltsCheck", .N = N0, .BoltCount = Count, .Record = &CB, .Part = &G});
    NoteEC3.WriteAxialBoltsCheck(C.Category, Count, N0, C.GammaM3, G, CB);
    Note.AddBreak();
    if (!CategoryB) return;
    Note.AddHeading(3, 255);
    if (!Upper) {
        Note.AddBreak();
        Note.AddFormulaRes(405);
    }
    N0 = Upper ? CV.M_ser / hb + CV.N_flange_ser : CV.N_flange_ser - CV.M_ser / hb;
    NLine = Line(true, CV.N_flange_ser, CV.M_ser);
    if (Upper) Note.AddBreak();
    Note.AddBoldTextRes(58);
    Note.AddBreak();
    WriteForceLines(NLine, "", "", 0, 0);
    Note.AddBreak();
    WriterCalled({.Writer = "WriteAxialBoltsServiceCheck", .N = N0, .BoltCount = Count, .Record = &CB, .Part = &G});
    NoteEC3.WriteAxialBoltsServiceCheck(Count, G, N0, C.GammaM3ser, CB);
    if (Upper && !C.LowerCoverWelded) Note.AddBreak();
}

// --- block tearing ------------------------------------------------------------------------------

void TStrevanColumnNoteEC3::WriteElementForce(const std::string& Line)
{
    VLine = Line;
    Note.AddBreak();
    Note.AddBoldTextRes(57);
    Note.AddBreak();
    WriteForceLines("", VLine, "", 0, 0);
    Note.AddBreak();
}

void TStrevanColumnNoteEC3::WriteTearingCheck(uint16_t HeadingId, const TBoltsGroupEC3& Group,
                                              const TResultsProfileOnBlockTearingEC3& Record, double V,
                                              const std::string& Line, double fy, double fu, double t,
                                              int ElementFlag)
{
    TBeamToGirderColumnEC3& C = EC3();
    Note.AddHeading(3, HeadingId);
    V0 = V;
    if (ShortResults) {
        NoteEC3.WriteBlockTearingCheckShort(Record, V0);
        return;
    }
    WriteElementForce(Line);
    WriterCalled({.Writer = "WriteBlockTearingCheck", .V = V0, .fu = fu, .t = t, .Record = &Record, .Part = &Group});
    NoteEC3.WriteBlockTearingCheck(Group, Record, V0, fy, fu, t, C.GammaM0, C.GammaM2, ElementFlag);
}

void TStrevanColumnNoteEC3::WriteBlockTearing()
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const double V = R.ConnectionValues.V;
    const bool BoltedWeb = R.ConnectionValues.BoltedWeb;
    const std::string WholeLine = Format("V{0} = V{Ed} = %s", Fn(V));
    const std::string HalfLine = Format("V{0} = 0.5*V{Ed} = 0.5*%s = %s", Fn(V), Fn(0.5 * V));
    Note.AddBreak();
    Note.AddBreak();
    Note.AddChapterRes(283);
    // The beam-side group whose element and beam web tear; null when the beam side is welded.
    const TBoltsGroupEC3* Group = nullptr;
    switch (C.Group()) {
    case TConnectionGroup::Plate:
        if (C.PlateWelded || !BoltedWeb) break;
        Group = &Ec3(C.PlateBolts);
        WriteTearingCheck(17, *Group, R.BeamBlockTearingResults(), C.SinglePlate ? V : 0.5 * V,
                          C.SinglePlate ? WholeLine : HalfLine, Fy(*C.Plate), Fu(*C.Plate), C.Plate->Thickness, 1);
        break;
    case TConnectionGroup::Stiffener:
        if (C.StiffenerWelded || !BoltedWeb) break;
        Group = &Ec3(C.StiffenerBolts);
        WriteTearingCheck(18, *Group, R.BeamBlockTearingResults(), V, WholeLine, Fy(*C.Stiffener),
                          Fu(*C.Stiffener), C.Stiffener->Thickness, 1);
        break;
    case TConnectionGroup::Angle: {
        const TProfile& A = *C.Angle;
        const double Va = C.SingleAngle ? V : 0.5 * V;
        const std::string& Line = C.SingleAngle ? WholeLine : HalfLine;
        // Bolted support legs tear as well, each angle with its share.
        if (!C.AngleSupportWelded)
            WriteTearingCheck(9191, Ec3(C.AngleSupportBolts), R.SupportBlockTearingResults(), Va, Line, Fy(A),
                              Fu(A), A.WebThickness, 1);
        if (C.AngleBeamWelded || !BoltedWeb) break;
        if (!C.AngleSupportWelded) {
            Note.AddBreak();
            Note.AddBreak();
        }
        Group = &Ec3(C.AngleBeamBolts);
        WriteTearingCheck(16, *Group, R.BeamBlockTearingResults(), Va, Line, Fy(A), Fu(A), A.WebThickness, 1);
        break;
    }
    case TConnectionGroup::None: break;
    }
    if (!Group) return;
    const TProfile& B = *C.Beam;
    Note.AddBreak();
    Note.AddBreak();
    WriteTearingCheck(13, *Group, R.WebBlockTearingResults(), V, WholeLine, Fy(B), Fu(B), B.WebThickness, 0);
}

// --- plates in shear and bending at their bolts ---------------------------------------------------

void TStrevanColumnNoteEC3::WritePlateCheck(uint16_t HeadingId, const TResultsProfileWithHolesEC3& Record,
                                            const std::string& Line, const char* hSymbol, const char* tSymbol,
                                            double fy, double fu, bool NetShearOnly)
{
    TBeamToGirderColumnEC3& C = EC3();
    Note.AddHeading(3, HeadingId);
    V0 = Record.V_Ed;
    if (ShortResults) {
        if (NetShearOnly)
            NoteEC3.WriteNetShearCheckShort(Record);
        else
            NoteEC3.WritePlateAtBoltLineCheckShort(Record);
        return;
    }
    WriteElementForce(Line);
    if (NetShearOnly)
        NoteEC3.WriteNetShearCheck(Record, hSymbol, tSymbol, fu, C.GammaM2);
    else
        NoteEC3.WritePlateAtBoltLineCheck(Record, hSymbol, tSymbol, fy, fu, C.GammaM0, C.GammaM2);
}

void TStrevanColumnNoteEC3::WritePlateChecks()
{
    TBeamToGirderColumnEC3& C = EC3();
    TResultsBeamToGirderEC3& R = EC3Results();
    const double V = R.ConnectionValues.V;
    const bool BoltedWeb = R.ConnectionValues.BoltedWeb;
    const std::string WholeLine = Format("V{0} = V{Ed} = %s", Fn(V));
    const std::string HalfLine = Format("V{0} = 0.5*V{Ed} = 0.5*%s = %s", Fn(V), Fn(0.5 * V));
    bool Chapter = false;
    auto Open = [&] {
        if (Chapter) {
            Note.AddBreak();
            Note.AddBreak();
            return;
        }
        Chapter = true;
        Note.AddBreak();
        Note.AddBreak();
        Note.AddChapterRes(9301);
    };
    bool BeamSideBolted = false;
    switch (C.Group()) {
    case TConnectionGroup::Plate:
        if (C.PlateWelded || !BoltedWeb) break;
        BeamSideBolted = true;
        Open();
        WritePlateCheck(17, R.BeamNetResults(), C.SinglePlate ? WholeLine : HalfLine, "h{p}", "t{p}", Fy(*C.Plate),
                        Fu(*C.Plate), false);
        break;
    case TConnectionGroup::Stiffener: BeamSideBolted = !C.StiffenerWelded && BoltedWeb; break;
    case TConnectionGroup::Angle: {
        const TProfile& A = *C.Angle;
        const std::string& Line = C.SingleAngle ? WholeLine : HalfLine;
        if (!C.AngleSupportWelded) {
            Open();
            WritePlateCheck(9303, R.SupportNetResults(), Line, "h{a}", "t{a}", Fy(A), Fu(A), false);
        }
        if (C.AngleBeamWelded || !BoltedWeb) break;
        BeamSideBolted = true;
        Open();
        WritePlateCheck(9302, R.BeamNetResults(), Line, "h{a}", "t{a}", Fy(A), Fu(A), false);
        break;
    }
    case TConnectionGroup::None: break;
    }
    if (!BeamSideBolted) return;
    Open();
    WritePlateCheck(9304, R.WebNetResults(), WholeLine, "h{v}", "t{w}", Fy(*C.Beam), Fu(*C.Beam), true);
}
