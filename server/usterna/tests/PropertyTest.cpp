// Every input property and the result trees through the real module: defaults, round trips,
// the Boolean rule, the getters that write nothing, indices and slots.
#include "ContractTables.h"
#include "ServerFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

namespace {

using namespace usterna;
using usterna::testing::ServerTest;

// One input property, read and written as a double whatever its type.
struct PropertyRow
{
    const char* Class;
    const char* Name;
    double Default;
    bool Boolean;
    std::function<HRESULT(vcom::IUnknown*, double*)> Get;
    std::function<HRESULT(vcom::IUnknown*, double)> Put;
};

template <class I, class T>
std::function<HRESULT(vcom::IUnknown*, double*)> Getter(HRESULT (I::*Member)(T*))
{
    return [Member](vcom::IUnknown* Object, double* Out) {
        T Value{};
        const HRESULT Hr = (static_cast<I*>(Object)->*Member)(&Value);
        *Out = static_cast<double>(Value);
        return Hr;
    };
}
template <class I, class T>
std::function<HRESULT(vcom::IUnknown*, double)> Putter(HRESULT (I::*Member)(T))
{
    return [Member](vcom::IUnknown* Object, double Value) {
        return (static_cast<I*>(Object)->*Member)(static_cast<T>(Value));
    };
}

#define USTERNA_ROW(Class, Name, Default, Boolean) \
    {#Class, #Name, static_cast<double>(Default), Boolean, Getter(&I##Class::get_##Name), Putter(&I##Class::put_##Name)},
#define USTERNA_D(Class, Name, Default) USTERNA_ROW(Class, Name, Default, false)
#define USTERNA_B(Class, Name, Default) USTERNA_ROW(Class, Name, Default, true)
const std::vector<PropertyRow> Properties = {
    USTERNA_INPUT_PROPERTIES(USTERNA_D, USTERNA_D, USTERNA_B, USTERNA_D)};
#undef USTERNA_ROW
#undef USTERNA_D
#undef USTERNA_B

// The interface id of each input class, by name.
const std::map<std::string, vcom::IID> InputIids = {
#define USTERNA_IID(Name, Clsid, Iid) {#Name, IID_I##Name},
    USTERNA_CLASSES(USTERNA_IID)
#undef USTERNA_IID
};

// Each class's defaults first; then every property takes a probe of its own (1000 + its row)
// and all are read back after all were put, so a getter wired to another field shows.
TEST_F(ServerTest, EveryInputPropertyStartsAtItsDefaultAndKeepsWhatIsPut)
{
    std::map<std::string, vcom::ComPtr<vcom::IUnknown>> Objects;
    for (const PropertyRow& Row : Properties)
        if (!Objects.count(Row.Class))
            Objects[Row.Class] = [&] {
                vcom::ComPtr<vcom::IUnknown> Object;
                EXPECT_EQ(vcom::CoCreateInstanceByProgID(std::string("Usterna.") + Row.Class, InputIids.at(Row.Class),
                                                         Object.PutVoid()),
                          vcom::S_OK);
                return Object;
            }();
    EXPECT_EQ(Objects.size(), 12u); // two joints, ten input classes
    EXPECT_EQ(Properties.size(), 154u); // 17 + 7 of the joints, 130 of the input classes
    auto Probe = [&](size_t Index) { return Properties[Index].Boolean ? -1.0 : 1000.0 + static_cast<double>(Index); };
    for (size_t I = 0; I < Properties.size(); ++I) {
        const PropertyRow& Row = Properties[I];
        double Value = -7;
        ASSERT_EQ(Row.Get(Objects[Row.Class].Get(), &Value), vcom::S_OK) << Row.Class << "." << Row.Name;
        EXPECT_EQ(Value, Row.Default) << Row.Class << "." << Row.Name;
    }
    for (size_t I = 0; I < Properties.size(); ++I) {
        // The split property of the bolts is put once, through its own slot.
        EXPECT_EQ(Properties[I].Put(Objects[Properties[I].Class].Get(), Probe(I)), vcom::S_OK) << Properties[I].Name;
    }
    for (size_t I = 0; I < Properties.size(); ++I) {
        const PropertyRow& Row = Properties[I];
        if (std::string(Row.Class) == "SeRiBeamBeam" && std::string(Row.Name) == "AutoCalcFactors")
            continue; // checked below with its factor objects
        double Value = 0;
        ASSERT_EQ(Row.Get(Objects[Row.Class].Get(), &Value), vcom::S_OK);
        EXPECT_EQ(Value, Probe(I)) << Row.Class << "." << Row.Name;
    }
}

// What a "none" property reads on a new joint: 0 or the first enumerator, never garbage.
TEST_F(ServerTest, PropertiesTheClientMustSetStartAtZeroOrTheFirstEnumerator)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    int32_t Kind = -9;
    EXPECT_EQ(Joint->get_Category(&Kind), vcom::S_OK);
    EXPECT_EQ(Kind, D_CATEGORY);
    EXPECT_EQ(Joint->get_ElementFlangeUpper(&Kind), vcom::S_OK);
    EXPECT_EQ(Kind, ELEMENT_NONE);
    EXPECT_EQ(Joint->get_ElementColumnWeb(&Kind), vcom::S_OK);
    EXPECT_EQ(Kind, WEB_NONE);
    VARIANT_BOOL Flag = 5;
    EXPECT_EQ(Joint->get_StiffColWebBracketLowExist(&Flag), vcom::S_OK);
    EXPECT_EQ(Flag, 0);
    double Value = -9;
    EXPECT_EQ(Joint->get_ThickStiffColWebBeamFlangeUp(&Value), vcom::S_OK);
    EXPECT_EQ(Value, 0);
    vcom::ComPtr<ISeRiBeam> Beam;
    ASSERT_EQ(Joint->get_Beam(Beam.Put()), vcom::S_OK);
    for (auto Member : {&ISeRiBeam::get_fdb, &ISeRiBeam::get_Reb, &ISeRiBeam::get_Rmb, &ISeRiBeam::get_Ab, &ISeRiBeam::get_Iyb}) {
        Value = -9;
        EXPECT_EQ((Beam.Get()->*Member)(&Value), vcom::S_OK);
        EXPECT_EQ(Value, 0);
    }
    EXPECT_EQ(Beam->get_ProfileType(&Kind), vcom::S_OK);
    EXPECT_EQ(Kind, PROFILE_ROLLED);
    vcom::ComPtr<ISeRiBolts> Bolts;
    ASSERT_EQ(Joint->get_Bolts(Bolts.Put()), vcom::S_OK);
    EXPECT_EQ(Bolts->get_ShearPart(&Kind), vcom::S_OK);
    EXPECT_EQ(Kind, PART_THREADED);
    EXPECT_EQ(Bolts->get_Grade(&Kind), vcom::S_OK);
    EXPECT_EQ(Kind, GRADE_3_6);
    vcom::ComPtr<ISeRiPlate> Plate;
    ASSERT_EQ(Joint->get_Plate(Plate.Put()), vcom::S_OK);
    EXPECT_EQ(Plate->get_Rep(&Value), vcom::S_OK);
    EXPECT_EQ(Value, 0);
    vcom::ComPtr<ISeRiWelds> Welds;
    ASSERT_EQ(Joint->get_Welds(Welds.Put()), vcom::S_OK);
    EXPECT_EQ(Welds->get_WeldsType(&Kind), vcom::S_OK);
    EXPECT_EQ(Kind, WELDS_FILLET);
    // A new beam: 112.0 for its five dimensions, as clients have always seen it.
    for (auto Member : {&ISeRiBeam::get_hb, &ISeRiBeam::get_bfb, &ISeRiBeam::get_twb, &ISeRiBeam::get_tfb, &ISeRiBeam::get_rb}) {
        EXPECT_EQ((Beam.Get()->*Member)(&Value), vcom::S_OK);
        EXPECT_EQ(Value, 112.0);
    }
    EXPECT_EQ(Beam->get_Angle(&Value), vcom::S_OK);
    EXPECT_EQ(Value, 0);
}

// Only -1 is true: 1 stores false.
TEST_F(ServerTest, ABooleanIsTrueOnlyForMinusOne)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    const struct
    {
        VARIANT_BOOL Put, Read;
    } Cases[] = {{-1, -1}, {1, 0}, {0, 0}, {-1, -1}, {2, 0}};
    for (const auto& Case : Cases) {
        VARIANT_BOOL Value = 7;
        EXPECT_EQ(Joint->put_StiffColWebBeamFlangeUpExist(Case.Put), vcom::S_OK);
        EXPECT_EQ(Joint->get_StiffColWebBeamFlangeUpExist(&Value), vcom::S_OK);
        EXPECT_EQ(Value, Case.Read) << Case.Put;
    }
}

