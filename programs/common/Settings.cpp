// The settings file "Vedo.ini": 23 keys in five sections, read at start and written at exit.
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <unistd.h>

#include "DrawColors.h"
#include "Global.h"
#include "IniFile.h"
#include "MainSession.h"

namespace fs = std::filesystem;

namespace {

// The ten 3D colours in the order of the file.
struct TColorKey
{
    const char* Key;
    int32_t TDrawColors3D::*Field;
};
const TColorKey ColorKeys[] = {
    {"ProfilesColor", &TDrawColors3D::ProfilesColor},
    {"PlatesColor", &TDrawColors3D::PlatesColor},
    {"BoltsColor", &TDrawColors3D::BoltsColor},
    {"WeldsColor", &TDrawColors3D::WeldsColor},
    {"ProfilesBorderColor", &TDrawColors3D::ProfilesBorderColor},
    {"PlatesBorderColor", &TDrawColors3D::PlatesBorderColor},
    {"BoltsBorderColor", &TDrawColors3D::BoltsBorderColor},
    {"WeldsBorderColor", &TDrawColors3D::WeldsBorderColor},
    {"BackgroundColor", &TDrawColors3D::BackgroundColor},
    {"BordersColor", &TDrawColors3D::BordersColor},
};

// The report switches in the order of the file.
struct TSwitchKey
{
    const char* Key;
    bool TSettings::*Field;
};
const TSwitchKey SwitchKeys[] = {
    {"IsProjectInfo", &TSettings::IsProjectInfo}, {"IsDraw", &TSettings::IsDraw},
    {"IsData", &TSettings::IsData},               {"IsWarnings", &TSettings::IsWarnings},
    {"IsLoads", &TSettings::IsLoads},             {"IsResults", &TSettings::IsResults},
};

struct TByteKey
{
    const char* Section;
    const char* Key;
    uint8_t TSettings::*Field;
    int32_t Highest; // values above it, and negative ones, read as 0
};
const TByteKey LangKeys[] = {
    {"Lang", "Work", &TSettings::Work, 1},
    {"Lang", "Note", &TSettings::Note, 1},
    {"Calculate", "Code", &TSettings::Code, 1},
};
const TByteKey VariantKeys[] = {
    {"RangeNote", "DataType", &TSettings::DataType, 1},
    {"RangeNote", "WarningsType", &TSettings::WarningsType, 1},
    {"RangeNote", "ResultsType", &TSettings::ResultsType, 1},
};
const TByteKey SkinKey = {"Skins", "SkinStyle", &TSettings::SkinStyle, 3};

void ReadByte(const TIniFile& Ini, TSettings& Settings, const TByteKey& Key)
{
    const int32_t Value = Ini.ReadInteger(Key.Section, Key.Key, 0);
    Settings.*Key.Field = Value >= 0 && Value <= Key.Highest ? static_cast<uint8_t>(Value) : 0;
}

} // namespace

fs::path DefaultSettingsFile(const fs::path& ProgramFolder)
{
    const fs::path InFolder = ProgramFolder / "Vedo.ini";
    const bool FolderWritable = ::access(ProgramFolder.c_str(), W_OK) == 0;
    const bool FileWritable = !fs::exists(InFolder) || ::access(InFolder.c_str(), W_OK) == 0;
    if (!ProgramFolder.empty() && FolderWritable && FileWritable)
        return InFolder;
    return ConfigHome() / "Vedo" / "Vedo.ini";
}

TSettings ReadSettings(const fs::path& File, TDrawColors3D& Colors3D,
                       const std::function<void(const std::string&)>& Warnings)
{
    TSettings Settings;
    const TIniFile Ini(File);
    if (!Ini.ReadError().empty() && Warnings)
        Warnings("the settings cannot be read, the defaults are used: " + Ini.ReadError());
    for (const TByteKey& Key : LangKeys)
        ReadByte(Ini, Settings, Key);
    for (const TSwitchKey& Key : SwitchKeys)
        Settings.*Key.Field = Ini.ReadBool("RangeNote", Key.Key, true);
    for (const TByteKey& Key : VariantKeys)
        ReadByte(Ini, Settings, Key);
    // A colour the file lacks keeps the one the constructor chose: a first start shows the
    // designed colours, not black.
    for (const TColorKey& Key : ColorKeys)
        if (const std::optional<std::string> Text = Ini.ReadString("Colors3D", Key.Key))
            if (const std::optional<int32_t> Value = TIniFile::ParseInteger(*Text))
                Colors3D.*Key.Field = *Value;
    ReadByte(Ini, Settings, SkinKey);
    return Settings;
}

void WriteSettings(const fs::path& File, const TSettings& Settings, const TDrawColors3D& Colors3D, bool WriteCode)
{
    TIniFile Ini(File);
    // Writing over a file that could not be read would lose the other programs' entries.
    if (!Ini.ReadError().empty())
        throw std::runtime_error("the settings are not saved: " + Ini.ReadError());
    for (const TByteKey& Key : LangKeys)
        if (WriteCode || Key.Field != &TSettings::Code)
            Ini.WriteInteger(Key.Section, Key.Key, Settings.*Key.Field);
    for (const TSwitchKey& Key : SwitchKeys)
        Ini.WriteBool("RangeNote", Key.Key, Settings.*Key.Field);
    for (const TByteKey& Key : VariantKeys)
        Ini.WriteInteger(Key.Section, Key.Key, Settings.*Key.Field);
    for (const TColorKey& Key : ColorKeys)
        Ini.WriteInteger("Colors3D", Key.Key, Colors3D.*Key.Field);
    Ini.WriteInteger(SkinKey.Section, SkinKey.Key, Settings.*SkinKey.Field);
    std::error_code Code;
    if (!File.parent_path().empty())
        fs::create_directories(File.parent_path(), Code);
    Ini.UpdateFile();
}

fs::path ReadAnalysisModelFile(const fs::path& File)
{
    const TIniFile Ini(File);
    return fs::path(Ini.ReadString("Analysis", "ModelFile").value_or(""));
}

void WriteAnalysisModelFile(const fs::path& File, const fs::path& Model)
{
    const std::string Text = Model.string();
    // The blanks the file trims from a value.
    const auto IsSpace = [](char C) { return std::string_view(" \t\f\v").find(C) != std::string_view::npos; };
    if (Text.find_first_of("\r\n") != std::string::npos ||
        (!Text.empty() && (IsSpace(Text.front()) || IsSpace(Text.back()))))
        throw std::invalid_argument("the settings file cannot keep the model path \"" + Text + "\" as it stands");
    TIniFile Ini(File);
    if (!Ini.ReadError().empty())
        throw std::runtime_error("the model path is not saved: " + Ini.ReadError());
    Ini.WriteString("Analysis", "ModelFile", Text);
    std::error_code Code;
    if (!File.parent_path().empty())
        fs::create_directories(File.parent_path(), Code);
    Ini.UpdateFile();
}
