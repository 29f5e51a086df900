/*
 * Turns the command-line arguments into CliOptions, checking each value as it is read and throwing
 * CliUsageError with a message that names the bad argument. ParseCliOptions walks the arguments
 * once from the left. Bare words become inputs, and flags set their bool through a table of member
 * pointers. Valued options go to small checkers that each return the converted value or throw. A
 * later valued option overwrites an earlier one of the same name, while inputs accumulate in
 * order.
 */
#include "cli/CliOptions.h"

#include "conversion/ScaleText.h"

#include <set>

namespace paginox {

// The option names and ranges named here must match the checks below, and the exit statuses must
// match those main returns.
const char* const CliUsage =
    "Usage: paginox-convert [--format jpg|png|bmp] [--scale 30..100] [--output DIR] [--timeout SECONDS]\n"
    "                       [--jobs N] [--files-from LIST [-0]] [--shard K/N] [--quiet] FILE|FOLDER...\n"
    "Turns word-processor documents (.doc .docx .docm .dot .dotx .dotm) into one image per page.\n"
    "A folder adds the documents directly inside it, in name order. A document that cannot be\n"
    "opened is reported, and the others are still converted.\n"
    "\n"
    "  --format FORMAT  jpg, png or bmp (default png)\n"
    "  --scale PERCENT  the page's size in percent, 30 to 100 (default 100)\n"
    "  --output DIR     where the images go (default ~/Output; made when missing)\n"
    "  --timeout SECONDS  the longest the office may work on one step of a document, however\n"
    "                   busy (default 600); an office that does nothing for 30 s is ended sooner\n"
    "  --jobs N         convert N documents at once, each with an office of its own (default:\n"
    "                   the number of processors)\n"
    "  --files-from LIST  read more files and folders from LIST, one a line ('-': standard input)\n"
    "  -0, --null       the entries of LIST end in a NUL character instead of a newline\n"
    "  --shard K/N      convert only part K of N (K from 1 to N): the documents are shared out\n"
    "                   among the N parts by their names as given, the same way in every run\n"
    "  --quiet          no progress and no summary; failures and errors still show\n"
    "  --help           this text\n"
    "  --version        the program's version\n"
    "\n"
    "Each written image's path is printed on standard output, progress on standard error:\n"
    "on a terminal one line redrawn in place, elsewhere a line for each page, named by its document.\n"
    "Ctrl+C stops after the page in progress; a second Ctrl+C ends the offices at once.\n"
    "Exit status: 0 when every page was written, 1 when something failed, 2 for bad arguments,\n"
    "130 (143) when ended by a second Ctrl+C (SIGTERM).\n";

namespace {

// Names are matched exactly, so 'PNG' is refused; 'jpeg' is a second spelling of jpg.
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

// Digits only, at most largest; CliUsageError otherwise.
unsigned WholeNumber(const std::string& value, unsigned largest)
{
    // The bound is checked after each digit, so the number never grows past ten times largest plus
    // nine and cannot wrap. With largest 256, '300' stops at 300 on its third digit. A sign or
    // space is not a digit, so '-1' and ' 5' are refused. An empty text passes the loop untouched
    // and is caught after it.
    unsigned long long number = 0;
    for (const char digit : value) {
        if (digit < '0' || digit > '9')
            throw CliUsageError("'" + value + "' is not a whole number");
        number = number * 10 + static_cast<unsigned>(digit - '0');
        if (number > largest)
            throw CliUsageError("'" + value + "' is more than " + std::to_string(largest));
    }
    if (value.empty())
        throw CliUsageError("a number is missing");
    return static_cast<unsigned>(number);
}

std::chrono::seconds TimeoutOf(const std::string& value)
{
    // A whole number of seconds, at least one, and small enough for any clock.
    constexpr unsigned Largest = 1000000000;
    unsigned seconds = 0;
    try {
        seconds = WholeNumber(value, Largest);
    } catch (const CliUsageError&) {
        throw CliUsageError("the timeout '" + value + "' is not a whole number of seconds from 1 to " +
                            std::to_string(Largest));
    }
    // '0' and '000' pass WholeNumber as zero and are refused only here.
    if (seconds < 1)
        throw CliUsageError("the timeout '" + value + "' must be from 1 to " + std::to_string(Largest) + " seconds");
    return std::chrono::seconds(seconds);
}

// The options that take no value.
bool* FlagNamed(CliOptions& options, const std::string& name)
{
    // Flags are matched only by their exact name and are checked before the valued options, so
    // '--quiet=yes' is not a flag and ends as an unknown option.
    static const std::pair<const char*, bool CliOptions::*> flags[] = {
        {"--help", &CliOptions::help}, {"-h", &CliOptions::help},
        {"--version", &CliOptions::version}, {"--quiet", &CliOptions::quiet},
        {"-0", &CliOptions::nulSeparated}, {"--null", &CliOptions::nulSeparated}};
    for (const auto& [flagName, member] : flags)
        if (name == flagName)
            return &(options.*member);
    return nullptr;
}

unsigned JobsOf(const std::string& value)
{
    // More offices than this would only wait for each other on any machine we know.
    constexpr unsigned Most = 256;
    // Every way the value can be wrong gets this one message with the range: '0', '300' and 'x'
    // all end here, because the catch below drops WholeNumber's own text.
    const auto bad = [&] { return CliUsageError("the number of jobs '" + value + "' must be from 1 to " + std::to_string(Most)); };
    try {
        if (const unsigned jobs = WholeNumber(value, Most); jobs >= 1)
            return jobs;
    } catch (const CliUsageError&) {
    }
    throw bad();
}

CliShard ShardOf(const std::string& value)
{
    const size_t slash = value.find('/');
    // Each side is capped at a million by WholeNumber, then K is checked against N. '2/5' gives
    // part 2 of 5, while '0/5', '6/5', '1/0', '/5' and '3' all fail. The bad() thrown inside the
    // try is caught by its own catch and thrown again with the same message.
    const auto bad = [&] { return CliUsageError("the shard '" + value + "' is not K/N with K from 1 to N"); };
    if (slash == std::string::npos)
        throw bad();
    try {
        const CliShard shard{WholeNumber(value.substr(0, slash), 1000000), WholeNumber(value.substr(slash + 1), 1000000)};
        if (shard.index < 1 || shard.index > shard.count)
            throw bad();
        return shard;
    } catch (const CliUsageError&) {
        throw bad();
    }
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
        // A lone '-' and an empty argument count as inputs, and after '--' every argument does,
        // even '--quiet'.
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
        // Without '=', find gives npos and substr keeps the whole argument as the name; '--jobs=4'
        // gives the name '--jobs' and the value '4'.
        const std::string name = arg.substr(0, equals);
        static const std::set<std::string> valued = {"--format", "--scale",      "--output",
                                                     "--timeout", "--files-from", "--jobs", "--shard"};
        if (!valued.contains(name))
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
                // The text is only checked here; the text as typed, not a parsed number, is what
                // gets stored. The check's message is rethrown as a usage error so main exits with
                // status 2.
                ParseScale(value, decimalSeparator);
            } catch (const std::exception& error) {
                throw CliUsageError(error.what());
            }
            options.scale = value;
        } else if (name == "--timeout") {
            options.timeout = TimeoutOf(value);
        } else if (name == "--jobs") {
            options.jobs = JobsOf(value);
        } else if (name == "--shard") {
            options.shard = ShardOf(value);
        } else if (name == "--files-from") {
            if (value.empty())
                throw CliUsageError("option '--files-from' needs a file, or '-' for standard input");
            options.filesFrom = value;
        } else {
            if (value.empty())
                throw CliUsageError("option '--output' needs a folder");
            options.output = value;
        }
    }
    // --help or --version alone needs no documents, and a --files-from list counts as given even
    // if it later proves empty.
    if (!options.help && !options.version && options.inputs.empty() && !options.filesFrom)
        throw CliUsageError("no documents given");
    return options;
}

} // namespace paginox
