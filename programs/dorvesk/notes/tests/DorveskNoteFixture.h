// The fixture of the beam-to-beam report tests: the shared report-test state ("[id]" strings,
// every picture, the writer's warnings collected), a default joint of the code under test and
// the scripted fake of the server's results; and helpers that read a page back.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Beam2BeamNotePN90.h"
#include "ReportFixture.h"
#include "ScriptedResults.h"
#include "Unit.h"

namespace dorvesk::test {

class TDorveskNoteFixture : public TReportFixture
{
protected:
    void SetUp() override
    {
        TReportFixture::SetUp();
        Joint.Category = 3;
    }

    // The PN-90 report of Joint over the scripted results.
    std::unique_ptr<TBeam2BeamNotePN90> ReportPN90(bool Short = false)
    {
        Fake.AddRef();
        return std::make_unique<TBeam2BeamNotePN90>(
            Joint, vcom::ComPtr<usterna::ISeRiBeamBeamResultsPN90>::Attach(&Fake), Short, Short, Short);
    }

    TBeam2BeamPN90 Joint;
    TScriptedResultsPN90 Fake;
};

// The lines a report appended while Action ran, joined by newlines.
template <typename TAction> std::string Appended(THTMLNote& Note, TAction Action)
{
    const size_t Before = Note.Lines.size();
    Action();
    std::string Text;
    for (size_t i = Before; i < Note.Lines.size(); ++i)
        Text += Note.Lines[i] + "\n";
    return Text;
}

// The chapters ("C312") and headings ("H254") of a page, in order, of the given ids.
inline std::vector<std::string> Outline(const std::string& Page, const std::vector<int>& Ids)
{
    std::vector<std::string> Out;
    static const std::regex Chapter(R"(<i>\[(\d+)\]</i></a>)");
    static const std::regex Heading(R"(<h\d>\[(\d+)\]</h\d>)");
    size_t Start = 0;
    while (Start < Page.size()) {
        size_t End = Page.find('\n', Start);
        if (End == std::string::npos) End = Page.size();
        const std::string Line = Page.substr(Start, End - Start);
        Start = End + 1;
        std::smatch M;
        std::string Mark;
        if (std::regex_search(Line, M, Chapter))
            Mark = "C" + M[1].str();
        else if (std::regex_search(Line, M, Heading))
            Mark = "H" + M[1].str();
        else
            continue;
        if (std::find(Ids.begin(), Ids.end(), std::stoi(Mark.substr(1))) != Ids.end()) Out.push_back(Mark);
    }
    return Out;
}

// The part of a page from the line that holds Piece on (the whole page when none does).
inline std::string FromLineOf(const std::string& Page, const std::string& Piece)
{
    const size_t At = Page.find(Piece);
    if (At == std::string::npos) return Page;
    const size_t Line = Page.rfind('\n', At);
    return Page.substr(Line == std::string::npos ? 0 : Line + 1);
}

inline std::string Joined(const std::vector<std::string>& Items)
{
    std::string Text;
    for (const std::string& Item : Items)
        Text += (Text.empty() ? "" : " ") + Item;
    return Text;
}

// A value as the page prints it, with its unit.
inline std::string U(uint8_t Quantity, double Value)
{
    return Units->FormatWithUnitHtml(Quantity, Value);
}

} // namespace dorvesk::test
