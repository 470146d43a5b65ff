// The server's bolt results of a calculated joint, seen through a stand-in that passes every
// read on to them, except the members a test sets to a value of its own and the one member it
// makes fail. Its rows are passed on the same way. The stand-in counts its references, so a
// test can see that a section released what it took.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "usterna.h"
#include "vcom/Com.h"

namespace semirigidtest {

using vcom::HRESULT;

// What the stand-ins share: the values to put in place of the server's ("SRb2", "Row2.z") and
// the member to fail ("SRb2", "Row.z" of any row, "Rows"), on its Fail-th read (1 the first).
struct TOverrides
{
    std::map<std::string, double> Values;
    std::string Failing;
    int Fail = 1;
    int Reads = 0;
    long References = 0; // held by the section on the stand-ins

    template <class T> HRESULT Pass(const std::string& Member, HRESULT Real, T* Out)
    {
        if (Member == Failing && ++Reads == Fail) {
            vcom::SetErrorText("the stand-in fails " + Member);
            return vcom::E_FAIL;
        }
        if (auto It = Values.find(Member); It != Values.end())
            *Out = static_cast<T>(It->second);
        return Real;
    }
};

template <class I> class TStandIn : public I
{
public:
    explicit TStandIn(TOverrides& AO) : O(AO) {}
    virtual ~TStandIn() = default;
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
    uint32_t AddRef() override { return uint32_t(++O.References); }
    uint32_t Release() override { return uint32_t(--O.References); }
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
    TOverrides& O;
};

class TRowStandIn : public TStandIn<usterna::IResultsBoltsInRowPN90>
{
public:
    TRowStandIn(TOverrides& AO, vcom::ComPtr<usterna::IResultsBoltsInRowPN90> AReal, int AIndex)
        : TStandIn(AO), Real(std::move(AReal)), Index(AIndex)
    {
    }
#define SEMIRIGID_ROW(Name, T)                                                                                         \
    HRESULT get_##Name(T* Out) override                                                                                \
    {                                                                                                                  \
        const HRESULT Hr = Real->get_##Name(Out);                                                                      \
        if (O.Failing == "Row." #Name)                                                                                 \
            return O.Pass("Row." #Name, Hr, Out);                                                                      \
        return O.Pass("Row" + std::to_string(Index) + "." #Name, Hr, Out);                                             \
    }
    SEMIRIGID_ROW(z, double)
    SEMIRIGID_ROW(zred, double)
    SEMIRIGID_ROW(omegatM, double)
    SEMIRIGID_ROW(omegarM, double)
    SEMIRIGID_ROW(omegatN, double)
    SEMIRIGID_ROW(omegarN, double)
    SEMIRIGID_ROW(m, int16_t)
    SEMIRIGID_ROW(Position, int32_t)
#undef SEMIRIGID_ROW

private:
    vcom::ComPtr<usterna::IResultsBoltsInRowPN90> Real;
    int Index;
};

class TBoltsStandIn : public TStandIn<usterna::ISeRiResultsBoltsPN90>
{
public:
    TBoltsStandIn(TOverrides& AO, usterna::ISeRiResultsBoltsPN90& AReal) : TStandIn(AO), Real(AReal) {}
    ~TBoltsStandIn() override
    {
        for (TRowStandIn* Row : Rows_)
            delete Row;
    }

#define SEMIRIGID_GET(Name)                                                                                            \
    HRESULT get_##Name(double* Out) override { return O.Pass(#Name, Real.get_##Name(Out), Out); }
    SEMIRIGID_GET(SRt)
    SEMIRIGID_GET(SRv)
    SEMIRIGID_GET(SRb1Y)
    SEMIRIGID_GET(SRb1Z)
    SEMIRIGID_GET(SRb2Y)
    SEMIRIGID_GET(SRb2Z)
    SEMIRIGID_GET(SRr)
    SEMIRIGID_GET(Std)
    SEMIRIGID_GET(Svd)
    SEMIRIGID_GET(h0)
    SEMIRIGID_GET(MRjk)
    SEMIRIGID_GET(MRjd)
    SEMIRIGID_GET(NRjk)
    SEMIRIGID_GET(NRjd)
    SEMIRIGID_GET(omegat1)
    SEMIRIGID_GET(omegat2)
    SEMIRIGID_GET(omegat3)
    SEMIRIGID_GET(SRb1)
    SEMIRIGID_GET(SRb2)
    SEMIRIGID_GET(alpha1)
    SEMIRIGID_GET(alpha2)
    SEMIRIGID_GET(a11)
    SEMIRIGID_GET(a12)
    SEMIRIGID_GET(a21)
    SEMIRIGID_GET(a22)
    SEMIRIGID_GET(a11p)
    SEMIRIGID_GET(a12p)
    SEMIRIGID_GET(a21p)
    SEMIRIGID_GET(a22p)
    SEMIRIGID_GET(ratMRjk)
    SEMIRIGID_GET(ratMRjd)
    SEMIRIGID_GET(ratNRjk)
    SEMIRIGID_GET(ratNRjd)
    SEMIRIGID_GET(Stk)
    SEMIRIGID_GET(Svk)
    SEMIRIGID_GET(SRs)
    SEMIRIGID_GET(StNk)
    SEMIRIGID_GET(StMk)
    SEMIRIGID_GET(StNd)
    SEMIRIGID_GET(StMd)
    SEMIRIGID_GET(ratStdSvd)
    SEMIRIGID_GET(ratStkSvk)
    SEMIRIGID_GET(ratStd)
    SEMIRIGID_GET(ratStk)
    SEMIRIGID_GET(ratSvd)
    SEMIRIGID_GET(ratSvk)
    SEMIRIGID_GET(ratNdMd)
    SEMIRIGID_GET(ratNkMk)
#undef SEMIRIGID_GET
    HRESULT get_RowsCount(int32_t* Out) override { return O.Pass("RowsCount", Real.get_RowsCount(Out), Out); }
    HRESULT Rows(int32_t Index, usterna::IResultsBoltsInRowPN90** Out) override
    {
        if (O.Failing == "Rows" && ++O.Reads == O.Fail) {
            vcom::SetErrorText("the stand-in fails Rows");
            return vcom::E_FAIL;
        }
        vcom::ComPtr<usterna::IResultsBoltsInRowPN90> Row;
        if (const HRESULT Hr = Real.Rows(Index, Row.Put()); Hr != vcom::S_OK)
            return Hr;
        auto* StandIn = new TRowStandIn(O, std::move(Row), Index);
        Rows_.push_back(StandIn);
        StandIn->AddRef();
        *Out = StandIn;
        return vcom::S_OK;
    }

private:
    usterna::ISeRiResultsBoltsPN90& Real;
    std::vector<TRowStandIn*> Rows_;
};

} // namespace semirigidtest
