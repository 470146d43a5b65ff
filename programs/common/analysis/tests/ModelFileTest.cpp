// The model file reader: the shipped sample read into the model's records, every rule of the
// format broken once, and the reload when the file changes.
#include <gtest/gtest.h>

#include <chrono>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ModelFile.h"

namespace fs = std::filesystem;
using namespace analysis;

namespace {

const fs::path SampleFile = fs::path(VEDO_ANALYSIS_TEST_DATA) / "Sample.vam";

// A small valid model; the bad-input table changes one thing in it. Line numbers matter.
const std::string Base = "[model]\n"                                             // 1
                         "format = 1\n"                                          // 2
                         "units = SI\n"                                          // 3
                         "results = 1\n"                                         // 4
                         "[sections]\n"                                          // 5
                         "\"IPE 300\" 20 0.3 0.15 0.0071 0.0107\n"               // 6
                         "[materials]\n"                                         // 7
                         "\"S 235\" \"fd\" 2.1e11 235e6 360e6\n"                 // 8
                         "[bars]\n"                                              // 9
                         "12 6 7 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n"      // 10
                         "13 7 8 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1\n"      // 11
                         "[selection]\n"                                         // 12
                         "bars = 12 13\n"                                        // 13
                         "[cases]\n"                                             // 14
                         "1 0 \"DL\"\n"                                          // 15
                         "2 1 \"ULS1\" 0\n"                                      // 16
                         "[forces]\n"                                            // 17
                         "12 1 1 1000 0 -5000 0 -2500 0\n"                       // 18
                         "13 1 0 1000 0 -4000 0 -2500 0\n";                      // 19

std::string Replaced(const std::string& Find, const std::string& Replace)
{
    std::string Text = Base;
    const size_t At = Text.find(Find);
    EXPECT_NE(At, std::string::npos) << Find;
    if (At != std::string::npos)
        Text.replace(At, Find.size(), Replace);
    return Text;
}

std::string ErrorOf(const std::string& Text)
{
    try
    {
        ParseModel(Text, "m.vam");
    }
    catch (const AnalysisError& Error)
    {
        return Error.what();
    }
    return "(no error)";
}

void Write(const fs::path& File, const std::string& Text)
{
    std::ofstream Out(File, std::ios::binary | std::ios::trunc);
    Out << Text;
}

class TTempFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() /
                 ("vedo-analysis-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override
    {
        std::error_code Code;
        fs::permissions(Folder / "locked.vam", fs::perms::owner_all, Code);
        fs::remove_all(Folder, Code);
    }
    fs::path Folder;
};

} // namespace

TEST(ModelFile, SampleReadsIntoBarsCasesAndForces)
{
    const TModelData Model = ReadModelFile(SampleFile);
    EXPECT_TRUE(Model.Results);
    EXPECT_EQ(Model.Selection, (std::vector<int>{12, 13}));

    TModelFileProject Project(SampleFile);
    const BarData Bar = Project.Bar(12);
    EXPECT_EQ(Bar.Number, 12);
    EXPECT_EQ(Bar.StartNode, 6);
    EXPECT_EQ(Bar.EndNode, 7);
    EXPECT_EQ(Bar.Axis[0], (Vector3{1, 0, 0}));
    EXPECT_EQ(Bar.Axis[1], (Vector3{0, 1, 0}));
    EXPECT_EQ(Bar.Axis[2], (Vector3{0, 0, 1}));
    EXPECT_EQ(Bar.Section, (SectionData{"IPE 300", 20, 0.3, 0.15, 0.0071, 0.0107}));
    EXPECT_EQ(Bar.Material, (MaterialData{"S 235", "steel fd", 2.1e11, 235e6, 360e6}));
    EXPECT_EQ(Project.Bar(13).StartNode, 7);
    EXPECT_EQ(Project.Bar(13).EndNode, 8);

    const std::vector<CaseData> Cases = Project.Cases();
    ASSERT_EQ(Cases.size(), 3u);
    EXPECT_EQ(Cases[0], (CaseData{1, CaseSimple, "DL", std::nullopt}));
    EXPECT_EQ(Cases[1], (CaseData{2, CaseCombination, "ULS1", CombinationUls}));
    EXPECT_EQ(Cases[2], (CaseData{3, CaseCombination, "SLS1", CombinationSls}));

    // The first, third and fifth value of the record: axial force, shear force, moment.
    const BarForces Forces = Project.Forces(12, 1, BarEnd);
    EXPECT_EQ(Forces.FX, 1000.0);
    EXPECT_EQ(Forces.FZ, -5000.0);
    EXPECT_EQ(Forces.MY, -2500.0);
    EXPECT_EQ(Project.Forces(13, 2, BarStart).FX, 1350.0);
    EXPECT_EQ(Project.Units(), "SI");
    EXPECT_TRUE(Project.ResultsAvailable());
    EXPECT_EQ(Project.LoadCount(), 1);
}

