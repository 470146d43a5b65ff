// The dimension tables of the rolled and hot-finished sections shipped in "Dane/". They hold
// only what the standards publish as dimensions; every area and second moment is
// integrated from the outline (core/SectionOutline.h). Lengths in mm.
#pragma once

#include <span>

// Parallel-flange I and H sections (IPE, HEA, HEB, HEM) and channels with parallel
// flanges (UPE): no toe radius.
struct TParallelFlangeRow
{
    int Size;
    double H, B, Tw, Tf, R;
};

// Parallel-flange I and H sections by their designation as the table writes it, without
// blanks and without the series ("300", "920x344", "1000AA", "260x54.1").
struct TDesignatedRow
{
    const char* Designation;
    double H, B, Tw, Tf, R;
};

// Sections with sloped inner flange faces (IPN, UPN): root radius R, toe radius R1, the
// slope of the inner flange face (0.14 for 14 %).
struct TTaperedFlangeRow
{
    int Size;
    double H, B, Tw, Tf, R, R1, Slope;
};

// Angles: legs H and B, thickness T, root radius R (the toe radius is R/2).
struct TAngleRow
{
    double H, B, T, R;
};

// Hollow sections: outer dimensions and the wall thickness (D = H = B for round tubes).
struct THollowRow
{
    double H, B, T;
};

// T sections with their published area and mass: the outline of these bars tapers in web
// and flange and is not rebuilt here.
struct TTeeRow
{
    int Size;
    double H, T, AreaCm2, MassKgPerM;
};

std::span<const TTaperedFlangeRow> IpnTable();
std::span<const TParallelFlangeRow> IpeTable();
std::span<const TParallelFlangeRow> HeaTable();
std::span<const TParallelFlangeRow> HebTable();
std::span<const TParallelFlangeRow> HemTable();
std::span<const TDesignatedRow> IpeATable();
std::span<const TDesignatedRow> IpeOTable();
std::span<const TDesignatedRow> IpeVTable();
std::span<const TDesignatedRow> Ipe750Table();
std::span<const TDesignatedRow> HeaaTable();
std::span<const TDesignatedRow> HecTable();
std::span<const TDesignatedRow> HeByMassTable();
std::span<const TDesignatedRow> HlTable();
std::span<const TDesignatedRow> HdTable();
std::span<const TDesignatedRow> HpTable();
std::span<const TTaperedFlangeRow> UpnTable();
std::span<const TParallelFlangeRow> UpeTable();
std::span<const TAngleRow> EqualAngleTable();
std::span<const TAngleRow> UnequalAngleTable();
std::span<const THollowRow> CircularHollowTable();
std::span<const THollowRow> SquareHollowTable();
std::span<const THollowRow> RectangularHollowTable();
std::span<const TTeeRow> TeeTable();
