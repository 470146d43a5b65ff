#include "SemiRigidNote.h"

#include <array>
#include <cmath>

#include "Bolt.h"
#include "ConnectionNote.h"
#include "Global.h"
#include "HTMLNote.h"
#include "HalvunoBolts.h"
#include "JointParts.h"
#include "Numbers.h"
#include "SteelMaterial.h"
#include "Unit.h"

namespace {

std::string WithUnitHtml(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}

} // namespace

void TSemiRigidNote::WriteBoltsData(bool Short, THalvunoBolts& Bolts)
{
    TBolt& Bolt = *Bolts.Bolt;
    const bool PN90 = dynamic_cast<const TBoltPN90*>(&Bolt) != nullptr;
    WriteBoltClassRows(Html, Bolt, Short);
    if (Short)
        return;
    Html.AddDataRow("d{0}", qLength, Bolt.HoleDiameter(), 44, "");
    Html.AddDataRow("A", qArea, Bolt.GrossArea(), 47, "");
    Html.AddDataRow("A{s}", qArea, Bolt.StressArea(), 46, "");
    Html.AddDataRow("w", qCount, Bolts.Rows, 49, "");
    Html.AddDataRow(PN90 ? "a{1}" : "e{1}", qLength, Bolts.A1, 53, "");
    Html.AddDataRow("w{1}", qLength, Bolts.W1, 51, "");
    bool Four = false;
    std::string Counts;
    for (int32_t i = 0; i < Bolts.BoltsInRow.Count(); ++i) {
        const int32_t n = Bolts.BoltsInRow.GetItem(i);
        Four = Four || n == 4;
        Counts += (i ? "; " : "") + Format("m{%d}=%d", i + 1, n);
    }
    if (Four)
        Html.AddDataRow("w{2}", qLength, Bolts.W2, 51, "");
    Html.AddFormula(LoadNoteString(383) + "   " + Counts);
    std::string Spacings;
    for (int32_t j = 0; j < Bolts.RowSpacings.Count(); ++j)
        Spacings += (j ? "; " : "") +
                    Format(PN90 ? "a`{%d}=%s" : "p`{%d}=%s", j + 1, WithUnitHtml(qLength, Bolts.RowSpacings.GetItem(j)));
    Html.AddFormula(LoadNoteString(384) + "   " + Spacings);
}

void TSemiRigidNote::WriteBracketTable(uint16_t TitleId, uint16_t PictureId, const std::string& Suffix,
                                       const TBracket& Bracket)
{
    THTMLNote& H = Html;
    H.Lines.push_back("<table width=\"100%\" border=\"1\">");
    H.Lines.push_back("<tr align=center>");
    H.Lines.push_back(Format("<td colspan=\"7\"><b>%s</b></td>", ToIso88592(LoadNoteString(TitleId))));
    H.Lines.push_back("</tr>");
    H.Lines.push_back("<tr align=center>");
    H.Lines.push_back("<td rowspan=\"2\"><img src=\"" + SaveResourceBitmap("VedoBmp", PictureId) + "\"/></td>");
    // The sixth column repeats the flange thickness under its own heading.
    for (const char* Symbol : {"l<sub>", "h<sub>", "t<sub>w", "b<sub>f", "t<sub>f", "tr<sub>f"})
        H.Lines.push_back("<td>" + std::string(Symbol) + Suffix + "</sub></td>");
    H.Lines.push_back("</tr>");
    H.Lines.push_back("<tr align=center>");
    for (const double Value : {Bracket.Length, Bracket.Height, Bracket.Thickness, Bracket.bf, Bracket.tf, Bracket.tf})
        H.Lines.push_back("<td>" + WithUnitHtml(qLength, Value) + "</td>");
    H.Lines.push_back("</tr>");
    H.Lines.push_back("<tr align=center>");
    H.Lines.push_back("<td rowspan=\"2\">" + LoadNoteString(29) + "</td>");
    H.Lines.push_back("<td>" + LoadNoteString(240) + "</td>");
    auto* PN90 = dynamic_cast<TSteelMaterialPN90*>(Bracket.Material.get());
    const auto* EC3 = dynamic_cast<const TSteelMaterialEC3*>(Bracket.Material.get());
    if (PN90) {
        H.Lines.push_back("<td>f<sub>d</sub></td>");
        H.Lines.push_back("<td>R<sub>e</sub></td>");
        H.Lines.push_back("<td>R<sub>m</sub></td>");
    } else {
        H.Lines.push_back("<td>f<sub>y</sub></td>");
        H.Lines.push_back("<td>f<sub>u</sub></td>");
    }
    H.Lines.push_back("</tr>");
    H.Lines.push_back("<tr  align=center>");
    H.Lines.push_back("<td>" + EscapeHtml(Bracket.Material->GradeName) + "</td>");
    if (PN90) {
        for (const double Value : {PN90->Fd, PN90->GetRe(), PN90->Rm})
            H.Lines.push_back("<td>" + WithUnitHtml(qStress, Value) + "</td>");
    } else if (EC3) {
        for (const double Value : {EC3->Fy, EC3->Fu})
            H.Lines.push_back("<td>" + WithUnitHtml(qStress, Value) + "</td>");
    }
    H.Lines.push_back("</tr>");
    H.Lines.push_back("</table>");
}

