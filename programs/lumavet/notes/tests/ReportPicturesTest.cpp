// Every picture and report string the beam-plate reports refer to is in the real modules: each
// connection type, category and form of both codes is calculated and its report written with
// the built VedoBmp and VedoStrPL modules, and every "has no picture" warning is collected.
#include "LumavetNoteFixture.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "Global.h"

namespace
{

class LumavetReportPictures : public TLumavetNoteFixture
{
protected:
    void SetUp() override
    {
        TLumavetNoteFixture::SetUp();
        const std::filesystem::path Folder = std::filesystem::current_path();
        NoteStringsLib = LoadResourceModule(Folder / "VedoStrPL.so");
        BitmapLib = LoadResourceModule(Folder / "VedoBmp.so");
    }

    template <class TCode, class TReport> int WriteEveryReport()
    {
        int Written = 0;
        for (const uint8_t Type : {ctGirderWeb, ctColumnFlange, ctColumnWeb})
            for (const uint8_t Category : {0, 1, 2})
                for (const bool Short : {false, true}) {
                    auto C = Calculated<TCode>(Type, Category, [](TCode& X) { X.ShearWelds->FlangeWelds = true; });
                    TReport R(*C, Short, Short, Short);
                    WholePage(R);
                    R.SaveNote();
                    ++Written;
                }
        return Written;
    }

    std::string MissingIds() const
    {
        std::ostringstream Out;
        for (const std::string& Text : Warnings)
            Out << ' ' << Text;
        return Out.str();
    }
};

} // namespace

TEST_F(LumavetReportPictures, EveryReportHasItsPictures)
{
    EXPECT_EQ((WriteEveryReport<TLumavetColumnPN90, TLumavetColumnNotePN90>()), 18);
    EXPECT_EQ((WriteEveryReport<TLumavetColumnEC3, TLumavetColumnNoteEC3>()), 18);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingIds();
    EXPECT_TRUE(std::filesystem::exists(NotesDir / "Note.html"));
}

TEST_F(LumavetReportPictures, NewStringsExistInBothLanguages)
{
    const std::filesystem::path Folder = std::filesystem::current_path();
    const auto English = LoadResourceModule(Folder / "VedoStrEN.so");
    for (const uint16_t Id : {311, 320, 326, 327, 375, 376, 388, 389, 390, 3028, 3029, 3030, 3031}) {
        SCOPED_TRACE(Id);
        EXPECT_FALSE(NoteStringsLib->String(Id).value_or("").empty());
        EXPECT_FALSE(English->String(Id).value_or("").empty());
    }
}
