#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velmor::Tarrowind::Server {

struct Mail {
    std::string to;
    std::string subject;
    std::string code;
};

/// Where mail goes in place of being sent.
class Outbox {
public:
    /// With an empty path, mail is only kept in memory.
    explicit Outbox(std::filesystem::path folder);

    void Post(Mail mail);
    const std::vector<Mail>& mails() const { return _mails; }

private:
    std::filesystem::path _folder;
    std::vector<Mail> _mails;
};

} // namespace Velmor::Tarrowind::Server
