// TEMPORARY: the column-flange and column-web views are not drawn yet; these routines add
// nothing until they are built, so a type-17 or type-18 sheet holds only its frame.
#include "LumavetDraw.h"

namespace lumavet {

void DrawFlangeFrontView(double&, double&, Sheet&, const TLumavetColumn&) {}
void FillFlangeFrontView(double&, double&, Sheet&, const TLumavetColumn&) {}
void DrawFlangeSideView(double&, double&, Sheet&, const TLumavetColumn&) {}
void FillFlangeSideView(double&, double&, Sheet&, const TLumavetColumn&) {}
void DrawFlangePlanView(double&, double&, Sheet&, const TLumavetColumn&) {}
void FillFlangePlanView(double&, double&, Sheet&, const TLumavetColumn&) {}
void DrawWebFrontView(double&, double&, Sheet&, const TLumavetColumn&) {}
void FillWebFrontView(double&, double&, Sheet&, const TLumavetColumn&) {}
void DrawWebSideView(double&, double&, Sheet&, const TLumavetColumn&) {}
void FillWebSideView(double&, double&, Sheet&, const TLumavetColumn&) {}
void DrawWebPlanView(double&, double&, Sheet&, const TLumavetColumn&) {}
void FillWebPlanView(double&, double&, Sheet&, const TLumavetColumn&) {}

} // namespace lumavet
