#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace Testing {

/// One of the programs that are built beside the tests. It is killed without warning when this ends.
class Process {
public:
    /// The first word of the command is the program's name. `environment` adds entries of the form "NAME=value".
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Its standard output.
    FILE* output() const { return _output; }
    bool running() const;

private:
    pid_t _id = 0;
    FILE* _output = nullptr;
};

} // namespace Testing
