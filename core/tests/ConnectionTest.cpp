#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Connection.h"
#include "GlobalsFixture.h"
#include "Plate.h"
#include "ResourceLibrary.h"
#include "Stream.h"

namespace {

// The smallest program class: beam loads, one plate of the PN-90 code.
class TTestConnection : public TConnection
{
public:
    TTestConnection() : TConnection(std::make_unique<TBeamLoads>()) {}
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TTestConnection>(); }
    void Calculate() override {}
    void UpdateGeometry() override {}
    std::vector<TSteelMaterial*> Materials() override { return {Plate.Material.get()}; }

    TPlatePN90 Plate;
};

// A program class that lists no material.
class TBareConnection : public TConnection
{
public:
    TBareConnection() : TConnection(std::make_unique<TLoads>()) {}
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TBareConnection>(); }
    void Calculate() override {}
    void UpdateGeometry() override {}
};

class Connection : public TGlobalsFixture
{
protected:
    void TearDown() override
    {
        GammaK = 1.25;
        TGlobalsFixture::TearDown();
    }
};

std::vector<uint8_t> LoadsBytes(TLoads& Loads)
{
    TMemoryStream S;
    Loads.Archive(1, S);
    return S.Bytes();
}

TEST_F(Connection, BaseStartsWithMessagesAndNoNode)
{
    TTestConnection C;
    EXPECT_EQ(C.NodeNumber, -1);
    EXPECT_EQ(C.Category, 0);
    EXPECT_EQ(C.SupportPosition, 0);
    ASSERT_NE(C.Messages, nullptr);
    ASSERT_NE(dynamic_cast<TBeamLoads*>(C.Loads.get()), nullptr);

    C.Messages->AddMessage({.MsgNo = 1, .Relation = relLess, .Value1 = 1, .Value2 = 2});
    ASSERT_EQ(C.Messages->List.size(), 1u);
    C.CheckGeometry();
    EXPECT_TRUE(C.Messages->List.empty());

    const std::unique_ptr<TConnection> Fresh = C.Create();
    EXPECT_NE(dynamic_cast<TTestConnection*>(Fresh.get()), nullptr);
}

TEST_F(Connection, LayoutIsCategoryPositionNodeThenLoads)
{
    TTestConnection C;
    C.Category = 1;
    C.SupportPosition = 3;
    C.NodeNumber = 0x01020304;
    static_cast<TBeamLoads&>(*C.Loads).Vd = 1234;

    std::vector<uint8_t> Expected = {0x01, 0x03, 0x04, 0x03, 0x02, 0x01};
    const std::vector<uint8_t> Loads = LoadsBytes(*C.Loads);
    Expected.insert(Expected.end(), Loads.begin(), Loads.end());

    TMemoryStream Versioned;
    C.Archive(1, Versioned);
    EXPECT_EQ(Versioned.Bytes(), Expected);
    TMemoryStream Transfer;
    C.WriteTo(Transfer);
    EXPECT_EQ(Transfer.Bytes(), Expected);

    TMemoryStream In(Expected);
    TTestConnection Loaded;
    Loaded.Archive(0, In);
    EXPECT_EQ(In.Remaining(), 0u);
    EXPECT_EQ(Loaded.Category, 1);
    EXPECT_EQ(Loaded.SupportPosition, 3);
    EXPECT_EQ(Loaded.NodeNumber, 0x01020304);
    EXPECT_DOUBLE_EQ(static_cast<TBeamLoads&>(*Loaded.Loads).Vd, 1234);

    TMemoryStream None;
    C.Archive(2, None);
    EXPECT_EQ(None.Size(), 0u);
}

TEST_F(Connection, FileOfVersion20HasNoNodeButTheTransferAlwaysHasOne)
{
    TTestConnection C;
    std::vector<uint8_t> Old = {0x02, 0x04};
    const std::vector<uint8_t> Loads = LoadsBytes(*C.Loads);
    Old.insert(Old.end(), Loads.begin(), Loads.end());

    FileVersion = 20;
    TMemoryStream In(Old);
    TTestConnection Loaded;
    Loaded.Archive(0, In);
    EXPECT_EQ(In.Remaining(), 0u);
    EXPECT_EQ(Loaded.NodeNumber, -1);
    EXPECT_EQ(Loaded.Category, 2);
    EXPECT_EQ(Loaded.SupportPosition, 4);

    // The transfer layout has no version gate.
    C.NodeNumber = 7;
    TMemoryStream Transfer;
    C.WriteTo(Transfer);
    TMemoryStream Back(Transfer.Bytes());
    TTestConnection Other;
    Other.ReadFrom(Back);
    EXPECT_EQ(Back.Remaining(), 0u);
    EXPECT_EQ(Other.NodeNumber, 7);
}

