// Every program's profile, as the programs build it: consistent for the session, and no help
// context that two programs would open for two different pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Global.h"
#include "ProgramProfile.h"
#include "DorveskProfile.h"
#include "HalvunoProfile.h"
#include "MendritProfile.h"
#include "PekoralProfile.h"
#include "RavimokProfile.h"
#include "VozuProfile.h"
#include "QuorlinProfile.h"
#include "LumavetProfile.h"
#include "StrevanProfile.h"
#include "ZintoraProfile.h"

namespace fs = std::filesystem;

namespace {

// Every program of the tree; a program that lands adds its profile here.
std::vector<TProgramProfile> TreeProfiles()
{
    return {quorlin::QuorlinProfile(), strevan::StrevanProfile(), lumavet::LumavetProfile(),
            zintora::ZintoraProfile(), mendrit::MendritProfile(),   halvuno::HalvunoProfile(),
            dorvesk::DorveskProfile(),  pekoral::PekoralProfile(),   ravimok::RavimokProfile(),
            vozu::VozuProfile()};
}

struct THelpPage
{
    std::string File;
    std::string Title;
};

// The help languages, one folder each beside the programs.
const char* const HelpLanguages[] = {"pl", "en"};

fs::path HelpFolder(const char* Language) { return fs::path(ProgramFolder()) / "help" / Language; }

// The help index of a language: context -> page and title.
std::map<int, THelpPage> HelpIndex(const char* Language)
{
    std::map<int, THelpPage> Pages;
    std::ifstream In(HelpFolder(Language) / "contexts.tsv");
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line[0] == '#')
            continue;
        std::istringstream Fields(Line);
        std::string Context, File, Title;
        std::getline(Fields, Context, '\t');
        std::getline(Fields, File, '\t');
        std::getline(Fields, Title);
        Pages[std::stoi(Context)] = {File, Title};
    }
    return Pages;
}

std::set<int> ContextsOf(const TProgramProfile& Profile)
{
    std::set<int> Contexts = {Profile.ContentsHelpContext};
    for (const auto& [Type, Context] : Profile.HelpContexts)
        Contexts.insert(Context);
    return Contexts;
}

TEST(TTreeProfiles, EachIsConsistent)
{
    for (const TProgramProfile& Profile : TreeProfiles()) {
        SCOPED_TRACE(Profile.Name);
        EXPECT_EQ(ProfileProblems(Profile), std::vector<std::string>{});
        EXPECT_FALSE(OfferedCodes(Profile).empty());
    }
}

TEST(TTreeProfiles, NoHelpContextOpensTwoPages)
{
    for (const char* Language : HelpLanguages) {
        SCOPED_TRACE(Language);
        const std::map<int, THelpPage> Index = HelpIndex(Language);
        ASSERT_FALSE(Index.empty());
        const std::vector<TProgramProfile> Profiles = TreeProfiles();
        std::map<int, std::set<std::string>> Openers; // context -> programs that open it
        std::map<int, std::string> Contents;          // contents context -> its program
        for (const TProgramProfile& Profile : Profiles) {
            for (int Context : ContextsOf(Profile)) {
                SCOPED_TRACE(Profile.Name + " " + std::to_string(Context));
                const auto Page = Index.find(Context);
                ASSERT_NE(Page, Index.end()) << "no page in the help index";
                EXPECT_TRUE(fs::exists(HelpFolder(Language) / Page->second.File));
                Openers[Context].insert(Profile.Name);
            }
            EXPECT_TRUE(Contents.emplace(Profile.ContentsHelpContext, Profile.Name).second)
                << Profile.Name << " shares its contents page " << Profile.ContentsHelpContext;
        }
        // A page that names a program is that program's own: no other program opens it.
        for (const auto& [Context, Programs] : Openers) {
            const std::string& Title = Index.at(Context).Title;
            for (const TProgramProfile& Profile : Profiles) {
                if (Title.find(Profile.Name) != std::string::npos) {
                    EXPECT_EQ(Programs, std::set<std::string>{Profile.Name}) << "context " << Context << " (" << Title << ")";
                }
            }
        }
    }
}

} // namespace
