#include "TubeNote.h"

#include <cmath>

#include "Global.h"
#include "Numbers.h"
#include "Unit.h"

namespace {

// Report strings of the tube-joint report.
constexpr uint16_t sTitle = 6;
constexpr uint16_t sChord = 3000;
constexpr uint16_t sBrace = 3001;
constexpr uint16_t sPost = 3002;
constexpr uint16_t sEccentricity = 3003;
constexpr uint16_t sGap = 3004;
constexpr uint16_t sCoefficient = 3005;
constexpr uint16_t sBeta = 3006;
constexpr uint16_t sEffectiveWidth = 3007;
constexpr uint16_t sOverlapWidth = 3008;
constexpr uint16_t sPunchingWidth = 3009;
constexpr uint16_t sWebWidth = 3010;
constexpr uint16_t sGamma = 3011;
constexpr uint16_t sOverlap = 3014;
constexpr uint16_t sChordStress = 3015;
constexpr uint16_t sChordPreStress = 3016;
constexpr uint16_t sReduction = 3017;
constexpr uint16_t sSlenderness = 3018;
constexpr uint16_t sBuckling = 3019;
constexpr uint16_t sBucklingStress = 3020;
constexpr uint16_t sShearArea = 3021;
constexpr uint16_t sShearForce = 3022;
constexpr uint16_t sShearResistance = 3023;
constexpr uint16_t sAxialResistance = 3024;
constexpr uint16_t sMomentResistance = 3025;
constexpr uint16_t sTransition = 3026;
constexpr uint16_t sInteraction = 3027;
constexpr uint16_t sTable = 214;
constexpr uint16_t sPlate = 17;

// Chapter titles.
constexpr uint16_t cChordFace = 163;
constexpr uint16_t cPunching = 164;
constexpr uint16_t cBraceFailure = 165;
constexpr uint16_t cSideWall = 166;
constexpr uint16_t cChordShear = 168;
constexpr uint16_t cSideWallMoment = 169;
constexpr uint16_t cChordWeb = 171;

bool IsOneOf(uint8_t Type, std::initializer_list<uint8_t> Types)
{
    for (const uint8_t T : Types)
        if (T == Type) return true;
    return false;
}

// "[Table 7.11]" of a result row.
std::string ReferenceText(const TTubeVariable& V)
{
    return Format("[%s %s]", LoadNoteString(sTable), V.Reference());
}

// The chapter that printed a check the calculation names in the interaction.
uint16_t ChapterOfCheck(const std::string& Name)
{
    static const std::pair<const char*, uint16_t> Chapters[] = {
        {"ChordFaceN", cChordFace},       {"ChordFaceM", cChordFace},     {"PunchingN", cPunching},
        {"PunchingM", cPunching},         {"BraceFailureN", cBraceFailure}, {"BraceFailureM", cBraceFailure},
        {"ChordShearN", cChordShear},     {"SideWallN", cSideWall},       {"ChordWebN", cChordWeb},
        {"ChordWebM", cChordWeb},         {"SideWallM", cSideWallMoment}, {"TransitionN", sTransition},
    };
    for (const auto& [Check, Chapter] : Chapters)
        if (Name == Check) return Chapter;
    return 0;
}

} // namespace

TTubeNote::TTubeNote(TTube& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults), Joint(AJoint), Results(*AJoint.Results)
{
}

uint16_t TTubeNote::TitlePicture(uint8_t JointType)
{
    static constexpr uint16_t Pictures[] = {867, 866, 865, 864, 863, 868, 862};
    return JointType <= MaxJointType ? Pictures[JointType] : 0;
}

void TTubeNote::WriteHeader()
{
    Note.AddTitleTable(ProgramText, sTitle, TitlePicture(Joint.JointType), Results.MaxRatio(), CodeName());
}

void TTubeNote::WriteDrawing()
{
    if (!DrawingFileName.empty())
        Note.AddImage("./" + DrawingFileName);
}

