// Every picture the joint's reports refer to is in the real picture module: each joint of both
// codes -- bolted and welded, at the column flange and at the column web, with every pair of
// flange elements -- is calculated and its full and short report written with the built VedoBmp
// and VedoStrPL modules, and every "has no picture" warning is collected.
#include "HalvunoNoteFixture.h"
#include "HalvunoNoteEC3.h"
#include "HalvunoNotePN90.h"

#include <filesystem>

namespace {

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
        // Three load cases: category D with the hand-worked forces; E with a tension and no
        // column-web stiffeners; F with a reversed moment, a negative shear and butt welds.
        for (int Load = 0; Load < 3; ++Load)
            Written += ForEveryHandJointVariant<TJoint>(
                [Load](TJoint& J, uint8_t, uint8_t, uint8_t, uint8_t) {
                    THalvunoLoads& L = J.HalvunoLoads();
                    J.Category = static_cast<uint8_t>(3 + Load);
                    if (Load == 1) {
                        L.Nd = 100e3;
                        L.Nk = 70e3, L.Vk = 70e3, L.Mk = 70e6;
                        J.StiffColWebBeamFlangeUpExist = J.StiffColWebBeamFlangeLowExist = false;
                    }
                    if (Load == 2) {
                        L.Nd = 50e3;
                        L.Md = -100e6;
                        L.Vd = -100e3;
                        J.Welds->WeldsType = 1;
                    }
                },
                [](TJoint& J) {
                    for (bool Short : {false, true}) {
                        TReport Report(J, Short, Short, Short);
                        WholePage(Report);
                    }
                });
    }

    int Written = 0;
};

TEST_F(HalvunoReportPictures, EveryPN90ReportHasItsPictures)
{
    WriteEveryJoint<THalvunoPN90, THalvunoNotePN90>();
    // A fixture whose input were refused would write no report and prove nothing.
    EXPECT_EQ(Written, 108);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingPictureIds(Warnings);
}

TEST_F(HalvunoReportPictures, EveryEC3ReportHasItsPictures)
{
    WriteEveryJoint<THalvunoEC3, THalvunoNoteEC3>();
    EXPECT_EQ(Written, 108);
    EXPECT_TRUE(Warnings.empty()) << "missing pictures:" << MissingPictureIds(Warnings);
}

} // namespace
