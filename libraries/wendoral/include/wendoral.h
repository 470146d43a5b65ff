// Wendoral: the cross-section calculation object of the EN 1993-1-8 connections.
//
// A program gets the object from InitWendoralObj() and drives it only through
// the virtual operations below. Callers (and the library's own tests) rely on
// the position of each operation in the table of virtual functions, and the
// Itanium C++ ABI lays the table out in declaration order. So:
//   * never reorder the pure virtual operations,
//   * never insert an operation before or between them,
//   * anything new goes after the last one (as the destructor of TVanstEC3 does).
#ifndef WENDORAL_H
#define WENDORAL_H

#if defined(__GNUC__)
#define WENDORAL_API __attribute__((visibility("default")))
#else
#define WENDORAL_API
#endif

// The results of one section. Owned by the TVanstEC3 object that hands it
// out; nobody else may delete it, hence the protected, non-virtual destructor.
class TResultsSection
{
public:
    virtual double MaxRatio() const = 0;   // slot 0
    virtual void Clear() = 0;              // slot 1
    virtual void Spare() = 0;              // slot 2
    virtual double GetValue() const = 0;   // slot 3

    TResultsSection(const TResultsSection&) = delete;
    TResultsSection& operator=(const TResultsSection&) = delete;

protected:
    TResultsSection() = default;
    ~TResultsSection() = default;
};

class TResultsSectionEC3 : public TResultsSection
{
public:
    virtual double GetResult1() const = 0;  // slot 4
    virtual double GetResult2() const = 0;  // slot 5
    virtual double GetResult3() const = 0;  // slot 6
    virtual double GetResult4() const = 0;  // slot 7
    virtual double GetResult5() const = 0;  // slot 8
    virtual double GetResult6() const = 0;  // slot 9
    virtual void SetResult1(double Value) = 0;  // slot 10
    virtual void SetResult2(double Value) = 0;  // slot 11
    virtual void SetResult3(double Value) = 0;  // slot 12
    virtual void SetResult4(double Value) = 0;  // slot 13
    virtual void SetResult5(double Value) = 0;  // slot 14
    virtual void SetResult6(double Value) = 0;  // slot 15

protected:
    TResultsSectionEC3() = default;
    ~TResultsSectionEC3() = default;
};

// The section object. It belongs to whoever called InitWendoralObj() and is
// freed through the virtual destructor (hold it in a std::unique_ptr).
// Calculate() is a placeholder that only combines the inputs; the
// connections set the factors and dimensions and never call it.
class TVanstEC3
{
public:
    virtual double GetGammaM0() const = 0;       // slot 0
    virtual double GetGammaM2() const = 0;       // slot 1
    virtual void SetGammaM0(double Value) = 0;   // slot 2
    virtual void SetGammaM2(double Value) = 0;   // slot 3
    virtual void SetSectionH(double Value) = 0;  // slot 4, mm
    virtual void SetSectionB(double Value) = 0;  // slot 5, mm
    virtual void SetSectionTf(double Value) = 0; // slot 6, mm
    virtual void SetSectionTw(double Value) = 0; // slot 7, mm
    virtual void SetSectionR(double Value) = 0;  // slot 8, mm
    virtual void Calculate() = 0;                // slot 9
    // Both return the one results object, which stays owned by this object.
    virtual TResultsSectionEC3* GetResults() = 0;  // slot 10
    virtual TResultsSectionEC3* GetResults2() = 0; // slot 11

    // Declared after the last operation, so its two table entries come last.
    virtual ~TVanstEC3() = default;

    TVanstEC3(const TVanstEC3&) = delete;
    TVanstEC3& operator=(const TVanstEC3&) = delete;

protected:
    TVanstEC3() = default;
};

// Creates a section object with every value 0; null when memory runs out.
// Never throws.
extern "C" WENDORAL_API TVanstEC3* InitWendoralObj(void);

#endif
