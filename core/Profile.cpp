#include "Profile.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Numbers.h"

namespace
{
constexpr double Pi = std::numbers::pi;
// Second moment of a quarter circle about its own centroid, per r^4.
constexpr double QuarterCircleK = Pi / 16 - 4 / (9 * Pi);
// Distance of a quarter circle's centroid from the outer edges of its corner square.
double C(double X) { return X - 4 * X / (3 * Pi); }
double Sq(double X) { return X * X; }
double Cube(double X) { return X * X * X; }

bool In(uint8_t S, uint8_t Low, uint8_t High) { return S >= Low && S <= High; }

bool IsWeldedI(uint8_t S) { return S == 9 || S == 11 || In(S, 14, 18) || S == 26; }

void RequireFinite(double Value, const char* Setter)
{
    if (!std::isfinite(Value))
        throw std::invalid_argument(std::string(Setter) + ": the value is not a finite number");
}

} // namespace

std::string TSectionCheck::Message(const std::string& SectionName) const
{
    switch (Fault)
    {
    case TSectionFault::None:
        return {};
    case TSectionFault::Dimension:
        return SectionName + ": " + Field + " = " + FloatToStr(Value) + " mm is not a usable dimension";
    case TSectionFault::Area:
        return SectionName + ": the section area " + FloatToStr(Value) + " mm2 is not positive";
    case TSectionFault::Catalogue:
        return SectionName + ": the catalogue area cannot be read (" + Detail + ")";
    }
    return {};
}

// ---- setters --------------------------------------------------------------------------------

void TProfile::SetSeries(uint8_t Value)
{
    if (Value == Series)
        return;
    Series = Value;
    if (Value < SeriesCount && SeriesTable[Value].Family != FamilyUnchanged)
        Family = SeriesTable[Value].Family;
}

void TProfile::SetHeight(double Value)
{
    RequireFinite(Value, "TProfile::SetHeight");
    if (Value != Height)
        Height = Value;
}

void TProfile::SetWebThickness(double Value)
{
    RequireFinite(Value, "TProfile::SetWebThickness");
    if (Value != WebThickness)
        WebThickness = Value;
}

void TProfile::SetFlangeWidth(double Value)
{
    RequireFinite(Value, "TProfile::SetFlangeWidth");
    if (Value != FlangeWidth)
    {
        FlangeWidth = Value;
        FlangeWidth2 = Value;
    }
}

void TProfile::SetFlangeThickness(double Value)
{
    RequireFinite(Value, "TProfile::SetFlangeThickness");
    if (Value != FlangeThickness)
    {
        FlangeThickness = Value;
        FlangeThickness2 = Value;
    }
}

void TProfile::SetRootRadius(double Value)
{
    RequireFinite(Value, "TProfile::SetRootRadius");
    if (Value != RootRadius)
        RootRadius = Value;
}

void TProfile::SetToeRadius(double Value)
{
    RequireFinite(Value, "TProfile::SetToeRadius");
    if (Value != ToeRadius)
        ToeRadius = Value;
}

// ---- catalogue ------------------------------------------------------------------------------

std::filesystem::path TProfile::CatalogueFileName() const { return CatalogueFilePath(Series); }

bool TProfile::IsRolled() const
{
    return !(Series < SeriesCount && SeriesTable[Series].Welded);
}

std::string TProfile::MatchCatalogueName(const TCatalogue& Catalogue) const
{
    constexpr double Tolerance = 1e-4;
    for (const TCatalogueRow& Row : Catalogue.Rows())
    {
        if (Row.Fields.size() <= static_cast<size_t>(CatalogueColumn::FlangeThickness))
            continue;
        if (std::abs(Catalogue.Number(Row, CatalogueColumn::Height) - Height) <= Tolerance &&
            std::abs(Catalogue.Number(Row, CatalogueColumn::Width) - FlangeWidth) <= Tolerance &&
            std::abs(Catalogue.Number(Row, CatalogueColumn::WebThickness) - WebThickness) <= Tolerance &&
            std::abs(Catalogue.Number(Row, CatalogueColumn::FlangeThickness) - FlangeThickness) <= Tolerance)
            return Row.Fields[CatalogueColumn::Name];
    }
    return {};
}

