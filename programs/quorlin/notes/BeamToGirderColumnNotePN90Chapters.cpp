// The PN-90 report of the beam connection: the bolt chapters, the net sections, the block
// tearing, the notched beam end and the column web.
#include "BeamToGirderColumnNotePN90.h"

#include "BeamToGirderColumnNotePN90Internal.h"
#include "HTMLNote.h"

using namespace notepn90;

namespace
{
double HoleDiameter(const TBoltsGroup& G) { return G.Bolt ? G.Bolt->HoleDiameter() : 0; }

// "N{0} = N{fd} + M{d}/h{b} = ..." of a cover plate (sign "+" upper, "-" lower).
std::string CoverLine(bool Upper, bool Characteristic, double Nf, double M, double hb, double N0)
{
    const char* Sign = Upper ? "+" : "-";
    return Format(Characteristic ? "N{0} = N{fk} %s M{k}/h{b} = %s %s %s/%s = %s"
                                 : "N{0} = N{fd} %s M{d}/h{b} = %s %s %s/%s = %s",
                  Sign, F(qForce, Nf), Sign, F(qMoment, M), F(qLength, hb), F(qForce, N0));
}
} // namespace

// --- bolt chapters ---------------------------------------------------------------------------

void TStrevanColumnNotePN90::WriteBoltChapters()
{
    const TBeamToGirderColumnPN90& C = PN90;
    BeamGroup = nullptr;
    double t = 0;
    switch (C.Group()) {
    case TConnectionGroup::Angle:
        if (!C.AngleSupportWelded)
            WriteSupportBolts();
        if (!C.AngleBeamWelded) {
            Note.AddBreak();
            Note.AddChapterRes(105);
            ElementFd = Fd(C.Angle->Material.get());
            BeamGroup = &CodeClass<TBoltsGroupPN90>(C.AngleBeamBolts);
            t = (C.SingleAngle ? 1 : 2) * C.Angle->WebThickness;
        }
        break;
    case TConnectionGroup::Stiffener:
        if (!C.StiffenerWelded) {
            Note.AddBreak();
            Note.AddChapterRes(106);
            ElementFd = Fd(C.Stiffener->Material.get());
            BeamGroup = &CodeClass<TBoltsGroupPN90>(C.StiffenerBolts);
            t = C.Stiffener->Thickness;
        }
        break;
    case TConnectionGroup::Plate:
        if (!C.PlateWelded) {
            Note.AddBreak();
            Note.AddChapterRes(107);
            ElementFd = Fd(C.Plate->Material.get());
            BeamGroup = &CodeClass<TBoltsGroupPN90>(C.PlateBolts);
            t = (C.SinglePlate ? 1 : 2) * C.Plate->Thickness;
        }
        break;
    case TConnectionGroup::None: break;
    }
    if (BeamGroup && PN90Results.ConnectionValues.BoltedWeb)
        WriteBeamBolts(t);
    if (C.ConnectionType == 10 || C.ConnectionType == 11) {
        WriteCoverBolts(true);
        WriteCoverBolts(false);
    }
}

