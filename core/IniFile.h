// A plain initialisation file: "[Section]" lines and "Key=Value" lines under them. Section
// and key names compare without regard to case, values are trimmed, and every line the
// program does not write (comments, other programs' sections and keys, blank lines) stays as
// it was. Integers are written in decimal and read in decimal or, with a "$" or "0x" prefix,
// in hexadecimal; a value that is no integer reads as the default.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TIniFile
{
public:
    // Reads File when it exists. A missing file is an empty one; a file that exists but
    // cannot be read is empty too, and ReadError() says why.
    explicit TIniFile(std::filesystem::path File);

    const std::filesystem::path& FileName() const { return File; }
    // Why the file could not be read; empty when it was read or does not exist.
    const std::string& ReadError() const { return Error; }

    // The trimmed value of the first such key in the first such section.
    std::optional<std::string> ReadString(const std::string& Section, const std::string& Key) const;
    // A 32-bit integer: decimal with an optional sign, or "$1F" / "0x1F" (at most eight hex
    // digits, taken as the bits of the value: "$FFFFFFFF" is -1). Anything else: Default.
    int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const;
    // Any non-zero integer is true.
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;

    // Replaces the value of the key in place, or adds the key at the end of its section, or
    // the section (with the key) at the end of the file.
    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Key, int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Key, bool Value);

    // The names of the sections in file order, each once (as the first header spells it);
    // a section with no keys is listed and kept like any other.
    std::vector<std::string> ReadSections() const;
    // Removes every header of the section and all lines under it up to the next section
    // (its keys, comments and blank lines); nothing when there is no such section.
    void EraseSection(const std::string& Section);
    // Adds the header of a section with no keys at the end of the file; nothing when the
    // section is there already.
    void WriteSection(const std::string& Section);

    // The text as UpdateFile writes it: the lines, each ended by '\n'.
    std::string Text() const;
    // Writes the text to a temporary file beside File and renames it over File, so a failed
    // write leaves the old file as it was. Throws std::runtime_error naming the file.
    void UpdateFile() const;

    // The integer of a value as ReadInteger reads it; nothing for a text that is no integer.
    static std::optional<int32_t> ParseInteger(const std::string& Text);

private:
    struct TLine
    {
        std::string Raw;     // the line as it stands (without its line end)
        std::string Section; // a section header's name, else ""
        std::string Key;     // a key line's name, trimmed, else ""
        bool IsSection = false;
        bool IsKey = false;
    };
    static TLine ParseLine(std::string Raw);
    // The index of the section's header line, if any.
    std::optional<size_t> FindSection(const std::string& Section) const;
    std::optional<size_t> FindKey(const std::string& Section, const std::string& Key) const;

    std::filesystem::path File;
    std::string Error;
    std::vector<TLine> Lines;
};
