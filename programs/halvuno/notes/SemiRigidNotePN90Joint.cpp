// The moment and axial resistances of the bolted joint, the bolt forces and the bolt checks.
#include "SemiRigidNotePN90.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Global.h"
#include "HTMLNote.h"
#include "JointParts.h"
#include "Numbers.h"
#include "Profile.h"
#include "SemiRigidNotePN90Internal.h"
#include "SlenderBeam.h"
#include "SteelMaterial.h"

using namespace usterna;
using namespace semirigidpn90;

namespace {

using TGet = vcom::HRESULT (ISeRiResultsBoltsPN90::*)(double*);

double Get(ISeRiResultsBoltsPN90& B, TGet Getter, const char* What) { return Read(B, Getter, What); }

double Fd(const TProfile& Beam)
{
    const auto* PN90 = dynamic_cast<const TSteelMaterialPN90*>(Beam.Material.get());
    return PN90 ? PN90->Fd : 0;
}

// The rule of the server: the reduced lever arms of a slender beam, from the values it was sent.
bool IsHighBeam(const TProfile& Beam, double Angle)
{
    return usterna::calc::IsSlenderBeam(Beam.Height, Beam.FlangeThickness, Beam.FlangeThickness, Beam.WebThickness,
                                        Fd(Beam), Angle);
}

// The server takes row 2 as the reference lever arm of the joint-opening sum only when row 1
// lies outside the beam and the flange in tension has no stiffener; the report prints the
// form of the sum the server used.
bool FromSecondRow(const std::vector<TRow>& Rows, bool TensionStiffener)
{
    return Rows.size() > 1 && Rows[0].Position == 0 && !TensionStiffener;
}

// The group of the row-table pictures by the moment's sign and row 1's position.
int MomentGroup(double M0, const std::vector<TRow>& Rows)
{
    const bool FirstExternal = !Rows.empty() && Rows[0].Position == 0;
    if (M0 < 0)
        return FirstExternal ? 4 : 12;
    return FirstExternal ? 0 : 8;
}

// Picture of a moment-row table: the lever-arm table counts the brackets apart from the
// factor tables; a flange-element kind the joint never holds gives no picture.
uint16_t MomentTablePicture(uint16_t Base, bool LeverArms, double M0, const std::vector<TRow>& Rows,
                            uint8_t UpperElement, uint8_t LowerElement)
{
    if (UpperElement > 2 || LowerElement > 2)
        return 0;
    const bool U = UpperElement == 2, L = LowerElement == 2;
    int Elements = 0;
    if (LeverArms)
        Elements = U && L ? 1 : U ? 2 : L ? 3 : 0;
    else
        Elements = U && L ? 3 : U ? 1 : L ? 2 : 0;
    return static_cast<uint16_t>(Base + MomentGroup(M0, Rows) + Elements);
}

// Picture of an axial-row table by the moment's sign and whether the first and the last row
// lie outside the beam; Opening selects the tables of the joint-opening resistance.
uint16_t AxialTablePicture(bool Opening, double M0, bool FirstExternal, bool LastExternal, uint8_t UpperElement,
                           uint8_t LowerElement)
{
    if (UpperElement > 2 || LowerElement > 2)
        return 0;
    // By [negative moment][first external][last external]; the design ids of a negative
    // moment are not in sequence.
    static constexpr uint16_t Design[2][2][2] = {{{1650, 1649}, {1648, 1647}}, {{1670, 1652}, {1653, 1651}}};
    static constexpr uint16_t Open[2][2][2] = {{{1674, 1673}, {1672, 1671}}, {{1678, 1677}, {1676, 1675}}};
    const auto& T = Opening ? Open : Design;
    return T[M0 < 0][FirstExternal][LastExternal];
}

std::string PictureCell(int RowCount, uint16_t Picture)
{
    return std::string("<td width=\"20%\" align=\"center\"") + Format("rowspan=\"%d\">", RowCount + 1) +
           "<img src=\"" + SaveResourceBitmap("VedoBmp", Picture) + "\"/></td>";
}

std::string PositionCell(int32_t Position)
{
    if (Position < 0 || Position > 2)
        return {};
    return "<td width=\"30%\" align=\"center\">" + MarkupToHtml(LoadNoteString(static_cast<uint16_t>(380 + Position))) +
           "</td>";
}

// The table of the rows' counts and factors: Symbol "t" or "r"; Factor the row's factor; Limit
// the last row that shows one (" - " after it).
template <class TFactor>
void FactorTable(THTMLNote& H, const char* NrCell, const std::string& FactorHead, const std::string& MHead,
                 const std::vector<TRow>& Rows, uint16_t Picture, char Symbol, TFactor Factor, size_t Limit)
{
    H.Lines.push_back("<table width=\"100%\" border=\"1\">");
    H.Lines.push_back("<tr>");
    H.Lines.push_back(NrCell);
    H.Lines.push_back(MHead + MarkupToHtml("m{i}") + "</b></td>");
    H.Lines.push_back(FactorHead + MarkupToHtml(std::string("@w{") + Symbol + "i}") + "</b></td>");
    H.Lines.push_back("<td width=\"20%\" align=\"center\"><b>" + MarkupToHtml(LoadNoteString(379)) + "</b></td>");
    H.Lines.push_back(PictureCell(static_cast<int>(Rows.size()), Picture));
    H.Lines.push_back("</tr>");
    for (size_t k = 0; k < Rows.size(); ++k) {
        const int i = static_cast<int>(k + 1);
        H.Lines.push_back("<tr>");
        H.Lines.push_back("<td width=\"5%\" align=\"center\">" + std::to_string(i) + "</td>");
        H.Lines.push_back("<td width=\"10%\" align=\"center\">" + MarkupToHtml(Format("m{%d} = %d", i, Rows[k].m)) +
                          "</td>");
        if (k < Limit)
            H.Lines.push_back("<td width=\"30%\" align=\"center\">" +
                              MarkupToHtml(Format(std::string("@w{") + Symbol + "%d} = %s", i,
                                                  V(qRatio, Factor(Rows[k])))) +
                              "</td>");
        else
            H.Lines.push_back("<td width=\"30%\" align=\"center\"> - </td>");
        if (const std::string Cell = PositionCell(Rows[k].Position); !Cell.empty())
            H.Lines.push_back(Cell);
        H.Lines.push_back("</tr>");
    }
    H.Lines.push_back("</table>");
}

// Rows 1 .. min(count, 3) that take part in the moment sums: z above 0.6·h0.
bool TakesPart(const std::vector<TRow>& Rows, size_t k, double h0) { return k < 3 && Rows[k].z > 0.6 * h0; }

// The row picture of a lever-arm table: 1500 for a row that takes part, 1501 for one that does not.
std::string RowPictureCell(const char* Width, bool Part)
{
    return std::string("<td width=\"") + Width + "\" align=\"center\"><img src=\"" +
           SaveResourceBitmap("VedoBmp", Part ? 1500 : 1501) + "\"/></td>";
}

// The two texts of a joint-opening sum (rows 1-3 that take part, z_i the printed lever arms).
struct TSums
{
    std::string Symbolic, Numbers;
};

TSums OpeningSums(const std::vector<TRow>& Rows, double h0, bool High, bool FromSecond)
{
    TSums S;
    auto Z = [&](size_t k) { return High ? Rows[k].zred : Rows[k].z; };
    const char* Red = High ? "red" : "";
    for (size_t k = 0; k < Rows.size(); ++k) {
        if (!TakesPart(Rows, k, h0))
            continue;
        const int i = static_cast<int>(k + 1);
        if (FromSecond) {
            if (i < 2)
                continue;
            if (i > 2) {
                S.Symbolic += " + ";
                S.Numbers += " + ";
            }
            S.Symbolic += Format("m{%d}*@w{r%d}*z{%d%s}{^2}/z{2%s}", i, i, i, Red, Red);
            S.Numbers += Format("%d*%s*(%s){^2}/%s", Rows[k].m, V(qRatio, Rows[k].omegarM), F(qLength, Z(k)),
                                F(qLength, Z(1)));
        } else {
            if (i > 1) {
                S.Symbolic += " + ";
                S.Numbers += " + ";
            }
            S.Symbolic += Format("m{%d}*@w{r%d}*z{%d%s}{^2}", i, i, i, Red);
            S.Numbers += Format("%d*%s*(%s){^2}", Rows[k].m, V(qRatio, Rows[k].omegarM), F(qLength, Z(k)));
        }
    }
    return S;
}

} // namespace