TEST_F(Connection, CategoryAboveFiveIsRefusedOnLoad)
{
    TTestConnection C;
    C.Category = 6; // not reachable from the input frame, but a file may carry it
    TMemoryStream Out;
    C.Archive(1, Out);
    for (int Layout = 0; Layout < 2; ++Layout)
    {
        SCOPED_TRACE(Layout);
        TMemoryStream In(Out.Bytes(), "project.qrn");
        TTestConnection Loaded;
        try
        {
            if (Layout == 0)
                Loaded.Archive(0, In);
            else
                Loaded.ReadFrom(In);
            FAIL() << "no error";
        }
        catch (const StreamReadError& Error)
        {
            EXPECT_EQ(Error.StreamName, "project.qrn");
            EXPECT_EQ(Error.Offset, 0u);
            EXPECT_EQ(Error.Field, "TConnection.Category");
        }
        EXPECT_EQ(Loaded.Category, 0);
    }

    TMemoryStream Short(std::vector<uint8_t>{0x05, 0x01, 0x00});
    TTestConnection Cut;
    EXPECT_THROW(Cut.Archive(0, Short), StreamReadError);
}

TEST_F(Connection, CategoryTextUsesReportString11AndALetter)
{
    NoteStringsLib = LoadResourceLibrary("VedoStrPL.dll", ProgramFolder());
    TTestConnection C;
    C.Category = 1;
    EXPECT_EQ(C.CategoryText(), "Kategoria połączenia:  B");
    C.Category = 6;
    EXPECT_EQ(C.CategoryText(), "Kategoria połączenia:  ?");
    C.Category = 255;
    EXPECT_EQ(C.CategoryText(), "Kategoria połączenia:  ?");

    NoteStringsLib = LoadResourceLibrary("VedoStrEN.dll", ProgramFolder());
    C.Category = 5;
    EXPECT_EQ(C.CategoryText(), "Connection category:  F");
    C.Category = 0;
    EXPECT_EQ(C.CategoryText(), "Connection category:  A");
}

TEST_F(Connection, InIntervalIsOpenBelowClosedAbove)
{
    struct TCase
    {
        double Value, Low, High;
        bool Inside;
    };
    const TCase Cases[] = {{5, 5, 10, false}, {10, 5, 10, true}, {7, 5, 10, true},
                           {10.000001, 5, 10, false}, {4, 5, 10, false}, {5, 10, 5, false}};
    for (const TCase& T : Cases)
        EXPECT_EQ(TConnection::InInterval(T.Value, T.Low, T.High), T.Inside)
            << T.Value << " in (" << T.Low << ", " << T.High << "]";
}

TEST_F(Connection, WeldThroatLimitsAreMinOfFormulaAndCap)
{
    Units = std::make_unique<TUnit>(); // mm with two decimals

    struct TCase
    {
        double Throat, TA, TB;
        int MsgNo; // 0: no message
        double Limit;
    };
    // TA 8, TB 12: aMin = min(0.2*12, 10) = 2.4, aMax = min(0.7*8, 16) = 5.6.
    // TA 60, TB 80: aMin = min(16, 10) = 10, aMax = min(42, 16) = 16.
    const TCase Cases[] = {
        {2, 8, 12, 21, 2.4},   {2.4, 8, 12, 0, 0},   {5.6, 8, 12, 0, 0}, {5.61, 8, 12, 22, 5.6},
        {10, 8, 12, 22, 5.6},  {17, 8, 12, 22, 5.6}, {9.9, 60, 80, 21, 10}, {10, 60, 80, 0, 0},
        {16, 60, 80, 0, 0},    {16.1, 60, 80, 22, 16},
        // A throat typed as the printed limit passes: 0.7 * 7 would be 4.8999999999999995.
        {4.9, 7, 12, 0, 0},    {4.91, 7, 12, 22, 4.9},
    };
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(testing::Message() << T.Throat << " " << T.TA << " " << T.TB);
        TTestConnection C;
        C.CheckWeldThroat({.MsgNoMin = 21, .MsgNoMax = 22, .Category = 9, .Throat = T.Throat,
                           .ThroatName = "a", .TA = T.TA, .NameA = "t1", .TB = T.TB, .NameB = "t2"});
        if (T.MsgNo == 0)
        {
            EXPECT_TRUE(C.Messages->List.empty());
            continue;
        }
        ASSERT_EQ(C.Messages->List.size(), 1u);
        const TError& E = *C.Messages->List[0];
        EXPECT_EQ(E.Relation, T.MsgNo == 21 ? relLess : relGreater);
        EXPECT_DOUBLE_EQ(E.Value1, T.Throat);
        EXPECT_NEAR(E.Value2, T.Limit, 1e-12);
        EXPECT_EQ(E.Category, 9);
        EXPECT_EQ(E.Kind, 2);
        EXPECT_EQ(E.Quantity, qLength);
        EXPECT_EQ(E.Name1, "a");
        EXPECT_EQ(E.Name1Html, "a");
        EXPECT_EQ(E.TextId, MessageIds(9, T.MsgNo).TextId);
    }
}

