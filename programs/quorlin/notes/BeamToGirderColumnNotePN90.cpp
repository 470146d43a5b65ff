// The PN-90 report of the beam connection: the loads, the frame of the results section, the
// weld chapters and the report's own checks of the notched end and the column web. The bolt,
// net-section, block-tearing, notch and column-web chapters are in
// BeamToGirderColumnNotePN90Chapters.cpp.
#include "BeamToGirderColumnNotePN90.h"

#include <algorithm>
#include <cmath>

#include "BeamToGirderColumnNotePN90Internal.h"
#include "HTMLNote.h"

using namespace notepn90;

TStrevanColumnNotePN90::TStrevanColumnNotePN90(TBeamToGirderColumnPN90& AConnection, bool AShortData,
                                               bool AShortWarnings, bool AShortResults)
    : TStrevanColumnNote(AConnection, AShortData, AShortWarnings, AShortResults), NotePN90(Note), PN90(AConnection),
      PN90Results(*AConnection.Results)
{
}

// --- loads ------------------------------------------------------------------------------------

void TStrevanColumnNotePN90::WriteLoads()
{
    uint16_t Design = 0, Characteristic = 0;
    switch (PN90.SupportPosition) {
    case spGirderWeb: Design = 615, Characteristic = 616; break;
    case spColumnFlange: Design = 619, Characteristic = 620; break;
    case spColumnWeb: Design = 623, Characteristic = 624; break;
    default: break;
    }
    const auto& L = static_cast<const TBeamLoads&>(*PN90.Loads);
    TConnectionNote::WriteLoads();
    Note.AddBoldTextRes(256);
    WriteLoadsTable("N{d} =", "V{d} =", "M{d} =", L.Nd, L.Vd, L.Md, Design);
    if (PN90.Category == 1) {
        Note.AddBreak();
        Note.AddBoldTextRes(257);
        WriteLoadsTable("N{k} =", "V{k} =", "M{k} =", L.Nk, L.Vk, L.Mk, Characteristic);
        Note.AddBreak();
    }
}

// --- the results frame -----------------------------------------------------------------------

void TStrevanColumnNotePN90::WriteForceFrame(uint16_t BoldId, const TJointForces& J, uint16_t EccTextId)
{
    Note.AddBoldTextRes(BoldId);
    Note.AddBreak();
    WriteForceLines(J.NLine, J.VLine, J.MLine, J.e0, EccTextId);
    Note.AddBreak();
}

void TStrevanColumnNotePN90::WriteResults()
{
    TStrevanColumnNote::WriteResults();
    Note.AddBreak();
    if (PN90.HasWeldedParts())
        WriteWeldChapters();
    if (PN90.HasBoltedParts()) {
        WriteBoltChapters();
        WriteNetSections();
        WriteBlockTearing();
    }
    WriteNotchChapter();
    WriteColumnWebChapter();
}

// --- weld chapters ---------------------------------------------------------------------------

void TStrevanColumnNotePN90::WriteWeldChapters()
{
    TJointForces BeamSide;
    double fdMin = 0;
    bool Prepared = false;
    const double fdB = Fd(PN90.Beam->Material.get());
    switch (PN90.Group()) {
    case TConnectionGroup::Angle:
        Prepared = WriteAngleWelds(BeamSide);
        fdMin = std::min(fdB, Fd(PN90.Angle->Material.get()));
        break;
    case TConnectionGroup::Stiffener:
        Prepared = WriteStiffenerWeld(BeamSide);
        // The calculation checks the stiffener's weld against the beam's strength alone.
        fdMin = fdB;
        break;
    case TConnectionGroup::Plate:
        Prepared = WritePlateWelds(BeamSide);
        fdMin = std::min(fdB, Fd(PN90.Plate->Material.get()));
        break;
    case TConnectionGroup::None: break;
    }
    if (Prepared && !PN90Results.ConnectionValues.BoltedWeb)
        WriteBeamWeldCheck(BeamSide, fdMin);
    if (PN90.ConnectionType == 10 || PN90.ConnectionType == 11) {
        WriteCoverWelds(true);
        WriteCoverWelds(false);
    }
}

