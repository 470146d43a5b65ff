// The design-code switch and the code dialog's factors.
#include "SessionFixture.h"

namespace {

class TFailingEC3 : public TBeamToGirderColumnEC3
{
public:
    std::unique_ptr<TConnection> Create() const override { return std::make_unique<TFailingEC3>(); }
    void ReadFrom(TStream&) override { throw StreamReadError("memory", 0, "TConnection.Category", "injected"); }
};

std::vector<double> Factors(const TConnection& C)
{
    const auto& E = dynamic_cast<const TBeamToGirderColumnEC3&>(C);
    return {E.GammaM0, E.GammaM1, E.GammaM2, E.GammaM3, E.GammaM3ser};
}

TEST_F(TSessionTest, SwitchingTheCodeCarriesEveryFieldAndTakesTheDialogsFactors)
{
    const fs::path WorkingFolder = fs::current_path();
    Start();
    TBeamToGirderColumn& First = Beam(Session->Connection());
    First.Gap = 21;
    First.ConnectionType = 0;
    First.Category = 1;
    First.Beam->Name = "IPE300";
    const std::vector<uint8_t> Carried = Transferred(First);

    const TPartialFactors Dialog{1.25, 1.05, 1.1, 1.3, 1.35, 1.2, 1.7};
    ASSERT_TRUE(Session->ApplyCodeDialog(CodeEC3, Dialog));
    EXPECT_EQ(Session->Code(), CodeEC3);
    EXPECT_EQ(Transferred(Session->Connection()), Carried);
    EXPECT_EQ(Factors(Session->Connection()), (std::vector<double>{1.05, 1.1, 1.3, 1.35, 1.2})); // no gamma M5
    EXPECT_EQ(Window.Log, (std::vector<std::string>{"SetConnection", "ShowConnection", "SetCode 1"}));
    EXPECT_EQ(Window.Bound, &Session->Connection());
    EXPECT_EQ(Session->CurrentFactors().GammaM3, 1.35);

    // The same code keeps the object and stores the factors into it.
    const TConnection* Same = &Session->Connection();
    Window.Log.clear();
    ASSERT_TRUE(Session->ApplyCodeDialog(CodeEC3, TPartialFactors{1.25, 1.0, 1.0, 1.25, 1.25, 1.1, 1.0}));
    EXPECT_EQ(&Session->Connection(), Same);
    EXPECT_EQ(Factors(Session->Connection()), (std::vector<double>{1.0, 1.0, 1.25, 1.25, 1.1}));
    EXPECT_TRUE(Window.Log.empty());

    // Back to PN-90: the fields come back, gamma k is the dialog's.
    ASSERT_TRUE(Session->ApplyCodeDialog(CodePN90, TPartialFactors{1.3}));
    EXPECT_EQ(Session->Code(), CodePN90);
    EXPECT_NE(dynamic_cast<TBeamToGirderColumnPN90*>(&Session->Connection()), nullptr);
    EXPECT_EQ(Transferred(Session->Connection()), Carried);
    EXPECT_EQ(GammaK, 1.3);
    EXPECT_EQ(Session->CurrentFactors().GammaK, 1.3);

    // No transfer file anywhere.
    EXPECT_FALSE(fs::exists(WorkingFolder / "Norma.nor"));
    EXPECT_FALSE(fs::exists(Folder / "Norma.nor"));
    EXPECT_EQ(fs::current_path(), WorkingFolder);
}

TEST_F(TSessionTest, AFailedSwitchKeepsObjectCodeAndBinding)
{
    Profile.Codes[CodeEC3].NewConnection = [] { return std::make_unique<TFailingEC3>(); };
    Start();
    TConnection* Old = &Session->Connection();
    const std::string Caption = Window.Caption;
    EXPECT_FALSE(Session->ApplyCodeDialog(CodeEC3, TPartialFactors{}));
    EXPECT_EQ(&Session->Connection(), Old);
    EXPECT_EQ(Session->Code(), CodePN90);
    EXPECT_EQ(Window.Bound, Old);
    EXPECT_EQ(Window.Caption, Caption);
    ASSERT_EQ(Window.Errors.size(), 1u);
    EXPECT_NE(Window.Errors[0].find("injected"), std::string::npos);
    EXPECT_EQ(GammaK, 1.25); // the factors of a failed switch are not taken
}

} // namespace
