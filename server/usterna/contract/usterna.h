// The contract between the Usterna server and its clients: the type library's identity, its
// enumerations, and the dual interfaces of the 36 classes. Every interface derives from
// vcom::IDispatch, so its own members start at slot 7, in the order clients rely on.
// Properties are get_X(T* Out) and put_X(T Value), read-only ones only the getter; methods
// keep their plain names. Enumerations cross as int32_t, Booleans as VARIANT_BOOL (true only
// for -1), indexed getters count from 1. Units: mm, mm², mm⁴, N, N·mm, MPa, degrees.
// There is no late binding, so the type library's dispatch ids and help strings ("property X",
// "method X"; "property bp" for hp, "property aww" and "property awf" for Aww and Awf of the
// welds) are not kept: nothing reads them.
#pragma once

#include "UsternaEnums.h"

#include "vcom/Com.h"

#include <cstdint>

namespace usterna {

using vcom::HRESULT;
using vcom::VARIANT_BOOL;

// The type library: version 1.0, locale 1033, help string "Usterna 1.0 Type Library".
inline constexpr vcom::GUID LIBID_USTERNALib = vcom::MakeGuid("{7275AB6D-8A2B-442B-A1ED-CC59636BECC9}");
inline constexpr const char* TypeLibraryVersion = "1.0";
inline constexpr uint32_t TypeLibraryLocale = 1033;
inline constexpr const char* TypeLibraryHelpString = "Usterna 1.0 Type Library";

// Every class: its name, its class id and the id of its default interface "I" + name.
// The one table the object map, the registration and the tests are made from.
#define USTERNA_CLASSES(X) \
    X(SeRiQuorlin, "{6BF0FA31-D4A7-490E-A4C1-2A0B2A3DAE35}", "{20F44275-F74D-4E02-A448-8793AFC88BD0}") \
    X(SeRiColumn, "{FC7BE44E-B006-4D0B-9F17-9B5E4454C89F}", "{0C3A5068-BCC9-4128-B4BF-0FBE83BA0CFE}") \
    X(SeRiBeam, "{4E6D7AF3-8C83-41B1-8706-C02C02695A57}", "{12EC698B-DB97-4679-8E9E-C1F6CB63FB6D}") \
    X(SeRiBolts, "{D3DEBD39-F904-4A2E-B637-671BC8289BB9}", "{7AE5DAC1-505C-4906-86ED-63D35A74F3B8}") \
    X(SeRiPlate, "{7C42F8C2-ABE9-4F49-BF32-B941BDD22C14}", "{27228B79-3676-4DA9-8A01-62A2A6078BE8}") \
    X(SeRiResultsPN90, "{BB2A420F-0219-409C-88D0-FD4BF615BBE0}", "{1E3B9901-5E43-4F9B-A2E3-C62B694703BB}") \
    X(SeRiResultsEC3, "{0D0C8203-52E5-401A-A5D1-BB5AD7DFCA2E}", "{8F5B56F9-B3CD-4932-B8BF-C448A275E92C}") \
    X(SeRiResultsBoltsEC3, "{FAE98B4D-3669-4C4C-AAFD-7CDD446AB8C1}", "{815B12FD-CA17-4B87-B3FC-B17B791B93B6}") \
    X(SeRiResultsBoltsPN90, "{087E738F-A507-4F7A-8189-A11518B16E22}", "{42BC03A4-01F3-4E90-AAAA-7EFD6FFBDF20}") \
    X(SeRiResultsWeldsEC3, "{85DF36CA-3B8F-4524-8CA2-A4763CA7CADA}", "{37B8A620-ADBD-4A6A-8CD9-0722EACF92E3}") \
    X(SeRiResultsWeldsPN90, "{97657BE2-7C65-4D90-9B11-A8B2619ADFE3}", "{559142AF-E76B-4AE1-81C8-257CB07E3AF3}") \
    X(SeRiWelds, "{DA929C1C-1C11-483C-B3CC-AC18CF2DD585}", "{94D6FD1E-FDF6-4D2E-A32D-A641C3B21273}") \
    X(SeRiResultsWeldsInPointEC3, "{C9A8444A-0669-4514-B759-E6593ADADB64}", "{0EC09E55-DF2B-455E-9857-260DC2F5A9E6}") \
    X(SeRiResultsWeldsInPointPN90, "{AC55731A-6FC7-4E2D-B0AE-A146CF352C26}", "{3ED5C1A8-D7F6-4B56-9EBD-D26D91E926AF}") \
    X(SeRiLoads, "{6A5A51D9-C650-46D1-BE6E-422027990EE6}", "{B56F67E4-6670-494F-B44A-AAAB6E9C9EDE}") \
    X(ResultsBoltsInRowPN90, "{3E3DF624-1A8D-4723-90B8-181C1F16A38F}", "{B7469363-C99F-4FBC-B69B-CB3D2D51D72A}") \
    X(ResultsBoltsInRowEC3, "{4D61D798-2E2B-4A01-BC3C-5689042C669B}", "{BB841ABE-A325-4417-BC37-C74934FCAA02}") \
    X(SeRiBeamBeam, "{665DD094-DBFF-4E87-8FE6-CA3BA64CFF92}", "{A8040554-B775-4447-AF87-3145E311E721}") \
    X(SeRiBeamBeamResultsEC3, "{673F0B54-D6CF-4D71-8F9B-1F1B51078853}", "{6EC88A6A-F62A-451F-B1E9-41D4FC0E9C0A}") \
    X(SeRiBeamBeamResultsPN90, "{FA28F530-6173-4817-9BF9-CC11EA0FD98E}", "{8A34E8FF-2BB4-41DB-B7E9-BBC6307CF2C2}") \
    X(SeRiQuorlinResultsEC3, "{B7909727-2DBD-4E16-8934-648D7109681C}", "{417B7434-D9E9-4CC3-99A9-A35A53B3F9E2}") \
    X(SeRiQuorlinResultsPN90, "{46FD2FA0-5212-4631-8A87-8D7D10E56274}", "{356BB661-245D-4F1A-B560-F425DBFD3D67}") \
    X(SeRiResultsBoltsInRowEC3, "{BAA6587B-B4E6-4489-BC88-05A858AB2295}", "{A8F9EB2E-9A1C-4F32-BDD9-2038A2A8DA3B}") \
    X(SeRiResultsBoltsInRowPN90, "{A9F4ED6F-1A5E-41F6-A8B9-4E4E57605905}", "{E15C00EA-7A56-47CC-8389-0D9DA6BBCC06}") \
    X(SeRiResultsPlatePN90, "{1445A0F2-22C6-4887-8BC6-40047E5AC383}", "{19560336-CADE-4BBB-BAFD-9BEF35122F27}") \
    X(SeRiDistributionFactors, "{E579DC8C-A16B-4B83-AD5B-9BBDA4A22FD6}", "{CA229321-960E-4355-AE7C-072924689678}") \
    X(SeRiStiffener, "{1A050EF2-9F4F-4905-8F07-64AF04B6640F}", "{B55E6359-AADE-4D13-A2FD-72E28D2F3161}") \
    X(SeRiResultsFlangeBeamPN90, "{89B30801-1A58-4312-B36B-657E3399659F}", "{262306A9-59A2-4AE2-96CC-2C0E28EADC89}") \
    X(SeRiResultsStabilityWebColumnPN90, "{9B9AF2D4-37D2-40F0-8A14-07CBABA08398}", "{479CDB4C-31C7-4B9A-AFD9-AEDBBD55F823}") \
    X(SeRiResultsFlangeBeamEC3, "{EF933B4A-02FB-47BF-9496-112FA2B05D5A}", "{0747B137-17E0-4146-88B2-DE58913E44A0}") \
    X(SeRiResultsShearPanelColumnEC3, "{B066A8E3-5B3D-4AE8-8E88-3A4317E05397}", "{ACAE93E9-89C7-42B5-BC07-567A63A43B16}") \
    X(SeRiResultsQuorlinEC3, "{8B1E1236-3D5A-4C89-8FED-C7C1AE68B490}", "{AF51CD9A-F399-46A0-BF43-08C2AED2960A}") \
    X(SeRiResultsBeamBeamEC3, "{C5024B99-9F9F-4EA7-A2C6-1274334C1A6E}", "{63303542-210D-4448-BAAC-C607B47BA272}") \
    X(SeRiQuorlinLoads, "{05F32D54-56B4-4DB4-85C1-A90A54D13A75}", "{156C91BF-5D9E-4516-8153-3BED8E3D8EDA}") \
    X(SeRiBracket, "{557BDE5D-393E-45F0-9C9A-F0152D6C19E5}", "{A20AACBE-800A-4E77-9408-3A9E25BE9C8B}") \
    X(SeRiResultsSection, "{6936D234-90F2-4B3F-895E-BF6F6C8579C3}", "{CBB713AF-869E-4E1C-9308-017107777FF3}") \
    X(SeRiResultsComponentsEC3, "{915FFDEF-7CAF-4C33-B8B5-8AF04EA2AC0C}", "{E5479FA3-E925-4DEC-81B4-0FF9E5F04836}") \

#define USTERNA_DECLARE_IDS(Name, Clsid, Iid) \
    inline constexpr vcom::CLSID CLSID_##Name = vcom::MakeGuid(Clsid); \
    inline constexpr vcom::IID IID_I##Name = vcom::MakeGuid(Iid); \
    struct I##Name;
USTERNA_CLASSES(USTERNA_DECLARE_IDS)
#undef USTERNA_DECLARE_IDS

// ---- Interfaces ----------------------------------------------------------------------------

struct ISeRiQuorlin : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiQuorlin;
    virtual HRESULT get_Column(ISeRiColumn** Out) = 0;
    virtual HRESULT get_Beam(ISeRiBeam** Out) = 0;
    virtual HRESULT get_gammaM0(double* Out) = 0;
    virtual HRESULT put_gammaM0(double Value) = 0;
    virtual HRESULT get_gammaM1(double* Out) = 0;
    virtual HRESULT put_gammaM1(double Value) = 0;
    virtual HRESULT get_gammaM2(double* Out) = 0;
    virtual HRESULT put_gammaM2(double Value) = 0;
    virtual HRESULT get_Bolts(ISeRiBolts** Out) = 0;
    virtual HRESULT get_Plate(ISeRiPlate** Out) = 0;
    virtual HRESULT CalculatePN90() = 0;
    virtual HRESULT CalculateEC3() = 0;
    virtual HRESULT get_ResultsEC3(ISeRiResultsQuorlinEC3** Out) = 0;
    virtual HRESULT get_ResultsPN90(ISeRiResultsPN90** Out) = 0;
    virtual HRESULT get_Welds(ISeRiWelds** Out) = 0;
    virtual HRESULT get_TypeConnection(int32_t* Out) = 0;
    virtual HRESULT put_TypeConnection(int32_t Value) = 0;
    virtual HRESULT get_Loads(ISeRiLoads** Out) = 0;
    virtual HRESULT get_Category(int32_t* Out) = 0;
    virtual HRESULT put_Category(int32_t Value) = 0;
    virtual HRESULT get_ElementFlangeUpper(int32_t* Out) = 0;
    virtual HRESULT put_ElementFlangeUpper(int32_t Value) = 0;
    virtual HRESULT get_ElementFlangeLower(int32_t* Out) = 0;
    virtual HRESULT put_ElementFlangeLower(int32_t Value) = 0;
    virtual HRESULT get_Factors(ISeRiDistributionFactors** Out) = 0;
    virtual HRESULT get_StiffUp(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffLow(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_BracketUp(ISeRiBracket** Out) = 0;
    virtual HRESULT get_BracketLow(ISeRiBracket** Out) = 0;
    virtual HRESULT get_StiffColWebBeamFlangeUpExist(VARIANT_BOOL* Out) = 0;
    virtual HRESULT put_StiffColWebBeamFlangeUpExist(VARIANT_BOOL Value) = 0;
    virtual HRESULT get_StiffColWebBeamFlangeLowExist(VARIANT_BOOL* Out) = 0;
    virtual HRESULT put_StiffColWebBeamFlangeLowExist(VARIANT_BOOL Value) = 0;
    virtual HRESULT get_StiffColWebBracketUpExist(VARIANT_BOOL* Out) = 0;
    virtual HRESULT put_StiffColWebBracketUpExist(VARIANT_BOOL Value) = 0;
    virtual HRESULT get_StiffColWebBracketLowExist(VARIANT_BOOL* Out) = 0;
    virtual HRESULT put_StiffColWebBracketLowExist(VARIANT_BOOL Value) = 0;
    virtual HRESULT get_ThickStiffColWebBeamFlangeUp(double* Out) = 0;
    virtual HRESULT put_ThickStiffColWebBeamFlangeUp(double Value) = 0;
    virtual HRESULT get_ThickStiffColWebBeamFlangeLow(double* Out) = 0;
    virtual HRESULT put_ThickStiffColWebBeamFlangeLow(double Value) = 0;
    virtual HRESULT get_ThickStiffColWebBracketUp(double* Out) = 0;
    virtual HRESULT put_ThickStiffColWebBracketUp(double Value) = 0;
    virtual HRESULT get_ThickStiffColWebBracketLow(double* Out) = 0;
    virtual HRESULT put_ThickStiffColWebBracketLow(double Value) = 0;
    virtual HRESULT get_ElementColumnWeb(int32_t* Out) = 0;
    virtual HRESULT put_ElementColumnWeb(int32_t Value) = 0;
    virtual HRESULT get_ColumnPosition(int32_t* Out) = 0;
    virtual HRESULT put_ColumnPosition(int32_t Value) = 0;

protected:
    ~ISeRiQuorlin() = default;
};

struct ISeRiColumn : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiColumn;
    virtual HRESULT get_hc(double* Out) = 0;
    virtual HRESULT put_hc(double Value) = 0;
    virtual HRESULT get_bfc(double* Out) = 0;
    virtual HRESULT put_bfc(double Value) = 0;
    virtual HRESULT get_twc(double* Out) = 0;
    virtual HRESULT put_twc(double Value) = 0;
    virtual HRESULT get_tfc(double* Out) = 0;
    virtual HRESULT put_tfc(double Value) = 0;
    virtual HRESULT get_rc(double* Out) = 0;
    virtual HRESULT put_rc(double Value) = 0;
    virtual HRESULT get_fyc(double* Out) = 0;
    virtual HRESULT put_fyc(double Value) = 0;
    virtual HRESULT get_fuc(double* Out) = 0;
    virtual HRESULT put_fuc(double Value) = 0;
    virtual HRESULT get_fdc(double* Out) = 0;
    virtual HRESULT put_fdc(double Value) = 0;
    virtual HRESULT get_Rec(double* Out) = 0;
    virtual HRESULT put_Rec(double Value) = 0;
    virtual HRESULT get_Rmc(double* Out) = 0;
    virtual HRESULT put_Rmc(double Value) = 0;
    virtual HRESULT get_ProfileType(int32_t* Out) = 0;
    virtual HRESULT put_ProfileType(int32_t Value) = 0;

protected:
    ~ISeRiColumn() = default;
};

struct ISeRiBeam : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBeam;
    virtual HRESULT get_hb(double* Out) = 0;
    virtual HRESULT put_hb(double Value) = 0;
    virtual HRESULT get_bfb(double* Out) = 0;
    virtual HRESULT put_bfb(double Value) = 0;
    virtual HRESULT get_twb(double* Out) = 0;
    virtual HRESULT put_twb(double Value) = 0;
    virtual HRESULT get_tfb(double* Out) = 0;
    virtual HRESULT put_tfb(double Value) = 0;
    virtual HRESULT get_rb(double* Out) = 0;
    virtual HRESULT put_rb(double Value) = 0;
    virtual HRESULT get_fyb(double* Out) = 0;
    virtual HRESULT put_fyb(double Value) = 0;
    virtual HRESULT get_fub(double* Out) = 0;
    virtual HRESULT put_fub(double Value) = 0;
    virtual HRESULT get_fdb(double* Out) = 0;
    virtual HRESULT put_fdb(double Value) = 0;
    virtual HRESULT get_Reb(double* Out) = 0;
    virtual HRESULT put_Reb(double Value) = 0;
    virtual HRESULT get_Rmb(double* Out) = 0;
    virtual HRESULT put_Rmb(double Value) = 0;
    virtual HRESULT get_Angle(double* Out) = 0;
    virtual HRESULT put_Angle(double Value) = 0;
    virtual HRESULT get_ProfileType(int32_t* Out) = 0;
    virtual HRESULT put_ProfileType(int32_t Value) = 0;
    virtual HRESULT get_Ab(double* Out) = 0;
    virtual HRESULT put_Ab(double Value) = 0;
    virtual HRESULT get_Iyb(double* Out) = 0;
    virtual HRESULT put_Iyb(double Value) = 0;

protected:
    ~ISeRiBeam() = default;
};