void TStrevanColumnNotePN90::WriteSupportBolts()
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const auto& G = CodeClass<TBoltsGroupPN90>(C.AngleSupportBolts);
    const auto& SB = PN90Results.SupportBoltsResults();
    const uint8_t Cat = C.Category;
    const bool Single = C.SingleAngle;
    const double k = Single ? 1.0 : 0.5;

    Note.AddChapterRes(C.SupportPosition == spGirderWeb ? 99 : 102);
    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        NotePN90.WriteMomentBoltsCheckShort(Cat, SB);
        NotePN90.WriteBoltTensionShearCheckShort(false, SB);
        Note.AddBreak();
        if (Cat == 1) {
            Note.AddHeading(3, 255);
            Note.AddBreak();
            NotePN90.WriteMomentBoltsServiceCheckShort(SB);
            NotePN90.WriteBoltTensionShearCheckShort(true, SB);
        }
        Note.AddBreak();
        return;
    }

    // The bolts pass through the column flange on a column flange, through a web otherwise.
    const TProfile& S = *C.Support;
    const double t1 = C.SupportPosition == spColumnFlange ? S.FlangeThickness : S.WebThickness;
    const double fdS = Fd(S.Material.get()), fdA = Fd(C.Angle->Material.get());
    {
        const TNotePN90Call Call{"WriteBoltResistances", 0, 0, 0, fdA, C.Angle->WebThickness, 0, &SB};
        WriterCalled(Call);
        NotePN90.WriteBoltResistances(Cat, G, fdS, Call.fd, t1, Call.t, SB, true);
    }
    Note.AddBreak();
    Note.AddHeading(3, 254);
    Note.AddBreak();

    // Shear and the moment about the group: design, then (category B) characteristic.
    auto WriteShear = [&](bool Characteristic) {
        Note.AddBoldTextRes(58);
        Note.AddBreak();
        const double Whole = Characteristic ? CV.V_ser : CV.V;
        TJointForces J;
        J.V0 = k * Whole;
        J.VLine = ShareLine("V{0}", Characteristic ? "V{k}" : "V{d}", k, Whole, J.V0, qForce);
        J.e0 = SB.e_0;
        uint16_t Ecc = 0;
        if (!G.IsFullPinned) {
            J.M0 = Characteristic ? SB.M_0_ser : SB.M_0;
            // One blank in the design line of two angles, two blanks everywhere else.
            J.MLine = Format(!Characteristic && !Single ? "M{0} = V{0}*e{0} = %s*%s = %s"
                                                        : "M{0} = V{0}*e{0} =  %s*%s = %s",
                             F(qForce, J.V0), F(qLength, J.e0), F(qMoment, J.M0));
            Ecc = 190;
        }
        WriteForceLines("", J.VLine, J.MLine, J.e0, Ecc);
        Note.AddBreak();
        const TNotePN90Call Call{Characteristic ? "WriteMomentBoltsServiceCheck" : "WriteMomentBoltsCheck", 0, J.V0,
                                 J.M0, 0, 0, 0, &SB};
        WriterCalled(Call);
        if (Characteristic)
            NotePN90.WriteMomentBoltsServiceCheck(G, SB, Call.N, Call.V, Call.M);
        else
            NotePN90.WriteMomentBoltsCheck(Cat, G, Call.N, Call.V, Call.M, SB);
        Note.AddBreak();
    };
    // Tension from the moment about the support face. The calculation puts the whole axial
    // force into the support legs, whatever the type.
    auto WriteTension = [&](bool Characteristic) {
        const double N = Characteristic ? CV.N_ser : CV.N, V = Characteristic ? CV.V_ser : CV.V,
                     M = Characteristic ? CV.M_ser : CV.M;
        const double N0 = k * N, V0 = k * V, M0t = Characteristic ? SB.M_0t_ser : SB.M_0t;
        const char* NSym = Characteristic ? "N{k}" : "N{d}";
        const char* MSym = Characteristic ? "M{k}" : "M{d}";
        const std::string NLine = ShareLine("N{0}", NSym, k, N, N0, qForce);
        const std::string VLine = ShareLine("V{0}", Characteristic ? "V{k}" : "V{d}", k, V, V0, qForce);
        const std::string MLine =
            Single ? Format("M{0t}= %s+V{0}*e{0} = %s+%s*%s = %s", MSym, F(qMoment, M), F(qForce, V0),
                            F(qLength, C.Eccentricity), F(qMoment, M0t))
                   : Format("M{0t}= 0.5*%s+V{0}*e{0} = 0.5*%s+%s*%s = %s", MSym, F(qMoment, M), F(qForce, V0),
                            F(qLength, C.Eccentricity), F(qMoment, M0t));
        Note.AddBoldTextRes(124);
        Note.AddBreak();
        Note.AddTextRes(54);
        Note.AddFormula(NLine);
        Note.AddTextRes(55);
        Note.AddFormula(VLine);
        Note.AddTextRes(C.AngleBeamWelded ? 191 : 190);
        Note.AddFormula("e{0} = " + F(qLength, C.Eccentricity));
        Note.AddTextRes(76);
        Note.AddFormula(MLine);
        Note.AddBreak();
        const TNotePN90Call Call{"WriteBoltTensionShearCheck", N0, V0, M0t, 0, 0, 0, &SB, Characteristic};
        WriterCalled(Call);
        NotePN90.WriteBoltTensionShearCheck(Characteristic, G, Call.N, SB);
    };

    WriteShear(false);
    WriteTension(false);
    Note.AddBreak();
    if (Cat == 1) {
        Note.AddHeading(3, 255);
        Note.AddBreak();
        WriteShear(true);
        WriteTension(true);
    }
    Note.AddBreak();
}

