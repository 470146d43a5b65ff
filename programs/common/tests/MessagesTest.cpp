// The session's own dialog strings exist in both languages and take the arguments the
// session gives them (a pattern that does not fit would fall back to the bare id).
#include <gtest/gtest.h>

#include "Numbers.h"
#include "ResourceLibrary.h"

namespace {

TEST(SessionMessages, EveryPatternTakesItsArguments)
{
    struct TCase
    {
        uint16_t Id;
        std::vector<TFormatArg> Args;
    };
    const TCase Cases[] = {
        {9201, {}},
        {9202, {std::string("/p.qrn"), std::string("no such file")}},
        {9203, {std::string("/p.qrn"), std::string("cut")}},
        {9204, {std::string("/p.qrn"), int64_t(23), int64_t(22)}},
        {9205, {std::string("p.qrn")}},
        {9206, {std::string("/p.qrn")}},
        {9207, {std::string("/p.qrn"), std::string("disk full")}},
        {9208, {std::string("/notes/"), std::string("not writable")}},
        // The window's: the licence file, the platform without GL, the drawing for the clipboard.
        {9212, {std::string("/bin/License.pdf")}},
        {9213, {std::string("offscreen")}},
        {9214, {std::string("/notes/QuorlinDraw.bmp"), std::string("not writable")}},
        // The question before unsaved changes are lost, its buttons, and a damaged file.
        {9330, {std::string("\"a.qrn\"")}},
        {9331, {}},
        {9332, {}},
        {9333, {}},
        {9334, {std::string("/p.qrn"), std::string("Quorlin")}},
        {9335, {int64_t(516), std::string("TProfile.Name")}},
        {9336, {int64_t(4295)}},
        {9337, {int64_t(102)}},
        {9338, {}},
        {9339, {std::string("Category = 3")}},
        // Units put right on open, a read-only file, and the EN factors of a carried-over project.
        {9390, {std::string("p.qrn"), std::string("[kN], [kNm]")}},
        {9391, {std::string("/p.qrn")}},
        {9392, {std::string("p.qrn"), std::string("\u03B3M0 = 1.05")}},
        {9393, {std::string("p.qrn"), std::string("\u03B3M0 = 1")}},
        // A design code without a report.
        {10358, {std::string("EN 1993-1-8:2006")}},
    };
    // The tests run in the binary folder, beside the modules.
    for (const char* Name : {"VedoDlgPL", "VedoDlgEN"}) {
        const std::unique_ptr<TResourceLibrary> Library = LoadResourceLibrary(Name, ".");
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(std::string(Name) + " " + std::to_string(Case.Id));
            const std::optional<std::string> Pattern = Library->String(Case.Id);
            ASSERT_TRUE(Pattern.has_value());
            EXPECT_LE(Pattern->size(), 200u);
            EXPECT_NO_THROW(FormatArgs(*Pattern, Case.Args));
        }
    }
}

} // namespace