void TTubeNote::WriteData()
{
    TConnectionNote::WriteData();
    const uint8_t Type = Joint.JointType;
    if (ShortData)
        WriteElementTableRes(sChord, *Joint.Chord);
    else
        WriteSectionTableRes(sChord, "0", *Joint.Chord);
    Note.AddBreak();

    auto Brace = [&](uint8_t Slot, int Number) {
        const std::string Title = Format("%s %d", LoadNoteString(sBrace), Number);
        if (ShortData)
            WriteElementTable(Title, *Joint.Braces[Slot]);
        else
            WriteSectionTable(Title, std::to_string(Number), *Joint.Braces[Slot]);
    };
    if (IsOneOf(Type, {jtK, jtX, jtKWithPost}))
        Brace(1, 1);
    if (Type != jtT)
        Brace(0, 2);
    Note.AddBreak();
    if (IsOneOf(Type, {jtN, jtT, jtKWithPost})) {
        if (ShortData)
            WriteElementTableRes(sPost, *Joint.Braces[2]);
        else
            WriteSectionTableRes(sPost, "3", *Joint.Braces[2]);
    }
    Note.AddBreak();

    auto Plate = [&](bool On, const TPlate* P, uint16_t Picture, const char* Suffix) {
        if (!On || !P) return;
        WritePlateTable(sPlate, *P, Suffix, Picture);
        Note.AddBreak();
    };
    Plate(Joint.VerticalReinforcement, Joint.VerticalPlate.get(), 1212, "pv");
    Plate(Joint.HorizontalReinforcement, Joint.HorizontalPlate.get(), 1213, "ph");
    Plate(Joint.ToCrossPlate, Joint.CrossPlate.get(), 380, "p");
    Note.AddBreak();
    Note.AddBreak();

    if (IsOneOf(Type, {jtK, jtN, jtKWithPost}))
        Note.AddDataRow("e{0}", qLength, Joint.Eccentricity, sEccentricity, "");
    if (Type == jtK)
        Note.AddDataRow("g", qLength, Joint.Gap, sGap, "");
    if (Type == jtKWithPost)
        Note.AddDataRow("g{1}", qLength, Joint.Gap1, sGap, "");
    if (IsOneOf(Type, {jtN, jtKWithPost}))
        Note.AddDataRow("g{2}", qLength, Joint.Gap2, sGap, "");
}

void TTubeNote::WriteWarnings()
{
    WriteWarningList(*Joint.Messages);
}

void TTubeNote::WriteBraceHeading(uint8_t Slot)
{
    if (Slot == 2)
        Note.AddHeadingText(3, LoadNoteString(sPost));
    else
        Note.AddHeadingText(3, Format("%s %d", LoadNoteString(sBrace), Slot == 0 ? 2 : 1));
}

void TTubeNote::WriteLine(uint16_t TextId, const TTubeVariable& V)
{
    if (!V.Computed) return;
    Note.AddFormulaRes(TextId);
    Note.AddFormula(V.Text);
}

void TTubeNote::WriteLiteralLine(const char* Literal, const TTubeVariable& V)
{
    if (!V.Computed) return;
    Note.AddFormula(Literal);
    Note.AddFormula(V.Text);
}

