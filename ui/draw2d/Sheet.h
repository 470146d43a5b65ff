// A 2D drawing sheet without a window: the elements of a joint's drawing in millimetres,
// fitted into a picture with one uniform scale. Sheet composers fill it through the adders
// and the section and bolt helpers only; the drawing window shows one, and the report
// picture is rendered from one without any window.
#pragma once

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DrawElements.h"
#include "DrawSettings.h"

class QPainter;

namespace ui::draw2d {

class Sheet;

// A program's drawing of its connection, bound to the connection: the same composer fills
// the drawing window and the report picture. It uses the adders and helpers only and never
// touches the sheet's settings.
using SheetComposer = std::function<void(Sheet&)>;

// The size of the report picture in pixels.
constexpr int ReportPictureWidth = 670;
constexpr int ReportPictureHeight = 400;

class Sheet
{
public:
    explicit Sheet(int Width = 0, int Height = 0);
    Sheet(const Sheet&) = delete; // elements refer to Settings
    Sheet& operator=(const Sheet&) = delete;

    TDrawSettings Settings;

    // Elements added since the sheet was made; ClearElements does not reset it.
    int Count() const { return ElementCount; }
    TColor BackgroundColor() const { return Background; }
    const std::vector<std::unique_ptr<TDrawElement>>& Elements() const { return List; }

    // Frees the elements; Count and the extents stay.
    void ClearElements() { List.clear(); }
    void SetBackgroundColor(TColor Color) { Background = Color; }

    // Each adder appends its element, grows the extents (except AddRectText) and returns
    // the new Count. Arrays of unequal or zero length, a coordinate or size that is not
    // finite, an orientation above 2 or a side above 1 are a composer's programming error:
    // std::invalid_argument naming the adder, and nothing changes.
    int AddLine(TColor Color, uint8_t Style, double X1, double Y1, double X2, double Y2);
    int AddCircle(TColor Color, TColor FillColor, double X, double Y, double Diameter);
    int AddPolygon(const std::vector<double>& Xs, const std::vector<double>& Ys, TColor Color);
    int AddPolyline(const std::vector<double>& Xs, const std::vector<double>& Ys, TColor Color, uint8_t Style);
    int AddText(TColor Color, const std::string& Text, double X, double Y);
    int AddRectText(TColor Color, TColor FillColor, double X, double Y, const std::string& Text);
    // In the dimension colour of the colour settings.
    int AddDimension(double X1, double Y1, double X2, double Y2);
    int AddLeaderFillet(uint8_t Side, double X, double Y, double Throat);
    int AddLeaderButt(uint8_t Side, double X, double Y, double Value);
    int AddLeaderWithText(uint8_t Side, const std::string& Text, double X0, double Y0, double X1, double Y1);
    // Outlined in the border colour, filled in the bolt colour of the colour settings.
    int AddBolt(uint8_t Orientation, double X, double Y, double d, double k, double w, double Grip);

    // End-on outlines of sections: (X, Y) is the lower-left corner of the section's box,
    // (Xc, Yc) its centre. h runs along x for the H helpers and along y for the V, channel,
    // T and box helpers. Fill helpers add a polygon in Color, Draw helpers a solid polyline.
    // Each returns Count; bad input as for the adders, and then nothing is added.
    int FillISectionH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r);
    int DrawISectionH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r);
    int FillITaperedH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1);
    int DrawITaperedH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1);
    int FillISectionV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r);
    int DrawISectionV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r);
    int FillITaperedV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r, double r1);
    int DrawITaperedV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom, double tw,
                      double r, double r1);
    // Toes pointing to -x.
    int FillChannelSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                           double r1);
    int DrawChannelSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                           double r1);
    // Flange on top; r1 is not used.
    int FillTSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1);
    int DrawTSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r, double r1);
    // Rectangular hollow section with corners cut by the length c.
    int DrawBoxSection(TColor Color, double Xc, double Yc, double h, double b, double tf, double tw, double c);
    int FillBoxSection(TColor Color, TColor InnerColor, double Xc, double Yc, double h, double b, double tf, double tw,
                       double c);
    // Circular hollow section centred on (X, Y): circles of D and D - 2t.
    int DrawTubeSection(TColor Color, TColor FillColor, double X, double Y, double D, double t, TColor InnerColor);
    // A hexagonal bolt head or nut end-on; Size is the diameter across the corners.
    int DrawBoltEnd(TColor Color, double X, double Y, double Size);

    // The background, then the elements in list order, at W by H pixels (which become the
    // mapping's pixel size). Nothing but the background while the extents are empty.
    void Render(QPainter& Painter, int W, int H);
    void Render(Canvas& C, int W, int H);
    QImage RenderImage(int W, int H);

    // Renders the 670 by 400 report picture and writes it as BMP to the report folder
    // (NotesDir) under Name + "Draw.bmp": with a palette (4 or 8 bits a pixel) when it holds
    // at most 256 colours, else 24 bits a pixel; returns the path. A report folder that is not set,
    // cannot be made or cannot be written raises FileStreamError naming the path, and no
    // picture is left behind.
    std::filesystem::path SaveBitmap(const std::string& Name);

private:
    int Append(std::unique_ptr<TDrawElement> Element, bool Grow);
    int AddOutline(const char* Helper, bool Fill, TColor Color, std::vector<double> Xs, std::vector<double> Ys);

    std::vector<std::unique_ptr<TDrawElement>> List;
    int ElementCount = 0;
    TColor Background;
};

// The picture path of the report: Folder / (Name + "Draw.bmp").
std::filesystem::path DrawingPicturePath(const std::filesystem::path& Folder, const std::string& Name);

} // namespace ui::draw2d
