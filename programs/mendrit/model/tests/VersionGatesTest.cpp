// Older project files: the listing of a default PN-90 splice cut to what a file of an older
// version holds, with the splice's own gated fields given values the defaults do not have.
#include <cstring>
#include <functional>
#include <map>

#include "SpliceFixture.h"

namespace {

class SpliceVersions : public TSpliceFixture
{
};

// The fields an older file lacks, by their name without the part prefix.
bool HeldBy(const std::string& Field, int Version)
{
    static const std::map<std::string, std::function<bool(int)>> Gates = {
        {"DrawColors.BoltsColor", [](int V) { return V > 16; }},
        {"TConnection.NodeNumber", [](int V) { return V > 20; }},
        {"TProfile.SpareWord", [](int V) { return V > 4; }},
        {"TProfile.WeldThroat", [](int V) { return V >= 6; }},
        {"TBolt.HeadHeight", [](int V) { return V > 11; }},
        {"TBolt.WidthAcrossCorners", [](int V) { return V > 11; }},
        {"TBolt.WidthAcrossFlats", [](int V) { return V > 11; }},
        {"TBoltsGroup.IsFullPinned", [](int V) { return V >= 4; }},
        {"TBoltsGroup.IsEqualSpacingV", [](int V) { return V >= 22; }},
        {"TBoltsGroup.SpareFlag", [](int V) { return V >= 22; }},
        {"TFilletWeld.IsSingle", [](int V) { return V > 17; }},
        {"TFilletWeld.WithWebWeld", [](int V) { return V > 18; }},
        {"TMendrit.UpperPlateOffset", [](int V) { return V > 1; }},
        {"TMendrit.LowerPlateOffset", [](int V) { return V > 1; }},
        {"TMendrit.WebPlateCentred", [](int V) { return V > 1; }},
        {"TMendrit.UpperPlateCentred", [](int V) { return V > 1; }},
        {"TMendrit.LowerPlateCentred", [](int V) { return V > 1; }},
        {"TMendrit.ReservedFlag", [](int V) { return V > 2; }},
    };
    // "WebBolts[0].TBolt.HeadHeight" is gated as "TBolt.HeadHeight".
    const size_t Bracket = Field.find("].");
    const std::string Name = Bracket == std::string::npos ? Field : Field.substr(Bracket + 2);
    const auto Gate = Gates.find(Name);
    return Gate == Gates.end() || Gate->second(Version);
}

TBytes Le(double Value)
{
    TBytes B(8);
    std::memcpy(B.data(), &Value, 8);
    return B;
}

// The default listing as a file of Version with the gated own fields and FlangePlates patched.
TBytes FileOfVersion(int Version)
{
    const std::map<std::string, TBytes> Patches = {
        {"FileVersion", {uint8_t(Version), 0}},
        {"TConnection.NodeNumber", {7, 0, 0, 0}},
        {"TMendrit.UpperPlateOffset", Le(5)},
        {"TMendrit.LowerPlateOffset", Le(6)},
        {"TMendrit.WebPlateCentred", {1}},
        {"TMendrit.UpperPlateCentred", {1}},
        {"TMendrit.LowerPlateCentred", {1}},
        {"TMendrit.FlangePlates", {0}},
        {"TMendrit.ReservedFlag", {1}},
    };
    std::vector<TListingLine> Lines;
    for (TListingLine Line : SpliceListing("DefaultMendritPN90.hex")) {
        if (!HeldBy(Line.Field, Version))
            continue;
        if (const auto P = Patches.find(Line.Field); P != Patches.end())
            Line.Bytes = P->second;
        Lines.push_back(std::move(Line));
    }
    return JoinListing(Lines);
}

TEST_F(SpliceVersions, GatedFieldsOfOlderFiles)
{
    struct TCase
    {
        int Version;
        bool Offsets;  // the flange offsets and centring flags are read
        bool Reserved; // ReservedFlag is read
        int32_t Node;
    };
    for (const TCase& Case : {TCase{1, false, false, -1}, TCase{2, true, false, -1}, TCase{3, true, true, -1},
                              TCase{20, true, true, -1}, TCase{21, true, true, 7}, TCase{CurrentVersion, true, true, 7}}) {
        SCOPED_TRACE(Case.Version);
        TLoadedProject Loaded = LoadProject(Write(FileOfVersion(Case.Version)), MakePN90, MakeEC3);
        EXPECT_FALSE(Loaded.CarriedOver);
        EXPECT_EQ(Loaded.Version, Case.Version);
        auto& C = dynamic_cast<TMendritPN90&>(*Loaded.Connection);
        // Read right after WebPlateOffset in version 1.
        EXPECT_FALSE(C.FlangePlates);
        EXPECT_EQ(C.WebPlateOffset, 70);
        EXPECT_EQ(C.Gap, 10);
        EXPECT_EQ(C.UpperPlateOffset, Case.Offsets ? 5 : 0);
        EXPECT_EQ(C.LowerPlateOffset, Case.Offsets ? 6 : 0);
        EXPECT_EQ(C.WebPlateCentred, Case.Offsets);
        EXPECT_EQ(C.UpperPlateCentred, Case.Offsets);
        EXPECT_EQ(C.LowerPlateCentred, Case.Offsets);
        EXPECT_EQ(C.ReservedFlag, Case.Reserved);
        EXPECT_EQ(C.NodeNumber, Case.Node);
        EXPECT_EQ(C.WebJoint, (TMendrit::TPair<uint8_t>{0, 0}));
        EXPECT_EQ(FileVersion, CurrentVersion);
    }
}

} // namespace
