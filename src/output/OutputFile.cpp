/*
 * Writes a file by creating a randomly named temporary file in the target's folder, locked
 * exclusively, and renaming it over the target only when Close succeeds. The folder is opened once
 * and both names are looked up through that descriptor, so the temporary file and the target stay
 * in the same folder even if the path's folders are renamed meanwhile. A plain file already at the
 * name is opened for writing and locked until after the rename. Discard, run on each failure and
 * by the destructor, closes and unlinks the temporary file.
 */
#include "output/OutputFile.h"

#include "output/OutputErrors.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace paginox {

namespace {

std::string SystemText(int error)
{
    return std::strerror(error);
}

// Page names end in a number and an image extension, so this is never one of them.
std::string TemporaryName()
{
    std::random_device random;
    char name[40];
    // Two 32-bit random values as 16 hex digits; the leading dot hides the file from plain
    // listings.
    std::snprintf(name, sizeof name, ".paginox-%08x%08x.tmp", random(), random());
    return name;
}

} // namespace

OutputFile::Descriptor& OutputFile::Descriptor::operator=(Descriptor&& other) noexcept
{
    // The descriptor held before is closed first, and other is left at -1 so its destructor closes
    // nothing.
    Reset();
    FValue = std::exchange(other.FValue, -1);
    return *this;
}

int OutputFile::Descriptor::Reset()
{
    const int value = std::exchange(FValue, -1);
    // Returns close's result; an empty descriptor reports 0.
    return value >= 0 ? ::close(value) : 0;
}

OutputFile::OutputFile(const std::string& path) : FPath(path)
{
    const auto fail = [&](int error) { throw EFCreateError(path, SystemText(error)); };
    const size_t slash = path.rfind('/');
    // "out/p1.png" gives folder "out" and name "p1.png"; "p1.png" gives folder "."; "/p1.png"
    // gives folder "/".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    FName = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in a slash, or naming . or .., has no file name: an empty path reports ENOENT,
    // the others EISDIR.
    if (FName.empty() || FName == "." || FName == "..")
        fail(path.empty() ? ENOENT : EISDIR);

    // O_PATH opens the folder only as a place to look names up, without reading it.
    FFolder = Descriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (FFolder.Get() < 0)
        fail(errno);

    // What stands at the name is looked at, never opened unless it is a plain file:
    // a link is not followed and a pipe or device cannot block us.
    struct stat existing {};
    if (::fstatat(FFolder.Get(), FName.c_str(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            fail(errno);
    } else if (S_ISDIR(existing.st_mode)) {
        fail(EISDIR);
    } else if (S_ISREG(existing.st_mode)) {
        // Opened for writing, as a replaced file would be: a file we may not write is
        // not ours to replace, and one that another writer holds is left alone.
        FPrevious = Descriptor(::openat(FFolder.Get(), FName.c_str(),
                                        O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        // ENOENT and ELOOP mean the file went, or became a link, after fstatat; it is then
        // replaced without being locked.
        if (FPrevious.Get() < 0 && errno != ENOENT && errno != ELOOP)
            fail(errno);
        // LOCK_NB makes a file that another writer has locked fail at once instead of waiting.
        if (FPrevious.Get() >= 0 && ::flock(FPrevious.Get(), LOCK_EX | LOCK_NB) != 0)
            fail(errno);
    }

    // Up to 100 names are tried; only EEXIST, a name already taken, leads to another try, and any
    // other error ends the loop at once.
    for (int attempt = 0; attempt < 100 && FFile.Get() < 0; ++attempt) {
        FTemporaryName = TemporaryName();
        FFile = Descriptor(::openat(FFolder.Get(), FTemporaryName.c_str(),
                                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (FFile.Get() < 0 && errno != EEXIST) {
            // The name is cleared before failing so that Discard never unlinks a file that is not
            // ours.
            FTemporaryName.clear();
            fail(errno);
        }
    }
    if (FFile.Get() < 0) {
        FTemporaryName.clear();
        fail(EEXIST);
    }
    if (::flock(FFile.Get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        // Discard removes the new file before the lock error is thrown.
        Discard();
        fail(error);
    }
}

OutputFile::~OutputFile()
{
    Discard();
}

void OutputFile::Discard() noexcept
{
    // The file is closed before it is unlinked; FFolder stays open for the unlink.
    FFile.Reset();
    if (!FTemporaryName.empty())
        ::unlinkat(FFolder.Get(), FTemporaryName.c_str(), 0);
    FTemporaryName.clear();
}

void OutputFile::Write(std::span<const uint8_t> bytes)
{
    const std::span<const uint8_t> pieces[] = {bytes};
    WriteGathered(pieces);
}

void OutputFile::WriteGathered(std::span<const std::span<const uint8_t>> pieces)
{
    std::vector<iovec> vectors;
    vectors.reserve(pieces.size());
    for (const auto& piece : pieces)
        if (!piece.empty())
            vectors.push_back({const_cast<uint8_t*>(piece.data()), piece.size()});

    // next indexes the first piece not yet fully written.
    size_t next = 0;
    while (next < vectors.size()) {
        // At most IOV_MAX pieces go in one call; the loop sends the rest.
        const int count = static_cast<int>(std::min<size_t>(vectors.size() - next, IOV_MAX));
        const ssize_t written = ::writev(FFile.Get(), vectors.data() + next, count);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero bytes written while pieces remain counts as a failure, so the loop cannot spin.
        if (written <= 0)
            throw EWriteError();
        // A short write: skip what was taken and offer the rest again.
        size_t taken = static_cast<size_t>(written);
        // Pieces of 8, 100 and 4 bytes with 50 written skip the first and leave 58 bytes of the
        // second, now starting 42 bytes in.
        while (next < vectors.size() && taken >= vectors[next].iov_len)
            taken -= vectors[next++].iov_len;
        if (taken > 0) {
            vectors[next].iov_base = static_cast<uint8_t*>(vectors[next].iov_base) + taken;
            vectors[next].iov_len -= taken;
        }
    }
}

void OutputFile::Close()
{
    // A file already named or discarded has nothing to close, so a second Close does nothing.
    if (FTemporaryName.empty())
        return;
    // EINTR from close is not taken as lost data, and the rename goes ahead.
    if (FFile.Reset() != 0 && errno != EINTR) {
        Discard();
        throw EWriteError();
    }
    // renameat replaces whatever stands at the name in one step, so a reader sees either the old
    // file or the complete new one.
    if (::renameat(FFolder.Get(), FTemporaryName.c_str(), FFolder.Get(), FName.c_str()) != 0) {
        const int error = errno;
        Discard();
        throw EFCreateError(FPath, SystemText(error));
    }
    FTemporaryName.clear();
    // The old file's lock is released only after its name has been taken over.
    FPrevious.Reset();
}

} // namespace paginox
