// The server frame through the real module: registration of the 37 classes, creation by
// identifier and class id, the trees the owners build, lifetimes and failures.
#include "ServerFixture.h"

#include "IniFile.h"
#include "VtableSlot.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace usterna;
using usterna::testing::ServerTest;
namespace fs = std::filesystem;

struct ClassRow
{
    const char* Name;
    vcom::CLSID Clsid;
    vcom::IID Iid;
};
#define USTERNA_ROW(Name, Clsid, Iid) {#Name, CLSID_##Name, IID_I##Name},
const std::vector<ClassRow> Classes = {USTERNA_CLASSES(USTERNA_ROW)};
#undef USTERNA_ROW

// The objects each class makes, itself included.
long TreeSize(const std::string& Name)
{
    if (Name == "SeRiQuorlin")
        return 32;
    if (Name == "SeRiBeamBeam")
        return 29;
    if (Name == "SeRiResultsPN90")
        return 13;
    if (Name == "SeRiBeamBeamResultsPN90")
        return 7;
    if (Name == "SeRiResultsQuorlinEC3")
        return 7;
    if (Name == "SeRiResultsEC3")
        return 5;
    if (Name == "SeRiResultsBeamBeamEC3")
        return 3;
    return 1;
}

TEST_F(ServerTest, EveryClassCreatesByBothIdentifiersAndItsClassId)
{
    ASSERT_EQ(Classes.size(), 37u);
    for (const ClassRow& Row : Classes) {
        const std::string Base = std::string("Usterna.") + Row.Name;
        for (const std::string& ProgId : {Base + ".1", Base, std::string()}) {
            vcom::ComPtr<vcom::IUnknown> Object;
            const vcom::HRESULT Hr =
                ProgId.empty() ? vcom::CoCreateInstance(Row.Clsid, nullptr, vcom::CLSCTX_INPROC_SERVER, Row.Iid, Object.PutVoid())
                               : vcom::CoCreateInstanceByProgID(ProgId, Row.Iid, Object.PutVoid());
            ASSERT_EQ(Hr, vcom::S_OK) << Row.Name << " " << ProgId << ": " << vcom::TakeErrorText();
            EXPECT_EQ(Alive(), TreeSize(Row.Name)) << Row.Name;
            for (const vcom::IID& Iid : {Row.Iid, vcom::IUnknown::IID_, vcom::IDispatch::IID_}) {
                vcom::ComPtr<vcom::IUnknown> Other;
                EXPECT_EQ(Object->QueryInterface(Iid, Other.PutVoid()), vcom::S_OK) << Row.Name;
                EXPECT_EQ(Other.Get(), Object.Get()) << Row.Name;
            }
            void* Out = &Out;
            EXPECT_EQ(Object->QueryInterface(IID_ISeRiBolts == Row.Iid ? IID_ISeRiPlate : IID_ISeRiBolts, &Out),
                      vcom::E_NOINTERFACE)
                << Row.Name;
            EXPECT_EQ(Out, nullptr);
        }
        EXPECT_EQ(Alive(), 0) << Row.Name;
    }
    // A class asked for an interface it lacks fails as a whole and leaves nothing alive.
    void* Out = &Out;
    EXPECT_EQ(vcom::CoCreateInstanceByProgID("Usterna.SeRiQuorlin", IID_ISeRiBeam, &Out), vcom::E_NOINTERFACE);
    EXPECT_EQ(Out, nullptr);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(ServerTest, RegisteringAndUnregisteringLeavesAForeignFileAsItWas)
{
    const std::string Foreign = "[Other.Thing.1]\n@=Other Class\nCLSID={11111111-2222-3333-4444-555555555555}\n"
                                "[CLSID\\{11111111-2222-3333-4444-555555555555}]\n@=Other Class\n"
                                "[CLSID\\{11111111-2222-3333-4444-555555555555}\\InprocServer32]\n@=/opt/other.so\n";
    Registry.Write(Foreign);
    ASSERT_EQ(Module.CallExport("DllRegisterServer"), vcom::S_OK);
    TIniFile Ini(Registry.File);
    // Six sections a class, the type library's two, the foreign three.
    EXPECT_EQ(Ini.ReadSections().size(), 37u * 6 + 2 + 3);
    EXPECT_EQ(Ini.ReadString("CLSID\\" + CLSID_SeRiQuorlin.ToString() + "\\InprocServer32", "@"),
              fs::weakly_canonical(USTERNA_MODULE).string());
    EXPECT_EQ(Ini.ReadString("Usterna.SeRiColumn", "CurVer"), "Usterna.SeRiColumn.1");
    EXPECT_EQ(Ini.ReadString("TypeLib\\{7275AB6D-8A2B-442B-A1ED-CC59636BECC9}\\1.0", "@"), "Usterna 1.0 Type Library");
    // The script of the shear-panel class that no map entry uses is never registered.
    EXPECT_EQ(Registry.Text().find("F2F50AD6-A265-407B-9382-616134B76E1A"), std::string::npos);
    EXPECT_EQ(Registry.Text().find("SeRiResultsShearPanelColumn]"), std::string::npos);
    ASSERT_EQ(Module.CallExport("DllUnregisterServer"), vcom::S_OK);
    EXPECT_EQ(Registry.Text(), Foreign);
}

TEST_F(ServerTest, AJointBuildsItsWholeTreeAndFreesIt)
{
    {
        auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
        EXPECT_EQ(Alive(), 32);
        EXPECT_EQ(Module.CallExport("DllCanUnloadNow"), vcom::S_FALSE);
    }
    EXPECT_EQ(Alive(), 0);
    {
        auto Joint = Create<ISeRiBeamBeam>("Usterna.SeRiBeamBeam");
        EXPECT_EQ(Alive(), 29);
    }
    EXPECT_EQ(Alive(), 0);
    EXPECT_EQ(Module.CallExport("DllCanUnloadNow"), vcom::S_OK);

    vcom::ComPtr<vcom::IClassFactory> Factory;
    ASSERT_EQ(vcom::CoGetClassObject(CLSID_SeRiQuorlin, vcom::CLSCTX_INPROC_SERVER, vcom::IClassFactory::IID_,
                                     Factory.PutVoid()),
              vcom::S_OK);
    EXPECT_EQ(Module.CallExport("DllCanUnloadNow"), vcom::S_FALSE); // a held factory
    ASSERT_EQ(Factory->LockServer(1), vcom::S_OK);
    Factory.Reset();
    EXPECT_EQ(Module.CallExport("DllCanUnloadNow"), vcom::S_FALSE);
    vcom::CoFreeUnusedLibraries(); // keeps the locked module
    ASSERT_EQ(vcom::CoGetClassObject(CLSID_SeRiQuorlin, vcom::CLSCTX_INPROC_SERVER, vcom::IClassFactory::IID_,
                                     Factory.PutVoid()),
              vcom::S_OK);
    ASSERT_EQ(Factory->LockServer(0), vcom::S_OK);
    Factory.Reset();
    EXPECT_EQ(Module.CallExport("DllCanUnloadNow"), vcom::S_OK);
    vcom::CoFreeUnusedLibraries();
    // After the layer closed it, the module loads again for the next creation.
    EXPECT_EQ(Create<ISeRiBeam>("Usterna.SeRiBeam").Get() != nullptr, true);
}

// A sub-object is handed out with one reference more each time, always the same object, and a
// held one outlives its joint.
TEST_F(ServerTest, AHeldColumnOutlivesItsJoint)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    ISeRiColumn* First = nullptr;
    ISeRiColumn* Second = nullptr;
    ASSERT_EQ(Joint->get_Column(&First), vcom::S_OK);
    ASSERT_EQ(Joint->get_Column(&Second), vcom::S_OK);
    EXPECT_EQ(First, Second);
    // The joint's reference and the two handed out: AddRef answers 4, Release 3.
    EXPECT_EQ(First->AddRef(), 4u);
    EXPECT_EQ(First->Release(), 3u);
    Second->Release();
    auto Column = vcom::ComPtr<ISeRiColumn>::Attach(First);
    Joint.Reset();
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(Column->AddRef(), 2u);
    Column->Release();
    Column.Reset();
    EXPECT_EQ(Alive(), 0);

    auto Results = Create<ISeRiBeamBeamResultsPN90>("Usterna.SeRiBeamBeamResultsPN90");
    ISeRiResultsPlatePN90* Left = nullptr;
    ISeRiResultsPlatePN90* Right = nullptr;
    ASSERT_EQ(Results->PlateSide(1, &Left), vcom::S_OK);
    ASSERT_EQ(Results->PlateSide(2, &Right), vcom::S_OK);
    EXPECT_NE(Left, Right);
    Left->Release();
    Right->Release();
    for (int32_t Bad : {0, 3, -1}) {
        ISeRiResultsWeldsPN90* Out = reinterpret_cast<ISeRiResultsWeldsPN90*>(&Bad);
        EXPECT_EQ(Results->WeldsSide(Bad, &Out), vcom::E_INVALIDARG) << Bad;
        EXPECT_EQ(Out, nullptr);
    }
    EXPECT_EQ(Joint.Get(), nullptr);
    auto Again = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    EXPECT_EQ(Again->get_Column(nullptr), vcom::E_POINTER);
}