TEST(ModelFile, ResultsFlagAndTheSyntaxOfStringsCommentsAndLineEnds)
{
    EXPECT_TRUE(ParseModel(Base, "m.vam").Results);
    EXPECT_FALSE(ParseModel(Replaced("results = 1", "results = 0"), "m.vam").Results);

    // A byte-order mark, CRLF line ends, '#' and doubled quotes inside strings, a comment
    // behind a value, blanks around '=' left out, a leading '+' and an exponent.
    std::string Text = "\xEF\xBB\xBF" + Replaced("\"S 235\" \"fd\" 2.1e11 235e6 360e6",
                                                "\"S 235\" \"fd # \"\"x\"\"\" +2.1E+11 235e6 360e6 # E, f_y, f_u");
    Text.replace(Text.find("format = 1"), 10, "format=1");
    std::string Crlf;
    for (const char C : Text)
        Crlf += C == '\n' ? std::string("\r\n") : std::string(1, C);
    const TModelData Model = ParseModel(Crlf, "m.vam");
    EXPECT_EQ(Model.Bars.at(12).Material.Description, "fd # \"x\"");
    EXPECT_EQ(Model.Bars.at(12).Material.E, 2.1e11);
}

TEST(ModelFile, NumbersReadTheSameUnderACommaLocale)
{
    const std::string Previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8"))
        GTEST_SKIP() << "the Polish locale is not installed";
    const TModelData Model = ParseModel(Base, "m.vam");
    std::setlocale(LC_ALL, Previous.c_str());
    EXPECT_EQ(Model.Bars.at(12).Section.Tw, 0.0071);
    EXPECT_EQ(ErrorOf(Replaced("0.15", "0,15")).find("m.vam:6:"), 0u);
}