void TTubeNote::WriteCoefficients(uint8_t Slot, TCoefficients Mode)
{
    const uint8_t Family = Joint.Chord->Family;
    const uint8_t Type = Joint.JointType;
    const TResultsTube& R = Results;
    switch (Mode) {
    case TCoefficients::None:
        return;
    case TCoefficients::Break:
        break;
    case TCoefficients::ChordFace:
        if (!IsOneOf(Type, {jtK, jtN}) || Family == sfRectangularTube)
            WriteLine(sBeta, R.Beta[Slot]);
        WriteLine(sGamma, R.Gamma);
        if (Family == sfRoundTube) {
            WriteLine(sCoefficient, R.Kg);
            WriteLine(sChordPreStress, R.ChordPreStress);
            WriteLiteralLine("Współczynnik n{p}", R.Np);
            WriteLine(sCoefficient, R.Kp[Slot]);
        } else {
            WriteLine(sChordStress, R.ChordStress);
            WriteLiteralLine("Współczynnik n", R.ChordStressRatio);
            WriteLine(sCoefficient, R.Kn[Slot]);
            if (!IsOneOf(Type, {jtK, jtN}))
                WriteLiteralLine("Współczynnik @h", R.Eta[Slot]);
        }
        break;
    case TCoefficients::Punching:
        if (Family == sfRoundTube)
            break;
        WriteLine(sBeta, R.Beta[Slot]);
        WriteLine(sGamma, R.Gamma);
        WriteLine(sPunchingWidth, R.BEP[Slot]);
        break;
    case TCoefficients::BraceFailure: {
        const bool Overlap = R.LambdaOv.Computed && R.LambdaOv.Value > 1e-11;
        if (Overlap)
            WriteLine(sOverlap, R.LambdaOv);
        if (Family == sfIH) {
            WriteLine(sCoefficient, R.PEff[Slot]);
            if (Joint.StiffenerExists[Slot])
                WriteLine(sCoefficient, R.PEffS[Slot]);
        } else {
            WriteLine(sEffectiveWidth, R.BEff[Slot]);
        }
        if (Overlap)
            WriteLine(sOverlapWidth, R.BEOv[Slot]);
        break;
    }
    case TCoefficients::SideWall:
        WriteLine(sSlenderness, R.SideWallLambda[Slot]);
        WriteLine(sReduction, R.SideWallPhi[Slot]);
        WriteLine(sBuckling, R.SideWallChi[Slot]);
        // f_b always has its line, f_y0 itself where no buckling reduces it.
        if (!R.SideWallFb[Slot].Text.empty()) {
            Note.AddFormulaRes(sBucklingStress);
            Note.AddFormula(R.SideWallFb[Slot].Text);
        }
        break;
    case TCoefficients::ChordShear:
        WriteLine(sCoefficient, R.Alpha);
        WriteLine(sShearArea, R.ShearArea[Slot]);
        break;
    case TCoefficients::ChordWeb:
        WriteLine(sWebWidth, R.BW[Slot]);
        break;
    }
    Note.AddBreak();
}

void TTubeNote::WriteResistance(const TTubeVariable& V, uint8_t Number, bool Moment, double Action,
                                TCoefficients Mode, uint8_t Slot, bool First)
{
    const int n = Number;
    const uint8_t Quantity = Moment ? qMoment : qForce;
    const uint16_t Label = Moment ? sMomentResistance : sAxialResistance;
    if (ShortResults) {
        Note.AddResultRow(Format(Moment ? "M{%d,Rd}" : "N{%d,Rd}", n), Quantity, V.Value, Label, ReferenceText(V));
    } else {
        WriteCoefficients(Slot, Mode);
        Note.AddFormulaRes(Label);
        Note.AddFormula(V.Text);
    }
    Note.AddBreak();
    // The chord-face chapter keeps its symbol without the comma.
    const char* Check = Moment ? (First ? "|M{%d,Ed}| @Ł M{%dRd}" : "|M{%d,Ed}| @Ł M{%d,Rd}")
                               : (First ? "|N{%d,Ed}| @Ł N{%dRd}" : "|N{%d,Ed}| @Ł N{%d,Rd}");
    Note.AddCheck(Format(Check, n, n), Quantity, Action, V.Value, TubeRatio(Action, V.Value), true, false);
    Note.AddBreak();
}