// A part that cannot be created fails its owner's creation with that result; nothing of the
// partial tree stays alive.
TEST_F(ServerTest, AnUnregisteredPartFailsTheJointAndLeavesNothing)
{
    TIniFile Ini(Registry.File);
    Ini.EraseSection("CLSID\\" + CLSID_SeRiColumn.ToString());
    Ini.UpdateFile();
    void* Out = &Out;
    EXPECT_EQ(vcom::CoCreateInstanceByProgID("Usterna.SeRiQuorlin", IID_ISeRiQuorlin, &Out), vcom::REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Out, nullptr);
    const std::string Text = vcom::TakeErrorText();
    EXPECT_NE(Text.find(CLSID_SeRiColumn.ToString()), std::string::npos) << Text;
    EXPECT_NE(Text.find(Registry.File.string()), std::string::npos) << Text;
    EXPECT_EQ(Alive(), 0);
    // The beam, made before the column, was released again; the column alone cannot be made.
    EXPECT_EQ(vcom::CoCreateInstanceByProgID("Usterna.SeRiColumn", IID_ISeRiColumn, &Out), vcom::REGDB_E_CLASSNOTREG);
    EXPECT_EQ(Create<ISeRiBeam>("Usterna.SeRiBeam").Get() != nullptr, true);
}

