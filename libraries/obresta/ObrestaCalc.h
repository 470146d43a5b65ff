// The calculators, their result objects and the demonstration classes. Private to
// the library (hidden visibility); the unit tests compile them in directly.
#pragma once

#include "obresta.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CConnection {
public:
    CConnection() = default;
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    virtual void SetParam(int32_t Code);
    virtual void SetParamInt(int32_t Code, int32_t Value);
    virtual void SetParamDbl(int32_t Code, double Value);
    virtual ~CConnection() = default;

    int32_t ConnectionType() const { return ConnectionType_; }
    // Index 0 to 4 for the Doubles of codes 37 to 41.
    double BaseDouble(std::size_t Index) const { return Index < BaseDoubles_.size() ? BaseDoubles_[Index] : 0.0; }

    static constexpr int32_t FirstBaseCode = 37;
    static constexpr int32_t LastBaseCode = 41;

private:
    int32_t ConnectionType_ = 0;
    std::array<double, 5> BaseDoubles_{};
};

class CResults {
public:
    CResults() = default;
    CResults(const CResults&) = delete;
    CResults& operator=(const CResults&) = delete;

    virtual void Clear();
    virtual double GetDouble() = 0;
    virtual double GetDouble2() = 0;
    virtual ~CResults() = default;

    double R1() const { return Doubles_[0]; }
    double R2() const { return Doubles_[1]; }
    double K() const { return Doubles_[2]; }
    double Extra(std::size_t Index) const { return Index < 3 ? Doubles_[3 + Index] : 0.0; }
    const std::vector<double>& List() const { return List_; }

    void Store(double R1, double R2, double K);
    void SetExtra(std::size_t Index, double Value);
    void Append(double Value) { List_.push_back(Value); }

private:
    std::array<double, 6> Doubles_{};
    std::vector<double> List_;
};

class CResults_B2C_B2B final : public CResults {
public:
    double GetDouble() override { return 0.0; }
    double GetDouble2() override { return 0.0; }
};

class CResults_B2B final : public CResults {
public:
    double GetDouble() override { return 0.0; }
    double GetDouble2() override { return 0.0; }
};

class CObresta final : public CConnection {
public:
    void SetParam(int32_t Code) override;
    void SetParamInt(int32_t Code, int32_t Value) override;
    void SetParamDbl(int32_t Code, double Value) override;

    // Clears Results, computes the first result, the second result and the factor
    // by the mode, stores them and appends the first result to the results' list.
    void CalculateResistances(CResults& Results) const;

    // A divisor this close to zero gives a second result of 0 instead of a division.
    static constexpr double DivisorTolerance = 1e-14;

    static bool IsParamCode(int32_t Code);
    // The parameter of Code, 0.0 for a code that holds none.
    double Param(int32_t Code) const { return IsParamCode(Code) ? Params_[static_cast<std::size_t>(Code)] : 0.0; }
    int32_t Switch() const { return Switch_; }
    int32_t Mode() const { return Mode_; }
    int32_t StoredInteger() const { return StoredInteger_; }
    const std::vector<double>& DoubleList() const { return DoubleList_; }
    const std::vector<int16_t>& IntList() const { return IntList_; }

private:
    int32_t Switch_ = 0;
    int32_t Mode_ = 0;
    int32_t StoredInteger_ = 0;
    // Indexed by code; only the codes of IsParamCode are ever written.
    std::array<double, 91> Params_{};
    std::vector<double> DoubleList_;
    std::vector<int16_t> IntList_;
};

class CObrestaB2B final : public CConnection {
public:
    void SetParamDbl(int32_t Code, double Value) override;

    // Index 0 to 6 for the Doubles of codes 5 to 11.
    double Param(std::size_t Index) const { return Index < Params_.size() ? Params_[Index] : 0.0; }

private:
    std::array<double, 7> Params_{};
};

class CPlateMy final : public IPlate {
public:
    double GetValue2() override { return Value2_; }
    double GetValue1() override { return Value1_; }
    void SetValue2(double Value) override { Value2_ = Value; }
    void SetValue1(double Value) override { Value1_ = Value; }

private:
    double Value1_ = 0.0;
    double Value2_ = 0.0;
};

class CPlateYour final : public IPlate {
public:
    double GetValue2() override { return Value2_; }
    double GetValue1() override { return Value1_; }
    void SetValue2(double Value) override { Value2_ = Value; }
    void SetValue1(double Value) override { Value1_ = Value; }

private:
    double Value1_ = 0.0;
    double Value2_ = 0.0;
};

class ConnectionMy final : public IConnection {
public:
    double GetValue2() override { return Value2_; }
    double GetValue1() override { return Value1_; }
    // Keeps the plate only when it is a CPlateMy; anything else leaves no plate.
    void SetPlate(IPlate* Plate) override;
    const IPlate* Plate() const { return Plate_; }

private:
    double Value1_ = 24.0;
    double Value2_ = 12.0;
    CPlateMy* Plate_ = nullptr;
};

class ConnectionYour final : public IConnection {
public:
    double GetValue2() override { return Value2_; }
    double GetValue1() override { return Value1_; }
    // Keeps the plate only when it is a CPlateYour; anything else leaves no plate.
    void SetPlate(IPlate* Plate) override;
    const IPlate* Plate() const { return Plate_; }

private:
    double Value1_ = 48.0;
    double Value2_ = 36.0;
    CPlateYour* Plate_ = nullptr;
};

namespace obresta_internal {

// How many objects of each kind the library holds; for the tests.
struct LiveCounts {
    std::size_t ObrestaPairs = 0;
    std::size_t B2BPairs = 0;
    std::size_t DemoObjects = 0;
};
LiveCounts Counts();

} // namespace obresta_internal
