// What the project-information dialog makes of its fields at OK, free of Qt: the new record,
// with the chosen logo copied into the report folder, or the reason why that failed.
#pragma once

#include <filesystem>
#include <string>

#include "Global.h"

namespace ui {

// The dialog's fields at OK. The address and the date are shown but never kept, so they are
// not here.
struct TProjectInfoEdits
{
    bool LogoTicked = false;
    // The picture chosen in this showing; empty when none was chosen.
    std::filesystem::path Picked;
    std::string Office;
    std::string Investor;
    std::string ProjectName;
    std::string Designer;
    std::string Verified;
};

struct TProjectInfoCommit
{
    // The new record; on failure the old one, unchanged.
    TProjectInfo Info;
    bool Failed = false;
    // On failure: the picture that could not be copied and why.
    std::string FailedPath;
    std::string Reason;
    // The picture was copied (false when it already was the folder's logo).
    bool Copied = false;
};

// Old: the record before the dialog; NotesDir: the report folder.
//  1. LogoExist := the tick.
//  2. Ticked with a new pick: the picture is copied into NotesDir (created when missing) as
//     "Logo" plus its extension, replacing an older logo of that name, and Logo := that name.
//     A pick that already is that file is not copied onto itself. A failed copy fails the
//     whole commit: the caller reports it and the old record stays.
//     Ticked without a new pick: the previous Logo stays; with none, the tick is dropped.
//  3. The five texts.
TProjectInfoCommit CommitProjectInfo(const TProjectInfo& Old, const TProjectInfoEdits& Edits,
                                     const std::filesystem::path& NotesDir);

} // namespace ui