// ---- moment resistance -------------------------------------------------------------------------

void TSemiRigidNotePN90::WriteJointMomentDesignCheck(uint16_t RowCount, uint8_t UpperElement, double M0, double Angle,
                                                     uint8_t LowerElement, const TBracket& BracketUp,
                                                     const TBracket& BracketLow, const TProfile& Beam,
                                                     ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    const double h0 = Get(BoltResults, &ISeRiResultsBoltsPN90::get_h0, "Bolts.h0");
    const double SRt = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRt, "Bolts.SRt");
    const double MRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_MRjd, "Bolts.MRjd");
    const double ratMRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratMRjd, "Bolts.ratMRjd");
    const std::vector<TRow> Rows = ReadRows(BoltResults, RowCount);

    H.AddFormulaRes(316);
    const bool U = UpperElement == 2, L = LowerElement == 2;
    const std::string hb = F(qLength, Beam.Height), tfb = F(qLength, Beam.FlangeThickness), a = F(qAngle, Angle);
    if (UpperElement <= 2 && LowerElement <= 2) {
        if (!U && !L)
            H.AddFormula(Format("h{0} = (h{b}-t{fb})/cos(@a) = (%s-%s)/cos(%s) = %s", hb, tfb, a, F(qLength, h0)));
        else if (!U)
            H.AddFormula(Format("h{0} = (h{b}-0.5*t{fb})/cos(@a) + (h{bl}-t{fbl})/cos(@b{l}) = (%s-0.5*%s)/cos(%s) + "
                                "(%s-%s)/cos(%s) = %s",
                                hb, tfb, a, F(qLength, BracketLow.Height), F(qLength, BracketLow.tf),
                                F(qAngle, BracketLow.EdgeAngle(Angle)), F(qLength, h0)));
        else if (!L)
            H.AddFormula(Format("h{0} = (h{b}-0.5*t{fb})/cos(@a) + (h{bu}-t{fbu})/cos(@b{u}) = (%s-0.5*%s)/cos(%s) + "
                                "(%s-%s)/cos(%s) = %s",
                                hb, tfb, a, F(qLength, BracketUp.Height), F(qLength, BracketUp.tf),
                                F(qAngle, BracketUp.EdgeAngle(Angle)), F(qLength, h0)));
        else
            H.AddFormula(Format("h{0} = (h{bu}-t{fbu})/cos(@b{u}) + (h{b}-0.5*t{fb})/cos(@a) + (h{bl}-t{fbl})/cos(@b{l}) "
                                "= (%s-%s)/cos(%s) + (%s-0.5*%s)/cos(%s) + (%s-%s)/cos(%s) = %s",
                                F(qLength, BracketUp.Height), F(qLength, BracketUp.tf),
                                F(qAngle, BracketUp.EdgeAngle(Angle)), hb, tfb, a, F(qLength, BracketLow.Height),
                                F(qLength, BracketLow.tf), F(qAngle, BracketLow.EdgeAngle(Angle)), F(qLength, h0)));
    }
    H.AddFormulaRes(317);
    H.AddFormula(Format("z{min} = 0.6*h{0} = 0.6*%s = %s", F(qLength, h0), F(qLength, 0.6 * h0)));
    H.AddBreak();

    // Lever arms.
    H.Lines.push_back("<table width=\"100%\" border=\"1\">");
    H.Lines.push_back("<tr>");
    H.Lines.push_back("<td width=\"5%\"  align=\"center\"><b>Nr</b></td>");
    H.Lines.push_back("<td width=\"60%\" align=\"center\"><b>" + MarkupToHtml("z{i}") + "</b></td>");
    H.Lines.push_back("<td width=\"15%\" align=\"center\"><b>" + MarkupToHtml("z{i} @> z{min}") + "</b></td>");
    H.Lines.push_back(
        PictureCell(RowCount, MomentTablePicture(1583, true, M0, Rows, UpperElement, LowerElement)));
    H.Lines.push_back("</tr>");
    for (size_t k = 0; k < Rows.size(); ++k) {
        const int i = static_cast<int>(k + 1);
        H.Lines.push_back("<tr>");
        H.Lines.push_back("<td width=\"5%\" align=\"center\">" + std::to_string(i) + "</td>");
        H.Lines.push_back("<td width=\"65%\" align=\"center\">" + MarkupToHtml(Format("z{%d} = %s", i, F(qLength, Rows[k].z))) +
                          "</td>");
        H.Lines.push_back(RowPictureCell("10%", Rows[k].z > 0.6 * h0));
        H.Lines.push_back("</tr>");
    }
    H.Lines.push_back("</table>");
    H.AddBreak();
    H.AddBreak();

    FactorTable(H, "<td width=\"5%\"  align=\"center\"><b>Nr</b></td>", "<td width=\"35%\" align=\"center\"><b>",
                "<td width=\"5%\" align=\"center\"><b>", Rows,
                MomentTablePicture(1599, false, M0, Rows, UpperElement, LowerElement), 't',
                [](const TRow& R) { return R.omegatM; }, 3);
    H.AddBreak();
    H.AddFormulaRes(318);

    std::string Symbolic, Numbers;
    for (size_t k = 0; k < Rows.size(); ++k) {
        if (!TakesPart(Rows, k, h0))
            continue;
        const int i = static_cast<int>(k + 1);
        if (i > 1) {
            Symbolic += " + ";
            Numbers += " + ";
        }
        Symbolic += Format("m{%d}*@w{t%d}*z{%d}", i, i, i);
        Numbers += Format("%d*%s*%s", Rows[k].m, V(qRatio, Rows[k].omegatM), F(qLength, Rows[k].z));
    }
    H.AddFormula(Format("M{Rjd} = S{Rt}*@S(m{i}*@w{ti}*z{i}) = S{Rt} * (%s) = %s * ( %s ) = %s", Symbolic,
                        F(qForce, SRt), Numbers, F(qMoment, MRjd)));
    H.AddBreak();
    H.AddCheck(std::string("|M{0}| ") + kLe + " M{Rjd}", qMoment, M0, MRjd, ratMRjd, true, false);
    H.AddBreak();
}

