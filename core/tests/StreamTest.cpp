#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "Archive.h"
#include "Stream.h"

namespace {

using TBytes = std::vector<uint8_t>;

std::string Hex(const TBytes& Bytes)
{
    std::string Text;
    char Buffer[4];
    for (const uint8_t Byte : Bytes) {
        std::snprintf(Buffer, sizeof Buffer, "%02X ", Byte);
        Text += Buffer;
    }
    return Text;
}

// One field written and read back. Check reads from a stream holding exactly Bytes.
struct TEncodingCase
{
    const char* Name;
    std::function<void(TStream&)> Write;
    std::function<bool(TStream&)> ReadsBack;
    TBytes Bytes;
};

TEST(StreamFields, EncodeToGoldenBytesAndReadBack)
{
    const TEncodingCase Cases[] = {
        {"Byte 7", [](TStream& S) { WriteByte(S, 7); }, [](TStream& S) { return ReadByte(S, "f") == 7; }, {0x07}},
        {"True", [](TStream& S) { WriteBool(S, true); }, [](TStream& S) { return ReadBool(S, "f"); }, {0x01}},
        {"False", [](TStream& S) { WriteBool(S, false); }, [](TStream& S) { return !ReadBool(S, "f"); }, {0x00}},
        {"Word 22", [](TStream& S) { WriteWord(S, 22); }, [](TStream& S) { return ReadWord(S, "f") == 22; },
         {0x16, 0x00}},
        {"Word 0xABCD", [](TStream& S) { WriteWord(S, 0xABCD); },
         [](TStream& S) { return ReadWord(S, "f") == 0xABCD; }, {0xCD, 0xAB}},
        {"Integer -1", [](TStream& S) { WriteInt(S, -1); }, [](TStream& S) { return ReadInt(S, "f") == -1; },
         {0xFF, 0xFF, 0xFF, 0xFF}},
        // RGB(1,2,3) is the colour $00030201.
        {"Integer RGB(1,2,3)", [](TStream& S) { WriteInt(S, 0x00030201); },
         [](TStream& S) { return ReadInt(S, "f") == 0x00030201; }, {0x01, 0x02, 0x03, 0x00}},
        {"Integer minimum", [](TStream& S) { WriteInt(S, std::numeric_limits<int32_t>::min()); },
         [](TStream& S) { return ReadInt(S, "f") == std::numeric_limits<int32_t>::min(); },
         {0x00, 0x00, 0x00, 0x80}},
        {"Double 1.0", [](TStream& S) { WriteDouble(S, 1.0); }, [](TStream& S) { return ReadDouble(S, "f") == 1.0; },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}},
        // -2.5 = -1.25 * 2^1: sign set, exponent 0x400, mantissa 0x4000000000000.
        {"Double -2.5", [](TStream& S) { WriteDouble(S, -2.5); },
         [](TStream& S) { return ReadDouble(S, "f") == -2.5; }, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0}},
        {"String empty", [](TStream& S) { WriteString(S, "", "f"); },
         [](TStream& S) { return ReadString(S, "f").empty(); }, {0x00, 0x00}},
        {"String Łódź", [](TStream& S) { WriteString(S, "Łódź", "f"); },
         [](TStream& S) { return ReadString(S, "f") == "Łódź"; }, {0x04, 0x00, 0xA3, 0xF3, 0x64, 0x9F}},
        // The formula mark-up: '@' and the 1250 byte that picks the Symbol glyph (>= and <=).
        {"String @ł", [](TStream& S) { WriteString(S, "@ł", "f"); },
         [](TStream& S) { return ReadString(S, "f") == "@ł"; }, {0x02, 0x00, 0x40, 0xB3}},
        {"String @Ł", [](TStream& S) { WriteString(S, "@Ł", "f"); },
         [](TStream& S) { return ReadString(S, "f") == "@Ł"; }, {0x02, 0x00, 0x40, 0xA3}},
        // Every Polish diacritic of the code chart, 17 characters and 17 bytes.
        {"String Zażółć gęślą jaźń", [](TStream& S) { WriteString(S, "Zażółć gęślą jaźń", "f"); },
         [](TStream& S) { return ReadString(S, "f") == "Zażółć gęślą jaźń"; },
         {0x11, 0x00, 0x5A, 0x61, 0xBF, 0xF3, 0xB3, 0xE6, 0x20, 0x67, 0xEA, 0x9C, 0x6C, 0xB9, 0x20, 0x6A, 0x61, 0x9F,
          0xF1}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TMemoryStream Out;
        Case.Write(Out);
        EXPECT_EQ(Hex(Out.Bytes()), Hex(Case.Bytes));
        EXPECT_EQ(Out.LossyCount, 0u);

        TMemoryStream In(Case.Bytes);
        EXPECT_TRUE(Case.ReadsBack(In));
        EXPECT_EQ(In.Position(), Case.Bytes.size());
    }
}

