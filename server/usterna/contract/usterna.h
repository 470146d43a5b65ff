// The contract between the Usterna server and its clients: the type library's identity, its
// enumerations, and the dual interfaces of the 36 classes. Every interface derives from
// vcom::IDispatch, so its own members start at slot 7, in the order clients rely on.
// Properties are get_X(T* Out) and put_X(T Value); methods keep their plain names.
#pragma once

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

#define USTERNA_DECLARE_IDS(Name, Clsid, Iid) \
    inline constexpr vcom::CLSID CLSID_##Name = vcom::MakeGuid(Clsid); \
    inline constexpr vcom::IID IID_I##Name = vcom::MakeGuid(Iid); \
    struct I##Name;
USTERNA_CLASSES(USTERNA_DECLARE_IDS)
#undef USTERNA_DECLARE_IDS

// ---- Enumerations (all 32-bit) -------------------------------------------------------------
enum SERI_PROFILE_TYPE : int32_t { PROFILE_ROLLED = 0, PROFILE_WELDED = 1 };
enum SERI_SHEAR_PART : int32_t { PART_THREADED = 0, PART_UNTHREADED = 1 };
enum SERI_BOLT_GRADE : int32_t { GRADE_3_6 = 0, GRADE_4_6 = 1, GRADE_5_6 = 2, GRADE_5_8 = 3, GRADE_6_6 = 4, GRADE_6_8 = 5, GRADE_8_8 = 6, GRADE_10_9 = 7, GRADE_12_9 = 8, GRADE_USER = 9 };
enum SERI_WELDS_POINT_POSITION : int32_t { POINT_BRACKET_FLANGE_UPPER = 0, POINT_BRACKET_WEB_UPPER = 1, POINT_STIFFENER_UPPER = 2, POINT_BEAM_FLANGE_UPPER = 3, POINT_BEAM_WEB_UPPER = 4, POINT_BEAM_WEB_LOWER = 5, POINT_BEAM_FLANGE_LOWER = 6, POINT_STIFFENER_LOWER = 7, POINT_BRACKET_WEB_LOWER = 8, POINT_BRACKET_FLANGE_LOWER = 9 };
enum SERI_ROW_POSITION : int32_t { ROW_NONE = -1, ROW_EXTERNAL = 0, ROW_INTERNAL = 1, ROW_CENTRAL = 2, ROW_OMITTED = 3 };
enum SERI_WELDS_TYPE : int32_t { WELDS_FILLET = 0, WELDS_BUTT = 1 };
enum SERI_TYPE_CONNECTION : int32_t { BOLTED_CONNECTION = 0, WELDED_CONNECTION = 1 };
enum SERI_LOADS_TYPE : int32_t { LOADS_STATIC = 0, LOADS_DYNAMIC = 1 };
enum SERI_CATEGORY_CONNECTION : int32_t { D_CATEGORY = 0, E_CATEGORY = 1, F_CATEGORY = 2 };
enum SERI_FLANGE_BEAM_ELEMENT_TYPE : int32_t { ELEMENT_NONE = 0, ELEMENT_STIFFENER = 1, ELEMENT_BRACKET = 2 };
enum SERI_BRACKET_TYPE : int32_t { BRACKET_CUT_PROFILE = 0, BRACKET_WELD_PLATES = 1 };
enum SERI_WEB_COLUMN_ELEMENT_TYPE : int32_t { WEB_NONE = 0, WEB_STIFFENER = 1, WEB_PLATES = 2 };
enum SERI_COLUMN_POSITION : int32_t { COLUMN_FLANGE = 0, COLUMN_WEB = 1 };

// ---- Interfaces ----------------------------------------------------------------------------

struct ISeRiQuorlin : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiQuorlin;
    virtual HRESULT get_Column(ISeRiColumn** Out) = 0;
    virtual HRESULT get_Beam(ISeRiBeam** Out) = 0;
    virtual HRESULT get_Bolts(ISeRiBolts** Out) = 0;
    virtual HRESULT get_Plate(ISeRiPlate** Out) = 0;
    virtual HRESULT get_ResultsEC3(ISeRiResultsQuorlinEC3** Out) = 0;
    virtual HRESULT get_ResultsPN90(ISeRiResultsPN90** Out) = 0;
    virtual HRESULT get_Welds(ISeRiWelds** Out) = 0;
    virtual HRESULT get_Loads(ISeRiLoads** Out) = 0;
    virtual HRESULT get_Factors(ISeRiDistributionFactors** Out) = 0;
    virtual HRESULT get_StiffUp(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffLow(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_BracketUp(ISeRiBracket** Out) = 0;
    virtual HRESULT get_BracketLow(ISeRiBracket** Out) = 0;

protected:
    ~ISeRiQuorlin() = default;
};

struct ISeRiColumn : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiColumn;

protected:
    ~ISeRiColumn() = default;
};

struct ISeRiBeam : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBeam;

protected:
    ~ISeRiBeam() = default;
};

struct ISeRiBolts : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBolts;

protected:
    ~ISeRiBolts() = default;
};

