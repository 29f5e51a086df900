#include "support/CorpusPage.h"
#include "support/OutputTestSupport.h"
#include "output/OutputErrors.h"
#include "output/TJPEGImage.h"
#include "output/TPNGObject.h"
#include "output/TPageBitmap.h"
#include "platform/files/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace paginox::test {
namespace {

struct HolderKind {
    std::string name, extension;
    std::function<std::unique_ptr<TGraphic>()> make;
};

std::string NameOf(const ::testing::TestParamInfo<HolderKind>& info)
{
    return info.param.name;
}

// While it lives, this process may write no byte to any file: a full disk of its own.
// (/dev/full would do, but the holders lock what they write, and tests running side by
// side would find the one /dev/full locked by each other.)
class NoRoomForBytes final {
public:
    NoRoomForBytes() : FSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &FLimit);
        rlimit none = FLimit;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForBytes()
    {
        setrlimit(RLIMIT_FSIZE, &FLimit);
        std::signal(SIGXFSZ, FSignal);
    }
    NoRoomForBytes(const NoRoomForBytes&) = delete;
    NoRoomForBytes& operator=(const NoRoomForBytes&) = delete;

private:
    rlimit FLimit{};
    void (*FSignal)(int);
};

// A small tmpfs of the test's own, mounted in a child's private mount namespace and
// reached through /proc/<child>/root, so that nothing is mounted where others see it.
class SmallFileSystem final {
public:
    explicit SmallFileSystem(const std::string& size)
    {
        int ready[2], hold[2];
        if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(hold, O_CLOEXEC) != 0)
            return;
        const std::string options = "size=" + size;
        FChild = ::fork();
        if (FChild == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            const char status = ::unshare(CLONE_NEWNS) == 0 &&
                                        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                        ::mount("tmpfs", FMountPoint.Path().c_str(), "tmpfs", 0, options.c_str()) == 0
                                    ? 'y'
                                    : 'n';
            if (::write(ready[1], &status, 1) == 1) {
                char ignored;
                while (::read(hold[0], &ignored, 1) > 0) {
                }
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        FHold = hold[1];
        char status = 'n';
        if (FChild > 0 && ::read(ready[0], &status, 1) == 1 && status == 'y')
            FPath = "/proc/" + std::to_string(FChild) + "/root" + FMountPoint.Path();
        ::close(ready[0]);
    }
    ~SmallFileSystem()
    {
        ::close(FHold); // the child ends, and its namespace with the mount
        if (FChild > 0)
            ::waitpid(FChild, nullptr, 0);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty where the system allows no mount namespace or tmpfs.
    const std::string& Path() const { return FPath; }

private:
    TemporaryFolder FMountPoint;
    pid_t FChild = -1;
    int FHold = -1;
    std::string FPath;
};

// Names in a folder, sorted: what a write left behind.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Text(const std::string& path)
{
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

class EveryHolder : public ::testing::TestWithParam<HolderKind> {
protected:
    std::unique_ptr<TGraphic> HolderWithPage() const
    {
        auto holder = GetParam().make();
        holder->TakePage(PatternPage(45, 31));
        return holder;
    }
    std::string File(const std::string& stem) const { return FFolder.Entry(stem + GetParam().extension); }

    TemporaryFolder FFolder;
};

TEST_P(EveryHolder, TwoWritesAreIdentical)
{
    const auto holder = HolderWithPage();
    holder->WriteImageFile(File("a"));
    holder->WriteImageFile(File("b"));
    EXPECT_FALSE(ReadBytes(File("a")).empty());
    EXPECT_EQ(ReadBytes(File("a")), ReadBytes(File("b")));
}

TEST_P(EveryHolder, AnExistingFileIsReplacedNotAppendedTo)
{
    const auto holder = HolderWithPage();
    holder->WriteImageFile(File("fresh"));
    {
        std::ofstream old(File("old"), std::ios::binary);
        old << std::string(1 << 20, 'x');
    }
    holder->WriteImageFile(File("old"));
    EXPECT_EQ(ReadBytes(File("old")), ReadBytes(File("fresh")));
}

struct BadPath {
    std::string relative, reason;
};

// The file cannot be made: EFCreateError with the path and the system's text, no
// file left behind, nothing left open, and the holder still has its page.
TEST_P(EveryHolder, AnUncreatableFileRaisesEFCreateError)
{
    const auto holder = HolderWithPage();
    holder->WriteImageFile(File("before"));
    std::ofstream(FFolder.Entry("plain")) << "a file, not a folder";
    std::filesystem::create_directory(File("folder"));
    const auto entries = Entries(FFolder.Path());
    const int descriptors = OpenDescriptorCount();
    for (const BadPath& bad : {BadPath{"missing/page", std::strerror(ENOENT)}, BadPath{"plain/page", std::strerror(ENOTDIR)},
                               BadPath{"folder", std::strerror(EISDIR)}}) {
        const std::string path = FFolder.Entry(bad.relative + GetParam().extension);
        try {
            holder->WriteImageFile(path);
            ADD_FAILURE() << "no error for " << path;
        } catch (const EFCreateError& error) {
            EXPECT_EQ(error.Message(), "Cannot create file \"" + path + "\". " + bad.reason);
        }
        EXPECT_FALSE(std::filesystem::is_regular_file(path));
    }
    EXPECT_TRUE(std::filesystem::is_empty(File("folder")));
    EXPECT_EQ(Entries(FFolder.Path()), entries);
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    holder->WriteImageFile(File("after"));
    EXPECT_EQ(ReadBytes(File("after")), ReadBytes(File("before")));
}

// A disk that takes no bytes: EWriteError, the file closed, the page kept, and the
// earlier file at the name whole, with nothing of the failed write beside it.
TEST_P(EveryHolder, AShortWriteRaisesEWriteErrorAndKeepsTheEarlierFile)
{
    const auto holder = HolderWithPage();
    std::ofstream(File("page")) << "an earlier page";
    const int descriptors = OpenDescriptorCount();
    try {
        const NoRoomForBytes full;
        holder->WriteImageFile(File("page"));
        ADD_FAILURE() << "no error";
    } catch (const EWriteError& error) {
        EXPECT_EQ(error.Message(), "Stream write error");
    }
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    EXPECT_EQ(Text(File("page")), "an earlier page");
    EXPECT_EQ(Entries(FFolder.Path()), std::vector<std::string>{"page" + GetParam().extension});
    holder->WriteImageFile(File("after"));
    EXPECT_FALSE(ReadBytes(File("after")).empty());
}

// A real full disk: the write fails with ENOSPC part way, the earlier file stays.
TEST_P(EveryHolder, AFullDiskKeepsTheEarlierFile)
{
    const SmallFileSystem disk("64k");
    if (disk.Path().empty())
        GTEST_SKIP() << "no private mount namespace with a tmpfs here (needs root)";
    const std::string path = disk.Path() + "/page" + GetParam().extension;
    std::ofstream(path) << "an earlier page";
    {
        std::ofstream filler(disk.Path() + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
    }
    const auto holder = HolderWithPage();
    EXPECT_THROW(holder->WriteImageFile(path), EWriteError);
    EXPECT_EQ(Text(path), "an earlier page");
    EXPECT_EQ(Entries(disk.Path()), (std::vector<std::string>{"filler", "page" + GetParam().extension}));
}

// A link planted at the name is replaced by the image; what it points at, a file
// of someone's or a name where a file would be made, is not touched.
TEST_P(EveryHolder, ALinkAtTheNameIsReplacedNotWrittenThrough)
{
    const auto holder = HolderWithPage();
    holder->WriteImageFile(File("fresh"));
    std::ofstream(FFolder.Entry("victim")) << "the user's own file";
    for (const std::string target : {"victim", "not-yet"}) {
        const std::string path = File("link-to-" + target);
        std::filesystem::create_symlink(FFolder.Entry(target), path);
        holder->WriteImageFile(path);
        EXPECT_FALSE(std::filesystem::is_symlink(path)) << target;
        EXPECT_EQ(ReadBytes(path), ReadBytes(File("fresh"))) << target;
    }
    EXPECT_EQ(Text(FFolder.Entry("victim")), "the user's own file");
    EXPECT_FALSE(std::filesystem::exists(FFolder.Entry("not-yet")));
}

// A named pipe at the name neither swallows the image nor blocks the writer.
TEST_P(EveryHolder, APipeAtTheNameIsReplacedWithoutBlocking)
{
    const auto holder = HolderWithPage();
    holder->WriteImageFile(File("fresh"));
    ASSERT_EQ(::mkfifo(File("pipe").c_str(), 0666), 0);
    holder->WriteImageFile(File("pipe"));
    EXPECT_TRUE(std::filesystem::is_regular_file(File("pipe")));
    EXPECT_EQ(ReadBytes(File("pipe")), ReadBytes(File("fresh")));
}

// The file gets what a newly created file would: 0666 less the umask.
TEST_P(EveryHolder, TheFileHasTheModeOfANewFile)
{
    const auto holder = HolderWithPage();
    std::ofstream(File("page")) << "an earlier page";
    ::chmod(File("page").c_str(), 0600);
    const mode_t umask = ::umask(027);
    holder->WriteImageFile(File("page"));
    ::umask(umask);
    struct stat written {};
    ASSERT_EQ(::stat(File("page").c_str(), &written), 0);
    EXPECT_EQ(written.st_mode & 07777, 0640u);
}

// While another writer holds the file it is neither truncated nor written.
TEST_P(EveryHolder, AFileInUseIsLeftAlone)
{
    const auto holder = HolderWithPage();
    const std::string path = File("busy");
    std::ofstream(path) << "someone else's";
    const int other = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);
    try {
        holder->WriteImageFile(path);
        ADD_FAILURE() << "no error";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.Message(), "Cannot create file \"" + path + "\". " + std::strerror(EWOULDBLOCK));
    }
    ::close(other);
    EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{'s', 'o', 'm', 'e', 'o', 'n', 'e', ' ', 'e', 'l', 's', 'e', '\'', 's'}));
    holder->WriteImageFile(path);
    EXPECT_GT(ReadBytes(path).size(), 14u);
}

