// The calculators, result objects and demonstration classes, looked at directly.
#include "ObrestaCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// The codes that hold a parameter Double of their own, written out independently
// of the library's range test.
bool HoldsParam(int32_t Code)
{
    static const std::vector<std::pair<int32_t, int32_t>> Ranges{{5, 16}, {28, 32}, {36, 36}, {42, 51}, {63, 90}};
    for (const auto& [First, Last] : Ranges)
        if (Code >= First && Code <= Last)
            return true;
    return false;
}

TEST(CObresta, StartsAtZeroEverywhere)
{
    CObresta Calc;
    EXPECT_EQ(Calc.ConnectionType(), 0);
    EXPECT_EQ(Calc.Switch(), 0);
    EXPECT_EQ(Calc.Mode(), 0);
    EXPECT_EQ(Calc.StoredInteger(), 0);
    for (int32_t Code = -5; Code <= 100; ++Code)
        EXPECT_EQ(Calc.Param(Code), 0.0) << Code;
    for (std::size_t I = 0; I < 5; ++I)
        EXPECT_EQ(Calc.BaseDouble(I), 0.0) << I;
    EXPECT_TRUE(Calc.DoubleList().empty());
    EXPECT_TRUE(Calc.IntList().empty());
}

// Every code from -2 to 100 (and two far ones) through SetParamDbl on a fresh
// calculator: exactly the parameter of that code changes, 37-41 reach the base,
// 55 appends, everything else leaves the object as it was.
TEST(CObresta, SetParamDblTouchesOnlyItsCode)
{
    std::vector<int32_t> Codes{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    for (int32_t Code = -2; Code <= 100; ++Code)
        Codes.push_back(Code);
    for (int32_t Code : Codes) {
        SCOPED_TRACE(Code);
        CObresta Calc;
        const double Value = 1000.0 + Code;
        Calc.SetParamDbl(Code, Value);
        for (int32_t Other = 0; Other <= 95; ++Other)
            EXPECT_EQ(Calc.Param(Other), Other == Code && HoldsParam(Code) ? Value : 0.0) << Other;
        for (int32_t Base = 37; Base <= 41; ++Base)
            EXPECT_EQ(Calc.BaseDouble(static_cast<std::size_t>(Base - 37)), Base == Code ? Value : 0.0) << Base;
        EXPECT_EQ(Calc.DoubleList(), Code == 55 ? std::vector<double>{Value} : std::vector<double>{});
        EXPECT_TRUE(Calc.IntList().empty());
        EXPECT_EQ(Calc.Mode(), 0);
        EXPECT_EQ(Calc.Switch(), 0);
    }
}

TEST(CObresta, SetParamScripts)
{
    struct Case {
        const char* Name;
        std::vector<int32_t> Codes;
        int32_t Type, Switch, Mode;
        std::vector<int16_t> IntList;
    };
    const Case Cases[] = {
        {"type codes", {2}, 2, 0, 0, {}},
        {"last type wins", {2, 1}, 1, 0, 0, {}},
        {"switch on", {4}, 0, 1, 0, {}},
        {"switch off again", {4, 3}, 0, 0, 0, {}},
        {"mode 1", {58}, 0, 0, 1, {}},
        {"mode back to 0", {58, 57}, 0, 0, 0, {}},
        {"53 and 54 append 2 and 4", {53, 54, 53}, 0, 0, 0, {2, 4, 2}},
        {"56 empties the list", {53, 53, 56}, 0, 0, 0, {}},
        {"append after emptying", {54, 56, 53}, 0, 0, 0, {2}},
        {"unknown codes", {-1, 5, 52, 55, 59, 1000}, 0, 0, 0, {}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        CObresta Calc;
        for (int32_t Code : C.Codes)
            Calc.SetParam(Code);
        EXPECT_EQ(Calc.ConnectionType(), C.Type);
        EXPECT_EQ(Calc.Switch(), C.Switch);
        EXPECT_EQ(Calc.Mode(), C.Mode);
        EXPECT_EQ(Calc.IntList(), C.IntList);
        EXPECT_EQ(Calc.StoredInteger(), 0);
    }
}

TEST(CObresta, Code56EmptiesBothLists)
{
    CObresta Calc;
    Calc.SetParamDbl(55, 1.5);
    Calc.SetParamDbl(55, 2.5);
    Calc.SetParam(54);
    EXPECT_EQ(Calc.DoubleList(), (std::vector<double>{1.5, 2.5}));
    Calc.SetParam(56);
    EXPECT_TRUE(Calc.DoubleList().empty());
    EXPECT_TRUE(Calc.IntList().empty());
}

TEST(CObresta, OnlyCode52StoresTheInteger)
{
    CObresta Calc;
    Calc.SetParamInt(51, 5);
    Calc.SetParamInt(53, 6);
    EXPECT_EQ(Calc.StoredInteger(), 0);
    Calc.SetParamInt(52, -7);
    EXPECT_EQ(Calc.StoredInteger(), -7);
    EXPECT_EQ(Calc.Param(52), 0.0);
}

struct CalcCase {
    const char* Name;
    bool Mode1;
    double P42, P43, P44, P46, D;
    double R1, R2, K;
};

// Hand values: mode 0: r1 = 0.8*3*2 = 4.8, r2 = 0.5*10/D*pi*16/4 = 20pi/D;
// mode 1: r1 = 2*3/1.25 = 4.8, r2 = 0.6*10/D*3 = 18/D.
const CalcCase CalcCases[] = {
    {"mode 0", false, 10, 2, 4, 3, 1.0, 4.8, 20 * std::numbers::pi, 0.5},
    {"mode 1", true, 10, 2, 4, 3, 1.0, 4.8, 18.0, 0.6},
    {"mode 1, D = 4", true, 10, 2, 4, 3, 4.0, 4.8, 4.5, 0.6},
    {"D never set", false, 10, 2, 4, 3, 0.0, 4.8, 0.0, 0.5},
    {"D at the tolerance", false, 10, 2, 4, 3, 1e-14, 4.8, 0.0, 0.5},
    {"D at minus the tolerance", true, 10, 2, 4, 3, -1e-14, 4.8, 0.0, 0.6},
    // Just above the tolerance the division happens: 20pi / 2e-14 = pi * 1e15.
    {"D above the tolerance", false, 10, 2, 4, 3, 2e-14, 4.8, std::numbers::pi * 1e15, 0.5},
    {"all zero", false, 0, 0, 0, 0, 0, 0, 0, 0.5},
};

TEST(CObresta, CalculateResistances)
{
    for (const CalcCase& C : CalcCases) {
        SCOPED_TRACE(C.Name);
        CObresta Calc;
        if (C.Mode1)
            Calc.SetParam(58);
        Calc.SetParamDbl(42, C.P42);
        Calc.SetParamDbl(43, C.P43);
        Calc.SetParamDbl(44, C.P44);
        Calc.SetParamDbl(46, C.P46);
        Calc.SetParamDbl(39, C.D);
        CResults_B2C_B2B Results;
        Calc.CalculateResistances(Results);
        EXPECT_DOUBLE_EQ(Results.R1(), C.R1);
        EXPECT_DOUBLE_EQ(Results.R2(), C.R2);
        EXPECT_DOUBLE_EQ(Results.K(), C.K);
        EXPECT_EQ(Results.List(), std::vector<double>{Results.R1()});
    }
}

TEST(CObresta, CalculateClearsTheResultsFirst)
{
    CObresta Calc;
    Calc.SetParamDbl(43, 2.0);
    Calc.SetParamDbl(46, 3.0);
    CResults_B2C_B2B Results;
    Results.SetExtra(0, 7.0);
    Results.SetExtra(2, 8.0);
    Results.Append(99.0);
    Calc.CalculateResistances(Results);
    Calc.SetParamDbl(46, 5.0);
    Calc.CalculateResistances(Results);
    // Only the latest first result (0.8 * 5 * 2 = 8) is listed; the extras are zeroed.
    EXPECT_EQ(Results.List(), std::vector<double>{8.0});
    EXPECT_EQ(Results.Extra(0), 0.0);
    EXPECT_EQ(Results.Extra(2), 0.0);
}

TEST(CObresta, NanIsCarriedAsData)
{
    CObresta Calc;
    Calc.SetParamDbl(43, std::numeric_limits<double>::quiet_NaN());
    Calc.SetParamDbl(39, std::numeric_limits<double>::quiet_NaN());
    CResults_B2C_B2B Results;
    Calc.CalculateResistances(Results);
    EXPECT_TRUE(std::isnan(Results.R1()));
    EXPECT_TRUE(std::isnan(Results.R2()));
    EXPECT_EQ(Results.K(), 0.5);
}

TEST(CObrestaB2B, StoresCodes5To11AndTypeOnly)
{
    CObrestaB2B Calc;
    for (int32_t Code = 0; Code <= 60; ++Code)
        Calc.SetParamDbl(Code, 10.0 + Code);
    for (std::size_t I = 0; I < 7; ++I)
        EXPECT_EQ(Calc.Param(I), 15.0 + static_cast<double>(I)) << I;
    // No forwarding here: the base Doubles of 37-41 stay unset.
    for (std::size_t I = 0; I < 5; ++I)
        EXPECT_EQ(Calc.BaseDouble(I), 0.0) << I;
    EXPECT_EQ(Calc.ConnectionType(), 0);
    Calc.SetParam(2);
    Calc.SetParam(3);
    EXPECT_EQ(Calc.ConnectionType(), 2);
}

TEST(CResults, ClearZeroesAllSixAndEmptiesTheList)
{
    CResults_B2B Results;
    Results.Store(1.0, 2.0, 3.0);
    for (std::size_t I = 0; I < 3; ++I)
        Results.SetExtra(I, 4.0 + static_cast<double>(I));
    Results.Append(1.0);
    Results.Clear();
    EXPECT_EQ(Results.R1(), 0.0);
    EXPECT_EQ(Results.R2(), 0.0);
    EXPECT_EQ(Results.K(), 0.0);
    for (std::size_t I = 0; I < 3; ++I)
        EXPECT_EQ(Results.Extra(I), 0.0);
    EXPECT_TRUE(Results.List().empty());

    CResults_B2C_B2B Other;
    Other.Store(1.0, 2.0, 3.0);
    EXPECT_EQ(Other.GetDouble(), 0.0);
    EXPECT_EQ(Other.GetDouble2(), 0.0);
    EXPECT_EQ(Results.GetDouble(), 0.0);
    EXPECT_EQ(Results.GetDouble2(), 0.0);
}

TEST(Demonstration, ValuesAndPlates)
{
    ConnectionMy My;
    ConnectionYour Your;
    EXPECT_EQ(My.GetValue1(), 24.0);
    EXPECT_EQ(My.GetValue2(), 12.0);
    EXPECT_EQ(Your.GetValue1(), 48.0);
    EXPECT_EQ(Your.GetValue2(), 36.0);

    CPlateMy PlateMy;
    CPlateYour PlateYour;
    EXPECT_EQ(PlateMy.GetValue1(), 0.0);
    EXPECT_EQ(PlateYour.GetValue2(), 0.0);
    PlateYour.SetValue1(1.5);
    PlateYour.SetValue2(2.5);
    EXPECT_EQ(PlateYour.GetValue1(), 1.5);
    EXPECT_EQ(PlateYour.GetValue2(), 2.5);

    struct Case {
        const char* Name;
        IConnection* Connection;
        std::initializer_list<IPlate*> Plates;
        const IPlate* Kept;
    };
    auto KeptBy = [&](IConnection* C) -> const IPlate* {
        return C == &My ? My.Plate() : Your.Plate();
    };
    const Case Cases[] = {
        {"my keeps my plate", &My, {&PlateMy}, &PlateMy},
        {"my refuses your plate", &My, {&PlateYour}, nullptr},
        {"your keeps your plate", &Your, {&PlateYour}, &PlateYour},
        {"your refuses my plate", &Your, {&PlateMy}, nullptr},
        {"a refused plate drops the kept one", &My, {&PlateMy, &PlateYour}, nullptr},
        {"null drops the kept one", &Your, {&PlateYour, nullptr}, nullptr},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        for (IPlate* Plate : C.Plates)
            C.Connection->SetPlate(Plate);
        EXPECT_EQ(KeptBy(C.Connection), C.Kept);
    }
}

} // namespace
