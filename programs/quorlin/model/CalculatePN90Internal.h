// Small pieces shared by the two stages of the PN-90 calculation of the connection.
#pragma once

#include <stdexcept>

#include "Bolt.h"
#include "BoltsGroup.h"
#include "SteelMaterial.h"
#include "Weld.h"

namespace calcpn90
{
// A value "exceeds" zero when it is above this.
inline constexpr double kEps = 1e-14;

inline const TSteelMaterialPN90& Pn90(const TSteelMaterial* Material)
{
    const auto* Typed = dynamic_cast<const TSteelMaterialPN90*>(Material);
    if (!Typed)
        throw std::logic_error("a material of the PN-90 connection is not a PN-90 material");
    return *Typed;
}
inline double Fd(const TSteelMaterial* Material) { return Pn90(Material).Fd; }
inline double Rm(const TSteelMaterial* Material) { return Pn90(Material).Rm; }

// Centroid distance of a weld group for the offset x = its own b.
inline double Cw(const TFilletWeld& Weld) { return Weld.WeldGroupCentroid(Weld.FlangeWidth); }

inline TBoltPN90& BoltOf(const TBoltsGroup& Group)
{
    auto* Bolt = dynamic_cast<TBoltPN90*>(Group.Bolt.get());
    if (!Bolt)
        throw std::logic_error("a bolt of the PN-90 connection is not a PN-90 bolt");
    return *Bolt;
}

// The joint length of the rows of a group: (w - 1) * a.
inline double RowsSpan(const TBoltsGroup& G) { return (G.Rows - 1) * G.RowSpacing; }
// The width of the columns of a group: (k - 1) * a3.
inline double ColsSpan(const TBoltsGroup& G) { return (G.Cols - 1) * G.ColumnSpacing; }
} // namespace calcpn90
