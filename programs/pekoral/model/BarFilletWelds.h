// The fillet welds of the bar on the gusset plate: two longitudinal welds l1 and l2 along the
// edges of the connected leg and an optional cross weld at the bar end. The inherited length l
// is the cross weld's length (the connected leg's width, set by the connection's
// UpdateGeometry) and the inherited throat a that of the longitudinal welds.
//
// Bar coordinates: u along the bar axis from the bar end into the bar, v across the connected
// leg from the edge of weld 2 (v = 0) to the edge of weld 1 (v = l).
#pragma once

#include <memory>

#include "Weld.h"

class TBarFilletWelds : public TFilletWeld
{
public:
    double L1 = 150;
    double L2 = 100;
    bool HasCrossWeld = false;
    double CrossThroat = 5; // b_pm

    TBarFilletWelds();

    // (l1 + l2)*a, plus b_pm*l with the cross weld.
    double WeldArea() const override;
    // u_c, along the bar.
    double WeldCentroidY() const override;
    // v_c, across the bar.
    double WeldCentroidZ() const override;
    // About the centroid: distances across the bar (Y) and along it (Z).
    double WeldInertiaY() const override;
    double WeldInertiaZ() const override;
    // WeldModulus stays the inherited a*l^2/6 of the cross-weld length.

    // The fillet weld's layout, then L1, L2, HasCrossWeld, CrossThroat; both layouts alike.
    void Archive(uint8_t Mode, TStream& Stream) override;
    void WriteTo(TStream& Stream) override;
    void ReadFrom(TStream& Stream) override;

private:
    double CrossFactor() const { return HasCrossWeld ? 1.0 : 0.0; }
    void ArchiveOwn(uint8_t Mode, TStream& Stream);
};

class TBarFilletWeldsPN90 : public TBarFilletWelds
{
public:
    std::unique_ptr<TFilletWeld> Create() const override;
};

class TBarFilletWeldsEC3 : public TBarFilletWelds
{
public:
    std::unique_ptr<TFilletWeld> Create() const override;
};
