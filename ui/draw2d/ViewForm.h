// The window that shows the 2D drawing of a joint, fitted into its client area.
#pragma once

#include <QWidget>
#include <filesystem>
#include <string>

#include "Sheet.h"

namespace ui::draw2d {

class TViewForm : public QWidget
{
    Q_OBJECT
public:
    explicit TViewForm(QWidget* Owner = nullptr);

    Sheet& Drawing() { return View; }
    const Sheet& Drawing() const { return View; }
    TDrawSettings& Settings() { return View.Settings; }
    int Count() const { return View.Count(); }
    TColor BackgroundColor() const { return View.BackgroundColor(); }

    // Empties the drawing, sizes the settings to the client area, lets Compose fill it and
    // repaints. What the composer throws reaches the caller, which shows it; the elements it
    // added before it threw are dropped and the extents are empty again.
    void Redraw(const SheetComposer& Compose);

    void ClearElements() { View.ClearElements(); }
    void SetBackgroundColor(TColor Color)
    {
        View.SetBackgroundColor(Color);
        update();
    }
    // The report picture, 670 by 400 pixels whatever the window's size.
    std::filesystem::path SaveBitmap(const std::string& Name) { return View.SaveBitmap(Name); }

    int AddLine(TColor Color, uint8_t Style, double X1, double Y1, double X2, double Y2)
    {
        return View.AddLine(Color, Style, X1, Y1, X2, Y2);
    }
    int AddCircle(TColor Color, TColor FillColor, double X, double Y, double Diameter)
    {
        return View.AddCircle(Color, FillColor, X, Y, Diameter);
    }
    int AddPolygon(const std::vector<double>& Xs, const std::vector<double>& Ys, TColor Color)
    {
        return View.AddPolygon(Xs, Ys, Color);
    }
    int AddPolyline(const std::vector<double>& Xs, const std::vector<double>& Ys, TColor Color, uint8_t Style)
    {
        return View.AddPolyline(Xs, Ys, Color, Style);
    }
    int AddText(TColor Color, const std::string& Text, double X, double Y) { return View.AddText(Color, Text, X, Y); }
    int AddRectText(TColor Color, TColor FillColor, double X, double Y, const std::string& Text)
    {
        return View.AddRectText(Color, FillColor, X, Y, Text);
    }
    int AddDimension(double X1, double Y1, double X2, double Y2) { return View.AddDimension(X1, Y1, X2, Y2); }
    int AddLeaderFillet(uint8_t Side, double X, double Y, double Throat)
    {
        return View.AddLeaderFillet(Side, X, Y, Throat);
    }
    int AddLeaderButt(uint8_t Side, double X, double Y, double Value) { return View.AddLeaderButt(Side, X, Y, Value); }
    int AddLeaderWithText(uint8_t Side, const std::string& Text, double X0, double Y0, double X1, double Y1)
    {
        return View.AddLeaderWithText(Side, Text, X0, Y0, X1, Y1);
    }
    int AddBolt(uint8_t Orientation, double X, double Y, double d, double k, double w, double Grip)
    {
        return View.AddBolt(Orientation, X, Y, d, k, w, Grip);
    }

    int FillISectionH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r)
    {
        return View.FillISectionH(Color, X, Y, h, b, tf, tw, r);
    }
    int DrawISectionH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r)
    {
        return View.DrawISectionH(Color, X, Y, h, b, tf, tw, r);
    }
    int FillITaperedH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1)
    {
        return View.FillITaperedH(Color, X, Y, h, b, tf, tw, r, r1);
    }
    int DrawITaperedH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1)
    {
        return View.DrawITaperedH(Color, X, Y, h, b, tf, tw, r, r1);
    }
    int FillISectionV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r)
    {
        return View.FillISectionV(Color, X, Y, h, b, tfTop, tfBottom, tw, r);
    }
    int DrawISectionV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r)
    {
        return View.DrawISectionV(Color, X, Y, h, b, tfTop, tfBottom, tw, r);
    }
    int FillITaperedV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r, double r1)
    {
        return View.FillITaperedV(Color, X, Y, h, b, tfTop, tfBottom, tw, r, r1);
    }
    int DrawITaperedV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r, double r1)
    {
        return View.DrawITaperedV(Color, X, Y, h, b, tfTop, tfBottom, tw, r, r1);
    }
    int FillChannelSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                           double r1)
    {
        return View.FillChannelSection(Color, X, Y, h, b, tf, tw, r, r1);
    }
    int DrawChannelSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                           double r1)
    {
        return View.DrawChannelSection(Color, X, Y, h, b, tf, tw, r, r1);
    }
    int FillTSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1)
    {
        return View.FillTSection(Color, X, Y, h, b, tf, tw, r, r1);
    }
    int DrawTSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1)
    {
        return View.DrawTSection(Color, X, Y, h, b, tf, tw, r, r1);
    }
    int DrawBoxSection(TColor Color, double Xc, double Yc, double h, double b, double tf, double tw, double c)
    {
        return View.DrawBoxSection(Color, Xc, Yc, h, b, tf, tw, c);
    }
    int FillBoxSection(TColor Color, TColor InnerColor, double Xc, double Yc, double h, double b, double tf, double tw,
                       double c)
    {
        return View.FillBoxSection(Color, InnerColor, Xc, Yc, h, b, tf, tw, c);
    }
    int DrawTubeSection(TColor Color, TColor FillColor, double X, double Y, double D, double t, TColor InnerColor)
    {
        return View.DrawTubeSection(Color, FillColor, X, Y, D, t, InnerColor);
    }
    int DrawBoltEnd(TColor Color, double X, double Y, double Size) { return View.DrawBoltEnd(Color, X, Y, Size); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    // Clicks do nothing yet.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    // Escape closes the window, as it closes the 3D view.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    Sheet View;
};

} // namespace ui::draw2d
