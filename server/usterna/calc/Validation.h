// The checks of the inputs before a calculation, one routine an input struct. Each names the
// values it refuses by the name the caller gives the struct ("Beam", "BeamRight"), so both
// joints share them and a client learns which object and member to mend.
#pragma once

#include "Records.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace usterna::calc {

// A number as the refusal texts write it.
std::string RefusalText(double Value);

// Collects what is refused, each with the value it has and what it needs.
class Refusals
{
public:
    void Add(const std::string& Name, double Value, const std::string& Need)
    {
        List.push_back(Name + " = " + RefusalText(Value) + " (" + Need + ")");
    }
    void Positive(const std::string& Name, double Value)
    {
        if (!(Value > 0))
            Add(Name, Value, "must be above 0");
    }
    void NotNegative(const std::string& Name, double Value)
    {
        if (!(Value >= 0))
            Add(Name, Value, "must not be negative");
    }
    template <class E>
    void Enum(const std::string& Name, E Value, std::initializer_list<E> Allowed)
    {
        if (std::find(Allowed.begin(), Allowed.end(), Value) == Allowed.end())
            Add(Name, static_cast<double>(Value), "not one of the allowed values");
    }
    void Finite(std::initializer_list<std::pair<const char*, double>> Values, const std::string& Owner);
    // The texts joined by "; ", each after Prefix.
    std::string Joined(const std::string& Prefix = "") const;

    std::vector<std::string> List;
};

// The element at a beam flange is none, a stiffener or a bracket.
void ElementRefusals(const std::string& Name, SERI_FLANGE_BEAM_ELEMENT_TYPE Element, Refusals& R);

// The beam's outline and inclination, for either code.
void BeamRefusals(const BeamInput& Beam, const std::string& Name, Refusals& R);
// Its PN-90 strengths.
void BeamRefusalsPN90(const BeamInput& Beam, const std::string& Name, Refusals& R);

// The column's outline.
void ColumnRefusals(const ColumnInput& Column, Refusals& R);

// The beam's welds, with those of the elements at its flanges.
void WeldsRefusals(const WeldsInput& Welds, const std::string& Name, SERI_FLANGE_BEAM_ELEMENT_TYPE Upper,
                   SERI_FLANGE_BEAM_ELEMENT_TYPE Lower, Refusals& R);

// Finite numbers always; the shape only of an element the joint uses.
void StiffenerRefusals(const StiffenerInput& Stiffener, const std::string& Name, bool Used, Refusals& R);
void BracketRefusals(const BracketInput& Bracket, const std::string& Name, bool Used, Refusals& R);

// Finite forces; PN-90 adds the load type.
void LoadsRefusals(const LoadsInput& Loads, const std::string& Name, Refusals& R);
void LoadsRefusalsPN90(const LoadsInput& Loads, const std::string& Name, Refusals& R);

// The user's distribution factors (none to check when they are automatic).
void FactorsRefusals(const FactorsInput& Factors, const std::string& Name, Refusals& R);

// The plate's numbers are finite; a bolted joint needs its size.
void PlateRefusals(const PlateInput& Plate, const std::string& Name, Refusals& R);
void BoltedPlateRefusals(const PlateInput& Plate, const std::string& Name, Refusals& R);

// Finite numbers; the bolt kinds (shear part, grade); the layout and the bolt's size of a
// bolted joint; its PN-90 strengths.
void BoltsRefusals(const BoltsInput& Bolts, Refusals& R);
void BoltKindRefusals(const BoltsInput& Bolts, Refusals& R);
void BoltLayoutRefusals(const BoltsInput& Bolts, Refusals& R);
void BoltStrengthRefusalsPN90(const BoltsInput& Bolts, Refusals& R);

// The bolts must clear the web weld of the beam (the end plate's lever arm c).
void WebWeldClearanceRefusals(const BoltsInput& Bolts, const BeamInput& Beam, const WeldsInput& Welds, Refusals& R);

} // namespace usterna::calc
