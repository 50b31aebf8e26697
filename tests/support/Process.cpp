/*
 * Starts a program from the test's own folder with its standard output on a pipe, and kills and
 * reaps it at the end.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace Testing {
namespace {

// The pointers borrow from the words, which must stay alive and unchanged while they are in use.
std::vector<char*> NullTerminated(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
    command.at(0) = std::filesystem::read_symlink("/proc/self/exe").replace_filename(command.at(0));
    for (char** inherited = environ; *inherited; ++inherited)
        environment.emplace_back(*inherited);

    int ends[2];
    // The child keeps only the copy made by dup2, which does not inherit the close-on-exec flag.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawn(&_id, command[0].c_str(), &actions, nullptr, NullTerminated(command).data(),
                                    NullTerminated(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // If the parent kept this end open, a reader would never see the end of the output.
    close(ends[1]);
    if (failure) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), command[0]);
    }
    _output = fdopen(ends[0], "r");
}

Process::~Process() {
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
    std::fclose(_output);
}

bool Process::running() const {
    siginfo_t ended{};
    // WNOWAIT leaves an ended child for the destructor to reap, so its id cannot pass to another
    // process before the kill.
    waitid(P_PID, _id, &ended, WEXITED | WNOHANG | WNOWAIT);
    return ended.si_pid == 0;
}

} // namespace Testing
