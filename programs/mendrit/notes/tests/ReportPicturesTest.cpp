// Every picture the splice reports refer to is in the real picture module: each splice the
// program makes is calculated and its full and short report written with the built VedoBmp
// and VedoStrPL modules, and every "has no picture" warning is collected.
#include <filesystem>
#include <set>
#include <sstream>

#include "MendritNoteFixture.h"
#include "ResourceLibrary.h"

namespace {

class MendritReportPictures : public TMendritNoteFixture
{
protected:
    void SetUp() override
    {
        TMendritNoteFixture::SetUp();
        // The tests run in the program folder, where the modules are built.
        const std::filesystem::path Folder = std::filesystem::current_path();
        NoteStringsLib = LoadResourceModule(Folder / "VedoStrPL.so");
        BitmapLib = LoadResourceModule(Folder / "VedoBmp.so");
    }

    // Every splice in the code T: each plate bolted or welded on each member, with and without
    // flange plates, one and two web plates, both load categories, an I and a channel member.
    template <class T, class TReport> void WriteEverySplice()
    {
        for (int Variant = 0; Variant < 256; ++Variant)
        {
            auto S = SpliceFixtureR<T>(30e3);
            for (size_t i = 0; i < 2; ++i)
            {
                S->WebJoint[i] = (Variant >> (3 * i)) & 1 ? jtWelded : jtBolted;
                S->UpperJoint[i] = (Variant >> (3 * i + 1)) & 1 ? jtWelded : jtBolted;
                S->LowerJoint[i] = (Variant >> (3 * i + 2)) & 1 ? jtWelded : jtBolted;
            }
            S->FlangePlates = (Variant & 64) == 0;
            S->Category = Variant & 128 ? 1 : 0;
            S->OneSidedWebPlate = Variant % 3 == 0;
            if (Variant % 5 == 0)
                S->Beams[1]->Family = sfChannel;
            try
            {
                Calculated(*S);
            }
            catch (const TCalculationInputError&)
            {
                continue;
            }
            ++Written;
            for (const bool Short : {false, true})
            {
                TReport N(*S, Short, Short, Short);
                Page(N);
            }
        }
    }

    // The ids of the pictures the warnings named, in order.
    std::string MissingIds() const
    {
        std::set<int> Ids;
        for (const std::string& Text : Warnings)
        {
            const size_t At = Text.find("has no picture ");
            if (At != std::string::npos)
                Ids.insert(std::stoi(Text.substr(At + 15)));
        }
        std::ostringstream Out;
        for (int Id : Ids)
            Out << ' ' << Id;
        return Out.str();
    }

    int Written = 0;
};

TEST_F(MendritReportPictures, EveryPN90ReportHasItsPictures)
{
    WriteEverySplice<TMendritPN90, TMendritNotePN90>();
    EXPECT_GE(Written, 200);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingIds();
}

} // namespace

namespace {

TEST_F(MendritReportPictures, EveryEC3ReportHasItsPictures)
{
    WriteEverySplice<TMendritEC3, TMendritNoteEC3>();
    EXPECT_GE(Written, 200);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingIds();
}

} // namespace