bool TStrevanColumnNotePN90::WriteAngleWelds(TJointForces& BeamSide)
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const double k = C.SingleAngle ? 1.0 : 0.5;
    if (C.AngleSupportWelded) {
        if (C.SupportPosition == spGirderWeb)
            Note.AddChapterRes(138);
        else if (C.SupportPosition == spColumnFlange || C.SupportPosition == spColumnWeb)
            Note.AddChapterRes(145);
        Note.AddBreak();
        const auto& SW = PN90Results.SupportWeldResults();
        const double fdMin = std::min(Fd(C.Support->Material.get()), Fd(C.Angle->Material.get()));
        if (ShortResults)
            NotePN90.WriteWeldGroupCheckShort(SW, fdMin);
        else {
            // The support legs take the whole axial force, whatever the type (as calculated).
            TJointForces J;
            J.N0 = k * CV.N;
            J.V0 = k * CV.V;
            J.M0 = SW.M_0;
            J.e0 = SW.e;
            J.VLine = ShareLine("V{0}", "V{d}", k, CV.V, J.V0, qForce);
            J.MLine = Format("M{0} = V{0}*e{0} =  %s*%s = %s", F(qForce, J.V0), F(qLength, J.e0),
                             F(qMoment, J.M0));
            WriteForceFrame(59, J, 191); // no N line: J.NLine stays empty
            const TNotePN90Call Call{"WriteWeldGroupCheck", J.N0, J.V0, J.M0, fdMin, 0, 0, &SW};
            WriterCalled(Call);
            NotePN90.WriteWeldGroupCheck(SW, Call.N, Call.V, Call.fd);
        }
        Note.AddBreak();
    }
    if (!C.AngleBeamWelded)
        return false;
    Note.AddChapterRes(146);
    const auto& BW = PN90Results.BeamWeldResults();
    const double Whole = C.ConnectionType == 1 ? CV.N : CV.N_web;
    const char* NSymbol = C.ConnectionType == 1 ? "N{d}" : "N{wd}";
    BeamSide.N0 = k * Whole;
    BeamSide.V0 = k * CV.V;
    BeamSide.M0 = BW.M_0;
    BeamSide.e0 = BW.e;
    BeamSide.NLine = ShareLine("N{0}", NSymbol, k, Whole, BeamSide.N0, qForce);
    BeamSide.VLine = ShareLine("V{0}", "V{d}", k, CV.V, BeamSide.V0, qForce);
    BeamSide.MLine = k == 1 ? Format("M{0} = M{d} + V{0}*e{0} = %s + %s*%s = %s", F(qMoment, CV.M),
                                     F(qForce, BeamSide.V0), F(qLength, BeamSide.e0), F(qMoment, BeamSide.M0))
                            : Format("M{0} = 0.5*M{d} + V{0}*e{0} = 0.5*%s + %s*%s = %s", F(qMoment, CV.M),
                                     F(qForce, BeamSide.V0), F(qLength, BeamSide.e0), F(qMoment, BeamSide.M0));
    return true;
}

bool TStrevanColumnNotePN90::WriteStiffenerWeld(TJointForces& BeamSide)
{
    if (!PN90.StiffenerWelded)
        return false;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const auto& BW = PN90Results.BeamWeldResults();
    Note.AddChapterRes(147);
    BeamSide.N0 = CV.N;
    BeamSide.V0 = CV.V;
    BeamSide.M0 = BW.M_0;
    BeamSide.e0 = BW.e;
    BeamSide.NLine = Format("%s = %s", "N{0} = N{d}", F(qForce, BeamSide.N0));
    BeamSide.VLine = Format("%s = %s", "V{0} = V{d}", F(qForce, BeamSide.V0));
    BeamSide.MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{d} + V{0}*e{0}", F(qMoment, CV.M),
                            F(qForce, BeamSide.V0), F(qLength, BeamSide.e0), F(qMoment, BeamSide.M0));
    return true;
}