void TStrevanColumnNotePN90::WriteBeamBolts(double t)
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const TBoltsGroupPN90& G = *BeamGroup;
    const auto& BB = PN90Results.BeamBoltsResults();
    const uint8_t Cat = C.Category;
    const bool WebShare = !(C.Group() == TConnectionGroup::Stiffener || C.ConnectionType == 0 || C.ConnectionType == 1);

    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        NotePN90.WriteMomentBoltsCheckShort(Cat, BB);
        if (Cat == 1) {
            Note.AddHeading(3, 255);
            NotePN90.WriteMomentBoltsServiceCheckShort(BB);
        }
        Note.AddBreak();
        Note.AddBreak();
        return;
    }
    {
        const TNotePN90Call Call{"WriteBoltResistances", 0, 0, 0, ElementFd, t, 0, &BB};
        WriterCalled(Call);
        NotePN90.WriteBoltResistances(Cat, G, Fd(C.Beam->Material.get()), Call.fd, C.Beam->WebThickness, Call.t, BB,
                                      false);
    }
    Note.AddBreak();
    Note.AddHeading(3, 254);
    Note.AddBreak();

    auto WritePart = [&](bool Characteristic) {
        Note.AddBoldTextRes(58);
        Note.AddBreak();
        TJointForces J;
        J.N0 = BeamSideAxial(C, Characteristic);
        J.V0 = Characteristic ? CV.V_ser : CV.V;
        J.e0 = BB.e_0;
        J.NLine = Format("%s = %s", WebShare ? (Characteristic ? "N{0} = N{wk}" : "N{0} = N{wd}")
                                             : (Characteristic ? "N{0} = N{k}" : "N{0} = N{d}"),
                         F(qForce, J.N0));
        J.VLine = Format("%s = %s", Characteristic ? "V{0} = V{k}" : "V{0} = V{d}", F(qForce, J.V0));
        uint16_t Ecc = 0;
        if (!G.IsFullPinned) {
            J.M0 = Characteristic ? BB.M_0_ser : BB.M_0;
            J.MLine = Format(Characteristic ? "M{0}= M{k}+V{0}*e{0} = %s+%s*%s = %s" : "M{0}= M{d}+V{0}*e{0} = %s+%s*%s = %s",
                             F(qMoment, Characteristic ? CV.M_ser : CV.M), F(qForce, J.V0), F(qLength, J.e0),
                             F(qMoment, J.M0));
            if (!BeamSideTakesMoment(C))
                J.MLine = EccentricMomentLine(J.V0, J.e0, J.M0);
            Ecc = 190;
        }
        WriteForceLines(J.NLine, J.VLine, J.MLine, J.e0, Ecc);
        Note.AddBreak();
        const TNotePN90Call Call{Characteristic ? "WriteMomentBoltsServiceCheck" : "WriteMomentBoltsCheck", J.N0, J.V0,
                                 J.M0, 0, 0, 0, &BB};
        WriterCalled(Call);
        if (Characteristic)
            NotePN90.WriteMomentBoltsServiceCheck(G, BB, Call.N, Call.V, Call.M);
        else
            NotePN90.WriteMomentBoltsCheck(Cat, G, Call.N, Call.V, Call.M, BB);
    };
    WritePart(false);
    if (Cat == 1) {
        Note.AddHeading(3, 255);
        WritePart(true);
    }
    Note.AddBreak();
    Note.AddBreak();
}

