// The twenty C exports and the registry that owns every object they create.
//
// Rules kept here:
// - A create keeps every earlier pair of its kind alive (their handles stay valid);
//   the bound exports act on the newest pair; a delete frees every pair of its kind.
// - Whatever is left, demonstration objects included, is freed when the library is
//   unloaded (the registry is a static object of this library).
// - A create whose allocation fails returns null and changes nothing.
// - Without a calculator a bound setter does nothing and a getter returns 0.
// - No exception leaves an export.
#include "ObrestaCalc.h"
#include "obresta.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace {

template <class Calculator, class Results>
struct Pair {
    std::unique_ptr<Calculator> Calc;
    std::unique_ptr<Results> Res;
};

class Registry {
public:
    std::vector<Pair<CObresta, CResults_B2C_B2B>> Obresta;
    std::vector<Pair<CObrestaB2B, CResults_B2B>> B2B;
    std::vector<std::unique_ptr<ConnectionMy>> ConnectionsMy;
    std::vector<std::unique_ptr<ConnectionYour>> ConnectionsYour;
    std::vector<std::unique_ptr<CPlateMy>> PlatesMy;
    std::vector<std::unique_ptr<CPlateYour>> PlatesYour;
};

Registry TheRegistry;

template <class Vector>
void MakeRoom(Vector& Items)
{
    if (Items.size() == Items.capacity())
        Items.reserve(Items.empty() ? 4 : 2 * Items.size());
}

template <class Calculator, class Results>
Results* CreatePair(std::vector<Pair<Calculator, Results>>& Pairs)
{
    // Room first, so that nothing below can fail after the objects exist.
    MakeRoom(Pairs);
    Pair<Calculator, Results> Made{std::unique_ptr<Calculator>(new (std::nothrow) Calculator),
                                   std::unique_ptr<Results>(new (std::nothrow) Results)};
    if (!Made.Calc || !Made.Res)
        return nullptr;
    Results* Handle = Made.Res.get();
    Pairs.push_back(std::move(Made));
    return Handle;
}

template <class Object>
Object* CreateDemo(std::vector<std::unique_ptr<Object>>& Objects)
{
    MakeRoom(Objects);
    std::unique_ptr<Object> Made(new (std::nothrow) Object);
    if (!Made)
        return nullptr;
    Object* Handle = Made.get();
    Objects.push_back(std::move(Made));
    return Handle;
}

CObresta* CurrentObresta()
{
    return TheRegistry.Obresta.empty() ? nullptr : TheRegistry.Obresta.back().Calc.get();
}

CResults_B2C_B2B* CurrentObrestaResults()
{
    return TheRegistry.Obresta.empty() ? nullptr : TheRegistry.Obresta.back().Res.get();
}

CObrestaB2B* CurrentB2B()
{
    return TheRegistry.B2B.empty() ? nullptr : TheRegistry.B2B.back().Calc.get();
}

CResults_B2B* CurrentB2BResults()
{
    return TheRegistry.B2B.empty() ? nullptr : TheRegistry.B2B.back().Res.get();
}

} // namespace

obresta_internal::LiveCounts obresta_internal::Counts()
{
    const Registry& R = TheRegistry;
    return {R.Obresta.size(), R.B2B.size(),
            R.ConnectionsMy.size() + R.ConnectionsYour.size() + R.PlatesMy.size() + R.PlatesYour.size()};
}

extern "C" {

ObrestaResults* CreateObresta(void)
{
    try {
        return reinterpret_cast<ObrestaResults*>(CreatePair(TheRegistry.Obresta));
    } catch (...) {
    }
    return nullptr;
}

void DeleteObresta(void)
{
    try {
        TheRegistry.Obresta.clear();
    } catch (...) {
    }
}

void SetParam(int32_t Code)
{
    try {
        if (CObresta* Calc = CurrentObresta())
            Calc->SetParam(Code);
    } catch (...) {
    }
}

void SetParamInt(int32_t Code, int32_t Value)
{
    try {
        if (CObresta* Calc = CurrentObresta())
            Calc->SetParamInt(Code, Value);
    } catch (...) {
    }
}

void SetParamDbl(int32_t, double Value)
{
    try {
        if (CObresta* Calc = CurrentObresta())
            Calc->SetParamDbl(5, Value);
    } catch (...) {
    }
}

void SetParamDblOne(int32_t Code, double Value)
{
    try {
        if (CObresta* Calc = CurrentObresta())
            Calc->SetParamDbl(Code, Value);
    } catch (...) {
    }
}

double GetWartosc1(void)
{
    try {
        if (const CObresta* Calc = CurrentObresta())
            return Calc->Param(5);
    } catch (...) {
    }
    return 0.0;
}

void Calculate(void)
{
    try {
        const CObresta* Calc = CurrentObresta();
        CResults_B2C_B2B* Res = CurrentObrestaResults();
        if (Calc && Res)
            Calc->CalculateResistances(*Res);
    } catch (...) {
    }
}

double GetResultsDbl(int32_t Code)
{
    try {
        if (const CResults_B2C_B2B* Res = CurrentObrestaResults()) {
            switch (Code) {
            case 91:
                return Res->R1();
            case 92:
                return Res->R2();
            case 93:
            case 94:
                return Res->K();
            default:
                break;
            }
        }
    } catch (...) {
    }
    return 0.0;
}

int32_t GetResultsInt(void)
{
    try {
        // No integer result exists.
    } catch (...) {
    }
    return 0;
}

ObrestaB2BResults* CreateObrestaB2B(void)
{
    try {
        return reinterpret_cast<ObrestaB2BResults*>(CreatePair(TheRegistry.B2B));
    } catch (...) {
    }
    return nullptr;
}

void DeleteObrestaB2B(void)
{
    try {
        TheRegistry.B2B.clear();
    } catch (...) {
    }
}

void SetParam_B2B(int32_t Code)
{
    try {
        if (CObrestaB2B* Calc = CurrentB2B())
            Calc->SetParam(Code);
    } catch (...) {
    }
}

void SetParamInt_B2B(int32_t, int32_t)
{
    try {
        // The beam-to-beam calculator takes no integer parameters.
    } catch (...) {
    }
}

void SetParamDbl_B2B(int32_t Code, double Value)
{
    try {
        if (CObrestaB2B* Calc = CurrentB2B())
            Calc->SetParamDbl(Code, Value);
    } catch (...) {
    }
}

void Calculate_B2B(void)
{
    try {
        if (CResults_B2B* Res = CurrentB2BResults())
            Res->Clear();
    } catch (...) {
    }
}

IConnection* CreateConnectionMy(void)
{
    try {
        return CreateDemo(TheRegistry.ConnectionsMy);
    } catch (...) {
    }
    return nullptr;
}

IConnection* CreateConnectionYour(void)
{
    try {
        return CreateDemo(TheRegistry.ConnectionsYour);
    } catch (...) {
    }
    return nullptr;
}

IPlate* CreatePlateMy(void)
{
    try {
        return CreateDemo(TheRegistry.PlatesMy);
    } catch (...) {
    }
    return nullptr;
}

IPlate* CreatePlateYour(void)
{
    try {
        return CreateDemo(TheRegistry.PlatesYour);
    } catch (...) {
    }
    return nullptr;
}

} // extern "C"
