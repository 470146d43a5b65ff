// The contract as tables: the vtable slot of every member of every interface, and every input
// property with its default. A reordered declaration, a getter wired to the wrong field or a
// changed default fails a test here, not a client.
#pragma once

#include "usterna.h"

#include "VtableSlot.h"

#include <cstddef>

namespace usterna::testing {

struct SlotRow
{
    const char* Member;
    std::ptrdiff_t Slot;
    std::ptrdiff_t Expected;
};

#ifdef VEDO_ITANIUM_PMF
#define USTERNA_SLOT(I, M, N) {#I "::" #M, vedo::testing::VtableSlot(&I::M), N}
inline const SlotRow Slots[] = {
    USTERNA_SLOT(ISeRiQuorlin, get_Column, 7),
    USTERNA_SLOT(ISeRiQuorlin, get_Beam, 8),
    USTERNA_SLOT(ISeRiQuorlin, get_gammaM0, 9),
    USTERNA_SLOT(ISeRiQuorlin, put_gammaM0, 10),
    USTERNA_SLOT(ISeRiQuorlin, get_gammaM1, 11),
    USTERNA_SLOT(ISeRiQuorlin, put_gammaM1, 12),
    USTERNA_SLOT(ISeRiQuorlin, get_gammaM2, 13),
    USTERNA_SLOT(ISeRiQuorlin, put_gammaM2, 14),
    USTERNA_SLOT(ISeRiQuorlin, get_Bolts, 15),
    USTERNA_SLOT(ISeRiQuorlin, get_Plate, 16),
    USTERNA_SLOT(ISeRiQuorlin, CalculatePN90, 17),
    USTERNA_SLOT(ISeRiQuorlin, CalculateEC3, 18),
    USTERNA_SLOT(ISeRiQuorlin, get_ResultsEC3, 19),
    USTERNA_SLOT(ISeRiQuorlin, get_ResultsPN90, 20),
    USTERNA_SLOT(ISeRiQuorlin, get_Welds, 21),
    USTERNA_SLOT(ISeRiQuorlin, get_TypeConnection, 22),
    USTERNA_SLOT(ISeRiQuorlin, put_TypeConnection, 23),
    USTERNA_SLOT(ISeRiQuorlin, get_Loads, 24),
    USTERNA_SLOT(ISeRiQuorlin, get_Category, 25),
    USTERNA_SLOT(ISeRiQuorlin, put_Category, 26),
    USTERNA_SLOT(ISeRiQuorlin, get_ElementFlangeUpper, 27),
    USTERNA_SLOT(ISeRiQuorlin, put_ElementFlangeUpper, 28),
    USTERNA_SLOT(ISeRiQuorlin, get_ElementFlangeLower, 29),
    USTERNA_SLOT(ISeRiQuorlin, put_ElementFlangeLower, 30),
    USTERNA_SLOT(ISeRiQuorlin, get_Factors, 31),
    USTERNA_SLOT(ISeRiQuorlin, get_StiffUp, 32),
    USTERNA_SLOT(ISeRiQuorlin, get_StiffLow, 33),
    USTERNA_SLOT(ISeRiQuorlin, get_BracketUp, 34),
    USTERNA_SLOT(ISeRiQuorlin, get_BracketLow, 35),
    USTERNA_SLOT(ISeRiQuorlin, get_StiffColWebBeamFlangeUpExist, 36),
    USTERNA_SLOT(ISeRiQuorlin, put_StiffColWebBeamFlangeUpExist, 37),
    USTERNA_SLOT(ISeRiQuorlin, get_StiffColWebBeamFlangeLowExist, 38),
    USTERNA_SLOT(ISeRiQuorlin, put_StiffColWebBeamFlangeLowExist, 39),
    USTERNA_SLOT(ISeRiQuorlin, get_StiffColWebBracketUpExist, 40),
    USTERNA_SLOT(ISeRiQuorlin, put_StiffColWebBracketUpExist, 41),
    USTERNA_SLOT(ISeRiQuorlin, get_StiffColWebBracketLowExist, 42),
    USTERNA_SLOT(ISeRiQuorlin, put_StiffColWebBracketLowExist, 43),
    USTERNA_SLOT(ISeRiQuorlin, get_ThickStiffColWebBeamFlangeUp, 44),
    USTERNA_SLOT(ISeRiQuorlin, put_ThickStiffColWebBeamFlangeUp, 45),
    USTERNA_SLOT(ISeRiQuorlin, get_ThickStiffColWebBeamFlangeLow, 46),
    USTERNA_SLOT(ISeRiQuorlin, put_ThickStiffColWebBeamFlangeLow, 47),
    USTERNA_SLOT(ISeRiQuorlin, get_ThickStiffColWebBracketUp, 48),
    USTERNA_SLOT(ISeRiQuorlin, put_ThickStiffColWebBracketUp, 49),
    USTERNA_SLOT(ISeRiQuorlin, get_ThickStiffColWebBracketLow, 50),
    USTERNA_SLOT(ISeRiQuorlin, put_ThickStiffColWebBracketLow, 51),
    USTERNA_SLOT(ISeRiQuorlin, get_ElementColumnWeb, 52),
    USTERNA_SLOT(ISeRiQuorlin, put_ElementColumnWeb, 53),
    USTERNA_SLOT(ISeRiQuorlin, get_ColumnPosition, 54),
    USTERNA_SLOT(ISeRiQuorlin, put_ColumnPosition, 55),
    USTERNA_SLOT(ISeRiColumn, get_hc, 7),
    USTERNA_SLOT(ISeRiColumn, put_hc, 8),
    USTERNA_SLOT(ISeRiColumn, get_bfc, 9),
    USTERNA_SLOT(ISeRiColumn, put_bfc, 10),
    USTERNA_SLOT(ISeRiColumn, get_twc, 11),
    USTERNA_SLOT(ISeRiColumn, put_twc, 12),
    USTERNA_SLOT(ISeRiColumn, get_tfc, 13),
    USTERNA_SLOT(ISeRiColumn, put_tfc, 14),
    USTERNA_SLOT(ISeRiColumn, get_rc, 15),
    USTERNA_SLOT(ISeRiColumn, put_rc, 16),
    USTERNA_SLOT(ISeRiColumn, get_fyc, 17),
    USTERNA_SLOT(ISeRiColumn, put_fyc, 18),
    USTERNA_SLOT(ISeRiColumn, get_fuc, 19),
    USTERNA_SLOT(ISeRiColumn, put_fuc, 20),
    USTERNA_SLOT(ISeRiColumn, get_fdc, 21),
    USTERNA_SLOT(ISeRiColumn, put_fdc, 22),
    USTERNA_SLOT(ISeRiColumn, get_Rec, 23),
    USTERNA_SLOT(ISeRiColumn, put_Rec, 24),
    USTERNA_SLOT(ISeRiColumn, get_Rmc, 25),
    USTERNA_SLOT(ISeRiColumn, put_Rmc, 26),
    USTERNA_SLOT(ISeRiColumn, get_ProfileType, 27),
    USTERNA_SLOT(ISeRiColumn, put_ProfileType, 28),
    USTERNA_SLOT(ISeRiBeam, get_hb, 7),
    USTERNA_SLOT(ISeRiBeam, put_hb, 8),
    USTERNA_SLOT(ISeRiBeam, get_bfb, 9),
    USTERNA_SLOT(ISeRiBeam, put_bfb, 10),
    USTERNA_SLOT(ISeRiBeam, get_twb, 11),
    USTERNA_SLOT(ISeRiBeam, put_twb, 12),
    USTERNA_SLOT(ISeRiBeam, get_tfb, 13),
    USTERNA_SLOT(ISeRiBeam, put_tfb, 14),
    USTERNA_SLOT(ISeRiBeam, get_rb, 15),
    USTERNA_SLOT(ISeRiBeam, put_rb, 16),
    USTERNA_SLOT(ISeRiBeam, get_fyb, 17),
    USTERNA_SLOT(ISeRiBeam, put_fyb, 18),
    USTERNA_SLOT(ISeRiBeam, get_fub, 19),
    USTERNA_SLOT(ISeRiBeam, put_fub, 20),
    USTERNA_SLOT(ISeRiBeam, get_fdb, 21),
    USTERNA_SLOT(ISeRiBeam, put_fdb, 22),
    USTERNA_SLOT(ISeRiBeam, get_Reb, 23),
    USTERNA_SLOT(ISeRiBeam, put_Reb, 24),
    USTERNA_SLOT(ISeRiBeam, get_Rmb, 25),
    USTERNA_SLOT(ISeRiBeam, put_Rmb, 26),
    USTERNA_SLOT(ISeRiBeam, get_Angle, 27),
    USTERNA_SLOT(ISeRiBeam, put_Angle, 28),
    USTERNA_SLOT(ISeRiBeam, get_ProfileType, 29),
    USTERNA_SLOT(ISeRiBeam, put_ProfileType, 30),
    USTERNA_SLOT(ISeRiBeam, get_Ab, 31),
    USTERNA_SLOT(ISeRiBeam, put_Ab, 32),
    USTERNA_SLOT(ISeRiBeam, get_Iyb, 33),
    USTERNA_SLOT(ISeRiBeam, put_Iyb, 34),
    USTERNA_SLOT(ISeRiBolts, get_d, 7),
    USTERNA_SLOT(ISeRiBolts, put_d, 8),
    USTERNA_SLOT(ISeRiBolts, get_d0, 9),
    USTERNA_SLOT(ISeRiBolts, put_d0, 10),
    USTERNA_SLOT(ISeRiBolts, get_fub, 11),
    USTERNA_SLOT(ISeRiBolts, put_fub, 12),
    USTERNA_SLOT(ISeRiBolts, get_fyb, 13),
    USTERNA_SLOT(ISeRiBolts, put_fyb, 14),
    USTERNA_SLOT(ISeRiBolts, get_Rows, 15),
    USTERNA_SLOT(ISeRiBolts, put_Rows, 16),
    USTERNA_SLOT(ISeRiBolts, get_Reb, 17),
    USTERNA_SLOT(ISeRiBolts, put_Reb, 18),
    USTERNA_SLOT(ISeRiBolts, get_Rmb, 19),
    USTERNA_SLOT(ISeRiBolts, put_Rmb, 20),
    USTERNA_SLOT(ISeRiBolts, AddSpacing, 21),
    USTERNA_SLOT(ISeRiBolts, Add2BoltsInRow, 22),
    USTERNA_SLOT(ISeRiBolts, Add4BoltsInRow, 23),
    USTERNA_SLOT(ISeRiBolts, ResetSpacingAndNumber, 24),
    USTERNA_SLOT(ISeRiBolts, get_AreaS, 25),
    USTERNA_SLOT(ISeRiBolts, get_ShearPart, 26),
    USTERNA_SLOT(ISeRiBolts, put_ShearPart, 27),
    USTERNA_SLOT(ISeRiBolts, get_Grade, 28),
    USTERNA_SLOT(ISeRiBolts, put_Grade, 29),
    USTERNA_SLOT(ISeRiBolts, get_mikro, 30),
    USTERNA_SLOT(ISeRiBolts, put_mikro, 31),
    USTERNA_SLOT(ISeRiBolts, get_ks, 32),
    USTERNA_SLOT(ISeRiBolts, put_ks, 33),
    USTERNA_SLOT(ISeRiBolts, put_AreaS, 34),
    USTERNA_SLOT(ISeRiBolts, get_a1, 35),
    USTERNA_SLOT(ISeRiBolts, put_a1, 36),
    USTERNA_SLOT(ISeRiBolts, get_e1, 37),
    USTERNA_SLOT(ISeRiBolts, put_e1, 38),
    USTERNA_SLOT(ISeRiBolts, get_w1, 39),
    USTERNA_SLOT(ISeRiBolts, put_w1, 40),
    USTERNA_SLOT(ISeRiBolts, get_w2, 41),
    USTERNA_SLOT(ISeRiBolts, put_w2, 42),
    USTERNA_SLOT(ISeRiPlate, get_hp, 7),
    USTERNA_SLOT(ISeRiPlate, put_hp, 8),
    USTERNA_SLOT(ISeRiPlate, get_lp, 9),
    USTERNA_SLOT(ISeRiPlate, put_lp, 10),
    USTERNA_SLOT(ISeRiPlate, get_tp, 11),
    USTERNA_SLOT(ISeRiPlate, put_tp, 12),
    USTERNA_SLOT(ISeRiPlate, get_fyp, 13),
    USTERNA_SLOT(ISeRiPlate, put_fyp, 14),
    USTERNA_SLOT(ISeRiPlate, get_fup, 15),
    USTERNA_SLOT(ISeRiPlate, put_fup, 16),
    USTERNA_SLOT(ISeRiPlate, get_fdp, 17),
    USTERNA_SLOT(ISeRiPlate, put_fdp, 18),
    USTERNA_SLOT(ISeRiPlate, get_Rep, 19),
    USTERNA_SLOT(ISeRiPlate, put_Rep, 20),
    USTERNA_SLOT(ISeRiPlate, get_Rmp, 21),
    USTERNA_SLOT(ISeRiPlate, put_Rmp, 22),
    USTERNA_SLOT(ISeRiPlate, get_ep1, 23),
    USTERNA_SLOT(ISeRiPlate, put_ep1, 24),
    USTERNA_SLOT(ISeRiPlate, get_ep2, 25),
    USTERNA_SLOT(ISeRiPlate, put_ep2, 26),
    USTERNA_SLOT(ISeRiResultsPN90, get_Bolts, 7),
    USTERNA_SLOT(ISeRiResultsPN90, get_Welds, 8),
    USTERNA_SLOT(ISeRiResultsPN90, get_Plate, 9),
    USTERNA_SLOT(ISeRiResultsPN90, get_MaxRatio, 10),
    USTERNA_SLOT(ISeRiResultsPN90, get_FlangeUp, 11),
    USTERNA_SLOT(ISeRiResultsPN90, get_FlangeLow, 12),
    USTERNA_SLOT(ISeRiResultsPN90, get_WidthFlangeBracketUp, 13),
    USTERNA_SLOT(ISeRiResultsPN90, get_WidthFlangeBracketLow, 14),
    USTERNA_SLOT(ISeRiResultsPN90, get_WebFlangeUp, 15),
    USTERNA_SLOT(ISeRiResultsPN90, get_WebFlangeLow, 16),
    USTERNA_SLOT(ISeRiResultsPN90, get_WebFlangeBracketUp, 17),
    USTERNA_SLOT(ISeRiResultsPN90, get_WebFlangeBracketLow, 18),
    USTERNA_SLOT(ISeRiResultsPN90, get_Section, 19),
    USTERNA_SLOT(ISeRiResultsEC3, get_Bolts, 7),
    USTERNA_SLOT(ISeRiResultsEC3, get_Welds, 8),
    USTERNA_SLOT(ISeRiResultsEC3, get_MaxRatio, 9),
    USTERNA_SLOT(ISeRiResultsEC3, get_Avc, 10),
    USTERNA_SLOT(ISeRiResultsEC3, get_VwpRd, 11),
    USTERNA_SLOT(ISeRiResultsEC3, get_VwpaddRd, 12),
    USTERNA_SLOT(ISeRiResultsEC3, get_FlangeLow, 13),
    USTERNA_SLOT(ISeRiResultsEC3, get_FlangeUp, 14),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_FtRd, 7),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_FvRd, 8),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_BpRd, 9),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_k1Y1, 10),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_k1Z1, 11),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_k1Y2, 12),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_k1Z2, 13),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_alphaY1, 14),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_alphaZ1, 15),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_alphaY2, 16),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_alphaZ2, 17),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_FbRdY1, 18),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_FbRdZ1, 19),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_FbRdY2, 20),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_FbRdZ2, 21),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e11, 22),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e12, 23),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e21, 24),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e22, 25),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e11p, 26),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e12p, 27),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e21p, 28),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_e22p, 29),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, Rows, 30),
    USTERNA_SLOT(ISeRiResultsBoltsEC3, get_RowsCount, 31),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRt, 7),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRv, 8),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRb1Y, 9),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRb1Z, 10),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRb2Y, 11),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRb2Z, 12),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRr, 13),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_Std, 14),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_Svd, 15),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_h0, 16),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_MRjk, 17),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_MRjd, 18),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_NRjk, 19),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_NRjd, 20),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_omegat1, 21),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_omegat2, 22),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_omegat3, 23),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRb1, 24),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRb2, 25),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_alpha1, 26),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_alpha2, 27),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a11, 28),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a12, 29),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a21, 30),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a22, 31),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a11p, 32),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a12p, 33),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a21p, 34),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_a22p, 35),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, Rows, 36),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_RowsCount, 37),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratMRjk, 38),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratMRjd, 39),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratNRjk, 40),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratNRjd, 41),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_Stk, 42),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_Svk, 43),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_SRs, 44),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_StNk, 45),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_StMk, 46),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_StNd, 47),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_StMd, 48),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratStdSvd, 49),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratStkSvk, 50),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratStd, 51),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratStk, 52),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratSvd, 53),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratSvk, 54),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratNdMd, 55),
    USTERNA_SLOT(ISeRiResultsBoltsPN90, get_ratNkMk, 56),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Aw, 7),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Aww, 8),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Awf, 9),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_IwY, 10),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_IwZ, 11),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Betaw, 12),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_e0w, 13),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, Points, 14),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_PointsCount, 15),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_AwfLow, 16),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_AwfUp, 17),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Awfbu, 18),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Awfbl, 19),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Awwu, 20),
    USTERNA_SLOT(ISeRiResultsWeldsEC3, get_Awwl, 21),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Aw, 7),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Aww, 8),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Awfu, 9),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Awfl, 10),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Awfbu, 11),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Awfbl, 12),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Awwu, 13),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_Awwl, 14),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_IwY, 15),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_IwZ, 16),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_alpha_I_, 17),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_alphaII, 18),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_kappa, 19),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, Points, 20),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_PointsCount, 21),
    USTERNA_SLOT(ISeRiResultsWeldsPN90, get_e0w, 22),
    USTERNA_SLOT(ISeRiWelds, get_Aww, 7),
    USTERNA_SLOT(ISeRiWelds, put_Aww, 8),
    USTERNA_SLOT(ISeRiWelds, get_Awf, 9),
    USTERNA_SLOT(ISeRiWelds, put_Awf, 10),
    USTERNA_SLOT(ISeRiWelds, get_awsu, 11),
    USTERNA_SLOT(ISeRiWelds, put_awsu, 12),
    USTERNA_SLOT(ISeRiWelds, get_awsl, 13),
    USTERNA_SLOT(ISeRiWelds, put_awsl, 14),
    USTERNA_SLOT(ISeRiWelds, get_WeldsType, 15),
    USTERNA_SLOT(ISeRiWelds, put_WeldsType, 16),
    USTERNA_SLOT(ISeRiWelds, get_awbfu, 17),
    USTERNA_SLOT(ISeRiWelds, put_awbfu, 18),
    USTERNA_SLOT(ISeRiWelds, get_awbwu, 19),
    USTERNA_SLOT(ISeRiWelds, put_awbwu, 20),
    USTERNA_SLOT(ISeRiWelds, get_awbfl, 21),
    USTERNA_SLOT(ISeRiWelds, put_awbfl, 22),
    USTERNA_SLOT(ISeRiWelds, get_awbwl, 23),
    USTERNA_SLOT(ISeRiWelds, put_awbwl, 24),
    USTERNA_SLOT(ISeRiWelds, get_Betaw, 25),
    USTERNA_SLOT(ISeRiWelds, put_Betaw, 26),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_Sigma_I_, 7),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_TauII, 8),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_Tau_I_, 9),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_SigmaM, 10),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_SigmaN, 11),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_Tau, 12),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_Sigma, 13),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_SqrtSigma, 14),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_WwY, 15),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_WwZ, 16),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_ratSigma_I_, 17),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_ratTauII, 18),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_ratSqrtSigma, 19),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_ratSigma, 20),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_ratTau, 21),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_z, 22),
    USTERNA_SLOT(ISeRiResultsWeldsInPointEC3, get_Position, 23),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_Sigma_I_, 7),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_TauII, 8),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_Tau_I_, 9),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_SigmaM, 10),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_SigmaN, 11),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_Tau, 12),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_Sigma, 13),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_SqrtSigma, 14),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_WwY, 15),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_WwZ, 16),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_ratSigma_I_, 17),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_ratTauII, 18),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_ratSqrtSigma, 19),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_ratSigma, 20),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_ratTau, 21),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_z, 22),
    USTERNA_SLOT(ISeRiResultsWeldsInPointPN90, get_Position, 23),
    USTERNA_SLOT(ISeRiLoads, get_Nd, 7),
    USTERNA_SLOT(ISeRiLoads, put_Nd, 8),
    USTERNA_SLOT(ISeRiLoads, get_Vd, 9),
    USTERNA_SLOT(ISeRiLoads, put_Vd, 10),
    USTERNA_SLOT(ISeRiLoads, get_Md, 11),
    USTERNA_SLOT(ISeRiLoads, put_Md, 12),
    USTERNA_SLOT(ISeRiLoads, get_Nk, 13),
    USTERNA_SLOT(ISeRiLoads, put_Nk, 14),
    USTERNA_SLOT(ISeRiLoads, get_Vk, 15),
    USTERNA_SLOT(ISeRiLoads, put_Vk, 16),
    USTERNA_SLOT(ISeRiLoads, get_Mk, 17),
    USTERNA_SLOT(ISeRiLoads, put_Mk, 18),
    USTERNA_SLOT(ISeRiLoads, get_LoadsType, 19),
    USTERNA_SLOT(ISeRiLoads, put_LoadsType, 20),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_z, 7),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_zred, 8),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_omegatM, 9),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_omegarM, 10),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_omegatN, 11),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_omegarN, 12),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_m, 13),
    USTERNA_SLOT(IResultsBoltsInRowPN90, get_Position, 14),
    USTERNA_SLOT(IResultsBoltsInRowEC3, get_z, 7),
    USTERNA_SLOT(IResultsBoltsInRowEC3, get_Ftfc, 8),
    USTERNA_SLOT(IResultsBoltsInRowEC3, get_Ftwc, 9),
    USTERNA_SLOT(IResultsBoltsInRowEC3, get_Ftep, 10),
    USTERNA_SLOT(IResultsBoltsInRowEC3, get_Ftwb, 11),
    USTERNA_SLOT(ISeRiBeamBeam, get_BeamLeft, 7),
    USTERNA_SLOT(ISeRiBeamBeam, get_BeamRight, 8),
    USTERNA_SLOT(ISeRiBeamBeam, get_Plate, 9),
    USTERNA_SLOT(ISeRiBeamBeam, get_Bolts, 10),
    USTERNA_SLOT(ISeRiBeamBeam, get_WeldsLeft, 11),
    USTERNA_SLOT(ISeRiBeamBeam, get_WeldsRight, 12),
    USTERNA_SLOT(ISeRiBeamBeam, get_Category, 13),
    USTERNA_SLOT(ISeRiBeamBeam, put_Category, 14),
    USTERNA_SLOT(ISeRiBeamBeam, get_ElementFlangeUpperLeft, 15),
    USTERNA_SLOT(ISeRiBeamBeam, put_ElementFlangeUpperLeft, 16),
    USTERNA_SLOT(ISeRiBeamBeam, get_ElementFlangeLowerLeft, 17),
    USTERNA_SLOT(ISeRiBeamBeam, put_ElementFlangeLowerLeft, 18),
    USTERNA_SLOT(ISeRiBeamBeam, get_ElementFlangeUpperRight, 19),
    USTERNA_SLOT(ISeRiBeamBeam, put_ElementFlangeUpperRight, 20),
    USTERNA_SLOT(ISeRiBeamBeam, get_ElementFlangeLowerRight, 21),
    USTERNA_SLOT(ISeRiBeamBeam, put_ElementFlangeLowerRight, 22),
    USTERNA_SLOT(ISeRiBeamBeam, get_TypeConnection, 23),
    USTERNA_SLOT(ISeRiBeamBeam, put_TypeConnection, 24),
    USTERNA_SLOT(ISeRiBeamBeam, get_ResultsPN90, 25),
    USTERNA_SLOT(ISeRiBeamBeam, get_ResultsEC3, 26),
    USTERNA_SLOT(ISeRiBeamBeam, get_LoadsLeft, 27),
    USTERNA_SLOT(ISeRiBeamBeam, get_LoadsRight, 28),
    USTERNA_SLOT(ISeRiBeamBeam, CalculatePN90, 29),
    USTERNA_SLOT(ISeRiBeamBeam, CalculateEC3, 30),
    USTERNA_SLOT(ISeRiBeamBeam, get_StiffUpLeft, 31),
    USTERNA_SLOT(ISeRiBeamBeam, get_StiffUpRight, 32),
    USTERNA_SLOT(ISeRiBeamBeam, get_StiffLowLeft, 33),
    USTERNA_SLOT(ISeRiBeamBeam, get_StiffLowRight, 34),
    USTERNA_SLOT(ISeRiBeamBeam, get_FactorsLeft, 35),
    USTERNA_SLOT(ISeRiBeamBeam, get_FactorsRight, 36),
    USTERNA_SLOT(ISeRiBeamBeam, get_AutoCalcFactors, 37),
    USTERNA_SLOT(ISeRiBeamBeam, put_AutoCalcFactors, 38),
    USTERNA_SLOT(ISeRiBeamBeam, get_BracketUpLeft, 39),
    USTERNA_SLOT(ISeRiBeamBeam, get_BracketUpRight, 40),
    USTERNA_SLOT(ISeRiBeamBeam, get_BracketLowLeft, 41),
    USTERNA_SLOT(ISeRiBeamBeam, get_BracketLowRight, 42),
    USTERNA_SLOT(ISeRiBeamBeamResultsPN90, BoltsSide, 7),
    USTERNA_SLOT(ISeRiBeamBeamResultsPN90, WeldsSide, 8),
    USTERNA_SLOT(ISeRiBeamBeamResultsPN90, PlateSide, 9),
    USTERNA_SLOT(ISeRiBeamBeamResultsPN90, get_MaxRatio, 10),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FtfcRd, 7),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FtwcRd, 8),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FtepRd, 9),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FtwbRd, 10),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FcwcRd, 11),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FcfbRd, 12),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FT1fcRd, 13),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FT2fcRd, 14),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FT3fcRd, 15),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FT1epRd, 16),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FT2epRd, 17),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FT3epRd, 18),
    USTERNA_SLOT(ISeRiResultsBoltsInRowEC3, get_FtRd, 19),
    USTERNA_SLOT(ISeRiResultsPlatePN90, get_Beta, 7),
    USTERNA_SLOT(ISeRiResultsPlatePN90, get_tmin1, 8),
    USTERNA_SLOT(ISeRiResultsPlatePN90, get_tmin2, 9),
    USTERNA_SLOT(ISeRiResultsPlatePN90, get_tmin, 10),
    USTERNA_SLOT(ISeRiResultsPlatePN90, get_c, 11),
    USTERNA_SLOT(ISeRiResultsPlatePN90, get_bs, 12),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegat1M, 7),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegat1M, 8),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegat2M, 9),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegat2M, 10),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegat3M, 11),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegat3M, 12),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegat4M, 13),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegat4M, 14),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegar1M, 15),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegar1M, 16),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegar2M, 17),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegar2M, 18),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegar3M, 19),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegar3M, 20),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegar4M, 21),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegar4M, 22),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegatN_External, 23),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegatN_External, 24),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegatN_Internal, 25),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegatN_Internal, 26),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegatN_Central, 27),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegatN_Central, 28),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegarN_External, 29),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegarN_External, 30),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegarN_Internal, 31),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegarN_Internal, 32),
    USTERNA_SLOT(ISeRiDistributionFactors, get_omegarN_Central, 33),
    USTERNA_SLOT(ISeRiDistributionFactors, put_omegarN_Central, 34),
    USTERNA_SLOT(ISeRiDistributionFactors, get_CalcAutomatic, 35),
    USTERNA_SLOT(ISeRiDistributionFactors, put_CalcAutomatic, 36),
    USTERNA_SLOT(ISeRiStiffener, get_ls, 7),
    USTERNA_SLOT(ISeRiStiffener, put_ls, 8),
    USTERNA_SLOT(ISeRiStiffener, get_hs, 9),
    USTERNA_SLOT(ISeRiStiffener, put_hs, 10),
    USTERNA_SLOT(ISeRiStiffener, get_ts, 11),
    USTERNA_SLOT(ISeRiStiffener, put_ts, 12),
    USTERNA_SLOT(ISeRiStiffener, get_cs, 13),
    USTERNA_SLOT(ISeRiStiffener, put_cs, 14),
    USTERNA_SLOT(ISeRiStiffener, get_fds, 15),
    USTERNA_SLOT(ISeRiStiffener, put_fds, 16),
    USTERNA_SLOT(ISeRiStiffener, get_Res, 17),
    USTERNA_SLOT(ISeRiStiffener, put_Res, 18),
    USTERNA_SLOT(ISeRiStiffener, get_Rms, 19),
    USTERNA_SLOT(ISeRiStiffener, put_Rms, 20),
    USTERNA_SLOT(ISeRiStiffener, get_fys, 21),
    USTERNA_SLOT(ISeRiStiffener, put_fys, 22),
    USTERNA_SLOT(ISeRiStiffener, get_fus, 23),
    USTERNA_SLOT(ISeRiStiffener, put_fus, 24),
    USTERNA_SLOT(ISeRiResultsFlangeBeamPN90, get_Sigma, 7),
    USTERNA_SLOT(ISeRiResultsFlangeBeamPN90, get_be, 8),
    USTERNA_SLOT(ISeRiResultsFlangeBeamPN90, get_bet, 9),
    USTERNA_SLOT(ISeRiResultsFlangeBeamPN90, get_bec, 10),
    USTERNA_SLOT(ISeRiResultsFlangeBeamPN90, get_zi, 11),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_c, 7),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_c0, 8),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_nc, 9),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_PRw, 10),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_PRf, 11),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_ratPRw, 12),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_ratPRf, 13),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_Sigmac, 14),
    USTERNA_SLOT(ISeRiResultsStabilityWebColumnPN90, get_Pf, 15),
    USTERNA_SLOT(ISeRiResultsFlangeBeamEC3, get_k, 7),
    USTERNA_SLOT(ISeRiResultsFlangeBeamEC3, get_beff, 8),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_Avc, 7),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_MplfcRd, 8),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_MplstRd, 9),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_ds, 10),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_VwpaddRd, 11),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_VwpRds, 12),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_VwpRd, 13),
    USTERNA_SLOT(ISeRiResultsShearPanelColumnEC3, get_ratioVwpRd, 14),
    USTERNA_SLOT(ISeRiResultsQuorlinEC3, get_ShearPanelColumn, 7),
    USTERNA_SLOT(ISeRiResultsQuorlinEC3, get_Welds, 8),
    USTERNA_SLOT(ISeRiResultsQuorlinEC3, get_FlangeLow, 9),
    USTERNA_SLOT(ISeRiResultsQuorlinEC3, get_FlangeUp, 10),
    USTERNA_SLOT(ISeRiResultsQuorlinEC3, get_MaxRatio, 11),
    USTERNA_SLOT(ISeRiResultsQuorlinEC3, get_Bolts, 12),
    USTERNA_SLOT(ISeRiResultsQuorlinEC3, get_Components, 13),
    USTERNA_SLOT(ISeRiResultsBeamBeamEC3, WeldsSide, 7),
    USTERNA_SLOT(ISeRiResultsBeamBeamEC3, get_MaxRatio, 8),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nb1d, 7),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nb1d, 8),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vb1d, 9),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vb1d, 10),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mb1d, 11),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mb1d, 12),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nb1k, 13),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nb1k, 14),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vb1k, 15),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vb1k, 16),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mb1k, 17),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mb1k, 18),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nb2d, 19),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nb2d, 20),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vb2d, 21),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vb2d, 22),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mb2d, 23),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mb2d, 24),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nb2k, 25),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nb2k, 26),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vb2k, 27),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vb2k, 28),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mb2k, 29),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mb2k, 30),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nc1d, 31),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nc1d, 32),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vc1d, 33),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vc1d, 34),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mc1d, 35),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mc1d, 36),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nc1k, 37),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nc1k, 38),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vc1k, 39),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vc1k, 40),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mc1k, 41),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mc1k, 42),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nc2d, 43),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nc2d, 44),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vc2d, 45),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vc2d, 46),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mc2d, 47),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mc2d, 48),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Nc2k, 49),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Nc2k, 50),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Vc2k, 51),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Vc2k, 52),
    USTERNA_SLOT(ISeRiQuorlinLoads, get_Mc2k, 53),
    USTERNA_SLOT(ISeRiQuorlinLoads, put_Mc2k, 54),
    USTERNA_SLOT(ISeRiBracket, get_lb, 7),
    USTERNA_SLOT(ISeRiBracket, put_lb, 8),
    USTERNA_SLOT(ISeRiBracket, get_hb, 9),
    USTERNA_SLOT(ISeRiBracket, put_hb, 10),
    USTERNA_SLOT(ISeRiBracket, get_twb, 11),
    USTERNA_SLOT(ISeRiBracket, put_twb, 12),
    USTERNA_SLOT(ISeRiBracket, get_bfb, 13),
    USTERNA_SLOT(ISeRiBracket, put_bfb, 14),
    USTERNA_SLOT(ISeRiBracket, get_tfb, 15),
    USTERNA_SLOT(ISeRiBracket, put_tfb, 16),
    USTERNA_SLOT(ISeRiBracket, get_rb, 17),
    USTERNA_SLOT(ISeRiBracket, put_rb, 18),
    USTERNA_SLOT(ISeRiBracket, get_cb, 19),
    USTERNA_SLOT(ISeRiBracket, put_cb, 20),
    USTERNA_SLOT(ISeRiBracket, get_fyb, 21),
    USTERNA_SLOT(ISeRiBracket, put_fyb, 22),
    USTERNA_SLOT(ISeRiBracket, get_fub, 23),
    USTERNA_SLOT(ISeRiBracket, put_fub, 24),
    USTERNA_SLOT(ISeRiBracket, get_fdb, 25),
    USTERNA_SLOT(ISeRiBracket, put_fdb, 26),
    USTERNA_SLOT(ISeRiBracket, get_Rmb, 27),
    USTERNA_SLOT(ISeRiBracket, put_Rmb, 28),
    USTERNA_SLOT(ISeRiBracket, get_Reb, 29),
    USTERNA_SLOT(ISeRiBracket, put_Reb, 30),
    USTERNA_SLOT(ISeRiBracket, get_BracketType, 31),
    USTERNA_SLOT(ISeRiBracket, put_BracketType, 32),
    USTERNA_SLOT(ISeRiBracket, get_ProfileType, 33),
    USTERNA_SLOT(ISeRiBracket, put_ProfileType, 34),
    USTERNA_SLOT(ISeRiResultsSection, get_A, 7),
    USTERNA_SLOT(ISeRiResultsSection, get_Iy, 8),
    USTERNA_SLOT(ISeRiResultsSection, get_z0, 9),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_Complete, 7),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_Missing, 8),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_beta, 9),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_z, 10),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_VwpEd, 11),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_omega, 12),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_dwc, 13),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_kwc, 14),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_beffcwc, 15),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_rho, 16),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_lambdap, 17),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_FcwcRd, 18),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_beffctwc, 19),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_omegat, 20),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_FtwcRd, 21),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_kfc, 22),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_beffbfc, 23),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_FfcRd, 24),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_BeamClass, 25),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_Wb, 26),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_McRd, 27),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_FcfbRd, 28),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_NplRd, 29),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_MjRd, 30),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_ratioMjRd, 31),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_k1, 32),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_k2, 33),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_k3, 34),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_SjIni, 35),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_Sj, 36),
    USTERNA_SLOT(ISeRiResultsComponentsEC3, get_ratioBoltShear, 37),
};
#undef USTERNA_SLOT
#endif