void TSemiRigidNotePN90::WriteJointMomentDesignCheckShort(ISeRiResultsBoltsPN90& BoltResults, double M0)
{
    const double MRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_MRjd, "Bolts.MRjd");
    const double ratMRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratMRjd, "Bolts.ratMRjd");
    Html.AddResultRow("M{0}", qMoment, M0, 68, "");
    Html.AddResultRow("M{Rjd}", qMoment, MRjd, 318, "[6.2.4.3 (89)]");
    Html.AddCheck(std::string("|M{0}| ") + kLe + " M{Rjd}", qMoment, M0, MRjd, ratMRjd, true, false);
    Html.AddBreak();
}

void TSemiRigidNotePN90::WriteJointMomentCheck(uint8_t Category, uint16_t RowCount, bool TensionStiffener, double M0,
                                               double Angle, uint8_t UpperElement, uint8_t LowerElement,
                                               const TProfile& Beam, ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    const double h0 = Get(BoltResults, &ISeRiResultsBoltsPN90::get_h0, "Bolts.h0");
    const double SRr = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRr, "Bolts.SRr");
    const bool E = Category == 4;
    const double MRj = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_MRjk, "Bolts.MRjk")
                         : Get(BoltResults, &ISeRiResultsBoltsPN90::get_MRjd, "Bolts.MRjd");
    const double Ratio = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratMRjk, "Bolts.ratMRjk")
                           : Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratMRjd, "Bolts.ratMRjd");
    const std::vector<TRow> Rows = ReadRows(BoltResults, RowCount);
    const bool High = IsHighBeam(Beam, Angle);
    const bool FromSecond = FromSecondRow(Rows, TensionStiffener);

    H.AddBreak();
    // Lever arms, with the reduced ones of a high beam.
    H.Lines.push_back("<table width=\"100%\" border=\"1\">");
    H.Lines.push_back("<tr>");
    H.Lines.push_back("<td width=\"5%\"  align=\"center\">Nr</td>");
    if (High) {
        H.Lines.push_back("<td width=\"15%\" align=\"center\"><b>" + MarkupToHtml("z{i}") + "</b></td>");
        H.Lines.push_back("<td width=\"55%\" align=\"center\"><b>" + MarkupToHtml("z{ired}") + "</b></td>");
    } else {
        H.Lines.push_back("<td width=\"65%\" align=\"center\"><b>" + MarkupToHtml("z{i}") + "</b></td>");
    }
    H.Lines.push_back("<td width=\"15%\" align=\"center\"><b>" + MarkupToHtml("z{i} > z{min}") + "</b></td>");
    H.Lines.push_back(PictureCell(RowCount, MomentTablePicture(1583, true, M0, Rows, UpperElement, LowerElement)));
    H.Lines.push_back("</tr>");
    for (size_t k = 0; k < Rows.size(); ++k) {
        const int i = static_cast<int>(k + 1);
        H.Lines.push_back("<tr>");
        H.Lines.push_back("<td width=\"5%\" align=\"center\">" + std::to_string(i) + "</td>");
        H.Lines.push_back(std::string(High ? "<td width=\"15%\" align=\"center\">" : "<td width=\"55%\" align=\"center\">") +
                          MarkupToHtml(Format("z{%d} = %s", i, F(qLength, Rows[k].z))) + "</td>");
        if (High)
            H.Lines.push_back("<td width=\"55%\" align=\"center\">" +
                              MarkupToHtml(Format("z{%dred} = z{%d}-h{b}/6 = %s - %s/6 = %s", i, i,
                                                  F(qLength, Rows[k].z), F(qLength, Beam.Height),
                                                  F(qLength, Rows[k].zred))) +
                              "</td>");
        H.Lines.push_back(RowPictureCell("5%", Rows[k].z > 0.6 * h0));
        H.Lines.push_back("</tr>");
    }
    H.Lines.push_back("</table>");
    H.AddBreak();

    FactorTable(H, "<td width=\"5%\"  align=\"center\"><b>Nr</td>", "<td width=\"30%\" align=\"center\"><b>",
                "<td width=\"10%\" align=\"center\"><b>", Rows,
                MomentTablePicture(1615, false, M0, Rows, UpperElement, LowerElement), 'r',
                [](const TRow& R) { return R.omegarM; }, 3);
    H.AddBreak();
    H.AddFormulaRes(319);
    H.AddBreak();

    const TSums S = OpeningSums(Rows, h0, High, FromSecond);
    const char* M = E ? "M{Rjk}" : "M{Rjd}";
    const std::string Red = High ? "red" : "";
    const double Z1 = Rows.empty() ? 0 : High ? Rows[0].zred : Rows[0].z;
    if (FromSecond)
        H.AddFormula(Format(std::string(M) + " = S{Rr}*[ m{1}*@w{r1}*z{1" + Red + "} + @S( m{i}*@w{ri}*z{i" + Red +
                                "}{^2}/z{2" + Red + "} ) ] = S{Rr} * [ m{1}*@w{r1}*z{1" + Red +
                                "} + %s ] = %s * [ %d*%s*%s + %s ] = %s",
                            S.Symbolic, F(qForce, SRr), Rows[0].m, V(qRatio, Rows[0].omegarM), F(qLength, Z1),
                            S.Numbers, F(qMoment, MRj)));
    else
        H.AddFormula(Format(std::string(M) + " = (S{Rr}/z{1" + Red + "})*@S(m{i}*@w{ri}*z{i" + Red +
                                "}{^2}) = (S{Rr}/z{1" + Red + "}) * (%s) = (%s/%s) * ( %s ) = %s",
                            S.Symbolic, F(qForce, SRr), F(qLength, Z1), S.Numbers, F(qMoment, MRj)));
    H.AddBreak();
    H.AddCheck(std::string("|M{0}| ") + kLe + " " + M, qMoment, M0, MRj, Ratio, true, false);
    H.AddBreak();
}