std::string TProfile::FindCatalogueName()
{
    if (!Name.empty())
        return Name;
    Name = MatchCatalogueName(TCatalogue::LoadSeries(Series));
    return Name;
}

double TProfile::CatalogueValue(int Column, double Factor) const
{
    const TCatalogue Catalogue = TCatalogue::LoadSeries(Series);
    const std::string Wanted = Name.empty() ? MatchCatalogueName(Catalogue) : Name;
    if (Wanted.empty())
        throw CatalogueError(Catalogue.File(), 0, -1,
                             "no section has h " + FloatToStr(Height) + ", b " + FloatToStr(FlangeWidth) + ", tw " +
                                 FloatToStr(WebThickness) + " and tf " + FloatToStr(FlangeThickness));
    const TCatalogueRow* Row = Catalogue.Find(Wanted);
    if (Row == nullptr)
        throw CatalogueError(Catalogue.File(), 0, -1, "no section is named \"" + Wanted + "\"");
    return Catalogue.Number(*Row, Column) * Factor;
}

double TProfile::CatalogueArea() const { return CatalogueValue(CatalogueColumn::Area, 100); }

double TProfile::CatalogueInertiaY() const { return CatalogueValue(CatalogueColumn::InertiaY, 10000); }

bool TProfile::SetByCatalogueName(const std::string& AName)
{
    const TCatalogue Catalogue = TCatalogue::LoadSeries(Series);
    const TCatalogueRow* Row = Catalogue.Find(AName);
    if (Row == nullptr)
    {
        RootRadius = 0;
        ToeRadius = 0;
        return false;
    }
    // Every value is read before any is stored, so a bad row leaves the section as it was.
    const TSeriesInfo& Info = SeriesTable[Series];
    const double H = Catalogue.Number(*Row, CatalogueColumn::Height);
    const double B = Catalogue.Number(*Row, CatalogueColumn::Width);
    const double Tw = Catalogue.Number(*Row, CatalogueColumn::WebThickness);
    const double Tf = Catalogue.Number(*Row, CatalogueColumn::FlangeThickness);
    const double R = Info.ReadsRootRadius ? Catalogue.Number(*Row, CatalogueColumn::RootRadius) : 0.0;
    const double R1 = Info.ReadsToeRadius ? Catalogue.Number(*Row, CatalogueColumn::ToeRadius) : 0.0;
    Name = AName;
    Height = H;
    FlangeWidth = B;
    FlangeWidth2 = B;
    WebThickness = Tw;
    FlangeThickness = Tf;
    FlangeThickness2 = Tf;
    RootRadius = R;
    ToeRadius = R1;
    return true;
}

// ---- section properties ---------------------------------------------------------------------

double TProfile::AngleArea() const
{
    const double h = Height, b = FlangeWidth, t = FlangeThickness, r = RootRadius, r1 = ToeRadius;
    return t * (h + b - t) + (1 - Pi / 4) * (Sq(r) - 2 * Sq(r1));
}

// Sum of A*z of the rolled angle's parts, z measured up from the outer face of the
// horizontal leg.
double TProfile::AngleMomentAlongHeight() const
{
    const double h = Height, b = FlangeWidth, t = FlangeThickness, r = RootRadius, r1 = ToeRadius;
    const double Quarter = Pi * Sq(r) / 4, Quarter1 = Pi * Sq(r1) / 4;
    return t * h * (h / 2) + t * (b - t) * (t / 2) + Sq(r) * (t + r / 2) - Quarter * (t + C(r)) -
           Sq(r1) * (t - r1 / 2) - Sq(r1) * (h - r1 / 2) + Quarter1 * (t - C(r1)) + Quarter1 * (h - C(r1));
}