// A reader of one field type and the bytes of one valid value of it.
struct TFieldType
{
    const char* Field;
    std::function<void(TStream&)> Read;
    TBytes Bytes;
};

const TFieldType FieldTypes[] = {
    {"T.Byte", [](TStream& S) { ReadByte(S, "T.Byte"); }, {0x07}},
    {"T.Bool", [](TStream& S) { ReadBool(S, "T.Bool"); }, {0x01}},
    {"T.Language", [](TStream& S) { ReadTwoValued(S, "T.Language"); }, {0x01}},
    {"T.Word", [](TStream& S) { ReadWord(S, "T.Word"); }, {0x16, 0x00}},
    {"T.Int", [](TStream& S) { ReadInt(S, "T.Int"); }, {0x01, 0x02, 0x03, 0x00}},
    {"T.Double", [](TStream& S) { ReadDouble(S, "T.Double"); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
    {"T.String", [](TStream& S) { ReadString(S, "T.String"); }, {0x04, 0x00, 0xA3, 0xF3, 0x64, 0x9F}},
};

TEST(StreamFields, EveryFieldCutAtEveryByteNamesItsStartAndField)
{
    // Three bytes of an earlier field come first, so the offset is that of the field, not 0.
    const TBytes Before = {0xAA, 0xBB, 0xCC};
    for (const auto& Type : FieldTypes) {
        for (size_t Cut = 0; Cut < Type.Bytes.size(); ++Cut) {
            SCOPED_TRACE(std::string(Type.Field) + " cut after " + std::to_string(Cut) + " bytes");
            TBytes Data = Before;
            Data.insert(Data.end(), Type.Bytes.begin(), Type.Bytes.begin() + static_cast<ptrdiff_t>(Cut));
            TMemoryStream Stream(Data, "/tmp/cut.qrn");
            Stream.Seek(Before.size());
            try {
                Type.Read(Stream);
                ADD_FAILURE() << "no StreamReadError";
            } catch (const StreamReadError& Error) {
                EXPECT_EQ(Error.StreamName, "/tmp/cut.qrn");
                EXPECT_EQ(Error.Offset, Before.size());
                EXPECT_EQ(Error.Field, Type.Field);
                // A string cut inside its length word lacks the word; past it, its text.
                const bool IsString = std::string(Type.Field) == "T.String";
                const size_t Head = IsString && Cut >= 2 ? 2 : 0;
                const size_t Needed = IsString ? (Cut < 2 ? 2 : Type.Bytes.size() - 2) : Type.Bytes.size();
                EXPECT_EQ(Error.Needed, Needed);
                EXPECT_EQ(Error.Left, Cut - Head);
                EXPECT_NE(std::string(Error.what()).find(Type.Field), std::string::npos) << Error.what();
            }
        }
    }
}

TEST(StreamFields, ShortReadMessageIsOneReadableLine)
{
    TBytes Data(43, 0);
    TMemoryStream Stream(Data, "/path/x.qrn");
    Stream.Seek(40);
    try {
        ReadDouble(Stream, "TUnit.ForceFactor");
        FAIL() << "no StreamReadError";
    } catch (const StreamReadError& Error) {
        EXPECT_STREQ(Error.what(), "/path/x.qrn: cannot read TUnit.ForceFactor at offset 40: needs 8 bytes, 3 left");
    }
}

TEST(StreamFields, ImpossibleValuesAreRefused)
{
    struct TCase
    {
        const char* Name;
        std::function<void(TStream&)> Read;
        TBytes Bytes;
        const char* Field;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    auto DoubleBytes = [](double Value) {
        TMemoryStream S;
        WriteDouble(S, Value);
        return S.Bytes();
    };
    const TCase Cases[] = {
        {"Boolean 02", [](TStream& S) { ReadBool(S, "TNotePreferences.Header"); }, {0x02},
         "TNotePreferences.Header"},
        {"Boolean FF", [](TStream& S) { ReadBool(S, "TNotePreferences.Header"); }, {0xFF},
         "TNotePreferences.Header"},
        {"Language 02", [](TStream& S) { ReadTwoValued(S, "TNotePreferences.Language"); }, {0x02},
         "TNotePreferences.Language"},
        {"NaN", [](TStream& S) { ReadDouble(S, "TUnit.ForceFactor"); }, DoubleBytes(NaN), "TUnit.ForceFactor"},
        {"+Inf", [](TStream& S) { ReadDouble(S, "TUnit.ForceFactor"); }, DoubleBytes(Inf), "TUnit.ForceFactor"},
        {"-Inf", [](TStream& S) { ReadDouble(S, "TUnit.ForceFactor"); }, DoubleBytes(-Inf), "TUnit.ForceFactor"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBytes Data = {0x00};
        Data.insert(Data.end(), Case.Bytes.begin(), Case.Bytes.end());
        TMemoryStream Stream(Data);
        Stream.Seek(1);
        try {
            Case.Read(Stream);
            ADD_FAILURE() << "no StreamReadError";
        } catch (const StreamReadError& Error) {
            EXPECT_EQ(Error.Offset, 1u);
            EXPECT_EQ(Error.Field, Case.Field);
            EXPECT_EQ(Error.StreamName, "memory");
        }
    }
    // The values next to them are fine.
    TMemoryStream Edge({0x00, 0x01});
    EXPECT_EQ(ReadTwoValued(Edge, "f"), 0);
    EXPECT_EQ(ReadTwoValued(Edge, "f"), 1);
    TMemoryStream Largest(DoubleBytes(std::numeric_limits<double>::max()));
    EXPECT_EQ(ReadDouble(Largest, "f"), std::numeric_limits<double>::max());
}

// Records the largest Read that was asked for.
class TProbeStream : public TMemoryStream
{
public:
    using TMemoryStream::TMemoryStream;
    size_t Read(void* Buffer, size_t Count) override
    {
        if (Count > LargestRead)
            LargestRead = Count;
        return TMemoryStream::Read(Buffer, Count);
    }
    size_t LargestRead = 0;
};

// A ranged Byte: the bounds themselves read, one past either bound is refused at the Byte's
// offset with the field's name and the allowed range; a two-valued Byte is the range 0 to 1.
TEST(StreamFields, RangedByteKeepsToItsBounds)
{
    const struct
    {
        uint8_t Lo, Hi, Byte;
        bool Read;
    } Cases[] = {
        {2, 5, 2, true},   {2, 5, 5, true},  {2, 5, 1, false}, {2, 5, 6, false},
        {0, 0, 0, true},   {0, 0, 1, false}, {0, 255, 255, true}, {0, 1, 2, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Lo) + ".." + std::to_string(Case.Hi) + " " + std::to_string(Case.Byte));
        TMemoryStream Stream({0x07, Case.Byte, 0x09});
        Stream.Seek(1);
        if (Case.Read) {
            EXPECT_EQ(ReadRangedByte(Stream, "T.Kind", Case.Lo, Case.Hi), Case.Byte);
            EXPECT_EQ(Stream.Position(), 2u);
            continue;
        }
        try {
            ReadRangedByte(Stream, "T.Kind", Case.Lo, Case.Hi);
            ADD_FAILURE() << "no StreamReadError";
        } catch (const StreamReadError& Error) {
            EXPECT_EQ(Error.Offset, 1u);
            EXPECT_EQ(Error.Field, "T.Kind");
            EXPECT_NE(std::string(Error.what()).find("value " + std::to_string(Case.Byte) + " is not one of " +
                                                     std::to_string(Case.Lo) + " to " + std::to_string(Case.Hi)),
                      std::string::npos)
                << Error.what();
        }
    }
    // Archived: written as it stands, read back within its range, refused outside it.
    TMemoryStream Out;
    uint8_t Value = 4;
    ArchiveRangedByte(1, Out, Value, "T.Kind", 0, 4);
    ArchiveRangedByte(2, Out, Value, "T.Kind", 0, 4);
    EXPECT_EQ(Out.Bytes(), (TBytes{0x04}));
    TMemoryStream In(Out.Bytes());
    Value = 0;
    ArchiveRangedByte(0, In, Value, "T.Kind", 0, 4);
    EXPECT_EQ(Value, 4);
    TMemoryStream Narrow(Out.Bytes());
    EXPECT_THROW(ArchiveRangedByte(0, Narrow, Value, "T.Kind", 0, 3), StreamReadError);
}

TEST(StreamFields, StringLengthPastTheEndFailsBeforeTheTextIsRead)
{
    // Length 1000 (E8 03) and only three bytes of text behind it.
    TProbeStream Stream({0xE8, 0x03, 0x41, 0x42, 0x43});
    try {
        ReadString(Stream, "TProjectInfo.Title");
        FAIL() << "no StreamReadError";
    } catch (const StreamReadError& Error) {
        EXPECT_EQ(Error.Offset, 0u);
        EXPECT_EQ(Error.Needed, 1000u);
        EXPECT_EQ(Error.Left, 3u);
        EXPECT_NE(std::string(Error.what()).find("needs 1000 bytes, 3 left"), std::string::npos) << Error.what();
    }
    EXPECT_EQ(Stream.LargestRead, 2u); // the length word only
    EXPECT_EQ(Stream.Position(), 2u);
}

TEST(StreamFields, ANewerFileSaysSoInEveryReadError)
{
    TFileVersionScope Scope;
    TMemoryStream Current({0x01});
    try {
        ReadWord(Current, "TUnit.ForceUnit");
        FAIL() << "no StreamReadError";
    } catch (const StreamReadError& Error) {
        EXPECT_EQ(std::string(Error.what()).find("newer"), std::string::npos) << Error.what();
    }

    FileVersion = 23;
    const std::function<void(TStream&)> Reads[] = {
        [](TStream& S) { ReadWord(S, "TUnit.ForceUnit"); },  // cut short
        [](TStream& S) { ReadBool(S, "TUnit.Flag"); },       // impossible value
    };
    for (const auto& Read : Reads) {
        TMemoryStream Newer({0x02});
        try {
            Read(Newer);
            ADD_FAILURE() << "no StreamReadError";
        } catch (const StreamReadError& Error) {
            EXPECT_NE(std::string(Error.what()).find("file version 23 is newer than 22"), std::string::npos)
                << Error.what();
        }
    }
}

TEST(StreamFields, StringLengthIsCountedInFileBytes)
{
    struct TCase
    {
        const char* Name;
        std::string Text;
        bool Fits;
        size_t FileBytes;
    };
    const TCase Cases[] = {
        {"65535 ASCII bytes", std::string(65535, 'a'), true, 65535},
        {"65536 ASCII bytes", std::string(65536, 'a'), false, 0},
        // 40000 'ł' take 80000 bytes of UTF-8 but 40000 on disk: they fit.
        {"40000 two-byte letters", [] {
             std::string T;
             for (int i = 0; i < 40000; ++i)
                 T += "ł";
             return T;
         }(), true, 40000},
        // 70000 Greek letters become 70000 '?': too long even so.
        {"70000 unmappable letters", [] {
             std::string T;
             for (int i = 0; i < 70000; ++i)
                 T += "α";
             return T;
         }(), false, 0},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TMemoryStream Stream;
        if (Case.Fits) {
            WriteString(Stream, Case.Text, "TProjectInfo.Remarks");
            ASSERT_EQ(Stream.Size(), 2 + Case.FileBytes);
            EXPECT_EQ(Stream.Bytes()[0] | (Stream.Bytes()[1] << 8), static_cast<int>(Case.FileBytes));
            Stream.Seek(0);
            EXPECT_EQ(ReadString(Stream, "TProjectInfo.Remarks"), Case.Text);
        } else {
            try {
                WriteString(Stream, Case.Text, "TProjectInfo.Remarks");
                ADD_FAILURE() << "no StreamWriteError";
            } catch (const StreamWriteError& Error) {
                EXPECT_EQ(Error.Field, "TProjectInfo.Remarks");
                EXPECT_NE(std::string(Error.what()).find("TProjectInfo.Remarks"), std::string::npos);
            }
            EXPECT_EQ(Stream.Size(), 0u) << "bytes written before the refusal";
            EXPECT_EQ(Stream.LossyCount, 0u);
        }
    }
}

TEST(StreamFields, UnmappableCharactersAreWrittenAsQuestionMarksAndCounted)
{
    TMemoryStream Stream;
    WriteString(Stream, "≥α", "f");
    EXPECT_EQ(Hex(Stream.Bytes()), Hex({0x02, 0x00, '?', '?'}));
    EXPECT_EQ(Stream.LossyCount, 2u);
    WriteString(Stream, "a\xFF" "b", "f"); // invalid UTF-8
    EXPECT_EQ(Stream.LossyCount, 3u);
    Stream.Seek(4);
    EXPECT_EQ(ReadString(Stream, "f"), "a?b");
}

TEST(MemoryStream, ReadsWritesAndSeeks)
{
    TMemoryStream Stream;
    EXPECT_EQ(Stream.Name(), "memory");
    EXPECT_EQ(TMemoryStream({}, "/x/y.qrn").Name(), "/x/y.qrn");

    const uint8_t Five[] = {1, 2, 3, 4, 5};
    Stream.Write(Five, 5);
    Stream.Seek(1);
    const uint8_t Two[] = {9, 9};
    Stream.Write(Two, 2); // overwrites in place
    EXPECT_EQ(Hex(Stream.Bytes()), Hex({1, 9, 9, 4, 5}));
    EXPECT_EQ(Stream.Position(), 3u);
    EXPECT_EQ(Stream.Remaining(), 2u);

    uint8_t Buffer[8] = {};
    EXPECT_EQ(Stream.Read(Buffer, 8), 2u); // the count delivered, not the count asked
    EXPECT_EQ(Buffer[0], 4);
    EXPECT_EQ(Stream.Read(Buffer, 8), 0u);
    EXPECT_THROW(Stream.Seek(6), std::out_of_range);
    Stream.Seek(5);
    Stream.Write(Two, 2); // at the end it grows
    EXPECT_EQ(Stream.Size(), 7u);

    Stream.LossyCount = 4;
    Stream.Clear();
    EXPECT_EQ(Stream.Size(), 0u);
    EXPECT_EQ(Stream.Position(), 0u);
    EXPECT_EQ(Stream.LossyCount, 0u);
}

class FileStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Folder = std::filesystem::temp_directory_path() /
                 ("vedo-stream-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }
    std::filesystem::path Folder;
};

TEST_F(FileStreamTest, WritesClosesAndReadsBack)
{
    const auto Path = Folder / "Projekt żółć.qrn";
    {
        TFileStream Out(Path, TFileStream::TMode::Create);
        WriteWord(Out, 22);
        WriteString(Out, "Łódź", "f");
        WriteDouble(Out, -2.5);
        EXPECT_EQ(Out.Position(), 16u);
        EXPECT_EQ(Out.Size(), 16u);
        // Back and read what was written, then carry on writing at the end.
        Out.Seek(0);
        EXPECT_EQ(ReadWord(Out, "f"), 22);
        Out.Seek(16);
        WriteBool(Out, true);
        Out.Close();
    }
    EXPECT_EQ(std::filesystem::file_size(Path), 17u);

    TFileStream In(Path, TFileStream::TMode::Read);
    EXPECT_EQ(In.Name(), Path.string());
    EXPECT_EQ(In.Size(), 17u);
    EXPECT_EQ(ReadWord(In, "f"), 22);
    EXPECT_EQ(ReadString(In, "f"), "Łódź");
    EXPECT_EQ(ReadDouble(In, "f"), -2.5);
    EXPECT_TRUE(ReadBool(In, "f"));
    EXPECT_EQ(In.Remaining(), 0u);
    try {
        ReadByte(In, "TConnection.Extra");
        FAIL() << "no StreamReadError";
    } catch (const StreamReadError& Error) {
        EXPECT_EQ(Error.StreamName, Path.string());
        EXPECT_EQ(Error.Offset, 17u);
    }
    EXPECT_THROW(WriteByte(In, 1), FileStreamError);
}

TEST_F(FileStreamTest, CreateReplacesAnExistingFile)
{
    const auto Path = Folder / "a.qrn";
    {
        TFileStream Out(Path, TFileStream::TMode::Create);
        WriteInt(Out, 1);
    }
    {
        TFileStream Out(Path, TFileStream::TMode::Create);
        EXPECT_EQ(Out.Size(), 0u);
        WriteByte(Out, 5);
        Out.Close();
    }
    EXPECT_EQ(std::filesystem::file_size(Path), 1u);
}

TEST_F(FileStreamTest, FailureToOpenOrCreateNamesThePathAndTheReason)
{
    const auto Missing = Folder / "missing.qrn";
    const auto NoFolder = Folder / "no such folder" / "new.qrn";
    const struct
    {
        std::filesystem::path Path;
        TFileStream::TMode Mode;
    } Cases[] = {
        {Missing, TFileStream::TMode::Read},
        {NoFolder, TFileStream::TMode::Create},
        {Folder, TFileStream::TMode::Read},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Path.string());
        try {
            TFileStream Stream(Case.Path, Case.Mode);
            ADD_FAILURE() << "no FileStreamError";
        } catch (const FileStreamError& Error) {
            const std::string Text = Error.what();
            EXPECT_NE(Text.find(Case.Path.string()), std::string::npos) << Text;
            // The reason follows the path.
            EXPECT_GT(Text.size(), Text.find(Case.Path.string()) + Case.Path.string().size() + 2) << Text;
        }
    }
    try {
        TFileStream Stream(Missing, TFileStream::TMode::Read);
    } catch (const FileStreamError& Error) {
        EXPECT_NE(std::string(Error.what()).find(std::strerror(ENOENT)), std::string::npos) << Error.what();
    }
    EXPECT_FALSE(std::filesystem::exists(Missing));
}

} // namespace