void TSemiRigidNotePN90::WriteJointMomentCheckShort(uint8_t Category, ISeRiResultsBoltsPN90& BoltResults, double M0)
{
    Html.AddResultRow("M{0}", qMoment, M0, 68, "");
    if (Category == 4 || Category == 5) {
        const bool E = Category == 4;
        const double MRj = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_MRjk, "Bolts.MRjk")
                             : Get(BoltResults, &ISeRiResultsBoltsPN90::get_MRjd, "Bolts.MRjd");
        const double Ratio = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratMRjk, "Bolts.ratMRjk")
                               : Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratMRjd, "Bolts.ratMRjd");
        const std::string M = E ? "M{Rjk}" : "M{Rjd}";
        Html.AddResultRow(M, qMoment, MRj, 319, "[6.2.4.3 (90)]");
        Html.AddCheck(std::string("|M{0}| ") + kLe + " " + M, qMoment, M0, MRj, Ratio, true, false);
    }
    Html.AddBreak();
}

// ---- axial resistance --------------------------------------------------------------------------

namespace {

// Picture of the axial tables: first and last row (the server's count) by their position.
uint16_t AxialPicture(ISeRiResultsBoltsPN90& B, bool Opening, double M0, uint8_t UpperElement, uint8_t LowerElement)
{
    const int32_t Count = Read(B, &ISeRiResultsBoltsPN90::get_RowsCount, "Bolts.RowsCount");
    const bool First = ReadRow(B, 1).Position == 0;
    const bool Last = ReadRow(B, Count).Position == 0;
    return AxialTablePicture(Opening, M0, First, Last, UpperElement, LowerElement);
}

// "m{1}*@w{t1} + m{2}*@w{t2} ..." over every row, and its numbers.
template <class TFactor> TSums AxialSums(const std::vector<TRow>& Rows, char Symbol, TFactor Factor)
{
    TSums S;
    for (size_t k = 0; k < Rows.size(); ++k) {
        const int i = static_cast<int>(k + 1);
        if (i > 1) {
            S.Symbolic += " + ";
            S.Numbers += " + ";
        }
        S.Symbolic += Format(std::string("m{%d}*@w{") + Symbol + "%d}", i, i);
        S.Numbers += Format("%d*%s", Rows[k].m, V(qRatio, Factor(Rows[k])));
    }
    return S;
}

} // namespace