bool TStrevanColumnNotePN90::WritePlateWelds(TJointForces& BeamSide)
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const bool Column = C.SupportPosition == spColumnFlange || C.SupportPosition == spColumnWeb;
    const bool Girder = C.SupportPosition == spGirderWeb;
    // The eccentricity of the beam-side joint that exists, the bolt group's or the weld's.
    const double e0 = C.PlateWelded ? PN90Results.BeamWeldResults().e : PN90Results.BeamBoltsResults().e_0;
    const uint16_t EccText = C.PlateWelded ? 191 : 190;
    const double Whole = C.ConnectionType == 0 ? CV.N : CV.N_web;
    const char* NSymbol = C.ConnectionType == 0 ? "N{d}" : "N{wd}";
    const uint8_t Kind = C.PlateSupportWeld->Kind;
    const auto& SW = PN90Results.SupportWeldResults();
    const double fdMin = std::min(Fd(C.Support->Material.get()), Fd(C.Plate->Material.get()));

    if (Kind <= 1) {
        double k = 0;
        uint16_t Chapter = 0;
        if (Kind == 1) {
            k = C.SinglePlate ? 1.0 : 0.5;
            Chapter = Girder ? 140 : Column ? 141 : 0;
        } else {
            k = (C.SinglePlate || C.OnlyExternalWelds) ? 0.5 : 0.25;
            Chapter = Girder ? 139 : Column ? 142 : 0;
        }
        TJointForces J;
        J.N0 = k * Whole;
        J.V0 = k * CV.V;
        J.M0 = SW.M_0; // k*(M + V*e0), as the calculation stored it
        J.e0 = e0;
        if (k == 1) {
            J.NLine = ShareLine("N{0}", NSymbol, k, Whole, J.N0, qForce);
            J.MLine = Format("M{0} = M{d} + V{0}*e{0} = %s + %s*%s = %s", F(qMoment, CV.M),
                             F(qForce, J.V0), F(qLength, e0), F(qMoment, J.M0));
        } else {
            const std::string K = FactorText(k);
            // The fillet welds of two plates have always printed the N line's numbers with the
            // plain unit label.
            const bool PlainN = Kind == 0 && !C.SinglePlate;
            J.NLine = Format("N{0} = %s*%s = %s*%s = %s", K, NSymbol, K,
                             PlainN ? Plain(qForce, Whole) : F(qForce, Whole),
                             PlainN ? Plain(qForce, J.N0) : F(qForce, J.N0));
            J.MLine = Format("M{0} = %s*M{d} + V{0}*e{0} = %s*%s + %s*%s = %s", K, K, F(qMoment, CV.M),
                             F(qForce, J.V0), F(qLength, e0), F(qMoment, J.M0));
        }
        J.VLine = ShareLine("V{0}", "V{d}", k, CV.V, J.V0, qForce);
        if (Chapter != 0)
            Note.AddChapterRes(Chapter);
        Note.AddBreak();
        const char* Writer = Kind == 1 ? "WriteFilletWeldsCheck" : "WriteFilletWeldsDirectionalCheck";
        const TNotePN90Call Call{Writer, J.N0, J.V0, J.M0, fdMin, 0, 0, &SW};
        if (ShortResults) {
            WriterCalled(Call);
            if (Kind == 1)
                NotePN90.WriteFilletWeldsCheckShort(SW, Call.N, Call.V, Call.M, Call.fd);
            else
                NotePN90.WriteFilletWeldsDirectionalCheckShort(SW, Call.N, Call.V, Call.M, Call.fd);
        } else {
            WriteForceFrame(59, J, EccText);
            WriterCalled(Call);
            if (Kind == 1)
                NotePN90.WriteFilletWeldsCheck(*C.PlateSupportWeld, SW, Call.N, Call.V, Call.M, Call.fd);
            else
                NotePN90.WriteFilletWeldsDirectionalCheck(*C.PlateSupportWeld, SW, Call.N, Call.V, Call.fd);
        }
    }

    Note.AddBreak();
    if (!C.PlateWelded)
        return false;
    Note.AddChapterRes(148);
    const auto& BW = PN90Results.BeamWeldResults();
    const double k = C.SinglePlate ? 1.0 : 0.5;
    BeamSide.N0 = k * Whole;
    BeamSide.V0 = k * CV.V;
    BeamSide.M0 = k * BW.M_0;
    BeamSide.e0 = BW.e;
    const std::string N0Symbol = std::string("N{0} = ") + (k == 1 ? "" : "0.5*") + NSymbol;
    if (k == 1) {
        BeamSide.NLine = Format("%s = %s", N0Symbol, F(qForce, BeamSide.N0));
        BeamSide.VLine = Format("%s = %s", "V{0} = V{d}", F(qForce, BeamSide.V0));
        BeamSide.MLine = Format("%s = %s + %s*%s = %s", "M{0} = M{d} + V{0}*e{0}", F(qMoment, CV.M),
                                F(qForce, BeamSide.V0), F(qLength, BeamSide.e0), F(qMoment, BeamSide.M0));
    } else {
        BeamSide.NLine = Format("%s = 0.5*%s = %s", N0Symbol, F(qForce, Whole), F(qForce, BeamSide.N0));
        BeamSide.VLine = Format("%s = 0.5*%s = %s", "V{0} = 0.5*V{d}", F(qForce, CV.V), F(qForce, BeamSide.V0));
        BeamSide.MLine = Format("%s = 0.5*%s + %s*%s = %s", "M{0} = 0.5*M{d} + V{0}*e{0}", F(qMoment, CV.M),
                                F(qForce, BeamSide.V0), F(qLength, BeamSide.e0), F(qMoment, BeamSide.M0));
    }
    if (!BeamSideTakesMoment(C))
        BeamSide.MLine = EccentricMomentLine(BeamSide.V0, BeamSide.e0, BeamSide.M0);
    return true;
}