struct ISeRiBolts : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBolts;
    virtual HRESULT get_d(double* Out) = 0;
    virtual HRESULT put_d(double Value) = 0;
    virtual HRESULT get_d0(double* Out) = 0;
    virtual HRESULT put_d0(double Value) = 0;
    virtual HRESULT get_fub(double* Out) = 0;
    virtual HRESULT put_fub(double Value) = 0;
    virtual HRESULT get_fyb(double* Out) = 0;
    virtual HRESULT put_fyb(double Value) = 0;
    virtual HRESULT get_Rows(int32_t* Out) = 0;
    virtual HRESULT put_Rows(int32_t Value) = 0;
    virtual HRESULT get_Reb(double* Out) = 0;
    virtual HRESULT put_Reb(double Value) = 0;
    virtual HRESULT get_Rmb(double* Out) = 0;
    virtual HRESULT put_Rmb(double Value) = 0;
    virtual HRESULT AddSpacing(double Value) = 0;
    virtual HRESULT Add2BoltsInRow() = 0;
    virtual HRESULT Add4BoltsInRow() = 0;
    virtual HRESULT ResetSpacingAndNumber() = 0;
    virtual HRESULT get_AreaS(double* Out) = 0;
    virtual HRESULT get_ShearPart(int32_t* Out) = 0;
    virtual HRESULT put_ShearPart(int32_t Value) = 0;
    virtual HRESULT get_Grade(int32_t* Out) = 0;
    virtual HRESULT put_Grade(int32_t Value) = 0;
    virtual HRESULT get_mikro(double* Out) = 0;
    virtual HRESULT put_mikro(double Value) = 0;
    virtual HRESULT get_ks(double* Out) = 0;
    virtual HRESULT put_ks(double Value) = 0;
    virtual HRESULT put_AreaS(double Value) = 0;
    virtual HRESULT get_a1(double* Out) = 0;
    virtual HRESULT put_a1(double Value) = 0;
    virtual HRESULT get_e1(double* Out) = 0;
    virtual HRESULT put_e1(double Value) = 0;
    virtual HRESULT get_w1(double* Out) = 0;
    virtual HRESULT put_w1(double Value) = 0;
    virtual HRESULT get_w2(double* Out) = 0;
    virtual HRESULT put_w2(double Value) = 0;

