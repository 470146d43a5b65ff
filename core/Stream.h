// Byte streams of the project and transfer files, and the field codec that every
// persistent object uses. All fields are little-endian with no padding; strings are
// Windows-1250 on disk and UTF-8 in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be created, opened, written or renamed.
class FileStreamError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A field that cannot be read: the stream ended inside it, or its value is impossible.
class StreamReadError : public std::runtime_error
{
public:
    StreamReadError(const std::string& StreamName, uint64_t Offset, const std::string& Field,
                    const std::string& Reason);
    std::string StreamName;
    uint64_t Offset = 0;
    std::string Field;
    // For a field cut short: the bytes it needs and the bytes that were left (both 0 for
    // an impossible value).
    uint64_t Needed = 0;
    uint64_t Left = 0;
};

// A field that cannot be written in the file's layout (a string over 65535 bytes).
class StreamWriteError : public std::runtime_error
{
public:
    StreamWriteError(const std::string& StreamName, const std::string& Field, const std::string& Reason);
    std::string Field;
};

class TStream
{
public:
    virtual ~TStream() = default;
    // Copies up to Count bytes into Buffer and returns how many it copied.
    virtual size_t Read(void* Buffer, size_t Count) = 0;
    // Writes all Count bytes or throws FileStreamError.
    virtual void Write(const void* Buffer, size_t Count) = 0;
    virtual uint64_t Position() const = 0;
    virtual void Seek(uint64_t Offset) = 0;
    virtual uint64_t Size() const = 0;
    // What a message calls the stream: a file's path, or "memory".
    virtual std::string Name() const = 0;

    uint64_t Remaining() const { return Size() - Position(); }

    // Characters that Windows-1250 lacks and that were written as '?'.
    size_t LossyCount = 0;
};

class TMemoryStream : public TStream
{
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> Bytes, std::string Name = "memory");
    size_t Read(void* Buffer, size_t Count) override;
    void Write(const void* Buffer, size_t Count) override;
    uint64_t Position() const override { return Pos; }
    void Seek(uint64_t Offset) override;
    uint64_t Size() const override { return Data.size(); }
    std::string Name() const override { return StreamName; }

    const std::vector<uint8_t>& Bytes() const { return Data; }
    void Clear();

private:
    std::vector<uint8_t> Data;
    uint64_t Pos = 0;
    std::string StreamName = "memory";
};

class TFileStream : public TStream
{
public:
    enum class TMode { Read, Create };
    // Create makes the file anew (an existing one is replaced); Read opens it for reading.
    // Failure throws FileStreamError naming the path and the reason.
    TFileStream(const std::filesystem::path& Path, TMode Mode);
    size_t Read(void* Buffer, size_t Count) override;
    void Write(const void* Buffer, size_t Count) override;
    uint64_t Position() const override;
    void Seek(uint64_t Offset) override;
    uint64_t Size() const override;
    std::string Name() const override { return FilePath.string(); }
    // Flushes and closes; a failure to flush throws FileStreamError.
    void Close();

private:
    std::filesystem::path FilePath;
    mutable std::fstream File;
    TMode OpenMode;
    uint64_t FileSize = 0;
    uint64_t Pos = 0;
    // The file buffer is shared by reading and writing and needs a seek between the two.
    bool LastWasWrite = false;
};

// Field readers. Each names its field ("TUnit.ForceFactor") so that a failure says which
// field of which stream at which offset could not be read.
uint8_t ReadByte(TStream& Stream, const char* Field);
bool ReadBool(TStream& Stream, const char* Field);         // refuses bytes other than 0 and 1
uint8_t ReadTwoValued(TStream& Stream, const char* Field); // a Byte that may only be 0 or 1
// A Byte that must lie in [Lo, Hi]; any other value throws StreamReadError at its offset.
uint8_t ReadRangedByte(TStream& Stream, const char* Field, uint8_t Lo, uint8_t Hi);
uint16_t ReadWord(TStream& Stream, const char* Field);
int32_t ReadInt(TStream& Stream, const char* Field);
double ReadDouble(TStream& Stream, const char* Field);     // refuses NaN and infinities
std::string ReadString(TStream& Stream, const char* Field); // Windows-1250 on disk, UTF-8 back

void WriteByte(TStream& Stream, uint8_t Value);
void WriteBool(TStream& Stream, bool Value);
void WriteWord(TStream& Stream, uint16_t Value);
void WriteInt(TStream& Stream, int32_t Value);
void WriteDouble(TStream& Stream, double Value);
// Encodes to Windows-1250 first, then writes the byte length as a Word and the bytes.
// Over 65535 bytes: StreamWriteError before any byte is written.
void WriteString(TStream& Stream, const std::string& Value, const char* Field);

// Mode-driven helpers of the Archive operations: Mode 0 reads into Value, Mode 1 writes
// Value, any other Mode moves no byte.
void ArchiveByte(uint8_t Mode, TStream& Stream, uint8_t& Value, const char* Field);
void ArchiveBool(uint8_t Mode, TStream& Stream, bool& Value, const char* Field);
void ArchiveTwoValued(uint8_t Mode, TStream& Stream, uint8_t& Value, const char* Field);
// Reading refuses a value outside [Lo, Hi]; writing writes Value as it is.
void ArchiveRangedByte(uint8_t Mode, TStream& Stream, uint8_t& Value, const char* Field, uint8_t Lo, uint8_t Hi);
void ArchiveWord(uint8_t Mode, TStream& Stream, uint16_t& Value, const char* Field);
void ArchiveInt(uint8_t Mode, TStream& Stream, int32_t& Value, const char* Field);
void ArchiveDouble(uint8_t Mode, TStream& Stream, double& Value, const char* Field);
void ArchiveString(uint8_t Mode, TStream& Stream, std::string& Value, const char* Field);

// One Double of a list that must be positive (the partial factors of a design code).
struct TPositiveDouble
{
    double* Value;
    const char* Field;
};
// Mode 1 writes the values in order. Mode 0 reads all of them first and refuses one that is
// not positive (StreamReadError at its offset), so a refused or cut list changes none of them.
// Any other Mode moves no byte.
void ArchivePositiveDoubles(uint8_t Mode, TStream& Stream, std::span<const TPositiveDouble> Values);
