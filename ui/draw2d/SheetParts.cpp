#include "SheetParts.h"

#include <cmath>

#include "DrawColors.h"
#include "MirroredSections.h"
#include "Numbers.h"

namespace ui::draw2d {

// ---- Points and shapes ---------------------------------------------------

TPath Rectangle(double X1, double X2, double Y1, double Y2)
{
    TPath P;
    P.Add(X1, Y1);
    P.Add(X2, Y1);
    P.Add(X2, Y2);
    P.Add(X1, Y2);
    P.Add(X1, Y1);
    return P;
}

TPath RectangleUpFirst(double X1, double X2, double Y1, double Y2)
{
    TPath P;
    P.Add(X1, Y1);
    P.Add(X1, Y2);
    P.Add(X2, Y2);
    P.Add(X2, Y1);
    P.Add(X1, Y1);
    return P;
}

void AddUpperBreak(TPath& Path, double C, double E)
{
    Path.Add(C - 10, E);
    Path.Add(C - 10, E + 10);
    Path.Add(C + 10, E - 10);
    Path.Add(C + 10, E);
}

void AddLowerBreak(TPath& Path, double C, double E)
{
    Path.Add(C + 10, E);
    Path.Add(C + 10, E - 10);
    Path.Add(C - 10, E + 10);
    Path.Add(C - 10, E);
}

void AddSideBreak(TPath& Path, double E, double M)
{
    Path.Add(E, M + 10);
    Path.Add(E + 10, M + 10);
    Path.Add(E - 10, M - 10);
    Path.Add(E, M - 10);
}

void TPass::Shape(const TPath& Path, TColor FillColor, uint8_t Style) const
{
    if (Fill)
        Form.AddPolygon(Path.Xs, Path.Ys, FillColor);
    else
        Form.AddPolyline(Path.Xs, Path.Ys, BorderColor(), Style);
}

void TPass::Line(double X1, double Y1, double X2, double Y2, uint8_t Style) const
{
    if (!Fill) Form.AddLine(BorderColor(), Style, X1, Y1, X2, Y2);
}

namespace {

void AddFrameLines(Sheet& Form, const TSheetFrame& F)
{
    const auto& S = Form.Settings;
    if (S.IsEmpty()) return;
    // Read once: the lines grow the extents.
    const double MinX = S.MinX, MaxX = S.MaxX, MinY = S.MinY, MaxY = S.MaxY;
    const TColor Back = BackgroundColor();
    Form.AddLine(Back, 0, MinX - F.Left, MinY - F.Bottom, MinX - F.Left, MaxY + F.Top);
    Form.AddLine(Back, 0, MaxX + F.Right, MinY - F.Bottom, MaxX + F.Right, MaxY + F.Top);
    Form.AddLine(Back, 0, MinX - F.HorizontalLeft, MinY - F.Bottom, MaxX + F.Right, MinY - F.Bottom);
    Form.AddLine(Back, 0, MinX - F.HorizontalLeft, MaxY + F.Top, MaxX + F.Right, MaxY + F.Top);
}

} // namespace

void AddMargins(Sheet& Form, double Margin, double TopMargin)
{
    AddFrameLines(Form, {Margin, Margin, Margin, TopMargin, Margin});
}

void AddFrameAndTitle(Sheet& Form, double Margin, double TopMargin, double TitleAbove, const std::string& Title)
{
    AddFrameAndTitle(Form, {Margin, Margin, Margin, TopMargin, Margin}, TitleAbove, Title);
}

void AddFrameAndTitle(Sheet& Form, const TSheetFrame& F, double TitleAbove, const std::string& Title)
{
    const auto& S = Form.Settings;
    if (S.IsEmpty()) return;
    const double MinX = S.MinX, MaxX = S.MaxX, MaxY = S.MaxY;
    AddFrameLines(Form, F);
    Form.AddText(TextsColor(), Title, (MaxX - MinX) * 0.5, MaxY + TitleAbove);
}

void AddFrameAndTitleAtLeft(Sheet& Form, double LeftMargin, const std::string& Title)
{
    const auto& S = Form.Settings;
    if (S.IsEmpty()) return;
    const double MinX = S.MinX, MaxY = S.MaxY;
    AddFrameLines(Form, {LeftMargin, 25, 25, 25, 25});
    Form.AddText(TextsColor(), Title, MinX + 5, MaxY + 20);
}

TColor BorderColor()
{
    return DrawColors->BorderColor;
}
TColor MainColor()
{
    return DrawColors->MainColor;
}
TColor MemberColor()
{
    return DrawColors->ProfilesColor;
}
TColor PlatesColor()
{
    return DrawColors->PlatesColor;
}
TColor WeldsColor()
{
    return DrawColors->WeldsColor;
}
TColor TextsColor()
{
    return DrawColors->TextColor;
}
TColor BackgroundColor()
{
    return DrawColors->BackgroundColor;
}

// ---- Sections by family --------------------------------------------------

bool IsTaperedSeries(const TProfile& P)
{
    return P.Series == 0 || P.Series == 1;
}

void ISection(const TPass& Pass, TColor FillColor, bool Tapered, double X, double Y, double H, double B, double Tf1,
              double Tf2, double Tw, double R, double R1)
{
    Sheet& F = Pass.Form;
    const TColor Col = Pass.Colour(FillColor);
    if (Tapered)
        Pass.Fill ? F.FillITaperedV(Col, X, Y, H, B, Tf1, Tf2, Tw, R, R1) : F.DrawITaperedV(Col, X, Y, H, B, Tf1, Tf2, Tw, R, R1);
    else
        Pass.Fill ? F.FillISectionV(Col, X, Y, H, B, Tf1, Tf2, Tw, R) : F.DrawISectionV(Col, X, Y, H, B, Tf1, Tf2, Tw, R);
}

void ChannelSection(const TPass& Pass, TColor FillColor, bool Inward, double X, double Y, double H, double B, double Tf,
                    double Tw, double R, double R1)
{
    Sheet& F = Pass.Form;
    const TColor Col = Pass.Colour(FillColor);
    if (Inward)
        Pass.Fill ? FillChannelSectionIn(F, Col, X, Y, H, B, Tf, Tw, R, R1)
                  : DrawChannelSectionIn(F, Col, X, Y, H, B, Tf, Tw, R, R1);
    else
        Pass.Fill ? F.FillChannelSection(Col, X, Y, H, B, Tf, Tw, R, R1) : F.DrawChannelSection(Col, X, Y, H, B, Tf, Tw, R, R1);
}

void TSection(const TPass& Pass, TColor FillColor, bool Flipped, double X, double Y, double H, double B, double Tf,
              double Tw, double R, double R1)
{
    Sheet& F = Pass.Form;
    const TColor Col = Pass.Colour(FillColor);
    if (Flipped)
        Pass.Fill ? FillTSectionFlipped(F, Col, X, Y, H, B, Tf, Tw, R, R1)
                  : DrawTSectionFlipped(F, Col, X, Y, H, B, Tf, Tw, R, R1);
    else
        Pass.Fill ? F.FillTSection(Col, X, Y, H, B, Tf, Tw, R, R1) : F.DrawTSection(Col, X, Y, H, B, Tf, Tw, R, R1);
}

// ---- Bolts ---------------------------------------------------------------

bool HasBolts(const TBoltsGroup* Group)
{
    return Group && Group->Bolt && Group->Rows > 0 && Group->Cols > 0;
}

std::string BoltLabel(const TBolt& Bolt)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return Format("M%d - %s", static_cast<int>(std::nearbyint(Bolt.Diameter)), Bolt.Name);
}

