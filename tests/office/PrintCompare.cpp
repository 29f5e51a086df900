// For each document given: pages, and pages whose picture matches the office's print of
// them at 72 dpi. A measuring tool beside the tests, for documents a test does not hold.
// With --pictures DIR, both pictures of each page that has the print's size go there as PNG
// (<document><page>-ours.png, <document><page>-print.png).
#include "PrintComparison.h"

#include "output/TPNGObject.h"
#include "platform/Exception.h"
#include "platform/paths/Paths.h"
#include "platform/files/TemporaryFolder.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace paginox;
    auto session = std::make_shared<OfficeSession>(OfficeOptions{});
    std::printf("%-28s %6s %9s %9s %s\n", "document", "pages", "same size", "match", "worst block difference");
    int status = 0;
    std::string picturesFolder;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--pictures" && i + 1 < argc) {
            picturesFolder = argv[++i];
            continue;
        }
        TemporaryFolder folder;
        const std::string stem = ChangeFileExt(ExtractFileName(argv[i]), "");
        const auto keep = [&](int page, const TBitmap& ours, const TBitmap& printed) {
            for (const auto& [bitmap, kind] : {std::pair{&ours, "ours"}, std::pair{&printed, "print"}}) {
                TPNGObject png;
                png.TakePage(*bitmap);
                png.WriteImageFile(picturesFolder + "/" + stem + std::to_string(page) + "-" + kind + ".png");
            }
        };
        try {
            const auto pages = test::CompareWithPrint(session, argv[i], folder.Path(),
                                                      picturesFolder.empty() ? test::PrintedPagePictures{} : keep);
            int sameSize = 0, matching = 0;
            double worst = 0;
            std::string worstPage;
            for (const auto& page : pages) {
                sameSize += page.sameSize ? 1 : 0;
                matching += page.sameSize && page.difference <= test::PrintMatchLimit ? 1 : 0;
                if (page.sameSize && page.difference > worst) {
                    worst = page.difference;
                    worstPage = " (page " + std::to_string(page.page) + ")";
                }
            }
            std::printf("%-28.28s %6zu %9d %9d %.1f%s\n", argv[i], pages.size(), sameSize, matching, worst,
                        worstPage.c_str());
        } catch (const Exception& e) {
            std::printf("%-28.28s failed: %s\n", argv[i], e.Message().c_str());
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}
