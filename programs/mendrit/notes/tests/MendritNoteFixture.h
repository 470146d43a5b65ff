// Helpers of the splice report tests: the report-test state every program shares, the report's
// sections as the main window writes them, a recording of every formula writer a report calls
// with what it was handed, and the outline of a page.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "HTMLNote.h"
#include "MendritNote.h"
#include "ReportFixture.h"
#include "SpliceFixtureR.h"
#include "Unit.h"

class TMendritNoteFixture : public TReportFixture
{
protected:
    static void Calculated(TMendrit& S)
    {
        S.UpdateGeometry();
        S.CheckGeometry();
        S.Calculate();
    }

    // The report's sections as the main window writes them, as one text.
    static std::string Page(TMendritNote& N) { return WholePage(N); }
    static std::string Text(const TMendritNote& N) { return PageText(N.Note); }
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

inline std::string H(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }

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