protected:
    ~ISeRiBolts() = default;
};

struct ISeRiPlate : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiPlate;
    virtual HRESULT get_hp(double* Out) = 0;
    virtual HRESULT put_hp(double Value) = 0;
    virtual HRESULT get_lp(double* Out) = 0;
    virtual HRESULT put_lp(double Value) = 0;
    virtual HRESULT get_tp(double* Out) = 0;
    virtual HRESULT put_tp(double Value) = 0;
    virtual HRESULT get_fyp(double* Out) = 0;
    virtual HRESULT put_fyp(double Value) = 0;
    virtual HRESULT get_fup(double* Out) = 0;
    virtual HRESULT put_fup(double Value) = 0;
    virtual HRESULT get_fdp(double* Out) = 0;
    virtual HRESULT put_fdp(double Value) = 0;
    virtual HRESULT get_Rep(double* Out) = 0;
    virtual HRESULT put_Rep(double Value) = 0;
    virtual HRESULT get_Rmp(double* Out) = 0;
    virtual HRESULT put_Rmp(double Value) = 0;
    virtual HRESULT get_ep1(double* Out) = 0;
    virtual HRESULT put_ep1(double Value) = 0;
    virtual HRESULT get_ep2(double* Out) = 0;
    virtual HRESULT put_ep2(double Value) = 0;

protected:
    ~ISeRiPlate() = default;
};

struct ISeRiResultsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsPN90;
    virtual HRESULT get_Bolts(ISeRiResultsBoltsPN90** Out) = 0;
    virtual HRESULT get_Welds(ISeRiResultsWeldsPN90** Out) = 0;
    virtual HRESULT get_Plate(ISeRiResultsPlatePN90** Out) = 0;
    virtual HRESULT get_MaxRatio(double* Out) = 0;
    virtual HRESULT get_FlangeUp(ISeRiResultsFlangeBeamPN90** Out) = 0;
    virtual HRESULT get_FlangeLow(ISeRiResultsFlangeBeamPN90** Out) = 0;
    virtual HRESULT get_WidthFlangeBracketUp(ISeRiResultsFlangeBeamPN90** Out) = 0;
    virtual HRESULT get_WidthFlangeBracketLow(ISeRiResultsFlangeBeamPN90** Out) = 0;
    virtual HRESULT get_WebFlangeUp(ISeRiResultsStabilityWebColumnPN90** Out) = 0;
    virtual HRESULT get_WebFlangeLow(ISeRiResultsStabilityWebColumnPN90** Out) = 0;
    virtual HRESULT get_WebFlangeBracketUp(ISeRiResultsStabilityWebColumnPN90** Out) = 0;
    virtual HRESULT get_WebFlangeBracketLow(ISeRiResultsStabilityWebColumnPN90** Out) = 0;
    virtual HRESULT get_Section(ISeRiResultsSection** Out) = 0;

