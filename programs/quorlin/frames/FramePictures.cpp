#include "FramePictures.h"

#include <array>

namespace quorlin {

namespace {

// Shape families of the beam and the support.
constexpr uint8_t fmI = 0;
constexpr uint8_t fmChannel = 1;
constexpr uint8_t fmT = 3;
constexpr uint8_t fmRectHollow = 4;
constexpr uint8_t fmRoundHollow = 5;

// The beam's row of the column tables: 0 I, 1 channel, 2 T; -1 for another family.
int BeamRow(uint8_t Family)
{
    switch (Family)
    {
    case fmI: return 0;
    case fmChannel: return 1;
    case fmT: return 2;
    default: return -1;
    }
}

// Angles on a column, [position 3 / 4][beam row]: two angles, one angle, beam joint.
struct TAngleColumnRow
{
    TJointPictures Two, One, Beam;
};
constexpr std::array<std::array<TAngleColumnRow, 3>, 2> AngleColumn{{
    {{{{240, 276, 361}, {667, 668, 669}, {238, 274, 357}},
      {{1071, 1076, 1064}, {1070, 1077, 1065}, {238, 274, 357}},
      {{1069, 1074, 1062}, {1068, 1075, 1063}, {1073, 1079, 1067}}}},
    {{{{716, 718, 725}, {717, 719, 726}, {714, 715, 724}},
      {{1087, 1094, 1082}, {1086, 1091, 1080}, {714, 715, 724}},
      {{1088, 1093, 1083}, {1085, 1092, 1081}, {1089, 1096, 1084}}}},
}};

const TAngleColumnRow* AngleColumnRow(uint8_t Position, uint8_t BeamFamily)
{
    const int Row = BeamRow(BeamFamily);
    if (Row < 0 || (Position != 3 && Position != 4))
        return nullptr;
    return &AngleColumn[Position - 3][Row];
}

// The girder's column of the girder tables: 0 I, 1 channel in position 0, 2 channel in
// position 1; -1 otherwise.
int GirderColumn(uint8_t GirderFamily, uint8_t ChannelPosition)
{
    if (GirderFamily == fmI)
        return 0;
    if (GirderFamily == fmChannel && ChannelPosition <= 1)
        return 1 + ChannelPosition;
    return -1;
}

// Beam joint on a girder, [I or channel beam / T beam][girder column].
constexpr std::array<std::array<TJointPictures, 3>, 2> AngleGirderBeam{{
    {{{239, 275, 359}, {999, 1043, 1031}, {997, 1042, 1033}}},
    {{{1045, 1017, 1030}, {1046, 1038, 1031}, {1048, 1035, 1032}}},
}};

// Support joint on a girder, [beam row][two, one][girder I / channel in position 1].
constexpr std::array<std::array<std::array<TJointPictures, 2>, 2>, 3> AngleGirderSupport{{
    {{{{{241, 277, 358}, {996, 1004, 1020}}}, {{{664, 666, 665}, {995, 1003, 1021}}}}},
    {{{{{983, 1013, 1029}, {985, 1008, 1027}}}, {{{984, 1012, 1028}, {986, 1007, 1026}}}}},
    {{{{{988, 1015, 1023}, {990, 1006, 1025}}}, {{{989, 1014, 1022}, {991, 1005, 1024}}}}},
}};

} // namespace

std::optional<TJointPictures> AngleColumnSupportPictures(uint8_t Position, uint8_t BeamFamily, bool Single)
{
    const TAngleColumnRow* Row = AngleColumnRow(Position, BeamFamily);
    if (!Row)
        return std::nullopt;
    return Single ? Row->One : Row->Two;
}

std::optional<TJointPictures> AngleColumnBeamPictures(uint8_t Position, uint8_t BeamFamily)
{
    const TAngleColumnRow* Row = AngleColumnRow(Position, BeamFamily);
    if (!Row)
        return std::nullopt;
    return Row->Beam;
}

std::optional<TJointPictures> AngleGirderBeamPictures(uint8_t BeamFamily, uint8_t GirderFamily,
                                                      uint8_t ChannelPosition)
{
    const int Column = GirderColumn(GirderFamily, ChannelPosition);
    int Row = -1;
    if (BeamFamily == fmI || BeamFamily == fmChannel)
        Row = 0;
    else if (BeamFamily == fmT)
        Row = 1;
    if (Row < 0 || Column < 0)
        return std::nullopt;
    return AngleGirderBeam[Row][Column];
}

std::optional<TJointPictures> AngleGirderSupportPictures(uint8_t BeamFamily, bool Single, uint8_t GirderFamily,
                                                         uint8_t ChannelPosition)
{
    const int Row = BeamRow(BeamFamily);
    int Column = GirderColumn(GirderFamily, ChannelPosition);
    if (Row < 0 || Column < 0)
        return std::nullopt;
    // A channel girder with its web inside is drawn like the I girder.
    Column = Column == 2 ? 1 : 0;
    return AngleGirderSupport[Row][Single ? 1 : 0][Column];
}

uint16_t AngleDistancePicture(uint8_t BeamFamily)
{
    return BeamFamily == fmT ? 384 : 383;
}

std::optional<TJointPictures> PlateColumnBeamPictures(uint8_t Position, uint8_t BeamFamily, uint8_t ColumnFamily)
{
    const bool TBeam = BeamFamily == fmT;
    if (!TBeam && BeamFamily != fmI && BeamFamily != fmChannel)
        return std::nullopt;
    if (Position == 4)
        return TBeam ? TJointPictures{1090, 1095, 1097} : TJointPictures{722, 723, 727};
    if (Position != 3)
        return std::nullopt;
    if (ColumnFamily == fmI)
        return TBeam ? TJointPictures{1072, 1078, 1066} : TJointPictures{243, 279, 362};
    if (ColumnFamily == fmRectHollow || ColumnFamily == fmRoundHollow)
        return TBeam ? TJointPictures{2040, 2048, 2058} : TJointPictures{2039, 2047, 2057};
    return std::nullopt;
}

uint16_t PlateDistancePicture(uint8_t BeamFamily)
{
    return BeamFamily == fmT ? 382 : 381;
}

std::optional<uint16_t> PlateSupportWeldPicture(uint8_t Position, bool SinglePlate, uint8_t Kind,
                                                uint8_t SupportFamily, uint8_t ChannelPosition,
                                                bool OnlyExternal)
{
    if (Kind > 1)
        return std::nullopt;
    const bool Butt = Kind == 1;
    if (Position == 4)
    {
        if (SinglePlate)
            return Butt ? 2016 : 2014;
        if (Butt)
            return 2015;
        return OnlyExternal ? 2013 : 2012;
    }
    if (Position == 1)
    {
        if (SupportFamily == fmI || SupportFamily == fmRectHollow)
        {
            const bool Hollow = SupportFamily == fmRectHollow;
            if (SinglePlate)
                return Butt ? 2070 : 2068;
            if (Butt)
                return Hollow ? 2084 : 2069;
            if (Hollow)
                return OnlyExternal ? 2082 : 2081;
            return OnlyExternal ? 2067 : 2066;
        }
        if (SupportFamily == fmChannel && ChannelPosition <= 1)
        {
            const bool Outside = ChannelPosition == 1;
            if (SinglePlate)
                return Butt ? (Outside ? 2080 : 2075) : (Outside ? 2078 : 2073);
            if (Butt)
                return 2069;
            if (OnlyExternal)
                return Outside ? 2077 : 2072;
            return 2066;
        }
        return std::nullopt;
    }
    if (Position == 3)
    {
        // [I, rectangular hollow, round hollow]: single fillet, single butt, double fillet,
        // double fillet external only, double butt.
        struct TRow
        {
            uint16_t SingleFillet, SingleButt, DoubleFillet, DoubleExternal, DoubleButt;
        };
        constexpr std::array<TRow, 3> Rows{{
            {2009, 2011, 2007, 2008, 2010},
            {2019, 2021, 2017, 2018, 2020},
            {2024, 2026, 2022, 2023, 2025},
        }};
        int Column = -1;
        if (SupportFamily == fmI)
            Column = 0;
        else if (SupportFamily == fmRectHollow)
            Column = 1;
        else if (SupportFamily == fmRoundHollow)
            Column = 2;
        if (Column < 0)
            return std::nullopt;
        const TRow& Row = Rows[Column];
        if (SinglePlate)
            return Butt ? Row.SingleButt : Row.SingleFillet;
        if (Butt)
            return Row.DoubleButt;
        return OnlyExternal ? Row.DoubleExternal : Row.DoubleFillet;
    }
    return std::nullopt;
}

std::optional<uint16_t> CoverWeldPicture(uint8_t CoverPosition, uint8_t Kind, uint8_t Position,
                                         uint8_t ColumnFamily)
{
    if (CoverPosition > 1 || Kind > 1 || (Position != 3 && Position != 4))
        return std::nullopt;
    // [flange I, web I, hollow] for upper fillet; butt adds 2, lower adds 1.
    int Column = -1;
    if (ColumnFamily == fmI)
        Column = Position == 3 ? 0 : 1;
    else if (ColumnFamily == fmRectHollow || ColumnFamily == fmRoundHollow)
        Column = 2;
    if (Column < 0)
        return std::nullopt;
    constexpr std::array<uint16_t, 3> UpperFillet{2027, 2035, 2031};
    return uint16_t(UpperFillet[Column] + 2 * Kind + CoverPosition);
}

} // namespace quorlin