// The same across the width, from the outer face of the vertical leg.
double TProfile::AngleMomentAlongWidth() const
{
    const double h = Height, b = FlangeWidth, t = FlangeThickness, r = RootRadius, r1 = ToeRadius;
    const double Quarter = Pi * Sq(r) / 4, Quarter1 = Pi * Sq(r1) / 4;
    return t * h * (t / 2) + t * (b - t) * (t + (b - t) / 2) + Sq(r) * (t + r / 2) - Quarter * (t + C(r)) -
           Sq(r1) * (b - r1 / 2) - Sq(r1) * (t - r1 / 2) + Quarter1 * (b - C(r1)) + Quarter1 * (t - C(r1));
}

// Half I section, from the outer face of the flange.
double TProfile::TCentroid() const
{
    const double h = Height, b = FlangeWidth, tf = FlangeThickness, tw = WebThickness, r = RootRadius;
    const double Quarter = Pi * Sq(r) / 4;
    const double Moment = 2 * Sq(r) * (tf + r / 2) + b * tf * (tf / 2) + tw * (h - tf) * (tf + (h - tf) / 2) -
                          2 * Quarter * (tf + C(r));
    const double Area = 2 * Sq(r) + b * tf + tw * (h - tf) - 2 * Quarter;
    return Moment / Area;
}

// Welded I with two flanges of their own, from the outer face of the upper flange.
double TProfile::WeldedCentroid() const
{
    const double h = Height, tw = WebThickness, b = FlangeWidth, tf = FlangeThickness, b2 = FlangeWidth2,
                 tf2 = FlangeThickness2;
    const double hw = h - tf - tf2;
    const double Moment = b * tf * (tf / 2) + tw * hw * (tf + hw / 2) + b2 * tf2 * (h - tf2 / 2);
    return Moment / (tw * hw + b * tf + b2 * tf2);
}

double TProfile::SectionArea() const
{
    const uint8_t S = Series;
    const double h = Height, tw = WebThickness, b = FlangeWidth, tf = FlangeThickness, b2 = FlangeWidth2,
                 tf2 = FlangeThickness2, r = RootRadius, t = FlangeThickness;
    if (S == 0 || S == 1 || In(S, 33, 37) || In(S, 51, 54))
        return CatalogueArea();
    if (In(S, 39, 43))
        return 2 * CatalogueArea();
    if (S == 38 || S == 44 || S == 50 || S >= 72)
        return 0;
    if (IsWeldedI(S))
        return tw * (h - tf - tf2) + b * tf + b2 * tf2;
    if (S == 27 || S == 28)
        return AngleArea();
    if (S == 29)
        return t * (h + b - t);
    if (S == 30 || S == 31)
        return 2 * AngleArea();
    if (S == 32)
        return 2 * t * (h + b - t);
    if (S == 45 || S == 46)
        return Pi / 4 * (Sq(h) - Sq(h - 2 * t));
    if (In(S, 47, 49))
        return b * h - (h - 2 * t) * (b - 2 * t);
    if (In(S, 55, 71))
        return 2 * Sq(r) + b * tf + tw * (h - tf) - 2 * Pi * Sq(r) / 4;
    return 4 * Sq(r) + 2 * b * tf + (h - 2 * tf) * tw - Pi * Sq(r);
}

// A welded angle (no fillets), from the outer face of the horizontal leg: the vertical leg
// t*h at h/2 and the horizontal leg t*(b - t) at t/2. Across the width the legs exchange roles.
double TProfile::WeldedAngleCentroid(bool AlongHeight) const
{
    const double t = FlangeThickness;
    const double Along = AlongHeight ? Height : FlangeWidth, Other = AlongHeight ? FlangeWidth : Height;
    return (t * Along * (Along / 2) + t * (Other - t) * (t / 2)) / (t * (Along + Other - t));
}

