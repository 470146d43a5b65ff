#include "HalvunoPictures.h"

namespace halvuno {

std::optional<uint16_t> WeldsPicture(uint8_t JointKind, uint8_t WeldsType, uint8_t Upper, uint8_t Lower)
{
    // [joint kind][weld kind][upper][lower]
    static constexpr uint16_t Table[2][2][3][3] = {
        {{{1143, 1145, 1149}, {1144, 1146, 1150}, {1147, 1148, 1151}},
         {{1161, 1163, 1167}, {1162, 1164, 1168}, {1165, 1166, 1169}}},
        {{{1152, 1154, 1158}, {1153, 1155, 1159}, {1156, 1157, 1160}},
         {{1170, 1172, 1176}, {1171, 1173, 1177}, {1174, 1175, 1178}}},
    };
    if (JointKind > 1 || WeldsType > 1 || Upper > 2 || Lower > 2)
        return std::nullopt;
    return Table[JointKind][WeldsType][Upper][Lower];
}

std::optional<uint16_t> EndPlatePicture(uint8_t Upper, uint8_t Lower)
{
    static constexpr uint16_t Table[3][3] = {{1685, 1687, 1691}, {1686, 1688, 1692}, {1689, 1690, 1693}};
    if (Upper > 2 || Lower > 2)
        return std::nullopt;
    return Table[Upper][Lower];
}

uint16_t ColumnWebPicture(uint8_t JointKind, uint8_t Upper, uint8_t Lower)
{
    const int Brackets = (Upper == 2 ? 1 : 0) + (Lower == 2 ? 2 : 0);
    return uint16_t((JointKind == 1 ? 2134 : 2130) + Brackets);
}

std::array<uint16_t, 4> FactorPictures(bool UpperRow, bool LowerRow)
{
    const int Row = UpperRow ? (LowerRow ? 0 : 1) : (LowerRow ? 2 : 3);
    return {uint16_t(1631 + Row), uint16_t(1635 + Row), uint16_t(1643 + Row), uint16_t(1639 + Row)};
}

} // namespace halvuno