void TStrevanColumnNotePN90::WriteCoverBolts(bool Upper)
{
    const TBeamToGirderColumnPN90& C = PN90;
    if (Upper ? C.UpperCoverWelded : C.LowerCoverWelded)
        return;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const TPlate& Cover = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
    const auto& G = CodeClass<TBoltsGroupPN90>(Upper ? C.UpperCoverBolts : C.LowerCoverBolts);
    const auto& R = Upper ? PN90Results.UpperCoverBoltsResults() : PN90Results.LowerCoverBoltsResults();
    const uint8_t Cat = C.Category;
    const double hb = C.Beam->Height;
    const uint16_t Bolts = static_cast<uint16_t>(2 * G.Rows * G.Cols);
    const bool LowerBolted = !C.LowerCoverWelded;

    Note.AddChapterRes(Upper ? 152 : 153);
    Note.AddBreak();
    if (ShortResults) {
        Note.AddHeading(3, 254);
        NotePN90.WriteAxialBoltsCheckShort(Cat, R);
        Note.AddBreak();
        if (Cat == 1) {
            Note.AddHeading(3, 255);
            Note.AddBreak();
            NotePN90.WriteAxialBoltsServiceCheckShort(R);
        }
        return;
    }
    // The lower plate bears on the lower flange: its thickness, not the upper one's.
    const double tFlange = Upper ? C.Beam->FlangeThickness : C.Beam->FlangeThickness2;
    {
        const TNotePN90Call Call{"WriteBoltResistances", 0, 0, 0, Fd(Cover.Material.get()), Cover.Thickness, 0, &R};
        WriterCalled(Call);
        NotePN90.WriteBoltResistances(Cat, G, Fd(C.Beam->Material.get()), Call.fd, tFlange, Call.t, R, false);
    }
    Note.AddHeading(3, 254);
    Note.AddBreak();
    const double N0 = Upper ? CV.N_flange + CV.M / hb : CV.N_flange - CV.M / hb;
    const std::string NLine = CoverLine(Upper, false, CV.N_flange, CV.M, hb, N0);
    if (Upper)
        Note.AddBreak();
    Note.AddBoldTextRes(58);
    Note.AddBreak();
    WriteForceLines(NLine, "", "", 0, 0);
    Note.AddBreak();
    {
        const TNotePN90Call Call{"WriteAxialBoltsCheck", N0, 0, 0, 0, 0, Bolts, &R};
        WriterCalled(Call);
        NotePN90.WriteAxialBoltsCheck(Cat, Call.Count, Call.N, G, R);
    }
    Note.AddBreak();
    if (Cat == 1) {
        Note.AddHeading(3, 255);
        Note.AddBreak();
        const double N0k = Upper ? CV.N_flange_ser + CV.M_ser / hb : CV.N_flange_ser - CV.M_ser / hb;
        const std::string NLineK = CoverLine(Upper, true, CV.N_flange_ser, CV.M_ser, hb, N0k);
        Note.AddBoldTextRes(58);
        Note.AddBreak();
        WriteForceLines(NLineK, "", "", 0, 0);
        Note.AddBreak();
        const TNotePN90Call Call{"WriteAxialBoltsServiceCheck", N0k, 0, 0, 0, 0, Bolts, &R};
        WriterCalled(Call);
        NotePN90.WriteAxialBoltsServiceCheck(Call.Count, G, Call.N, R);
        if (!Upper || LowerBolted)
            Note.AddBreak();
    }
}

// --- net sections and block tearing ----------------------------------------------------------

