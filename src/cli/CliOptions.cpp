#include "cli/CliOptions.h"

#include "conversion/ScaleText.h"

namespace paginox {

const char* const CliUsage =
    "Usage: paginox-convert [--format jpg|png|bmp] [--scale 30..100] [--output DIR] [--timeout SECONDS]\n"
    "                       [--quiet] FILE|FOLDER...\n"
    "Turns word-processor documents (.doc .docx .docm .dot .dotx .dotm) into one image per page.\n"
    "A folder adds the documents directly inside it, in name order. A document that cannot be\n"
    "opened is reported, and the others are still converted.\n"
    "\n"
    "  --format FORMAT  jpg, png or bmp (default png)\n"
    "  --scale PERCENT  the page's size in percent, 30 to 100 (default 100)\n"
    "  --output DIR     where the images go (default ~/Output; made when missing)\n"
    "  --timeout SECONDS  the longest the office may work on one step of a document, however\n"
    "                   busy (default 600); an office that does nothing for 30 s is ended sooner\n"
    "  --quiet          no progress and no summary; failures and errors still show\n"
    "  --help           this text\n"
    "  --version        the program's version\n"
    "\n"
    "Each written image's path is printed on standard output, progress on standard error:\n"
    "on a terminal one line redrawn in place, elsewhere a line for each page.\n"
    "Ctrl+C stops after the page in progress; a second Ctrl+C ends the office at once.\n"
    "Exit status: 0 when every page was written, 1 when something failed, 2 for bad arguments,\n"
    "130 (143) when ended by a second Ctrl+C (SIGTERM).\n";

namespace {

OutputFormat FormatNamed(const std::string& name)
{
    if (name == "jpg" || name == "jpeg")
        return OutputFormat::Jpeg;
    if (name == "png")
        return OutputFormat::Png;
    if (name == "bmp")
        return OutputFormat::Bmp;
    throw CliUsageError("unknown format '" + name + "': use jpg, png or bmp");
}

std::chrono::seconds TimeoutOf(const std::string& value)
{
    // A whole number of seconds, at least one, and small enough for any clock.
    constexpr long long Largest = 1000000000;
    long long seconds = 0;
    for (const char digit : value) {
        if (digit < '0' || digit > '9' || seconds > Largest)
            throw CliUsageError("the timeout '" + value + "' is not a whole number of seconds");
        seconds = seconds * 10 + (digit - '0');
    }
    if (value.empty() || seconds < 1 || seconds > Largest)
        throw CliUsageError("the timeout '" + value + "' must be from 1 to " + std::to_string(Largest) + " seconds");
    return std::chrono::seconds(seconds);
}

// The options that take no value.
bool* FlagNamed(CliOptions& options, const std::string& name)
{
    static const std::pair<const char*, bool CliOptions::*> flags[] = {
        {"--help", &CliOptions::help}, {"-h", &CliOptions::help},
        {"--version", &CliOptions::version}, {"--quiet", &CliOptions::quiet}};
    for (const auto& [flagName, member] : flags)
        if (name == flagName)
            return &(options.*member);
    return nullptr;
}

} // namespace

CliOptions ParseCliOptions(const std::vector<std::string>& args, const std::string& defaultOutput,
                           const std::string& decimalSeparator)
{
    CliOptions options;
    options.output = defaultOutput;
    bool onlyInputs = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (onlyInputs || arg.empty() || arg[0] != '-' || arg == "-") {
            options.inputs.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyInputs = true;
            continue;
        }
        if (bool* flag = FlagNamed(options, arg)) {
            *flag = true;
            continue;
        }
        // --name value or --name=value
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        if (name != "--format" && name != "--scale" && name != "--output" && name != "--timeout")
            throw CliUsageError("unknown option '" + arg + "'");
        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        else
            throw CliUsageError("option '" + name + "' needs a value");

        if (name == "--format") {
            options.format = FormatNamed(value);
        } else if (name == "--scale") {
            try {
                ParseScale(value, decimalSeparator);
            } catch (const std::exception& error) {
                throw CliUsageError(error.what());
            }
            options.scale = value;
        } else if (name == "--timeout") {
            options.timeout = TimeoutOf(value);
        } else {
            if (value.empty())
                throw CliUsageError("option '--output' needs a folder");
            options.output = value;
        }
    }
    if (!options.help && !options.version && options.inputs.empty())
        throw CliUsageError("no documents given");
    return options;
}

} // namespace paginox
