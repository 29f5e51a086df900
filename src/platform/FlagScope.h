#pragma once

namespace paginox {

// Sets a flag for as long as the scope lasts, and clears it however the scope ends.
class FlagScope final {
public:
    explicit FlagScope(bool& flag) : FFlag(flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace paginox