protected:
    ~ISeRiResultsPN90() = default;
};

struct ISeRiResultsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsEC3;
    virtual HRESULT get_Bolts(ISeRiResultsBoltsEC3** Out) = 0;
    virtual HRESULT get_Welds(ISeRiResultsWeldsEC3** Out) = 0;
    virtual HRESULT get_MaxRatio(double* Out) = 0;
    virtual HRESULT get_Avc(double* Out) = 0; // writes nothing
    virtual HRESULT get_VwpRd(double* Out) = 0; // writes nothing
    virtual HRESULT get_VwpaddRd(double* Out) = 0; // writes nothing
    virtual HRESULT get_FlangeLow(ISeRiResultsFlangeBeamEC3** Out) = 0;
    virtual HRESULT get_FlangeUp(ISeRiResultsFlangeBeamEC3** Out) = 0;

protected:
    ~ISeRiResultsEC3() = default;
};

struct ISeRiResultsBoltsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBoltsEC3;
    virtual HRESULT get_FtRd(double* Out) = 0;
    virtual HRESULT get_FvRd(double* Out) = 0;
    virtual HRESULT get_BpRd(double* Out) = 0;
    virtual HRESULT get_k1Y1(double* Out) = 0;
    virtual HRESULT get_k1Z1(double* Out) = 0;
    virtual HRESULT get_k1Y2(double* Out) = 0;
    virtual HRESULT get_k1Z2(double* Out) = 0;
    virtual HRESULT get_alphaY1(double* Out) = 0;
    virtual HRESULT get_alphaZ1(double* Out) = 0;
    virtual HRESULT get_alphaY2(double* Out) = 0;
    virtual HRESULT get_alphaZ2(double* Out) = 0;
    virtual HRESULT get_FbRdY1(double* Out) = 0;
    virtual HRESULT get_FbRdZ1(double* Out) = 0;
    virtual HRESULT get_FbRdY2(double* Out) = 0;
    virtual HRESULT get_FbRdZ2(double* Out) = 0;
    virtual HRESULT get_e11(double* Out) = 0;
    virtual HRESULT get_e12(double* Out) = 0;
    virtual HRESULT get_e21(double* Out) = 0;
    virtual HRESULT get_e22(double* Out) = 0;
    virtual HRESULT get_e11p(double* Out) = 0;
    virtual HRESULT get_e12p(double* Out) = 0;
    virtual HRESULT get_e21p(double* Out) = 0;
    virtual HRESULT get_e22p(double* Out) = 0;
    virtual HRESULT Rows(int32_t Index, ISeRiResultsBoltsInRowEC3** Out) = 0; // Index 1 to the count
    virtual HRESULT get_RowsCount(int32_t* Out) = 0;

protected:
    ~ISeRiResultsBoltsEC3() = default;
};

struct ISeRiResultsBoltsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBoltsPN90;
    virtual HRESULT get_SRt(double* Out) = 0;
    virtual HRESULT get_SRv(double* Out) = 0;
    virtual HRESULT get_SRb1Y(double* Out) = 0;
    virtual HRESULT get_SRb1Z(double* Out) = 0;
    virtual HRESULT get_SRb2Y(double* Out) = 0;
    virtual HRESULT get_SRb2Z(double* Out) = 0;
    virtual HRESULT get_SRr(double* Out) = 0;
    virtual HRESULT get_Std(double* Out) = 0;
    virtual HRESULT get_Svd(double* Out) = 0;
    virtual HRESULT get_h0(double* Out) = 0;
    virtual HRESULT get_MRjk(double* Out) = 0;
    virtual HRESULT get_MRjd(double* Out) = 0;
    virtual HRESULT get_NRjk(double* Out) = 0;
    virtual HRESULT get_NRjd(double* Out) = 0;
    virtual HRESULT get_omegat1(double* Out) = 0; // writes nothing
    virtual HRESULT get_omegat2(double* Out) = 0; // writes nothing
    virtual HRESULT get_omegat3(double* Out) = 0; // writes nothing
    virtual HRESULT get_SRb1(double* Out) = 0;
    virtual HRESULT get_SRb2(double* Out) = 0;
    virtual HRESULT get_alpha1(double* Out) = 0;
    virtual HRESULT get_alpha2(double* Out) = 0;
    virtual HRESULT get_a11(double* Out) = 0;
    virtual HRESULT get_a12(double* Out) = 0;
    virtual HRESULT get_a21(double* Out) = 0;
    virtual HRESULT get_a22(double* Out) = 0;
    virtual HRESULT get_a11p(double* Out) = 0;
    virtual HRESULT get_a12p(double* Out) = 0;
    virtual HRESULT get_a21p(double* Out) = 0;
    virtual HRESULT get_a22p(double* Out) = 0;
    virtual HRESULT Rows(int32_t Index, IResultsBoltsInRowPN90** Out) = 0; // Index 1 to the count
    virtual HRESULT get_RowsCount(int32_t* Out) = 0;
    virtual HRESULT get_ratMRjk(double* Out) = 0;
    virtual HRESULT get_ratMRjd(double* Out) = 0;
    virtual HRESULT get_ratNRjk(double* Out) = 0;
    virtual HRESULT get_ratNRjd(double* Out) = 0;
    virtual HRESULT get_Stk(double* Out) = 0;
    virtual HRESULT get_Svk(double* Out) = 0;
    virtual HRESULT get_SRs(double* Out) = 0;
    virtual HRESULT get_StNk(double* Out) = 0;
    virtual HRESULT get_StMk(double* Out) = 0;
    virtual HRESULT get_StNd(double* Out) = 0;
    virtual HRESULT get_StMd(double* Out) = 0;
    virtual HRESULT get_ratStdSvd(double* Out) = 0;
    virtual HRESULT get_ratStkSvk(double* Out) = 0;
    virtual HRESULT get_ratStd(double* Out) = 0;
    virtual HRESULT get_ratStk(double* Out) = 0;
    virtual HRESULT get_ratSvd(double* Out) = 0;
    virtual HRESULT get_ratSvk(double* Out) = 0;
    virtual HRESULT get_ratNdMd(double* Out) = 0;
    virtual HRESULT get_ratNkMk(double* Out) = 0;

protected:
    ~ISeRiResultsBoltsPN90() = default;
};

