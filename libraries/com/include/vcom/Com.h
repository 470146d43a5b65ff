// The COM-like layer of the suite: GUIDs, result codes, reference-counted interfaces that
// answer QueryInterface by interface id, and creation of a server's classes through a
// registry file ("ComRegistry.ini") and dlopen of the server module.
//
// The layer is one shared library, so the registry cache, the table of loaded modules, the
// count of live objects and the per-thread error text exist once per process.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#define VCOM_API __attribute__((visibility("default")))

namespace vcom {

using HRESULT = int32_t;
using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

inline constexpr uint32_t CLSCTX_INPROC_SERVER = 0x1;

constexpr HRESULT MakeResult(uint32_t Bits) { return static_cast<HRESULT>(Bits); }
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeResult(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = MakeResult(0x80004002u);
inline constexpr HRESULT E_POINTER = MakeResult(0x80004003u);
inline constexpr HRESULT E_FAIL = MakeResult(0x80004005u);
inline constexpr HRESULT E_OUTOFMEMORY = MakeResult(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = MakeResult(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = MakeResult(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = MakeResult(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = MakeResult(0x80040154u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = MakeResult(0x800401F8u);
inline constexpr HRESULT CO_E_ERRORINDLL = MakeResult(0x800401F9u);
inline constexpr HRESULT SELFREG_E_CLASS = MakeResult(0x80040201u);
inline constexpr HRESULT RPC_E_WRONG_THREAD = MakeResult(0x8001010Eu);

constexpr bool Succeeded(HRESULT Hr) { return Hr >= 0; }
constexpr bool Failed(HRESULT Hr) { return Hr < 0; }

// A fixed English text for each code above; "Unknown error 0x…" for any other.
VCOM_API std::string MessageOf(HRESULT Hr);
// "0x80040154".
VCOM_API std::string HexOf(HRESULT Hr);

struct GUID
{
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};

    // "{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE35}" in either case; nothing for any other text.
    static constexpr std::optional<GUID> Parse(std::string_view Text);
    // Upper case, with braces.
    VCOM_API std::string ToString() const;

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;

constexpr std::optional<GUID> GUID::Parse(std::string_view Text)
{
    if (Text.size() != 38 || Text.front() != '{' || Text.back() != '}')
        return std::nullopt;
    auto Digit = [](char C) -> int {
        if (C >= '0' && C <= '9')
            return C - '0';
        if (C >= 'a' && C <= 'f')
            return C - 'a' + 10;
        if (C >= 'A' && C <= 'F')
            return C - 'A' + 10;
        return -1;
    };
    uint8_t Bytes[16] = {};
    size_t Byte = 0;
    for (size_t I = 1; I < 37;) {
        if (I == 9 || I == 14 || I == 19 || I == 24) {
            if (Text[I] != '-')
                return std::nullopt;
            ++I;
            continue;
        }
        const int High = Digit(Text[I]);
        const int Low = Digit(Text[I + 1]);
        if (High < 0 || Low < 0)
            return std::nullopt;
        Bytes[Byte++] = static_cast<uint8_t>(High << 4 | Low);
        I += 2;
    }
    GUID Id;
    Id.Data1 = uint32_t(Bytes[0]) << 24 | uint32_t(Bytes[1]) << 16 | uint32_t(Bytes[2]) << 8 | Bytes[3];
    Id.Data2 = static_cast<uint16_t>(Bytes[4] << 8 | Bytes[5]);
    Id.Data3 = static_cast<uint16_t>(Bytes[6] << 8 | Bytes[7]);
    for (size_t I = 0; I < 8; ++I)
        Id.Data4[I] = Bytes[8 + I];
    return Id;
}

// A GUID constant written as its text; a malformed text does not compile.
consteval GUID MakeGuid(const char (&Text)[39])
{
    const std::optional<GUID> Id = GUID::Parse(std::string_view(Text, 38));
    if (!Id)
        throw "malformed GUID";
    return *Id;
}

// Every interface derives from IUnknown; objects are freed by Release, never deleted by a
// client, so the destructor is protected and takes no slot of the table.
struct IUnknown
{
    static constexpr IID IID_ = MakeGuid("{00000000-0000-0000-C000-000000000046}");
    virtual HRESULT QueryInterface(const IID& Iid, void** Out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// The dual shape: the four dispatch slots stay so that an interface's own members start at
// slot 7. There is no late binding: no type information, the other three are E_NOTIMPL.
struct IDispatch : IUnknown
{
    static constexpr IID IID_ = MakeGuid("{00020400-0000-0000-C000-000000000046}");
    virtual HRESULT GetTypeInfoCount(uint32_t* Count) = 0;
    virtual HRESULT GetTypeInfo(uint32_t Index, uint32_t Locale, void** Info) = 0;
    virtual HRESULT GetIDsOfNames(const IID& Reserved, const char16_t** Names, uint32_t Count, uint32_t Locale,
                                  int32_t* DispIds) = 0;
    virtual HRESULT Invoke(int32_t DispId, const IID& Reserved, uint32_t Locale, uint16_t Flags, void* Params,
                           void* Result, void* Exception, uint32_t* ArgError) = 0;

protected:
    ~IDispatch() = default;
};

struct IClassFactory : IUnknown
{
    static constexpr IID IID_ = MakeGuid("{00000001-0000-0000-C000-000000000046}");
    virtual HRESULT CreateInstance(IUnknown* Outer, const IID& Iid, void** Out) = 0;
    virtual HRESULT LockServer(int32_t Lock) = 0;

protected:
    ~IClassFactory() = default;
};

// The interface id of an interface type.
template <class I>
constexpr const IID& IidOf()
{
    return I::IID_;
}

// ---- Error text of the calling thread ------------------------------------------------------
// A failing call leaves a text saying why (which class, which file, which value); the next
// call through the layer or a server method clears it.
VCOM_API void SetErrorText(std::string Text);
// The text, which is then cleared; empty when the last failure left none.
VCOM_API std::string TakeErrorText();

// ---- Client calls --------------------------------------------------------------------------
// The registry file: VEDO_COM_REGISTRY when set, else "ComRegistry.ini" in the folder of the
// running executable.
VCOM_API std::filesystem::path RegistryPath();
// Forgets the cached registry, so the next call reads the file again (it is also read again
// when its modification time, size or identity changes).
VCOM_API void ReloadRegistry();

VCOM_API HRESULT CLSIDFromProgID(const std::string& ProgId, CLSID* Out);
VCOM_API HRESULT CoGetClassObject(const CLSID& Clsid, uint32_t Context, const IID& Iid, void** Out);
VCOM_API HRESULT CoCreateInstance(const CLSID& Clsid, IUnknown* Outer, uint32_t Context, const IID& Iid, void** Out);
VCOM_API HRESULT CoCreateInstanceByProgID(const std::string& ProgId, const IID& Iid, void** Out);
// Closes every loaded module whose DllCanUnloadNow says S_OK.
VCOM_API void CoFreeUnusedLibraries();

// The number of objects alive in this process, of every module built on the layer.
VCOM_API long LiveObjects();

namespace detail {
VCOM_API void ObjectCreated();
VCOM_API void ObjectDestroyed();
} // namespace detail

// ---- Client helpers ------------------------------------------------------------------------
class VCOM_API ComError : public std::runtime_error
{
public:
    ComError(HRESULT Hr, const std::string& What, const std::string& Text);
    HRESULT Result() const { return Hr; }

private:
    HRESULT Hr;
};

// Throws ComError for a failure: the code in hex, What (the member or identifier called) and
// the thread's error text, or the code's own text when the call left none.
VCOM_API void Check(HRESULT Hr, const std::string& What);

// Holds one reference and releases it when it goes, also when an exception leaves its scope.
template <class I>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    ComPtr(const ComPtr& Other) : P(Other.P)
    {
        if (P)
            P->AddRef();
    }
    ComPtr(ComPtr&& Other) noexcept : P(Other.P) { Other.P = nullptr; }
    ComPtr& operator=(ComPtr Other) noexcept
    {
        std::swap(P, Other.P);
        return *this;
    }
    ~ComPtr() { Reset(); }

    // Takes over a reference the caller already owns.
    static ComPtr Attach(I* Raw)
    {
        ComPtr Result;
        Result.P = Raw;
        return Result;
    }
    void Reset()
    {
        if (I* Old = P) {
            P = nullptr;
            Old->Release();
        }
    }
    // For an out argument: releases what is held and returns the slot to fill.
    I** Put()
    {
        Reset();
        return &P;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    // A new reference for a caller (the sub-object getters hand these out).
    I* CopyOut() const
    {
        if (P)
            P->AddRef();
        return P;
    }
    I* Get() const { return P; }
    I* operator->() const { return P; }
    explicit operator bool() const { return P != nullptr; }

private:
    I* P = nullptr;
};

// Creates a class by its programmatic identifier with its interface I; throws ComError.
template <class I>
ComPtr<I> CreateByProgID(const std::string& ProgId)
{
    ComPtr<I> Result;
    Check(CoCreateInstanceByProgID(ProgId, IidOf<I>(), Result.PutVoid()), ProgId);
    return Result;
}

} // namespace vcom