void TSemiRigidNotePN90::WriteJointAxialDesignCheck(uint16_t RowCount, uint8_t UpperElement, double N0, double M0,
                                                    uint8_t LowerElement, ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    const double SRt = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRt, "Bolts.SRt");
    const double NRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_NRjd, "Bolts.NRjd");
    const double ratNRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratNRjd, "Bolts.ratNRjd");
    const uint16_t Picture = AxialPicture(BoltResults, false, M0, UpperElement, LowerElement);
    const std::vector<TRow> Rows = ReadRows(BoltResults, RowCount);
    auto Factor = [](const TRow& R) { return R.omegatN; };

    FactorTable(H, "<td width=\"5%\"  align=\"center\"><b>Nr</td>", "<td width=\"35%\" align=\"center\"><b>",
                "<td width=\"5%\" align=\"center\"><b>", Rows, Picture, 't', Factor, Rows.size());
    H.AddBreak();
    H.AddFormulaRes(318);
    const TSums S = AxialSums(Rows, 't', Factor);
    H.AddFormula(Format("N{Rjd} = S{Rt}*@S(m{i}*@w{ti}) = S{Rt} * (%s) = %s * ( %s ) = %s", S.Symbolic,
                        F(qForce, SRt), S.Numbers, F(qForce, NRjd)));
    H.AddBreak();
    H.AddCheck(std::string("|N{0}| ") + kLe + " N{Rjd}", qForce, N0, NRjd, ratNRjd, true, false);
    H.AddBreak();
}

void TSemiRigidNotePN90::WriteJointAxialDesignCheckShort(ISeRiResultsBoltsPN90& BoltResults, double N0)
{
    const double NRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_NRjd, "Bolts.NRjd");
    const double ratNRjd = Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratNRjd, "Bolts.ratNRjd");
    Html.AddResultRow("N{0}", qForce, N0, 54, "");
    Html.AddResultRow("N{Rjd}", qForce, NRjd, 318, "[6.2.4.3 (86)]");
    Html.AddCheck(std::string("|N{0}| ") + kLe + " N{Rjd}", qForce, N0, NRjd, ratNRjd, true, false);
    Html.AddBreak();
}

void TSemiRigidNotePN90::WriteJointAxialCheck(uint8_t Category, uint16_t RowCount, double N0, double M0,
                                              uint8_t UpperElement, uint8_t LowerElement,
                                              ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    const bool E = Category == 4;
    const double SRr = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRr, "Bolts.SRr");
    const double NRj = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_NRjk, "Bolts.NRjk")
                         : Get(BoltResults, &ISeRiResultsBoltsPN90::get_NRjd, "Bolts.NRjd");
    const double Ratio = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratNRjk, "Bolts.ratNRjk")
                           : Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratNRjd, "Bolts.ratNRjd");
    const uint16_t Picture = AxialPicture(BoltResults, true, M0, UpperElement, LowerElement);
    const std::vector<TRow> Rows = ReadRows(BoltResults, RowCount);
    auto Factor = [](const TRow& R) { return R.omegarN; };

    FactorTable(H, "<td width=\"5%\"  align=\"center\"><b>Nr</td>", "<td width=\"35%\" align=\"center\"><b>",
                "<td width=\"5%\" align=\"center\"><b>", Rows, Picture, 'r', Factor, Rows.size());
    H.AddBreak();
    H.AddFormulaRes(319);
    const TSums S = AxialSums(Rows, 'r', Factor);
    const std::string N = E ? "N{Rjk}" : "N{Rjd}";
    H.AddFormula(Format(N + " = S{Rr}*@S(m{i}*@w{ri}) = S{Rr} * (%s) = %s * ( %s ) = %s", S.Symbolic, F(qForce, SRr),
                        S.Numbers, F(qForce, NRj)));
    H.AddBreak();
    H.AddCheck(std::string("|N{0}| ") + kLe + " " + N, qForce, N0, NRj, Ratio, true, false);
    H.AddBreak();
}