void TStrevanColumnNotePN90::WriteNetSections()
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const bool Covers = C.ConnectionType == 10 || C.ConnectionType == 11;
    const bool UpperBolted = Covers && !C.UpperCoverWelded, LowerBolted = Covers && !C.LowerCoverWelded;
    const TElementBlock Block = ElementBlock(C);
    const bool Web = CV.BoltedWeb && Block.Present && BeamGroup;
    if (!Web && !UpperBolted && !LowerBolted)
        return;
    Note.AddChapterRes(204);
    Note.AddBreak();

    if (Web) {
        const auto& BB = PN90Results.BeamBoltsResults();
        const double d0 = HoleDiameter(*Block.Group);
        const uint16_t Rows = Block.Group->Rows;
        const double k = Block.k;
        const double Whole = BeamSideAxial(C, false);
        const bool WebShare =
            !(C.Group() == TConnectionGroup::Stiffener || C.ConnectionType == 0 || C.ConnectionType == 1);
        const char* NSym = WebShare ? "N{wd}" : "N{d}";

        // The element.
        Note.AddHeading(3, Block.HeadingId);
        const auto& ER = PN90Results.BeamNetResults();
        if (ShortResults)
            NotePN90.WriteNetSectionCheckShort(ER, ElementFd);
        else {
            TJointForces J;
            J.N0 = k * Whole;
            J.V0 = k * CV.V;
            J.M0 = k * BB.M_0;
            J.e0 = BB.e_0;
            J.NLine = ShareLine("N{0}", NSym, k, Whole, J.N0, qForce);
            J.VLine = ShareLine("V{0}", "V{d}", k, CV.V, J.V0, qForce);
            J.MLine = k == 1 ? Format("M{0} = M{d}+V{0}*e{0} = %s+%s*%s = %s", F(qMoment, CV.M), F(qForce, J.V0),
                                      F(qLength, J.e0), F(qMoment, J.M0))
                             : Format("M{0} = 0.5*M{d}+V{0}*e{0} = 0.5*%s+%s*%s = %s", F(qMoment, CV.M),
                                      F(qForce, J.V0), F(qLength, J.e0), F(qMoment, J.M0));
            if (!BeamSideTakesMoment(C))
                J.MLine = EccentricMomentLine(J.V0, J.e0, J.M0);
            WriteForceFrame(57, J, 190);
            const TNotePN90Call Call{"WriteNetSectionCheck", J.N0, J.V0, J.M0, ElementFd, Block.t, Rows, &ER};
            WriterCalled(Call);
            NotePN90.WriteNetSectionCheck(Call.Count, Pn90(Block.Material), Call.N, Call.V, Call.M, Block.h, Call.t,
                                          d0, ER);
        }

        // The beam web at the same bolts.
        Note.AddBreak();
        Note.AddBreak();
        Note.AddHeading(3, 13);
        Note.AddBreak();
        const auto& WR = PN90Results.WebNetResults();
        const double fdB = Fd(C.Beam->Material.get());
        if (ShortResults)
            NotePN90.WriteNetSectionCheckShort(WR, fdB);
        else {
            TJointForces J;
            J.N0 = Whole;
            J.V0 = CV.V;
            J.M0 = BB.M_0;
            J.e0 = BB.e_0;
            J.NLine = Format(WebShare ? "N{0} = N{wd} = %s" : "N{0} = N{d} = %s", F(qForce, J.N0));
            J.VLine = Format("V{0} = V{d} = %s", F(qForce, J.V0));
            J.MLine = BeamSideTakesMoment(C) ? Format("M{0} = M{d}+V{0}*e{0} = %s+%s*%s = %s", F(qMoment, CV.M),
                                                      F(qForce, J.V0), F(qLength, J.e0), F(qMoment, J.M0))
                                             : EccentricMomentLine(J.V0, J.e0, J.M0);
            WriteForceFrame(57, J, 190);
            const double hNet = C.Beam->Height - C.Notch->GetTopCut() - C.Notch->GetBottomCut();
            const TNotePN90Call Call{"WriteNetSectionCheck", J.N0, J.V0, J.M0, fdB, C.Beam->WebThickness, Rows, &WR};
            WriterCalled(Call);
            NotePN90.WriteNetSectionCheck(Call.Count, Pn90(C.Beam->Material.get()), Call.N, Call.V, Call.M, hNet,
                                          Call.t, d0, WR);
        }
    }

    // The cover plates in tension. The calculation forms the record from the plate's width and
    // thickness and two holes per bolt column; the same numbers are handed over here.
    const double hb = C.Beam->Height;
    for (const bool Upper : {true, false}) {
        if (!(Upper ? UpperBolted : LowerBolted))
            continue;
        const TPlate& Cover = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
        const TBoltsGroup& G = Upper ? *C.UpperCoverBolts : *C.LowerCoverBolts;
        const auto& NR = Upper ? PN90Results.UpperCoverNetResults() : PN90Results.LowerCoverNetResults();
        const double fdC = Fd(Cover.Material.get());
        Note.AddHeading(3, Upper ? 158 : 159);
        if (ShortResults)
            NotePN90.WriteNetSectionTensionCheckShort(NR, fdC);
        else {
            const double N0 = Upper ? CV.N_flange + CV.M / hb : CV.N_flange - CV.M / hb;
            const std::string NLine = CoverLine(Upper, false, CV.N_flange, CV.M, hb, N0);
            Note.AddBreak();
            Note.AddBoldTextRes(57);
            Note.AddBreak();
            WriteForceLines(NLine, "", "", 0, 0);
            Note.AddBreak();
            const TNotePN90Call Call{"WriteNetSectionTensionCheck", N0, 0, 0, fdC, Cover.Thickness,
                                     static_cast<uint16_t>(2 * G.Cols), &NR};
            WriterCalled(Call);
            NotePN90.WriteNetSectionTensionCheck(Call.Count, Pn90(Cover.Material.get()), Call.N, Cover.Height, Call.t,
                                                 HoleDiameter(G), NR);
            Note.AddBreak();
        }
        if (!Upper)
            Note.AddBreak();
    }
}

