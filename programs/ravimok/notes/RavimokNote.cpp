#include "RavimokNote.h"

#include "Unit.h"

namespace {

// Report strings and pictures of the plate-joint report.
constexpr uint16_t sTitle = 293;
constexpr uint16_t sElementTable = 292;
constexpr uint16_t sPlateTable = 17;
constexpr uint16_t sBolts = 294;
constexpr uint16_t sWelds = 24;
constexpr uint16_t sFilletThroat = 296;
constexpr uint16_t sButtThroat = 297;
constexpr uint16_t sFilletChapter = 298;
constexpr uint16_t sButtChapter = 299;
constexpr uint16_t sWeldForces = 59;
constexpr uint16_t sBoltLever = 190;
constexpr uint16_t sWeldLever = 191;
constexpr uint16_t bSplice = 1219, bFront = 1220;
constexpr uint16_t bElementSplice = 1228, bElementFront = 1229;
constexpr uint16_t bPlate = 380;

std::string F(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

// "0.5" or "0.25": the share as the force lines print it.
std::string FactorText(double Factor)
{
    return Factor == 0.25 ? "0.25" : "0.5";
}

} // namespace

TRavimokNote::TRavimokNote(TRavimok& AJoint, bool AShortData, bool AShortWarnings, bool AShortResults)
    : TConnectionNote(AShortData, AShortWarnings, AShortResults), Joint(AJoint), Results(AJoint.BaseResults())
{
}

void TRavimokNote::WriteHeader()
{
    Note.AddTitleTable(ProgramText, sTitle, Joint.IsFront() ? bFront : bSplice, TitleRatio(Results.Ratios),
                       CodeName());
}

void TRavimokNote::WriteDrawing()
{
    if (!DrawingFileName.empty())
        Note.AddImage("./" + DrawingFileName);
}

void TRavimokNote::WriteData()
{
    TConnectionNote::WriteData();
    WritePlateTable(sPlateTable, *Joint.Plate, "p", bPlate);
    Note.AddBreak();
    Note.AddBreak();
    WriteThicknessTable(sElementTable, Joint.ElementThickness, "2", *Joint.ElementMaterial,
                        Joint.IsFront() ? bElementFront : bElementSplice);
    Note.AddBreak();
    if (Joint.IsBoltedSplice())
    {
        Note.AddHeading(4, sBolts);
        WriteBoltData(*Joint.Bolts);
    }
    else if (Joint.IsWeldedSplice())
    {
        Note.AddHeading(4, sWelds);
        Note.AddDataRow("a{w}", qLength, Joint.SpliceWelds->Throat, sFilletThroat, "");
    }
    else
    {
        Note.AddHeading(4, sWelds);
        Note.AddDataRow("a{w}", qLength, Joint.FrontWeld->Throat, Joint.FrontWeld->Kind == 0 ? sFilletThroat : sButtThroat,
                        "");
    }
}

void TRavimokNote::WriteWarnings()
{
    WriteWarningList(*Joint.Messages);
}

void TRavimokNote::WriteLoads()
{
    TConnectionNote::WriteLoads();
    if (Joint.Category == 1)
    {
        Note.AddBreak();
        Note.AddBoldTextRes(257);
        WriteLoadsTable("N{k} =", "V{k} =", "M{k} =", Results.Nk, Results.Vk, Results.Mk, LoadsPicture(true));
        Note.AddBreak();
    }
    Note.AddBoldTextRes(256);
    const std::string D = Design();
    WriteLoadsTable(("N{" + D + "} =").c_str(), ("V{" + D + "} =").c_str(), ("M{" + D + "} =").c_str(), Results.Nd,
                    Results.Vd, Results.Md, LoadsPicture(false));
}

void TRavimokNote::WriteResults()
{
    TConnectionNote::WriteResults();
    if (Joint.IsBoltedSplice())
    {
        WriteBoltChapter();
        return;
    }
    const bool Front = Joint.IsFront();
    TWeldForces Forces = Front ? Joint.FrontWeldForces() : Joint.SpliceWeldForces();
    // The lever arm and the moment as the calculation stored them.
    const TResultsWeldsFillet& R = Front ? Results.FrontWeldResults() : Results.SpliceWeldResults();
    Forces.e = R.e;
    Forces.M = R.M_0;
    Note.AddChapterRes(Front && Joint.FrontWeld->Kind == 1 ? sButtChapter : sFilletChapter);
    if (!ShortResults)
        WriteWeldForceFrame(Forces, sWeldLever);
    if (Front)
        WriteFrontWeldCheck(Forces);
    else
        WriteSpliceWeldCheck(Forces);
}

uint16_t TRavimokNote::LoadsPicture(bool Characteristic) const
{
    const uint16_t First = LoadsPictures();
    if (Joint.IsFront())
        return First + (Characteristic ? 4 : 5);
    return First + (Characteristic ? 1 : 0);
}

// ---- force lines -----------------------------------------------------------------------------

std::string TRavimokNote::NLine(double Factor, double Nd, double N0) const
{
    if (Factor == 1)
        return "N{0} = N{" + Design() + "} = " + F(qForce, N0);
    const std::string K = FactorText(Factor);
    return "N{0} = " + K + "*N{" + Design() + "} = " + K + "*" + F(qForce, Nd) + " = " + F(qForce, N0);
}

std::string TRavimokNote::VLine(double Factor, double Vd, double V0) const
{
    if (Factor == 1)
        return "V{0} = V{" + Design() + "} = " + F(qForce, V0);
    const std::string K = FactorText(Factor);
    return "V{0} = " + K + "*V{" + Design() + "} = " + K + "*" + F(qForce, Vd) + " = " + F(qForce, V0);
}

std::string TRavimokNote::BoltMomentLine(bool Characteristic, double M, double V0, double e0, double M0) const
{
    return "M{0}= M{" + (Characteristic ? std::string("k") : Design()) + "}+V{0}*e{0} = " + F(qMoment, M) + "+" +
           F(qForce, V0) + "*" + F(qLength, e0) + " = " + F(qMoment, M0);
}

std::string TRavimokNote::NetMomentLine(double Factor, double Md, double V0, double e0, double M0) const
{
    const std::string K = Factor == 1 ? std::string() : FactorText(Factor) + "*";
    return "M{0} = " + K + "M{" + Design() + "}+V{0}*e{0} = " + K + F(qMoment, Md) + "+" + F(qForce, V0) + "*" +
           F(qLength, e0) + " = " + F(qMoment, M0);
}

std::string TRavimokNote::WeldMomentLine(double Factor, double Md, double V0, double e0, double M0) const
{
    const std::string K = Factor == 1 ? std::string() : FactorText(Factor) + "*";
    return "M{0} = " + K + "M{" + Design() + "} + V{0}*e{0} = " + K + F(qMoment, Md) + " + " + F(qForce, V0) + "*" +
           F(qLength, e0) + " = " + F(qMoment, M0);
}

void TRavimokNote::WriteBoltForceLines(bool Characteristic, double e0, double M0)
{
    const double N = Characteristic ? Results.Nk : Results.Nd;
    const double V = Characteristic ? Results.Vk : Results.Vd;
    const double M = Characteristic ? Results.Mk : Results.Md;
    const std::string NText = Characteristic ? "N{0} = N{k} = " + F(qForce, N) : NLine(1, N, N);
    const std::string VText = Characteristic ? "V{0} = V{k} = " + F(qForce, V) : VLine(1, V, V);
    if (Joint.Bolts->IsFullPinned)
    {
        // A pinned joint: the group carries no moment, so its lever arm shows as 0.
        WriteForceLines(NText, VText, "", 0, 0);
        Note.AddFormula("e{0} = " + F(qLength, 0));
        return;
    }
    WriteForceLines(NText, VText, BoltMomentLine(Characteristic, M, V, e0, M0), e0, sBoltLever);
}

void TRavimokNote::WriteNetForceLines(double k, double e0, double Mb)
{
    const double N0 = k * Results.Nd, V0 = k * Results.Vd;
    if (Joint.Bolts->IsFullPinned)
    {
        WriteForceLines(NLine(k, Results.Nd, N0), VLine(k, Results.Vd, V0), "", 0, 0);
        Note.AddFormula("e{0} = " + F(qLength, 0));
        return;
    }
    WriteForceLines(NLine(k, Results.Nd, N0), VLine(k, Results.Vd, V0), NetMomentLine(k, Results.Md, V0, e0, k * Mb),
                    e0, sBoltLever);
}

void TRavimokNote::WriteWeldForceFrame(const TWeldForces& Forces, uint16_t EccTextId)
{
    Note.AddBoldTextRes(sWeldForces);
    Note.AddBreak();
    WriteForceLines(NLine(Forces.k, Results.Nd, Forces.N), VLine(Forces.k, Results.Vd, Forces.V),
                    WeldMomentLine(Forces.k, Results.Md, Forces.V, Forces.e, Forces.M), Forces.e, EccTextId);
    Note.AddBreak();
}
