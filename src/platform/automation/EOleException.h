#pragma once

#include "platform/Exception.h"

namespace paginox {

// What kind of failure a call met, where a caller must tell them apart (COM's error
// code): a server that has stopped, been ended or quit fails every call alike.
enum class OleError { Failed, ServerUnavailable };

// An automation call failed; the message is the server's.
class EOleException final : public Exception {
public:
    explicit EOleException(const std::string& message, OleError error = OleError::Failed)
        : Exception(message), FError(error)
    {
    }
    OleError Error() const { return FError; }

private:
    OleError FError;
};

} // namespace paginox
