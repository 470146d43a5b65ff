#include "VanstEC3Obj.h"

#include <new>
#include <type_traits>

namespace wendoral {

void ResultsSectionEC3Obj::Clear()
{
    results_.fill(0.0);
    reserved_.fill(0.0);
}

// A stand-in for the EN 1993-1-8 section check: it only combines the inputs,
// so that a caller can see which dimensions reached the object. The sum runs
// in the order h, b, tf, tw, r; the factors are overwritten on purpose.
void VanstEC3Obj::Calculate()
{
    results_.Clear();
    const double sum = h_ + b_ + tf_ + tw_ + r_;
    results_.SetResult4(sum);
    gammaM0_ = sum;
    gammaM2_ = 2.3456;
}

} // namespace wendoral

static_assert(std::is_nothrow_default_constructible_v<wendoral::VanstEC3Obj>);

extern "C" WENDORAL_API TVanstEC3* InitWendoralObj(void)
{
    // Construction itself cannot throw; only the allocation can fail, and
    // that must not cross the C boundary as an exception.
    return new (std::nothrow) wendoral::VanstEC3Obj();
}
