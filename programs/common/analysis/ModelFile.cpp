#include "ModelFile.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace analysis {

namespace {

struct TToken
{
    std::string Text;
    bool Quoted = false;
};

// The sections of the file, in no fixed order after [model].
enum class TPart { None, Model, Sections, Materials, Bars, Selection, Cases, Forces };

struct TPartName
{
    TPart Part;
    const char* Name;
};
constexpr TPartName PartNames[] = {
    {TPart::Model, "model"}, {TPart::Sections, "sections"}, {TPart::Materials, "materials"},
    {TPart::Bars, "bars"},   {TPart::Selection, "selection"}, {TPart::Cases, "cases"},
    {TPart::Forces, "forces"},
};

const char* NameOf(TPart Part)
{
    for (const TPartName& Entry : PartNames)
        if (Entry.Part == Part)
            return Entry.Name;
    return "";
}

constexpr const char* SectionFields[] = {"label", "type", "h", "b", "t_w", "t_f"};
constexpr const char* MaterialFields[] = {"name", "description", "E", "f_y", "f_u"};
constexpr const char* BarFields[] = {"number", "start node", "end node", "section", "material",
                                     "axis x X", "axis x Y", "axis x Z", "axis y X", "axis y Y", "axis y Z",
                                     "axis z X", "axis z Y", "axis z Z"};
constexpr const char* CaseFields[] = {"number", "type", "name", "combination type"};
constexpr const char* ForceFields[] = {"bar", "case", "position", "FX", "FY", "FZ", "MX", "MY", "MZ"};

// The next character of a valid UTF-8 sequence at Text[At], or 0 when there is none there.
size_t Utf8Length(std::string_view Text, size_t At)
{
    const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(At);
    size_t Length = 0;
    uint32_t Code = 0;
    if (Lead < 0x80)
        return Lead == 0 ? 0 : 1;
    if ((Lead & 0xE0) == 0xC0)
        Length = 2, Code = Lead & 0x1F;
    else if ((Lead & 0xF0) == 0xE0)
        Length = 3, Code = Lead & 0x0F;
    else if ((Lead & 0xF8) == 0xF0)
        Length = 4, Code = Lead & 0x07;
    else
        return 0;
    if (At + Length > Text.size())
        return 0;
    for (size_t I = 1; I < Length; ++I)
    {
        if ((Byte(At + I) & 0xC0) != 0x80)
            return 0;
        Code = (Code << 6) | (Byte(At + I) & 0x3F);
    }
    constexpr uint32_t Lowest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Lowest[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        return 0;
    return Length;
}

bool IsBlank(char C) { return C == ' ' || C == '\t'; }

class TParser
{
public:
    TParser(std::string_view Text, const std::string& Source) : Text(Text), Source(Source) {}

    TModelData Run()
    {
        // A byte-order mark is no part of the text.
        if (Text.substr(0, 3) == "\xEF\xBB\xBF")
            Text.remove_prefix(3);
        size_t Start = 0;
        while (Start <= Text.size())
        {
            size_t End = Text.find('\n', Start);
            if (End == std::string_view::npos)
                End = Text.size();
            std::string_view Line = Text.substr(Start, End - Start);
            if (!Line.empty() && Line.back() == '\r')
                Line.remove_suffix(1);
            ++LineNumber;
            ParseLine(Line);
            if (End == Text.size())
                break;
            Start = End + 1;
        }
        if (Current == TPart::None)
            FileFail("the file holds no [model] section");
        if (Current == TPart::Model)
            CheckModelComplete();
        Resolve();
        return std::move(Data);
    }

private:
    [[noreturn]] void FileFail(const std::string& Reason) const { throw AnalysisError(Source + ": " + Reason); }
    [[noreturn]] void LineFail(int Line, const std::string& Reason) const
    {
        throw AnalysisError(Source + ":" + std::to_string(Line) + ": " + Reason);
    }
    [[noreturn]] void Fail(const std::string& Reason) const { LineFail(LineNumber, Reason); }
    // A fault in field Index (0-based) of a line of the current section, named by Names.
    [[noreturn]] void FieldFail(size_t Index, const char* const* Names, const std::string& Reason) const
    {
        Fail(std::string("[") + NameOf(Current) + "] field " + std::to_string(Index + 1) + " (" + Names[Index] +
             "): " + Reason);
    }

    std::vector<TToken> Tokenize(std::string_view Line) const
    {
        std::vector<TToken> Tokens;
        size_t At = 0;
        while (true)
        {
            while (At < Line.size() && IsBlank(Line[At]))
                ++At;
            if (At == Line.size() || Line[At] == '#')
                break;
            TToken Token;
            if (Line[At] == '"')
            {
                Token.Quoted = true;
                ++At;
                bool Closed = false;
                while (At < Line.size())
                {
                    if (Line[At] == '"')
                    {
                        if (At + 1 < Line.size() && Line[At + 1] == '"')
                        {
                            Token.Text += '"';
                            At += 2;
                            continue;
                        }
                        ++At;
                        Closed = true;
                        break;
                    }
                    Token.Text += Line[At++];
                }
                if (!Closed)
                    Fail("a string has no closing quote");
                if (At < Line.size() && !IsBlank(Line[At]) && Line[At] != '#')
                    Fail("a string must be followed by a blank");
            }
            else if (Line[At] == '=')
            {
                Token.Text = "=";
                ++At;
            }
            else
            {
                while (At < Line.size() && !IsBlank(Line[At]) && Line[At] != '#' && Line[At] != '=')
                {
                    if (Line[At] == '"')
                        Fail("a quote inside \"" + Token.Text + "\": strings are written in double quotes");
                    Token.Text += Line[At++];
                }
            }
            Tokens.push_back(std::move(Token));
        }
        return Tokens;
    }

    void ParseLine(std::string_view Line)
    {
        for (size_t At = 0; At < Line.size();)
        {
            const size_t Length = Utf8Length(Line, At);
            if (Length == 0)
                Fail("the line is not UTF-8 text");
            At += Length;
        }
        size_t First = 0;
        while (First < Line.size() && IsBlank(Line[First]))
            ++First;
        if (First < Line.size() && Line[First] == '[')
        {
            Header(Line.substr(First));
            return;
        }
        const std::vector<TToken> Tokens = Tokenize(Line);
        if (Tokens.empty())
            return;
        switch (Current)
        {
        case TPart::None: Fail("the file must begin with [model]");
        case TPart::Model: ModelLine(Tokens); break;
        case TPart::Sections: SectionLine(Tokens); break;
        case TPart::Materials: MaterialLine(Tokens); break;
        case TPart::Bars: BarLine(Tokens); break;
        case TPart::Selection: SelectionLine(Tokens); break;
        case TPart::Cases: CaseLine(Tokens); break;
        case TPart::Forces: ForceLine(Tokens); break;
        }
    }

    void Header(std::string_view Line)
    {
        const size_t Close = Line.find(']');
        if (Close == std::string_view::npos)
            Fail("a section header has no closing ']'");
        if (!Tokenize(Line.substr(Close + 1)).empty())
            Fail("text after the section header");
        const std::string Name(Line.substr(1, Close - 1));
        TPart Part = TPart::None;
        for (const TPartName& Entry : PartNames)
            if (Name == Entry.Name)
                Part = Entry.Part;
        if (Part == TPart::None)
            Fail("unknown section [" + Name + "]");
        if (Current == TPart::None && Part != TPart::Model)
            Fail("the file must begin with [model]");
        if (Current == TPart::Model)
            CheckModelComplete();
        if (!Seen.insert(Part).second)
            Fail("the section [" + Name + "] appears twice");
        Current = Part;
    }

    // "key = value ..." of [model] and [selection]: the values after the sign.
    std::vector<TToken> KeyValues(const std::vector<TToken>& Tokens, std::string& Key) const
    {
        if (Tokens.size() < 2 || Tokens[0].Quoted || Tokens[1].Quoted || Tokens[1].Text != "=")
            Fail(std::string("[") + NameOf(Current) + "] lines are written \"key = value\"");
        Key = Tokens[0].Text;
        return {Tokens.begin() + 2, Tokens.end()};
    }

    void ModelLine(const std::vector<TToken>& Tokens)
    {
        std::string Key;
        const std::vector<TToken> Values = KeyValues(Tokens, Key);
        if (Key != "format" && Key != "units" && Key != "results")
            Fail("[model] has no key \"" + Key + "\"");
        if (!ModelKeys.insert(Key).second)
            Fail("[model] key \"" + Key + "\" appears twice");
        if (Values.size() != 1)
            Fail("[model] " + Key + ": one value expected, " + std::to_string(Values.size()) + " found");
        const TToken& Value = Values[0];
        const char* Names[] = {Key.c_str()};
        if (Key == "format")
        {
            const int Format = Integer(Value, 0, Names);
            if (Format != 1)
                Fail("[model] format " + std::to_string(Format) + " is not supported; this program reads format 1");
        }
        else if (Key == "units")
        {
            if (Value.Quoted || Value.Text != "SI")
                Fail("[model] units \"" + Value.Text + "\" are not supported; the units must be SI (m, N, N·m, Pa)");
        }
        else
        {
            const int Results = Integer(Value, 0, Names);
            if (Results != 0 && Results != 1)
                Fail("[model] results must be 0 or 1");
            Data.Results = Results == 1;
        }
    }

    void CheckModelComplete() const
    {
        for (const char* Key : {"format", "units", "results"})
            if (!ModelKeys.count(Key))
                Fail(std::string("[model] lacks the key \"") + Key + "\"");
    }

    template <size_t N>
    void CheckCount(const std::vector<TToken>& Tokens, const char* const (&Names)[N], size_t Expected) const
    {
        if (Tokens.size() == Expected)
            return;
        std::string List;
        for (size_t I = 0; I < Expected && I < N; ++I)
            List += (I ? ", " : "") + std::string(Names[I]);
        Fail(std::string("[") + NameOf(Current) + "] line has " + std::to_string(Tokens.size()) + " fields, " +
             std::to_string(Expected) + " expected (" + List + ")");
    }

    std::string String(const TToken& Token, size_t Index, const char* const* Names, bool AllowEmpty) const
    {
        if (!Token.Quoted)
            FieldFail(Index, Names, "\"" + Token.Text + "\" must be a string in double quotes");
        if (!AllowEmpty && Token.Text.empty())
            FieldFail(Index, Names, "must not be empty");
        return Token.Text;
    }

    int Integer(const TToken& Token, size_t Index, const char* const* Names) const
    {
        const std::string& T = Token.Text;
        const bool Digits = !T.empty() && T.find_first_not_of("0123456789", T[0] == '-' || T[0] == '+' ? 1 : 0) ==
                                              std::string::npos && T != "-" && T != "+";
        if (Token.Quoted || !Digits)
            FieldFail(Index, Names, "\"" + T + "\" is not a whole number");
        int Value = 0;
        const char* Begin = T.data() + (T[0] == '+' ? 1 : 0);
        const auto [End, Error] = std::from_chars(Begin, T.data() + T.size(), Value);
        if (Error != std::errc() || End != T.data() + T.size())
            FieldFail(Index, Names, "\"" + T + "\" is out of range");
        return Value;
    }

    int Positive(const TToken& Token, size_t Index, const char* const* Names) const
    {
        const int Value = Integer(Token, Index, Names);
        if (Value <= 0)
            FieldFail(Index, Names, "must be a positive number");
        return Value;
    }

    // Digits with an optional sign, one '.' and an exponent; nothing else (no ',', "nan",
    // "inf", hexadecimal), read the same under every locale.
    double Real(const TToken& Token, size_t Index, const char* const* Names) const
    {
        const std::string& T = Token.Text;
        size_t At = 0;
        if (At < T.size() && (T[At] == '+' || T[At] == '-'))
            ++At;
        size_t Mantissa = 0;
        while (At < T.size() && std::isdigit(static_cast<unsigned char>(T[At])))
            ++At, ++Mantissa;
        if (At < T.size() && T[At] == '.')
        {
            ++At;
            while (At < T.size() && std::isdigit(static_cast<unsigned char>(T[At])))
                ++At, ++Mantissa;
        }
        bool Valid = Mantissa > 0;
        if (Valid && At < T.size() && (T[At] == 'e' || T[At] == 'E'))
        {
            ++At;
            if (At < T.size() && (T[At] == '+' || T[At] == '-'))
                ++At;
            size_t Exponent = 0;
            while (At < T.size() && std::isdigit(static_cast<unsigned char>(T[At])))
                ++At, ++Exponent;
            Valid = Exponent > 0;
        }
        if (Token.Quoted || !Valid || At != T.size())
            FieldFail(Index, Names, "\"" + T + "\" is not a number (digits with '.' as the decimal point)");
        double Value = 0.0;
        const char* Begin = T.data() + (T[0] == '+' ? 1 : 0);
        const auto [End, Error] = std::from_chars(Begin, T.data() + T.size(), Value);
        if (Error != std::errc() || End != T.data() + T.size() || !std::isfinite(Value))
            FieldFail(Index, Names, "\"" + T + "\" is out of range");
        return Value;
    }

    double PositiveReal(const TToken& Token, size_t Index, const char* const* Names) const
    {
        const double Value = Real(Token, Index, Names);
        if (!(Value > 0.0))
            FieldFail(Index, Names, "must be greater than 0");
        return Value;
    }

    template <class T> struct TDefined
    {
        T Value;
        int Line;
    };
    static int LineOf(int Line) { return Line; }
    template <class T> static int LineOf(const TDefined<T>& Defined) { return Defined.Line; }

    // Adds what a line defines under Key, the first field of the line; a key defined before
    // names the line it was defined on.
    template <class TMap, class TKey, class TValue>
    void Define(TMap& Map, const TKey& Key, TValue Value, const char* const* Names, const std::string& What)
    {
        const auto [Entry, Added] = Map.try_emplace(Key, std::move(Value));
        if (!Added)
            FieldFail(0, Names, What + " is already defined on line " + std::to_string(LineOf(Entry->second)));
    }

    void SectionLine(const std::vector<TToken>& Tokens)
    {
        CheckCount(Tokens, SectionFields, 6);
        SectionData Section;
        Section.Label = String(Tokens[0], 0, SectionFields, false);
        Section.Type = Integer(Tokens[1], 1, SectionFields);
        Section.H = PositiveReal(Tokens[2], 2, SectionFields);
        Section.B = PositiveReal(Tokens[3], 3, SectionFields);
        Section.Tw = PositiveReal(Tokens[4], 4, SectionFields);
        Section.Tf = PositiveReal(Tokens[5], 5, SectionFields);
        Define(Sections, Section.Label, TDefined<SectionData>{Section, LineNumber}, SectionFields,
               "the section \"" + Section.Label + "\"");
    }

    void MaterialLine(const std::vector<TToken>& Tokens)
    {
        CheckCount(Tokens, MaterialFields, 5);
        MaterialData Material;
        Material.Name = String(Tokens[0], 0, MaterialFields, false);
        Material.Description = String(Tokens[1], 1, MaterialFields, true);
        Material.E = PositiveReal(Tokens[2], 2, MaterialFields);
        Material.Fy = PositiveReal(Tokens[3], 3, MaterialFields);
        Material.Fu = PositiveReal(Tokens[4], 4, MaterialFields);
        Define(Materials, Material.Name, TDefined<MaterialData>{Material, LineNumber}, MaterialFields,
               "the material \"" + Material.Name + "\"");
    }

    void BarLine(const std::vector<TToken>& Tokens)
    {
        CheckCount(Tokens, BarFields, 14);
        TPendingBar Pending;
        Pending.Line = LineNumber;
        BarData& Bar = Pending.Bar;
        Bar.Number = Positive(Tokens[0], 0, BarFields);
        Bar.StartNode = Positive(Tokens[1], 1, BarFields);
        Bar.EndNode = Positive(Tokens[2], 2, BarFields);
        if (Bar.EndNode == Bar.StartNode)
            FieldFail(2, BarFields, "the bar ends at its start node");
        Pending.Section = String(Tokens[3], 3, BarFields, false);
        Pending.Material = String(Tokens[4], 4, BarFields, false);
        for (size_t Axis = 0; Axis < 3; ++Axis)
        {
            const size_t At = 5 + 3 * Axis;
            Bar.Axis[Axis] = {Real(Tokens[At], At, BarFields), Real(Tokens[At + 1], At + 1, BarFields),
                              Real(Tokens[At + 2], At + 2, BarFields)};
            const Vector3& V = Bar.Axis[Axis];
            if (V.X == 0.0 && V.Y == 0.0 && V.Z == 0.0)
                FieldFail(At, BarFields, std::string("the local axis ") + "xyz"[Axis] + " is a zero vector");
        }
        Define(BarLines, Bar.Number, LineNumber, BarFields, "the bar " + std::to_string(Bar.Number));
        PendingBars.push_back(std::move(Pending));
    }

    void SelectionLine(const std::vector<TToken>& Tokens)
    {
        std::string Key;
        const std::vector<TToken> Values = KeyValues(Tokens, Key);
        if (Key != "bars")
            Fail("[selection] has no key \"" + Key + "\"");
        if (SelectionLineNumber != 0)
            Fail("[selection] key \"bars\" appears twice");
        SelectionLineNumber = LineNumber;
        const char* Names[] = {"bars"};
        std::set<int> Selected;
        for (const TToken& Value : Values)
        {
            const int Number = Positive(Value, 0, Names);
            if (!Selected.insert(Number).second)
                Fail("[selection] the bar " + std::to_string(Number) + " is selected twice");
            Data.Selection.push_back(Number);
        }
    }

    void CaseLine(const std::vector<TToken>& Tokens)
    {
        if (Tokens.size() < 2)
            CheckCount(Tokens, CaseFields, 3);
        CaseData Case;
        Case.Number = Positive(Tokens[0], 0, CaseFields);
        Case.Type = Integer(Tokens[1], 1, CaseFields);
        const bool Combination = Case.Type == CaseCombination || Case.Type == CaseCodeCombination;
        if (!Combination && Tokens.size() == 4)
            FieldFail(3, CaseFields, "only a combination (type 1 or 2) has a combination type");
        CheckCount(Tokens, CaseFields, Combination ? 4 : 3);
        Case.Name = String(Tokens[2], 2, CaseFields, true);
        if (Combination)
            Case.CombinationType = Integer(Tokens[3], 3, CaseFields);
        Define(CaseLines, Case.Number, LineNumber, CaseFields, "the case " + std::to_string(Case.Number));
        Data.Cases.push_back(std::move(Case));
    }

    void ForceLine(const std::vector<TToken>& Tokens)
    {
        CheckCount(Tokens, ForceFields, 9);
        TPendingForce Pending;
        Pending.Line = LineNumber;
        Pending.Bar = Positive(Tokens[0], 0, ForceFields);
        Pending.Case = Positive(Tokens[1], 1, ForceFields);
        const double Position = Real(Tokens[2], 2, ForceFields);
        if (Position != BarStart && Position != BarEnd)
            FieldFail(2, ForceFields, "the position must be 0 (start) or 1 (end)");
        Pending.AtEnd = Position == BarEnd;
        double* Values[] = {&Pending.Forces.FX, &Pending.Forces.FY, &Pending.Forces.FZ,
                            &Pending.Forces.MX, &Pending.Forces.MY, &Pending.Forces.MZ};
        for (size_t I = 0; I < 6; ++I)
            *Values[I] = Real(Tokens[3 + I], 3 + I, ForceFields);
        const uint64_t Key = TModelData::ForceKey(Pending.Bar, Pending.Case, Pending.AtEnd);
        const auto [Entry, Added] = ForceLines.try_emplace(Key, LineNumber);
        if (!Added)
            Fail("[forces] the forces of bar " + std::to_string(Pending.Bar) + ", case " +
                 std::to_string(Pending.Case) + " at position " + (Pending.AtEnd ? "1" : "0") +
                 " are already given on line " + std::to_string(Entry->second));
        PendingForces.push_back(Pending);
    }

    // Every reference names something the file defines.
    void Resolve()
    {
        for (TPendingBar& Pending : PendingBars)
        {
            const auto Section = Sections.find(Pending.Section);
            if (Section == Sections.end())
                LineFail(Pending.Line, "[bars] field 4 (section): unknown section \"" + Pending.Section + "\"");
            const auto Material = Materials.find(Pending.Material);
            if (Material == Materials.end())
                LineFail(Pending.Line, "[bars] field 5 (material): unknown material \"" + Pending.Material + "\"");
            Pending.Bar.Section = Section->second.Value;
            Pending.Bar.Material = Material->second.Value;
            Data.Bars.emplace(Pending.Bar.Number, std::move(Pending.Bar));
        }
        for (const int Number : Data.Selection)
            if (!Data.Bars.count(Number))
                LineFail(SelectionLineNumber, "[selection] field 1 (bars): unknown bar " + std::to_string(Number));
        for (const TPendingForce& Pending : PendingForces)
        {
            if (!Data.Bars.count(Pending.Bar))
                LineFail(Pending.Line, "[forces] field 1 (bar): unknown bar " + std::to_string(Pending.Bar));
            if (!CaseLines.count(Pending.Case))
                LineFail(Pending.Line, "[forces] field 2 (case): unknown case " + std::to_string(Pending.Case));
            Data.Forces.emplace(TModelData::ForceKey(Pending.Bar, Pending.Case, Pending.AtEnd), Pending.Forces);
        }
    }

    struct TPendingBar
    {
        BarData Bar;
        std::string Section;
        std::string Material;
        int Line = 0;
    };
    struct TPendingForce
    {
        int Bar = 0;
        int Case = 0;
        bool AtEnd = false;
        BarForces Forces;
        int Line = 0;
    };

    std::string_view Text;
    const std::string& Source;
    int LineNumber = 0;
    TPart Current = TPart::None;
    std::set<TPart> Seen;
    std::set<std::string> ModelKeys;
    std::unordered_map<std::string, TDefined<SectionData>> Sections;
    std::unordered_map<std::string, TDefined<MaterialData>> Materials;
    std::unordered_map<int, int> BarLines;
    std::unordered_map<int, int> CaseLines;
    std::unordered_map<uint64_t, int> ForceLines;
    std::vector<TPendingBar> PendingBars;
    std::vector<TPendingForce> PendingForces;
    int SelectionLineNumber = 0;
    TModelData Data;
};

std::string PositionText(double Position)
{
    if (Position == BarStart)
        return "0";
    if (Position == BarEnd)
        return "1";
    std::ostringstream Out;
    Out.imbue(std::locale::classic());
    Out << Position;
    return Out.str();
}

} // namespace

uint64_t TModelData::ForceKey(int Bar, int Case, bool AtEnd)
{
    // Bar and case numbers are positive 31-bit numbers: 31 bits each and one for the end.
    return (static_cast<uint64_t>(static_cast<uint32_t>(Bar)) << 32) | (static_cast<uint64_t>(static_cast<uint32_t>(Case)) << 1) |
           (AtEnd ? 1u : 0u);
}

TModelData ParseModel(std::string_view Text, const std::string& Source)
{
    return TParser(Text, Source).Run();
}

TModelData ReadModelFile(const fs::path& File)
{
    const std::string Source = File.string();
    std::error_code Code;
    const fs::file_status Status = fs::status(File, Code);
    if (Code || !fs::exists(Status))
        throw AnalysisError(Source + ": the file does not exist");
    if (!fs::is_regular_file(Status))
        throw AnalysisError(Source + ": this is not a file");
    std::ifstream In(File, std::ios::binary);
    if (!In)
        throw AnalysisError(Source + ": the file cannot be read: " + std::strerror(errno));
    std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    if (In.bad())
        throw AnalysisError(Source + ": the file cannot be read");
    if (Text.empty())
        throw AnalysisError(Source + ": the file is empty");
    return ParseModel(Text, Source);
}

TModelFileProject::TModelFileProject(fs::path File) : Path(std::move(File)) {}

void TModelFileProject::Refresh()
{
    std::error_code Code;
    // The time is taken before the read: a change while reading is seen at the next refresh.
    const fs::file_time_type Time = fs::last_write_time(Path, Code);
    if (Data && !Code && LoadedTime && *LoadedTime == Time)
        return;
    TModelData Fresh = ReadModelFile(Path);
    Data = std::move(Fresh);
    LoadedTime = Time;
    ++Loads;
}

const TModelData& TModelFileProject::Model()
{
    if (!Data)
        Refresh();
    return *Data;
}

bool TModelFileProject::ResultsAvailable()
{
    return Model().Results;
}

std::vector<int> TModelFileProject::SelectedBars()
{
    return Model().Selection;
}

BarData TModelFileProject::Bar(int Number)
{
    const TModelData& M = Model();
    const auto Found = M.Bars.find(Number);
    if (Found == M.Bars.end())
        throw AnalysisError(Path.string() + ": the model has no bar " + std::to_string(Number));
    return Found->second;
}

std::vector<CaseData> TModelFileProject::Cases()
{
    return Model().Cases;
}

BarForces TModelFileProject::Forces(int Bar, int Case, double Position)
{
    const TModelData& M = Model();
    const std::string Where = "bar " + std::to_string(Bar) + ", case " + std::to_string(Case) + ", position " +
                              PositionText(Position);
    if (Position != BarStart && Position != BarEnd)
        throw AnalysisError(Path.string() + ": forces are given at positions 0 and 1 only (" + Where + ")");
    if (Bar <= 0 || Case <= 0)
        throw AnalysisError(Path.string() + ": the model has no forces of " + Where);
    const auto Found = M.Forces.find(TModelData::ForceKey(Bar, Case, Position == BarEnd));
    if (Found == M.Forces.end())
        throw AnalysisError(Path.string() + ": the model has no forces of " + Where);
    return Found->second;
}

std::string TModelFileProject::Units()
{
    Model();
    return "SI";
}

IAnalysisProject& TModelFileApplication::Project()
{
    Model.Refresh();
    return Model;
}

AnalysisFactory ModelFileFactory()
{
    return [](const fs::path& File) { return std::make_unique<TModelFileApplication>(File); };
}

} // namespace analysis
