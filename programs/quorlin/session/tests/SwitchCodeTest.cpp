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

// The PN-90 class has no field for the EN factors: the session keeps those of the connection
// it converted and gives them back when the code returns to EN.
TEST_F(TSessionTest, EnFactorsSurviveARoundTripThroughPn90)
{
    const std::vector<double> Own{1.05, 1.1, 1.3, 1.35, 1.2};
    const std::vector<double> Defaults{1.0, 1.0, 1.25, 1.25, 1.1};
    const std::string OwnText = "\u03B3M0 = 1.05, \u03B3M1 = 1.1, \u03B3M2 = 1.3, \u03B3M3 = 1.35, \u03B3M3,ser = 1.2";
    const std::string DefaultText = "\u03B3M0 = 1, \u03B3M1 = 1, \u03B3M2 = 1.25, \u03B3M3 = 1.25, \u03B3M3,ser = 1.1";
    Start({}, "[Calculate]\nCode=1\n");
    ASSERT_TRUE(Session->ApplyCodeDialog(CodeEC3, TPartialFactors{1.25, 1.05, 1.1, 1.3, 1.35, 1.2, 1.0}));
    const fs::path EnFile = SaveAs("en.qrn");

    // Switched there and back, by the switch itself and by the code dialog with what it shows.
    ASSERT_TRUE(Session->SwitchCode(CodePN90));
    EXPECT_EQ(Session->CurrentFactors().GammaM3, 1.35);
    ASSERT_TRUE(Session->SwitchCode(CodeEC3));
    EXPECT_EQ(Factors(Session->Connection()), Own);
    ASSERT_TRUE(Session->ApplyCodeDialog(CodePN90, Session->CurrentFactors()));
    ASSERT_TRUE(Session->ApplyCodeDialog(CodeEC3, Session->CurrentFactors()));
    EXPECT_EQ(Factors(Session->Connection()), Own);

    // Opened under PN-90: the notice names the factors kept, and EN gives them back.
    ASSERT_TRUE(Session->SwitchCode(CodePN90));
    const fs::path PnFile = SaveAs("pn.qrn");
    Window.Notices.clear();
    ASSERT_TRUE(Session->OpenFile(EnFile, false));
    EXPECT_EQ(Window.Notices, (std::vector<std::string>{"[9392] en.qrn " + OwnText}));
    ASSERT_TRUE(Session->SwitchCode(CodeEC3));
    EXPECT_EQ(Factors(Session->Connection()), Own);

    // A PN-90 file opened under EN has nothing to keep: the notice names what was reset.
    Window.Notices.clear();
    ASSERT_TRUE(Session->OpenFile(PnFile, false));
    EXPECT_EQ(Window.Notices, (std::vector<std::string>{"[9393] pn.qrn " + DefaultText}));
    EXPECT_EQ(Factors(Session->Connection()), Defaults);

    // Factors kept for one project never go to the next one.
    ASSERT_TRUE(Session->SwitchCode(CodePN90));
    ASSERT_TRUE(Session->OpenFile(EnFile, false)); // kept: Own
    ASSERT_TRUE(Session->OpenFile(PnFile, false)); // a PN-90 file under PN-90
    ASSERT_TRUE(Session->SwitchCode(CodeEC3));
    EXPECT_EQ(Factors(Session->Connection()), Defaults);
}
