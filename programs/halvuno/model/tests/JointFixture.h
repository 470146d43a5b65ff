// The fixture of the joint's tests: the real calculation server registered into a registry of
// the test's own (the joint's constructor creates its server object), units present so that
// the message names carry values, and no server object left alive at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GlobalsFixture.h"
#include "Halvuno.h"
#include "ServerFixture.h"
#include "Stream.h"
#include "TempRegistry.h"
#include "Unit.h"

using TBytes = std::vector<uint8_t>;

inline TBytes Archived(TConnection& C)
{
    TMemoryStream Stream;
    C.Archive(1, Stream);
    return Stream.Bytes();
}

// Where the joint's own fields begin: after the TConnection part.
inline uint64_t OwnPartOffset(THalvuno& C)
{
    TMemoryStream Stream;
    C.TConnection::Archive(1, Stream);
    return Stream.Size();
}

class TJointFixture : public TGlobalsFixture
{
protected:
    void SetUp() override
    {
        TGlobalsFixture::SetUp();
        ASSERT_NE(Module.Handle, nullptr) << dlerror();
        ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK) << vcom::TakeErrorText();
        Baseline = vcom::LiveObjects();
        Units = std::make_unique<TUnit>();
    }
    void TearDown() override
    {
        EXPECT_EQ(vcom::LiveObjects(), Baseline) << "server objects left alive";
        TGlobalsFixture::TearDown();
    }
    long Alive() const { return vcom::LiveObjects() - Baseline; }

    vcom::test::TempRegistry Registry;
    usterna::testing::ModuleHandle Module;
    long Baseline = 0;
};
