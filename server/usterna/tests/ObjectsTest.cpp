// The implementation classes built into this program: the owner-side operations (reset,
// append a ratio, a row, a point) and the structs behind the interfaces, which only the
// module's own code reaches.
#include "Classes.h"
#include "ObjectMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace usterna;
using namespace usterna::impl;

class ObjectsTest : public ::testing::Test
{
protected:
    void SetUp() override { vcom::CoRegisterClassObjects(Classes()); }
    void TearDown() override
    {
        vcom::CoRevokeClassObjects(Classes());
        EXPECT_EQ(vcom::LiveObjects(), 0);
    }

    template <class Impl>
    static Impl* Make(vcom::ComPtr<typename Impl::Interface>& Held)
    {
        EXPECT_EQ(Impl::CreateInstance(nullptr, vcom::IidOf<typename Impl::Interface>(), Held.PutVoid()), vcom::S_OK);
        return ImplOf<Impl>(Held);
    }
};

TEST_F(ObjectsTest, ResetSpacingAndNumberEmptiesBothListsAndKeepsRows)
{
    vcom::ComPtr<ISeRiBolts> Held;
    SeRiBolts* Bolts = Make<SeRiBolts>(Held);
    Held->AddSpacing(80);
    Held->AddSpacing(180);
    Held->Add2BoltsInRow();
    Held->Add4BoltsInRow();
    Held->Add2BoltsInRow();
    Held->put_Rows(3);
    EXPECT_EQ(Bolts->Data.Spacings, (std::vector<double>{80, 180}));
    EXPECT_EQ(Bolts->Data.BoltsInRow, (std::vector<int32_t>{2, 4, 2}));
    EXPECT_EQ(Held->ResetSpacingAndNumber(), vcom::S_OK);
    EXPECT_TRUE(Bolts->Data.Spacings.empty());
    EXPECT_TRUE(Bolts->Data.BoltsInRow.empty());
    int32_t Rows = 0;
    Held->get_Rows(&Rows);
    EXPECT_EQ(Rows, 3);
}

// A reset empties the lists and zeroes the values; the children stay the same objects.
TEST_F(ObjectsTest, AResetKeepsTheChildrenAndEmptiesEveryList)
{
    vcom::ComPtr<ISeRiResultsPN90> Held;
    SeRiResultsPN90* Results = Make<SeRiResultsPN90>(Held);
    vcom::ComPtr<ISeRiResultsBoltsPN90> BoltsBefore;
    vcom::ComPtr<ISeRiResultsWeldsPN90> WeldsBefore;
    vcom::ComPtr<ISeRiResultsPlatePN90> PlateBefore;
    Held->get_Bolts(BoltsBefore.Put());
    Held->get_Welds(WeldsBefore.Put());
    Held->get_Plate(PlateBefore.Put());

    calc::BoltRowPN90& First = Results->BoltsImpl->AppendRow()->Data;
    EXPECT_EQ(First.Position, ROW_NONE);
    EXPECT_EQ(First.z, 0);
    First.z = 324.65;
    Results->BoltsImpl->AppendRow();
    for (auto Position : {POINT_BEAM_FLANGE_UPPER, POINT_BEAM_WEB_UPPER, POINT_BEAM_FLANGE_LOWER})
        Results->WeldsImpl->AppendPoint(Position);
    Results->AddRatio(0.4);
    Results->AddRatio(0.9);
    Results->BoltsImpl->Data.SRt = 1e5;
    Results->FlangeUpImpl->Data.be = 150;

    int32_t Count = 0;
    BoltsBefore->get_RowsCount(&Count);
    EXPECT_EQ(Count, 2);
    vcom::ComPtr<IResultsBoltsInRowPN90> Row;
    ASSERT_EQ(BoltsBefore->Rows(1, Row.Put()), vcom::S_OK);
    double Z = 0;
    Row->get_z(&Z);
    EXPECT_EQ(Z, 324.65);
    vcom::ComPtr<ISeRiResultsWeldsInPointPN90> Point;
    ASSERT_EQ(WeldsBefore->Points(3, Point.Put()), vcom::S_OK);
    int32_t Position = 0;
    Point->get_Position(&Position);
    EXPECT_EQ(Position, POINT_BEAM_FLANGE_LOWER);
    double Max = 0;
    Held->get_MaxRatio(&Max);
    EXPECT_EQ(Max, 0.9);

    Results->Reset();
    BoltsBefore->get_RowsCount(&Count);
    EXPECT_EQ(Count, 0);
    WeldsBefore->get_PointsCount(&Count);
    EXPECT_EQ(Count, 0);
    Held->get_MaxRatio(&Max);
    EXPECT_EQ(Max, 0);
    EXPECT_EQ(Results->BoltsImpl->Data.SRt, 0);
    EXPECT_EQ(Results->FlangeUpImpl->Data.be, 0);
    // A row handed out before the reset is still the client's to release, and reads its values.
    Row->get_z(&Z);
    EXPECT_EQ(Z, 324.65);
    vcom::ComPtr<ISeRiResultsBoltsPN90> BoltsAfter;
    vcom::ComPtr<ISeRiResultsWeldsPN90> WeldsAfter;
    vcom::ComPtr<ISeRiResultsPlatePN90> PlateAfter;
    Held->get_Bolts(BoltsAfter.Put());
    Held->get_Welds(WeldsAfter.Put());
    Held->get_Plate(PlateAfter.Put());
    EXPECT_EQ(BoltsAfter.Get(), BoltsBefore.Get());
    EXPECT_EQ(WeldsAfter.Get(), WeldsBefore.Get());
    EXPECT_EQ(PlateAfter.Get(), PlateBefore.Get());
}