void AddBoltEnd(Sheet& Form, const TBoltsGroup& Group, double X, double Y)
{
    Form.DrawBoltEnd(BorderColor(), X, Y, Group.Bolt->WidthAcrossFlats);
}

void AddSideBolt(Sheet& Form, const TBoltsGroup& Group, uint8_t Orientation, double X, double Y, double Grip)
{
    const TBolt& B = *Group.Bolt;
    Form.AddBolt(Orientation, X, Y, B.Diameter, B.HeadHeight, B.WidthAcrossFlats, Grip);
}

// ---- Dimension chains ----------------------------------------------------

TSpans RowChain(double Top, const TBoltsGroup& G, double Bottom)
{
    const int Rows = G.Rows;
    TSpans S{{Top, Top - G.EndDistance}};
    for (int i = 1; i < Rows; ++i)
        S.emplace_back(Top - (G.EndDistance + (i - 1) * G.RowSpacing),
                       Top - (G.EndDistance + i * G.RowSpacing));
    S.emplace_back(Top - (G.EndDistance + (Rows - 1) * G.RowSpacing), Bottom);
    return S;
}

TSpans ColChainFromRight(double Edge, const TBoltsGroup& G, double Far)
{
    const int Cols = G.Cols;
    TSpans S{{Edge - G.EdgeDistance, Edge}};
    for (int j = 1; j < Cols; ++j)
        S.emplace_back(Edge - (G.EdgeDistance + j * G.ColumnSpacing),
                       Edge - (G.EdgeDistance + (j - 1) * G.ColumnSpacing));
    S.emplace_back(Far, Edge - (G.EdgeDistance + (Cols - 1) * G.ColumnSpacing));
    return S;
}

TSpans ColChainFromLeft(double Edge, const TBoltsGroup& G, double Far)
{
    const int Cols = G.Cols;
    TSpans S{{Edge, Edge + G.EdgeDistance}};
    for (int j = 1; j < Cols; ++j)
        S.emplace_back(Edge + G.EdgeDistance + (j - 1) * G.ColumnSpacing,
                       Edge + G.EdgeDistance + j * G.ColumnSpacing);
    S.emplace_back(Edge + G.EdgeDistance + (Cols - 1) * G.ColumnSpacing, Far);
    return S;
}

void AddVerticalChain(Sheet& Form, double At, const TSpans& Spans)
{
    for (const auto& [A, B] : Spans)
        Form.AddDimension(At, A, At, B);
}

void AddHorizontalChain(Sheet& Form, double At, const TSpans& Spans)
{
    for (const auto& [A, B] : Spans)
        Form.AddDimension(A, At, B, At);
}

} // namespace ui::draw2d
