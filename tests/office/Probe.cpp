/*
 * Starts the probe program, after the wrapper command when one is given, with its standard output
 * and error on pipes, and waits for the single line it prints. The line's leading number becomes
 * office and the rest profile. Standard error written until then is collected, and both pipes are
 * closed before returning.
 */
#include "Probe.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace paginox::test {

Probe StartProbe(const std::string& document, const std::vector<std::string>& wrapper)
{
    int output[2], errors[2];
    // O_CLOEXEC keeps these ends out of the child except where the dup2 actions put them on its
    // standard output and error.
    if (pipe2(output, O_CLOEXEC) != 0)
        return {};
    if (pipe2(errors, O_CLOEXEC) != 0) {
        close(output[0]);
        close(output[1]);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With the default group of 0, this flag makes the child the leader of a new process group.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    std::vector<std::string> strings = wrapper;
    strings.push_back(PAGINOX_PROBE_PROGRAM);
    strings.push_back(document);
    std::vector<char*> argv;
    for (auto& text : strings)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    Probe probe;
    // argv[0] is the wrapper's first word when there is one; posix_spawn takes it as a path and
    // does not search PATH.
    const int spawned = posix_spawn(&probe.process, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write ends must close, or the reads below would never see end of file if the
    // child exits without a line.
    close(output[1]);
    close(errors[1]);
    std::string line;
    char c;
    while (spawned == 0 && read(output[0], &c, 1) == 1 && c != '\n')
        line += c;
    // What it said before its line is all in the pipe by now.
    fcntl(errors[0], F_SETFL, O_NONBLOCK);
    while (spawned == 0 && read(errors[0], &c, 1) == 1)
        probe.errors += c;
    close(output[0]);
    close(errors[0]);
    // A line with no space, such as the empty one after a failed spawn, leaves office at -1.
    if (const auto space = line.find(' '); space != std::string::npos) {
        probe.office = std::stoi(line.substr(0, space));
        probe.profile = line.substr(space + 1);
    }
    return probe;
}

} // namespace paginox::test
