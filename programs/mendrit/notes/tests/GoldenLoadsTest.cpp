// The loads section of the default PN-90 splice in category B, byte for byte as the page
// holds it (ISO-8859-2, the real string module), against a reviewed file.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MendritNoteFixture.h"
#include "ResourceLibrary.h"

namespace {

std::string ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

class MendritGoldenLoads : public TMendritNoteFixture
{
};

TEST_F(MendritGoldenLoads, DefaultSpliceInCategoryB)
{
    NoteStringsLib = LoadResourceModule(std::filesystem::current_path() / "VedoStrPL.so");
    TMendritPN90 S;
    S.Category = 1;
    S.SpliceLoads().NdCaseName = "Kombinacja 1";
    S.SpliceLoads().NkCaseName = "Obciążenia charakterystyczne";
    TMendritNotePN90 N(S, false, false, false);
    N.Note.Lines.clear(); // the document head: only the section is compared
    N.WriteLoads();
    N.SaveNote();
    const std::string Page = ReadBytes(NotesDir / "Note.html");
    const std::filesystem::path Golden = std::filesystem::path(MENDRIT_NOTES_TEST_DATA_DIR) / "LoadsPN90.html";
    EXPECT_EQ(Page, ReadBytes(Golden));
}

} // namespace
