#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace paginox::test {

// The probe program (it opens a document and waits to be killed) in a process group of
// its own, once its office has the document open; run through the wrapper command given
// before it, if any. Its standard error up to then is kept; office is -1 when it failed.
struct Probe {
    pid_t process = -1, office = -1;
    std::string profile, errors;
};
Probe StartProbe(const std::string& document, const std::vector<std::string>& wrapper = {});

} // namespace paginox::test
