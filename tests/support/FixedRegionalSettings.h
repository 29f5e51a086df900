/*
 * Supplies regional settings from values the test stores: Format and UtcOffsetNow return whatever
 * the constructor or a setter last set. A test can therefore change the format or the offset
 * between calls, independent of the system's locale or clock.
 */
#pragma once

#include "platform/regional/RegionalSettings.h"

#include <cstdint>
#include <utility>

namespace paginox::test {

// Regional settings and a clock offset that the test chooses.
class FixedRegionalSettings final : public RegionalSettings {
public:
    // By default it uses default-constructed format settings and a zero offset.
    explicit FixedRegionalSettings(FormatSettings format = {}, std::int64_t utcOffset = 0)
        : FFormat(std::move(format)), FUtcOffset(utcOffset) {}
    FormatSettings Format() const override { return FFormat; }
    std::int64_t UtcOffsetNow() const override { return FUtcOffset; }
    void SetFormat(FormatSettings format) { FFormat = std::move(format); }
    void SetUtcOffset(std::int64_t utcOffset) { FUtcOffset = utcOffset; }

private:
    FormatSettings FFormat;
    std::int64_t FUtcOffset;
};

} // namespace paginox::test