void TStrevanColumnNotePN90::WriteBlockTearing()
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const TElementBlock Block = ElementBlock(C);
    if (!CV.BoltedWeb || !Block.Present || !BeamGroup)
        return;
    Note.AddChapterRes(203);
    Note.AddBreak();

    // The element. A fin plate takes the whole V on one plate's thickness, also in a pair, as
    // the calculation checks it; angles take one leg's share.
    const double k = C.Group() == TConnectionGroup::Angle ? Block.k : 1.0;
    const double V0 = k * CV.V;
    const auto& ER = PN90Results.BeamBlockTearingResults();
    Note.AddHeading(3, Block.HeadingId);
    {
        const TNotePN90Call Call{"WriteBlockTearingCheck", 0, V0, 0, ElementFd, Block.t, 0, &ER};
        if (ShortResults) {
            WriterCalled(Call);
            NotePN90.WriteBlockTearingCheckShort(ER, Call.V, Call.fd);
        } else {
            Note.AddBreak();
            TJointForces J;
            J.VLine = k == 1 ? Format("V{0} = V{d} = %s", F(qForce, CV.V))
                             : Format("V{0} = 0.5*V{d} = 0.5*%s = %s", F(qForce, CV.V), F(qForce, V0));
            WriteForceFrame(57, J, 0);
            WriterCalled(Call);
            NotePN90.WriteBlockTearingCheck(*BeamGroup, ER, Call.V, Call.fd, Call.t);
        }
    }

    // The beam web.
    Note.AddBreak();
    Note.AddHeading(3, 13);
    const auto& WR = PN90Results.WebBlockTearingResults();
    const double fdB = Fd(C.Beam->Material.get());
    const TNotePN90Call Call{"WriteBlockTearingCheck", 0, CV.V, 0, fdB, C.Beam->WebThickness, 0, &WR};
    if (ShortResults) {
        WriterCalled(Call);
        NotePN90.WriteBlockTearingCheckShort(WR, Call.V, Call.fd);
        return;
    }
    Note.AddBreak();
    TJointForces J;
    J.VLine = Format("V{0} = V{d} = %s", F(qForce, CV.V));
    WriteForceFrame(57, J, 0);
    WriterCalled(Call);
    NotePN90.WriteBlockTearingCheck(*BeamGroup, WR, Call.V, Call.fd, Call.t);
}

