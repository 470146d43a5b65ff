#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "Archive.h"

namespace {

TEST(FileVersion, StartsAtTheCurrentVersion)
{
    EXPECT_EQ(CurrentVersion, 22);
    EXPECT_EQ(FileVersion, 22);
}

TEST(FileVersion, ArchiveVersionWritesTheCurrentAndReadsTheFileVersion)
{
    TFileVersionScope Scope;
    TMemoryStream Stream;
    ArchiveVersion(1, Stream);
    EXPECT_EQ(Stream.Bytes(), (std::vector<uint8_t>{0x16, 0x00}));

    Stream.Seek(0);
    ArchiveVersion(2, Stream); // moves no byte
    EXPECT_EQ(Stream.Position(), 0u);
    EXPECT_EQ(Stream.Size(), 2u);

    FileVersion = 5;
    ArchiveVersion(0, Stream);
    EXPECT_EQ(FileVersion, 22);

    TMemoryStream Old({0x10, 0x00});
    ArchiveVersion(0, Old);
    EXPECT_EQ(FileVersion, 16);
}

// A small object of two fields, the second read only from version 17 on.
class TSample : public TArchive
{
public:
    void Archive(uint8_t Mode, TStream& Stream) override
    {
        ArchiveInt(Mode, Stream, Color, "TSample.Color");
        VersionSeen = FileVersion;
        if (Mode != 0 || FileVersion > 16)
            ArchiveDouble(Mode, Stream, Factor, "TSample.Factor");
    }
    int32_t Color = 0x00FF00FF;
    double Factor = 0.5;
    uint16_t VersionSeen = 0;
};

TEST(FileVersion, EveryWayOutOfALoadRestoresTheCurrentVersion)
{
    // A version-16 file without its Factor; then the same with the colour cut short.
    const struct
    {
        const char* Name;
        std::vector<uint8_t> Bytes;
        bool Throws;
    } Cases[] = {
        {"complete", {0x10, 0x00, 0x01, 0x02, 0x03, 0x00}, false},
        {"cut inside the colour", {0x10, 0x00, 0x01, 0x02}, true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TSample Sample;
        TMemoryStream Stream(Case.Bytes);
        bool Threw = false;
        try {
            TFileVersionScope Scope;
            ArchiveVersion(0, Stream);
            Sample.Archive(0, Stream);
        } catch (const StreamReadError& Error) {
            Threw = true;
            EXPECT_EQ(Error.Field, "TSample.Color");
            EXPECT_EQ(Error.Offset, 2u);
        }
        EXPECT_EQ(Threw, Case.Throws);
        EXPECT_EQ(FileVersion, 22);
        if (!Case.Throws) {
            EXPECT_EQ(Sample.VersionSeen, 16);
            EXPECT_EQ(Sample.Color, 0x00030201);
            EXPECT_EQ(Sample.Factor, 0.5); // not in a version-16 file: kept
        }
    }
}

TEST(Archive, ModeTwoMovesNoByteAndChangesNoValue)
{
    // Every helper at a stream position inside data that would read as valid values.
    const std::vector<uint8_t> Data = {0xEE, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0x00};
    const struct
    {
        const char* Name;
        std::function<bool(uint8_t, TStream&)> Run; // true when the value stayed as it was
    } Cases[] = {
        {"Byte", [](uint8_t M, TStream& S) { uint8_t V = 7; ArchiveByte(M, S, V, "f"); return V == 7; }},
        {"Bool", [](uint8_t M, TStream& S) { bool V = false; ArchiveBool(M, S, V, "f"); return !V; }},
        {"TwoValued", [](uint8_t M, TStream& S) { uint8_t V = 0; ArchiveTwoValued(M, S, V, "f"); return V == 0; }},
        {"Word", [](uint8_t M, TStream& S) { uint16_t V = 9; ArchiveWord(M, S, V, "f"); return V == 9; }},
        {"Int", [](uint8_t M, TStream& S) { int32_t V = -3; ArchiveInt(M, S, V, "f"); return V == -3; }},
        {"Double", [](uint8_t M, TStream& S) { double V = 2.5; ArchiveDouble(M, S, V, "f"); return V == 2.5; }},
        {"String", [](uint8_t M, TStream& S) { std::string V = "ł"; ArchiveString(M, S, V, "f"); return V == "ł"; }},
        {"Object", [](uint8_t M, TStream& S) { TSample V; V.Archive(M, S); return V.Color == 0x00FF00FF; }},
    };
    for (const auto& Case : Cases) {
        for (const uint8_t Mode : {uint8_t(2), uint8_t(3), uint8_t(255)}) {
            SCOPED_TRACE(std::string(Case.Name) + " mode " + std::to_string(Mode));
            TMemoryStream Stream(Data);
            Stream.Seek(1);
            EXPECT_TRUE(Case.Run(Mode, Stream));
            EXPECT_EQ(Stream.Position(), 1u);
            EXPECT_EQ(Stream.Bytes(), Data);
        }
    }
}

TEST(Archive, HelpersSaveAndLoadTheSameLayout)
{
    uint8_t Byte = 200, Language = 1;
    bool Flag = true;
    uint16_t Word = 0xBEEF;
    int32_t Int = -123456;
    double Real = 1e-6;
    std::string Text = "Węzeł A-1";
    TMemoryStream Stream;
    auto All = [&](uint8_t Mode) {
        ArchiveByte(Mode, Stream, Byte, "Byte");
        ArchiveTwoValued(Mode, Stream, Language, "Language");
        ArchiveBool(Mode, Stream, Flag, "Flag");
        ArchiveWord(Mode, Stream, Word, "Word");
        ArchiveInt(Mode, Stream, Int, "Int");
        ArchiveDouble(Mode, Stream, Real, "Real");
        ArchiveString(Mode, Stream, Text, "Text");
    };
    All(1);
    // 1 + 1 + 1 + 2 + 4 + 8 + (2 + 9): "Węzeł A-1" is 9 bytes on disk.
    EXPECT_EQ(Stream.Size(), 28u);
    Byte = 0, Language = 0, Flag = false, Word = 0, Int = 0, Real = 0, Text.clear();
    Stream.Seek(0);
    All(0);
    EXPECT_EQ(Stream.Remaining(), 0u);
    EXPECT_EQ(Byte, 200);
    EXPECT_EQ(Language, 1);
    EXPECT_TRUE(Flag);
    EXPECT_EQ(Word, 0xBEEF);
    EXPECT_EQ(Int, -123456);
    EXPECT_EQ(Real, 1e-6);
    EXPECT_EQ(Text, "Węzeł A-1");
}

TEST(Archive, DefaultTransferLayoutThrows)
{
    TSample Sample;
    TMemoryStream Stream;
    EXPECT_THROW(Sample.WriteTo(Stream), std::logic_error);
    EXPECT_THROW(Sample.ReadFrom(Stream), std::logic_error);
    EXPECT_EQ(Stream.Size(), 0u);
}

} // namespace