void TTubeNote::WriteChordPart(uint8_t Slot, uint8_t Number)
{
    const TResultsTube& R = Results;
    const TTubeVariable& N0 = R.ChordAxialN[Slot];
    if (!N0.Computed) return;
    const TTubeVariable& VRd = R.ShearResistance[Slot];
    const TTubeVariable& VEd = R.ShearForce[Slot];
    const int n = Number;
    Note.AddBreak();
    Note.AddHeading(3, sChord);
    auto ShearCheck = [&] {
        Note.AddCheck("|V{Ed}| @Ł V{pl,Rd}", qForce, VEd.Value, VRd.Value, TubeRatio(VEd.Value, VRd.Value), true,
                      false);
    };
    if (ShortResults) {
        if (VRd.Computed) {
            Note.AddResultRow("V{pl,Rd}", qForce, VRd.Value, sShearResistance, ReferenceText(VRd));
            Note.AddBreak();
            ShearCheck();
            Note.AddBreak();
        }
        Note.AddResultRow(Format("N{0%d,Rd}", n), qForce, N0.Value, sAxialResistance, ReferenceText(N0));
    } else {
        WriteLine(sCoefficient, R.Alpha);
        WriteLine(sShearArea, R.ShearArea[Slot]);
        WriteLine(sShearResistance, VRd);
        Note.AddBreak();
        WriteLine(sShearForce, VEd);
        Note.AddBreak();
        if (VRd.Computed) {
            ShearCheck();
            Note.AddBreak();
        }
        WriteLine(sAxialResistance, N0);
    }
    Note.AddBreak();
    // The chord end on the brace's side of the gap.
    const double End = Slot == 0 ? R.N02Ed : R.N01Ed;
    Note.AddCheck(Format(Slot == 0 ? "|N{02,Ed}| @Ł N{0%d,Rd}" : "|N{01,Ed}| @Ł N{0%d,Rd}", n), qForce, End,
                  N0.Value, TubeRatio(End, N0.Value), true, false);
    Note.AddBreak();
}

void TTubeNote::WriteChapter(const TChapter& C)
{
    if (!C.Opened) return;
    Note.AddChapterRes(C.Title);
    ForEachBrace(Joint.JointType, [&](uint8_t Slot, uint8_t Number) {
        const TTubeVariable* A = C.Axial ? &(*C.Axial)[Slot] : nullptr;
        const TTubeVariable* B = C.Moment ? &(*C.Moment)[Slot] : nullptr;
        const bool AxialDone = A && A->Computed;
        const bool MomentDone = B && B->Computed;
        // A punching resistance not computed but limited by a condition still names its brace.
        const bool Condition = C.Punching && ((A && A->Condition.IsSet) || (B && B->Condition.IsSet));
        if (C.First)
            Note.AddBreak();
        if (AxialDone || MomentDone || Condition)
            WriteBraceHeading(Slot);
        if (AxialDone) {
            WriteResistance(*A, Number, false, Results.BraceNEd[Slot], C.AxialMode, Slot, C.First);
            if (C.ChordShear)
                WriteChordPart(Slot, Number);
        }
        if (MomentDone)
            WriteResistance(*B, Number, true, Results.BraceMEd[Slot], C.MomentMode, Slot, C.First);
    });
}

void TTubeNote::WriteTransitions()
{
    const TResultsTube& R = Results;
    ForEachBrace(Joint.JointType, [&](uint8_t Slot, uint8_t Number) {
        const TTubeVariable& T = R.TransitionN[Slot];
        if (!T.Computed) return;
        const int n = Number;
        const double N = R.BraceNEd[Slot];
        Note.AddChapterRes(sTransition);
        WriteBraceHeading(Slot);
        if (ShortResults) {
            Note.AddResultRow(Format("N{%d,Rd}", n), qForce, T.Value, sAxialResistance, ReferenceText(T));
        } else {
            // The two resistances the transition lies between, and the chord shear beside them.
            for (const auto& [Title, V] : {std::pair{cChordFace, &R.ChordFaceN[Slot]}, std::pair{cSideWall, &R.SideWallN[Slot]},
                                           std::pair{cChordShear, &R.ChordShearN[Slot]}}) {
                if (!V->Computed) continue;
                Note.AddBoldTextRes(Title);
                Note.AddFormula(V->Text);
                Note.AddBreak();
            }
            Note.AddFormulaRes(sAxialResistance);
            Note.AddFormula(T.Text);
        }
        Note.AddBreak();
        Note.AddCheck(Format("|N{%d,Ed}| @Ł N{%d,Rd}", n, n), qForce, N, T.Value, TubeRatio(N, T.Value), true, false);
        Note.AddBreak();
    });
}

