// The number texts of the rigid joints' EN sections and the one way they read a value of the
// server: each value with its unit in the report's mark-up, a plain factor without one, and
// a read that raises vcom::ComError naming the property when the call fails.
#pragma once

#include <cstdint>
#include <string>

#include "Unit.h"
#include "vcom/Com.h"

namespace rigidnote {

// A value with its unit; the short names are those of a length, an area, a force, a stress.
inline std::string H(uint8_t Quantity, double Value)
{
    return Units ? Units->FormatWithUnitHtml(Quantity, Value) : std::string();
}
inline std::string L(double Value) { return H(qLength, Value); }
inline std::string A(double Value) { return H(qArea, Value); }
inline std::string Fo(double Value) { return H(qForce, Value); }
inline std::string St(double Value) { return H(qStress, Value); }
// A plain number (a factor, a ratio of lengths) without unit.
inline std::string P(double Value) { return Units ? Units->FormatValue(qFactor, Value) : std::string(); }

template <class I> double Read(I& Object, vcom::HRESULT (I::*Getter)(double*), const std::string& Name)
{
    double Value = 0;
    vcom::Check((Object.*Getter)(&Value), Name);
    return Value;
}

} // namespace rigidnote