double TProfile::CentroidAlongWidth() const
{
    const uint8_t S = Series;
    if (S == 27 || S == 28)
        return AngleMomentAlongWidth() / SectionArea();
    // A double angle: the distance of each angle's centroid from its own outer face.
    if (S == 30 || S == 31)
        return AngleMomentAlongWidth() / (SectionArea() / 2);
    if (S == 29 || S == 32)
        return WeldedAngleCentroid(false);
    // HL sections (20) are doubly symmetric like every other I section.
    if (In(S, 0, 26) || (In(S, 45, 72) && !In(S, 50, 52)))
        return FlangeWidth / 2;
    return 0;
}

double TProfile::CentroidAlongHeight() const
{
    const uint8_t S = Series;
    if (IsWeldedI(S) && !SymmetricFlanges())
        return WeldedCentroid();
    if (In(S, 0, 26) || In(S, 33, 49))
        return Height / 2;
    if (S == 27 || S == 28)
        return AngleMomentAlongHeight() / SectionArea();
    if (S == 30 || S == 31)
        return AngleMomentAlongHeight() / (SectionArea() / 2);
    if (S == 29 || S == 32)
        return WeldedAngleCentroid(true);
    if (In(S, 55, 71))
        return TCentroid();
    if (S == 72)
        return 1;
    return 0;
}

double TProfile::InertiaY() const
{
    const uint8_t S = Series;
    const double h = Height, tw = WebThickness, b = FlangeWidth, tf = FlangeThickness, b2 = FlangeWidth2,
                 tf2 = FlangeThickness2, r = RootRadius, t = FlangeThickness, k = QuarterCircleK;
    if (In(S, 27, 32) || In(S, 39, 44) || S == 50 || S >= 73)
        return 0;
    if (IsWeldedI(S))
    {
        if (SymmetricFlanges())
            return 2 * (b * Cube(tf) / 12 + b * tf * Sq((h - tf) / 2)) + tw * Cube(h - 2 * tf) / 12;
        const double hw = h - tf - tf2, z = WeldedCentroid();
        return b * Cube(tf) / 12 + b * tf * Sq(z - tf / 2) + tw * Cube(hw) / 12 + tw * hw * Sq(tf + hw / 2 - z) +
               b2 * Cube(tf2) / 12 + b2 * tf2 * Sq(h - tf2 / 2 - z);
    }
    if (In(S, 33, 37) || S == 53 || S == 54)
        return CatalogueInertiaY();
    if (S == 38 || S == 51 || S == 52 || S == 72)
        return 1;
    if (S == 45 || S == 46)
        return Pi / 64 * (Sq(Sq(h)) - Sq(Sq(h - 2 * t)));
    if (In(S, 47, 49))
        return (b * Cube(h) - (b - 2 * tw) * Cube(h - 2 * tf)) / 12;
    if (In(S, 55, 71))
    {
        const double z = TCentroid();
        return 2 * (Sq(Sq(r)) / 12 + Sq(r) * Sq(z - tf - r / 2)) + b * Cube(tf) / 12 + b * tf * Sq(z - tf / 2) +
               tw * Cube(h - tf) / 12 + tw * (h - tf) * Sq(tf + (h - tf) / 2 - z) -
               2 * (k * Sq(Sq(r)) + Pi * Sq(r) / 4 * Sq(z - tf - C(r)));
    }
    return 2 * (b * Cube(tf) / 12 + b * tf * Sq((h - tf) / 2)) + tw * Cube(h - 2 * tf) / 12 +
           4 * (Sq(Sq(r)) / 12 + Sq(r) * Sq(h / 2 - tf - r / 2)) -
           4 * (k * Sq(Sq(r)) + Pi * Sq(r) / 4 * Sq(h / 2 - tf - C(r)));
}

