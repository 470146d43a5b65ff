#include "Loads.h"

#include <stdexcept>
#include <string>

void TLoads::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Nd, "TLoads.Nd");
    ArchiveDouble(Mode, Stream, Nk, "TLoads.Nk");
    ArchiveString(Mode, Stream, NdCaseName, "TLoads.NdCaseName");
    ArchiveString(Mode, Stream, NkCaseName, "TLoads.NkCaseName");
}

void TLoads::Archive(uint8_t Mode, TStream& Stream)
{
    ArchiveFields(Mode, Stream);
}

void TLoads::WriteTo(TStream& Stream)
{
    ArchiveFields(1, Stream);
}

void TLoads::ReadFrom(TStream& Stream)
{
    ArchiveFields(0, Stream);
}

std::unique_ptr<TLoads> TLoads::Create() const
{
    return std::make_unique<TLoads>();
}

void TBeamLoads::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Vd, "TBeamLoads.Vd");
    ArchiveDouble(Mode, Stream, Md, "TBeamLoads.Md");
    ArchiveDouble(Mode, Stream, Vk, "TBeamLoads.Vk");
    ArchiveDouble(Mode, Stream, Mk, "TBeamLoads.Mk");
}

void TBeamLoads::Archive(uint8_t Mode, TStream& Stream)
{
    TLoads::Archive(Mode, Stream);
    ArchiveFields(Mode, Stream);
}

void TBeamLoads::WriteTo(TStream& Stream)
{
    TLoads::WriteTo(Stream);
    ArchiveFields(1, Stream);
}

void TBeamLoads::ReadFrom(TStream& Stream)
{
    TLoads::ReadFrom(Stream);
    ArchiveFields(0, Stream);
}

std::unique_ptr<TLoads> TBeamLoads::Create() const
{
    return std::make_unique<TBeamLoads>();
}

// ---------------------------------------------------------------------------------------------

void TShearLoads::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, Vd, "TShearLoads.Vd");
    ArchiveDouble(Mode, Stream, Vk, "TShearLoads.Vk");
}

void TShearLoads::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0) {
        TLoads::Archive(Mode, Stream);
        ArchiveFields(Mode, Stream);
        return;
    }
    TShearLoads Read(*this);
    Read.TLoads::Archive(0, Stream);
    Read.ArchiveFields(0, Stream);
    TShearLoads::operator=(Read);
}

void TShearLoads::WriteTo(TStream& Stream)
{
    TLoads::WriteTo(Stream);
    ArchiveFields(1, Stream);
}

void TShearLoads::ReadFrom(TStream& Stream)
{
    TShearLoads Read(*this);
    Read.TLoads::ReadFrom(Stream);
    Read.ArchiveFields(0, Stream);
    TShearLoads::operator=(Read);
}

std::unique_ptr<TLoads> TShearLoads::Create() const
{
    return std::make_unique<TShearLoads>();
}

// ---------------------------------------------------------------------------------------------

void TMendritLoads::ArchiveFields(uint8_t Mode, TStream& Stream)
{
    ArchiveDouble(Mode, Stream, NdL, "TMendritLoads.NdL");
    ArchiveDouble(Mode, Stream, VdL, "TMendritLoads.VdL");
    ArchiveDouble(Mode, Stream, MdL, "TMendritLoads.MdL");
    ArchiveDouble(Mode, Stream, NkL, "TMendritLoads.NkL");
    ArchiveDouble(Mode, Stream, VkL, "TMendritLoads.VkL");
    ArchiveDouble(Mode, Stream, MkL, "TMendritLoads.MkL");
}

// The copy is read whole and assigned only as this class, so a class derived from this one
// keeps its own fields for its own reading.
void TMendritLoads::Archive(uint8_t Mode, TStream& Stream)
{
    if (Mode != 0) {
        TBeamLoads::Archive(Mode, Stream);
        ArchiveFields(Mode, Stream);
        return;
    }
    TMendritLoads Read(*this);
    Read.TBeamLoads::Archive(0, Stream);
    Read.ArchiveFields(0, Stream);
    TMendritLoads::operator=(Read);
}

void TMendritLoads::WriteTo(TStream& Stream)
{
    TBeamLoads::WriteTo(Stream);
    ArchiveFields(1, Stream);
}

void TMendritLoads::ReadFrom(TStream& Stream)
{
    TMendritLoads Read(*this);
    Read.TBeamLoads::ReadFrom(Stream);
    Read.ArchiveFields(0, Stream);
    TMendritLoads::operator=(Read);
}

std::unique_ptr<TLoads> TMendritLoads::Create() const
{
    return std::make_unique<TMendritLoads>();
}

void TMendritLoads::CheckMember(int Member)
{
    if (Member < 0 || Member >= MemberCount)
        throw std::out_of_range("TMendritLoads: member index " + std::to_string(Member) + " is not 0 or 1");
}

TMemberForces TMendritLoads::MemberForces(int Member) const
{
    CheckMember(Member);
    if (Member == 0)
        return {{NdL, VdL, MdL}, {NkL, VkL, MkL}};
    return {{Nd, Vd, Md}, {Nk, Vk, Mk}};
}

void TMendritLoads::SetMemberDesign(int Member, double N, double V, double M)
{
    CheckMember(Member);
    if (Member == 0) {
        NdL = N;
        VdL = V;
        MdL = M;
    } else {
        Nd = N;
        Vd = V;
        Md = M;
    }
}

void TMendritLoads::SetMemberCharacteristic(int Member, double N, double V, double M)
{
    CheckMember(Member);
    if (Member == 0) {
        NkL = N;
        VkL = V;
        MkL = M;
    } else {
        Nk = N;
        Vk = V;
        Mk = M;
    }
}

// ---------------------------------------------------------------------------------------------

void TCasesLoads::AddCase(std::unique_ptr<TLoads> Loads)
{
    if (!Loads)
        throw std::invalid_argument("TCasesLoads::AddCase: no loads object");
    Cases.push_back(std::move(Loads));
}

void TCasesLoads::ClearCases()
{
    Cases.clear();
}

int TCasesLoads::CaseCount() const
{
    return static_cast<int>(Cases.size());
}

void TCasesLoads::Reserve(int Count)
{
    if (Count > 0)
        Cases.reserve(static_cast<size_t>(Count));
}

const TLoads& TCasesLoads::GetCase(int Index) const
{
    if (Index < 0 || Index >= CaseCount())
        throw std::out_of_range("TCasesLoads: case index " + std::to_string(Index) + " is outside the list of " +
                                std::to_string(CaseCount()) + " cases");
    return *Cases[static_cast<size_t>(Index)];
}

TLoads& TCasesLoads::GetCase(int Index)
{
    return const_cast<TLoads&>(static_cast<const TCasesLoads&>(*this).GetCase(Index));
}

TShearLoads* TCasesLoads::GetShearCase(int Index)
{
    return dynamic_cast<TShearLoads*>(&GetCase(Index));
}

TBeamLoads* TCasesLoads::GetBeamCase(int Index)
{
    return dynamic_cast<TBeamLoads*>(&GetCase(Index));
}

TMendritLoads* TCasesLoads::GetMendritCase(int Index)
{
    return dynamic_cast<TMendritLoads*>(&GetCase(Index));
}