void TSemiRigidNotePN90::WriteJointAxialCheckShort(uint8_t Category, ISeRiResultsBoltsPN90& BoltResults, double N0)
{
    Html.AddResultRow("N{0}", qForce, N0, 54, "");
    if (Category != 4 && Category != 5)
        return;
    const bool E = Category == 4;
    const double NRj = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_NRjk, "Bolts.NRjk")
                         : Get(BoltResults, &ISeRiResultsBoltsPN90::get_NRjd, "Bolts.NRjd");
    const double Ratio = E ? Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratNRjk, "Bolts.ratNRjk")
                           : Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratNRjd, "Bolts.ratNRjd");
    const std::string N = E ? "N{Rjk}" : "N{Rjd}";
    Html.AddResultRow(N, qForce, NRj, 319, "[6.2.4.3 (e)]");
    Html.AddBreak();
    Html.AddCheck(std::string("|N{0}| ") + kLe + " " + N, qForce, N0, NRj, Ratio, true, false);
}

// ---- bolt forces -------------------------------------------------------------------------------

namespace {

const char* const InteractionText = "(S{t}/S{Rt}){^2} + (S{v}/S{Rv}){^2}";

// The quadratic interaction of PN-90 (the bolt's own rule): its number line and its check.
void WriteInteraction(THTMLNote& H, const char* Template, double St, double SRt, double Sv, double SRv, double Ratio)
{
    H.AddBoldTextRes(77);
    H.AddFormula(Format(Template, InteractionText, F(qForce, St), F(qForce, SRt), F(qForce, Sv), F(qForce, SRv),
                        V(qRatio, Ratio)));
    H.AddBreak();
    H.AddCheck(std::string(InteractionText) + " " + kLe + " 1", qRatio, Ratio, 1, Ratio, false, false);
}

} // namespace

void TSemiRigidNotePN90::WriteTensionShearCheck(uint16_t RowCount, uint16_t BoltCount, double N0, double V0, double M0,
                                                ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    auto G = [&BoltResults](TGet Getter, const char* What) { return Get(BoltResults, Getter, What); };
    const double h0 = G(&ISeRiResultsBoltsPN90::get_h0, "Bolts.h0");
    const double SRt = G(&ISeRiResultsBoltsPN90::get_SRt, "Bolts.SRt");
    const double SRv = G(&ISeRiResultsBoltsPN90::get_SRv, "Bolts.SRv");
    const double StMd = G(&ISeRiResultsBoltsPN90::get_StMd, "Bolts.StMd");
    const double StNd = G(&ISeRiResultsBoltsPN90::get_StNd, "Bolts.StNd");
    const double Std = G(&ISeRiResultsBoltsPN90::get_Std, "Bolts.Std");
    const double Svd = G(&ISeRiResultsBoltsPN90::get_Svd, "Bolts.Svd");
    const double ratStd = G(&ISeRiResultsBoltsPN90::get_ratStd, "Bolts.ratStd");
    const double ratSvd = G(&ISeRiResultsBoltsPN90::get_ratSvd, "Bolts.ratSvd");
    const double ratStdSvd = G(&ISeRiResultsBoltsPN90::get_ratStdSvd, "Bolts.ratStdSvd");
    const std::vector<TRow> Rows = ReadRows(BoltResults, std::min<int>(RowCount, 3));

    std::string Symbolic, Numbers;
    for (size_t k = 0; k < Rows.size(); ++k) {
        if (!TakesPart(Rows, k, h0))
            continue;
        const int i = static_cast<int>(k + 1);
        if (i > 1) {
            Symbolic += " + ";
            Numbers += " + ";
        }
        Symbolic += Format("m{%d}*@w{t%d}*z{%d}", i, i, i);
        Numbers += Format("%d*%s*%s", Rows[k].m, V(qRatio, Rows[k].omegatM), F(qLength, Rows[k].z));
    }
    H.AddTextRes(385);
    H.AddFormula(Format("S{tM} = |M{0}|/@S(m{i}*@w{ti}*z{i}) = |M{0}|/(%s) = |%s|/( %s ) = %s", Symbolic,
                        F(qMoment, M0), Numbers, F(qForce, StMd)));
    H.AddBreak();
    H.AddTextRes(69);
    H.AddFormula(Format("S{tN} = N{0}/n{b} = %s/%d = %s", F(qForce, N0), BoltCount, F(qForce, StNd)));
    H.AddBreak();
    H.AddTextRes(75);
    H.AddFormula(Format("S{t} = S{tM} + S{tN} = %s + %s = %s", F(qForce, StMd), F(qForce, StNd), F(qForce, Std)));
    H.AddBreak();
    H.AddCheck(std::string("S{t} ") + kLe + " S{Rt}", qForce, Std, SRt, ratStd, false, false);
    H.AddBreak();
    H.AddTextRes(70);
    H.AddFormula(Format("%s = %s/%d = %s", "S{v} = V{0}/n{b} ", F(qForce, V0), BoltCount, F(qForce, Svd)));
    H.AddBreak();
    H.AddCheck(std::string("S{v} ") + kLe + " S{Rv}", qForce, Svd, SRv, ratSvd, false, false);
    WriteInteraction(H, "%s = (%s/%s){^2}+(%s/%s){^2} = %s", Std, SRt, Svd, SRv, ratStdSvd);
}