double TProfile::InertiaZ() const
{
    const uint8_t S = Series;
    const double h = Height, tw = WebThickness, b = FlangeWidth, tf = FlangeThickness, b2 = FlangeWidth2,
                 tf2 = FlangeThickness2, r = RootRadius, t = FlangeThickness, k = QuarterCircleK;
    const double m = tw / 2 + r / 2, n = tw / 2 + C(r);
    if (In(S, 27, 44) || S == 50 || S >= 73)
        return 0;
    if (IsWeldedI(S))
    {
        if (SymmetricFlanges())
            return 2 * tf * Cube(b) / 12 + (h - 2 * tf) * Cube(tw) / 12;
        return tf * Cube(b) / 12 + tf2 * Cube(b2) / 12 + (h - tf - tf2) * Cube(tw) / 12;
    }
    if (S == 45 || S == 46)
        return Pi / 64 * (Sq(Sq(h)) - Sq(Sq(h - 2 * t)));
    if (In(S, 47, 49))
        return (h * Cube(b) - (h - 2 * tf) * Cube(b - 2 * tw)) / 12;
    if (In(S, 51, 54) || S == 72)
        return 1;
    if (In(S, 55, 71))
        return tf * Cube(b) / 12 + (h - tf) * Cube(tw) / 12 + 2 * (Sq(Sq(r)) / 12 + Sq(r) * Sq(m)) -
               2 * (k * Sq(Sq(r)) + Pi * Sq(r) / 4 * Sq(n));
    return 2 * tf * Cube(b) / 12 + (h - 2 * tf) * Cube(tw) / 12 + 4 * (Sq(Sq(r)) / 12 + Sq(r) * Sq(m)) -
           4 * (k * Sq(Sq(r)) + Pi * Sq(r) / 4 * Sq(n));
}

double TProfile::WebHeight() const { return Height - FlangeThickness - FlangeThickness2; }

double TProfile::WallThickness() const
{
    return In(Series, 45, 48) ? FlangeThickness : WebThickness;
}

double TProfile::WebInertia() const { return WebThickness * Cube(WebHeight()) / 12; }

TSectionCheck TProfile::ValidateForCalculation() const
{
    TSectionCheck Check;
    struct TDimension
    {
        const char* Field;
        double Value;
        bool MayBeZero;
    };
    // A round tube is given by its diameter and wall alone.
    const bool Round = Series == 45 || Series == 46;
    const TDimension Dimensions[] = {
        {"Height", Height, false},
        {"WebThickness", Round ? 1.0 : WebThickness, false},
        {"FlangeWidth", Round ? 1.0 : FlangeWidth, false},
        {"FlangeThickness", FlangeThickness, false},
        {"FlangeWidth2", Round ? 1.0 : FlangeWidth2, false},
        {"FlangeThickness2", Round ? 1.0 : FlangeThickness2, false},
        {"RootRadius", RootRadius, true},
        {"ToeRadius", ToeRadius, true},
    };
    for (const TDimension& D : Dimensions)
        if (!std::isfinite(D.Value) || D.Value < 0 || (D.Value == 0 && !D.MayBeZero))
        {
            Check.Fault = TSectionFault::Dimension;
            Check.Field = D.Field;
            Check.Value = D.Value;
            return Check;
        }
    double Area = 0;
    try
    {
        Area = SectionArea();
    }
    catch (const CatalogueError& E)
    {
        Check.Fault = TSectionFault::Catalogue;
        Check.Field = "SectionArea";
        Check.Detail = E.what();
        return Check;
    }
    if (!(Area > 0) || !std::isfinite(Area))
    {
        Check.Fault = TSectionFault::Area;
        Check.Field = "SectionArea";
        Check.Value = Area;
    }
    return Check;
}

// ---- persistence ----------------------------------------------------------------------------

