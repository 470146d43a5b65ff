// The EN 1993-1-8 component method of the beam-to-column joint as far as the inputs and the
// formulas allow: the column web panel in shear (6.2.6.1), the column web in transverse
// compression (6.2.6.2) and tension (6.2.6.3), the column flange in bending at a welded
// joint (6.2.6.4.3), the beam flange in compression (6.2.6.7), the bolts (Table 3.4), and
// for a complete welded joint M_j,Rd (6.2.7.1) and S_j,ini (6.3.1). What cannot be computed
// is named by a bit of Missing; a joint with any bit set, or a bolted one, is incomplete.
//
// Units as the joint's: mm, N, N·mm, MPa. Heights of an inclined beam are those of its
// vertical cut (divided by cos α); the beam's own section gives its class and modulus.
#pragma once

#include "Quorlin.h"
#include "Records.h"

#include <string>
#include <vector>

namespace usterna::calc {

// E of EN 1993-1-1 3.2.6.
inline constexpr double ElasticModulusEC3 = 210000;

// The bits of ResultsComponentsEC3::Missing, each a clause the report names.
enum ComponentMissing : int32_t
{
    // The bolted tension zone: column flange and end plate in bending, beam web in tension,
    // the row resistances (6.2.6.4.1-2, 6.2.6.5, 6.2.6.8, 6.2.7.2): their T-stubs are not given.
    MISSING_BOLTED_TENSION_ZONE = 1,
    // The beam sits on the column web: a minor-axis joint, outside 6.2.6 and 6.2.7.
    MISSING_MINOR_AXIS = 2,
    // |N| above 5 % of N_pl,Rd of the beam (6.2.7.1(2)): N_j,Rd is not given.
    MISSING_AXIAL_FORCE = 4,
    // A flange stiffener or bracket at the compression flange: a haunch (6.2.6.7(1)).
    MISSING_HAUNCH = 8,
    // A beam of class 4 (6.2.6.7(1)).
    MISSING_CLASS_4 = 16,
    // d_c/t_w above 69ε (6.2.6.1(1)): the panel method does not apply.
    MISSING_SLENDER_PANEL = 32,
};

// Everything the components write.
struct ComponentsResultsEC3
{
    ResultsShearPanelEC3 ShearPanel;
    ResultsBoltsEC3 Bolts;
    ResultsComponentsEC3 Components;
};

// The inputs the components need besides those of the weld check, one text each.
std::vector<std::string> RefusedInputsComponentsEC3(const QuorlinJoint& In);

// k and b_eff of a beam flange welded to an unstiffened column flange (4.10; the column's own
// weld is not sent, so a welded column counts no root radius).
ResultsFlangeBeamEC3 FlangeOnColumnFlangeEC3(const BeamInput& Beam, const ColumnInput& Column);

// The section class in bending by EN 1993-1-1 Table 5.2: the flange outstand in compression
// and the web in bending, ε = √(235/f_y).
int SectionClassEC3(const BeamInput& Beam);

// W_pl of the beam's own I section: twice the first moment of its outline above the centroid.
double PlasticModulus(const BeamInput& Beam);
// W_el = I_y/(h/2) of the same outline.
double ElasticModulus(const BeamInput& Beam);

// α_v of the bolt's grade as the suite's EN bolt rules have it.
double ShearFactorAlphaVOfGrade(SERI_BOLT_GRADE Grade, SERI_SHEAR_PART ShearPart);

// The components for the forces on the beam's axis; appends their ratios to Ratios. Throws
// InputRefused when a bolted joint has no bolt row on the tension side.
void CalculateComponentsEC3(const QuorlinJoint& In, double N0, double V0, double M0, ComponentsResultsEC3& Out,
                            std::vector<double>& Ratios);

} // namespace usterna::calc
