// The beam-connection report tests: the shared report-test state and the connections they
// calculate.
#pragma once

#include <functional>
#include <memory>

#include "BeamToGirderColumn.h"
#include "ReportFixture.h"
#include "SteelMaterial.h"

// The shared report-test state; the beam connections below are this program's.
using TNoteTestFixture = TReportFixture;

inline void SetISection(TProfile& P, double h, double b, double tw, double tf, double r)
{
    P.Height = h;
    P.FlangeWidth = P.FlangeWidth2 = b;
    P.WebThickness = tw;
    P.FlangeThickness = P.FlangeThickness2 = tf;
    P.RootRadius = r;
}

// A connection of the given code class ready to calculate: S 235 everywhere, M20 8.8 bolts,
// beam IPE270 (h 270, b 135, tw 6.6, tf 10.2) on an IPE360 support (tf 12.7), no notch,
// loads in kN and kNm (the characteristic ones 0.7 times the design ones).
template <class TCode>
std::unique_ptr<TCode> MakeConnection(uint8_t Type, uint8_t Position, double NkN, double VkN, double MkNm,
                                      const std::function<void(TCode&)>& Edit = {})
{
    auto C = std::make_unique<TCode>();
    C->ConnectionType = Type;
    C->SupportPosition = Position;
    C->Category = 0;
    C->Notch->TopDepth = C->Notch->BottomDepth = C->Notch->CutLength = 0;
    SetISection(*C->Beam, 270, 135, 6.6, 10.2, 15);
    SetISection(*C->Support, 360, 170, 8, 12.7, 18);
    auto& L = static_cast<TBeamLoads&>(*C->Loads);
    L.Nd = NkN * 1e3;
    L.Vd = VkN * 1e3;
    L.Md = MkNm * 1e6;
    L.Nk = 0.7 * L.Nd;
    L.Vk = 0.7 * L.Vd;
    L.Mk = 0.7 * L.Md;
    if (Edit) Edit(*C);
    C->UpdateGeometry();
    return C;
}
