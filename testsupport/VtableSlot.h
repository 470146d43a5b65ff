// Callers of a binary interface reach its operations by their position in the table of
// virtual functions, so a declaration order is an interface. Under the Itanium C++ ABI on
// x86-64 a pointer to a virtual member function holds 1 + the byte offset of its entry in the
// table and a zero this-adjustment; VtableSlot reads the slot from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#define VEDO_ITANIUM_PMF 1

namespace vedo::testing {

// The slot of a virtual member function; -1 when the pointer is not of that form.
template <class Pmf>
std::ptrdiff_t VtableSlot(Pmf Member)
{
    struct Raw
    {
        std::uintptr_t Ptr;
        std::ptrdiff_t Adj;
    };
    static_assert(sizeof(Pmf) == sizeof(Raw));
    Raw Bits;
    std::memcpy(&Bits, &Member, sizeof Bits);
    // An odd value marks a virtual function; anything else is not a slot.
    if ((Bits.Ptr & 1U) == 0 || Bits.Adj != 0)
        return -1;
    return static_cast<std::ptrdiff_t>((Bits.Ptr - 1) / sizeof(void*));
}

} // namespace vedo::testing
#endif
