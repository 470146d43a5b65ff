// The design forces of a connection. Forces are held in N, moments in N·mm.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Archive.h"

// Both layouts are the same field order with no version gates. The programs derive their
// own loads: a derived class calls the inherited operation and then archives its own fields,
// each operation calling the base's same operation (never another one) so no field is
// written twice.
class TLoads : public TArchive
{
public:
    double Nd = 5000;         // design axial force
    double Nk = 5000;         // characteristic axial force
    std::string NdCaseName;   // load case of Nd
    std::string NkCaseName;   // load case of Nk

    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // A fresh object of the same class with its defaults.
    virtual std::unique_ptr<TLoads> Create() const;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};

class TBeamLoads : public TLoads
{
public:
    double Vd = 10000; // design shear force
    double Md = 0;     // design bending moment
    double Vk = 10000; // characteristic shear force
    double Mk = 0;     // characteristic bending moment

    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::unique_ptr<TLoads> Create() const override;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};

// The loads of a shear connection: the axial forces of TLoads and the shear forces.
class TShearLoads : public TLoads
{
public:
    double Vd = 50000; // design shear force
    double Vk = 30000; // characteristic shear force

    // Reading is all or nothing: a stream that fails part way leaves every field as it was.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::unique_ptr<TLoads> Create() const override;

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
};

// N, V and M of one member (N, N, N·mm).
struct TForces
{
    double N = 0;
    double V = 0;
    double M = 0;

    bool operator==(const TForces&) const = default;
};

struct TMemberForces
{
    TForces Design;
    TForces Characteristic;

    bool operator==(const TMemberForces&) const = default;
};

// The loads of a joint of two members. The inherited fields are the right member (index 1),
// the L fields the left member (index 0). Calculations and dialogs reach both through
// MemberForces and the setters, never by naming the fields of one member. Signs are kept as
// given.
class TMendritLoads : public TBeamLoads
{
public:
    static constexpr int MemberCount = 2;

    double NdL = 5000;  // left member: design axial force
    double VdL = 10000; // design shear force
    double MdL = 0;     // design bending moment
    double NkL = 5000;  // characteristic axial force
    double VkL = 10000; // characteristic shear force
    double MkL = 0;     // characteristic bending moment

    // Reading is all or nothing: a stream that fails part way leaves every field as it was.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    std::unique_ptr<TLoads> Create() const override;

    // Member 0 (left) or 1 (right); any other index throws std::out_of_range.
    TMemberForces MemberForces(int Member) const;
    void SetMemberDesign(int Member, double N, double V, double M);
    void SetMemberCharacteristic(int Member, double N, double V, double M);

private:
    void ArchiveFields(uint8_t Mode, TStream& Stream);
    static void CheckMember(int Member);
};

// An owning list of loads objects, one per imported load case. Not persistent.
class TCasesLoads
{
public:
    TCasesLoads() = default;
    TCasesLoads(const TCasesLoads&) = delete;
    TCasesLoads& operator=(const TCasesLoads&) = delete;
    TCasesLoads(TCasesLoads&&) = default;
    TCasesLoads& operator=(TCasesLoads&&) = default;

    // Appends the case and takes ownership of it; a null case throws std::invalid_argument.
    void AddCase(std::unique_ptr<TLoads> Loads);
    // Frees every case.
    void ClearCases();
    int CaseCount() const;
    // Room for Count cases, so that a large import appends without reallocating.
    void Reserve(int Count);

    // The case at a zero-based index; outside 0 .. CaseCount() - 1 throws std::out_of_range
    // naming the index and the count.
    TLoads& GetCase(int Index);
    const TLoads& GetCase(int Index) const;
    // The case in the class asked for, or null when it is of another class (the same range
    // check as GetCase).
    TShearLoads* GetShearCase(int Index);
    TBeamLoads* GetBeamCase(int Index);
    TMendritLoads* GetMendritCase(int Index);

private:
    std::vector<std::unique_ptr<TLoads>> Cases;
};
