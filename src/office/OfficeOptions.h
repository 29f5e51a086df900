#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace paginox {

// What a caller waiting on the office is told at each short wait.
struct OfficeWait final {
    bool officeStopped = false; // the office process is stopped (SIGSTOP) and cannot go on
};

// The office's program folder, as the build was configured.
std::string OfficeProgramFolder();

// Half of the machine's memory, from 1 GiB to 4 GiB: ten times what a 180-page document
// needs, and far from what would make the machine swap.
std::uint64_t DefaultOfficeMemoryLimit();

// How the office engine starts and guards the office; the defaults suit a desktop run.
struct OfficeOptions final {
    std::string programPath = OfficeProgramFolder() + "/soffice.bin";
    // The version recorded in a fresh profile, so the office skips its first-start work.
    std::string productVersion = "7.4";
    // An office that uses no processor time for this long during a call is stopped or
    // stuck: it is ended. A busy office is left to work.
    std::chrono::milliseconds stallLimit{30000};
    // No call may take longer than this, however busy the office is: a document made
    // never to finish.
    std::chrono::milliseconds callCeiling{600000};
    // From starting the program to a working connection.
    std::chrono::milliseconds startTimeLimit{30000};
    // After this many documents a fresh office takes over at the next open with no
    // document open, so that the office's memory cannot grow without end over a long
    // batch (one office grew from 137 to 685 MiB over 100 documents of the corpus; with a
    // fresh one every 20 its peak was 393 MiB); 0 keeps one office.
    unsigned documentsPerOffice = 20;
    // Runs on the calling thread between short waits while a call or a start waits on
    // the office: the window keeps its events flowing, the command line hears its
    // signals. Whatever it throws abandons the call: the office is ended first.
    std::function<void(const OfficeWait&)> whileCallWaits;
    // The office in a network namespace of its own, so that it reaches no host. Off only
    // in tests that show what the office's own settings stop without it.
    bool withoutNetwork = true;
    // The office's resident memory, in bytes, beyond which a call is ended and the
    // document reported as too large, before the machine swaps.
    std::uint64_t memoryLimit = DefaultOfficeMemoryLimit();
    // Each page's picture has the next one drawn meanwhile on another thread. Off only
    // in tests that compare with drawing page by page.
    bool drawAhead = true;
};

} // namespace paginox
