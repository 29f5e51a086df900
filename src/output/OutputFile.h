#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace paginox {

// One image file in the making. The bytes go to a new temporary file in the output
// folder, which takes the file's name only when Close completes it: whatever stood
// at the name (a file, a link, a pipe) is replaced, never written through, and a
// write that fails leaves it as it was and no file of ours behind. While the file
// is made, it and a file already at its name are held under an exclusive lock, so
// that two writers never replace each other's file in the middle of a write.
class OutputFile final {
public:
    // EFCreateError when the folder cannot take the file, a folder stands at the
    // name, or another writer holds the file there.
    explicit OutputFile(const std::string& path);
    // Discards the file unless Close completed it.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // EWriteError unless every byte is taken.
    void Write(std::span<const uint8_t> bytes);
    // The pieces in order, as few system calls as the system allows.
    void WriteGathered(std::span<const std::span<const uint8_t>> pieces);

    // Closes the file and gives it its name. EWriteError when the system reports
    // that the data did not make it; EFCreateError when the name cannot be taken.
    void Close();

private:
    // An open descriptor, closed when it goes.
    class Descriptor final {
    public:
        Descriptor() = default;
        explicit Descriptor(int descriptor) : FValue(descriptor) {}
        ~Descriptor() { Reset(); }
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        Descriptor& operator=(Descriptor&& other) noexcept;
        int Get() const { return FValue; }
        // Closes now; the system's answer.
        int Reset();

    private:
        int FValue = -1;
    };

    void Discard() noexcept;

    std::string FPath;          // for messages
    std::string FName;          // the file's name in its folder
    std::string FTemporaryName; // empty once the file has its name or is gone
    Descriptor FFolder;         // both names are looked up in this one folder
    Descriptor FFile;           // the temporary file
    Descriptor FPrevious;       // the file at the name when we began, if it is a file
};

} // namespace paginox