void TStrevanColumnNotePN90::WriteBeamWeldCheck(const TJointForces& J, double fdMin)
{
    const auto& BW = PN90Results.BeamWeldResults();
    Note.AddBreak();
    if (ShortResults) {
        NotePN90.WriteWeldGroupStressCheckShort(BW, fdMin);
        return;
    }
    TJointForces Shown = J;
    Shown.e0 = BW.e;
    WriteForceFrame(59, Shown, 191);
    const TNotePN90Call Call{"WriteWeldGroupStressCheck", J.N0, J.V0, J.M0, fdMin, 0, 0, &BW};
    WriterCalled(Call);
    NotePN90.WriteWeldGroupStressCheck(BW, Call.N, Call.V, Call.fd);
}

void TStrevanColumnNotePN90::WriteCoverWelds(bool Upper)
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const TPlate& Cover = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
    const TFilletWeld& SupportWeld = Upper ? *C.UpperCoverSupportWeld : *C.LowerCoverSupportWeld;
    const auto& SupportRecord = Upper ? PN90Results.UpperCoverSupportWeldResults()
                                      : PN90Results.LowerCoverSupportWeldResults();
    const double hb = C.Beam->Height;
    const double Whole = Upper ? CV.N_flange + CV.M / hb : CV.N_flange - CV.M / hb;
    const char* Sign = Upper ? "+" : "-";
    const double fdCover = Fd(Cover.Material.get());
    ElementFd = fdCover;
    const double fdMin = std::min(Fd(C.Support->Material.get()), fdCover);
    const bool Flange = C.SupportPosition == spColumnFlange, Web = C.SupportPosition == spColumnWeb;
    auto FullLine = [&](double N0) {
        return Format("N{0} = N{fd} %s M{d}/h{b} = %s %s %s/%s = %s", Sign, F(qForce, CV.N_flange), Sign,
                      F(qMoment, CV.M), F(qLength, hb), F(qForce, N0));
    };

    if (SupportWeld.Kind <= 1) {
        const bool Fillet = SupportWeld.Kind == 0;
        const uint16_t Chapter = Fillet ? (Flange ? (Upper ? 416 : 417) : Web ? (Upper ? 420 : 421) : 0)
                                        : (Flange ? (Upper ? 418 : 419) : Web ? (Upper ? 422 : 423) : 0);
        TJointForces J;
        J.N0 = Fillet ? 0.5 * Whole : Whole;
        J.NLine = Fillet ? Format("N{0} = 0.5*( N{fd} %s M{d}/h{b} ) = 0.5*( %s %s %s/%s ) = %s", Sign,
                                  F(qForce, CV.N_flange), Sign, F(qMoment, CV.M),
                                  F(qLength, hb), F(qForce, J.N0))
                         : FullLine(J.N0);
        if (Chapter != 0)
            Note.AddChapterRes(Chapter);
        Note.AddBreak();
        const TNotePN90Call Call{Fillet ? "WriteFilletWeldsDirectionalCheck" : "WriteFilletWeldsCheck", J.N0, 0, 0,
                                 fdMin, 0, 0, &SupportRecord};
        if (ShortResults) {
            WriterCalled(Call);
            if (Fillet)
                NotePN90.WriteFilletWeldsDirectionalCheckShort(SupportRecord, Call.N, 0, 0, Call.fd);
            else
                NotePN90.WriteFilletWeldsCheckShort(SupportRecord, Call.N, 0, 0, Call.fd);
        } else {
            WriteForceFrame(59, J, 0);
            WriterCalled(Call);
            if (Fillet)
                NotePN90.WriteFilletWeldsDirectionalCheck(SupportWeld, SupportRecord, Call.N, 0, Call.fd);
            else
                NotePN90.WriteFilletWeldsCheck(SupportWeld, SupportRecord, Call.N, 0, 0, Call.fd);
        }
    }
    Note.AddBreak();
    Note.AddBreak();

    if (!(Upper ? C.UpperCoverWelded : C.LowerCoverWelded))
        return;
    // The side welds to the beam flange have no short form.
    const auto& SideRecord = Upper ? PN90Results.UpperCoverBeamWeldResults() : PN90Results.LowerCoverBeamWeldResults();
    Note.AddChapterRes(Upper ? 155 : 156);
    Note.AddBreak();
    Note.AddBreak();
    TJointForces J;
    J.N0 = Whole;
    J.NLine = FullLine(J.N0);
    WriteForceFrame(59, J, 0);
    const TNotePN90Call Call{"WriteSideWeldsCheck", J.N0, 0, 0,
                             std::min(Fd(C.Beam->Material.get()), fdCover), 0, 0, &SideRecord};
    WriterCalled(Call);
    NotePN90.WriteSideWeldsCheck(Upper ? *C.UpperCoverBeamWeld : *C.LowerCoverBeamWeld, SideRecord, Call.N, Call.fd);
}

