#pragma once

#include <cstdint>

namespace paginox {

// A page's size and margins in points, margins in Word's meaning: each reaches the
// body text, so a header or footer lies inside it.
struct PageMetrics final {
    double leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    double pageWidth = 0, pageHeight = 0;
};

// An office length (1/100 mm) as the whole twips Word stored: the office rounded Word's
// twips to its unit, so the nearest twip undoes that and a half point stays a half point.
int TwipsOf(std::int32_t hundredthsOfMillimetre);

inline double PointsOfTwips(int twips) { return twips / 20.0; }

} // namespace paginox
