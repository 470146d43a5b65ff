#include "ObrestaCalc.h"

#include <cmath>
#include <numbers>

void CConnection::SetParam(int32_t Code)
{
    if (Code >= 0 && Code <= 2)
        ConnectionType_ = Code;
}

void CConnection::SetParamInt(int32_t, int32_t) {}

void CConnection::SetParamDbl(int32_t Code, double Value)
{
    if (Code >= FirstBaseCode && Code <= LastBaseCode)
        BaseDoubles_[static_cast<std::size_t>(Code - FirstBaseCode)] = Value;
}

void CResults::Clear()
{
    Doubles_.fill(0.0);
    List_.clear();
}

void CResults::Store(double R1, double R2, double K)
{
    Doubles_[0] = R1;
    Doubles_[1] = R2;
    Doubles_[2] = K;
}

void CResults::SetExtra(std::size_t Index, double Value)
{
    if (Index < 3)
        Doubles_[3 + Index] = Value;
}

bool CObresta::IsParamCode(int32_t Code)
{
    return (Code >= 5 && Code <= 16) || (Code >= 28 && Code <= 32) || Code == 36 || (Code >= 42 && Code <= 51)
        || (Code >= 63 && Code <= 90);
}

void CObresta::SetParam(int32_t Code)
{
    switch (Code) {
    case 0:
    case 1:
    case 2:
        CConnection::SetParam(Code);
        break;
    case 3:
    case 4:
        Switch_ = Code - 3;
        break;
    case 53:
        IntList_.push_back(2);
        break;
    case 54:
        IntList_.push_back(4);
        break;
    case 56:
        IntList_.clear();
        DoubleList_.clear();
        break;
    case 57:
    case 58:
        Mode_ = Code - 57;
        break;
    default:
        break;
    }
}

void CObresta::SetParamInt(int32_t Code, int32_t Value)
{
    if (Code == 52)
        StoredInteger_ = Value;
}

void CObresta::SetParamDbl(int32_t Code, double Value)
{
    if (IsParamCode(Code))
        Params_[static_cast<std::size_t>(Code)] = Value;
    else if (Code == 55)
        DoubleList_.push_back(Value);
    else if (Code >= FirstBaseCode && Code <= LastBaseCode)
        // The divisor of the second result is the third of these; without the
        // forwarding no caller could ever set it.
        CConnection::SetParamDbl(Code, Value);
}

void CObresta::CalculateResistances(CResults& Results) const
{
    Results.Clear();

    const double P42 = Param(42);
    const double P43 = Param(43);
    const double P44 = Param(44);
    const double P46 = Param(46);
    const double D = BaseDouble(2);

    double R1 = 0.0;
    double K = 0.0;
    if (Mode_ == 0) {
        R1 = 0.8 * P46 * P43;
        K = 0.5;
    } else if (Mode_ == 1) {
        R1 = P43 * P46 / 1.25;
        K = 0.6;
    }

    // Written as "not within the tolerance" so that a NaN divisor is carried
    // through as data like any other input.
    double R2 = 0.0;
    if (!(std::fabs(D) <= DivisorTolerance)) {
        if (Mode_ == 0)
            R2 = K * P42 / D * std::numbers::pi * (P44 * P44) / 4.0;
        else if (Mode_ == 1)
            R2 = K * P42 / D * P46;
        else
            R2 = K * P42 / D;
    }

    // Append before storing, so that a failed append leaves the cleared state.
    Results.Append(R1);
    Results.Store(R1, R2, K);
}

void CObrestaB2B::SetParamDbl(int32_t Code, double Value)
{
    if (Code >= 5 && Code <= 11)
        Params_[static_cast<std::size_t>(Code - 5)] = Value;
}

void ConnectionMy::SetPlate(IPlate* Plate)
{
    Plate_ = dynamic_cast<CPlateMy*>(Plate);
}

void ConnectionYour::SetPlate(IPlate* Plate)
{
    Plate_ = dynamic_cast<CPlateYour*>(Plate);
}
