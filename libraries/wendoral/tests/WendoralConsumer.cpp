// A program that uses Wendoral the way the EN 1993-1-8 connections do: it
// links the library, owns the section object through std::unique_ptr and
// hands over the factors and the beam's dimensions. It runs from the build
// folder and finds the library beside itself through its run path.
//
// With --forget it drops the object without freeing it; the sanitizer build
// runs it that way to show that a lost object is reported as a leak.
#include "wendoral.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    const bool forget = argc > 1 && std::strcmp(argv[1], "--forget") == 0;

    std::unique_ptr<TVanstEC3> section(InitWendoralObj());
    if (!section) {
        std::fprintf(stderr, "InitWendoralObj returned no object\n");
        return 1;
    }

    // IPE 270 with gamma_M0 = 1.0 and gamma_M2 = 1.25.
    section->SetGammaM0(1.0);
    section->SetGammaM2(1.25);
    section->SetSectionH(270);
    section->SetSectionB(135);
    section->SetSectionTf(10.2);
    section->SetSectionTw(6.6);
    section->SetSectionR(15);
    const bool factorsKept = section->GetGammaM0() == 1.0 && section->GetGammaM2() == 1.25;

    section->Calculate();
    const TResultsSectionEC3* results = section->GetResults();
    const double sum = results->GetResult4();
    std::printf("sum of dimensions %.4f, gamma_M0 %.4f, gamma_M2 %.4f, max ratio %.4f\n", sum,
                section->GetGammaM0(), section->GetGammaM2(), results->MaxRatio());

    // 270 + 135 + 10.2 + 6.6 + 15 = 436.8
    const bool ok = factorsKept && std::fabs(sum - 436.8) < 1e-9 && section->GetGammaM2() == 2.3456 &&
                    section->GetResults2() == results && results->GetValue() == 1.111112;
    if (forget)
        (void)section.release();
    if (!ok) {
        std::fprintf(stderr, "unexpected readings from the section object\n");
        return 1;
    }
    return 0;
}
