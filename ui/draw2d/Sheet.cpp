#include "Sheet.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "DrawColors.h"
#include "ExclusiveFile.h"
#include "Global.h"
#include "Stream.h"

namespace ui::draw2d {

namespace {

void PutLe(std::string& Out, uint32_t Value, int Bytes)
{
    for (int I = 0; I < Bytes; ++I)
        Out += static_cast<char>((Value >> (8 * I)) & 0xFF);
}

// Image as an uncompressed BMP with a palette: 4 bits a pixel for up to 16 colours, 8 for up to
// 256, rows bottom up and padded to four bytes, as the 24-bit file Qt writes but a fraction of
// its size. Nothing when the image holds more colours than a palette takes.
std::optional<std::string> IndexedBmp(const QImage& Source)
{
    const QImage Image = Source.format() == QImage::Format_RGB32 ? Source : Source.convertToFormat(QImage::Format_RGB32);
    const int W = Image.width();
    const int H = Image.height();
    const auto Width = static_cast<size_t>(W);
    std::vector<QRgb> Palette;
    std::unordered_map<QRgb, uint8_t> Index;
    std::vector<uint8_t> Pixels(Width * static_cast<size_t>(H));
    uint8_t* Out = Pixels.data();
    for (int Y = 0; Y < H; ++Y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
        // A row like the one above (most of the background) takes its indices.
        if (Y > 0 && std::memcmp(Row, Image.constScanLine(Y - 1), Width * sizeof(QRgb)) == 0) {
            std::memcpy(Out, Out - Width, Width);
            Out += Width;
            continue;
        }
        for (size_t X = 0; X < Width;) {
            // A run of one colour costs one look-up.
            const QRgb Colour = Row[X] | 0xFF000000u;
            auto Found = Index.find(Colour);
            if (Found == Index.end()) {
                if (Palette.size() == 256)
                    return std::nullopt;
                Found = Index.emplace(Colour, static_cast<uint8_t>(Palette.size())).first;
                Palette.push_back(Colour);
            }
            const uint8_t Entry = Found->second;
            do
                *Out++ = Entry;
            while (++X < Width && (Row[X] | 0xFF000000u) == Colour);
        }
    }
    const int Bits = Palette.size() <= 16 ? 4 : 8;
    const uint32_t RowBytes = ((static_cast<uint32_t>(W) * Bits + 31) / 32) * 4;
    const uint32_t PaletteBytes = static_cast<uint32_t>(Palette.size()) * 4;
    const uint32_t Offset = 14 + 40 + PaletteBytes;
    const uint32_t FileSize = Offset + RowBytes * static_cast<uint32_t>(H);

    std::string File;
    File.reserve(FileSize);
    File += "BM";
    PutLe(File, FileSize, 4);
    PutLe(File, 0, 4);
    PutLe(File, Offset, 4);
    PutLe(File, 40, 4); // the info header
    PutLe(File, static_cast<uint32_t>(W), 4);
    PutLe(File, static_cast<uint32_t>(H), 4);
    PutLe(File, 1, 2); // one plane
    PutLe(File, static_cast<uint32_t>(Bits), 2);
    PutLe(File, 0, 4); // no compression
    PutLe(File, RowBytes * static_cast<uint32_t>(H), 4);
    PutLe(File, static_cast<uint32_t>(Image.dotsPerMeterX() > 0 ? Image.dotsPerMeterX() : 2835), 4);
    PutLe(File, static_cast<uint32_t>(Image.dotsPerMeterY() > 0 ? Image.dotsPerMeterY() : 2835), 4);
    PutLe(File, static_cast<uint32_t>(Palette.size()), 4); // colours used
    PutLe(File, 0, 4);                                     // all of them important
    for (const QRgb Colour : Palette) {
        File += static_cast<char>(qBlue(Colour));
        File += static_cast<char>(qGreen(Colour));
        File += static_cast<char>(qRed(Colour));
        File += '\0';
    }
    File.resize(FileSize, '\0'); // the rows, padding included
    auto* Put = reinterpret_cast<uint8_t*>(File.data() + Offset);
    for (int Y = H - 1; Y >= 0; --Y, Put += RowBytes) {
        const uint8_t* Row = Pixels.data() + static_cast<size_t>(Y) * Width;
        if (Bits == 8) {
            std::memcpy(Put, Row, Width);
        } else {
            for (size_t X = 0; X + 1 < Width; X += 2)
                Put[X / 2] = static_cast<uint8_t>(Row[X] << 4 | Row[X + 1]);
            if (Width % 2)
                Put[Width / 2] = static_cast<uint8_t>(Row[Width - 1] << 4);
        }
    }
    return File;
}

// The colour settings of the program, or their defaults before the main window made them.
const TDrawColors& Colors()
{
    static const TDrawColors Defaults;
    return DrawColors ? *DrawColors : Defaults;
}

[[noreturn]] void Refuse(const char* Who, const std::string& What)
{
    throw std::invalid_argument(std::string(Who) + ": " + What);
}

void RequireFinite(const char* Who, std::initializer_list<double> Values)
{
    for (double Value : Values)
        if (!std::isfinite(Value))
            Refuse(Who, "a coordinate or size is not finite");
}

void RequirePoints(const char* Who, const std::vector<double>& Xs, const std::vector<double>& Ys)
{
    if (Xs.size() != Ys.size())
        Refuse(Who, "the coordinate arrays differ in length (" + std::to_string(Xs.size()) + " x and " +
                        std::to_string(Ys.size()) + " y)");
    if (Xs.empty())
        Refuse(Who, "no points");
    for (size_t I = 0; I < Xs.size(); ++I)
        if (!std::isfinite(Xs[I]) || !std::isfinite(Ys[I]))
            Refuse(Who, "point " + std::to_string(I) + " is not finite");
}

void RequireSide(const char* Who, uint8_t Side)
{
    if (Side > 1)
        Refuse(Who, "side " + std::to_string(Side) + " is neither 0 (left) nor 1 (right)");
}

// A root radius is drawn as three chords through the quarter circle's points at 30 and 60
// degrees: c is their offset from the corner, in units of the radius.
const double C30 = 1 - std::cos(std::numbers::pi / 6);

struct TOutline
{
    std::vector<double> Xs, Ys;
    void operator()(double X, double Y)
    {
        Xs.push_back(X);
        Ys.push_back(Y);
    }
};

TOutline ISectionH(double X, double Y, double h, double b, double tf, double tw, double r)
{
    const double c = C30;
    const double yu = Y + b / 2 + tw / 2, yl = Y + b / 2 - tw / 2;
    TOutline P;
    P(X, Y), P(X, Y + b), P(X + tf, Y + b), P(X + tf, yu + r);
    P(X + tf + c * r, yu + r / 2), P(X + tf + r / 2, yu + c * r), P(X + tf + r, yu);
    P(X + h - tf - r, yu), P(X + h - tf - r / 2, yu + c * r), P(X + h - tf - c * r, yu + r / 2);
    P(X + h - tf, yu + r), P(X + h - tf, Y + b), P(X + h, Y + b), P(X + h, Y), P(X + h - tf, Y);
    P(X + h - tf, yl - r), P(X + h - tf - c * r, yl - r / 2), P(X + h - tf - r / 2, yl - c * r);
    P(X + h - tf - r, yl), P(X + tf + r, yl), P(X + tf + r / 2, yl - c * r), P(X + tf + c * r, yl - r / 2);
    P(X + tf, yl - r), P(X + tf, Y);
    return P;
}

TOutline ISectionV(double X, double Y, double h, double b, double T, double B, double tw, double r)
{
    const double c = C30;
    const double xl = X + b / 2 - tw / 2, xr = X + b / 2 + tw / 2;
    TOutline P;
    P(X, Y), P(X, Y + B), P(xl - r, Y + B), P(xl - r / 2, Y + B + c * r), P(xl - c * r, Y + B + r / 2);
    P(xl, Y + B + r), P(xl, Y + h - T - r), P(xl - c * r, Y + h - T - r / 2), P(xl - r / 2, Y + h - T - c * r);
    P(xl - r, Y + h - T), P(X, Y + h - T), P(X, Y + h), P(X + b, Y + h), P(X + b, Y + h - T);
    P(xr + r, Y + h - T), P(xr + r / 2, Y + h - T - c * r), P(xr + c * r, Y + h - T - r / 2), P(xr, Y + h - T - r);
    P(xr, Y + B + r), P(xr + c * r, Y + B + r / 2), P(xr + r / 2, Y + B + c * r), P(xr + r, Y + B);
    P(X + b, Y + B), P(X + b, Y);
    return P;
}

// Flanges sloping by 14 %: s is the flange thickness at the toe, u at the web.
TOutline ITaperedH(double X, double Y, double h, double b, double tf, double tw, double r, double r1)
{
    const double s = tf - 0.035 * b, u = tf + 0.035 * b - 0.07 * tw;
    const double yu = Y + b / 2 + tw / 2, yl = Y + b / 2 - tw / 2;
    TOutline P;
    P(X, Y), P(X, Y + b), P(X + s - 0.86 * r1, Y + b), P(X + s + 0.14 * r1, Y + b - r1);
    P(X + u - 0.14 * r, yu + r), P(X + u + 0.86 * r, yu), P(X + h - u - 0.86 * r, yu);
    P(X + h - u + 0.14 * r, yu + r), P(X + h - s - 0.14 * r1, Y + b - r1), P(X + h - s + 0.86 * r1, Y + b);
    P(X + h, Y + b), P(X + h, Y), P(X + h - s + 0.86 * r1, Y), P(X + h - s - 0.14 * r1, Y + r1);
    P(X + h - u + 0.14 * r, yl - r), P(X + h - u - 0.86 * r, yl), P(X + u + 0.86 * r, yl);
    P(X + u - 0.14 * r, yl - r), P(X + s + 0.14 * r1, Y + r1), P(X + s - 0.86 * r1, Y), P(X, Y);
    return P;
}

TOutline ITaperedV(double X, double Y, double h, double b, double tfTop, double tfBottom, double tw, double r,
                   double r1)
{
    const double sB = tfBottom - 0.035 * b, sT = tfTop - 0.035 * b;
    const double uB = tfBottom + 0.035 * b - 0.07 * tw, uT = tfTop + 0.035 * b - 0.07 * tw;
    const double xl = X + b / 2 - tw / 2, xr = X + b / 2 + tw / 2;
    TOutline P;
    P(X, Y), P(X + b, Y), P(X + b, Y + sB - 0.86 * r1), P(X + b - r1, Y + sB + 0.14 * r1);
    P(xr + r, Y + uB - 0.14 * r), P(xr, Y + uB + 0.86 * r), P(xr, Y + h - uT - 0.86 * r);
    P(xr + r, Y + h - uT + 0.14 * r), P(X + b - r1, Y + h - sT - 0.14 * r1), P(X + b, Y + h - sT + 0.86 * r1);
    P(X + b, Y + h), P(X, Y + h), P(X, Y + h - sT + 0.86 * r1), P(X + r1, Y + h - sT - 0.14 * r1);
    P(xl - r, Y + h - uT + 0.14 * r), P(xl, Y + h - uT - 0.86 * r), P(xl, Y + uB + 0.86 * r);
    P(xl - r, Y + uB - 0.14 * r), P(X + r1, Y + sB + 0.14 * r1), P(X, Y + sB - 0.86 * r1), P(X, Y);
    return P;
}

// Radii as 45-degree chamfers.
TOutline Channel(double X, double Y, double h, double b, double tf, double tw, double r, double r1)
{
    TOutline P;
    P(X, Y), P(X, Y + tf - r1), P(X + r1, Y + tf), P(X + b - tw - r, Y + tf), P(X + b - tw, Y + tf + r);
    P(X + b - tw, Y + h - tf - r), P(X + b - tw - r, Y + h - tf), P(X + r1, Y + h - tf);
    P(X, Y + h - tf + r1), P(X, Y + h), P(X + b, Y + h), P(X + b, Y), P(X, Y);
    return P;
}

TOutline TSection(double X, double Y, double h, double b, double tf, double tw, double r)
{
    const double c = C30;
    const double xl = X + b / 2 - tw / 2, xr = X + b / 2 + tw / 2;
    TOutline P;
    P(X, Y + h - tf), P(X, Y + h), P(X + b, Y + h), P(X + b, Y + h - tf), P(xr + r, Y + h - tf);
    P(xr + r / 2, Y + h - tf - c * r), P(xr + c * r, Y + h - tf - r / 2), P(xr, Y + h - tf - r), P(xr, Y);
    P(xl, Y), P(xl, Y + h - tf - r), P(xl - c * r, Y + h - tf - r / 2), P(xl - r / 2, Y + h - tf - c * r);
    P(xl - r, Y + h - tf);
    return P;
}

// A closed rectangle of half sizes Hb, Hh about (Xc, Yc) with its corners cut by c.
TOutline CutRectangle(double Xc, double Yc, double Hh, double Hb, double c)
{
    TOutline P;
    P(Xc - Hb, Yc - Hh + c), P(Xc - Hb, Yc + Hh - c), P(Xc - Hb + c, Yc + Hh), P(Xc + Hb - c, Yc + Hh);
    P(Xc + Hb, Yc + Hh - c), P(Xc + Hb, Yc - Hh + c), P(Xc + Hb - c, Yc - Hh), P(Xc - Hb + c, Yc - Hh);
    P(Xc - Hb, Yc - Hh + c);
    return P;
}

// Six corners from 30 degrees in steps of 60, the first repeated.
TOutline Hexagon(double X, double Y, double Size)
{
    TOutline P;
    for (int I = 0; I <= 6; ++I) {
        const double A = std::numbers::pi / 6 + (I % 6) * std::numbers::pi / 3;
        P(X + Size / 2 * std::cos(A), Y + Size / 2 * std::sin(A));
    }
    return P;
}

} // namespace

std::filesystem::path DrawingPicturePath(const std::filesystem::path& Folder, const std::string& Name)
{
    return Folder / (Name + "Draw.bmp");
}

Sheet::Sheet(int Width, int Height) : Settings(Width, Height), Background(Colors().BackgroundColor) {}

int Sheet::Append(std::unique_ptr<TDrawElement> Element, bool Grow)
{
    if (Grow) {
        Settings.MinX = std::min(Element->GetMinX(), Settings.MinX);
        Settings.MinY = std::min(Element->GetMinY(), Settings.MinY);
        Settings.MaxX = std::max(Element->GetMaxX(), Settings.MaxX);
        Settings.MaxY = std::max(Element->GetMaxY(), Settings.MaxY);
    }
    List.push_back(std::move(Element));
    return ++ElementCount;
}

int Sheet::AddLine(TColor Color, uint8_t Style, double X1, double Y1, double X2, double Y2)
{
    RequireFinite("AddLine", {X1, Y1, X2, Y2});
    return Append(std::make_unique<TDrawLine>(Color, X1, Y1, X2, Y2, Settings, Style), true);
}

int Sheet::AddCircle(TColor Color, TColor FillColor, double X, double Y, double Diameter)
{
    RequireFinite("AddCircle", {X, Y, Diameter});
    return Append(std::make_unique<TDrawCircle>(Color, X, Y, Diameter, FillColor, Settings), true);
}

int Sheet::AddPolygon(const std::vector<double>& Xs, const std::vector<double>& Ys, TColor Color)
{
    RequirePoints("AddPolygon", Xs, Ys);
    return Append(std::make_unique<TDrawPolygon>(Xs, Ys, Color, Settings), true);
}

int Sheet::AddPolyline(const std::vector<double>& Xs, const std::vector<double>& Ys, TColor Color, uint8_t Style)
{
    RequirePoints("AddPolyline", Xs, Ys);
    return Append(std::make_unique<TDrawPolyline>(Xs, Ys, Color, Settings, Style), true);
}

int Sheet::AddText(TColor Color, const std::string& Text, double X, double Y)
{
    RequireFinite("AddText", {X, Y});
    return Append(std::make_unique<TDrawText>(Text, X, Y, Color, Settings), true);
}

int Sheet::AddRectText(TColor Color, TColor FillColor, double X, double Y, const std::string& Text)
{
    RequireFinite("AddRectText", {X, Y});
    return Append(std::make_unique<TDrawRectText>(Text, X, Y, Color, FillColor, Settings), false);
}

int Sheet::AddDimension(double X1, double Y1, double X2, double Y2)
{
    RequireFinite("AddDimension", {X1, Y1, X2, Y2});
    return Append(std::make_unique<TDrawDimension>(Settings, X1, Y1, X2, Y2, Colors().DimensionsColor), true);
}

int Sheet::AddLeaderFillet(uint8_t Side, double X, double Y, double Throat)
{
    RequireSide("AddLeaderFillet", Side);
    RequireFinite("AddLeaderFillet", {X, Y, Throat});
    return Append(std::make_unique<TDrawLeaderFillet>(Side, X, Y, Throat, Settings), true);
}

int Sheet::AddLeaderButt(uint8_t Side, double X, double Y, double Value)
{
    RequireSide("AddLeaderButt", Side);
    RequireFinite("AddLeaderButt", {X, Y, Value});
    return Append(std::make_unique<TDrawLeaderButt>(Side, X, Y, Value, Settings), true);
}

int Sheet::AddLeaderWithText(uint8_t Side, const std::string& Text, double X0, double Y0, double X1, double Y1)
{
    RequireSide("AddLeaderWithText", Side);
    RequireFinite("AddLeaderWithText", {X0, Y0, X1, Y1});
    return Append(std::make_unique<TDrawLeaderWithText>(Side, X0, Y0, X1, Y1, Text, Settings), true);
}

int Sheet::AddBolt(uint8_t Orientation, double X, double Y, double d, double k, double w, double Grip)
{
    if (Orientation > 2)
        Refuse("AddBolt", "orientation " + std::to_string(Orientation) + " is not 0, 1 or 2");
    RequireFinite("AddBolt", {X, Y, d, k, w, Grip});
    const TDrawColors& C = Colors();
    return Append(
        std::make_unique<TDrawBolt>(Orientation, X, Y, d, k, w, Grip, Settings, C.BorderColor, C.BoltsColor), true);
}

// --- Section and bolt helpers ---

int Sheet::AddOutline(const char* Helper, bool Fill, TColor Color, std::vector<double> Xs, std::vector<double> Ys)
{
    RequirePoints(Helper, Xs, Ys);
    if (Fill)
        return Append(std::make_unique<TDrawPolygon>(std::move(Xs), std::move(Ys), Color, Settings), true);
    return Append(std::make_unique<TDrawPolyline>(std::move(Xs), std::move(Ys), Color, Settings, psSolid), true);
}

namespace {
// A Draw helper closes an outline whose Fill twin leaves it open.
TOutline Closing(TOutline P)
{
    P(P.Xs.front(), P.Ys.front());
    return P;
}
} // namespace

int Sheet::FillISectionH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r)
{
    RequireFinite("FillISectionH", {X, Y, h, b, tf, tw, r});
    TOutline P = ISectionH(X, Y, h, b, tf, tw, r);
    return AddOutline("FillISectionH", true, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::DrawISectionH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r)
{
    RequireFinite("DrawISectionH", {X, Y, h, b, tf, tw, r});
    TOutline P = Closing(ISectionH(X, Y, h, b, tf, tw, r));
    return AddOutline("DrawISectionH", false, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::FillITaperedH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                         double r1)
{
    RequireFinite("FillITaperedH", {X, Y, h, b, tf, tw, r, r1});
    TOutline P = ITaperedH(X, Y, h, b, tf, tw, r, r1);
    return AddOutline("FillITaperedH", true, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::DrawITaperedH(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                         double r1)
{
    RequireFinite("DrawITaperedH", {X, Y, h, b, tf, tw, r, r1});
    TOutline P = ITaperedH(X, Y, h, b, tf, tw, r, r1);
    return AddOutline("DrawITaperedH", false, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::FillISectionV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom,
                         double tw, double r)
{
    RequireFinite("FillISectionV", {X, Y, h, b, tfTop, tfBottom, tw, r});
    TOutline P = ISectionV(X, Y, h, b, tfTop, tfBottom, tw, r);
    return AddOutline("FillISectionV", true, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::DrawISectionV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom,
                         double tw, double r)
{
    RequireFinite("DrawISectionV", {X, Y, h, b, tfTop, tfBottom, tw, r});
    TOutline P = Closing(ISectionV(X, Y, h, b, tfTop, tfBottom, tw, r));
    return AddOutline("DrawISectionV", false, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::FillITaperedV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom,
                         double tw, double r, double r1)
{
    RequireFinite("FillITaperedV", {X, Y, h, b, tfTop, tfBottom, tw, r, r1});
    TOutline P = ITaperedV(X, Y, h, b, tfTop, tfBottom, tw, r, r1);
    return AddOutline("FillITaperedV", true, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::DrawITaperedV(TColor Color, double X, double Y, double h, double b, double tfTop, double tfBottom,
                         double tw, double r, double r1)
{
    RequireFinite("DrawITaperedV", {X, Y, h, b, tfTop, tfBottom, tw, r, r1});
    TOutline P = ITaperedV(X, Y, h, b, tfTop, tfBottom, tw, r, r1);
    return AddOutline("DrawITaperedV", false, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::FillChannelSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                              double r1)
{
    RequireFinite("FillChannelSection", {X, Y, h, b, tf, tw, r, r1});
    TOutline P = Channel(X, Y, h, b, tf, tw, r, r1);
    return AddOutline("FillChannelSection", true, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::DrawChannelSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                              double r1)
{
    RequireFinite("DrawChannelSection", {X, Y, h, b, tf, tw, r, r1});
    TOutline P = Channel(X, Y, h, b, tf, tw, r, r1);
    return AddOutline("DrawChannelSection", false, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::FillTSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                        double r1)
{
    RequireFinite("FillTSection", {X, Y, h, b, tf, tw, r, r1});
    TOutline P = TSection(X, Y, h, b, tf, tw, r);
    return AddOutline("FillTSection", true, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::DrawTSection(TColor Color, double X, double Y, double h, double b, double tf, double tw, double r,
                        double r1)
{
    RequireFinite("DrawTSection", {X, Y, h, b, tf, tw, r, r1});
    TOutline P = Closing(TSection(X, Y, h, b, tf, tw, r));
    return AddOutline("DrawTSection", false, Color, std::move(P.Xs), std::move(P.Ys));
}

int Sheet::DrawBoxSection(TColor Color, double Xc, double Yc, double h, double b, double tf, double tw, double c)
{
    RequireFinite("DrawBoxSection", {Xc, Yc, h, b, tf, tw, c});
    TOutline Outer = CutRectangle(Xc, Yc, h / 2, b / 2, c);
    TOutline Inner = CutRectangle(Xc, Yc, h / 2 - tf, b / 2 - tw, c);
    RequirePoints("DrawBoxSection", Outer.Xs, Outer.Ys);
    RequirePoints("DrawBoxSection", Inner.Xs, Inner.Ys);
    AddOutline("DrawBoxSection", false, Color, std::move(Outer.Xs), std::move(Outer.Ys));
    return AddOutline("DrawBoxSection", false, Color, std::move(Inner.Xs), std::move(Inner.Ys));
}

int Sheet::FillBoxSection(TColor Color, TColor InnerColor, double Xc, double Yc, double h, double b, double tf,
                          double tw, double c)
{
    RequireFinite("FillBoxSection", {Xc, Yc, h, b, tf, tw, c});
    TOutline Outer = CutRectangle(Xc, Yc, h / 2, b / 2, c);
    TOutline Inner = CutRectangle(Xc, Yc, h / 2 - tf, b / 2 - tw, c);
    RequirePoints("FillBoxSection", Outer.Xs, Outer.Ys);
    RequirePoints("FillBoxSection", Inner.Xs, Inner.Ys);
    AddOutline("FillBoxSection", true, Color, std::move(Outer.Xs), std::move(Outer.Ys));
    return AddOutline("FillBoxSection", true, InnerColor, std::move(Inner.Xs), std::move(Inner.Ys));
}

int Sheet::DrawTubeSection(TColor Color, TColor FillColor, double X, double Y, double D, double t, TColor InnerColor)
{
    RequireFinite("DrawTubeSection", {X, Y, D, t, D - 2 * t});
    Append(std::make_unique<TDrawCircle>(Color, X, Y, D, FillColor, Settings), true);
    return Append(std::make_unique<TDrawCircle>(Color, X, Y, D - 2 * t, InnerColor, Settings), true);
}

int Sheet::DrawBoltEnd(TColor Color, double X, double Y, double Size)
{
    RequireFinite("DrawBoltEnd", {X, Y, Size});
    TOutline P = Hexagon(X, Y, Size);
    RequirePoints("DrawBoltEnd", P.Xs, P.Ys);
    AddOutline("DrawBoltEnd", true, Colors().BoltsColor, P.Xs, P.Ys);
    return AddOutline("DrawBoltEnd", false, Color, std::move(P.Xs), std::move(P.Ys));
}

// --- Rendering ---

void Sheet::Render(Canvas& C, int W, int H)
{
    Settings.PixelWidth = W;
    Settings.PixelHeight = H;
    C.SetBrushColor(Background);
    C.Pen.Color = Background;
    C.Rectangle(0, 0, W, H);
    C.Pen.Color = RGB(85, 85, 85);
    // Without extents there is no scale to draw with.
    if (Settings.IsEmpty())
        return;
    for (const auto& Element : List)
        Element->Draw(C);
}

void Sheet::Render(QPainter& Painter, int W, int H)
{
    PainterCanvas C(Painter);
    Render(C, W, H);
}

QImage Sheet::RenderImage(int W, int H)
{
    if (W <= 0 || H <= 0)
        return {};
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Render(Painter, W, H);
    return Image;
}

std::filesystem::path Sheet::SaveBitmap(const std::string& Name)
{
    if (Name.find('/') != std::string::npos || Name.find('\0') != std::string::npos)
        throw std::invalid_argument("SaveBitmap: the picture name \"" + Name + "\" is not a plain file name");
    const std::string FileName = Name + "Draw.bmp";
    if (NotesDir.empty())
        throw FileStreamError("Cannot write the drawing picture " + FileName + ": no report folder is set");
    const std::filesystem::path Path = DrawingPicturePath(NotesDir, Name);
    std::error_code Error;
    std::filesystem::create_directories(NotesDir, Error);
    if (Error)
        throw FileStreamError("Cannot write the drawing picture " + Path.string() + ": " + Error.message());

    const QImage Image = RenderImage(ReportPictureWidth, ReportPictureHeight);
    // Written to an exclusive temporary beside the target and renamed over it only when
    // complete: a failed save leaves no picture that the report could point to by mistake,
    // and a link planted in the folder is never followed.
    // A drawing holds a handful of colours: a palette keeps the file small.
    QByteArray Bytes;
    if (const std::optional<std::string> Indexed = IndexedBmp(Image)) {
        Bytes = QByteArray(Indexed->data(), static_cast<qsizetype>(Indexed->size()));
    } else {
        QBuffer Buffer(&Bytes);
        if (!Buffer.open(QIODevice::WriteOnly) || !Image.save(&Buffer, "BMP"))
            throw FileStreamError("Cannot write the drawing picture " + Path.string());
    }
    try {
        ReplaceFileWith(Path, Bytes.constData(), static_cast<size_t>(Bytes.size()));
    } catch (const FileStreamError& Failure) {
        throw FileStreamError("Cannot write the drawing picture " + Path.string() + ": " + Failure.what());
    }
    return Path;
}

} // namespace ui::draw2d
