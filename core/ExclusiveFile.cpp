#include "ExclusiveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "Stream.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Throw(const fs::path& Target, const std::string& Reason)
{
    throw FileStreamError("cannot write " + Target.string() + ": " + Reason);
}

} // namespace

TExclusiveTemporary CreateExclusiveTemporary(const fs::path& Target)
{
    std::random_device Seed;
    std::mt19937_64 Random(Seed());
    const fs::path Folder = Target.parent_path();
    int LastError = 0;
    for (int Try = 0; Try < 100; ++Try) {
        char Suffix[24];
        std::snprintf(Suffix, sizeof Suffix, ".%016llx.tmp", static_cast<unsigned long long>(Random()));
        const fs::path Candidate = Folder / ("." + Target.filename().string() + Suffix);
        const int Descriptor = ::open(Candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (Descriptor >= 0)
            return {Candidate, Descriptor};
        LastError = errno;
        if (LastError != EEXIST)
            break;
    }
    throw FileStreamError("cannot create a temporary file in " + (Folder.empty() ? fs::path(".") : Folder).string() +
                          ": " + std::strerror(LastError));
}

void ReplaceFileWith(const fs::path& Target, const void* Data, size_t Size)
{
    TExclusiveTemporary Temporary;
    try {
        Temporary = CreateExclusiveTemporary(Target);
    } catch (const FileStreamError& Error) {
        Throw(Target, Error.what());
    }
    auto Fail = [&](const std::string& Reason) {
        if (Temporary.Descriptor >= 0)
            ::close(Temporary.Descriptor);
        std::error_code Ignored;
        fs::remove(Temporary.Path, Ignored);
        Throw(Target, Reason);
    };
    const char* Bytes = static_cast<const char*>(Data);
    size_t Done = 0;
    while (Done < Size) {
        const ssize_t Put = ::write(Temporary.Descriptor, Bytes + Done, Size - Done);
        if (Put < 0 && errno == EINTR)
            continue;
        if (Put <= 0)
            Fail("writing " + Temporary.Path.string() + " stopped after " + std::to_string(Done) + " of " +
                 std::to_string(Size) + " bytes: " + std::strerror(Put < 0 ? errno : ENOSPC));
        Done += static_cast<size_t>(Put);
    }
    const int Closed = ::close(Temporary.Descriptor);
    Temporary.Descriptor = -1;
    if (Closed != 0)
        Fail("cannot close " + Temporary.Path.string() + ": " + std::strerror(errno));
    // A file (or a link) that stands there is exchanged with the temporary, which then takes the
    // old file away: as atomic as a rename over it, but it spares the flush a journaling file
    // system starts for a rename that replaces a file (milliseconds on a busy disk, for files
    // the program writes anew whenever it wants them). Anything else there, and a file system
    // without the exchange, gets the plain rename and its refusal.
    struct stat Existing{};
    if (::lstat(Target.c_str(), &Existing) == 0 && (S_ISREG(Existing.st_mode) || S_ISLNK(Existing.st_mode)) &&
        ::renameat2(AT_FDCWD, Temporary.Path.c_str(), AT_FDCWD, Target.c_str(), RENAME_EXCHANGE) == 0) {
        // The old file goes; should it stay, it is a hidden temporary beside a complete target.
        ::unlink(Temporary.Path.c_str());
        return;
    }
    std::error_code Code;
    fs::rename(Temporary.Path, Target, Code);
    if (Code)
        Fail("cannot rename " + Temporary.Path.string() + " over it: " + Code.message());
}
