#include "app/CommandLineDocuments.h"

#include "doclist/DocumentListView.h"

#include <filesystem>

namespace paginox {

void AddCommandLineDocuments(DocumentListView& list, const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        // The run hands the office full paths; names stay bytes.
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(argument, error);
        if (!argument.empty() && !error)
            list.AddDocumentFile(path.lexically_normal().string());
    }
}

} // namespace paginox
