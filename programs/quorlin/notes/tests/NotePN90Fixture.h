// The PN-90 report tests: the shared report fixture (clean state, "[id]" strings, every
// picture) with connections calculated by the real PN-90 calculation, and a report that
// records every formula writer it calls.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BeamToGirderColumnNotePN90.h"
#include "NoteTestFixture.h"

// The report with every formula writer it calls recorded, and the page length at that moment.
class TRecordingNotePN90 : public TStrevanColumnNotePN90
{
public:
    using TStrevanColumnNotePN90::TStrevanColumnNotePN90;

    struct TRecorded
    {
        TNotePN90Call Call;
        size_t LineCount = 0;
    };
    std::vector<TRecorded> Calls;

    std::vector<TNotePN90Call> CallsOf(const std::string& Writer) const
    {
        std::vector<TNotePN90Call> Found;
        for (const auto& R : Calls)
            if (R.Call.Writer == Writer)
                Found.push_back(R.Call);
        return Found;
    }

protected:
    void WriterCalled(const TNotePN90Call& Call) override { Calls.push_back({Call, Note.Lines.size()}); }
};

class TNotePN90Fixture : public TNoteTestFixture
{
protected:
    // The shared test connection (loads in kN and kNm, characteristic 0.7 of design), calculated.
    static std::unique_ptr<TBeamToGirderColumnPN90> Calculated(
        uint8_t Type, uint8_t Position, double NkN, double VkN, double MkNm,
        const std::function<void(TBeamToGirderColumnPN90&)>& Edit = {})
    {
        auto C = MakeConnection<TBeamToGirderColumnPN90>(Type, Position, NkN, VkN, MkNm, Edit);
        C->Calculate();
        return C;
    }

    // Position of the first line holding Text at or after From; npos when absent.
    static size_t Find(const THTMLNote& Note, const std::string& Text, size_t From = 0)
    {
        for (size_t I = From; I < Note.Lines.size(); ++I)
            if (Note.Lines[I].find(Text) != std::string::npos)
                return I;
        return std::string::npos;
    }
    static bool Has(const THTMLNote& Note, const std::string& Text) { return Find(Note, Text) != std::string::npos; }

    // The formula line of a marked-up text, as the page holds it.
    static bool HasFormula(const THTMLNote& Note, const std::string& Markup)
    {
        const std::string Html = MarkupToHtml(Markup);
        return std::find(Note.Lines.begin(), Note.Lines.end(), Html) != Note.Lines.end();
    }

    static std::string F(uint8_t Quantity, double Value) { return Units->FormatWithUnitHtml(Quantity, Value); }
};
