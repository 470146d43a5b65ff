// The library's own implementations of the three interfaces of wendoral.h.
// Nothing here is exported: the library is built with hidden visibility and
// callers only ever see the interfaces.
#ifndef WENDORAL_VANSTEC3OBJ_H
#define WENDORAL_VANSTEC3OBJ_H

#include "wendoral.h"

#include <array>

namespace wendoral {

// The common part of every results object: one value fixed by the
// constructor. Its Clear has nothing to clear; the EC3 results override it.
template <class Interface>
class ResultsSectionObj : public Interface
{
public:
    double MaxRatio() const override { return 1.0; }
    void Clear() override {}
    void Spare() override {}
    double GetValue() const override { return value_; }

private:
    double value_ = 1.111112;
};

class ResultsSectionEC3Obj final : public ResultsSectionObj<TResultsSectionEC3>
{
public:
    void Clear() override;

    double GetResult1() const override { return results_[0]; }
    double GetResult2() const override { return results_[1]; }
    double GetResult3() const override { return results_[2]; }
    double GetResult4() const override { return results_[3]; }
    double GetResult5() const override { return results_[4]; }
    double GetResult6() const override { return results_[5]; }
    void SetResult1(double Value) override { results_[0] = Value; }
    void SetResult2(double Value) override { results_[1] = Value; }
    void SetResult3(double Value) override { results_[2] = Value; }
    void SetResult4(double Value) override { results_[3] = Value; }
    void SetResult5(double Value) override { results_[4] = Value; }
    void SetResult6(double Value) override { results_[5] = Value; }

private:
    std::array<double, 6> results_{};
    // Reserved for the real section calculation; only Clear touches them.
    std::array<double, 6> reserved_{};
};

class VanstEC3Obj final : public TVanstEC3
{
public:
    double GetGammaM0() const override { return gammaM0_; }
    double GetGammaM2() const override { return gammaM2_; }
    void SetGammaM0(double Value) override { gammaM0_ = Value; }
    void SetGammaM2(double Value) override { gammaM2_ = Value; }
    void SetSectionH(double Value) override { h_ = Value; }
    void SetSectionB(double Value) override { b_ = Value; }
    void SetSectionTf(double Value) override { tf_ = Value; }
    void SetSectionTw(double Value) override { tw_ = Value; }
    void SetSectionR(double Value) override { r_ = Value; }
    void Calculate() override;
    TResultsSectionEC3* GetResults() override { return &results_; }
    TResultsSectionEC3* GetResults2() override { return &results_; }

private:
    double gammaM0_ = 0.0;
    double gammaM2_ = 0.0;
    // Owned as a member: it lives exactly as long as this object.
    ResultsSectionEC3Obj results_;
    double h_ = 0.0;
    double b_ = 0.0;
    double tf_ = 0.0;
    double tw_ = 0.0;
    double r_ = 0.0;
};

} // namespace wendoral

#endif
