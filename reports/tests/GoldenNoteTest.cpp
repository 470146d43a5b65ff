// The whole page, byte for byte. data/Note.html was written once by this writer and then read
// line by line against the layout it must have: the head with its two-blank body line and the
// "tittle" class, Polish letters as ISO-8859-2 bytes, Greek and other signs as numeric
// entities, every status colour on its row, the open first row of the title table, CR LF; then
// one table of each kind the report skeleton shares between the programs.
#include <clocale>
#include <cstdlib>
#include <limits>

#include "BoltsGroup.h"
#include "ConnectionNote.h"
#include "Global.h"
#include "NoteFixture.h"
#include "Plate.h"
#include "Profile.h"

namespace fs = std::filesystem;

namespace {

void WriteSequence(THTMLNote& Note)
{
    Note.AddHeading(1, 104); // before any chapter: no anchor
    Note.AddChapterRes(100);
    Note.AddTextRes(1);
    Note.AddBoldText("Łódź");
    Note.AddUnderlinedTextRes(2);
    Note.AddHeading(2, 101);
    Note.AddFormulaRes(105);
    Note.AddFormula("@t{v,Ed} = V{Ed} / A{s} @Ł f{^2} @Ö3 @Ą");
    Note.AddCheck("Nośność na ścinanie", qForce, 45000, 90000, 0.5, false, false);
    Note.AddCheck("Docisk", qForce, -150000, 90000, 1.667, true, false);
    Note.AddCheck("Rozciąganie", qForce, 0, 0, std::numeric_limits<double>::quiet_NaN(), false, false);
    Note.AddLimitCheck("e{1}/d{0}", 1.3, 1.2, 1.5);
    Note.AddCheckRow("Informacja", "", "", 3);
    Note.AddCheckRow("Uwaga", "", "", 4);
    Note.AddDataRow("F{v,Ed}", qForce, 45000, 102, "");
    Note.AddDataTextRow("n", "2 × 3", qCount, 102, "");
    Note.AddResultRow("A{s}", qArea, 157, 103, "[3.6.1]");
    Note.AddTableRow(EscapeHtml("Profil <użytkownika> \"A&B\""), "", "", "", "");
    Note.AddWarningRow(7, "e{1} @< 1.2d{0}", "40 @< 1.2·22");
    Note.AddImage(SaveResourceBitmap("VedoBmp", 500));
    Note.AddBreak();
    Note.AddMinimumTable(441, "e{min}", {"e{1}", "e{2}"}, {40, 35});
    Note.AddEdgeMinimumTable(441, {"e{1}"}, {45}, {"e{2}", "e{2}'"}, {30, 32});
    Note.AddTitleTable("Vedo", 104, 441, 1.0, "PN-90/B-03200");
}

class TGoldenReport : public TConnectionNote
{
public:
    TGoldenReport() : TConnectionNote(false, false, false) {}
    void WriteHeader() override { Note.AddTitleTable("Vedo", 104, 441, 0.5, "EN 1993-1-8"); }
    void WriteDrawing() override { Note.AddImage(""); }
};

// The skeleton's tables: project information with a logo, a member, its section, a stiffener
// with its corner cut, a PN-90 bolt group in full and the four force lines.
void WriteSkeleton(TGoldenReport& Report)
{
    ProjectInfo.Office = "Biuro „Stal & Spółka”";
    ProjectInfo.Investor = "Gmina Łódź";
    ProjectInfo.ProjectName = "Hala <B>";
    ProjectInfo.Designer = "inż. Żaneta Ćwik";
    ProjectInfo.Verified = "";
    ProjectInfo.LogoExist = true;
    ProjectInfo.Logo = "Logo.png";
    Report.WriteProjectInfo();
    Report.WriteData();

    TProfilePN90 Beam; // IPE 270 of St3SX, the defaults
    Beam.Name = "IPE 270";
    Report.WriteElementTable("Belka", Beam);
    Report.WriteSectionTableRes(100, "b", Beam);

    TStiffEC3 Stiff;
    Report.WritePlateTable(101, Stiff, "s", 387);

    TBoltsGroupPN90 Group;
    Report.WriteBoltData(Group);

    Report.WriteLoads();
    Report.WriteForces("N{Ed}", "V{Ed}", 12500, 40000, 3e6, 75, "M{Ed}", 2);
}

// The report strings the fixture module lacks come from a small table after it.
class TFixtureWithSkeletonStrings : public TResourceLibrary
{
public:
    explicit TFixtureWithSkeletonStrings(std::unique_ptr<TResourceLibrary> AFixture) : Fixture(std::move(AFixture))
    {
        Extra.Strings = {{25, "Dane"},        {27, "Obciążenia"},   {29, "Materiał"},     {42, "Klasa śrub"},
                         {43, "Średnica"},    {44, "Otwór"},        {45, "Granica"},      {46, "Pole czynne"},
                         {47, "Pole"},        {48, "Kolumny"},      {49, "Rzędy"},        {50, "Rozstaw"},
                         {51, "Rozstaw 3"},   {52, "Od brzegu"},    {53, "Od czoła"},     {54, "Siła podłużna"},
                         {55, "Siła poprzeczna"}, {68, "Moment"},   {216, "Wytrzymałość"}, {240, "Gatunek"},
                         {242, "Biuro"},      {243, "Inwestor"},    {244, "Obiekt"},      {246, "Projektował"},
                         {247, "Sprawdził"}};
    }
    std::string Name() const override { return Fixture->Name(); }
    std::optional<std::string> String(uint32_t Id) const override
    {
        auto Text = Fixture->String(Id);
        return Text ? Text : Extra.String(Id);
    }
    std::optional<std::vector<uint8_t>> Picture(uint32_t Id) const override { return Fixture->Picture(Id); }

private:
    std::unique_ptr<TResourceLibrary> Fixture;
    TMemoryLibrary Extra;
};

} // namespace

