// Temporary: the end sections and the flange plans are not drawn yet. These stand-ins keep
// their places in the composer and are replaced by the real views.
#include "MendritDraw.h"

namespace mendrit {

void DrawSideView(uint8_t, Sheet&, const TMendrit&, double, double) {}
void FillSideView(uint8_t, Sheet&, const TMendrit&, double, double) {}
void DrawPlanView(uint8_t, Sheet&, const TMendrit&, double, double) {}
void FillPlanView(uint8_t, Sheet&, const TMendrit&, double, double) {}

} // namespace mendrit
