#pragma once

#include <string>
#include <string_view>

namespace paginox {

// Text that holds file names, made fit to show: valid UTF-8 stays as it is, a byte
// that is not part of valid UTF-8 and a control character (which a terminal would
// obey; line breaks and tabs excepted) each become U+FFFD. For display only: the
// name itself stays bytes.
std::string DisplayText(std::string_view bytes);

// A name shown on one line: as DisplayText, and a line break or tab in it becomes
// U+FFFD too, so that it cannot pass for a line of its own.
std::string DisplayName(std::string_view bytes);

} // namespace paginox