TEST_F(ServerTest, AutomaticFactorsOfTheBeamToBeamJointReachBothSides)
{
    auto Joint = Create<ISeRiBeamBeam>("Usterna.SeRiBeamBeam");
    vcom::ComPtr<ISeRiDistributionFactors> Left, Right;
    ASSERT_EQ(Joint->get_FactorsLeft(Left.Put()), vcom::S_OK);
    ASSERT_EQ(Joint->get_FactorsRight(Right.Put()), vcom::S_OK);
    VARIANT_BOOL L = 0, R = 0, Own = 0;
    EXPECT_EQ(Joint->put_AutoCalcFactors(-1), vcom::S_OK);
    Left->get_CalcAutomatic(&L);
    Right->get_CalcAutomatic(&R);
    Joint->get_AutoCalcFactors(&Own);
    EXPECT_EQ(L, -1);
    EXPECT_EQ(R, -1);
    EXPECT_EQ(Own, -1);
    // The getter answers the joint's own value, even after one side was changed.
    Left->put_CalcAutomatic(0);
    Joint->get_AutoCalcFactors(&Own);
    EXPECT_EQ(Own, -1);
    EXPECT_EQ(Joint->put_AutoCalcFactors(1), vcom::S_OK);
    Right->get_CalcAutomatic(&R);
    EXPECT_EQ(R, 0);
}