TEST(ModelFile, EveryBrokenRuleNamesItsLineAndField)
{
    struct TCase
    {
        const char* Rule;
        std::string Find, Replace;
        int Line;
        std::string Reason;
    };
    const TCase Cases[] = {
        {"no [model]", "[model]\nformat = 1\nunits = SI\nresults = 1\n", "", 1, "must begin with [model]"},
        {"[model] not first", "[model]\n", "[cases]\n[model]\n", 1, "must begin with [model]"},
        {"a value before [model]", "[model]\n", "format = 1\n[model]\n", 1, "must begin with [model]"},
        {"format 2", "format = 1", "format = 2", 2, "format 2 is not supported"},
        {"units other than SI", "units = SI", "units = kN", 3, "units \"kN\" are not supported"},
        {"[model] incomplete", "results = 1\n", "", 4, "[model] lacks the key \"results\""},
        {"unknown [model] key", "units = SI\n", "units = SI\nunit = SI\n", 4, "[model] has no key \"unit\""},
        {"results 2", "results = 1", "results = 2", 4, "results must be 0 or 1"},
        {"a duplicate bar", "13 7 8", "12 7 8", 11, "field 1 (number): the bar 12 is already defined on line 10"},
        {"a duplicate case", "2 1 \"ULS1\" 0", "1 1 \"ULS1\" 0", 16, "the case 1 is already defined on line 15"},
        {"a duplicate section", "[materials]", "\"IPE 300\" 20 0.3 0.15 0.0071 0.0107\n[materials]", 7,
         "the section \"IPE 300\" is already defined on line 6"},
        {"an unknown section", "13 7 8 \"IPE 300\"", "13 7 8 \"IPE 330\"", 11,
         "field 4 (section): unknown section \"IPE 330\""},
        {"an unknown material", "13 7 8 \"IPE 300\" \"S 235\"", "13 7 8 \"IPE 300\" \"S 355\"", 11,
         "field 5 (material): unknown material \"S 355\""},
        {"a wrong field count", "13 7 8 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0 1", "13 7 8 \"IPE 300\" \"S 235\" 1 0 0 0 1 0 0 0",
         11, "[bars] line has 13 fields, 14 expected"},
        {"a combination type on a simple case", "1 0 \"DL\"", "1 0 \"DL\" 0", 15,
         "field 4 (combination type): only a combination"},
        {"a combination without its type", "2 1 \"ULS1\" 0", "2 1 \"ULS1\"", 16, "3 fields, 4 expected"},
        {"position 0.5", "13 1 0 1000", "13 1 0.5 1000", 19, "field 3 (position): the position must be 0"},
        {"a duplicate force line", "13 1 0 1000 0 -4000", "12 1 1 1000 0 -4000", 19,
         "the forces of bar 12, case 1 at position 1 are already given on line 18"},
        {"a decimal comma", "0.15", "1,5", 6, "field 4 (b): \"1,5\" is not a number"},
        {"nan", "12 1 1 1000", "12 1 1 nan", 18, "field 4 (FX): \"nan\" is not a number"},
        {"inf", "235e6", "inf", 8, "field 4 (f_y): \"inf\" is not a number"},
        {"hexadecimal", "2.1e11", "0x1p37", 8, "field 3 (E): \"0x1p37\" is not a number"},
        {"a number past the range", "360e6", "1e999", 8, "field 5 (f_u): \"1e999\" is out of range"},
        {"a quoted number", "2.1e11", "\"2.1e11\"", 8, "field 3 (E): \"2.1e11\" is not a number"},
        {"a string without its closing quote", "\"DL\"", "\"DL", 15, "a string has no closing quote"},
        {"a string without quotes", "\"DL\"", "DL", 15, "field 3 (name): \"DL\" must be a string in double quotes"},
        {"text glued to a string", "\"DL\"", "\"DL\"x", 15, "a string must be followed by a blank"},
        {"an unknown section header", "[selection]", "[selektion]", 12, "unknown section [selektion]"},
        {"a section header twice", "[forces]", "[cases]", 17, "the section [cases] appears twice"},
        {"an unknown selected bar", "bars = 12 13", "bars = 12 14", 13, "unknown bar 14"},
        {"a bar selected twice", "bars = 12 13", "bars = 12 12", 13, "the bar 12 is selected twice"},
        {"forces of an unknown bar", "13 1 0 1000", "14 1 0 1000", 19, "field 1 (bar): unknown bar 14"},
        {"forces of an unknown case", "13 1 0 1000", "13 3 0 1000", 19, "field 2 (case): unknown case 3"},
        {"a zero dimension", "0.0071", "0", 6, "field 5 (t_w): must be greater than 0"},
        {"a bar on one node", "13 7 8", "13 7 7", 11, "field 3 (end node): the bar ends at its start node"},
        {"a zero axis", "13 7 8 \"IPE 300\" \"S 235\" 1 0 0", "13 7 8 \"IPE 300\" \"S 235\" 0 0 0", 11,
         "field 6 (axis x X): the local axis x is a zero vector"},
        {"text that is not UTF-8", "\"DL\"", "\"D\xFF\"", 15, "the line is not UTF-8 text"},
    };
    ASSERT_EQ(ErrorOf(Base), "(no error)");
    for (const TCase& Case : Cases)
    {
        const std::string Error = ErrorOf(Replaced(Case.Find, Case.Replace));
        EXPECT_EQ(Error.rfind("m.vam:" + std::to_string(Case.Line) + ": ", 0), 0u) << Case.Rule << ": " << Error;
        EXPECT_NE(Error.find(Case.Reason), std::string::npos) << Case.Rule << ": " << Error;
    }
}