struct ISeRiResultsWeldsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsEC3;
    virtual HRESULT get_Aw(double* Out) = 0;
    virtual HRESULT get_Aww(double* Out) = 0;
    virtual HRESULT get_Awf(double* Out) = 0;
    virtual HRESULT get_IwY(double* Out) = 0;
    virtual HRESULT get_IwZ(double* Out) = 0;
    virtual HRESULT get_Betaw(double* Out) = 0;
    virtual HRESULT get_e0w(double* Out) = 0;
    virtual HRESULT Points(int32_t Index, ISeRiResultsWeldsInPointEC3** Out) = 0; // Index 1 to the count
    virtual HRESULT get_PointsCount(int32_t* Out) = 0;
    virtual HRESULT get_AwfLow(double* Out) = 0;
    virtual HRESULT get_AwfUp(double* Out) = 0;
    // The bracket flange welds and the web welds of the flange elements, as in the PN-90 group.
    virtual HRESULT get_Awfbu(double* Out) = 0;
    virtual HRESULT get_Awfbl(double* Out) = 0;
    virtual HRESULT get_Awwu(double* Out) = 0;
    virtual HRESULT get_Awwl(double* Out) = 0;

protected:
    ~ISeRiResultsWeldsEC3() = default;
};

struct ISeRiResultsWeldsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsPN90;
    virtual HRESULT get_Aw(double* Out) = 0;
    virtual HRESULT get_Aww(double* Out) = 0;
    virtual HRESULT get_Awfu(double* Out) = 0;
    virtual HRESULT get_Awfl(double* Out) = 0;
    virtual HRESULT get_Awfbu(double* Out) = 0;
    virtual HRESULT get_Awfbl(double* Out) = 0;
    virtual HRESULT get_Awwu(double* Out) = 0;
    virtual HRESULT get_Awwl(double* Out) = 0;
    virtual HRESULT get_IwY(double* Out) = 0;
    virtual HRESULT get_IwZ(double* Out) = 0;
    virtual HRESULT get_alpha_I_(double* Out) = 0;
    virtual HRESULT get_alphaII(double* Out) = 0;
    virtual HRESULT get_kappa(double* Out) = 0;
    virtual HRESULT Points(int32_t Index, ISeRiResultsWeldsInPointPN90** Out) = 0; // Index 1 to the count
    virtual HRESULT get_PointsCount(int32_t* Out) = 0;
    virtual HRESULT get_e0w(double* Out) = 0;

protected:
    ~ISeRiResultsWeldsPN90() = default;
};

struct ISeRiWelds : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiWelds;
    virtual HRESULT get_Aww(double* Out) = 0;
    virtual HRESULT put_Aww(double Value) = 0;
    virtual HRESULT get_Awf(double* Out) = 0;
    virtual HRESULT put_Awf(double Value) = 0;
    virtual HRESULT get_awsu(double* Out) = 0;
    virtual HRESULT put_awsu(double Value) = 0;
    virtual HRESULT get_awsl(double* Out) = 0;
    virtual HRESULT put_awsl(double Value) = 0;
    virtual HRESULT get_WeldsType(int32_t* Out) = 0;
    virtual HRESULT put_WeldsType(int32_t Value) = 0;
    virtual HRESULT get_awbfu(double* Out) = 0;
    virtual HRESULT put_awbfu(double Value) = 0;
    virtual HRESULT get_awbwu(double* Out) = 0;
    virtual HRESULT put_awbwu(double Value) = 0;
    virtual HRESULT get_awbfl(double* Out) = 0;
    virtual HRESULT put_awbfl(double Value) = 0;
    virtual HRESULT get_awbwl(double* Out) = 0;
    virtual HRESULT put_awbwl(double Value) = 0;
    // β_w of the EN fillet welds by the grade of the joined parts; 0: the server takes it from
    // the weaker part's f_u.
    virtual HRESULT get_Betaw(double* Out) = 0;
    virtual HRESULT put_Betaw(double Value) = 0;

protected:
    ~ISeRiWelds() = default;
};

struct ISeRiResultsWeldsInPointEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsInPointEC3;
    virtual HRESULT get_Sigma_I_(double* Out) = 0;
    virtual HRESULT get_TauII(double* Out) = 0;
    virtual HRESULT get_Tau_I_(double* Out) = 0;
    virtual HRESULT get_SigmaM(double* Out) = 0;
    virtual HRESULT get_SigmaN(double* Out) = 0;
    virtual HRESULT get_Tau(double* Out) = 0;
    virtual HRESULT get_Sigma(double* Out) = 0;
    virtual HRESULT get_SqrtSigma(double* Out) = 0;
    virtual HRESULT get_WwY(double* Out) = 0;
    virtual HRESULT get_WwZ(double* Out) = 0;
    virtual HRESULT get_ratSigma_I_(double* Out) = 0;
    virtual HRESULT get_ratTauII(double* Out) = 0;
    virtual HRESULT get_ratSqrtSigma(double* Out) = 0;
    virtual HRESULT get_ratSigma(double* Out) = 0;
    virtual HRESULT get_ratTau(double* Out) = 0;
    virtual HRESULT get_z(double* Out) = 0;
    virtual HRESULT get_Position(int32_t* Out) = 0;

protected:
    ~ISeRiResultsWeldsInPointEC3() = default;
};

struct ISeRiResultsWeldsInPointPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsInPointPN90;
    virtual HRESULT get_Sigma_I_(double* Out) = 0;
    virtual HRESULT get_TauII(double* Out) = 0;
    virtual HRESULT get_Tau_I_(double* Out) = 0;
    virtual HRESULT get_SigmaM(double* Out) = 0;
    virtual HRESULT get_SigmaN(double* Out) = 0;
    virtual HRESULT get_Tau(double* Out) = 0;
    virtual HRESULT get_Sigma(double* Out) = 0;
    virtual HRESULT get_SqrtSigma(double* Out) = 0;
    virtual HRESULT get_WwY(double* Out) = 0;
    virtual HRESULT get_WwZ(double* Out) = 0;
    virtual HRESULT get_ratSigma_I_(double* Out) = 0;
    virtual HRESULT get_ratTauII(double* Out) = 0;
    virtual HRESULT get_ratSqrtSigma(double* Out) = 0;
    virtual HRESULT get_ratSigma(double* Out) = 0;
    virtual HRESULT get_ratTau(double* Out) = 0;
    virtual HRESULT get_z(double* Out) = 0;
    virtual HRESULT get_Position(int32_t* Out) = 0;

protected:
    ~ISeRiResultsWeldsInPointPN90() = default;
};

struct ISeRiLoads : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiLoads;
    virtual HRESULT get_Nd(double* Out) = 0;
    virtual HRESULT put_Nd(double Value) = 0;
    virtual HRESULT get_Vd(double* Out) = 0;
    virtual HRESULT put_Vd(double Value) = 0;
    virtual HRESULT get_Md(double* Out) = 0;
    virtual HRESULT put_Md(double Value) = 0;
    virtual HRESULT get_Nk(double* Out) = 0;
    virtual HRESULT put_Nk(double Value) = 0;
    virtual HRESULT get_Vk(double* Out) = 0;
    virtual HRESULT put_Vk(double Value) = 0;
    virtual HRESULT get_Mk(double* Out) = 0;
    virtual HRESULT put_Mk(double Value) = 0;
    virtual HRESULT get_LoadsType(int32_t* Out) = 0;
    virtual HRESULT put_LoadsType(int32_t Value) = 0;

protected:
    ~ISeRiLoads() = default;
};

