// The characteristic loads of the members of the rigid beam-to-column joint in the EN report.
#include "MemberLoadsSketch.h"

VEDO_PICTURE("VedoBmp/631", 180, 180)
{
    memberloads::DrawMemberLoads(Painter, Size, false);
}
