// Helpers of the implementation classes: sub-object getters and the creation of an owner's
// parts, stopping at the first that fails.
#pragma once

#include "usterna.h"

#include "vcom/Server.h"

namespace usterna::impl {

using vcom::Failed;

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

template <class I>
struct Part
{
    const vcom::CLSID& Clsid;
    vcom::ComPtr<I>& Slot;
};

// Creates the parts in the order given; the first failure ends the creation and is the result
// (the owner's creation then fails and releases what was made).
template <class... I>
HRESULT CreateInOrder(Part<I>... Parts)
{
    HRESULT Hr = vcom::S_OK;
    ((Hr = vcom::Succeeded(Hr) ? vcom::CreateSubObject(Parts.Clsid, Parts.Slot) : Hr), ...);
    return Hr;
}

} // namespace usterna::impl