struct IResultsBoltsInRowPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_IResultsBoltsInRowPN90;
    virtual HRESULT get_z(double* Out) = 0;
    virtual HRESULT get_zred(double* Out) = 0;
    virtual HRESULT get_omegatM(double* Out) = 0;
    virtual HRESULT get_omegarM(double* Out) = 0;
    virtual HRESULT get_omegatN(double* Out) = 0;
    virtual HRESULT get_omegarN(double* Out) = 0;
    virtual HRESULT get_m(int16_t* Out) = 0;
    virtual HRESULT get_Position(int32_t* Out) = 0;

protected:
    ~IResultsBoltsInRowPN90() = default;
};

struct IResultsBoltsInRowEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_IResultsBoltsInRowEC3;
    virtual HRESULT get_z(double* Out) = 0;
    virtual HRESULT get_Ftfc(double* Out) = 0;
    virtual HRESULT get_Ftwc(double* Out) = 0;
    virtual HRESULT get_Ftep(double* Out) = 0;
    virtual HRESULT get_Ftwb(double* Out) = 0;

protected:
    ~IResultsBoltsInRowEC3() = default;
};

struct ISeRiBeamBeam : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBeamBeam;
    virtual HRESULT get_BeamLeft(ISeRiBeam** Out) = 0;
    virtual HRESULT get_BeamRight(ISeRiBeam** Out) = 0;
    virtual HRESULT get_Plate(ISeRiPlate** Out) = 0;
    virtual HRESULT get_Bolts(ISeRiBolts** Out) = 0;
    virtual HRESULT get_WeldsLeft(ISeRiWelds** Out) = 0;
    virtual HRESULT get_WeldsRight(ISeRiWelds** Out) = 0;
    virtual HRESULT get_Category(int32_t* Out) = 0;
    virtual HRESULT put_Category(int32_t Value) = 0;
    virtual HRESULT get_ElementFlangeUpperLeft(int32_t* Out) = 0;
    virtual HRESULT put_ElementFlangeUpperLeft(int32_t Value) = 0;
    virtual HRESULT get_ElementFlangeLowerLeft(int32_t* Out) = 0;
    virtual HRESULT put_ElementFlangeLowerLeft(int32_t Value) = 0;
    virtual HRESULT get_ElementFlangeUpperRight(int32_t* Out) = 0;
    virtual HRESULT put_ElementFlangeUpperRight(int32_t Value) = 0;
    virtual HRESULT get_ElementFlangeLowerRight(int32_t* Out) = 0;
    virtual HRESULT put_ElementFlangeLowerRight(int32_t Value) = 0;
    virtual HRESULT get_TypeConnection(int32_t* Out) = 0;
    virtual HRESULT put_TypeConnection(int32_t Value) = 0;
    virtual HRESULT get_ResultsPN90(ISeRiBeamBeamResultsPN90** Out) = 0;
    virtual HRESULT get_ResultsEC3(ISeRiResultsBeamBeamEC3** Out) = 0;
    virtual HRESULT get_LoadsLeft(ISeRiLoads** Out) = 0;
    virtual HRESULT get_LoadsRight(ISeRiLoads** Out) = 0;
    virtual HRESULT CalculatePN90() = 0;
    virtual HRESULT CalculateEC3() = 0;
    virtual HRESULT get_StiffUpLeft(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffUpRight(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffLowLeft(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffLowRight(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_FactorsLeft(ISeRiDistributionFactors** Out) = 0;
    virtual HRESULT get_FactorsRight(ISeRiDistributionFactors** Out) = 0;
    virtual HRESULT get_AutoCalcFactors(VARIANT_BOOL* Out) = 0;
    virtual HRESULT put_AutoCalcFactors(VARIANT_BOOL Value) = 0;
    virtual HRESULT get_BracketUpLeft(ISeRiBracket** Out) = 0;
    virtual HRESULT get_BracketUpRight(ISeRiBracket** Out) = 0;
    virtual HRESULT get_BracketLowLeft(ISeRiBracket** Out) = 0;
    virtual HRESULT get_BracketLowRight(ISeRiBracket** Out) = 0;

protected:
    ~ISeRiBeamBeam() = default;
};

struct ISeRiBeamBeamResultsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBeamBeamResultsEC3;

protected:
    ~ISeRiBeamBeamResultsEC3() = default;
};

struct ISeRiBeamBeamResultsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBeamBeamResultsPN90;
    virtual HRESULT BoltsSide(int32_t Index, ISeRiResultsBoltsPN90** Out) = 0; // Index 1 (left) or 2 (right)
    virtual HRESULT WeldsSide(int32_t Index, ISeRiResultsWeldsPN90** Out) = 0; // Index 1 (left) or 2 (right)
    virtual HRESULT PlateSide(int32_t Index, ISeRiResultsPlatePN90** Out) = 0; // Index 1 (left) or 2 (right)
    virtual HRESULT get_MaxRatio(double* Out) = 0;

protected:
    ~ISeRiBeamBeamResultsPN90() = default;
};

struct ISeRiQuorlinResultsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiQuorlinResultsEC3;

protected:
    ~ISeRiQuorlinResultsEC3() = default;
};

struct ISeRiQuorlinResultsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiQuorlinResultsPN90;

protected:
    ~ISeRiQuorlinResultsPN90() = default;
};

struct ISeRiResultsBoltsInRowEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBoltsInRowEC3;
    virtual HRESULT get_FtfcRd(double* Out) = 0;
    virtual HRESULT get_FtwcRd(double* Out) = 0;
    virtual HRESULT get_FtepRd(double* Out) = 0;
    virtual HRESULT get_FtwbRd(double* Out) = 0;
    virtual HRESULT get_FcwcRd(double* Out) = 0;
    virtual HRESULT get_FcfbRd(double* Out) = 0;
    virtual HRESULT get_FT1fcRd(double* Out) = 0;
    virtual HRESULT get_FT2fcRd(double* Out) = 0;
    virtual HRESULT get_FT3fcRd(double* Out) = 0;
    virtual HRESULT get_FT1epRd(double* Out) = 0;
    virtual HRESULT get_FT2epRd(double* Out) = 0;
    virtual HRESULT get_FT3epRd(double* Out) = 0;
    virtual HRESULT get_FtRd(double* Out) = 0;

protected:
    ~ISeRiResultsBoltsInRowEC3() = default;
};

struct ISeRiResultsBoltsInRowPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBoltsInRowPN90;

protected:
    ~ISeRiResultsBoltsInRowPN90() = default;
};

struct ISeRiResultsPlatePN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsPlatePN90;
    virtual HRESULT get_Beta(double* Out) = 0;
    virtual HRESULT get_tmin1(double* Out) = 0;
    virtual HRESULT get_tmin2(double* Out) = 0;
    virtual HRESULT get_tmin(double* Out) = 0;
    virtual HRESULT get_c(double* Out) = 0;
    virtual HRESULT get_bs(double* Out) = 0;

protected:
    ~ISeRiResultsPlatePN90() = default;
};

