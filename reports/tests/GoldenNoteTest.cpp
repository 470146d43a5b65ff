// The whole page, byte for byte. data/Note.html was written once by this writer and then read
// line by line against the layout it must have: the head with its two-blank body line and the
// "tittle" class, Polish letters as ISO-8859-2 bytes, Greek and other signs as numeric
// entities, every status colour on its row, the open first row of the title table, CR LF.
#include <clocale>
#include <cstdlib>
#include <limits>

#include "Global.h"
#include "NoteFixture.h"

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

} // namespace

class GoldenNoteTest : public TNoteFixture
{
protected:
    void SetUp() override
    {
        TNoteFixture::SetUp();
        NoteStringsLib = LoadResourceLibrary("VedoFixture.dll", ProgramFolder());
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
    THTMLNote Note("VedoBmp");
    WriteSequence(Note);
    Note.EndDocument();
    ExpectGolden("first run");

    // The report written again from a fresh head, as the report skeleton restarts it: the old
    // anchors stay, the counters start over, the bytes are the same.
    Note.Lines.clear();
    Note.BeginDocument();
    WriteSequence(Note);
    Note.EndDocument();
    ExpectGolden("second run");
    EXPECT_EQ(Note.Anchors.size(), 2u);
}

TEST_F(GoldenNoteTest, PolishLocaleChangesNoByte)
{
    const std::string Previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) GTEST_SKIP() << "the locale pl_PL.UTF-8 is not installed";
    THTMLNote Note("VedoBmp");
    WriteSequence(Note);
    Note.EndDocument();
    std::setlocale(LC_ALL, Previous.c_str());
    ExpectGolden("under pl_PL.UTF-8");
}
