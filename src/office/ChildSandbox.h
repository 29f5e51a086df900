#pragma once

namespace paginox {

// What the office's process does to itself between fork and exec. Everything is
// prepared in the parent: the child of a process with threads may make only
// async-signal-safe calls.
class ChildSandbox final {
public:
    ChildSandbox();

    enum class Outcome { Entered, Refused, Unmapped };
    struct Result {
        Outcome outcome;
        int error; // errno of the refused call
    };

    // In the child: a network namespace of its own, so that no loader of a hostile
    // document reaches any host, even one a setting missed. Where we may not make one
    // directly (an ordinary user), it goes inside a user namespace of its own that maps
    // our ids to themselves: the pipe to us is named after our user id. Refused: the
    // kernel allows no namespace, and the office may run without. Unmapped: we are in a
    // user namespace as nobody, where the office cannot work.
    Result EnterNamespaces() const noexcept;

private:
    char FUidMap[32];
    char FGidMap[32];
};

} // namespace paginox