void TTubeNote::WriteInteractions()
{
    const TResultsTube& R = Results;
    bool Any = false;
    ForEachBrace(Joint.JointType, [&](uint8_t Slot, uint8_t) { Any = Any || R.InteractionNM[Slot].Computed; });
    if (!Any) return;
    const bool Round = Joint.Chord->Family == sfRoundTube;
    Note.AddChapterRes(sInteraction);
    ForEachBrace(Joint.JointType, [&](uint8_t Slot, uint8_t Number) {
        const TTubeVariable& I = R.InteractionNM[Slot];
        if (!I.Computed) return;
        const int n = Number;
        WriteBraceHeading(Slot);
        // The resistances the calculation paired: the smallest axial and moment of the brace.
        Note.AddFormula(Format("N{%d,Rd}: %s", n, LoadNoteString(ChapterOfCheck(R.InteractionN[Slot]))));
        Note.AddFormula(Format("M{%d,Rd}: %s", n, LoadNoteString(ChapterOfCheck(R.InteractionM[Slot]))));
        if (!ShortResults) {
            Note.AddFormulaRes(sInteraction);
            Note.AddFormula(I.Text);
        }
        Note.AddBreak();
        const char* Check = Round ? "|N{%d,Ed}|/N{%d,Rd} + [M{%d,Ed}/M{%d,Rd}]{^2} @Ł 1.0"
                                  : "|N{%d,Ed}|/N{%d,Rd} + |M{%d,Ed}|/M{%d,Rd} @Ł 1.0";
        Note.AddCheck(Format(Check, n, n, n, n), qRatio, I.Value, 1.0, I.Value, false, false);
        Note.AddBreak();
    });
}

void TTubeNote::WriteResults()
{
    TConnectionNote::WriteResults();
    const TResultsTube& R = Results;
    // Every resistance below was reduced by the calculation; the rule is stated once.
    if (R.HighStrengthFactor.Computed) {
        Note.AddFormula(R.HighStrengthFactor.Text + ": 0.9*N{Rd}, 0.9*M{Rd}");
        Note.AddBreak();
    }
    using M = TCoefficients;
    const TChapter Chapters[] = {
        {cChordFace, R.ChordFaceNDone || R.ChordFaceMDone, &R.ChordFaceN, &R.ChordFaceM, M::ChordFace, M::None, true,
         false, false},
        {cPunching, R.PunchingNDone || R.PunchingMDone, &R.PunchingN, &R.PunchingM, M::Punching, M::None, false, true,
         false},
        {cBraceFailure, R.BraceFailureNDone || R.BraceFailureMDone, &R.BraceFailureN, &R.BraceFailureM,
         M::BraceFailure, M::BraceFailure, false, false, false},
        {cChordShear, R.ChordShearDone != 0, &R.ChordShearN, nullptr, M::ChordShear, M::None, false, false, true},
        {cSideWall, R.SideWallNDone != 0, &R.SideWallN, nullptr, M::SideWall, M::None, false, false, false},
        {cChordWeb, R.ChordWebNDone || R.ChordWebMDone, &R.ChordWebN, &R.ChordWebM, M::ChordWeb, M::ChordWeb, false,
         false, false},
        {cSideWallMoment, R.SideWallMDone != 0, nullptr, &R.SideWallM, M::None, M::Break, false, false, false},
    };
    for (const TChapter& C : Chapters)
        WriteChapter(C);
    WriteTransitions();
    WriteInteractions();
}
