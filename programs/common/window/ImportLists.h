// The load cases an import reads and the largest ratio of the connection under each: the
// lists the main window keeps and an import fills afresh.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Loads.h"
#include "Vectors.h"

// Until the owning case list lands in core/Loads.h: the part of it the import uses.
class TCasesLoads
{
public:
    TCasesLoads() = default;
    TCasesLoads(const TCasesLoads&) = delete;
    TCasesLoads& operator=(const TCasesLoads&) = delete;
    TCasesLoads(TCasesLoads&&) = default;
    TCasesLoads& operator=(TCasesLoads&&) = default;

    void AddCase(std::unique_ptr<TLoads> Loads)
    {
        if (!Loads)
            throw std::invalid_argument("a load case must not be null");
        Cases.push_back(std::move(Loads));
    }
    void ClearCases() { Cases.clear(); }
    int CaseCount() const { return static_cast<int>(Cases.size()); }
    TLoads& GetCase(int Index)
    {
        if (Index < 0 || Index >= CaseCount())
            throw std::out_of_range("load case " + std::to_string(Index) + " of " + std::to_string(CaseCount()));
        return *Cases[static_cast<size_t>(Index)];
    }

private:
    std::vector<std::unique_ptr<TLoads>> Cases;
};

// The ultimate and serviceability cases and, entry for entry, the largest ratio of the
// connection under each.
struct TCaseLists
{
    TCasesLoads UlsCases;
    TCasesLoads SlsCases;
    TVectorDouble UlsRatios;
    TVectorDouble SlsRatios;
};