// Empty result trees: nothing counted, MaxRatio 0, the getters that hold no value leave the
// caller's variable alone, and indices outside the lists are refused with a null out pointer.
TEST_F(ServerTest, EmptyResultTreesAndTheirIndices)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    vcom::ComPtr<ISeRiResultsPN90> Pn;
    ASSERT_EQ(Joint->get_ResultsPN90(Pn.Put()), vcom::S_OK);
    double Max = -1;
    EXPECT_EQ(Pn->get_MaxRatio(&Max), vcom::S_OK);
    EXPECT_EQ(Max, 0);
    vcom::ComPtr<ISeRiResultsBoltsPN90> Bolts;
    ASSERT_EQ(Pn->get_Bolts(Bolts.Put()), vcom::S_OK);
    int32_t Count = -1;
    EXPECT_EQ(Bolts->get_RowsCount(&Count), vcom::S_OK);
    EXPECT_EQ(Count, 0);
    double Kept = 5;
    EXPECT_EQ(Bolts->get_omegat1(&Kept), vcom::S_OK);
    EXPECT_EQ(Bolts->get_omegat3(&Kept), vcom::S_OK);
    EXPECT_EQ(Kept, 5);
    EXPECT_EQ(Bolts->get_omegat2(nullptr), vcom::E_POINTER);
    IResultsBoltsInRowPN90* Row = reinterpret_cast<IResultsBoltsInRowPN90*>(&Kept);
    EXPECT_EQ(Bolts->Rows(0, &Row), vcom::E_INVALIDARG);
    EXPECT_EQ(Row, nullptr);
    EXPECT_EQ(Bolts->Rows(1, &Row), vcom::E_INVALIDARG);
    vcom::ComPtr<ISeRiResultsWeldsPN90> Welds;
    ASSERT_EQ(Pn->get_Welds(Welds.Put()), vcom::S_OK);
    ISeRiResultsWeldsInPointPN90* Point = nullptr;
    EXPECT_EQ(Welds->Points(-1, &Point), vcom::E_INVALIDARG);
    EXPECT_EQ(Point, nullptr);

    vcom::ComPtr<ISeRiResultsQuorlinEC3> En;
    ASSERT_EQ(Joint->get_ResultsEC3(En.Put()), vcom::S_OK);
    Max = -1;
    EXPECT_EQ(En->get_MaxRatio(&Max), vcom::S_OK);
    EXPECT_EQ(Max, 0);
    vcom::ComPtr<ISeRiResultsBoltsEC3> EnBolts;
    ASSERT_EQ(En->get_Bolts(EnBolts.Put()), vcom::S_OK);
    EXPECT_EQ(EnBolts->get_RowsCount(&Count), vcom::S_OK);
    EXPECT_EQ(Count, 0);

    auto Free = Create<ISeRiResultsEC3>("Usterna.SeRiResultsEC3");
    Kept = 5;
    EXPECT_EQ(Free->get_Avc(&Kept), vcom::S_OK);
    EXPECT_EQ(Free->get_VwpRd(&Kept), vcom::S_OK);
    EXPECT_EQ(Free->get_VwpaddRd(&Kept), vcom::S_OK);
    EXPECT_EQ(Kept, 5);

    auto Pair = Create<ISeRiBeamBeam>("Usterna.SeRiBeamBeam");
    vcom::ComPtr<ISeRiResultsBeamBeamEC3> PairEn;
    ASSERT_EQ(Pair->get_ResultsEC3(PairEn.Put()), vcom::S_OK);
    ISeRiResultsWeldsEC3* Side = nullptr;
    EXPECT_EQ(PairEn->WeldsSide(3, &Side), vcom::E_INVALIDARG);
    EXPECT_EQ(Side, nullptr);
    EXPECT_EQ(PairEn->WeldsSide(1, nullptr), vcom::E_POINTER);
}

#ifdef VEDO_ITANIUM_PMF
TEST(UsternaSlots, EveryMemberSitsInItsSlot)
{
    size_t Checked = 0;
    for (const auto& Row : usterna::testing::Slots) {
        EXPECT_EQ(Row.Slot, Row.Expected) << Row.Member;
        ++Checked;
    }
    EXPECT_GT(Checked, 400u);
}
#endif

} // namespace
