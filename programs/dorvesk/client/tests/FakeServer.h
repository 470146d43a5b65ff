// A recording fake of the server's beam-to-beam joint object, in process: every property
// put, property get and method call of the joint object and of its sub-objects is logged as
// "Object.Member value" in order (the joint object's own members without an object), the
// fake can fail at the k-th call with a chosen result code, and the results' MaxRatio returns
// a scripted number. Each object counts its references; the sub-objects live as long as the
// fake, whatever their count.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "usterna.h"
#include "vcom/Com.h"

namespace dorvesk::test {

using vcom::HRESULT;

struct TCallLog
{
    std::vector<std::string> Calls;
    long FailAt = 0; // 1-based call number that fails; 0 never
    HRESULT Failure = vcom::E_FAIL;
    double MaxRatio = 0.5;

    HRESULT Record(const std::string& Object, const char* Member, const std::string& Value = {})
    {
        std::string Entry = Object.empty() ? Member : Object + "." + Member;
        if (!Value.empty()) Entry += " " + Value;
        Calls.push_back(Entry);
        if (FailAt != 0 && long(Calls.size()) == FailAt) {
            vcom::SetErrorText("the fake fails here");
            return Failure;
        }
        return vcom::S_OK;
    }
    static std::string Number(double V)
    {
        char Text[40];
        std::snprintf(Text, sizeof Text, "%.10g", V);
        return Text;
    }
};

template <class I> class TFakeObject : public I
{
public:
    TFakeObject(TCallLog& ALog, std::string AName) : Log(&ALog), Name(std::move(AName)) {}
    virtual ~TFakeObject() = default;

    HRESULT QueryInterface(const vcom::IID& Iid, void** Out) override
    {
        if (Iid == I::IID_ || Iid == vcom::IUnknown::IID_ || Iid == vcom::IDispatch::IID_) {
            *Out = static_cast<I*>(this);
            AddRef();
            return vcom::S_OK;
        }
        *Out = nullptr;
        return vcom::E_NOINTERFACE;
    }
    uint32_t AddRef() override { return uint32_t(++Refs); }
    uint32_t Release() override { return uint32_t(--Refs); }
    HRESULT GetTypeInfoCount(uint32_t*) override { return vcom::E_NOTIMPL; }
    HRESULT GetTypeInfo(uint32_t, uint32_t, void**) override { return vcom::E_NOTIMPL; }
    HRESULT GetIDsOfNames(const vcom::IID&, const char16_t**, uint32_t, uint32_t, int32_t*) override
    {
        return vcom::E_NOTIMPL;
    }
    HRESULT Invoke(int32_t, const vcom::IID&, uint32_t, uint16_t, void*, void*, void*, uint32_t*) override
    {
        return vcom::E_NOTIMPL;
    }

    long Refs = 0;

protected:
    HRESULT Put(const char* Member, double Value) { return Log->Record(Name, Member, TCallLog::Number(Value)); }
    template <class T> HRESULT Get(const char* Member, T* Out)
    {
        *Out = T{};
        return Log->Record(Name, Member);
    }
    HRESULT Method(const char* Member) { return Log->Record(Name, Member); }
    HRESULT Method(const char* Member, double Value) { return Log->Record(Name, Member, TCallLog::Number(Value)); }

    TCallLog* Log;
    std::string Name;
};

#define FAKE_PROP(T, M)                                                                                             \
    HRESULT get_##M(T* Out) override { return this->Get(#M, Out); }                                                 \
    HRESULT put_##M(T Value) override { return this->Put(#M, double(Value)); }
#define FAKE_GET(T, M) \
    HRESULT get_##M(T* Out) override { return this->Get(#M, Out); }
#define FAKE_PUT(T, M) \
    HRESULT put_##M(T Value) override { return this->Put(#M, double(Value)); }
#define FAKE_METHOD(M) \
    HRESULT M() override { return this->Method(#M); }
#define FAKE_CTOR(Class, I) \
    Class(TCallLog& L, std::string N) : TFakeObject<usterna::I>(L, std::move(N)) {}

class TFakeBeam : public TFakeObject<usterna::ISeRiBeam>
{
public:
    FAKE_CTOR(TFakeBeam, ISeRiBeam)
    FAKE_PROP(double, hb) FAKE_PROP(double, bfb) FAKE_PROP(double, twb) FAKE_PROP(double, tfb)
    FAKE_PROP(double, rb) FAKE_PROP(double, fyb) FAKE_PROP(double, fub) FAKE_PROP(double, fdb)
    FAKE_PROP(double, Reb) FAKE_PROP(double, Rmb) FAKE_PROP(double, Angle) FAKE_PROP(int32_t, ProfileType)
    FAKE_PROP(double, Ab) FAKE_PROP(double, Iyb)
};

class TFakeBolts : public TFakeObject<usterna::ISeRiBolts>
{
public:
    FAKE_CTOR(TFakeBolts, ISeRiBolts)
    FAKE_PROP(double, d) FAKE_PROP(double, d0) FAKE_PROP(double, fub) FAKE_PROP(double, fyb)
    FAKE_PROP(int32_t, Rows) FAKE_PROP(double, Reb) FAKE_PROP(double, Rmb)
    HRESULT AddSpacing(double Value) override { return Method("AddSpacing", Value); }
    FAKE_METHOD(Add2BoltsInRow) FAKE_METHOD(Add4BoltsInRow) FAKE_METHOD(ResetSpacingAndNumber)
    FAKE_GET(double, AreaS) FAKE_PROP(int32_t, ShearPart) FAKE_PROP(int32_t, Grade) FAKE_PROP(double, mikro)
    FAKE_PROP(double, ks) FAKE_PUT(double, AreaS) FAKE_PROP(double, a1) FAKE_PROP(double, e1)
    FAKE_PROP(double, w1) FAKE_PROP(double, w2)
};

class TFakePlate : public TFakeObject<usterna::ISeRiPlate>
{
public:
    FAKE_CTOR(TFakePlate, ISeRiPlate)
    FAKE_PROP(double, hp) FAKE_PROP(double, lp) FAKE_PROP(double, tp) FAKE_PROP(double, fyp)
    FAKE_PROP(double, fup) FAKE_PROP(double, fdp) FAKE_PROP(double, Rep) FAKE_PROP(double, Rmp)
    FAKE_PROP(double, ep1) FAKE_PROP(double, ep2)
};

class TFakeWelds : public TFakeObject<usterna::ISeRiWelds>
{
public:
    FAKE_CTOR(TFakeWelds, ISeRiWelds)
    FAKE_PROP(double, Aww) FAKE_PROP(double, Awf) FAKE_PROP(double, awsu) FAKE_PROP(double, awsl)
    FAKE_PROP(int32_t, WeldsType) FAKE_PROP(double, awbfu) FAKE_PROP(double, awbwu) FAKE_PROP(double, awbfl)
    FAKE_PROP(double, awbwl) FAKE_PROP(double, Betaw)
};

class TFakeLoads : public TFakeObject<usterna::ISeRiLoads>
{
public:
    FAKE_CTOR(TFakeLoads, ISeRiLoads)
    FAKE_PROP(double, Nd) FAKE_PROP(double, Vd) FAKE_PROP(double, Md) FAKE_PROP(double, Nk)
    FAKE_PROP(double, Vk) FAKE_PROP(double, Mk) FAKE_PROP(int32_t, LoadsType)
};

class TFakeStiffener : public TFakeObject<usterna::ISeRiStiffener>
{
public:
    FAKE_CTOR(TFakeStiffener, ISeRiStiffener)
    FAKE_PROP(double, ls) FAKE_PROP(double, hs) FAKE_PROP(double, ts) FAKE_PROP(double, cs)
    FAKE_PROP(double, fds) FAKE_PROP(double, Res) FAKE_PROP(double, Rms) FAKE_PROP(double, fys)
    FAKE_PROP(double, fus)
};

class TFakeBracket : public TFakeObject<usterna::ISeRiBracket>
{
public:
    FAKE_CTOR(TFakeBracket, ISeRiBracket)
    FAKE_PROP(double, lb) FAKE_PROP(double, hb) FAKE_PROP(double, twb) FAKE_PROP(double, bfb)
    FAKE_PROP(double, tfb) FAKE_PROP(double, rb) FAKE_PROP(double, cb) FAKE_PROP(double, fyb)
    FAKE_PROP(double, fub) FAKE_PROP(double, fdb) FAKE_PROP(double, Rmb) FAKE_PROP(double, Reb)
    FAKE_PROP(int32_t, BracketType) FAKE_PROP(int32_t, ProfileType)
};

class TFakeFactors : public TFakeObject<usterna::ISeRiDistributionFactors>
{
public:
    FAKE_CTOR(TFakeFactors, ISeRiDistributionFactors)
    FAKE_PROP(double, omegat1M) FAKE_PROP(double, omegat2M) FAKE_PROP(double, omegat3M)
    FAKE_PROP(double, omegat4M) FAKE_PROP(double, omegar1M) FAKE_PROP(double, omegar2M)
    FAKE_PROP(double, omegar3M) FAKE_PROP(double, omegar4M) FAKE_PROP(double, omegatN_External)
    FAKE_PROP(double, omegatN_Internal) FAKE_PROP(double, omegatN_Central) FAKE_PROP(double, omegarN_External)
    FAKE_PROP(double, omegarN_Internal) FAKE_PROP(double, omegarN_Central) FAKE_PROP(vcom::VARIANT_BOOL, CalcAutomatic)
};

class TFakeResultsPN90 : public TFakeObject<usterna::ISeRiBeamBeamResultsPN90>
{
public:
    FAKE_CTOR(TFakeResultsPN90, ISeRiBeamBeamResultsPN90)
    HRESULT BoltsSide(int32_t, usterna::ISeRiResultsBoltsPN90**) override { return vcom::E_NOTIMPL; }
    HRESULT WeldsSide(int32_t, usterna::ISeRiResultsWeldsPN90**) override { return vcom::E_NOTIMPL; }
    HRESULT PlateSide(int32_t, usterna::ISeRiResultsPlatePN90**) override { return vcom::E_NOTIMPL; }
    HRESULT get_MaxRatio(double* Out) override
    {
        *Out = Log->MaxRatio;
        return Log->Record(Name, "MaxRatio");
    }
};

class TFakeResultsEC3 : public TFakeObject<usterna::ISeRiResultsBeamBeamEC3>
{
public:
    FAKE_CTOR(TFakeResultsEC3, ISeRiResultsBeamBeamEC3)
    HRESULT WeldsSide(int32_t, usterna::ISeRiResultsWeldsEC3**) override { return vcom::E_NOTIMPL; }
    HRESULT get_MaxRatio(double* Out) override
    {
        *Out = Log->MaxRatio;
        return Log->Record(Name, "MaxRatio");
    }
};

// The joint object with its sub-objects.
class TFakeBeamBeam : public TFakeObject<usterna::ISeRiBeamBeam>
{
public:
    TFakeBeamBeam() : TFakeObject<usterna::ISeRiBeamBeam>(Log, "") {}

    TCallLog Log;
    TFakeBeam BeamLeft{Log, "BeamLeft"}, BeamRight{Log, "BeamRight"};
    TFakePlate Plate{Log, "Plate"};
    TFakeBolts Bolts{Log, "Bolts"};
    TFakeWelds WeldsLeft{Log, "WeldsLeft"}, WeldsRight{Log, "WeldsRight"};
    TFakeLoads LoadsLeft{Log, "LoadsLeft"}, LoadsRight{Log, "LoadsRight"};
    TFakeStiffener StiffUpLeft{Log, "StiffUpLeft"}, StiffUpRight{Log, "StiffUpRight"};
    TFakeStiffener StiffLowLeft{Log, "StiffLowLeft"}, StiffLowRight{Log, "StiffLowRight"};
    TFakeBracket BracketUpLeft{Log, "BracketUpLeft"}, BracketUpRight{Log, "BracketUpRight"};
    TFakeBracket BracketLowLeft{Log, "BracketLowLeft"}, BracketLowRight{Log, "BracketLowRight"};
    TFakeFactors FactorsLeft{Log, "FactorsLeft"}, FactorsRight{Log, "FactorsRight"};
    TFakeResultsPN90 ResultsPN90{Log, "ResultsPN90"};
    TFakeResultsEC3 ResultsEC3{Log, "ResultsEC3"};

    // The references the sub-objects hold out, all of them.
    long SubReferences() const
    {
        long Sum = 0;
        for (long R : {BeamLeft.Refs, BeamRight.Refs, Plate.Refs, Bolts.Refs, WeldsLeft.Refs, WeldsRight.Refs,
                       LoadsLeft.Refs, LoadsRight.Refs, StiffUpLeft.Refs, StiffUpRight.Refs, StiffLowLeft.Refs,
                       StiffLowRight.Refs, BracketUpLeft.Refs, BracketUpRight.Refs, BracketLowLeft.Refs,
                       BracketLowRight.Refs, FactorsLeft.Refs, FactorsRight.Refs, ResultsPN90.Refs, ResultsEC3.Refs})
            Sum += R;
        return Sum;
    }

#define FAKE_SUB(I, M)                                                                                              \
    HRESULT get_##M(usterna::I** Out) override                                                                      \
    {                                                                                                               \
        const HRESULT Hr = Log.Record("", #M);                                                                      \
        if (vcom::Failed(Hr)) {                                                                                     \
            *Out = nullptr;                                                                                         \
            return Hr;                                                                                              \
        }                                                                                                           \
        M.AddRef();                                                                                                 \
        *Out = &M;                                                                                                  \
        return Hr;                                                                                                  \
    }
    FAKE_SUB(ISeRiBeam, BeamLeft) FAKE_SUB(ISeRiBeam, BeamRight) FAKE_SUB(ISeRiPlate, Plate)
    FAKE_SUB(ISeRiBolts, Bolts) FAKE_SUB(ISeRiWelds, WeldsLeft) FAKE_SUB(ISeRiWelds, WeldsRight)
    FAKE_PROP(int32_t, Category) FAKE_PROP(int32_t, ElementFlangeUpperLeft) FAKE_PROP(int32_t, ElementFlangeLowerLeft)
    FAKE_PROP(int32_t, ElementFlangeUpperRight) FAKE_PROP(int32_t, ElementFlangeLowerRight)
    FAKE_PROP(int32_t, TypeConnection)
    FAKE_SUB(ISeRiBeamBeamResultsPN90, ResultsPN90) FAKE_SUB(ISeRiResultsBeamBeamEC3, ResultsEC3)
    FAKE_SUB(ISeRiLoads, LoadsLeft) FAKE_SUB(ISeRiLoads, LoadsRight)
    FAKE_METHOD(CalculatePN90) FAKE_METHOD(CalculateEC3)
    FAKE_SUB(ISeRiStiffener, StiffUpLeft) FAKE_SUB(ISeRiStiffener, StiffUpRight)
    FAKE_SUB(ISeRiStiffener, StiffLowLeft) FAKE_SUB(ISeRiStiffener, StiffLowRight)
    FAKE_SUB(ISeRiDistributionFactors, FactorsLeft) FAKE_SUB(ISeRiDistributionFactors, FactorsRight)
    FAKE_PROP(vcom::VARIANT_BOOL, AutoCalcFactors)
    FAKE_SUB(ISeRiBracket, BracketUpLeft) FAKE_SUB(ISeRiBracket, BracketUpRight)
    FAKE_SUB(ISeRiBracket, BracketLowLeft) FAKE_SUB(ISeRiBracket, BracketLowRight)
#undef FAKE_SUB
};

} // namespace dorvesk::test
