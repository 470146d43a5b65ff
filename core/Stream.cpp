#include "Stream.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "Archive.h"
#include "Cp1250.h"
#include "Numbers.h"

namespace {

std::string ReadErrorText(const std::string& StreamName, uint64_t Offset, const std::string& Field,
                          const std::string& Reason)
{
    std::string Text = StreamName + ": cannot read " + Field + " at offset " + std::to_string(Offset) +
                       ": " + Reason;
    // A newer file is read with the current layout, so a failure most likely comes from a
    // field that this program does not know.
    if (FileVersion > CurrentVersion)
        Text += " (file version " + std::to_string(FileVersion) + " is newer than " +
                std::to_string(CurrentVersion) + ")";
    return Text;
}

std::string ErrnoText(int Error)
{
    return Error != 0 ? std::string(std::strerror(Error)) : std::string("unknown error");
}

[[noreturn]] void ThrowShort(TStream& Stream, uint64_t Start, const char* Field, uint64_t Needed,
                             uint64_t Left)
{
    StreamReadError Error(Stream.Name(), Start, Field,
                          "needs " + std::to_string(Needed) + " bytes, " + std::to_string(Left) + " left");
    Error.Needed = Needed;
    Error.Left = Left;
    throw Error;
}

// Reads exactly Count bytes of the field that starts at Start, or throws.
void ReadExact(TStream& Stream, void* Buffer, size_t Count, uint64_t Start, const char* Field)
{
    const uint64_t Left = Stream.Remaining();
    if (Left < Count)
        ThrowShort(Stream, Start, Field, Count, Left);
    const size_t Got = Stream.Read(Buffer, Count);
    if (Got < Count)
        ThrowShort(Stream, Start, Field, Count, Got);
}

template <size_t N>
void ReadBytes(TStream& Stream, uint8_t (&Bytes)[N], const char* Field)
{
    ReadExact(Stream, Bytes, N, Stream.Position(), Field);
}

uint64_t LittleEndian(const uint8_t* Bytes, size_t Count)
{
    uint64_t Value = 0;
    for (size_t i = 0; i < Count; ++i)
        Value |= uint64_t(Bytes[i]) << (8 * i);
    return Value;
}

void WriteLittleEndian(TStream& Stream, uint64_t Value, size_t Count)
{
    uint8_t Bytes[8];
    for (size_t i = 0; i < Count; ++i)
        Bytes[i] = static_cast<uint8_t>(Value >> (8 * i));
    Stream.Write(Bytes, Count);
}

} // namespace

StreamReadError::StreamReadError(const std::string& StreamName, uint64_t Offset, const std::string& Field,
                                 const std::string& Reason)
    : std::runtime_error(ReadErrorText(StreamName, Offset, Field, Reason)),
      StreamName(StreamName),
      Offset(Offset),
      Field(Field)
{
}

StreamWriteError::StreamWriteError(const std::string& StreamName, const std::string& Field,
                                   const std::string& Reason)
    : std::runtime_error(StreamName + ": cannot write " + Field + ": " + Reason),
      Field(Field)
{
}

// ---------------------------------------------------------------------------------------
// TMemoryStream

TMemoryStream::TMemoryStream(std::vector<uint8_t> Bytes, std::string Name)
    : Data(std::move(Bytes)),
      StreamName(std::move(Name))
{
}

size_t TMemoryStream::Read(void* Buffer, size_t Count)
{
    const size_t Available = static_cast<size_t>(Data.size() - Pos);
    const size_t Taken = Count < Available ? Count : Available;
    if (Taken > 0)
        std::memcpy(Buffer, Data.data() + Pos, Taken);
    Pos += Taken;
    return Taken;
}