// The caller drops its page right after TakePage; the holder must not need it.
TEST_P(EveryHolder, KeepsThePageAfterTheCallerDropsIt)
{
    auto holder = GetParam().make();
    auto reference = GetParam().make();
    {
        TBitmap page = PatternPage(20, 10);
        holder->TakePage(page);
        reference->TakePage(PatternPage(20, 10));
        page.SetPixel(0, 0, {1, 2, 3}); // the caller reuses its bitmap
    }
    holder->WriteImageFile(File("held"));
    reference->WriteImageFile(File("reference"));
    EXPECT_EQ(ReadBytes(File("held")), ReadBytes(File("reference")));
}

INSTANTIATE_TEST_SUITE_P(Holders, EveryHolder,
                         ::testing::Values(HolderKind{"Jpeg", ".jpg", [] { return std::make_unique<TJPEGImage>(); }},
                                           HolderKind{"Png", ".png", [] { return std::make_unique<TPNGObject>(); }},
                                           HolderKind{"Bmp", ".bmp", [] { return std::make_unique<TPageBitmap>(); }}),
                         NameOf);

TEST(PageSharing, JpegAndBitmapHoldersShareThePixels)
{
    const TBitmap page = PatternPage(300, 200);
    TJPEGImage jpeg;
    TPageBitmap bmp;
    jpeg.TakePage(page);
    bmp.TakePage(page);
    EXPECT_TRUE(jpeg.Page().SharesPixelsWith(page));
    EXPECT_TRUE(bmp.Page().SharesPixelsWith(page));
}

