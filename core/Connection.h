// The base of every program's connection object: category, support position, imported node,
// the loads and the detailing messages, the order of the calculation steps, and the shared
// check of fillet-weld throats.
#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Archive.h"
#include "GeometryMessages.h"
#include "Loads.h"
#include "SteelMaterial.h"

// The two throat checks of a fillet weld joining parts of thicknesses TA and TB (mm).
struct TWeldThroatArgs
{
    uint16_t MsgNoMin = 0;
    uint16_t MsgNoMax = 0;
    uint8_t Category = 0; // message group
    double Throat = 0;
    std::string ThroatName = {};
    double TA = 0;
    std::string NameA = {};
    double TB = 0;
    std::string NameB = {};
};

// The bounds of a fillet-weld throat joining parts of thicknesses TA and TB (mm):
// aMin = min(0.2·max(TA, TB), 10), aMax = min(0.7·min(TA, TB), 16). The throat check and the
// input hints both take them from here, so the two never disagree.
struct TWeldThroatLimits
{
    double aMin = 0;
    double aMax = 0;
};
// The uncapped terms 0.2·max(TA, TB) and 0.7·min(TA, TB), in the same arithmetic.
TWeldThroatLimits WeldThroatTerms(double TA, double TB);
TWeldThroatLimits WeldThroatLimits(double TA, double TB);

// Highest connection category (0-5 print as A-F).
constexpr uint8_t MaxCategory = 5;

// A part in the class of its design code (CodeClass<TBoltsGroupPN90>(C.PlateBolts)): the code
// classes create every part in their own classes, but a caller may have replaced one, so the
// cast is checked and throws std::logic_error rather than guess.
template <class T, class TPart> T& CodeClass(const std::unique_ptr<TPart>& Part)
{
    T* Typed = dynamic_cast<T*>(Part.get());
    if (!Typed)
        throw std::logic_error("a part of the connection is not of its design code's class");
    return *Typed;
}

class TConnection : public TArchive
{
public:
    int32_t NodeNumber = -1;     // node of the structural model whose forces were imported
    uint8_t SupportPosition = 0; // what the member is connected to; values belong to each program
    uint8_t Category = 0;        // connection category 0-5 (A-F)
    std::unique_ptr<TLoads> Loads;
    std::unique_ptr<TGeometryMessages> Messages;

    // A fresh object of the same class with its defaults.
    virtual std::unique_ptr<TConnection> Create() const = 0;

    // Category, SupportPosition, NodeNumber (read only from files of version 21 on), Loads.
    // A category above 5 is refused on load.
    void Archive(uint8_t Mode, TStream& Stream) override;
    // The same order without version gates.
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

    // The steps the main window runs before a report: UpdateGeometry, CheckGeometry, Calculate.
    virtual void CheckGeometry();   // clears Messages; the program classes add their rules
    virtual void SendLoads() {}     // programs calculated by the calculation server pass the forces
    virtual void Calculate() = 0;
    virtual void UpdateGeometry() = 0;

    // Every steel material the connection owns (none here; the program classes list theirs).
    virtual std::vector<TSteelMaterial*> Materials();
    // After GammaK changed: ReapplyGammaK on every material of Materials().
    void ReapplyGammaK();

    // Low < Value <= High.
    static bool InInterval(double Value, double Low, double High) { return Low < Value && Value <= High; }
    // "Kategoria połączenia:  B" (report string 11 and the letter; "?" outside 0-5).
    std::string CategoryText() const;
    // Adds a message when the throat is under min(0.2·max(TA, TB), 10) and one when it is over
    // min(0.7·min(TA, TB), 16), with texts that show the formula in the chosen units.
    void CheckWeldThroat(const TWeldThroatArgs& Args);

protected:
    explicit TConnection(std::unique_ptr<TLoads> ALoads);

private:
    void ReadCategory(TStream& Stream);
};