TEST_F(Connection, WeldThroatLimitsFunctionGivesTheBoundsTheCheckUses)
{
    struct TCase
    {
        double TA, TB, aMin, aMax;
    };
    // (8, 12): 0.2*12 = 2.4, 0.7*8 = 5.6. (30, 30): 6 and min(21, 16). (60, 60): min(12, 10), 16.
    // (7, 12): 0.7*7 must be exactly the typed 4.9, the order of TA and TB does not matter.
    const TCase Cases[] = {{8, 12, 2.4, 5.6}, {12, 8, 2.4, 5.6}, {30, 30, 6, 16}, {60, 60, 10, 16}, {7, 12, 2.4, 4.9}};
    for (const TCase& T : Cases)
    {
        SCOPED_TRACE(testing::Message() << T.TA << " " << T.TB);
        const TWeldThroatLimits L = WeldThroatLimits(T.TA, T.TB);
        EXPECT_EQ(L.aMin, T.aMin);
        EXPECT_EQ(L.aMax, T.aMax);
        // A throat exactly at either bound passes the check; just outside is reported.
        for (double Throat : {L.aMin, L.aMax})
        {
            TTestConnection C;
            C.CheckWeldThroat({.MsgNoMin = 1, .MsgNoMax = 2, .Throat = Throat, .TA = T.TA, .TB = T.TB});
            EXPECT_TRUE(C.Messages->List.empty()) << Throat;
        }
        TTestConnection C;
        C.CheckWeldThroat({.MsgNoMin = 1, .MsgNoMax = 2, .Throat = L.aMax * 1.001, .TA = T.TA, .TB = T.TB});
        ASSERT_EQ(C.Messages->List.size(), 1u);
        EXPECT_EQ(C.Messages->List[0]->Value2, L.aMax);
    }
}

TEST_F(Connection, WeldThroatTextsShowTheFormulaInUnits)
{
    Units = std::make_unique<TUnit>();
    TTestConnection C;
    C.CheckWeldThroat({.MsgNoMin = 1, .MsgNoMax = 2, .Category = 9, .Throat = 2, .ThroatName = "a",
                       .TA = 8, .NameA = "t1", .TB = 12, .NameB = "t2"});
    C.CheckWeldThroat({.MsgNoMin = 1, .MsgNoMax = 2, .Category = 9, .Throat = 17, .ThroatName = "a",
                       .TA = 8, .NameA = "t1", .TB = 12, .NameB = "t2"});
    ASSERT_EQ(C.Messages->List.size(), 2u);
    EXPECT_EQ(C.Messages->List[0]->Name2,
              "min(0.2*max(t1; t2); 10.00[mm]) = min(0.2*max(8.00[mm]; 12.00[mm]); 10.00[mm]) = "
              "min(2.40[mm]; 10.00[mm])");
    EXPECT_EQ(C.Messages->List[1]->Name2,
              "min(0.7*min(t1; t2); 16.00[mm]) = min(0.7*min(8.00[mm]; 12.00[mm]); 16.00[mm]) = "
              "min(5.60[mm]; 16.00[mm])");

    // The report text is built the same way from the mark-up form of each number.
    auto H = [](double V) { return Units->FormatWithUnitHtml(qLength, V); };
    EXPECT_EQ(C.Messages->List[0]->Name2Html, "min(0.2*max(t1; t2); " + H(10) + ") = min(0.2*max(" + H(8) + "; " +
                                                  H(12) + "); " + H(10) + ") = min(" + H(2.4) + "; " + H(10) + ")");
    EXPECT_EQ(C.Messages->List[1]->Name2Html, "min(0.7*min(t1; t2); " + H(16) + ") = min(0.7*min(" + H(8) + "; " +
                                                  H(12) + "); " + H(16) + ") = min(" + H(5.6) + "; " + H(16) + ")");
}

TEST_F(Connection, GammaKChangeReachesTheMaterialsOfTheConnection)
{
    TTestConnection C;
    C.Plate.SetPlateThickness(20);
    C.Plate.Material->SetGrade(30); // S 355, fd 355 / 1.25 = 284
    auto& Material = static_cast<TSteelMaterialPN90&>(*C.Plate.Material);
    EXPECT_DOUBLE_EQ(Material.Fd, 284);
    GammaK = 1.15;
    C.ReapplyGammaK();
    EXPECT_DOUBLE_EQ(Material.Fd, 355 / 1.15);

    TBareConnection Bare;
    EXPECT_TRUE(Bare.Materials().empty());
    EXPECT_NO_THROW(Bare.ReapplyGammaK());
}

} // namespace
