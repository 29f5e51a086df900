#include "office/OfficeOptions.h"

namespace paginox {

std::string OfficeProgramFolder()
{
    return PAGINOX_OFFICE_PROGRAM_DIR;
}

} // namespace paginox