struct ISeRiDistributionFactors : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiDistributionFactors;
    virtual HRESULT get_omegat1M(double* Out) = 0;
    virtual HRESULT put_omegat1M(double Value) = 0;
    virtual HRESULT get_omegat2M(double* Out) = 0;
    virtual HRESULT put_omegat2M(double Value) = 0;
    virtual HRESULT get_omegat3M(double* Out) = 0;
    virtual HRESULT put_omegat3M(double Value) = 0;
    virtual HRESULT get_omegat4M(double* Out) = 0;
    virtual HRESULT put_omegat4M(double Value) = 0;
    virtual HRESULT get_omegar1M(double* Out) = 0;
    virtual HRESULT put_omegar1M(double Value) = 0;
    virtual HRESULT get_omegar2M(double* Out) = 0;
    virtual HRESULT put_omegar2M(double Value) = 0;
    virtual HRESULT get_omegar3M(double* Out) = 0;
    virtual HRESULT put_omegar3M(double Value) = 0;
    virtual HRESULT get_omegar4M(double* Out) = 0;
    virtual HRESULT put_omegar4M(double Value) = 0;
    virtual HRESULT get_omegatN_External(double* Out) = 0;
    virtual HRESULT put_omegatN_External(double Value) = 0;
    virtual HRESULT get_omegatN_Internal(double* Out) = 0;
    virtual HRESULT put_omegatN_Internal(double Value) = 0;
    virtual HRESULT get_omegatN_Central(double* Out) = 0;
    virtual HRESULT put_omegatN_Central(double Value) = 0;
    virtual HRESULT get_omegarN_External(double* Out) = 0;
    virtual HRESULT put_omegarN_External(double Value) = 0;
    virtual HRESULT get_omegarN_Internal(double* Out) = 0;
    virtual HRESULT put_omegarN_Internal(double Value) = 0;
    virtual HRESULT get_omegarN_Central(double* Out) = 0;
    virtual HRESULT put_omegarN_Central(double Value) = 0;
    virtual HRESULT get_CalcAutomatic(VARIANT_BOOL* Out) = 0;
    virtual HRESULT put_CalcAutomatic(VARIANT_BOOL Value) = 0;

protected:
    ~ISeRiDistributionFactors() = default;
};

struct ISeRiStiffener : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiStiffener;
    virtual HRESULT get_ls(double* Out) = 0;
    virtual HRESULT put_ls(double Value) = 0;
    virtual HRESULT get_hs(double* Out) = 0;
    virtual HRESULT put_hs(double Value) = 0;
    virtual HRESULT get_ts(double* Out) = 0;
    virtual HRESULT put_ts(double Value) = 0;
    virtual HRESULT get_cs(double* Out) = 0;
    virtual HRESULT put_cs(double Value) = 0;
    virtual HRESULT get_fds(double* Out) = 0;
    virtual HRESULT put_fds(double Value) = 0;
    virtual HRESULT get_Res(double* Out) = 0;
    virtual HRESULT put_Res(double Value) = 0;
    virtual HRESULT get_Rms(double* Out) = 0;
    virtual HRESULT put_Rms(double Value) = 0;
    virtual HRESULT get_fys(double* Out) = 0;
    virtual HRESULT put_fys(double Value) = 0;
    virtual HRESULT get_fus(double* Out) = 0;
    virtual HRESULT put_fus(double Value) = 0;

protected:
    ~ISeRiStiffener() = default;
};

struct ISeRiResultsFlangeBeamPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsFlangeBeamPN90;
    virtual HRESULT get_Sigma(double* Out) = 0;
    virtual HRESULT get_be(double* Out) = 0;
    virtual HRESULT get_bet(double* Out) = 0;
    virtual HRESULT get_bec(double* Out) = 0;
    virtual HRESULT get_zi(double* Out) = 0;

protected:
    ~ISeRiResultsFlangeBeamPN90() = default;
};

struct ISeRiResultsStabilityWebColumnPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsStabilityWebColumnPN90;
    virtual HRESULT get_c(double* Out) = 0;
    virtual HRESULT get_c0(double* Out) = 0;
    virtual HRESULT get_nc(double* Out) = 0;
    virtual HRESULT get_PRw(double* Out) = 0;
    virtual HRESULT get_PRf(double* Out) = 0;
    virtual HRESULT get_ratPRw(double* Out) = 0;
    virtual HRESULT get_ratPRf(double* Out) = 0;
    virtual HRESULT get_Sigmac(double* Out) = 0;
    virtual HRESULT get_Pf(double* Out) = 0;

protected:
    ~ISeRiResultsStabilityWebColumnPN90() = default;
};

struct ISeRiResultsFlangeBeamEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsFlangeBeamEC3;
    virtual HRESULT get_k(double* Out) = 0;
    virtual HRESULT get_beff(double* Out) = 0;

protected:
    ~ISeRiResultsFlangeBeamEC3() = default;
};

struct ISeRiResultsShearPanelColumnEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsShearPanelColumnEC3;
    virtual HRESULT get_Avc(double* Out) = 0;
    virtual HRESULT get_MplfcRd(double* Out) = 0;
    virtual HRESULT get_MplstRd(double* Out) = 0;
    virtual HRESULT get_ds(double* Out) = 0;
    virtual HRESULT get_VwpaddRd(double* Out) = 0;
    virtual HRESULT get_VwpRds(double* Out) = 0;
    virtual HRESULT get_VwpRd(double* Out) = 0;
    virtual HRESULT get_ratioVwpRd(double* Out) = 0;

protected:
    ~ISeRiResultsShearPanelColumnEC3() = default;
};

struct ISeRiResultsQuorlinEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsQuorlinEC3;
    virtual HRESULT get_ShearPanelColumn(ISeRiResultsShearPanelColumnEC3** Out) = 0;
    virtual HRESULT get_Welds(ISeRiResultsWeldsEC3** Out) = 0;
    virtual HRESULT get_FlangeLow(ISeRiResultsFlangeBeamEC3** Out) = 0;
    virtual HRESULT get_FlangeUp(ISeRiResultsFlangeBeamEC3** Out) = 0;
    virtual HRESULT get_MaxRatio(double* Out) = 0;
    virtual HRESULT get_Bolts(ISeRiResultsBoltsEC3** Out) = 0;
    virtual HRESULT get_Components(ISeRiResultsComponentsEC3** Out) = 0;

protected:
    ~ISeRiResultsQuorlinEC3() = default;
};

