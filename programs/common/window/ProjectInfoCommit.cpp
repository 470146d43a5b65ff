#include "ProjectInfoCommit.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "ExclusiveFile.h"
#include "Stream.h"

namespace ui {

namespace fs = std::filesystem;

TProjectInfoCommit CommitProjectInfo(const TProjectInfo& Old, const TProjectInfoEdits& Edits, const fs::path& NotesDir)
{
    TProjectInfoCommit Result;
    TProjectInfo& Info = Result.Info;
    Info = Old;
    Info.LogoExist = Edits.LogoTicked;

    if (Edits.LogoTicked && !Edits.Picked.empty())
    {
        // The fixed name "Logo" keeps every pick off "Note.html" and the drawings.
        const std::string Name = LogoFileName(Edits.Picked);
        const fs::path Target = NotesDir / Name;
        std::error_code Error;
        auto Fail = [&](const std::error_code& Code) {
            TProjectInfoCommit Failure;
            Failure.Info = Old;
            Failure.Failed = true;
            Failure.FailedPath = Edits.Picked.string();
            Failure.Reason = Code.message();
            return Failure;
        };
        if (!fs::is_regular_file(Edits.Picked, Error))
            return Fail(Error ? Error : std::make_error_code(std::errc::no_such_file_or_directory));
        fs::create_directories(NotesDir, Error);
        if (Error)
            return Fail(Error);
        std::error_code Same;
        if (!fs::equivalent(Edits.Picked, Target, Same))
        {
            // Through a temporary of its own, as every file of the report folder: a link
            // planted at the logo's name is replaced, never written through.
            std::ifstream In(Edits.Picked, std::ios::binary);
            const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
            if (!In.good() && !In.eof())
                return Fail(std::make_error_code(std::errc::io_error));
            try {
                ReplaceFileWith(Target, Bytes.data(), Bytes.size());
            } catch (const FileStreamError& Failure) {
                TProjectInfoCommit Refused = Fail(std::make_error_code(std::errc::io_error));
                Refused.Reason = Failure.what();
                return Refused;
            }
            Result.Copied = true;
        }
        Info.Logo = Name;
    }
    else if (Edits.LogoTicked && Info.Logo.empty())
    {
        // A tick with no picture to show is no logo.
        Info.LogoExist = false;
    }

    Info.Office = Edits.Office;
    Info.Investor = Edits.Investor;
    Info.ProjectName = Edits.ProjectName;
    Info.Designer = Edits.Designer;
    Info.Verified = Edits.Verified;
    return Result;
}

} // namespace ui