// --- the report's own checks -----------------------------------------------------------------

void TStrevanColumnNotePN90::WriteNotchCheckShort(const TResultsProfileWithCutsPN90& R, double N0, double V0,
                                                  double M0)
{
    const std::string Le = kLe;
    Note.AddResultRow("V{R}", qForce, R.V_R, 202, "[4.5.2 (47)]");
    Note.AddCheck("|V{0}| " + Le + " V{R}", qForce, V0, R.V_R, R.RatioV, true, false);
    Note.AddBreak();
    Note.AddResultRow("M{R}", qMoment, R.M_R, 200, "[4.5.2 (42)]");
    Note.AddCheck("|M{0}| " + Le + " M{R}", qMoment, M0, R.M_R, R.RatioM, true, false);
    Note.AddBreak();
    Note.AddResultRow("M{RV}", qMoment, R.M_RV, 201, "[4.5.2 (42)]");
    Note.AddCheck("|M{0}| " + Le + " M{RV}", qMoment, M0, R.M_RV, R.RatioMRV, true, false);
    Note.AddBreak();
    Note.AddTextRes(208);
    // The interaction as the calculation stored it (value and ratio alike).
    Note.AddCheck("[(V{0}/V{R}){^2} + (M{0}/M{R}){^2}] " + Le + " 1", qRatio, R.RatioVM, 1, R.RatioVM, false, false);
    if (N0 > kAbsent) {
        Note.AddBreak();
        Note.AddResultRow("N{Rt}", qForce, R.N_Rt, 202, "[4.3.2 (31)]");
        Note.AddCheck("N{0}/N{Rt} " + Le + " 1", qRatio, R.RatioN, 1, R.RatioN, false, false);
        Note.AddBreak();
        Note.AddCheck("[M{0}/M{R} + N{0}/N{Rt}] " + Le + " 1", qRatio, R.RatioMN, 1, R.RatioMN, false, false);
        Note.AddBreak();
        Note.AddCheck("[M{0}/M{RV} + N{0}/N{Rt}] " + Le + " 1", qRatio, R.RatioMRVN, 1, R.RatioMRVN, false, false);
    }
}