void TSemiRigidNotePN90::WriteTensionShearCheckShort(ISeRiResultsBoltsPN90& BoltResults)
{
    const double Ratio = Get(BoltResults, &ISeRiResultsBoltsPN90::get_ratStdSvd, "Bolts.ratStdSvd");
    Html.AddCheck(std::string("(S{t}/S{Rt}){^2} + (S/S{Rv}){^2} ") + kLe + " 1", qRatio, Ratio, 1, Ratio, false, false);
}

// ---- bolt checks -------------------------------------------------------------------------------

void TSemiRigidNotePN90::WriteJointShearCheck(bool ThreeResistances, bool Short, ISeRiResultsBoltsPN90& BoltResults,
                                              uint16_t BoltCount, double V0)
{
    THTMLNote& H = Html;
    const double SRv = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRv, "Bolts.SRv");
    const double SRb1 = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRb1, "Bolts.SRb1");
    const double SRb2 = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRb2, "Bolts.SRb2");
    const double S = V0 / BoltCount;
    // The least of the three also in the two-resistance form, which names only one bearing.
    const double SR = std::min({SRv, SRb1, SRb2});
    if (Short) {
        H.AddResultRow("S", qForce, S, 69, "");
        H.AddResultRow("S{R}", qForce, SR, 74, "");
    } else {
        H.AddTextRes(69);
        H.AddFormula(Format("%s = %s/%d = %s", "S = V{0}/n{b}", F(qForce, V0), BoltCount, F(qForce, S)));
        H.AddTextRes(74);
        if (ThreeResistances)
            H.AddFormula(Format("%s = min[%s; %s; %s] = %s", "S{R} = min[S{Rv}; S{^|}{Rb}; S{^||}{Rb}]", F(qForce, SRv),
                                F(qForce, SRb1), F(qForce, SRb2), F(qForce, SR)));
        else
            H.AddFormula(Format("%s = min[%s; %s] = %s", "S{R} = min[S{Rv}; S{Rb}]", F(qForce, SRv), F(qForce, SRb1),
                                F(qForce, SR)));
    }
    H.AddBreak();
    H.AddCheck(std::string("|S| ") + kLe + " S{R}", qForce, S, SR, std::fabs(S) / SR, true, false);
}

namespace {

void WriteAxialMoment(THTMLNote& H, bool Short, ISeRiResultsBoltsPN90& B, double N0, double M0, bool Characteristic)
{
    const double NRj = Characteristic ? Get(B, &ISeRiResultsBoltsPN90::get_NRjk, "Bolts.NRjk")
                                      : Get(B, &ISeRiResultsBoltsPN90::get_NRjd, "Bolts.NRjd");
    const double MRj = Characteristic ? Get(B, &ISeRiResultsBoltsPN90::get_MRjk, "Bolts.MRjk")
                                      : Get(B, &ISeRiResultsBoltsPN90::get_MRjd, "Bolts.MRjd");
    const double Ratio = Characteristic ? Get(B, &ISeRiResultsBoltsPN90::get_ratNkMk, "Bolts.ratNkMk")
                                        : Get(B, &ISeRiResultsBoltsPN90::get_ratNdMd, "Bolts.ratNdMd");
    const std::string Text = Characteristic ? "N{0}/N{Rjk} + |M{0}|/M{Rjk}" : "N{0}/N{Rjd} + |M{0}|/M{Rjd}";
    H.AddBoldTextRes(3027);
    if (!Short) {
        H.AddFormula(Format("%s = %s/%s + |%s|/%s = %s", Text, F(qForce, N0), F(qForce, NRj), F(qMoment, M0),
                            F(qMoment, MRj), V(qRatio, Ratio)));
        H.AddBreak();
    }
    H.AddCheck(Text + " " + kLe + " 1", qRatio, Ratio, 1, Ratio, false, false);
}

} // namespace

void TSemiRigidNotePN90::WriteAxialMomentCheck(bool Short, ISeRiResultsBoltsPN90& BoltResults, double N0, double M0)
{
    WriteAxialMoment(Html, Short, BoltResults, N0, M0, false);
}

void TSemiRigidNotePN90::WriteAxialMomentServiceCheck(bool Short, ISeRiResultsBoltsPN90& BoltResults, double N0,
                                                      double M0)
{
    WriteAxialMoment(Html, Short, BoltResults, N0, M0, true);
}

