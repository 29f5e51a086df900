/*
 * Builds the default output folder: the home folder, with a trailing delimiter ensured, followed
 * by Output.
 */
#include "conversion/ConversionSettings.h"

#include "platform/files/HomeFolder.h"
#include "platform/paths/Paths.h"

namespace paginox {

std::string DefaultOutputFolder()
{
    return IncludeTrailingPathDelimiter(HomeFolder()) + "Output";
}

} // namespace paginox
