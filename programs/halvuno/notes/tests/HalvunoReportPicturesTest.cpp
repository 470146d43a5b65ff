// Every picture the joint's reports refer to is in the real picture module: each joint of both
// codes -- bolted and welded, at the column flange and at the column web, with every pair of
// flange elements -- is calculated and its full and short report written with the built VedoBmp
// and VedoStrPL modules, and every "has no picture" warning is collected.
#include "HalvunoNoteFixture.h"

#include <filesystem>
#include <set>
#include <sstream>

#include "HalvunoNoteEC3.h"

namespace
{

// The EN report with the short-form switches the loop hands the base sections.
class TEC3Note : public THalvunoNoteEC3
{
public:
    TEC3Note(THalvunoEC3& J, bool Short, bool ShortWarnings) : THalvunoNoteEC3(J, Short, ShortWarnings, Short) {}
};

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
        Written += ForEveryHandJointVariant<TJoint>([](TJoint&, uint8_t, uint8_t, uint8_t, uint8_t) {},
                                                    [](TJoint& J) {
                                                        for (bool Short : {false, true}) {
                                                            TReport Report(J, Short, Short);
                                                            WholePage(Report);
                                                        }
                                                    });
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
    WriteEveryJoint<THalvunoEC3, TEC3Note>();
    EXPECT_EQ(Written, 36);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingIds();
}

} // namespace
