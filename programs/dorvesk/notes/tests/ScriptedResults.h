// A scripted fake of the server's beam-to-beam results: per side the bolt, plate and weld
// results, each property answering the value a test set for "Side.Member" (side 1 or 2, e.g.
// "1.Std", "2.PointsCount") or else for "Member", else 0; the weld points answer their own
// Sigma, TauII and Position; one member ("1.SRb2", "Points", "BoltsSide") can be made to fail.
// Each object counts its references, so a test sees that a report released what it took.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "usterna.h"
#include "vcom/Com.h"

namespace dorvesk::test {

using vcom::HRESULT;

struct TScript
{
    std::map<std::string, double> Values;
    // Per side the weld points: Sigma, TauII, the server's position 0-9 and z (which tells
    // the printed points apart).
    struct TPoint
    {
        double Sigma = 0, TauII = 0;
        int32_t Position = 0;
        double z = 0;
    };
    std::map<int, std::vector<TPoint>> Points;
    std::string Failing;
    long References = 0;

    HRESULT Fail(const std::string& Member)
    {
        vcom::SetErrorText("the scripted results fail " + Member);
        return vcom::E_FAIL;
    }
    template <class T> HRESULT Get(int Side, const std::string& Member, T* Out)
    {
        const std::string Sided = std::to_string(Side) + "." + Member;
        if (Failing == Sided || Failing == Member) return Fail(Member);
        auto It = Values.find(Sided);
        if (It == Values.end()) It = Values.find(Member);
        *Out = It == Values.end() ? T{} : static_cast<T>(It->second);
        return vcom::S_OK;
    }
};

template <class I> class TScripted : public I
{
public:
    TScripted(TScript& AS, int ASide) : S(AS), Side(ASide) {}
    virtual ~TScripted() = default;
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
    uint32_t AddRef() override { return uint32_t(++S.References); }
    uint32_t Release() override { return uint32_t(--S.References); }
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

protected:
    TScript& S;
    int Side;
};

#define SCRIPTED_GET(T, M)                                                                                   \
    HRESULT get_##M(T* Out) override                                                                         \
    {                                                                                                        \
        return S.Get(Side, #M, Out);                                                                         \
    }

class TScriptedRow : public TScripted<usterna::IResultsBoltsInRowPN90>
{
public:
    using TScripted::TScripted;
    SCRIPTED_GET(double, z)
    SCRIPTED_GET(double, zred) SCRIPTED_GET(double, omegatM) SCRIPTED_GET(double, omegarM)
        SCRIPTED_GET(double, omegatN) SCRIPTED_GET(double, omegarN) SCRIPTED_GET(int16_t, m)
            SCRIPTED_GET(int32_t, Position)
};

class TScriptedBolts : public TScripted<usterna::ISeRiResultsBoltsPN90>
{
public:
    TScriptedBolts(TScript& AS, int ASide) : TScripted(AS, ASide), Row(AS, ASide) {}
    SCRIPTED_GET(double, SRt)
    SCRIPTED_GET(double, SRv) SCRIPTED_GET(double, SRb1Y) SCRIPTED_GET(double, SRb1Z) SCRIPTED_GET(
        double, SRb2Y) SCRIPTED_GET(double, SRb2Z) SCRIPTED_GET(double, SRr) SCRIPTED_GET(double, Std)
        SCRIPTED_GET(double, Svd) SCRIPTED_GET(double, h0) SCRIPTED_GET(double, MRjk) SCRIPTED_GET(
            double, MRjd) SCRIPTED_GET(double, NRjk) SCRIPTED_GET(double, NRjd) SCRIPTED_GET(double, omegat1)
            SCRIPTED_GET(double, omegat2) SCRIPTED_GET(double, omegat3) SCRIPTED_GET(double, SRb1)
                SCRIPTED_GET(double, SRb2) SCRIPTED_GET(double, alpha1) SCRIPTED_GET(double, alpha2)
                    SCRIPTED_GET(double, a11) SCRIPTED_GET(double, a12) SCRIPTED_GET(double, a21)
                        SCRIPTED_GET(double, a22) SCRIPTED_GET(double, a11p) SCRIPTED_GET(double, a12p)
                            SCRIPTED_GET(double, a21p) SCRIPTED_GET(double, a22p) SCRIPTED_GET(int32_t,
                                                                                               RowsCount)
                                SCRIPTED_GET(double, ratMRjk) SCRIPTED_GET(double, ratMRjd)
                                    SCRIPTED_GET(double, ratNRjk) SCRIPTED_GET(double, ratNRjd)
                                        SCRIPTED_GET(double, Stk) SCRIPTED_GET(double, Svk)
                                            SCRIPTED_GET(double, SRs) SCRIPTED_GET(double, StNk)
                                                SCRIPTED_GET(double, StMk) SCRIPTED_GET(double, StNd)
                                                    SCRIPTED_GET(double, StMd) SCRIPTED_GET(double, ratStdSvd)
                                                        SCRIPTED_GET(double, ratStkSvk)
                                                            SCRIPTED_GET(double, ratStd)
                                                                SCRIPTED_GET(double, ratStk)
                                                                    SCRIPTED_GET(double, ratSvd)
                                                                        SCRIPTED_GET(double, ratSvk)
                                                                            SCRIPTED_GET(double, ratNdMd)
                                                                                SCRIPTED_GET(double,
                                                                                             ratNkMk) HRESULT
        Rows(int32_t, usterna::IResultsBoltsInRowPN90** Out) override
    {
        if (S.Failing == "Rows") return S.Fail("Rows");
        Row.AddRef();
        *Out = &Row;
        return vcom::S_OK;
    }

private:
    TScriptedRow Row;
};

class TScriptedPlate : public TScripted<usterna::ISeRiResultsPlatePN90>
{
public:
    using TScripted::TScripted;
    SCRIPTED_GET(double, Beta)
    SCRIPTED_GET(double, tmin1) SCRIPTED_GET(double, tmin2) SCRIPTED_GET(double, tmin) SCRIPTED_GET(double, c)
        SCRIPTED_GET(double, bs)
};

template <class I> class TScriptedPoint : public TScripted<I>
{
public:
    TScriptedPoint(TScript& AS, int ASide, TScript::TPoint AP) : TScripted<I>(AS, ASide), P(AP) {}
    HRESULT get_Sigma(double* Out) override { return Own(P.Sigma, Out); }
    HRESULT get_TauII(double* Out) override { return Own(P.TauII, Out); }
    HRESULT get_z(double* Out) override { return Own(P.z, Out); }
    HRESULT get_Position(int32_t* Out) override
    {
        *Out = P.Position;
        return vcom::S_OK;
    }
#define SCRIPTED_POINT(M)                                                                                    \
    HRESULT get_##M(double* Out) override                                                                    \
    {                                                                                                        \
        return this->S.Get(this->Side, "Point." #M, Out);                                                    \
    }
    SCRIPTED_POINT(Sigma_I_)
    SCRIPTED_POINT(Tau_I_) SCRIPTED_POINT(SigmaM) SCRIPTED_POINT(SigmaN) SCRIPTED_POINT(Tau)
        SCRIPTED_POINT(SqrtSigma) SCRIPTED_POINT(WwY) SCRIPTED_POINT(WwZ) SCRIPTED_POINT(ratSigma_I_)
            SCRIPTED_POINT(ratTauII) SCRIPTED_POINT(ratSqrtSigma) SCRIPTED_POINT(ratSigma)
                SCRIPTED_POINT(ratTau)
#undef SCRIPTED_POINT

                    private : HRESULT Own(double V, double* Out)
    {
        *Out = V;
        return vcom::S_OK;
    }
    TScript::TPoint P;
};

// The points of one side: Points(i) answers the i-th scripted point, or the last one beyond
// them (a count set above the list), so that a large count needs no long list.
template <class TBase, class IPoint> class TScriptedWelds : public TScripted<TBase>
{
public:
    using TScripted<TBase>::TScripted;
    HRESULT get_PointsCount(int32_t* Out) override
    {
        const std::string Key = std::to_string(this->Side) + ".PointsCount";
        if (this->S.Values.count(Key) || this->S.Values.count("PointsCount"))
            return this->S.Get(this->Side, "PointsCount", Out);
        *Out = int32_t(this->S.Points[this->Side].size());
        return vcom::S_OK;
    }
    HRESULT Points(int32_t Index, IPoint** Out) override
    {
        if (this->S.Failing == "Points") return this->S.Fail("Points");
        const auto& List = this->S.Points[this->Side];
        const TScript::TPoint P = List.empty()
                                      ? TScript::TPoint{}
                                      : List[size_t(std::min<int32_t>(Index, int32_t(List.size())) - 1)];
        Made.push_back(std::make_unique<TScriptedPoint<IPoint>>(this->S, this->Side, P));
        Made.back()->AddRef();
        *Out = Made.back().get();
        ++Reads;
        return vcom::S_OK;
    }
    int Reads = 0;

protected:
    std::vector<std::unique_ptr<TScriptedPoint<IPoint>>> Made;
};

class TScriptedWeldsPN90
    : public TScriptedWelds<usterna::ISeRiResultsWeldsPN90, usterna::ISeRiResultsWeldsInPointPN90>
{
public:
    using TScriptedWelds::TScriptedWelds;
    SCRIPTED_GET(double, Aw)
    SCRIPTED_GET(double, Aww) SCRIPTED_GET(double, Awfu) SCRIPTED_GET(double, Awfl)
        SCRIPTED_GET(double, Awfbu) SCRIPTED_GET(double, Awfbl) SCRIPTED_GET(double, Awwu)
            SCRIPTED_GET(double, Awwl) SCRIPTED_GET(double, IwY) SCRIPTED_GET(double, IwZ)
                SCRIPTED_GET(double, alpha_I_) SCRIPTED_GET(double, alphaII) SCRIPTED_GET(double, kappa)
                    SCRIPTED_GET(double, e0w)
};

class TScriptedWeldsEC3
    : public TScriptedWelds<usterna::ISeRiResultsWeldsEC3, usterna::ISeRiResultsWeldsInPointEC3>
{
public:
    using TScriptedWelds::TScriptedWelds;
    SCRIPTED_GET(double, Aw)
    SCRIPTED_GET(double, Aww) SCRIPTED_GET(double, Awf) SCRIPTED_GET(double, IwY) SCRIPTED_GET(double, IwZ)
        SCRIPTED_GET(double, Betaw) SCRIPTED_GET(double, e0w) SCRIPTED_GET(double, AwfLow)
            SCRIPTED_GET(double, AwfUp) SCRIPTED_GET(double, Awfbu) SCRIPTED_GET(double, Awfbl)
                SCRIPTED_GET(double, Awwu) SCRIPTED_GET(double, Awwl)
};

template <class T> HRESULT Hand(TScript& S, const char* Member, int32_t Index, T& Object, T** Out)
{
    if (S.Failing == Member) return S.Fail(Member);
    if (Index != 1 && Index != 2) return vcom::E_INVALIDARG;
    Object.AddRef();
    *Out = &Object;
    return vcom::S_OK;
}

class TScriptedResultsPN90 : public TScripted<usterna::ISeRiBeamBeamResultsPN90>
{
public:
    TScriptedResultsPN90() : TScripted(Script, 0) {}
    TScript Script;
    TScriptedBolts Bolts[2]{{Script, 1}, {Script, 2}};
    TScriptedPlate Plate[2]{{Script, 1}, {Script, 2}};
    TScriptedWeldsPN90 Welds[2]{{Script, 1}, {Script, 2}};
    HRESULT BoltsSide(int32_t I, usterna::ISeRiResultsBoltsPN90** Out) override
    {
        return Hand<usterna::ISeRiResultsBoltsPN90>(Script, "BoltsSide", I, Bolts[I == 2], Out);
    }
    HRESULT WeldsSide(int32_t I, usterna::ISeRiResultsWeldsPN90** Out) override
    {
        return Hand<usterna::ISeRiResultsWeldsPN90>(Script, "WeldsSide", I, Welds[I == 2], Out);
    }
    HRESULT PlateSide(int32_t I, usterna::ISeRiResultsPlatePN90** Out) override
    {
        return Hand<usterna::ISeRiResultsPlatePN90>(Script, "PlateSide", I, Plate[I == 2], Out);
    }
    SCRIPTED_GET(double, MaxRatio)
};

class TScriptedResultsEC3 : public TScripted<usterna::ISeRiResultsBeamBeamEC3>
{
public:
    TScriptedResultsEC3() : TScripted(Script, 0) {}
    TScript Script;
    TScriptedWeldsEC3 Welds[2]{{Script, 1}, {Script, 2}};
    HRESULT WeldsSide(int32_t I, usterna::ISeRiResultsWeldsEC3** Out) override
    {
        return Hand<usterna::ISeRiResultsWeldsEC3>(Script, "WeldsSide", I, Welds[I == 2], Out);
    }
    SCRIPTED_GET(double, MaxRatio)
};

#undef SCRIPTED_GET

} // namespace dorvesk::test