// --- the notched end and the column web ------------------------------------------------------

void TStrevanColumnNotePN90::WriteNotchChapter()
{
    const TBeamToGirderColumnPN90& C = PN90;
    const TCutBeam& Notch = *C.Notch;
    if (C.SupportPosition != spGirderWeb || !(Notch.GetCutLength() > kAbsent) ||
        !(Notch.GetTopCut() > kAbsent || Notch.GetBottomCut() > kAbsent))
        return;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const auto& NE = PN90Results.NotchedEndResults();
    Note.AddBreak();
    Note.AddChapterRes(206);
    Note.AddBreak();
    const TNotePN90Call Call{"WriteNotchCheck", CV.N, CV.V, NE.M_n, Fd(C.Beam->Material.get()), C.Beam->WebThickness,
                             0, &NE};
    WriterCalled(Call);
    if (ShortResults) {
        WriteNotchCheckShort(NE, Call.N, Call.V, Call.M);
        return;
    }
    Note.AddBreak();
    TJointForces J;
    J.e0 = NE.e_n;
    J.NLine = Format("N{0} = N{d} = %s", F(qForce, CV.N));
    J.VLine = Format("V{0} = V{d} = %s", F(qForce, CV.V));
    J.MLine = Format("M{0} = M{d}-V{0}*e{0} = %s-%s*%s = %s", F(qMoment, CV.M), F(qForce, CV.V), F(qLength, NE.e_n),
                     F(qMoment, NE.M_n));
    WriteForceFrame(57, J, CV.BoltedWeb ? 190 : 191);
    // The web height the calculation took for the shear area (between the flanges that are
    // left), so that h_v*t_wb prints the stored A_v; the depth between the notches otherwise.
    const double tw = C.Beam->WebThickness;
    const double hv = NE.A_v > 0 && tw > 0 ? NE.A_v / tw : C.Beam->Height - Notch.GetTopCut() - Notch.GetBottomCut();
    WriteNotchCheck(NE, Call.N, Call.V, Call.M, hv, Call.t, Call.fd);
}

void TStrevanColumnNotePN90::WriteColumnWebChapter()
{
    const TBeamToGirderColumnPN90& C = PN90;
    if (C.SupportPosition != spColumnFlange || !(C.ConnectionType == 10 || C.ConnectionType == 11) ||
        (C.UpperWebStiffener && C.LowerWebStiffener))
        return;
    const TConnectionValues& CV = PN90Results.ConnectionValues;
    const double hb = C.Beam->Height;
    Note.AddBreak();
    Note.AddChapterRes(402);
    Note.AddBreak();
    bool UpperWritten = false;
    for (const bool Upper : {true, false}) {
        if (Upper ? C.UpperWebStiffener : C.LowerWebStiffener)
            continue;
        if (!Upper && UpperWritten)
            Note.AddBreak();
        const auto& R = Upper ? PN90Results.UpperColumnWebResults() : PN90Results.LowerColumnWebResults();
        Note.AddHeading(3, Upper ? 158 : 159);
        Note.AddBreak();
        if (ShortResults)
            WriteColumnWebCheckShort(R);
        else {
            const TPlate& Cover = Upper ? *C.UpperCoverPlate : *C.LowerCoverPlate;
            const TFilletWeld& Weld = Upper ? *C.UpperCoverSupportWeld : *C.LowerCoverSupportWeld;
            TJointForces J;
            J.N0 = Upper ? CV.N_flange + CV.M / hb : CV.N_flange - CV.M / hb;
            J.NLine = CoverLine(Upper, false, CV.N_flange, CV.M, hb, J.N0);
            WriteForceFrame(57, J, 0);
            const TNotePN90Call Call{"WriteColumnWebCheck", J.N0, 0, 0, 0, Cover.Thickness, 0, &R};
            WriterCalled(Call);
            WriteColumnWebCheck(Upper ? 'u' : 'd', R, Call.N, Call.t, Weld.Throat);
        }
        UpperWritten = Upper;
    }
}
