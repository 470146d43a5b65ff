#include "Note.h"

#include <cmath>

#include "Numbers.h"
#include "Unit.h"

bool TNote::IsPresent(double Value)
{
    return std::fabs(Value) > 1e-11;
}

std::string TNote::F(uint8_t Quantity, double Value)
{
    return Units->FormatWithUnitHtml(Quantity, Value);
}

std::string TNote::V(uint8_t Quantity, double Value)
{
    return Units->FormatValue(Quantity, Value);
}

void TNote::WriteWeldGroupStresses(const TResultsWeldsFillet& Results, double N0, double V0)
{
    Note.AddTextRes(82);
    Note.AddFormula(Format("%s = %s", "A{s}", F(qArea, Results.A_s)));
    Note.AddTextRes(83);
    Note.AddFormula(Format("%s = %s", "I{x0}", F(qInertia, Results.I_x0)));
    Note.AddTextRes(84);
    Note.AddFormula(Format("%s = %s", "I{z0}", F(qInertia, Results.I_z0)));
    Note.AddTextRes(85);
    Note.AddFormula(Format("%s = %s+%s = %s", "I{0} = I{x0}+I{z0}", F(qInertia, Results.I_x0),
                           F(qInertia, Results.I_z0), F(qInertia, Results.I_0)));

    const bool A = IsPresent(Results.tau_N);
    const bool B = IsPresent(Results.tau_Mx);
    const bool C = IsPresent(Results.tau_V);
    const bool D = IsPresent(Results.tau_Mz);
    if (A) {
        Note.AddTextRes(90);
        Note.AddFormula(Format("%s = %s/%s = %s", "@t{N} = N{0}/A{s}", F(qForce, N0), F(qArea, Results.A_s),
                               F(qStress, Results.tau_N)));
    }
    if (C) {
        Note.AddTextRes(91);
        Note.AddFormula(Format("%s = %s/%s = %s", "@t{V} = V{0}/A{s}", F(qForce, V0), F(qArea, Results.A_s),
                               F(qStress, Results.tau_V)));
    }
    if (B) {
        Note.AddTextRes(88);
        Note.AddFormula(Format("%s = (%s*%s)/%s = %s", "@t{Mx} = (M{0}*z)/I{0}", F(qMoment, Results.M_0),
                               F(qLength, Results.z), F(qInertia, Results.I_0), F(qStress, Results.tau_Mx)));
    }
    if (D) {
        Note.AddTextRes(89);
        Note.AddFormula(Format("%s = (%s*%s)/%s = %s", "@t{Mz} = (M{0}*x)/I{0}", F(qMoment, Results.M_0),
                               F(qLength, Results.x), F(qInertia, Results.I_0), F(qStress, Results.tau_Mz)));
    }

    // The stored resultant adds the components on their magnitudes; where two of them share a
    // square the line shows bars and magnitudes, so that the printed numbers give the result.
    std::string S = "@t = @Ö[";
    std::string U = "@Ö[";
    auto Square = [&](bool First, bool Second, const char* FirstSymbol, double FirstValue, const char* SecondSymbol,
                      const char* LoneSecondSymbol, double SecondValue) {
        const bool Both = First && Second;
        if (Both) S += " (";
        if (First || Second) U += " (";
        if (First) {
            S += Both ? std::string("|") + FirstSymbol + "|" : std::string(FirstSymbol);
            U += F(qStress, Both ? std::fabs(FirstValue) : FirstValue);
        }
        if (Both) {
            S += "+";
            U += " + ";
        }
        if (Second) {
            S += Both ? std::string("|") + SecondSymbol + "|" : std::string(LoneSecondSymbol);
            U += F(qStress, Both ? std::fabs(SecondValue) : SecondValue);
        }
        if (Both) S += ")";
        if (First || Second) {
            U += ")";
            S += "{^2}";
            U += "{^2}";
        }
    };
    Square(A, B, "@t{N}", Results.tau_N, "@t{Mx}", "@t{Mx}", Results.tau_Mx);
    if ((A || B) && (C || D)) {
        S += "+";
        U += " + ";
    }
    Square(C, D, "@t{V}", Results.tau_V, "@t{Mz}", " @t{Mz} ", Results.tau_Mz);
    S += " ]";
    U += " ]";
    Note.AddTextRes(92);
    Note.AddFormula(Format("%s = %s = %s", S, U, F(qStress, Results.tau)));
}
