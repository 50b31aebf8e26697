/*
 * Reads whole files and replaces them in one step, on POSIX descriptors. Failed calls on a
 * descriptor pass through one check that turns errno into a std::system_error naming the path.
 * Replace goes draft, sync, rename, directory sync, and that order keeps an interrupted write away
 * from the old contents.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace Platform::Files {
namespace fs = std::filesystem;
namespace {

class OpenFile {
public:
    OpenFile(fs::path path, int flags) : _path(std::move(path)) {
        // When this throws, the destructor does not run, so no invalid descriptor is closed.
        _descriptor = Checked(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR));
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string contents;
        char block[4096];
        while (const auto count = Checked(TEMP_FAILURE_RETRY(read(_descriptor, block, sizeof block))))
            contents.append(block, count);
        return contents;
    }

    void WriteAll(std::string_view rest) {
        // A write may take fewer bytes than offered: if 4096 of 10000 are taken, 5904 are left for
        // the next round.
        while (!rest.empty())
            rest.remove_prefix(Checked(TEMP_FAILURE_RETRY(write(_descriptor, rest.data(), rest.size()))));
    }

    void Sync() { Checked(fsync(_descriptor)); }

private:
    template <class T>
    T Checked(T result) const {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), _path.string());
        return result;
    }

    fs::path _path;
    int _descriptor;
};

} // namespace

std::optional<std::string> Read(const fs::path& file) {
    if (!fs::exists(file))
        return std::nullopt;
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::string FirstLine(const fs::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

void Replace(const fs::path& file, std::string_view contents) {
    // Two copies of the game may share a profile; each writes its own draft.
    const fs::path draft = fmt::format("{}.{}.new", file.string(), getpid());
    try {
        OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
        out.WriteAll(contents);
        out.Sync();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        // A failure to remove the draft is swallowed, so that the caller gets the error that came
        // first.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    // The new name is an entry in the directory, which needs its own sync. A bare file name has no
    // parent path until it is made absolute. A throw from here comes after the new contents are in
    // place.
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace Platform::Files