TEST_F(TTempFolder, FilesThatCannotBeReadAreNamed)
{
    Write(Folder / "empty.vam", "");
    Write(Folder / "comments.vam", "# nothing\n\n");
    fs::create_directories(Folder / "folder.vam");
    const std::pair<fs::path, std::string> Cases[] = {
        {Folder / "missing.vam", "the file does not exist"},
        {Folder / "folder.vam", "this is not a file"},
        {Folder / "empty.vam", "the file is empty"},
        {Folder / "comments.vam", "the file holds no [model] section"},
    };
    for (const auto& [File, Reason] : Cases)
    {
        try
        {
            ReadModelFile(File);
            ADD_FAILURE() << File << " was read";
        }
        catch (const AnalysisError& Error)
        {
            EXPECT_EQ(std::string(Error.what()), File.string() + ": " + Reason);
        }
    }
    if (::geteuid() != 0)
    {
        Write(Folder / "locked.vam", Base);
        fs::permissions(Folder / "locked.vam", fs::perms::none);
        EXPECT_THROW(ReadModelFile(Folder / "locked.vam"), AnalysisError);
    }
}

TEST(ModelFile, QueriesOfWhatTheModelLacksNameBarCaseAndPosition)
{
    TModelFileProject Project(SampleFile);
    auto Message = [](auto&& Query) {
        try
        {
            Query();
        }
        catch (const AnalysisError& Error)
        {
            return std::string(Error.what());
        }
        return std::string("(no error)");
    };
    EXPECT_NE(Message([&] { Project.Bar(14); }).find("no bar 14"), std::string::npos);
    EXPECT_NE(Message([&] { Project.Forces(12, 4, BarEnd); }).find("no forces of bar 12, case 4, position 1"),
              std::string::npos);
    EXPECT_NE(Message([&] { Project.Forces(14, 1, BarStart); }).find("no forces of bar 14, case 1, position 0"),
              std::string::npos);
    EXPECT_NE(Message([&] { Project.Forces(12, 1, 0.5); }).find("bar 12, case 1, position 0.5"), std::string::npos);
}

TEST_F(TTempFolder, TheFileIsReadAgainOnlyWhenItChanged)
{
    const fs::path File = Folder / "live.vam";
    Write(File, Base);
    TModelFileApplication Application(File);
    EXPECT_EQ(Application.Project().Forces(12, 1, BarEnd).FX, 1000.0);
    Application.Project();
    EXPECT_EQ(Application.FileProject().LoadCount(), 1);

    // Edited between "Dane" and "Oblicz": a new modification time.
    const auto Edited = fs::last_write_time(File) + std::chrono::seconds(2);
    Write(File, Replaced("12 1 1 1000", "12 1 1 1200"));
    fs::last_write_time(File, Edited);
    EXPECT_EQ(Application.Project().Forces(12, 1, BarEnd).FX, 1200.0);
    EXPECT_EQ(Application.FileProject().LoadCount(), 2);

    // A broken edit: one error, and the model of the last load stays usable.
    Write(File, Replaced("format = 1", "format = 2"));
    fs::last_write_time(File, Edited + std::chrono::seconds(2));
    EXPECT_THROW(Application.Project(), AnalysisError);
    EXPECT_EQ(Application.FileProject().Forces(12, 1, BarEnd).FX, 1200.0);
    EXPECT_EQ(Application.FileProject().LoadCount(), 2);

    // A removed file is an error too, not the old model passed off as current.
    fs::remove(File);
    EXPECT_THROW(Application.Project(), AnalysisError);
}
