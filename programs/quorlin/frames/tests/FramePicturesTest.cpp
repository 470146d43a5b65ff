// Every picture table of the element frames, one row per lookup kind and family combination.
// The numbers are those of the tables; nullopt where the tables leave the combination open.
#include <gtest/gtest.h>
#include <optional>

#include "FramePictures.h"

using namespace quorlin;

namespace {

using P = TJointPictures;
constexpr std::optional<P> None = std::nullopt;

TEST(FramePictures, JointTables)
{
    struct TCase
    {
        const char* What;
        std::optional<P> Got, Want;
    } Cases[] = {
        // Angles on a column: support joint (two / one angle) and beam joint.
        {"flange I two", AngleColumnSupportPictures(3, 0, false), P{240, 276, 361}},
        {"flange I one", AngleColumnSupportPictures(3, 0, true), P{667, 668, 669}},
        {"flange channel two", AngleColumnSupportPictures(3, 1, false), P{1071, 1076, 1064}},
        {"flange T one", AngleColumnSupportPictures(3, 3, true), P{1068, 1075, 1063}},
        {"web I two", AngleColumnSupportPictures(4, 0, false), P{716, 718, 725}},
        {"web channel one", AngleColumnSupportPictures(4, 1, true), P{1086, 1091, 1080}},
        {"web T two", AngleColumnSupportPictures(4, 3, false), P{1088, 1093, 1083}},
        {"flange angle beam", AngleColumnSupportPictures(3, 2, false), None},
        {"girder position", AngleColumnSupportPictures(1, 0, false), None},
        {"flange channel beam joint", AngleColumnBeamPictures(3, 1), P{238, 274, 357}},
        {"flange T beam joint", AngleColumnBeamPictures(3, 3), P{1073, 1079, 1067}},
        {"web I beam joint", AngleColumnBeamPictures(4, 0), P{714, 715, 724}},
        {"web T beam joint", AngleColumnBeamPictures(4, 3), P{1089, 1096, 1084}},
        // Angles on a girder: beam joint by beam and girder.
        {"girder I, I beam", AngleGirderBeamPictures(0, 0, 0), P{239, 275, 359}},
        {"girder channel 0, channel beam", AngleGirderBeamPictures(1, 1, 0), P{999, 1043, 1031}},
        {"girder channel 1, I beam", AngleGirderBeamPictures(0, 1, 1), P{997, 1042, 1033}},
        {"girder I, T beam", AngleGirderBeamPictures(3, 0, 0), P{1045, 1017, 1030}},
        {"girder channel 1, T beam", AngleGirderBeamPictures(3, 1, 1), P{1048, 1035, 1032}},
        {"girder channel 2", AngleGirderBeamPictures(0, 1, 2), None},
        {"girder hollow", AngleGirderBeamPictures(0, 4, 0), None},
        // ... and the support joint; a channel girder in position 0 is drawn as the I girder.
        {"support I two", AngleGirderSupportPictures(0, false, 0, 0), P{241, 277, 358}},
        {"support I two channel 0", AngleGirderSupportPictures(0, false, 1, 0), P{241, 277, 358}},
        {"support I one channel 1", AngleGirderSupportPictures(0, true, 1, 1), P{995, 1003, 1021}},
        {"support channel one", AngleGirderSupportPictures(1, true, 0, 0), P{984, 1012, 1028}},
        {"support channel two channel 1", AngleGirderSupportPictures(1, false, 1, 1), P{985, 1008, 1027}},
        {"support T one", AngleGirderSupportPictures(3, true, 0, 0), P{989, 1014, 1022}},
        {"support T one channel 1", AngleGirderSupportPictures(3, true, 1, 1), P{991, 1005, 1024}},
        {"support angle beam", AngleGirderSupportPictures(2, false, 0, 0), None},
        // Fin plate to the beam web on a column.
        {"plate flange I", PlateColumnBeamPictures(3, 0, 0), P{243, 279, 362}},
        {"plate flange T beam", PlateColumnBeamPictures(3, 3, 0), P{1072, 1078, 1066}},
        {"plate flange RHS", PlateColumnBeamPictures(3, 1, 4), P{2039, 2047, 2057}},
        {"plate flange CHS T", PlateColumnBeamPictures(3, 3, 5), P{2040, 2048, 2058}},
        {"plate web", PlateColumnBeamPictures(4, 0, 4), P{722, 723, 727}},
        {"plate web T", PlateColumnBeamPictures(4, 3, 0), P{1090, 1095, 1097}},
        {"plate flange channel column", PlateColumnBeamPictures(3, 0, 1), None},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(Case.Got, Case.Want) << Case.What;
}

TEST(FramePictures, WeldAndDistanceTables)
{
    struct TCase
    {
        const char* What;
        std::optional<uint16_t> Got, Want;
    } Cases[] = {
        // Fin plate's weld to the support: position, single, kind, family, channel position, ext.
        {"girder I single fillet", PlateSupportWeldPicture(1, true, 0, 0, 0, false), 2068},
        {"girder channel 1 single butt", PlateSupportWeldPicture(1, true, 1, 1, 1, false), 2080},
        {"girder channel 0 single fillet", PlateSupportWeldPicture(1, true, 0, 1, 0, false), 2073},
        {"girder I double fillet ext", PlateSupportWeldPicture(1, false, 0, 0, 0, true), 2067},
        {"girder channel 1 double fillet ext", PlateSupportWeldPicture(1, false, 0, 1, 1, true), 2077},
        {"girder channel double fillet", PlateSupportWeldPicture(1, false, 0, 1, 1, false), 2066},
        {"girder RHS double fillet ext", PlateSupportWeldPicture(1, false, 0, 4, 0, true), 2082},
        {"girder RHS double butt", PlateSupportWeldPicture(1, false, 1, 4, 0, false), 2084},
        {"girder channel double butt", PlateSupportWeldPicture(1, false, 1, 1, 0, false), 2069},
        {"girder CHS", PlateSupportWeldPicture(1, false, 0, 5, 0, false), std::nullopt},
        {"flange I single butt", PlateSupportWeldPicture(3, true, 1, 0, 0, false), 2011},
        {"flange I double fillet", PlateSupportWeldPicture(3, false, 0, 0, 0, false), 2007},
        {"flange RHS double fillet ext", PlateSupportWeldPicture(3, false, 0, 4, 0, true), 2018},
        {"flange CHS double fillet", PlateSupportWeldPicture(3, false, 0, 5, 0, false), 2022},
        {"flange CHS double fillet ext", PlateSupportWeldPicture(3, false, 0, 5, 0, true), 2023},
        {"flange CHS double butt", PlateSupportWeldPicture(3, false, 1, 5, 0, true), 2025},
        {"flange channel", PlateSupportWeldPicture(3, false, 0, 1, 0, false), std::nullopt},
        {"web single fillet", PlateSupportWeldPicture(4, true, 0, 4, 0, false), 2014},
        {"web single butt", PlateSupportWeldPicture(4, true, 1, 0, 0, false), 2016},
        {"web double fillet ext", PlateSupportWeldPicture(4, false, 0, 0, 0, true), 2013},
        {"web double butt", PlateSupportWeldPicture(4, false, 1, 0, 0, false), 2015},
        // Cover plates: cover position, kind, support position, column family.
        {"upper fillet flange", CoverWeldPicture(0, 0, 3, 0), 2027},
        {"upper butt web", CoverWeldPicture(0, 1, 4, 0), 2037},
        {"upper fillet hollow", CoverWeldPicture(0, 0, 4, 5), 2031},
        {"lower fillet web", CoverWeldPicture(1, 0, 4, 0), 2036},
        {"lower butt hollow", CoverWeldPicture(1, 1, 3, 4), 2034},
        {"lower butt flange", CoverWeldPicture(1, 1, 3, 0), 2030},
        {"girder", CoverWeldPicture(0, 0, 1, 0), std::nullopt},
        {"channel column", CoverWeldPicture(0, 0, 3, 1), std::nullopt},
        // Distances and stiffeners.
        {"angle distance I", AngleDistancePicture(0), 383},
        {"angle distance T", AngleDistancePicture(3), 384},
        {"plate distance channel", PlateDistancePicture(1), 381},
        {"plate distance T", PlateDistancePicture(3), 382},
        {"stiffeners upper only", StiffenersPicture(1), 2064},
        {"stiffener item lower only", StiffenersItemPicture(2), 2062},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(Case.Got, Case.Want) << Case.What;
}

} // namespace
