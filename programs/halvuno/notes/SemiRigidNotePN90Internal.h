// Small pieces shared by the source files of the PN-90 sections of the rigid joints: value
// formatting, checked reads of the server's results and the bolt rows as the tables print them.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Unit.h"
#include "usterna.h"

namespace semirigidpn90 {

// The relation and root signs of the formula mark-up (the Symbol characters at the
// Windows-1250 positions of these letters).
inline constexpr const char* kLe = "@Ł";
inline constexpr const char* kGe = "@ł";
inline constexpr const char* kRoot = "@Ö";

// A value counts as present (or positive) when its magnitude (or value) exceeds this.
inline constexpr double kPresent = 1e-11;
inline bool Present(double Value) { return std::fabs(Value) > kPresent; }
inline bool Positive(double Value) { return Value > kPresent; }

// A value with its unit in the formula mark-up.
inline std::string F(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}
// The bare value in the quantity's decimals.
inline std::string V(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatValue(Quantity, Value) : std::string();
}

// One checked read of a server property; What names it in the error.
template <class I, class T> T Read(I& Object, vcom::HRESULT (I::*Get)(T*), const char* What)
{
    T Value{};
    vcom::Check((Object.*Get)(&Value), What);
    return Value;
}

// What the sections print of one bolt row of the server's results.
struct TRow
{
    double z = 0, zred = 0, omegatM = 0, omegarM = 0, omegatN = 0, omegarN = 0;
    int m = 0;
    int32_t Position = -1; // 0 external, 1 internal, 2 central
};

// Row Index (from 1); its reference is released before this returns or throws.
TRow ReadRow(usterna::ISeRiResultsBoltsPN90& Bolts, int32_t Index);
// Rows 1 .. Count.
std::vector<TRow> ReadRows(usterna::ISeRiResultsBoltsPN90& Bolts, int Count);

} // namespace semirigidpn90