uint16_t TSemiRigidNote::WeldPointPicture(uint8_t UpperElement, uint8_t LowerElement, int Position)
{
    if (UpperElement > 2 || LowerElement > 2 || Position < 0 || Position > 9)
        return 0;
    // By upper element, lower element and position 0-9; 0 where the server makes no point.
    static constexpr std::array<std::array<std::array<uint16_t, 10>, 3>, 3> Pictures = {{
        {{{0, 0, 0, 1744, 1745, 1746, 1747, 0, 0, 0},
          {0, 0, 0, 1739, 1740, 1741, 1742, 1743, 0, 0},
          {0, 0, 0, 1722, 1723, 1724, 1725, 0, 1726, 1727}}},
        {{{0, 0, 1734, 1735, 1736, 1737, 1738, 0, 0, 0},
          {0, 0, 1728, 1729, 1730, 1731, 1732, 1733, 0, 0},
          {0, 0, 1715, 1716, 1717, 1718, 1719, 0, 1720, 1721}}},
        {{{1709, 1710, 0, 1711, 1712, 1713, 1714, 0, 0, 0},
          {1702, 1703, 0, 1704, 1705, 1706, 1707, 1708, 0, 0},
          {1694, 1695, 0, 1696, 1697, 1698, 1699, 0, 1700, 1701}}},
    }};
    return Pictures[UpperElement][LowerElement][static_cast<size_t>(Position)];
}

std::string TSemiRigidNote::InteractionExpression(double SigmaPerp, double TauPerp, double TauParallel)
{
    const auto Present = [](double Value) { return std::fabs(Value) > 1e-11; };
    const bool S = Present(SigmaPerp), T1 = Present(TauPerp), T2 = Present(TauParallel);
    std::string Text = "@Ö[";
    if (S)
        Text += "@s{@^}{^2}";
    if (S && (T1 || T2))
        Text += "+";
    if (T1 || T2)
        Text += "3*(";
    if (T1)
        Text += "@t{@^}{^2}";
    if (T1 && T2)
        Text += "+";
    if (T2)
        Text += "@t{II}{^2}";
    if (T1 || T2)
        Text += ")";
    return Text + "]";
}

std::string TSemiRigidNote::BendingStressLine(double z, double M0, double Ww, double SigmaM)
{
    if (z == 0 || Ww == 0)
        return Format("@s{M} = %s", WithUnitHtml(qStress, SigmaM));
    if (z > 0)
        return Format("@s{M} = M{0}/W{w} = %s/%s = %s", WithUnitHtml(qMoment, M0), WithUnitHtml(qModulus, Ww),
                      WithUnitHtml(qStress, SigmaM));
    return Format("@s{M} = -M{0}/W{w} = -(%s)/%s = %s", WithUnitHtml(qMoment, M0), WithUnitHtml(qModulus, Ww),
                  WithUnitHtml(qStress, SigmaM));
}
