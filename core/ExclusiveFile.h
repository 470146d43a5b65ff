// Files that replace others only when they are complete, through a temporary of their own.
//
// The temporary lies in the target's folder and is named "." + the target's name + "." + 16
// random hex digits + ".tmp". It is created with O_CREAT | O_EXCL | O_NOFOLLOW, so a name that
// exists (a link planted there included) is never opened, let alone truncated; two programs
// writing the same target at once each write their own temporary, and the last rename wins.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

struct TExclusiveTemporary
{
    std::filesystem::path Path;
    int Descriptor = -1;
};

// Creates the temporary for Target (mode 0666 less the umask); throws FileStreamError
// ("cannot create a temporary file in <folder>: <reason>").
TExclusiveTemporary CreateExclusiveTemporary(const std::filesystem::path& Target);

// Writes Size bytes to a new temporary for Target and puts it in Target's place: exchanged with
// a file or link that stands there (the old one is then removed), else renamed. Meant for the
// files the program writes anew at will (the report's); a project file goes through its own
// save. On any failure it
// throws FileStreamError naming Target and the reason, and removes its own temporary and
// nothing else: Target, whoever wrote it, stays as it was.
void ReplaceFileWith(const std::filesystem::path& Target, const void* Data, size_t Size);
