/*
 * Reads the scale percentage with the given decimal separator and applies it to one side of a
 * page, raising EConvertError when the text is out of range or the scaled side does not fit an
 * int.
 */
#include "conversion/ScaleText.h"

#include "conversion/ConversionSettings.h"
#include "platform/Exception.h"
#include "platform/regional/DecimalText.h"

#include <cmath>
#include <limits>

namespace paginox {

long double ParseScale(const std::string& text, const std::string& decimalSeparator)
{
    const long double scale = StrToFloat(text, decimalSeparator);
    // Checked here too: the text may have been typed after the dialog checked it.
    if (!(scale >= MinimumScale && scale <= MaximumScale))
        throw EConvertError("The scale '" + text + "' is not a number from " + std::to_string(MinimumScale) + " to " +
                            std::to_string(MaximumScale));
    return scale;
}

int ScaledSize(long double scale, int size)
{
    // The scale is a percentage rounded in the current rounding mode, ties to even by default:
    // scale 150 and size 333 give 499.5, which becomes 500.
    const long double rounded = std::nearbyintl(scale / 100.0L * size);
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw EConvertError("Invalid floating point operation");
    return static_cast<int>(rounded);
}

} // namespace paginox
