/* Obresta: beam-to-column and beam-to-beam calculators behind a flat C interface.
 *
 * Usable from C and from C++. A caller creates a calculator, feeds it numbered
 * parameters, runs the calculation and reads numbered results. Result handles are
 * opaque; they stay valid until the matching delete export (or until the library
 * is unloaded, which frees whatever is left). Every export is safe to call in any
 * order: outside a create/delete pair a setter does nothing and a getter returns 0.
 */
#ifndef OBRESTA_H
#define OBRESTA_H

#include <stdint.h>

#if defined(OBRESTA_BUILDING)
#define OBRESTA_API __attribute__((visibility("default")))
#else
#define OBRESTA_API
#endif

typedef struct ObrestaResults ObrestaResults;
typedef struct ObrestaB2BResults ObrestaB2BResults;

#ifdef __cplusplus

/* The demonstration interfaces. Their objects belong to the library, which frees
 * them when it is unloaded; the destructors are protected so no caller can delete
 * one. The slot order below is part of the interface: never reorder or insert. */
class IPlate {
public:
    virtual double GetValue2() = 0;
    virtual double GetValue1() = 0;
    virtual void SetValue2(double Value) = 0;
    virtual void SetValue1(double Value) = 0;

protected:
    ~IPlate() = default;
};

class IConnection {
public:
    virtual double GetValue2() = 0;
    virtual double GetValue1() = 0;
    virtual void SetPlate(IPlate* Plate) = 0;

protected:
    ~IConnection() = default;
};

extern "C" {
#else
typedef struct IConnection IConnection;
typedef struct IPlate IPlate;
#endif

/* Beam-to-column / beam-to-beam calculator. A second create keeps the earlier
 * pair alive; the bound exports act on the newest one; delete frees all of them. */
OBRESTA_API ObrestaResults* CreateObresta(void);
OBRESTA_API void DeleteObresta(void);
OBRESTA_API void SetParam(int32_t Code);
OBRESTA_API void SetParamInt(int32_t Code, int32_t Value);
/* Stores Value as parameter 5, whatever Code is. */
OBRESTA_API void SetParamDbl(int32_t Code, double Value);
/* Stores Value in the parameter of Code; unknown codes are ignored. */
OBRESTA_API void SetParamDblOne(int32_t Code, double Value);
OBRESTA_API double GetWartosc1(void);
OBRESTA_API void Calculate(void);
/* 91: first result, 92: second result, 93 and 94: factor; anything else 0.0. */
OBRESTA_API double GetResultsDbl(int32_t Code);
OBRESTA_API int32_t GetResultsInt(void);

/* Beam-to-beam calculator, managed the same way. */
OBRESTA_API ObrestaB2BResults* CreateObrestaB2B(void);
OBRESTA_API void DeleteObrestaB2B(void);
OBRESTA_API void SetParam_B2B(int32_t Code);
OBRESTA_API void SetParamInt_B2B(int32_t Code, int32_t Value);
OBRESTA_API void SetParamDbl_B2B(int32_t Code, double Value);
OBRESTA_API void Calculate_B2B(void);

/* Demonstration objects; null when memory runs out. */
OBRESTA_API IConnection* CreateConnectionMy(void);
OBRESTA_API IConnection* CreateConnectionYour(void);
OBRESTA_API IPlate* CreatePlateMy(void);
OBRESTA_API IPlate* CreatePlateYour(void);

#ifdef __cplusplus
}
#endif

#endif /* OBRESTA_H */