void TProfile::ArchiveFields(uint8_t Mode, TStream& Stream, bool Gated)
{
    ArchiveDouble(Mode, Stream, Height, "TProfile.Height");
    ArchiveDouble(Mode, Stream, WebThickness, "TProfile.WebThickness");
    ArchiveDouble(Mode, Stream, FlangeWidth, "TProfile.FlangeWidth");
    ArchiveDouble(Mode, Stream, FlangeThickness, "TProfile.FlangeThickness");
    ArchiveDouble(Mode, Stream, FlangeThickness2, "TProfile.FlangeThickness2");
    ArchiveDouble(Mode, Stream, FlangeWidth2, "TProfile.FlangeWidth2");
    ArchiveDouble(Mode, Stream, RootRadius, "TProfile.RootRadius");
    ArchiveDouble(Mode, Stream, ToeRadius, "TProfile.ToeRadius");
    ArchiveDouble(Mode, Stream, SpareValue, "TProfile.SpareValue");
    if (Mode == 0)
    {
        Series = ReadRangedByte(Stream, "TProfile.Series", 0, SeriesCount - 1);
        Family = ReadRangedByte(Stream, "TProfile.Family", 0, sfDoubleChannel);
    }
    else
    {
        ArchiveByte(Mode, Stream, Series, "TProfile.Series");
        ArchiveByte(Mode, Stream, Family, "TProfile.Family");
    }
    ArchiveString(Mode, Stream, Name, "TProfile.Name");
    if (!Gated || Mode != 0 || FileVersion > 4)
        ArchiveWord(Mode, Stream, SpareWord, "TProfile.SpareWord");
    if (!Gated || Mode != 0 || FileVersion >= 6)
        ArchiveDouble(Mode, Stream, WeldThroat, "TProfile.WeldThroat");
    else
        WeldThroat = static_cast<double>(Round(0.7 * WebThickness));
}

void TProfile::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0 && Mode != 1)
        return;
    ArchiveFields(Mode, Stream, true);
    if (Material)
        Material->Archive(Mode, Stream);
}

void TProfile::WriteTo(TStream& Stream)
{
    if (Material)
        Material->WriteTo(Stream);
    ArchiveFields(1, Stream, false);
}

void TProfile::ReadFrom(TStream& Stream)
{
    if (Material)
        Material->ReadFrom(Stream);
    ArchiveFields(0, Stream, false);
}

void SetRolledEqualAngle(TProfile& P, const std::string& Name, double Leg, double T, double R, double R1)
{
    P.SetSeries(27);
    P.Name = Name;
    P.SetHeight(Leg);
    P.SetFlangeWidth(Leg);
    P.SetFlangeThickness(T);
    P.SetWebThickness(T);
    P.SetRootRadius(R);
    P.SetToeRadius(R1);
}

// ---- code classes ---------------------------------------------------------------------------

TProfilePN90::TProfilePN90() { Material = std::make_unique<TSteelMaterialPN90>(); }

std::unique_ptr<TProfile> TProfilePN90::Create() const { return std::make_unique<TProfilePN90>(); }

uint8_t TProfilePN90::SectionClass() const
{
    const auto* Steel = dynamic_cast<const TSteelMaterialPN90*>(Material.get());
    const double Fd = Steel != nullptr ? Steel->Fd : 215.0;
    const double Epsilon = std::sqrt(215 / Fd);
    const double Ratio = (Height - 2 * FlangeThickness - 2 * RootRadius) / WebThickness;
    if (Ratio <= 9 * Epsilon)
        return 1;
    if (Ratio <= 14 * Epsilon)
        return 2;
    if (Ratio <= 40 * Epsilon)
        return 3;
    return 4;
}

TProfileEC3::TProfileEC3() { Material = std::make_unique<TSteelMaterialEC3>(); }

std::unique_ptr<TProfile> TProfileEC3::Create() const { return std::make_unique<TProfileEC3>(); }
