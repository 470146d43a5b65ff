// A joint of either code whose calculator talks to the recording fake.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BeamBeamClient.h"
#include "FakeServer.h"
#include "GlobalsFixture.h"

namespace dorvesk::test {

template <class TJoint> std::unique_ptr<TJoint> JointOnFake(TFakeBeamBeam& Fake)
{
    return std::make_unique<TJoint>([&Fake]() -> std::unique_ptr<TBeam2BeamCalculator> {
        Fake.AddRef();
        return std::make_unique<TBeamBeamClient>(vcom::ComPtr<usterna::ISeRiBeamBeam>::Attach(&Fake));
    });
}

inline std::string N(double V)
{
    return TCallLog::Number(V);
}

// The log from the first entry that starts with First.
inline std::vector<std::string> From(const std::vector<std::string>& Log, const std::string& First)
{
    for (size_t i = 0; i < Log.size(); ++i)
        if (Log[i].rfind(First, 0) == 0) return {Log.begin() + long(i), Log.end()};
    return {};
}

inline void ExpectLog(const std::vector<std::string>& Got, const std::vector<std::string>& Expected)
{
    for (size_t i = 0; i < std::min(Got.size(), Expected.size()); ++i) EXPECT_EQ(Got[i], Expected[i]) << "call " << i;
    EXPECT_EQ(Got.size(), Expected.size());
}

class TClientFixture : public TGlobalsFixture
{
protected:
    TFakeBeamBeam Fake;
};

} // namespace dorvesk::test
