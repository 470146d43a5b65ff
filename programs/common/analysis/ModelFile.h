// The model file of the analysis program (".vam", format 1): a plain UTF-8 text that holds
// one structural model with its selection, load cases and bar-end forces. It is read and
// checked whole; any fault names the file, the line and the field, and nothing of such a file
// is used.
//
//   # a comment (outside double quotes), blank lines are ignored
//   [model]                      first; every key once
//   format = 1
//   units = SI                   m, N, N·m, Pa
//   results = 1                  0: the model holds no current results
//   [sections]                   label, type, h, b, t_w, t_f (type 94: by its dimensions)
//   "IPE 300" 20 0.3 0.15 0.0071 0.0107
//   [materials]                  name, description, E, f_y, f_u
//   "S 235" "fd" 210e9 235e6 360e6
//   [bars]                       number, start node, end node, section, material, axes x, y, z
//   12 6 7 "IPE 300" "S 235" 1 0 0 0 1 0 0 0 1
//   [selection]
//   bars = 12 13                 in the order of selection
//   [cases]                      number, type, name and, for types 1 and 2, the combination type
//   1 0 "DL"
//   2 1 "ULS1" 0
//   [forces]                     bar, case, position 0 or 1, FX FY FZ MX MY MZ
//   12 1 1 1000 0 -5000 0 -2500 0
//
// Fields are separated by blanks; strings are in double quotes, a quote inside written twice;
// numbers use '.' only and must be finite. The sections after [model] come in any order,
// each once; a reference may name something defined further down.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Analysis.h"

namespace analysis {

// What a model file holds, every reference resolved.
struct TModelData
{
    bool Results = false;
    std::vector<int> Selection;
    std::vector<CaseData> Cases;
    std::unordered_map<int, BarData> Bars;
    // Keyed by ForceKey.
    std::unordered_map<uint64_t, BarForces> Forces;

    static uint64_t ForceKey(int Bar, int Case, bool AtEnd);
};

// Parses the text of a model file; Source names the file in the messages ("Source:line:
// reason"). Throws AnalysisError.
TModelData ParseModel(std::string_view Text, const std::string& Source);

// Reads and parses File. A file that is missing, no regular file, unreadable or empty throws
// AnalysisError naming it.
TModelData ReadModelFile(const std::filesystem::path& File);

// The model of one file as the analysis program's open project.
class TModelFileProject : public IAnalysisProject
{
public:
    explicit TModelFileProject(std::filesystem::path File);

    // Loads the file when it has not been loaded yet or its modification time differs from
    // that of the last load. A file that cannot be read or parsed throws AnalysisError and
    // the model of the last load stays as it was.
    void Refresh();
    // How often the file was loaded successfully.
    int LoadCount() const { return Loads; }
    const std::filesystem::path& File() const { return Path; }

    bool ResultsAvailable() override;
    std::vector<int> SelectedBars() override;
    BarData Bar(int Number) override;
    std::vector<CaseData> Cases() override;
    BarForces Forces(int Bar, int Case, double Position) override;
    std::string Units() override;

private:
    // The model of the last load; the first query loads it.
    const TModelData& Model();

    std::filesystem::path Path;
    std::optional<std::filesystem::file_time_type> LoadedTime;
    std::optional<TModelData> Data;
    int Loads = 0;
};

// The analysis program over one model file: each Project() reads the file again when it
// changed since the last load.
class TModelFileApplication : public IAnalysisApplication
{
public:
    explicit TModelFileApplication(std::filesystem::path File) : Model(std::move(File)) {}
    IAnalysisProject& Project() override;
    TModelFileProject& FileProject() { return Model; }

private:
    TModelFileProject Model;
};

// The factory the programs hand to their import frames.
AnalysisFactory ModelFileFactory();

} // namespace analysis
