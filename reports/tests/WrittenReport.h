// A program's report in a test: its sections written as the main window writes them, and the
// lines of the page as one text.
#pragma once

#include <string>

#include "ConnectionNote.h"

inline std::string ReportText(const TConnectionNote& N)
{
    std::string Text;
    for (const std::string& Line : N.Note.Lines)
        Text += Line + "\n";
    return Text;
}

inline std::string WrittenReport(TConnectionNote& N)
{
    N.WriteHeader();
    N.WriteDrawing();
    N.WriteData();
    N.WriteWarnings();
    N.WriteLoads();
    N.WriteResults();
    return ReportText(N);
}
