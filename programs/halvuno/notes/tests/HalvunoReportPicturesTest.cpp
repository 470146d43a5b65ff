// Every picture the joint's reports refer to is in the real picture module: each joint of both
// codes -- bolted and welded, at the column flange and at the column web, with every pair of
// flange elements -- is calculated and its full and short report written with the built VedoBmp
// and VedoStrPL modules, and every "has no picture" warning is collected.
#include "HalvunoNoteFixture.h"

#include <filesystem>
#include <set>
#include <sstream>

namespace
{

class HalvunoReportPictures : public THalvunoNoteFixture
{
protected:
    void SetUp() override
    {
        THalvunoNoteFixture::SetUp();
        // The tests run in the program folder, where the modules are built.
        const std::filesystem::path Folder = std::filesystem::current_path();
        NoteStringsLib = LoadResourceModule(Folder / "VedoStrPL.so");
        BitmapLib = LoadResourceModule(Folder / "VedoBmp.so");
    }

    // Calculates every variant of the hand-worked joint in the code and writes its reports; a
    // refused input writes none.
    template <class TJoint, class TReport> void WriteEveryJoint()
    {
        for (uint8_t Type : {0, 1})
            for (uint8_t Position : {0, 1})
                for (uint8_t Upper : {0, 1, 2})
                    for (uint8_t Lower : {0, 1, 2}) {
                        TJoint J;
                        MakeHandJoint(J);
                        J.TypeConnection = Type;
                        J.ColumnPosition = Position;
                        J.ElementFlangeUpper = Upper;
                        J.ElementFlangeLower = Lower;
                        try {
                            J.CheckGeometry();
                            Calculated(J);
                        } catch (const TCalculationInputError&) {
                            continue;
                        }
                        ++Written;
                        for (bool Short : {false, true}) {
                            TReport Report(J, Short, Short);
                            WholePage(Report);
                        }
                    }
    }

    // The ids of the pictures the warnings named, in order.
    std::string MissingIds() const
    {
        std::set<int> Ids;
        for (const std::string& Text : Warnings) {
            const size_t At = Text.find("has no picture ");
            if (At != std::string::npos) Ids.insert(std::stoi(Text.substr(At + 15)));
        }
        std::ostringstream Out;
        for (int Id : Ids)
            Out << ' ' << Id;
        return Out.str();
    }

    int Written = 0;
};

TEST_F(HalvunoReportPictures, EveryPN90ReportHasItsPictures)
{
    WriteEveryJoint<THalvunoPN90, TBaseNote>();
    // A fixture whose input were refused would write no report and prove nothing.
    EXPECT_EQ(Written, 36);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingIds();
}

TEST_F(HalvunoReportPictures, EveryEC3ReportHasItsPictures)
{
    WriteEveryJoint<THalvunoEC3, TBaseNote>();
    EXPECT_EQ(Written, 36);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingIds();
}

} // namespace
