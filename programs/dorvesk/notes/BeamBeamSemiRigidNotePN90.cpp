#include "BeamBeamSemiRigidNotePN90.h"

#include <algorithm>

#include "Bolt.h"
#include "Global.h"
#include "HTMLNote.h"
#include "HalvunoBolts.h"
#include "Numbers.h"
#include "SemiRigidNotePN90Internal.h"

using namespace usterna;
using namespace semirigidpn90;

void TBeamBeamSemiRigidNotePN90::WriteBeamBeamBoltResistances(uint8_t Category, THalvunoBoltsPN90& Bolts,
                                                              double fd, double t,
                                                              ISeRiResultsBoltsPN90& BoltResults)
{
    THTMLNote& H = Html;
    auto& Bolt = dynamic_cast<TBoltPN90&>(*Bolts.Bolt);
    auto R = [&BoltResults](vcom::HRESULT (ISeRiResultsBoltsPN90::*Get)(double*), const char* What) {
        return Read(BoltResults, Get, What);
    };
    WriteBoltTensionAndShear(Category, Bolt, BoltResults);

    // Bearing on the end plate.
    H.AddUnderlinedTextRes(63);
    H.AddBreak();
    const double a11p = R(&ISeRiResultsBoltsPN90::get_a11p, "Bolts.a11p");
    const double a12p = R(&ISeRiResultsBoltsPN90::get_a12p, "Bolts.a12p");
    const double a21p = R(&ISeRiResultsBoltsPN90::get_a21p, "Bolts.a21p");
    H.AddBoldText(LoadNoteString(119));
    H.AddBreak();
    H.AddMinimumTable(805, "a{1min}", {"a{11}", "a{12}", "a{21}"}, {a11p, a12p, a21p});
    H.AddBreak();
    const double Alpha = R(&ISeRiResultsBoltsPN90::get_alpha2, "Bolts.alpha2");
    const double SRb = R(&ISeRiResultsBoltsPN90::get_SRb2, "Bolts.SRb2");
    WriteBoltBearing("@a", "S{Rb}", Bolt, Bolts, std::min({a11p, a12p, a21p}), Alpha, fd, t, SRb);
}
