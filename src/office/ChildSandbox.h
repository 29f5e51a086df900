#pragma once

#include <cstdint>
#include <sys/resource.h>

namespace paginox {

// What the office's process does to itself between fork and exec. Everything is
// prepared in the parent: the child of a process with threads may make only
// async-signal-safe calls.
class ChildSandbox final {
public:
    // withoutNetwork: namespaces of its own; dataLimit: bytes its data may take (0: no limit).
    ChildSandbox(bool withoutNetwork, std::uint64_t dataLimit);

    enum class Outcome { Entered, Refused, Unmapped };
    struct Result {
        Outcome outcome;
        int error; // errno of the refused call
    };

    // In the child. The data limit first: it holds whatever else the kernel refuses.
    // Then a network namespace of its own, so that no loader of a hostile document
    // reaches any host, even one a setting missed. Where we may not make one directly
    // (an ordinary user), it goes inside a user namespace of its own that maps our ids to
    // themselves: the pipe to us is named after our user id. Refused: the kernel allows
    // no namespace, and the office may run without. Unmapped: we are in a user namespace
    // as nobody, where the office cannot work.
    Result Enter() const noexcept;

private:
    Result EnterNamespaces() const noexcept;

    bool FWithoutNetwork;
    rlimit FDataLimit{RLIM_INFINITY, RLIM_INFINITY};
    char FUidMap[32];
    char FGidMap[32];
};

} // namespace paginox
