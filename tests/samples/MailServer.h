#pragma once

#include "support/Folders.h"

#include <memory>
#include <string>

namespace Testing {

/// Serves one SMTP connection on loopback, with a certificate for "localhost" that it signs itself.
class MailServer {
public:
    explicit MailServer(bool offersTls = true);
    ~MailServer();

    int port() const;
    std::filesystem::path certificate() const { return _folder.path() / "certificate.pem"; }

    /// Waits for the connection to end, and answers all that the client said.
    std::string Transcript();

private:
    struct Session;

    TempFolder _folder;
    std::unique_ptr<Session> _session;
};

} // namespace Testing
