// The cross-section of a member: a rolled section of the catalogue or a welded one given by
// its dimensions, with the steel material of the member. Lengths in mm, areas in mm2, second
// moments in mm4.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Archive.h"
#include "Catalogue.h"
#include "SteelMaterial.h"

// Why a section cannot enter a calculation.
enum class TSectionFault : uint8_t
{
    None,
    Dimension, // a dimension that is not finite and positive (radii: not finite or negative)
    Area,      // SectionArea is not positive (also the series that have no area formula)
    Catalogue, // the catalogue value of the area could not be read
};

struct TSectionCheck
{
    TSectionFault Fault = TSectionFault::None;
    std::string Field; // the dimension at fault ("FlangeThickness"), or "SectionArea"
    double Value = 0;  // its value (0 for a catalogue failure)
    std::string Detail; // the catalogue error's text
    bool Valid() const { return Fault == TSectionFault::None; }
    // A plain sentence for logs and exception texts.
    std::string Message(const std::string& SectionName) const;
};

class TProfile : public TArchive
{
public:
    // IPE270.
    double Height = 270;           // h; outer diameter of a round tube; first leg of an angle
    double WebThickness = 6.6;     // tw; side wall of a rectangular tube
    double FlangeWidth = 135;      // b of the upper flange; second leg of an angle
    double FlangeThickness = 10.2; // tf of the upper flange; leg of an angle; wall of a round tube
    double FlangeThickness2 = 10.2; // tf of the lower flange
    double FlangeWidth2 = 135;     // b of the lower flange
    double RootRadius = 15;        // r
    double ToeRadius = 0;          // r1
    double SpareValue = 0;         // stored only
    uint8_t Series = 2;
    uint8_t Family = sfIH;
    double WeldThroat = 5;         // Round(0.7 * tw)
    uint16_t SpareWord = 0;        // stored only
    std::unique_ptr<TSteelMaterial> Material; // created by the code class
    std::string Name = "IPE270";

    TProfile() = default;
    TProfile(const TProfile&) = delete;
    TProfile& operator=(const TProfile&) = delete;

    // A fresh object of the same class with its defaults.
    virtual std::unique_ptr<TProfile> Create() const = 0;

    // Nothing when equal; otherwise stores it and takes Family from the series table (series
    // 50 and those past the table keep Family).
    void SetSeries(uint8_t Value);
    // Store a value that differs; the flange setters set both flanges, compared with the upper
    // one. A non-finite value throws std::invalid_argument.
    void SetHeight(double Value);
    void SetWebThickness(double Value);
    void SetFlangeWidth(double Value);
    void SetFlangeThickness(double Value);
    void SetRootRadius(double Value);
    void SetToeRadius(double Value);

    // ExeDir / "Dane" / the file of the series; empty for a series without one.
    std::filesystem::path CatalogueFileName() const;
    bool IsRolled() const;

    // Name when it is not empty. Otherwise the first catalogue row whose h, b, tw and tf
    // equal the section's within 1e-4 gives Name; with no such row Name stays "" and so does
    // the result. Rows too short to compare do not match. Throws CatalogueError (the file, a
    // field that is not a number); Name is then unchanged.
    std::string FindCatalogueName();
    // The area (cm2 -> mm2) and the second moment Iy (cm4 -> mm4) of the catalogue row named
    // Name; an empty Name is first resolved from the dimensions as FindCatalogueName does
    // (without storing it). No such row, or a row without the value: CatalogueError.
    double CatalogueArea() const;
    double CatalogueInertiaY() const;

    // Fills the section from the row of the series' catalogue whose field 0 is Name (exact,
    // case-sensitive, the first such row): Name, h, b = b2, tw, tf = tf2, and r and r1 where
    // the series reads them (0 otherwise). Returns whether a row matched; without one the
    // dimensions stay and r = r1 = 0. A file that cannot be read or a matching row with a
    // missing or non-numeric value throws CatalogueError and changes nothing.
    bool SetByCatalogueName(const std::string& AName);

    double SectionArea() const;
    // Distance of the centroid from the outer edge across the width, and from the outer face
    // of the upper flange (the top) along the height.
    double CentroidAlongWidth() const;
    double CentroidAlongHeight() const;
    // About the strong and the weak axis through the centroid.
    double InertiaY() const;
    double InertiaZ() const;

    // h - tf - tf2, and tw * hw^3 / 12 of the web alone (a negative hw gives a negative value).
    double WebHeight() const;
    double WebInertia() const;

    // The one wall of a rolled hollow section (series 45 to 48): its flange thickness, which a
    // catalogue row or the section editor may leave different from tw. Any other section, the
    // welded box 49 among them, answers its web thickness (the box's side walls).
    double WallThickness() const;

    // Whether the section can enter a calculation: every dimension finite and positive (radii
    // finite and not negative) and a positive SectionArea.
    TSectionCheck ValidateForCalculation() const;

    // 1, 2, 3 or 4 in the code's sense; nothing in the programs asks for it yet.
    virtual uint8_t SectionClass() const = 0;

    // Versioned: the dimensions, Series, Family, Name, SpareWord (files after version 4),
    // WeldThroat (version 6 on; before, Round(0.7 * tw)), then the material. Series past the
    // table and Family above 7 are refused.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // Transfer: the material first, then the same fields without version gates.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream, bool Gated);
    // The name of the first row of Catalogue matching the dimensions; "" when none does.
    std::string MatchCatalogueName(const TCatalogue& Catalogue) const;
    double CatalogueValue(int Column, double Factor) const;
    bool SymmetricFlanges() const { return FlangeWidth2 == FlangeWidth && FlangeThickness2 == FlangeThickness; }
    double AngleArea() const;
    double AngleMomentAlongHeight() const;
    double AngleMomentAlongWidth() const;
    double WeldedAngleCentroid(bool AlongHeight) const;
    double TCentroid() const;
    double WeldedCentroid() const;
};

// A rolled equal-leg angle of the catalogue (series 27) given by its dimensions.
void SetRolledEqualAngle(TProfile& P, const std::string& Name, double Leg, double T, double R, double R1);

class TProfilePN90 : public TProfile
{
public:
    TProfilePN90();
    std::unique_ptr<TProfile> Create() const override;
    // The web's c/t = (h - 2tf - 2r)/tw against 9, 14 and 40 times sqrt(215/fd); 4 above.
    uint8_t SectionClass() const override;
};

class TProfileEC3 : public TProfile
{
public:
    TProfileEC3();
    std::unique_ptr<TProfile> Create() const override;
    uint8_t SectionClass() const override { return 1; }
};