// Every input property: its class, and the default a new object reads.
#define USTERNA_INPUT_PROPERTIES(D, L, B, E) \
    D(SeRiQuorlin, gammaM0, 1.0) \
    D(SeRiQuorlin, gammaM1, 1.0) \
    D(SeRiQuorlin, gammaM2, 1.25) \
    E(SeRiQuorlin, TypeConnection, BOLTED_CONNECTION) \
    E(SeRiQuorlin, Category, D_CATEGORY) \
    E(SeRiQuorlin, ElementFlangeUpper, ELEMENT_NONE) \
    E(SeRiQuorlin, ElementFlangeLower, ELEMENT_NONE) \
    B(SeRiQuorlin, StiffColWebBeamFlangeUpExist, 0) \
    B(SeRiQuorlin, StiffColWebBeamFlangeLowExist, 0) \
    B(SeRiQuorlin, StiffColWebBracketUpExist, 0) \
    B(SeRiQuorlin, StiffColWebBracketLowExist, 0) \
    D(SeRiQuorlin, ThickStiffColWebBeamFlangeUp, 0) \
    D(SeRiQuorlin, ThickStiffColWebBeamFlangeLow, 0) \
    D(SeRiQuorlin, ThickStiffColWebBracketUp, 0) \
    D(SeRiQuorlin, ThickStiffColWebBracketLow, 0) \
    E(SeRiQuorlin, ElementColumnWeb, WEB_NONE) \
    E(SeRiQuorlin, ColumnPosition, COLUMN_FLANGE) \
    D(SeRiColumn, hc, 0) \
    D(SeRiColumn, bfc, 0) \
    D(SeRiColumn, twc, 0) \
    D(SeRiColumn, tfc, 0) \
    D(SeRiColumn, rc, 0) \
    D(SeRiColumn, fyc, 0) \
    D(SeRiColumn, fuc, 0) \
    D(SeRiColumn, fdc, 0) \
    D(SeRiColumn, Rec, 0) \
    D(SeRiColumn, Rmc, 0) \
    E(SeRiColumn, ProfileType, PROFILE_ROLLED) \
    D(SeRiBeam, hb, 112.0) \
    D(SeRiBeam, bfb, 112.0) \
    D(SeRiBeam, twb, 112.0) \
    D(SeRiBeam, tfb, 112.0) \
    D(SeRiBeam, rb, 112.0) \
    D(SeRiBeam, fyb, 0) \
    D(SeRiBeam, fub, 0) \
    D(SeRiBeam, fdb, 0) \
    D(SeRiBeam, Reb, 0) \
    D(SeRiBeam, Rmb, 0) \
    D(SeRiBeam, Angle, 0) \
    E(SeRiBeam, ProfileType, PROFILE_ROLLED) \
    D(SeRiBeam, Ab, 0) \
    D(SeRiBeam, Iyb, 0) \
    D(SeRiBolts, d, 0) \
    D(SeRiBolts, d0, 0) \
    D(SeRiBolts, fub, 0) \
    D(SeRiBolts, fyb, 0) \
    L(SeRiBolts, Rows, 0) \
    D(SeRiBolts, Reb, 0) \
    D(SeRiBolts, Rmb, 0) \
    E(SeRiBolts, ShearPart, PART_THREADED) \
    E(SeRiBolts, Grade, GRADE_3_6) \
    D(SeRiBolts, mikro, 0) \
    D(SeRiBolts, ks, 0) \
    D(SeRiBolts, a1, 0) \
    D(SeRiBolts, e1, 0) \
    D(SeRiBolts, w1, 0) \
    D(SeRiBolts, w2, 0) \
    D(SeRiBolts, AreaS, 0) \
    D(SeRiPlate, hp, 0) \
    D(SeRiPlate, lp, 0) \
    D(SeRiPlate, tp, 0) \
    D(SeRiPlate, fyp, 0) \
    D(SeRiPlate, fup, 0) \
    D(SeRiPlate, fdp, 0) \
    D(SeRiPlate, Rep, 0) \
    D(SeRiPlate, Rmp, 0) \
    D(SeRiPlate, ep1, 0) \
    D(SeRiPlate, ep2, 0) \
    D(SeRiWelds, Aww, 0) \
    D(SeRiWelds, Awf, 0) \
    D(SeRiWelds, awsu, 0) \
    D(SeRiWelds, awsl, 0) \
    E(SeRiWelds, WeldsType, WELDS_FILLET) \
    D(SeRiWelds, awbfu, 0) \
    D(SeRiWelds, awbwu, 0) \
    D(SeRiWelds, awbfl, 0) \
    D(SeRiWelds, awbwl, 0) \
    D(SeRiWelds, Betaw, 0) \
    D(SeRiLoads, Nd, 0) \
    D(SeRiLoads, Vd, 0) \
    D(SeRiLoads, Md, 0) \
    D(SeRiLoads, Nk, 0) \
    D(SeRiLoads, Vk, 0) \
    D(SeRiLoads, Mk, 0) \
    E(SeRiLoads, LoadsType, LOADS_STATIC) \
    E(SeRiBeamBeam, Category, D_CATEGORY) \
    E(SeRiBeamBeam, ElementFlangeUpperLeft, ELEMENT_NONE) \
    E(SeRiBeamBeam, ElementFlangeLowerLeft, ELEMENT_NONE) \
    E(SeRiBeamBeam, ElementFlangeUpperRight, ELEMENT_NONE) \
    E(SeRiBeamBeam, ElementFlangeLowerRight, ELEMENT_NONE) \
    E(SeRiBeamBeam, TypeConnection, BOLTED_CONNECTION) \
    B(SeRiBeamBeam, AutoCalcFactors, 0) \
    D(SeRiDistributionFactors, omegat1M, 0) \
    D(SeRiDistributionFactors, omegat2M, 0) \
    D(SeRiDistributionFactors, omegat3M, 0) \
    D(SeRiDistributionFactors, omegat4M, 0) \
    D(SeRiDistributionFactors, omegar1M, 0) \
    D(SeRiDistributionFactors, omegar2M, 0) \
    D(SeRiDistributionFactors, omegar3M, 0) \
    D(SeRiDistributionFactors, omegar4M, 0) \
    D(SeRiDistributionFactors, omegatN_External, 0) \
    D(SeRiDistributionFactors, omegatN_Internal, 0) \
    D(SeRiDistributionFactors, omegatN_Central, 0) \
    D(SeRiDistributionFactors, omegarN_External, 0) \
    D(SeRiDistributionFactors, omegarN_Internal, 0) \
    D(SeRiDistributionFactors, omegarN_Central, 0) \
    B(SeRiDistributionFactors, CalcAutomatic, 0) \
    D(SeRiStiffener, ls, 0) \
    D(SeRiStiffener, hs, 0) \
    D(SeRiStiffener, ts, 0) \
    D(SeRiStiffener, cs, 0) \
    D(SeRiStiffener, fds, 0) \
    D(SeRiStiffener, Res, 0) \
    D(SeRiStiffener, Rms, 0) \
    D(SeRiStiffener, fys, 0) \
    D(SeRiStiffener, fus, 0) \
    D(SeRiQuorlinLoads, Nb1d, 0) \
    D(SeRiQuorlinLoads, Vb1d, 0) \
    D(SeRiQuorlinLoads, Mb1d, 0) \
    D(SeRiQuorlinLoads, Nb1k, 0) \
    D(SeRiQuorlinLoads, Vb1k, 0) \
    D(SeRiQuorlinLoads, Mb1k, 0) \
    D(SeRiQuorlinLoads, Nb2d, 0) \
    D(SeRiQuorlinLoads, Vb2d, 0) \
    D(SeRiQuorlinLoads, Mb2d, 0) \
    D(SeRiQuorlinLoads, Nb2k, 0) \
    D(SeRiQuorlinLoads, Vb2k, 0) \
    D(SeRiQuorlinLoads, Mb2k, 0) \
    D(SeRiQuorlinLoads, Nc1d, 0) \
    D(SeRiQuorlinLoads, Vc1d, 0) \
    D(SeRiQuorlinLoads, Mc1d, 0) \
    D(SeRiQuorlinLoads, Nc1k, 0) \
    D(SeRiQuorlinLoads, Vc1k, 0) \
    D(SeRiQuorlinLoads, Mc1k, 0) \
    D(SeRiQuorlinLoads, Nc2d, 0) \
    D(SeRiQuorlinLoads, Vc2d, 0) \
    D(SeRiQuorlinLoads, Mc2d, 0) \
    D(SeRiQuorlinLoads, Nc2k, 0) \
    D(SeRiQuorlinLoads, Vc2k, 0) \
    D(SeRiQuorlinLoads, Mc2k, 0) \
    D(SeRiBracket, lb, 0) \
    D(SeRiBracket, hb, 0) \
    D(SeRiBracket, twb, 0) \
    D(SeRiBracket, bfb, 0) \
    D(SeRiBracket, tfb, 0) \
    D(SeRiBracket, rb, 0) \
    D(SeRiBracket, cb, 0) \
    D(SeRiBracket, fyb, 0) \
    D(SeRiBracket, fub, 0) \
    D(SeRiBracket, fdb, 0) \
    D(SeRiBracket, Rmb, 0) \
    D(SeRiBracket, Reb, 0) \
    E(SeRiBracket, BracketType, BRACKET_CUT_PROFILE) \
    E(SeRiBracket, ProfileType, PROFILE_ROLLED)

} // namespace usterna::testing
