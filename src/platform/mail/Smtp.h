#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Platform::Smtp {

/// On this port the connection starts encrypted; on any other it must be upgraded before anything is said.
inline constexpr int implicitTlsPort = 465;

struct Account {
    std::string host;
    int port = implicitTlsPort;
    /// The sender, and the name to log in with.
    std::string address;
    std::string password;
    /// Authorities to trust in place of the system's.
    std::filesystem::path authorities;
};

struct Message {
    std::string senderName;
    std::string to;
    std::string subject;
    std::string html;
};

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Blocks until the server has taken the message. Throws Error otherwise, and then the password has gone to no
/// server but one whose certificate and name were verified.
void Send(const Account& account, const Message& message);

} // namespace Platform::Smtp