void TStrevanColumnNotePN90::WriteNotchCheck(const TResultsProfileWithCutsPN90& R, double N0, double V0, double M0,
                                             double h_v, double t_wb, double f_db)
{
    const std::string Le = kLe, Root = kRoot;
    const TProfile& B = *PN90.Beam;
    const double TopCut = PN90.Notch->GetTopCut(), BottomCut = PN90.Notch->GetBottomCut();
    // Both flanges cut away: the section is the web alone, whose shear resistance the
    // calculation takes at 0.9 of the full value.
    const bool WebOnly = TopCut > B.FlangeThickness && BottomCut > B.FlangeThickness2;
    Note.AddTextRes(181);
    Note.AddFormula(Format("%s = %s*%s = %s", "A{v} = h{v}*t{wb}", F(qLength, h_v), F(qLength, t_wb), F(qArea, R.A_v)));
    if (R.WebClass == 4) {
        // The slenderness in shear from the numbers on its line: the record's Lambda_p holds the
        // bending slenderness instead when the web is slender in bending as well.
        const double LambdaV = t_wb > 0 && f_db > 0 ? std::min(5.0, h_v / t_wb / 70 * std::sqrt(f_db / 215)) : 0;
        Note.AddTextRes(198);
        Note.AddFormula(Format("%s = min( 5.0, (%s/%s)*(0.8/56)*" + Root + "[%s/215] ) = %s",
                               "@l{p} = min( 5.0, (h{w}/t{wb})*(0.8/56)*" + Root + "[f{db}/215] )", F(qLength, h_v),
                               F(qLength, t_wb), F(qStress, f_db), F(qRatio, LambdaV)));
        Note.AddTextRes(199);
        Note.AddFormula(Format("%s = min(1.0, 1/%s) = %s", "@j{pv} = min(1.0, 1/@l{p})", F(qRatio, LambdaV),
                               F(qRatio, R.Phi_pv)));
    } else {
        Note.AddTextRes(199);
        Note.AddFormula(Format("@j{pv} = %s", F(qRatio, 1.0)));
    }
    Note.AddTextRes(202);
    if (WebOnly)
        Note.AddFormula(Format("%s = 0.9*0.58*%s*%s*%s = %s", "V{R} = 0.9*0.58*@j{pv}*A{v}*f{db}",
                               F(qRatio, R.Phi_pv), F(qArea, R.A_v), F(qStress, f_db), F(qForce, R.V_R)));
    else
        Note.AddFormula(Format("%s = 0.58*%s*%s*%s = %s", "V{R} = 0.58*@j{pv}*A{v}*f{db}", F(qRatio, R.Phi_pv),
                               F(qArea, R.A_v), F(qStress, f_db), F(qForce, R.V_R)));
    Note.AddBreak();
    Note.AddCheck("|V{0}| " + Le + " V{R}", qForce, V0, R.V_R, R.RatioV, true, false);
    Note.AddBreak();

    if (WebOnly)
        Note.AddFormula(Format("%s = ((%s){^2}*%s)/6 = %s", "W{y} = (h{v}{^2}*t{wb})/6", F(qLength, h_v),
                               F(qLength, t_wb), F(qModulus, R.W_y)));
    Note.AddTextRes(200);
    // The elastic resistance, reduced by phi_p when the web is of class 3 or 4 in bending
    // (Phi_p is set only then); the plastic reserve alpha_p is not taken.
    if (R.Phi_p > 0)
        Note.AddFormula(Format("%s = %s*%s*%s = %s", "M{R}= @j{p}*W{y}*f{db}", F(qRatio, R.Phi_p),
                               F(qModulus, R.W_y), F(qStress, f_db), F(qMoment, R.M_R)));
    else
        Note.AddFormula(Format("%s = %s*%s = %s", "M{R}= W{y}*f{db}", F(qModulus, R.W_y), F(qStress, f_db),
                               F(qMoment, R.M_R)));
    Note.AddBreak();
    Note.AddCheck("|M{0}| " + Le + " M{R}", qMoment, M0, R.M_R, R.RatioM, true, false);
    Note.AddBreak();

    // The reduction for shear, on the magnitude of V as the calculation takes it: from 0.3*V_R
    // for unequal notches or a slender section, else from 0.6*V_R.
    const bool Strict = TopCut != BottomCut || R.NotchClass >= 3;
    const double Va = std::fabs(V0);
    if (Va > (Strict ? 0.3 : 0.6) * R.V_R) {
        if (Strict)
            Note.AddFormula(Format("%s = %s * [1-(%s/%s)*(%s/%s){^2}] = %s",
                                   "M{RV}= M{R} * [1-(I{V}/I{y})*(V{0}/V{R}){^2}]", F(qMoment, R.M_R),
                                   F(qInertia, R.I_V), F(qInertia, R.I_y), F(qForce, V0), F(qForce, R.V_R),
                                   F(qMoment, R.M_RV)));
        else
            Note.AddFormula(Format("%s = %s * [1.1-0.3*(%s/%s){^2}] = %s", "M{RV}= M{R} * [1.1-0.3*(V{0}/V{R}){^2}]",
                                   F(qMoment, R.M_R), F(qForce, V0), F(qForce, R.V_R), F(qMoment, R.M_RV)));
    }
    if (Va > 0.3 * R.V_R) {
        Note.AddBreak();
        Note.AddTextRes(201);
        Note.AddCheck("|M{0}| " + Le + " M{RV}", qMoment, M0, R.M_RV, R.RatioMRV, true, false);
    }
    Note.AddTextRes(208);
    Note.AddFormula(Format("%s =(%s/%s){^2} + (%s/%s){^2} = %s", "(V{0}/V{R}){^2} + (M{0}/M{R}){^2}", F(qForce, V0),
                           F(qForce, R.V_R), F(qMoment, M0), F(qMoment, R.M_R), F(qRatio, R.RatioVM)));
    Note.AddCheck("[(V{0}/V{R}){^2} + (M{0}/M{R}){^2}] " + Le + " 1", qRatio, R.RatioVM, 1, R.RatioVM, false, false);

    if (N0 > kAbsent) {
        Note.AddBreak();
        Note.AddTextRes(9318);
        Note.AddFormula(Format("%s = %s*%s = %s", "N{Rt}= A*f{d}", F(qArea, R.A), F(qStress, f_db), F(qForce, R.N_Rt)));
        Note.AddBreak();
        Note.AddCheck("N{0}/N{Rt} " + Le + " 1", qRatio, R.RatioN, 1, R.RatioN, false, false);
        Note.AddTextRes(202);
        Note.AddFormula(Format("%s = %s*" + Root + "[1-(%s/%s){^2}] = %s",
                               "V{RN} = V{R}*" + Root + "[1-(N{0}/N{Rt}){^2}]", F(qForce, R.V_R), F(qForce, N0),
                               F(qForce, R.N_Rt), F(qForce, R.V_RN)));
        Note.AddBreak();
        Note.AddCheck("[M{0}/M{R} + N{0}/N{Rt}] " + Le + " 1", qRatio, R.RatioMN, 1, R.RatioMN, false, false);
        Note.AddBreak();
        Note.AddCheck("[M{0}/M{RV} + N{0}/N{Rt}] " + Le + " 1", qRatio, R.RatioMRVN, 1, R.RatioMRVN, false, false);
    }
}

