// The layer without a server module: identifiers, result texts, the method wrapper, the
// apartment rule, the client helpers and every failure of the creation path.
#include "TempRegistry.h"

#include "vcom/Server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <new>
#include <thread>

namespace {

using namespace vcom;
namespace fs = std::filesystem;

struct ITestObject : IDispatch
{
    static constexpr IID IID_ = MakeGuid("{5D6F3C2A-9B1E-4F70-8A3D-2C4B6E8F0A11}");
    virtual HRESULT get_Value(int32_t* Out) = 0;
    virtual HRESULT put_Value(int32_t Value) = 0;
    virtual HRESULT Fail(int32_t Kind) = 0;
    virtual HRESULT Item(int32_t Index, ITestObject** Out) = 0;

protected:
    ~ITestObject() = default;
};

class TestObject final : public CoClass<TestObject, ITestObject>
{
public:
    HRESULT get_Value(int32_t* Out) override
    {
        return Get(*this, Out, [&] { *Out = Value; });
    }
    HRESULT put_Value(int32_t V) override
    {
        return Call(*this, [&] { Value = V; });
    }
    HRESULT Fail(int32_t Kind) override
    {
        return Call(*this, [&] {
            if (Kind == 1)
                throw std::runtime_error("the plate is thinner than its bolts");
            if (Kind == 2)
                throw std::bad_alloc();
            if (Kind == 3)
                throw 42;
        });
    }
    HRESULT Item(int32_t Index, ITestObject** Out) override
    {
        return GetAt(*this, Index, 3, Out, [&] {
            AddRef();
            *Out = this;
        });
    }