// The EN bolt rows go with a reset like every other list, so runs do not accumulate rows.
TEST_F(ObjectsTest, TheEnBoltRowsAreEmptiedByAReset)
{
    vcom::ComPtr<ISeRiResultsQuorlinEC3> Held;
    SeRiResultsQuorlinEC3* Results = Make<SeRiResultsQuorlinEC3>(Held);
    Results->BoltsImpl->AppendRow();
    Results->BoltsImpl->AppendRow();
    Results->WeldsImpl->AppendPoint(POINT_BEAM_WEB_LOWER);
    Results->AddRatio(0.5);
    vcom::ComPtr<ISeRiResultsBoltsEC3> Bolts;
    Held->get_Bolts(Bolts.Put());
    int32_t Count = 0;
    Bolts->get_RowsCount(&Count);
    EXPECT_EQ(Count, 2);
    vcom::ComPtr<ISeRiResultsBoltsInRowEC3> Row;
    ASSERT_EQ(Bolts->Rows(2, Row.Put()), vcom::S_OK);
    double FtRd = -1;
    Row->get_FtRd(&FtRd);
    EXPECT_EQ(FtRd, 0);
    Results->Reset();
    Bolts->get_RowsCount(&Count);
    EXPECT_EQ(Count, 0);
    double Max = -1;
    Held->get_MaxRatio(&Max);
    EXPECT_EQ(Max, 0);
}

// One ratio list for both sides of the beam-to-beam joint; side 1 is the left, 2 the right.
TEST_F(ObjectsTest, TheBeamToBeamTreesHaveTwoSidesAndOneRatioList)
{
    vcom::ComPtr<ISeRiBeamBeamResultsPN90> Held;
    SeRiBeamBeamResultsPN90* Results = Make<SeRiBeamBeamResultsPN90>(Held);
    vcom::ComPtr<ISeRiResultsWeldsPN90> Left, Right;
    ASSERT_EQ(Held->WeldsSide(1, Left.Put()), vcom::S_OK);
    ASSERT_EQ(Held->WeldsSide(2, Right.Put()), vcom::S_OK);
    EXPECT_EQ(static_cast<void*>(Left.Get()), static_cast<void*>(static_cast<ISeRiResultsWeldsPN90*>(Results->WeldsSideImpl[0])));
    EXPECT_EQ(static_cast<void*>(Right.Get()), static_cast<void*>(static_cast<ISeRiResultsWeldsPN90*>(Results->WeldsSideImpl[1])));
    vcom::ComPtr<ISeRiResultsPlatePN90> Plate;
    ASSERT_EQ(Held->PlateSide(2, Plate.Put()), vcom::S_OK);
    EXPECT_EQ(static_cast<void*>(Plate.Get()), static_cast<void*>(static_cast<ISeRiResultsPlatePN90*>(Results->PlateSideImpl[1])));
    Results->AddRatio(0.3); // left
    Results->AddRatio(1.4); // right
    double Max = 0;
    Held->get_MaxRatio(&Max);
    EXPECT_EQ(Max, 1.4);

    vcom::ComPtr<ISeRiResultsBeamBeamEC3> EnHeld;
    SeRiResultsBeamBeamEC3* En = Make<SeRiResultsBeamBeamEC3>(EnHeld);
    vcom::ComPtr<ISeRiResultsWeldsEC3> EnLeft;
    ASSERT_EQ(EnHeld->WeldsSide(1, EnLeft.Put()), vcom::S_OK);
    EXPECT_EQ(static_cast<void*>(EnLeft.Get()), static_cast<void*>(static_cast<ISeRiResultsWeldsEC3*>(En->WeldsSideImpl[0])));
}

} // namespace