// Pages drawn by the office engine, written in all three formats: the BMP and PNG
// give back the page exactly (BMP bottom-up, PNG top-down), the JPEG nearly.
class CorpusPageFiles : public ::testing::TestWithParam<std::pair<std::string, int>> {};

TEST_P(CorpusPageFiles, ShowTheSameColoursInEveryFormat)
{
    const TBitmap page = ComposedCorpusPage(GetParam().first, GetParam().second);
    ASSERT_EQ(page.Width(), 739);
    ASSERT_EQ(page.Height(), 986);
    TemporaryFolder folder;
    TJPEGImage jpeg;
    TPageBitmap bmp;
    TPNGObject png;
    bmp.TakePage(page);
    jpeg.TakePage(page);
    png.TakePage(page);
    jpeg.WriteImageFile(folder.Entry("p.jpg"));
    png.WriteImageFile(folder.Entry("p.png"));
    bmp.WriteImageFile(folder.Entry("p.bmp"));

    const DecodedImage fromPng = DecodePng(ReadBytes(folder.Entry("p.png")));
    const DecodedImage fromJpeg = DecodeJpeg(ReadBytes(folder.Entry("p.jpg")));
    const auto bmpFile = ReadBytes(folder.Entry("p.bmp"));
    ASSERT_EQ(bmpFile.size(), 54u + 739u * 4 * 986);
    ASSERT_EQ(fromJpeg.width, 739);
    ASSERT_EQ(fromJpeg.height, 986);
    int pngWrong = 0, bmpWrong = 0;
    double jpegError = 0;
    for (int y = 0; y < 986; ++y)
        for (int x = 0; x < 739; ++x) {
            const Rgb expected = page.Pixel(x, y);
            pngWrong += fromPng.At(x, y) != expected;
            const uint8_t* p = &bmpFile[54 + (static_cast<size_t>(985 - y) * 739 + x) * 4];
            bmpWrong += Rgb{p[2], p[1], p[0]} != expected;
            const Rgb j = fromJpeg.At(x, y);
            jpegError += std::abs(j.red - expected.red) + std::abs(j.green - expected.green) +
                         std::abs(j.blue - expected.blue);
        }
    EXPECT_EQ(pngWrong, 0);
    EXPECT_EQ(bmpWrong, 0);
    EXPECT_LT(jpegError / (3.0 * 739 * 986), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusPageFiles,
                         ::testing::Values(std::pair{std::string("Bug51170.docx"), 0},
                                           std::pair{std::string("testPictures.doc"), 0}));

} // namespace
} // namespace paginox::test