namespace {

// The bolt forces of the joint-opening check: category E reads the characteristic members,
// F the design ones.
struct TOpeningForces
{
    double StM, StN, St, Sv, ratSt, ratSv, ratStSv;
};

TOpeningForces OpeningForces(ISeRiResultsBoltsPN90& B, bool E)
{
    using I = ISeRiResultsBoltsPN90;
    if (E)
        return {Get(B, &I::get_StMk, "Bolts.StMk"),   Get(B, &I::get_StNk, "Bolts.StNk"),
                Get(B, &I::get_Stk, "Bolts.Stk"),     Get(B, &I::get_Svk, "Bolts.Svk"),
                Get(B, &I::get_ratStk, "Bolts.ratStk"), Get(B, &I::get_ratSvk, "Bolts.ratSvk"),
                Get(B, &I::get_ratStkSvk, "Bolts.ratStkSvk")};
    return {Get(B, &I::get_StMd, "Bolts.StMd"),   Get(B, &I::get_StNd, "Bolts.StNd"),
            Get(B, &I::get_Std, "Bolts.Std"),     Get(B, &I::get_Svd, "Bolts.Svd"),
            Get(B, &I::get_ratStd, "Bolts.ratStd"), Get(B, &I::get_ratSvd, "Bolts.ratSvd"),
            Get(B, &I::get_ratStdSvd, "Bolts.ratStdSvd")};
}

// The interaction applies when the bolt is in tension and sheared in either direction: the
// shear enters squared.
bool InteractionApplies(const TOpeningForces& F) { return Positive(F.St) && Present(F.Sv); }

} // namespace

void TSemiRigidNotePN90::WriteRowTensionShearCheckShort(uint8_t Category, ISeRiResultsBoltsPN90& BoltResults)
{
    if (Category != 4 && Category != 5)
        return;
    const TOpeningForces Forces = OpeningForces(BoltResults, Category == 4);
    if (!InteractionApplies(Forces))
        return;
    Html.AddBoldTextRes(77);
    Html.AddBreak();
    Html.AddCheck(std::string(InteractionText) + " " + kLe + " 1", qRatio, Forces.ratStSv, 1, Forces.ratStSv, false,
                  false);
}

void TSemiRigidNotePN90::WriteRowTensionShearCheck(uint8_t Category, uint16_t RowCount,
                                                   ISeRiResultsBoltsPN90& BoltResults, const TProfile& Beam,
                                                   double Angle, double M0, double V0, double N0,
                                                   bool TensionStiffener, uint16_t BoltCount)
{
    THTMLNote& H = Html;
    const bool E = Category == 4;
    const double h0 = Get(BoltResults, &ISeRiResultsBoltsPN90::get_h0, "Bolts.h0");
    const double SRt = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRt, "Bolts.SRt");
    const double SRv = Get(BoltResults, &ISeRiResultsBoltsPN90::get_SRv, "Bolts.SRv");
    const TOpeningForces Fo = OpeningForces(BoltResults, E);
    const std::vector<TRow> Rows = ReadRows(BoltResults, std::min<int>(RowCount, 3));
    const bool High = IsHighBeam(Beam, Angle);
    const bool FromSecond = FromSecondRow(Rows, TensionStiffener);
    const TSums S = OpeningSums(Rows, h0, High, FromSecond);
    const std::string Red = High ? "red" : "";
    const double Z1 = Rows.empty() ? 0 : High ? Rows[0].zred : Rows[0].z;

    std::string Line;
    if (FromSecond)
        Line = Format("S{tM} = |M{0}|/[ m{1}*@w{r1}*z{1" + Red + "} + @S( m{i}*@w{ri}*z{i" + Red + "}{^2}/z{2" + Red +
                          "} ) ] = |M{0}|/[ m{1}*@w{r1}*z{1" + Red + "} + %s ] = |%s|/[ %d*%s*%s + %s ] = %s",
                      S.Symbolic, F(qMoment, M0), Rows[0].m, V(qRatio, Rows[0].omegarM), F(qLength, Z1), S.Numbers,
                      F(qForce, Fo.StM));
    else
        Line = Format("S{tM} = (|M{0}|/z{1" + Red + "})/@S(m{i}*@w{ri}*z{i" + Red + "}{^2}) = (|M{0}|/z{1" + Red +
                          "})/(%s) = (|%s|/%s)/( %s ) = %s",
                      S.Symbolic, F(qMoment, M0), F(qLength, Z1), S.Numbers, F(qForce, Fo.StM));
    H.AddFormulaRes(385);
    H.AddFormula(Line);
    H.AddBreak();

    H.AddTextRes(69);
    H.AddFormula(Format("S{tN} = N{0}/n{b} = %s/%d = %s", F(qForce, N0), BoltCount, F(qForce, Fo.StN)));
    H.AddBreak();
    H.AddTextRes(75);
    H.AddFormula(Format("S{t} = S{tM} + S{tN} = %s + %s = %s", F(qForce, Fo.StM), F(qForce, Fo.StN), F(qForce, Fo.St)));
    H.AddCheck(std::string("S{t} ") + kLe + " S{Rt}", qForce, Fo.St, SRt, Fo.ratSt, false, false);
    H.AddBreak();
    H.AddTextRes(73);
    H.AddFormula(Format("%s = %s/%d = %s", "S{v} = V{0}/n{b} ", F(qForce, V0), BoltCount, F(qForce, Fo.Sv)));
    H.AddBreak();
    H.AddCheck(std::string("S{v} ") + kLe + " S{Rv}", qForce, Fo.Sv, SRv, Fo.ratSv, false, false);
    if (InteractionApplies(Fo))
        WriteInteraction(H, "%s = (%s/%s){^2} + (%s/%s){^2} = %s", Fo.St, SRt, Fo.Sv, SRv, Fo.ratStSv);
}