void TStrevanColumnNotePN90::WriteColumnWebCheckShort(const TResultsProfileWebPN90& R)
{
    const std::string Le = kLe;
    if (R.P > 0) {
        Note.AddResultRow("P{t}", qForce, R.P, 397, "");
        Note.AddResultRow("P{R,f}", qForce, R.P_Rf, 399, "(98)");
        Note.AddBreak();
        Note.AddCheck("P{t} " + Le + " P{R,f}", qForce, R.P, R.P_Rf, R.RatioF, false, false);
    } else {
        Note.AddResultRow("P{c}", qForce, R.P, 398, "");
        Note.AddResultRow("P{R,w}", qForce, R.P_Rw, 399, "(99)");
        Note.AddBreak();
        Note.AddCheck("|P{c}| " + Le + " P{R,w}", qForce, R.P, R.P_Rw, R.RatioW, true, false);
    }
}

void TStrevanColumnNotePN90::WriteColumnWebCheck(char Letter, const TResultsProfileWebPN90& R, double N0, double t_p,
                                                 double a_cp)
{
    const std::string Le = kLe, Root = kRoot;
    const bool Tension = R.P > 0;
    const char* Symbol = Tension ? "P{t}" : "P{c}";
    Note.AddFormulaRes(Tension ? 397 : 398);
    Note.AddFormula(Format("%s = N{0} = %s", Symbol, F(qForce, N0)));
    Note.AddFormula(Format("%s  c", LoadNoteString(273)));
    const std::string L(1, Letter);
    Note.AddFormula(Format("c = t{p%s}+2*a{cp%s}/" + Root + "2 = %s+2*%s/" + Root + "2 = %s", L, L, F(qLength, t_p),
                           F(qLength, a_cp), F(qLength, R.c)));
    const TProfile& S = *PN90.Support;
    const double fd = Fd(S.Material.get());
    if (Tension) {
        Note.AddFormulaRes(399);
        Note.AddFormula(Format("P{R,f} = [c*(t{wc}+2*r{c})+7*t{fc}{^2}]*f{dc} = [%s*(%s+2*%s)+7*(%s){^2}]*%s = %s",
                               F(qLength, R.c), F(qLength, S.WebThickness), F(qLength, S.RootRadius),
                               F(qLength, S.FlangeThickness), F(qStress, fd), F(qForce, R.P_Rf)));
        Note.AddBreak();
        Note.AddCheck("P{t} " + Le + " P{R,f}", qForce, R.P, R.P_Rf, R.RatioF, false, false);
        return;
    }
    Note.AddFormulaRes(400);
    Note.AddFormula(Format("c{0} = c+5*(t{fc}+r{c}) = %s+5*(%s+%s) = %s", F(qLength, R.c), F(qLength, S.FlangeThickness),
                           F(qLength, S.RootRadius), F(qLength, R.c_0)));
    Note.AddFormulaRes(401);
    Note.AddFormula(Format("@s{c} = 0.5*f{dc} = 0.5*%s = %s", F(qStress, fd), F(qStress, R.sigma_c)));
    Note.AddFormulaRes(252);
    Note.AddFormula(Format("@h{c} = 1.25-0.5*@s{c}/f{dc} = 1.25-0.5*%s/%s = %s", F(qStress, R.sigma_c), F(qStress, fd),
                           F(qRatio, R.Eta_c)));
    Note.AddFormulaRes(399);
    Note.AddFormula(Format("P{R,w} = c{0}*t{wc}*@h{c}*f{dc} = %s*%s*%s*%s = %s", F(qLength, R.c_0),
                           F(qLength, S.WebThickness), F(qRatio, R.Eta_c), F(qStress, fd), F(qForce, R.P_Rw)));
    Note.AddBreak();
    Note.AddCheck("|P{c}| " + Le + " P{R,w}", qForce, R.P, R.P_Rw, R.RatioW, true, false);
}
