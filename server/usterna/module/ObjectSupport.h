// Helpers of the implementation classes: the shapes of their getters and putters, sub-object
// getters, and the creation of an owner's parts, stopping at the first that fails.
#pragma once

#include "usterna.h"

#include "vcom/Server.h"

#include <string>
#include <vector>

namespace usterna::impl {

using vcom::Failed;
using vcom::Succeeded;

template <class T, class V>
HRESULT GetValue(const vcom::ObjectBase& Self, const V& Value, T* Out)
{
    return vcom::Get(Self, Out, [&] { *Out = static_cast<T>(Value); });
}
// Stored unchanged: the calculations refuse what they cannot use.
template <class T, class V>
HRESULT PutValue(const vcom::ObjectBase& Self, T& Field, V Value)
{
    return vcom::Call(Self, [&] { Field = Value; });
}
template <class E>
HRESULT GetEnum(const vcom::ObjectBase& Self, const E& Field, int32_t* Out)
{
    return vcom::Get(Self, Out, [&] { *Out = static_cast<int32_t>(Field); });
}
template <class E>
HRESULT PutEnum(const vcom::ObjectBase& Self, E& Field, int32_t Value)
{
    return vcom::Call(Self, [&] { Field = static_cast<E>(Value); });
}
// True only for VARIANT_TRUE (-1); any other value stores false. Read back as -1 or 0.
inline HRESULT GetBool(const vcom::ObjectBase& Self, bool Field, VARIANT_BOOL* Out)
{
    return vcom::Get(Self, Out, [&] { *Out = Field ? vcom::VARIANT_TRUE : vcom::VARIANT_FALSE; });
}
inline HRESULT PutBool(const vcom::ObjectBase& Self, bool& Field, VARIANT_BOOL Value)
{
    return vcom::Call(Self, [&] { Field = Value == vcom::VARIANT_TRUE; });
}
// The getters clients know that hold no value: the caller's variable keeps what it had.
inline HRESULT WriteNothing(const vcom::ObjectBase& Self, double* Out)
{
    return vcom::Get(Self, Out, [] {});
}

// A fixed sub-object, handed out with one reference added for the caller.
template <class I>
HRESULT SubObject(const vcom::ObjectBase& Self, const vcom::ComPtr<I>& Held, I** Out)
{
    return vcom::Get(Self, Out, [&] { *Out = Held.CopyOut(); });
}

// One of the two sides of a beam-to-beam result tree, Index 1 or 2.
template <class I>
HRESULT SideObject(const vcom::ObjectBase& Self, const vcom::ComPtr<I> (&Held)[2], int32_t Index, I** Out)
{
    return vcom::GetAt(Self, Index, 2, Out, [&] { *Out = Held[Index - 1].CopyOut(); });
}

// A row or point of a result list, Index 1 to the count.
template <class I>
HRESULT ListObject(const vcom::ObjectBase& Self, const std::vector<vcom::ComPtr<I>>& Held, int32_t Index, I** Out)
{
    return vcom::GetAt(Self, Index, static_cast<long>(Held.size()), Out, [&] { *Out = Held[Index - 1].CopyOut(); });
}

// The implementation behind a part this module made; null for an object of another module.
template <class Impl, class I>
Impl* ImplOf(const vcom::ComPtr<I>& Held)
{
    void* Raw = nullptr;
    if (!Held || Failed(Held->QueryInterface(vcom::IID_ObjectBase, &Raw)))
        return nullptr;
    Impl* Result = dynamic_cast<Impl*>(static_cast<vcom::ObjectBase*>(Raw));
    Held->Release();
    return Result;
}

// A row or point object made by the module's own factory (clients never create them), kept
// in its list; the implementation for the calculation to fill.
template <class Impl>
Impl* AppendOwn(std::vector<vcom::ComPtr<typename Impl::Interface>>& List)
{
    vcom::ComPtr<typename Impl::Interface> Item;
    vcom::Check(Impl::CreateInstance(nullptr, vcom::IidOf<typename Impl::Interface>(), Item.PutVoid()),
                "a new result object");
    Impl* Result = ImplOf<Impl>(Item);
    List.push_back(std::move(Item));
    return Result;
}

template <class Impl>
struct Part
{
    const vcom::CLSID& Clsid;
    vcom::ComPtr<typename Impl::Interface>& Slot;
    Impl*& Implementation;
};
template <class Impl>
Part(const vcom::CLSID&, vcom::ComPtr<typename Impl::Interface>&, Impl*&) -> Part<Impl>;

template <class Impl>
HRESULT CreatePart(const Part<Impl>& P)
{
    if (const HRESULT Hr = vcom::CreateSubObject(P.Clsid, P.Slot); Failed(Hr))
        return Hr;
    P.Implementation = ImplOf<Impl>(P.Slot);
    if (!P.Implementation) {
        vcom::SetErrorText("the class " + P.Clsid.ToString() + " is registered to another module");
        return vcom::E_FAIL;
    }
    return vcom::S_OK;
}

// Creates the parts in the order given; the first failure ends the creation and is the result
// (the owner's creation then fails and releases what was made).
template <class... Impl>
HRESULT CreateInOrder(const Part<Impl>&... Parts)
{
    HRESULT Hr = vcom::S_OK;
    ((Hr = Succeeded(Hr) ? CreatePart(Parts) : Hr), ...);
    return Hr;
}

} // namespace usterna::impl
