#include "office/PageMetrics.h"

#include <cmath>

namespace paginox {

int TwipsOf(std::int32_t hundredthsOfMillimetre)
{
    // 127 is odd, so a length never lies halfway between two twips.
    return static_cast<int>(std::lround(hundredthsOfMillimetre * 72.0 / 127.0));
}

} // namespace paginox