void TMemoryStream::Write(const void* Buffer, size_t Count)
{
    if (Count == 0)
        return;
    const auto End = static_cast<size_t>(Pos + Count);
    // A project is written field by field: the buffer grows in steps of its own (4 KiB, then
    // doubling), never by a field.
    if (End > Data.capacity())
        Data.reserve(std::max<size_t>({End, 2 * Data.capacity(), 4096}));
    const auto* Bytes = static_cast<const uint8_t*>(Buffer);
    if (Pos == Data.size()) {
        Data.insert(Data.end(), Bytes, Bytes + Count);
    } else {
        if (End > Data.size())
            Data.resize(End);
        std::memcpy(Data.data() + Pos, Bytes, Count);
    }
    Pos += Count;
}

void TMemoryStream::Seek(uint64_t Offset)
{
    // The position never passes the end, so Remaining() never wraps.
    if (Offset > Data.size())
        throw std::out_of_range(StreamName + ": cannot seek to " + std::to_string(Offset) + " past the end (" +
                                std::to_string(Data.size()) + " bytes)");
    Pos = Offset;
}

void TMemoryStream::Clear()
{
    Data.clear();
    Pos = 0;
    LossyCount = 0;
}

// ---------------------------------------------------------------------------------------
// TFileStream

TFileStream::TFileStream(const std::filesystem::path& Path, TMode Mode)
    : FilePath(Path),
      OpenMode(Mode)
{
    errno = 0;
    if (Mode == TMode::Create)
        File.open(Path, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    else
        File.open(Path, std::ios::in | std::ios::binary);
    if (!File.is_open()) {
        const int Error = errno;
        throw FileStreamError(std::string(Mode == TMode::Create ? "cannot create " : "cannot open ") +
                              Path.string() + ": " + ErrnoText(Error));
    }
    if (Mode == TMode::Read) {
        // A folder opens as a stream on some systems and then fails at the first read.
        std::error_code Code;
        if (std::filesystem::is_directory(Path, Code)) {
            File.close();
            throw FileStreamError("cannot open " + Path.string() + ": " + ErrnoText(EISDIR));
        }
        const auto End = File.rdbuf()->pubseekoff(0, std::ios::end, std::ios::in);
        const auto Begin = File.rdbuf()->pubseekpos(0, std::ios::in);
        if (End == std::streampos(-1) || Begin == std::streampos(-1)) {
            File.close();
            throw FileStreamError("cannot open " + Path.string() + ": the file cannot be positioned");
        }
        FileSize = static_cast<uint64_t>(std::streamoff(End));
    }
}

size_t TFileStream::Read(void* Buffer, size_t Count)
{
    if (!File.is_open() || Count == 0)
        return 0;
    if (LastWasWrite) {
        // The shared file buffer needs a seek between a write and a read.
        File.rdbuf()->pubseekpos(std::streampos(std::streamoff(Pos)));
        LastWasWrite = false;
    }
    const std::streamsize Got = File.rdbuf()->sgetn(static_cast<char*>(Buffer), static_cast<std::streamsize>(Count));
    const size_t Taken = Got > 0 ? static_cast<size_t>(Got) : 0;
    Pos += Taken;
    return Taken;
}

void TFileStream::Write(const void* Buffer, size_t Count)
{
    if (OpenMode != TMode::Create || !File.is_open())
        throw FileStreamError("cannot write " + FilePath.string() + ": the file is not open for writing");
    if (Count == 0)
        return;
    if (!LastWasWrite) {
        File.rdbuf()->pubseekpos(std::streampos(std::streamoff(Pos)));
        LastWasWrite = true;
    }
    errno = 0;
    const std::streamsize Put =
        File.rdbuf()->sputn(static_cast<const char*>(Buffer), static_cast<std::streamsize>(Count));
    if (Put != static_cast<std::streamsize>(Count)) {
        const int Error = errno;
        throw FileStreamError("cannot write " + FilePath.string() + ": " + ErrnoText(Error));
    }
    Pos += Count;
    if (Pos > FileSize)
        FileSize = Pos;
}

uint64_t TFileStream::Position() const
{
    return Pos;
}

void TFileStream::Seek(uint64_t Offset)
{
    if (Offset > FileSize)
        throw std::out_of_range(FilePath.string() + ": cannot seek to " + std::to_string(Offset) +
                                " past the end (" + std::to_string(FileSize) + " bytes)");
    if (File.is_open() &&
        File.rdbuf()->pubseekpos(std::streampos(std::streamoff(Offset))) == std::streampos(-1))
        throw FileStreamError("cannot seek in " + FilePath.string());
    Pos = Offset;
    LastWasWrite = false;
}

uint64_t TFileStream::Size() const
{
    return FileSize;
}

void TFileStream::Close()
{
    if (!File.is_open())
        return;
    errno = 0;
    const bool Flushed = File.rdbuf()->pubsync() == 0;
    const int FlushError = errno;
    File.close();
    const bool Closed = !File.fail();
    const int CloseError = errno;
    if (!Flushed || !Closed)
        throw FileStreamError("cannot close " + FilePath.string() + ": " +
                              ErrnoText(!Flushed ? FlushError : CloseError));
}

// ---------------------------------------------------------------------------------------
// Field readers

uint8_t ReadByte(TStream& Stream, const char* Field)
{
    uint8_t Bytes[1];
    ReadBytes(Stream, Bytes, Field);
    return Bytes[0];
}

bool ReadBool(TStream& Stream, const char* Field)
{
    const uint64_t Start = Stream.Position();
    const uint8_t Value = ReadByte(Stream, Field);
    if (Value > 1)
        throw StreamReadError(Stream.Name(), Start, Field,
                              "Boolean byte " + std::to_string(Value) + " is neither 0 nor 1");
    return Value == 1;
}

uint8_t ReadRangedByte(TStream& Stream, const char* Field, uint8_t Lo, uint8_t Hi)
{
    const uint64_t Start = Stream.Position();
    const uint8_t Value = ReadByte(Stream, Field);
    if (Value < Lo || Value > Hi)
        throw StreamReadError(Stream.Name(), Start, Field,
                              "value " + std::to_string(Value) + " is not one of " + std::to_string(Lo) + " to " +
                                  std::to_string(Hi));
    return Value;
}

uint8_t ReadTwoValued(TStream& Stream, const char* Field)
{
    return ReadRangedByte(Stream, Field, 0, 1);
}

uint16_t ReadWord(TStream& Stream, const char* Field)
{
    uint8_t Bytes[2];
    ReadBytes(Stream, Bytes, Field);
    return static_cast<uint16_t>(LittleEndian(Bytes, 2));
}

int32_t ReadInt(TStream& Stream, const char* Field)
{
    uint8_t Bytes[4];
    ReadBytes(Stream, Bytes, Field);
    return static_cast<int32_t>(static_cast<uint32_t>(LittleEndian(Bytes, 4)));
}

double ReadDouble(TStream& Stream, const char* Field)
{
    const uint64_t Start = Stream.Position();
    uint8_t Bytes[8];
    ReadBytes(Stream, Bytes, Field);
    const double Value = std::bit_cast<double>(LittleEndian(Bytes, 8));
    if (!std::isfinite(Value))
        throw StreamReadError(Stream.Name(), Start, Field,
                              std::isnan(Value) ? "the value is NaN"
                                                : (Value > 0 ? "the value is +Inf" : "the value is -Inf"));
    return Value;
}

std::string ReadString(TStream& Stream, const char* Field)
{
    const uint64_t Start = Stream.Position();
    const uint16_t Length = ReadWord(Stream, Field);
    // Checked before the buffer is made, so a damaged length costs no memory.
    const uint64_t Left = Stream.Remaining();
    if (Left < Length)
        ThrowShort(Stream, Start, Field, Length, Left);
    std::string Bytes(Length, '\0');
    ReadExact(Stream, Bytes.data(), Length, Start, Field);
    return Cp1250ToUtf8(Bytes);
}

// ---------------------------------------------------------------------------------------
// Field writers

void WriteByte(TStream& Stream, uint8_t Value)
{
    Stream.Write(&Value, 1);
}

void WriteBool(TStream& Stream, bool Value)
{
    WriteByte(Stream, Value ? 1 : 0);
}

void WriteWord(TStream& Stream, uint16_t Value)
{
    WriteLittleEndian(Stream, Value, 2);
}

void WriteInt(TStream& Stream, int32_t Value)
{
    WriteLittleEndian(Stream, static_cast<uint32_t>(Value), 4);
}

void WriteDouble(TStream& Stream, double Value)
{
    WriteLittleEndian(Stream, std::bit_cast<uint64_t>(Value), 8);
}

void WriteString(TStream& Stream, const std::string& Value, const char* Field)
{
    size_t Replaced = 0;
    const std::string Bytes = Utf8ToCp1250(Value, &Replaced);
    if (Bytes.size() > 0xFFFF)
        throw StreamWriteError(Stream.Name(), Field,
                               "the text takes " + std::to_string(Bytes.size()) +
                                   " bytes; a string holds at most 65535");
    WriteWord(Stream, static_cast<uint16_t>(Bytes.size()));
    Stream.Write(Bytes.data(), Bytes.size());
    Stream.LossyCount += Replaced;
}

// ---------------------------------------------------------------------------------------
// Archive helpers

namespace {

// Mode 0 reads, Mode 1 writes, any other Mode moves no byte.
template <typename T, typename TReader, typename TWriter>
void ArchiveField(uint8_t Mode, TStream& Stream, T& Value, const char* Field, TReader Reader, TWriter Writer)
{
    if (Mode == 0)
        Value = Reader(Stream, Field);
    else if (Mode == 1)
        Writer(Stream, Value);
}

} // namespace

void ArchiveByte(uint8_t Mode, TStream& Stream, uint8_t& Value, const char* Field)
{
    ArchiveField(Mode, Stream, Value, Field, ReadByte, WriteByte);
}

void ArchiveBool(uint8_t Mode, TStream& Stream, bool& Value, const char* Field)
{
    ArchiveField(Mode, Stream, Value, Field, ReadBool, WriteBool);
}

void ArchiveTwoValued(uint8_t Mode, TStream& Stream, uint8_t& Value, const char* Field)
{
    ArchiveField(Mode, Stream, Value, Field, ReadTwoValued, WriteByte);
}

void ArchiveRangedByte(uint8_t Mode, TStream& Stream, uint8_t& Value, const char* Field, uint8_t Lo, uint8_t Hi)
{
    if (Mode == 0)
        Value = ReadRangedByte(Stream, Field, Lo, Hi);
    else if (Mode == 1)
        WriteByte(Stream, Value);
}

void ArchiveWord(uint8_t Mode, TStream& Stream, uint16_t& Value, const char* Field)
{
    ArchiveField(Mode, Stream, Value, Field, ReadWord, WriteWord);
}

void ArchiveInt(uint8_t Mode, TStream& Stream, int32_t& Value, const char* Field)
{
    ArchiveField(Mode, Stream, Value, Field, ReadInt, WriteInt);
}

void ArchiveDouble(uint8_t Mode, TStream& Stream, double& Value, const char* Field)
{
    ArchiveField(Mode, Stream, Value, Field, ReadDouble, WriteDouble);
}

void ArchiveString(uint8_t Mode, TStream& Stream, std::string& Value, const char* Field)
{
    if (Mode == 0)
        Value = ReadString(Stream, Field);
    else if (Mode == 1)
        WriteString(Stream, Value, Field);
}

void ArchivePositiveDoubles(uint8_t Mode, TStream& Stream, std::span<const TPositiveDouble> Values)
{
    if (Mode == 1)
    {
        for (const TPositiveDouble& V : Values)
            WriteDouble(Stream, *V.Value);
        return;
    }
    if (Mode != 0)
        return;
    std::vector<double> Read(Values.size());
    for (size_t i = 0; i < Values.size(); ++i)
    {
        const uint64_t Offset = Stream.Position();
        Read[i] = ReadDouble(Stream, Values[i].Field);
        if (!(Read[i] > 0))
            throw StreamReadError(Stream.Name(), Offset, Values[i].Field,
                                  "a partial factor must be positive, not " + FloatToStr(Read[i]));
    }
    for (size_t i = 0; i < Values.size(); ++i)
        *Values[i].Value = Read[i];
}
