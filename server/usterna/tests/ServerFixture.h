// The real module registered into a registry of the test's own: each test loads "Usterna.so"
// (or its instrumented twin), registers it with its own DllRegisterServer and creates its
// classes through the layer, as a client does.
#pragma once

#include "TempRegistry.h"
#include "usterna.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace usterna::testing {

class ModuleHandle
{
public:
    ModuleHandle() : Handle(dlopen(USTERNA_MODULE, RTLD_NOW | RTLD_LOCAL)) {}
    ~ModuleHandle()
    {
        if (Handle)
            dlclose(Handle);
    }
    ModuleHandle(const ModuleHandle&) = delete;
    ModuleHandle& operator=(const ModuleHandle&) = delete;

    vcom::HRESULT CallExport(const char* Name) const
    {
        auto Entry = reinterpret_cast<vcom::HRESULT (*)()>(dlsym(Handle, Name));
        return Entry ? Entry() : vcom::E_FAIL;
    }
    void* Handle;
};

// A sub-object through its getter, as a client takes it.
template <class Owner, class I>
vcom::ComPtr<I> Child(Owner& Parent, HRESULT (Owner::*Getter)(I**))
{
    vcom::ComPtr<I> Result;
    EXPECT_EQ((Parent.*Getter)(Result.Put()), vcom::S_OK);
    return Result;
}

class ServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(Module.Handle, nullptr) << dlerror();
        ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
        Baseline = vcom::LiveObjects();
    }
    void TearDown() override { EXPECT_EQ(vcom::LiveObjects(), Baseline) << "objects left alive"; }

    template <class I>
    vcom::ComPtr<I> Create(const std::string& ProgId)
    {
        vcom::ComPtr<I> Result;
        EXPECT_EQ(vcom::CoCreateInstanceByProgID(ProgId, vcom::IidOf<I>(), Result.PutVoid()), vcom::S_OK)
            << ProgId << ": " << vcom::TakeErrorText();
        return Result;
    }
    long Alive() const { return vcom::LiveObjects() - Baseline; }

    vcom::test::TempRegistry Registry;
    ModuleHandle Module;
    long Baseline = 0;
};

} // namespace usterna::testing
