// What a server module builds its classes from: the object base with its reference count and
// creating thread, the method wrapper every interface method runs in, the class factory, the
// object map and the registration of a module's classes in the registry file.
#pragma once

#include "vcom/Com.h"

#include <atomic>
#include <filesystem>
#include <new>
#include <span>
#include <string>
#include <thread>

namespace vcom {

// The counts of one module (each module that includes this header has its own): objects
// alive and locks taken through IClassFactory::LockServer. DllCanUnloadNow reads them.
struct ModuleCounts
{
    std::atomic<long> Objects{0};
    std::atomic<long> Locks{0};
};
inline ModuleCounts& ThisModule()
{
    static ModuleCounts Counts;
    return Counts;
}
inline HRESULT CanUnloadThisModule()
{
    return ThisModule().Objects.load() == 0 && ThisModule().Locks.load() == 0 ? S_OK : S_FALSE;
}

// Asked of an object, it answers with its ObjectBase: the way a module reaches the
// implementation of a part it made itself. Clients have no use for it.
inline constexpr IID IID_ObjectBase = MakeGuid("{9E1F4D2B-6A3C-4B8E-9F07-1C2D3E4F5A6B}");

// What every object of a server shares: the creating thread, which alone may call it.
class ObjectBase
{
public:
    bool OnCreatingThread() const { return std::this_thread::get_id() == Creator; }

protected:
    ObjectBase()
    {
        ThisModule().Objects.fetch_add(1);
        detail::ObjectCreated();
    }
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    virtual ~ObjectBase()
    {
        ThisModule().Objects.fetch_sub(1);
        detail::ObjectDestroyed();
    }

private:
    std::thread::id Creator = std::this_thread::get_id();
};

// ---- The method wrapper --------------------------------------------------------------------
// Every interface method runs its body through one of these: a call from a thread other than
// the creating one does nothing and returns RPC_E_WRONG_THREAD; a null out pointer gives
// E_POINTER; the body runs in try, so no C++ exception leaves the interface (std::bad_alloc is
// E_OUTOFMEMORY, any other exception E_FAIL with its text as the error text).
namespace detail {
VCOM_API HRESULT WrongThread();
VCOM_API HRESULT NullOut();
VCOM_API HRESULT BadIndex(long Index, long Count);
VCOM_API HRESULT FromException(const std::exception& Error);
VCOM_API HRESULT FromUnknownException();
} // namespace detail

template <class Body>
HRESULT Call(const ObjectBase& Self, Body&& Run) noexcept
{
    if (!Self.OnCreatingThread())
        return detail::WrongThread();
    SetErrorText({});
    try {
        if constexpr (std::is_same_v<decltype(Run()), HRESULT>)
            return Run();
        else {
            Run();
            return S_OK;
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception& Error) {
        return detail::FromException(Error);
    } catch (...) {
        return detail::FromUnknownException();
    }
}

// A getter: Out must not be null.
template <class T, class Body>
HRESULT Get(const ObjectBase& Self, T* Out, Body&& Run) noexcept
{
    if (!Self.OnCreatingThread())
        return detail::WrongThread();
    if (!Out)
        return detail::NullOut();
    return Call(Self, std::forward<Body>(Run));
}

// An indexed getter of a sub-object: Index counts from 1 to Count; outside it E_INVALIDARG
// and the out pointer null.
template <class T, class Body>
HRESULT GetAt(const ObjectBase& Self, long Index, long Count, T** Out, Body&& Run) noexcept
{
    if (!Self.OnCreatingThread())
        return detail::WrongThread();
    if (!Out)
        return detail::NullOut();
    *Out = nullptr;
    if (Index < 1 || Index > Count)
        return detail::BadIndex(Index, Count);
    return Call(Self, std::forward<Body>(Run));
}

// ---- Classes -------------------------------------------------------------------------------
// The implementation of a class Impl with its default interface Itf. Impl creates its
// sub-objects in Construct(), which returns a failure to fail the creation as a whole.
template <class Impl, class Itf>
class CoClass : public Itf, public ObjectBase
{
public:
    using Interface = Itf;

    // The factory's work: a new object answering Iid, or a failure and *Out null.
    static HRESULT CreateInstance(IUnknown* Outer, const IID& Iid, void** Out) noexcept
    {
        if (!Out)
            return E_POINTER;
        *Out = nullptr;
        if (Outer)
            return CLASS_E_NOAGGREGATION;
        Impl* Object = nullptr;
        try {
            Object = new Impl();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        } catch (const std::exception& Error) {
            return detail::FromException(Error);
        }
        // The object holds itself while it builds its tree, so what it made is released
        // with it when a part fails.
        HRESULT Hr = Object->Construct();
        if (Succeeded(Hr))
            Hr = Object->QueryInterface(Iid, Out);
        Object->Release();
        return Hr;
    }

    HRESULT QueryInterface(const IID& Iid, void** Out) override
    {
        if (!Out)
            return E_POINTER;
        *Out = nullptr;
        if (!OnCreatingThread())
            return detail::WrongThread();
        if (Iid == IUnknown::IID_ || Iid == IDispatch::IID_ || Iid == Itf::IID_) {
            *Out = static_cast<Itf*>(this);
            AddRef();
            return S_OK;
        }
        if (Iid == IID_ObjectBase) {
            *Out = static_cast<ObjectBase*>(this);
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return static_cast<uint32_t>(Count.fetch_add(1) + 1); }
    uint32_t Release() override
    {
        const long Left = Count.fetch_sub(1) - 1;
        if (Left == 0)
            delete static_cast<Impl*>(this);
        return static_cast<uint32_t>(Left);
    }

    HRESULT GetTypeInfoCount(uint32_t* Out) override
    {
        return Get(*this, Out, [&] { *Out = 0; });
    }
    HRESULT GetTypeInfo(uint32_t, uint32_t, void** Out) override
    {
        if (Out)
            *Out = nullptr;
        return E_NOTIMPL;
    }
    HRESULT GetIDsOfNames(const IID&, const char16_t**, uint32_t, uint32_t, int32_t*) override { return E_NOTIMPL; }
    HRESULT Invoke(int32_t, const IID&, uint32_t, uint16_t, void*, void*, void*, uint32_t*) override
    {
        return E_NOTIMPL;
    }

protected:
    CoClass() = default;
    // Sub-objects are created here; the default has none.
    HRESULT Construct() { return S_OK; }

private:
    std::atomic<long> Count{1};
};

// Creates a sub-object of class Clsid through the run time, as a client would.
template <class I>
HRESULT CreateSubObject(const CLSID& Clsid, ComPtr<I>& Out)
{
    return CoCreateInstance(Clsid, nullptr, CLSCTX_INPROC_SERVER, IidOf<I>(), Out.PutVoid());
}

// The class object of Impl: one per module, never freed; each reference it hands out counts
// as a lock of the module, so the module stays loaded while a client holds a factory.
template <class Impl>
class ClassFactory final : public IClassFactory
{
public:
    static ClassFactory& Instance()
    {
        static ClassFactory Factory;
        return Factory;
    }
    HRESULT QueryInterface(const IID& Iid, void** Out) override
    {
        if (!Out)
            return E_POINTER;
        *Out = nullptr;
        if (Iid == IUnknown::IID_ || Iid == IClassFactory::IID_) {
            AddRef();
            *Out = static_cast<IClassFactory*>(this);
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    uint32_t AddRef() override { return static_cast<uint32_t>(ThisModule().Locks.fetch_add(1) + 1); }
    uint32_t Release() override { return static_cast<uint32_t>(ThisModule().Locks.fetch_sub(1) - 1); }
    HRESULT CreateInstance(IUnknown* Outer, const IID& Iid, void** Out) override
    {
        SetErrorText({});
        return Impl::CreateInstance(Outer, Iid, Out);
    }
    HRESULT LockServer(int32_t Lock) override
    {
        if (Lock)
            ThisModule().Locks.fetch_add(1);
        else
            ThisModule().Locks.fetch_sub(1);
        return S_OK;
    }

private:
    ClassFactory() = default;
};

// One class of a module's object map.
struct ClassEntry
{
    CLSID Clsid;
    const char* ProgIdBase;  // "Usterna.SeRiQuorlin": the version-independent identifier
    const char* Description; // "SeRiQuorlin Class"
    IClassFactory* (*Factory)();
};
using ObjectMap = std::span<const ClassEntry>;

template <class Impl>
IClassFactory* FactoryOf()
{
    return &ClassFactory<Impl>::Instance();
}

// Serves the classes of Map from this process's own code ahead of the registry, until revoked:
// for tests that build a module's classes into the test program.
VCOM_API void CoRegisterClassObjects(ObjectMap Map);
VCOM_API void CoRevokeClassObjects(ObjectMap Map);

// DllGetClassObject of a module: the factory of a class in the map.
VCOM_API HRESULT GetClassObject(ObjectMap Map, const CLSID& Clsid, const IID& Iid, void** Out);

// The type library a module's classes name.
struct TypeLibrary
{
    GUID Id;
    const char* Version;    // "1.0"
    const char* HelpString; // "Usterna 1.0 Type Library"
};

// Writes every class's entries and the type library's into the registry file (through a
// temporary file renamed over it); SELFREG_E_CLASS with the path as error text when the
// file cannot be read or written, which then stays as it was.
VCOM_API HRESULT RegisterModule(ObjectMap Map, const TypeLibrary& Library, const std::filesystem::path& ModulePath);
// Removes what RegisterModule wrote and nothing else.
VCOM_API HRESULT UnregisterModule(ObjectMap Map, const TypeLibrary& Library);

// The path of the module that holds Address (a function of that module).
VCOM_API std::filesystem::path ModulePathOf(const void* Address);

} // namespace vcom
