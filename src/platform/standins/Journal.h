#pragma once

#include "platform/services/EventParameters.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace Platform {

/// What the real services would have been sent, as one line of JSON each in a file of the profile.
class Journal {
public:
    struct Entry {
        std::string service;
        std::string name;
        EventParameters parameters;
    };

    explicit Journal(std::filesystem::path file) : _file(std::move(file)) {}

    void Write(const std::string& service, const std::string& name, const EventParameters& parameters = {});
    void WriteTexts(const std::string& service, const std::string& name, const TextParameters& parameters);

    std::function<void(const Entry&)> written;

private:
    void Open();

    std::filesystem::path _file;
    std::ofstream _out;
};

} // namespace Platform