    int32_t Value = 7;
};

ComPtr<ITestObject> NewObject()
{
    ComPtr<ITestObject> Object;
    EXPECT_EQ(TestObject::CreateInstance(nullptr, ITestObject::IID_, Object.PutVoid()), S_OK);
    return Object;
}

TEST(VcomGuid, ParsesBothCasesAndPrintsUpperCaseWithBraces)
{
    const GUID Id = MakeGuid("{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE35}");
    EXPECT_EQ(Id.Data1, 0x6BF0FA31u);
    EXPECT_EQ(Id.Data2, 0xD4A7);
    EXPECT_EQ(Id.Data3, 0x490E);
    EXPECT_EQ(Id.Data4[0], 0xA4);
    EXPECT_EQ(Id.Data4[7], 0x35);
    EXPECT_EQ(Id.ToString(), "{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE35}");
    EXPECT_EQ(GUID::Parse("{6bf0fa31-d4a7-490e-a4c1-2a0b2a3dae35}"), Id);
    EXPECT_FALSE(Id == MakeGuid("{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE36}"));
    for (const char* Bad : {"", "6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE35", "{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE3}",
                            "{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE3G}", "{6BF0FA31D-4A7-490E-A4C1-2A0B2A3DAE35}",
                            "{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE35} "})
        EXPECT_FALSE(GUID::Parse(Bad).has_value()) << Bad;
}

TEST(VcomResults, CodesAndTexts)
{
    EXPECT_EQ(static_cast<uint32_t>(REGDB_E_CLASSNOTREG), 0x80040154u);
    EXPECT_EQ(static_cast<uint32_t>(RPC_E_WRONG_THREAD), 0x8001010Eu);
    EXPECT_EQ(static_cast<uint32_t>(E_OUTOFMEMORY), 0x8007000Eu);
    EXPECT_TRUE(Failed(E_NOTIMPL));
    EXPECT_FALSE(Failed(S_FALSE));
    EXPECT_EQ(MessageOf(REGDB_E_CLASSNOTREG), "Class not registered");
    EXPECT_EQ(MessageOf(MakeResult(0x80001234u)), "Unknown error 0x80001234");
    EXPECT_EQ(HexOf(CO_E_DLLNOTFOUND), "0x800401F8");
}

// The text of a failure names the member, the code in hex and the server's text, or the
// code's own text when the server left none.
TEST(VcomClient, CheckThrowsComErrorWithMemberCodeAndText)
{
    EXPECT_NO_THROW(Check(S_FALSE, "Calculate"));
    SetErrorText("fdb is not positive");
    try {
        Check(E_INVALIDARG, "CalculatePN90");
        FAIL();
    } catch (const ComError& Error) {
        EXPECT_EQ(Error.Result(), E_INVALIDARG);
        EXPECT_STREQ(Error.what(), "CalculatePN90 failed (0x80070057): fdb is not positive");
    }
    try {
        Check(E_POINTER, "get_Column");
        FAIL();
    } catch (const ComError& Error) {
        EXPECT_STREQ(Error.what(), "get_Column failed (0x80004003): Invalid pointer");
    }
}

TEST(VcomClient, ComPtrReleasesWhenAnExceptionLeavesItsScope)
{
    const long Before = LiveObjects();
    try {
        ComPtr<ITestObject> Held = NewObject();
        ComPtr<ITestObject> Copy = Held;
        EXPECT_EQ(LiveObjects(), Before + 1);
        Check(Held->Fail(1), "Fail");
    } catch (const ComError& Error) {
        EXPECT_EQ(Error.Result(), E_FAIL);
    }
    EXPECT_EQ(LiveObjects(), Before);
}

// No exception crosses an interface: each kind becomes its code, a text says why.
TEST(VcomBarrier, ExceptionsBecomeResults)
{
    ComPtr<ITestObject> Object = NewObject();
    EXPECT_EQ(Object->Fail(0), S_OK);
    EXPECT_EQ(Object->Fail(1), E_FAIL);
    EXPECT_EQ(TakeErrorText(), "the plate is thinner than its bolts");
    EXPECT_EQ(Object->Fail(2), E_OUTOFMEMORY);
    EXPECT_EQ(Object->Fail(3), E_FAIL);
    EXPECT_EQ(TakeErrorText(), "an unknown exception");
}

TEST(VcomBarrier, NullOutPointersAndIndicesOutsideTheCount)
{
    ComPtr<ITestObject> Object = NewObject();
    EXPECT_EQ(Object->get_Value(nullptr), E_POINTER);
    EXPECT_EQ(Object->Item(1, nullptr), E_POINTER);
    EXPECT_EQ(Object->QueryInterface(ITestObject::IID_, nullptr), E_POINTER);
    for (int32_t Index : {0, -1, 4}) {
        ITestObject* Out = Object.Get();
        EXPECT_EQ(Object->Item(Index, &Out), E_INVALIDARG) << Index;
        EXPECT_EQ(Out, nullptr) << Index;
    }
    ComPtr<ITestObject> Third;
    EXPECT_EQ(Object->Item(3, Third.Put()), S_OK);
    EXPECT_EQ(Third.Get(), Object.Get());
}

TEST(VcomBarrier, QueryInterfaceAnswersItsThreeIdsOnly)
{
    ComPtr<ITestObject> Object = NewObject();
    for (const IID& Iid : {IUnknown::IID_, IDispatch::IID_, ITestObject::IID_}) {
        ComPtr<IUnknown> Other;
        EXPECT_EQ(Object->QueryInterface(Iid, Other.PutVoid()), S_OK);
        EXPECT_EQ(static_cast<void*>(Other.Get()), static_cast<void*>(Object.Get()));
    }
    void* Out = &Out;
    EXPECT_EQ(Object->QueryInterface(IClassFactory::IID_, &Out), E_NOINTERFACE);
    EXPECT_EQ(Out, nullptr);
    uint32_t Count = 9;
    EXPECT_EQ(Object->GetTypeInfoCount(&Count), S_OK);
    EXPECT_EQ(Count, 0u);
    EXPECT_EQ(Object->GetIDsOfNames(IUnknown::IID_, nullptr, 0, 1033, nullptr), E_NOTIMPL);
    EXPECT_EQ(Object->Invoke(1, IUnknown::IID_, 1033, 0, nullptr, nullptr, nullptr, nullptr), E_NOTIMPL);
}

// An object is called on the thread that created it only; elsewhere nothing happens.
TEST(VcomApartment, ACallFromAnotherThreadIsRefused)
{
    ComPtr<ITestObject> Object = NewObject();
    HRESULT Put = S_OK, Got = S_OK, Asked = S_OK;
    int32_t Value = -5;
    std::thread Other([&] {
        Put = Object->put_Value(99);
        Got = Object->get_Value(&Value);
        ComPtr<IUnknown> Unknown;
        Asked = Object->QueryInterface(IUnknown::IID_, Unknown.PutVoid());
    });
    Other.join();
    EXPECT_EQ(Put, RPC_E_WRONG_THREAD);
    EXPECT_EQ(Got, RPC_E_WRONG_THREAD);
    EXPECT_EQ(Asked, RPC_E_WRONG_THREAD);
    EXPECT_EQ(Value, -5);
    EXPECT_EQ(Object->get_Value(&Value), S_OK);
    EXPECT_EQ(Value, 7);
}

TEST(VcomFactory, NoAggregationAndLocksCount)
{
    ComPtr<ITestObject> Outer = NewObject();
    void* Out = &Out;
    EXPECT_EQ(TestObject::CreateInstance(Outer.Get(), ITestObject::IID_, &Out), CLASS_E_NOAGGREGATION);
    EXPECT_EQ(Out, nullptr);
    EXPECT_EQ(CoCreateInstance(MakeGuid("{5D6F3C2A-9B1E-4F70-8A3D-2C4B6E8F0A12}"), Outer.Get(), CLSCTX_INPROC_SERVER,
                               ITestObject::IID_, &Out),
              CLASS_E_NOAGGREGATION);

    IClassFactory* Factory = FactoryOf<TestObject>();
    EXPECT_EQ(CanUnloadThisModule(), S_FALSE); // Outer lives
    Outer.Reset();
    EXPECT_EQ(CanUnloadThisModule(), S_OK);
    EXPECT_EQ(Factory->LockServer(1), S_OK);
    EXPECT_EQ(CanUnloadThisModule(), S_FALSE);
    EXPECT_EQ(Factory->LockServer(0), S_OK);
    Factory->AddRef();
    EXPECT_EQ(CanUnloadThisModule(), S_FALSE);
    Factory->Release();
    EXPECT_EQ(CanUnloadThisModule(), S_OK);
}

// ---- The creation path's failures ----------------------------------------------------------

const CLSID SomeClass = MakeGuid("{0A1B2C3D-4E5F-4061-8273-94A5B6C7D8E9}");

std::string ServerEntries(const std::string& Module)
{
    return "[Test.Thing]\n@=Thing Class\nCLSID=" + SomeClass.ToString() + "\n[CLSID\\" + SomeClass.ToString() +
           "]\n@=Thing Class\n[CLSID\\" + SomeClass.ToString() + "\\InprocServer32]\n@=" + Module +
           "\nThreadingModel=Apartment\n";
}

HRESULT CreateThing(void** Out) { return CoCreateInstanceByProgID("Test.Thing", IUnknown::IID_, Out); }

TEST(VcomCreation, AMissingEmptyOrUnreadableRegistryIsClassNotRegistered)
{
    test::TempRegistry Registry;
    void* Out = &Out;
    const std::string Path = Registry.File.string();
    EXPECT_EQ(CreateThing(&Out), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Out, nullptr);
    EXPECT_EQ(TakeErrorText(), "Class not registered: Test.Thing (registry " + Path + ": the file does not exist)");

    Registry.Write("");
    EXPECT_EQ(CreateThing(&Out), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(TakeErrorText(), "Class not registered: Test.Thing (registry " + Path + ")");

    fs::create_directory(Registry.File.string() + ".d");
    ::setenv("VEDO_COM_REGISTRY", (Path + ".d").c_str(), 1);
    EXPECT_EQ(CreateThing(&Out), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(TakeErrorText(), "Class not registered: Test.Thing (registry " + Path + ".d: " + Path + ".d is a folder)");
    ::setenv("VEDO_COM_REGISTRY", Path.c_str(), 1);

    Registry.Write("[Test.Thing]\nCLSID={not-a-guid}\n");
    CLSID Id;
    EXPECT_EQ(CLSIDFromProgID("test.thing", &Id), REGDB_E_CLASSNOTREG);
    EXPECT_NE(TakeErrorText().find("\"{not-a-guid}\" is no class id"), std::string::npos);
}

TEST(VcomCreation, AClassIdWithoutItsKeysIsClassNotRegistered)
{
    test::TempRegistry Registry;
    void* Out = nullptr;
    Registry.Write("[CLSID\\" + SomeClass.ToString() + "]\n@=Thing Class\n");
    EXPECT_EQ(CoCreateInstance(SomeClass, nullptr, CLSCTX_INPROC_SERVER, IUnknown::IID_, &Out), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(TakeErrorText(), "Class not registered: " + SomeClass.ToString() + " (registry " +
                                   Registry.File.string() + "): no InprocServer32 entry");
    // The subkey alone does not register the class.
    Registry.Write("[CLSID\\" + SomeClass.ToString() + "\\InprocServer32]\n@=x.so\n");
    EXPECT_EQ(CoCreateInstance(SomeClass, nullptr, CLSCTX_INPROC_SERVER, IUnknown::IID_, &Out), REGDB_E_CLASSNOTREG);
}

TEST(VcomCreation, AModuleThatCannotServe)
{
    test::TempRegistry Registry;
    void* Out = &Out;
    // A missing file and a file that is no module: the loader's own text.
    Registry.Write(ServerEntries("Missing.so"));
    EXPECT_EQ(CreateThing(&Out), CO_E_DLLNOTFOUND);
    std::string Text = TakeErrorText();
    EXPECT_NE(Text.find((Registry.Folder / "Missing.so").string()), std::string::npos) << Text;
    EXPECT_NE(Text.find("No such file"), std::string::npos) << Text;

    std::ofstream(Registry.Folder / "Text.so") << "not a module\n";
    Registry.Write(ServerEntries("Text.so"));
    EXPECT_EQ(CreateThing(&Out), CO_E_DLLNOTFOUND);
    Text = TakeErrorText();
    EXPECT_NE(Text.find("Text.so"), std::string::npos) << Text;

    Registry.Write(ServerEntries(VCOM_NO_EXPORT_MODULE));
    EXPECT_EQ(CreateThing(&Out), CO_E_ERRORINDLL);
    EXPECT_NE(TakeErrorText().find("has no DllGetClassObject"), std::string::npos);
    EXPECT_EQ(Out, nullptr);
}

// The cache follows the file: a new file renamed over the old one is read at the next call.
TEST(VcomCreation, TheRegistryIsReadAgainWhenItChanges)
{
    test::TempRegistry Registry;
    CLSID Id;
    Registry.Write("[A]\nCLSID=" + SomeClass.ToString() + "\n");
    EXPECT_EQ(CLSIDFromProgID("A", &Id), S_OK);
    EXPECT_EQ(Id, SomeClass);
    const fs::path Next = Registry.Folder / "next.ini";
    std::ofstream(Next) << "[B]\nCLSID=" << SomeClass.ToString() << "\n";
    fs::rename(Next, Registry.File);
    EXPECT_EQ(CLSIDFromProgID("A", &Id), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CLSIDFromProgID("B", &Id), S_OK);
}

} // namespace
