#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "DrawColors.h"
#include "NotePreferences.h"
#include "Stream.h"

namespace {

using TBytes = std::vector<uint8_t>;

TBytes Saved(TArchive& Object)
{
    TMemoryStream Stream;
    Object.Archive(1, Stream);
    return Stream.Bytes();
}

// Loads Bytes into Object at the given file version and checks that the whole block was read.
void Load(TArchive& Object, const TBytes& Bytes, uint16_t Version)
{
    TFileVersionScope Scope;
    FileVersion = Version;
    TMemoryStream In(Bytes);
    Object.Archive(0, In);
    EXPECT_EQ(In.Position(), Bytes.size());
}

void AppendInt(TBytes& Bytes, int32_t Value)
{
    for (int i = 0; i < 4; ++i)
        Bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(Value) >> (8 * i)));
}

} // namespace

TEST(NotePreferences, NewObjectGoldenBytes)
{
    TNotePreferences Preferences("/home/user/VedoNotes");
    // IsProjectInfo, IsDraw, IsData, IsLoads, IsWarnings, Language, IsResults, DataType,
    // WarningsType, ResultsType.
    EXPECT_EQ(Saved(Preferences), (TBytes{0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST(NotePreferences, EachByteLoadsItsOwnField)
{
    struct TCase
    {
        size_t Offset;
        std::function<int(const TNotePreferences&)> Field;
    };
    const TCase Cases[] = {
        {0, [](const TNotePreferences& P) { return int(P.IsProjectInfo); }},
        {1, [](const TNotePreferences& P) { return int(P.IsDraw); }},
        {2, [](const TNotePreferences& P) { return int(P.IsData); }},
        {3, [](const TNotePreferences& P) { return int(P.IsLoads); }},
        {4, [](const TNotePreferences& P) { return int(P.IsWarnings); }},
        {5, [](const TNotePreferences& P) { return int(P.Language); }},
        {6, [](const TNotePreferences& P) { return int(P.IsResults); }},
        {7, [](const TNotePreferences& P) { return int(P.DataType); }},
        {8, [](const TNotePreferences& P) { return int(P.WarningsType); }},
        {9, [](const TNotePreferences& P) { return int(P.ResultsType); }},
    };
    const TBytes Defaults{0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Offset);
        TBytes Bytes = Defaults;
        Bytes[Case.Offset] ^= 1;
        TNotePreferences Preferences("/home/user/Notes dir");
        Load(Preferences, Bytes, 22);
        EXPECT_EQ(Case.Field(Preferences), Bytes[Case.Offset]);
        // Every other field keeps its default, and the block writes back as it was read.
        EXPECT_EQ(Saved(Preferences), Bytes);
        // The report folder is never stored, so a project never moves it.
        EXPECT_EQ(Preferences.NotesDir, std::filesystem::path("/home/user/Notes dir"));
    }
}

TEST(NotePreferences, RefusesBytesOtherThanZeroAndOne)
{
    struct TCase
    {
        size_t Offset;
        const char* Field;
    };
    const TCase Cases[] = {
        {0, "TNotePreferences.IsProjectInfo"}, {4, "TNotePreferences.IsWarnings"},
        {5, "TNotePreferences.Language"},      {7, "TNotePreferences.DataType"},
        {8, "TNotePreferences.WarningsType"},  {9, "TNotePreferences.ResultsType"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Field);
        TBytes Bytes{0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00};
        Bytes[Case.Offset] = 0x02;
        TNotePreferences Preferences("/tmp");
        TMemoryStream In(Bytes);
        try {
            Preferences.Archive(0, In);
            ADD_FAILURE() << "02 was accepted";
        } catch (const StreamReadError& Error) {
            EXPECT_EQ(Error.Field, Case.Field);
            EXPECT_EQ(Error.Offset, Case.Offset);
        }
    }
}

TEST(DrawColors, NewObjectGoldenBytes)
{
    TDrawColors Colors;
    // MainColor, ProfilesColor, PlatesColor, WeldsColor, BoltsColor, DimensionsColor,
    // BorderColor, TextColor, BackgroundColor as $00BBGGRR little-endian, then IsSolid.
    const TBytes Golden{0xD9, 0xD9, 0xD9, 0x00, 0xD7, 0xD7, 0xD7, 0x00, 0x00, 0xFF, 0x00, 0x00,
                        0xFF, 0x00, 0xFF, 0x00, 0xAB, 0xAB, 0xAB, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x01};
    EXPECT_EQ(Saved(Colors), Golden);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201);
}

TEST(DrawColors, OldFilesHaveNoBoltsColor)
{
    // Ints 1..9 in file order, then IsSolid = False.
    TBytes Block;
    for (int32_t i = 1; i <= 9; ++i)
        AppendInt(Block, i);
    Block.push_back(0x00);

    TDrawColors Current;
    Load(Current, Block, 22);
    EXPECT_EQ(Current.MainColor, 1);
    EXPECT_EQ(Current.ProfilesColor, 2);
    EXPECT_EQ(Current.PlatesColor, 3);
    EXPECT_EQ(Current.WeldsColor, 4);
    EXPECT_EQ(Current.BoltsColor, 5);
    EXPECT_EQ(Current.DimensionsColor, 6);
    EXPECT_EQ(Current.BorderColor, 7);
    EXPECT_EQ(Current.TextColor, 8);
    EXPECT_EQ(Current.BackgroundColor, 9);
    EXPECT_FALSE(Current.IsSolid);

    // A version-16 block is 33 bytes: the fifth Integer is DimensionsColor.
    TBytes Old;
    for (int32_t i = 1; i <= 8; ++i)
        AppendInt(Old, i);
    Old.push_back(0x00);
    ASSERT_EQ(Old.size(), 33u);
    TDrawColors Colors;
    Colors.BoltsColor = RGB(1, 2, 3);
    Load(Colors, Old, 16);
    EXPECT_EQ(FileVersion, 22); // the scope put the version back
    EXPECT_EQ(Colors.WeldsColor, 4);
    EXPECT_EQ(Colors.BoltsColor, RGB(1, 2, 3));
    EXPECT_EQ(Colors.DimensionsColor, 5);
    EXPECT_EQ(Colors.BackgroundColor, 8);
    EXPECT_FALSE(Colors.IsSolid);

    // Saving is never gated: even while an old file's version is set, all 37 bytes go out.
    TFileVersionScope Scope;
    FileVersion = 16;
    EXPECT_EQ(Saved(Colors).size(), 37u);
}

TEST(DrawColors3D, OldFilesKeepBoltsColorAfterTheBase)
{
    TDrawColors3D Fresh;
    // ProfilesColor, PlatesColor, WeldsColor, BoltsColor, BordersColor, BackgroundColor,
    // IsSolid; the four border colours are not stored.
    const TBytes Golden{0xD9, 0xD9, 0xD9, 0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x01};
    EXPECT_EQ(Saved(Fresh), Golden);

    struct TCase
    {
        uint16_t Version;
        TBytes Block;
        int32_t Bolts, Borders, Background;
    };
    TBytes Current, Old;
    for (int32_t i = 1; i <= 6; ++i)
        AppendInt(Current, i);
    Current.push_back(0x00);
    for (int32_t i = 1; i <= 5; ++i)
        AppendInt(Old, i);
    Old.push_back(0x00);
    AppendInt(Old, 6);
    const TCase Cases[] = {
        {22, Current, 4, 5, 6},
        {17, Current, 4, 5, 6},
        {16, Old, 6, 4, 5},
        {3, Old, 6, 4, 5},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Version);
        TDrawColors3D Colors;
        Colors.ProfilesBorderColor = Colors.PlatesBorderColor = Colors.WeldsBorderColor =
            Colors.BoltsBorderColor = 77;
        Load(Colors, Case.Block, Case.Version);
        EXPECT_EQ(Colors.ProfilesColor, 1);
        EXPECT_EQ(Colors.PlatesColor, 2);
        EXPECT_EQ(Colors.WeldsColor, 3);
        EXPECT_EQ(Colors.BoltsColor, Case.Bolts);
        EXPECT_EQ(Colors.BordersColor, Case.Borders);
        EXPECT_EQ(Colors.BackgroundColor, Case.Background);
        EXPECT_FALSE(Colors.IsSolid);
        EXPECT_EQ(Colors.ProfilesBorderColor, 77);
        EXPECT_EQ(Colors.BoltsBorderColor, 77);
        // Written back, always in the current order.
        TBytes Written;
        for (int32_t Value : {1, 2, 3, Case.Bolts, Case.Borders, Case.Background})
            AppendInt(Written, Value);
        Written.push_back(0x00);
        EXPECT_EQ(Saved(Colors), Written);
    }

    // A bare base object from an old file simply has no bolt colour.
    TDrawBaseColors Base;
    Base.BoltsColor = 9;
    TBytes BaseOld;
    for (int32_t i = 1; i <= 5; ++i)
        AppendInt(BaseOld, i);
    BaseOld.push_back(0x01);
    Load(Base, BaseOld, 16);
    EXPECT_EQ(Base.BoltsColor, 9);
    EXPECT_EQ(Base.BackgroundColor, 5);
}

TEST(Preferences, OtherModesMoveNoByte)
{
    std::vector<std::unique_ptr<TArchive>> Objects;
    Objects.push_back(std::make_unique<TNotePreferences>("/tmp"));
    Objects.push_back(std::make_unique<TDrawColors>());
    Objects.push_back(std::make_unique<TDrawBaseColors>());
    Objects.push_back(std::make_unique<TDrawColors3D>());
    for (auto& Object : Objects) {
        const TBytes Before = Saved(*Object);
        TMemoryStream Empty;
        Object->Archive(2, Empty);
        EXPECT_EQ(Empty.Size(), 0u);
        TMemoryStream Full(TBytes(64, 0x02));
        Object->Archive(2, Full);
        Object->Archive(7, Full);
        EXPECT_EQ(Full.Position(), 0u);
        EXPECT_EQ(Saved(*Object), Before);
        // None of them has a transfer layout.
        EXPECT_THROW(Object->WriteTo(Empty), std::logic_error);
    }
    {
        // An old-file load of the 3D colours must not reach the trailing field in Mode 2 either.
        TFileVersionScope Scope;
        FileVersion = 16;
        TDrawColors3D Colors;
        TMemoryStream Full(TBytes(64, 0x02));
        Colors.Archive(2, Full);
        EXPECT_EQ(Full.Position(), 0u);
    }
}
