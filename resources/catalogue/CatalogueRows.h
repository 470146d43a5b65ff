// The rows of the shipped section catalogue, built from the dimension tables: one file per
// series, one row per section, in the one column layout of every catalogue file:
//   0 name, 1 h, 2 b, 3 tw, 4 tf, 5 r, 6 r1 (mm), 7 A (cm2), 8 mass (kg/m),
//   9 Iy (cm4), 10 Iz (cm4), 11 Wel,y (cm3), 12 Wel,z (cm3).
// Round tubes have b = h = D; angles and tubes tw = tf = t; hollow sections r = the inner
// corner radius (t), r1 = the outer (1.5 t). Columns 7 to 12 are integrated from the
// outline (T sections of the tee table excepted, which carry the published area and mass
// and no second moments) and written to four significant digits.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TShippedRow
{
    std::string Name;
    double H = 0, B = 0, Tw = 0, Tf = 0, R = 0, R1 = 0;
    // Unrounded, in the units of the file.
    double Area = 0, Mass = 0, InertiaY = 0, InertiaZ = 0, ModulusY = 0, ModulusZ = 0;
};

struct TShippedFile
{
    int Series = 0;
    std::string FileName;  // in "Dane/", exact case
    std::vector<TShippedRow> Rows;
};

// Steel of 7850 kg/m3: kg/m per cm2 of area.
inline constexpr double MassPerCm2 = 0.785;

// Every shipped file with its rows. Throws std::runtime_error when a file would hold one
// name twice.
std::vector<TShippedFile> ShippedCatalogue();

// Refuses the dimensions of one row of a parallel-flange I or H section (row counted from 1
// in File) that cannot form the section: a length that is not positive (r may be 0), flanges
// that fill the height, a web with its root radii as wide as the flange, root radii that
// leave no straight web. The message names the file, the row and its name, and the column
// (1 h, 2 b, 3 tw, 4 tf, 5 r). Throws std::runtime_error.
void CheckIDimensions(const std::string& File, size_t Row, const std::string& Name, double H, double B, double Tw,
                      double Tf, double R);

// Value to Digits significant digits, '.' as separator, no exponent ("45.95", "5790",
// "25170", "0.8700"); zero is "0".
std::string SignificantDigits(double Value, int Digits = 4);

// One row as written: the fields separated by single commas, no line end.
std::string CatalogueLine(const TShippedRow& Row);

// The whole file as written (lines ended by LF).
std::string CatalogueText(const TShippedFile& File);
