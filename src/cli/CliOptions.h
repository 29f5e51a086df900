#pragma once

#include "conversion/ConversionSettings.h"
#include "conversion/OutputFormat.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace paginox {

// One of N parts of the inputs, from 1.
struct CliShard {
    unsigned index = 1;
    unsigned count = 1;
};

struct CliOptions {
    OutputFormat format = OutputFormat::Png;
    std::string scale = DefaultScaleText;
    std::string output;              // the default output folder when not given
    std::vector<std::string> inputs; // files and folders as given
    std::optional<std::chrono::seconds> timeout; // the longest one office call may take
    std::optional<unsigned> jobs;    // documents at once; the number of cores when not given
    std::optional<std::string> filesFrom; // a list of inputs, "-" for standard input
    bool nulSeparated = false;       // the list's entries end in NUL, not a newline
    std::optional<CliShard> shard;
    bool quiet = false;   // no progress and no summary
    bool help = false;
    bool version = false;
};

// A bad option or value; the message says which.
class CliUsageError final : public std::exception {
public:
    explicit CliUsageError(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

// Reads the arguments after the program name. The scale is checked with the
// given decimal separator, as the settings dialog checks it.
CliOptions ParseCliOptions(const std::vector<std::string>& args, const std::string& defaultOutput,
                           const std::string& decimalSeparator);

extern const char* const CliUsage;

} // namespace paginox