class GoldenNoteTest : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        NoteStringsLib = std::make_unique<TFixtureWithSkeletonStrings>(
            LoadResourceLibrary("VedoFixture.dll", ProgramFolder()));
        auto* Pictures = static_cast<TMemoryLibrary*>(BitmapLib.get());
        for (const uint16_t Id : {387, 478})
            Pictures->Pictures[Id] = PictureBytes(Id);
    }

    void ExpectGolden(const std::string& What)
    {
        const char* Data = std::getenv("VEDO_TEST_DATA");
        ASSERT_NE(Data, nullptr) << "VEDO_TEST_DATA is not set";
        const std::string Expected = ReadFile(fs::path(Data) / "Note.html");
        const std::string Actual = ReadFile(NotesDir / "Note.html");
        if (Actual != Expected) {
            const fs::path Kept = fs::temp_directory_path() / "vedo-golden-Note.html";
            fs::copy_file(NotesDir / "Note.html", Kept, fs::copy_options::overwrite_existing);
            ADD_FAILURE() << What << ": the page differs from data/Note.html; it was kept as " << Kept;
        }
    }
};

TEST_F(GoldenNoteTest, PageMatchesTheCheckedInBytes)
{
    TGoldenReport Report;
    WriteSequence(Report.Note);
    WriteSkeleton(Report);
    Report.SaveNote();
    ExpectGolden("first run");
    EXPECT_TRUE(Warnings.empty());

    // The report written again from a fresh head, as the status dialog restarts it: the old
    // anchors stay, the counters start over, the bytes are the same.
    Report.RestartDocument();
    WriteSequence(Report.Note);
    WriteSkeleton(Report);
    Report.SaveNote();
    ExpectGolden("second run");
    EXPECT_EQ(Report.Note.Anchors.size(), 2u);
}

TEST_F(GoldenNoteTest, PolishLocaleChangesNoByte)
{
    const std::string Previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) GTEST_SKIP() << "the locale pl_PL.UTF-8 is not installed";
    TGoldenReport Report;
    WriteSequence(Report.Note);
    WriteSkeleton(Report);
    Report.SaveNote();
    std::setlocale(LC_ALL, Previous.c_str());
    ExpectGolden("under pl_PL.UTF-8");
}
