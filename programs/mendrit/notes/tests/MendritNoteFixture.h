// Helpers of the splice report tests: the report test state of every program; the report's sections as the main window writes them; a recording
// of every formula writer a report calls, with what it was handed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "HTMLNote.h"
#include "MendritNote.h"
#include "ReportTestFixture.h"
#include "WrittenReport.h"
#include "SpliceFixtureR.h"
#include "Unit.h"

class TMendritNoteFixture : public TReportTestFixture
{
protected:
    TMendritNoteFixture() : TReportTestFixture("mendrit-notes") {}

    static void Calculated(TMendrit& S)
    {
        S.UpdateGeometry();
        S.CheckGeometry();
        S.Calculate();
    }

    // The report's sections as the main window writes them, as one text.
    static std::string Page(TMendritNote& N) { return WrittenReport(N); }
    static std::string Text(const TMendritNote& N) { return ReportText(N); }
};

// The PN-90 report recording every formula writer it calls.
class TRecordingNotePN90 : public TMendritNotePN90
{
public:
    using TMendritNotePN90::TMendritNotePN90;
    std::vector<TNotePN90Call> Calls;
    std::vector<TNotePN90Call> CallsOf(const std::string& Writer) const
    {
        std::vector<TNotePN90Call> Found;
        for (const TNotePN90Call& C : Calls)
            if (C.Writer == Writer)
                Found.push_back(C);
        return Found;
    }

protected:
    void WriterCalled(const TNotePN90Call& Call) override { Calls.push_back(Call); }
};

// The EN 1993-1-8 report recording every formula writer it calls.
class TRecordingNoteEC3 : public TMendritNoteEC3
{
public:
    using TMendritNoteEC3::TMendritNoteEC3;
    std::vector<TNoteWriterCall> Calls;
    std::vector<TNoteWriterCall> CallsOf(const std::string& Writer) const
    {
        std::vector<TNoteWriterCall> Found;
        for (const TNoteWriterCall& C : Calls)
            if (C.Writer == Writer)
                Found.push_back(C);
        return Found;
    }

protected:
    void WriterCalled(const TNoteWriterCall& Call) override { Calls.push_back(Call); }
};

// Every check row the report writes, with its raw arguments.
class TCheckRecorder : public TCheckObserver
{
public:
    struct TCheck
    {
        std::string Text;
        double Left, Right, Ratio;
    };
    std::vector<TCheck> Checks;
    void OnCheck(const std::string& Text, uint8_t, double Left, double Right, double Ratio, bool, bool) override
    {
        Checks.push_back({Text, Left, Right, Ratio});
    }
};

// The report string Id as the fake library writes it.
inline std::string Id(int Id) { return IdText(static_cast<uint32_t>(Id)); }
inline std::string H(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }

// True when every piece occurs in Text, each after the one before.
inline ::testing::AssertionResult InOrder(const std::string& Text, const std::vector<std::string>& Pieces)
{
    size_t At = 0;
    for (const std::string& Piece : Pieces)
    {
        const size_t Found = Text.find(Piece, At);
        if (Found == std::string::npos)
            return ::testing::AssertionFailure() << "\"" << Piece << "\" missing after offset " << At;
        At = Found + Piece.size();
    }
    return ::testing::AssertionSuccess();
}

inline bool Has(const std::string& Text, const std::string& Piece) { return Text.find(Piece) != std::string::npos; }

// The chapters (C<id>) and headings (H<level>:<id>) of a page in their order, as the "[id]"
// string library names them.
inline std::vector<std::string> Outline(const std::string& Page)
{
    std::vector<std::string> Items;
    static const std::regex Item(R"(<i>\[(\d+)\]</i></a>|<h(\d)>(?:<a[^>]*>)?\[(\d+)\])");
    for (auto It = std::sregex_iterator(Page.begin(), Page.end(), Item); It != std::sregex_iterator(); ++It)
        Items.push_back((*It)[1].matched ? "C" + (*It)[1].str() : "H" + (*It)[2].str() + ":" + (*It)[3].str());
    return Items;
}

inline std::string Join(const std::vector<std::string>& Items)
{
    std::string Text;
    for (const std::string& Item : Items)
        Text += (Text.empty() ? "" : " ") + Item;
    return Text;
}

