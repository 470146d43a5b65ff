// Every report string and picture the PN-90 sections refer to is in the built modules: the
// sections are written for every sign of the moment, row position and flange element, the ids
// they used are read off the page ("[id]" of the test strings, "imgVedoBmp_<id>.bmp") and looked
// up in VedoStrPL, VedoStrEN and VedoBmp.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include "PN90NoteFixture.h"
#include "ResultsOverride.h"

using namespace usterna;

namespace {

class SemiRigidPN90Resources : public TPN90NoteFixture {};

std::set<uint32_t> Ids(const std::string& Page, const std::regex& Pattern)
{
    std::set<uint32_t> Found;
    for (auto It = std::sregex_iterator(Page.begin(), Page.end(), Pattern); It != std::sregex_iterator(); ++It)
        Found.insert(static_cast<uint32_t>(std::stoul((*It)[1].str())));
    return Found;
}

TEST_F(SemiRigidPN90Resources, EveryStringAndPictureIsInTheModules)
{
    THalvunoPN90 J;
    MakeHandJoint(J);
    J.Category = 4;
    J.HalvunoLoads().Nd = J.HalvunoLoads().Nk = 100e3;
    J.HalvunoLoads().Mk = 100e6;
    J.HalvunoLoads().Vk = 100e3;
    TJointResults R = Calculated(J);
    THTMLNote Note("VedoBmp");
    TSemiRigidNotePN90 W(Note);
    for (uint8_t Position : {0, 1})
        W.WriteJointBoltResistances(4, Position, 205, 205, 19, 20, PN90Bolts(J), *R.Bolts.Get());
    W.WriteEndPlateThickness(*J.Plate, PN90Bolts(J), *R.Plate.Get());
    W.WriteEndPlateThicknessShort(*R.Plate.Get());
    for (double M0 : {100e6, -100e6})
        for (int First : {0, 1})
            for (int Last : {0, 1})
                for (uint8_t Upper : {0, 1, 2})
                    for (uint8_t Lower : {0, 1, 2}) {
                        semirigidtest::TOverrides O;
                        O.Values["Row1.Position"] = First;
                        O.Values["Row3.Position"] = Last;
                        semirigidtest::TBoltsStandIn B(O, *R.Bolts.Get());
                        W.WriteJointMomentDesignCheck(3, Upper, M0, 0, Lower, *J.BracketUp, *J.BracketLow, *J.Beam, B);
                        W.WriteJointMomentCheck(4, 3, Upper == 1, M0, 0, Upper, Lower, *J.Beam, B);
                        W.WriteJointAxialDesignCheck(3, Upper, 100e3, M0, Lower, B);
                        W.WriteJointAxialCheck(5, 3, 100e3, M0, Upper, Lower, B);
                    }
    ISeRiResultsBoltsPN90& B = *R.Bolts.Get();
    W.WriteJointMomentDesignCheckShort(B, 100e6);
    W.WriteJointMomentCheckShort(4, B, 100e6);
    W.WriteJointAxialDesignCheckShort(B, 100e3);
    W.WriteJointAxialCheckShort(4, B, 100e3);
    W.WriteTensionShearCheck(3, 6, 100e3, 100e3, 100e6, B);
    W.WriteTensionShearCheckShort(B);
    W.WriteJointShearCheck(true, false, B, 6, 100e3);
    W.WriteJointShearCheck(true, true, B, 6, 100e3);
    W.WriteAxialMomentCheck(false, B, 100e3, 100e6);
    W.WriteAxialMomentServiceCheck(false, B, 100e3, 100e6);
    W.WriteRowTensionShearCheck(4, 3, B, *J.Beam, 0, 100e6, 100e3, 100e3, false, 6);
    W.WriteRowTensionShearCheckShort(4, B);
    for (uint8_t Upper : {1, 2})
        for (uint8_t Lower : {1, 2})
            W.WriteWeldGroupProperties(Upper, Lower, false, false, false, false, 0, *J.Beam, *J.Welds, *J.StiffUp,
                                       *J.StiffLow, *J.BracketUp, *J.BracketLow, 150, 150, 150, 150, *R.Welds.Get());
    int32_t Points = 0;
    vcom::Check(R.Welds->get_PointsCount(&Points), "PointsCount");
    for (int32_t i = 1; i <= Points; ++i) {
        W.WriteWeldPointCheck(i, 0, 0, *R.Welds.Get(), 205, 100e6, 100e3, 100e3);
        W.WriteWeldPointCheckShort(i, *R.Welds.Get(), 205);
    }

    const std::string Page = PageText(Note);
    const std::set<uint32_t> Strings = Ids(Page, std::regex("\\[(\\d+)\\]"));
    const std::set<uint32_t> Pictures = Ids(Page, std::regex("imgVedoBmp_(\\d+)\\.bmp"));
    // The table pictures of every group and element, the row marks and the bearing pictures.
    EXPECT_EQ(Pictures.count(1583) + Pictures.count(1630) + Pictures.count(1670) + Pictures.count(1678) +
                  Pictures.count(803) + Pictures.count(2117) + Pictures.count(1501),
              7u);

    const std::filesystem::path Folder = std::filesystem::current_path();
    for (const char* Module : {"VedoStrPL.so", "VedoStrEN.so"}) {
        const auto Library = LoadResourceModule(Folder / Module);
        ASSERT_TRUE(Library) << Module;
        for (uint32_t Id : Strings) {
            const auto Text = Library->String(Id);
            EXPECT_TRUE(Text && !Text->empty()) << Module << " lacks string " << Id;
        }
    }
    const auto Bitmaps = LoadResourceModule(Folder / "VedoBmp.so");
    ASSERT_TRUE(Bitmaps);
    for (uint32_t Id : Pictures)
        EXPECT_TRUE(Bitmaps->Picture(Id).has_value()) << "VedoBmp lacks picture " << Id;
}

} // namespace
