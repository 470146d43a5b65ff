/* A C caller of the library: mode 1 with p43 = 2, p46 = 3, p42 = 10 and D = 1
 * gives r1 = 2*3/1.25 = 4.8, k = 0.6 and r2 = 0.6*10/1*3 = 18. */
#include "obresta.h"

#include <math.h>
#include <stdio.h>

static int Near(double A, double B)
{
    return fabs(A - B) <= 1e-12 * (fabs(B) > 1.0 ? fabs(B) : 1.0);
}

int main(void)
{
    int Failures = 0;
    ObrestaResults* Results = CreateObresta();
    IConnection* Connection = CreateConnectionMy();
    if (Results == NULL || Connection == NULL)
        return 2;
    SetParam(58);
    SetParamDblOne(43, 2.0);
    SetParamDblOne(46, 3.0);
    SetParamDblOne(42, 10.0);
    SetParamDblOne(39, 1.0);
    SetParamDbl(0, 7.5);
    Calculate();
    if (!Near(GetResultsDbl(91), 4.8) || !Near(GetResultsDbl(92), 18.0) || !Near(GetResultsDbl(93), 0.6)) {
        fprintf(stderr, "results %g %g %g\n", GetResultsDbl(91), GetResultsDbl(92), GetResultsDbl(93));
        ++Failures;
    }
    if (GetWartosc1() != 7.5 || GetResultsInt() != 0)
        ++Failures;
    DeleteObresta();
    if (GetResultsDbl(91) != 0.0)
        ++Failures;
    return Failures == 0 ? 0 : 1;
}