struct ISeRiPlate : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiPlate;

protected:
    ~ISeRiPlate() = default;
};

struct ISeRiResultsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsPN90;
    virtual HRESULT get_Bolts(ISeRiResultsBoltsPN90** Out) = 0;
    virtual HRESULT get_Welds(ISeRiResultsWeldsPN90** Out) = 0;
    virtual HRESULT get_Plate(ISeRiResultsPlatePN90** Out) = 0;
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
    virtual HRESULT get_FlangeLow(ISeRiResultsFlangeBeamEC3** Out) = 0;
    virtual HRESULT get_FlangeUp(ISeRiResultsFlangeBeamEC3** Out) = 0;

protected:
    ~ISeRiResultsEC3() = default;
};

struct ISeRiResultsBoltsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBoltsEC3;

protected:
    ~ISeRiResultsBoltsEC3() = default;
};

struct ISeRiResultsBoltsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBoltsPN90;

protected:
    ~ISeRiResultsBoltsPN90() = default;
};

struct ISeRiResultsWeldsEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsEC3;

protected:
    ~ISeRiResultsWeldsEC3() = default;
};

struct ISeRiResultsWeldsPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsPN90;

protected:
    ~ISeRiResultsWeldsPN90() = default;
};

struct ISeRiWelds : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiWelds;

protected:
    ~ISeRiWelds() = default;
};

struct ISeRiResultsWeldsInPointEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsInPointEC3;

protected:
    ~ISeRiResultsWeldsInPointEC3() = default;
};

struct ISeRiResultsWeldsInPointPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsWeldsInPointPN90;

protected:
    ~ISeRiResultsWeldsInPointPN90() = default;
};

struct ISeRiLoads : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiLoads;

protected:
    ~ISeRiLoads() = default;
};

struct IResultsBoltsInRowPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_IResultsBoltsInRowPN90;

protected:
    ~IResultsBoltsInRowPN90() = default;
};

struct IResultsBoltsInRowEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_IResultsBoltsInRowEC3;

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
    virtual HRESULT get_ResultsPN90(ISeRiBeamBeamResultsPN90** Out) = 0;
    virtual HRESULT get_ResultsEC3(ISeRiResultsBeamBeamEC3** Out) = 0;
    virtual HRESULT get_LoadsLeft(ISeRiLoads** Out) = 0;
    virtual HRESULT get_LoadsRight(ISeRiLoads** Out) = 0;
    virtual HRESULT get_StiffUpLeft(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffUpRight(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffLowLeft(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_StiffLowRight(ISeRiStiffener** Out) = 0;
    virtual HRESULT get_FactorsLeft(ISeRiDistributionFactors** Out) = 0;
    virtual HRESULT get_FactorsRight(ISeRiDistributionFactors** Out) = 0;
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
    virtual HRESULT BoltsSide(int32_t Index, ISeRiResultsBoltsPN90** Out) = 0; // Index 1 or 2
    virtual HRESULT WeldsSide(int32_t Index, ISeRiResultsWeldsPN90** Out) = 0; // Index 1 or 2
    virtual HRESULT PlateSide(int32_t Index, ISeRiResultsPlatePN90** Out) = 0; // Index 1 or 2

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

protected:
    ~ISeRiResultsPlatePN90() = default;
};

struct ISeRiDistributionFactors : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiDistributionFactors;

protected:
    ~ISeRiDistributionFactors() = default;
};

struct ISeRiStiffener : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiStiffener;

protected:
    ~ISeRiStiffener() = default;
};

struct ISeRiResultsFlangeBeamPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsFlangeBeamPN90;

protected:
    ~ISeRiResultsFlangeBeamPN90() = default;
};

struct ISeRiResultsStabilityWebColumnPN90 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsStabilityWebColumnPN90;

protected:
    ~ISeRiResultsStabilityWebColumnPN90() = default;
};

struct ISeRiResultsFlangeBeamEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsFlangeBeamEC3;

protected:
    ~ISeRiResultsFlangeBeamEC3() = default;
};

struct ISeRiResultsShearPanelColumnEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsShearPanelColumnEC3;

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
    virtual HRESULT get_Bolts(ISeRiResultsBoltsEC3** Out) = 0;

protected:
    ~ISeRiResultsQuorlinEC3() = default;
};

struct ISeRiResultsBeamBeamEC3 : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsBeamBeamEC3;
    virtual HRESULT WeldsSide(int32_t Index, ISeRiResultsWeldsEC3** Out) = 0; // Index 1 or 2

protected:
    ~ISeRiResultsBeamBeamEC3() = default;
};

struct ISeRiQuorlinLoads : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiQuorlinLoads;

protected:
    ~ISeRiQuorlinLoads() = default;
};

struct ISeRiBracket : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiBracket;

protected:
    ~ISeRiBracket() = default;
};

struct ISeRiResultsSection : vcom::IDispatch
{
    static constexpr vcom::IID IID_ = IID_ISeRiResultsSection;

protected:
    ~ISeRiResultsSection() = default;
};

} // namespace usterna
