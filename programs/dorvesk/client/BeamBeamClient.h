// The calculator of the beam-to-beam joint that talks to the calculation server: it holds the
// server's joint object "Usterna.SeRiBeamBeam" through the COM-like layer, hands it every
// input of the joint, the forces and the calculation of the joint's code, and keeps the
// server's largest utilisation ratio as the joint's one result. Standard C++ and the layer
// only; the joint model knows it only through its calculator seam.
//
// Every call goes through vcom::Check with the member's name: a failure throws vcom::ComError
// at once, the calls made before stay in the server and the rest are not made. Sub-objects are
// asked for anew for each group of assignments and released when the operation ends, also by
// an exception. All calls belong on the thread that created the object (the layer refuses any
// other with RPC_E_WRONG_THREAD).
#pragma once

#include <memory>

#include "Beam2Beam.h"
#include "usterna.h"
#include "vcom/Com.h"

namespace dorvesk {

inline constexpr char BeamBeamServerProgId[] = "Usterna.SeRiBeamBeam";

class TBeamBeamClient : public TBeam2BeamCalculator
{
public:
    // Takes over one reference to the server's joint object; a null one throws
    // std::invalid_argument.
    explicit TBeamBeamClient(vcom::ComPtr<usterna::ISeRiBeamBeam> Server);

    // Every enumeration source is checked first (a value outside its set throws
    // std::invalid_argument naming the field, before any call); then the geometry of both
    // sides, the plate, the bolt rows, the flange elements and the welds, and the additions of
    // the joint's code (materials and distribution factors for PN-90, strengths and the weld
    // correlation factors for EN 1993-1-8). The weld kind, the brackets' materials and the EN
    // partial factors are not sent.
    void UpdateGeometry(TBeam2Beam& Joint) override;
    // The forces of the left beam, then of the right one, in N and N·mm.
    void SendLoads(TBeam2Beam& Joint) override;
    // Clears the record, calculates by the joint's code and adds the server's largest ratio.
    // An EN check of a bolted joint covers only the welds: its record says so.
    void Calculate(TBeam2Beam& Joint) override;

    usterna::ISeRiBeamBeam* Server() const { return Calculator.Get(); }

private:
    vcom::ComPtr<usterna::ISeRiBeamBeam> Calculator;
};

// Creates the server's joint object by its programmatic identifier; the layer's
// vcom::ComError when the class is not registered, its module does not load or the object
// lacks ISeRiBeamBeam.
std::unique_ptr<TBeam2BeamCalculator> CreateServerCalculator();
// The factory a joint is given to calculate through the server.
TBeam2BeamCalculatorFactory ServerCalculatorFactory();

// The components the EN calculation of a bolted joint leaves unchecked, as its record names
// them.
const std::vector<std::string>& UncheckedBoltedComponentsEC3();

} // namespace dorvesk