// The EN 1993-1-8 components of the beam-to-column joint, read-only. Complete is true only
// for a welded joint with no bit in Missing: 1 the bolted tension zone, 2 a beam on the
// column web, 4 |N| above 5 % of N_pl,Rd, 8 a haunch at the compression flange, 16 a beam of
// class 4, 32 d_c/t_w above 69ε. Values not computed read 0; a stiffened zone's k reads
// infinity.
struct ISeRiResultsComponentsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsComponentsEC3;
    virtual HRESULT get_Complete(VARIANT_BOOL* Out) = 0;
    virtual HRESULT get_Missing(int32_t* Out) = 0;
    virtual HRESULT get_beta(double* Out) = 0;
    virtual HRESULT get_z(double* Out) = 0;
    virtual HRESULT get_VwpEd(double* Out) = 0;
    virtual HRESULT get_omega(double* Out) = 0;
    virtual HRESULT get_dwc(double* Out) = 0;
    virtual HRESULT get_kwc(double* Out) = 0;
    virtual HRESULT get_beffcwc(double* Out) = 0;
    virtual HRESULT get_rho(double* Out) = 0;
    virtual HRESULT get_lambdap(double* Out) = 0;
    virtual HRESULT get_FcwcRd(double* Out) = 0;
    virtual HRESULT get_beffctwc(double* Out) = 0;
    virtual HRESULT get_omegat(double* Out) = 0;
    virtual HRESULT get_FtwcRd(double* Out) = 0;
    virtual HRESULT get_kfc(double* Out) = 0;
    virtual HRESULT get_beffbfc(double* Out) = 0;
    virtual HRESULT get_FfcRd(double* Out) = 0;
    virtual HRESULT get_BeamClass(int32_t* Out) = 0;
    virtual HRESULT get_Wb(double* Out) = 0;
    virtual HRESULT get_McRd(double* Out) = 0;
    virtual HRESULT get_FcfbRd(double* Out) = 0;
    virtual HRESULT get_NplRd(double* Out) = 0;
    virtual HRESULT get_MjRd(double* Out) = 0;
    virtual HRESULT get_ratioMjRd(double* Out) = 0;
    virtual HRESULT get_k1(double* Out) = 0;
    virtual HRESULT get_k2(double* Out) = 0;
    virtual HRESULT get_k3(double* Out) = 0;
    virtual HRESULT get_SjIni(double* Out) = 0;
    virtual HRESULT get_Sj(double* Out) = 0;
    virtual HRESULT get_ratioBoltShear(double* Out) = 0;

protected:
    ~ISeRiResultsComponentsEC3() = default;
};

struct ISeRiResultsBeamBeamEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBeamBeamEC3;
    virtual HRESULT WeldsSide(int32_t Index, ISeRiResultsWeldsEC3** Out) = 0; // Index 1 (left) or 2 (right)
    virtual HRESULT get_MaxRatio(double* Out) = 0;

protected:
    ~ISeRiResultsBeamBeamEC3() = default;
};

struct ISeRiQuorlinLoads : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiQuorlinLoads;
    virtual HRESULT get_Nb1d(double* Out) = 0;
    virtual HRESULT put_Nb1d(double Value) = 0;
    virtual HRESULT get_Vb1d(double* Out) = 0;
    virtual HRESULT put_Vb1d(double Value) = 0;
    virtual HRESULT get_Mb1d(double* Out) = 0;
    virtual HRESULT put_Mb1d(double Value) = 0;
    virtual HRESULT get_Nb1k(double* Out) = 0;
    virtual HRESULT put_Nb1k(double Value) = 0;
    virtual HRESULT get_Vb1k(double* Out) = 0;
    virtual HRESULT put_Vb1k(double Value) = 0;
    virtual HRESULT get_Mb1k(double* Out) = 0;
    virtual HRESULT put_Mb1k(double Value) = 0;
    virtual HRESULT get_Nb2d(double* Out) = 0;
    virtual HRESULT put_Nb2d(double Value) = 0;
    virtual HRESULT get_Vb2d(double* Out) = 0;
    virtual HRESULT put_Vb2d(double Value) = 0;
    virtual HRESULT get_Mb2d(double* Out) = 0;
    virtual HRESULT put_Mb2d(double Value) = 0;
    virtual HRESULT get_Nb2k(double* Out) = 0;
    virtual HRESULT put_Nb2k(double Value) = 0;
    virtual HRESULT get_Vb2k(double* Out) = 0;
    virtual HRESULT put_Vb2k(double Value) = 0;
    virtual HRESULT get_Mb2k(double* Out) = 0;
    virtual HRESULT put_Mb2k(double Value) = 0;
    virtual HRESULT get_Nc1d(double* Out) = 0;
    virtual HRESULT put_Nc1d(double Value) = 0;
    virtual HRESULT get_Vc1d(double* Out) = 0;
    virtual HRESULT put_Vc1d(double Value) = 0;
    virtual HRESULT get_Mc1d(double* Out) = 0;
    virtual HRESULT put_Mc1d(double Value) = 0;
    virtual HRESULT get_Nc1k(double* Out) = 0;
    virtual HRESULT put_Nc1k(double Value) = 0;
    virtual HRESULT get_Vc1k(double* Out) = 0;
    virtual HRESULT put_Vc1k(double Value) = 0;
    virtual HRESULT get_Mc1k(double* Out) = 0;
    virtual HRESULT put_Mc1k(double Value) = 0;
    virtual HRESULT get_Nc2d(double* Out) = 0;
    virtual HRESULT put_Nc2d(double Value) = 0;
    virtual HRESULT get_Vc2d(double* Out) = 0;
    virtual HRESULT put_Vc2d(double Value) = 0;
    virtual HRESULT get_Mc2d(double* Out) = 0;
    virtual HRESULT put_Mc2d(double Value) = 0;
    virtual HRESULT get_Nc2k(double* Out) = 0;
    virtual HRESULT put_Nc2k(double Value) = 0;
    virtual HRESULT get_Vc2k(double* Out) = 0;
    virtual HRESULT put_Vc2k(double Value) = 0;
    virtual HRESULT get_Mc2k(double* Out) = 0;
    virtual HRESULT put_Mc2k(double Value) = 0;

protected:
    ~ISeRiQuorlinLoads() = default;
};

struct ISeRiBracket : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBracket;
    virtual HRESULT get_lb(double* Out) = 0;
    virtual HRESULT put_lb(double Value) = 0;
    virtual HRESULT get_hb(double* Out) = 0;
    virtual HRESULT put_hb(double Value) = 0;
    virtual HRESULT get_twb(double* Out) = 0;
    virtual HRESULT put_twb(double Value) = 0;
    virtual HRESULT get_bfb(double* Out) = 0;
    virtual HRESULT put_bfb(double Value) = 0;
    virtual HRESULT get_tfb(double* Out) = 0;
    virtual HRESULT put_tfb(double Value) = 0;
    virtual HRESULT get_rb(double* Out) = 0;
    virtual HRESULT put_rb(double Value) = 0;
    virtual HRESULT get_cb(double* Out) = 0;
    virtual HRESULT put_cb(double Value) = 0;
    virtual HRESULT get_fyb(double* Out) = 0;
    virtual HRESULT put_fyb(double Value) = 0;
    virtual HRESULT get_fub(double* Out) = 0;
    virtual HRESULT put_fub(double Value) = 0;
    virtual HRESULT get_fdb(double* Out) = 0;
    virtual HRESULT put_fdb(double Value) = 0;
    virtual HRESULT get_Rmb(double* Out) = 0;
    virtual HRESULT put_Rmb(double Value) = 0;
    virtual HRESULT get_Reb(double* Out) = 0;
    virtual HRESULT put_Reb(double Value) = 0;
    virtual HRESULT get_BracketType(int32_t* Out) = 0;
    virtual HRESULT put_BracketType(int32_t Value) = 0;
    virtual HRESULT get_ProfileType(int32_t* Out) = 0;
    virtual HRESULT put_ProfileType(int32_t Value) = 0;

protected:
    ~ISeRiBracket() = default;
};

struct ISeRiResultsSection : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsSection;
    virtual HRESULT get_A(double* Out) = 0;
    virtual HRESULT get_Iy(double* Out) = 0;
    virtual HRESULT get_z0(double* Out) = 0;

protected:
    ~ISeRiResultsSection() = default;
};

} // namespace usterna