TEST_F(ServerTest, ClassNotRegisteredNamesTheIdentifierAndTheFile)
{
    Registry.Write("");
    try {
        vcom::CreateByProgID<ISeRiQuorlin>("Usterna.SeRiQuorlin");
        FAIL();
    } catch (const vcom::ComError& Error) {
        EXPECT_EQ(Error.Result(), vcom::REGDB_E_CLASSNOTREG);
        EXPECT_EQ(std::string(Error.what()), "Usterna.SeRiQuorlin failed (0x80040154): Class not registered: "
                                             "Usterna.SeRiQuorlin (registry " + Registry.File.string() + ")");
    }
    EXPECT_EQ(Alive(), 0);
}

// The module answers only the classes of its map: the unused script's class id, pointed at the
// module by hand, is not available.
TEST_F(ServerTest, AClassIdTheModuleDoesNotHoldIsNotAvailable)
{
    const vcom::CLSID Unused = vcom::MakeGuid("{F2F50AD6-A265-407B-9382-616134B76E1A}");
    TIniFile Ini(Registry.File);
    Ini.WriteString("CLSID\\" + Unused.ToString(), "@", "SeRiResultsShearPanelColumn Class");
    Ini.WriteString("CLSID\\" + Unused.ToString() + "\\InprocServer32", "@", USTERNA_MODULE);
    Ini.UpdateFile();
    void* Out = &Out;
    EXPECT_EQ(vcom::CoCreateInstance(Unused, nullptr, vcom::CLSCTX_INPROC_SERVER, vcom::IUnknown::IID_, &Out),
              vcom::CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(Out, nullptr);
}

TEST_F(ServerTest, NoAggregationAndNoCallsFromAnotherThread)
{
    auto Joint = Create<ISeRiQuorlin>("Usterna.SeRiQuorlin");
    vcom::ComPtr<vcom::IClassFactory> Factory;
    ASSERT_EQ(vcom::CoGetClassObject(CLSID_SeRiBeam, vcom::CLSCTX_INPROC_SERVER, vcom::IClassFactory::IID_,
                                     Factory.PutVoid()),
              vcom::S_OK);
    void* Out = &Out;
    EXPECT_EQ(Factory->CreateInstance(Joint.Get(), IID_ISeRiBeam, &Out), vcom::CLASS_E_NOAGGREGATION);
    EXPECT_EQ(Out, nullptr);
    vcom::HRESULT Hr = vcom::S_OK;
    ISeRiBeam* Beam = nullptr;
    std::thread([&] { Hr = Joint->get_Beam(&Beam); }).join();
    EXPECT_EQ(Hr, vcom::RPC_E_WRONG_THREAD);
    EXPECT_EQ(Beam, nullptr);
    EXPECT_EQ(Alive(), 32);
}

#ifdef VEDO_ITANIUM_PMF
TEST(UsternaSlots, OwnMembersStartAfterTheSevenInheritedSlots)
{
    using vedo::testing::VtableSlot;
    EXPECT_EQ(VtableSlot(&vcom::IUnknown::QueryInterface), 0);
    EXPECT_EQ(VtableSlot(&vcom::IDispatch::Invoke), 6);
    EXPECT_EQ(VtableSlot(&ISeRiQuorlin::get_Column), 7);
    EXPECT_EQ(VtableSlot(&ISeRiBeamBeam::get_BeamLeft), 7);
    EXPECT_EQ(VtableSlot(&ISeRiBeamBeamResultsPN90::BoltsSide), 7);
}
#endif

} // namespace
