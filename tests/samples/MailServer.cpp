/*
 * Plays the server's side of one mail session on its own thread and records each line the client
 * sends. The constructor prepares the certificate before the thread starts, and Transcript joins
 * that thread before it reads the record, so no lock is needed. The session begins in plain text
 * and moves to TLS on the same socket after STARTTLS; from then on one flag sends reading and
 * writing through the encrypted layer.
 */
#include "samples/MailServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/write.hpp>

#include <thread>

namespace Testing {
namespace asio = boost::asio;
using asio::ip::tcp;

struct MailServer::Session {
    void Certify(const std::filesystem::path& file) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("localhost"), -1, -1, 0);
        // Issuer and subject are the same, so a client can verify the certificate by taking the
        // written file as its authority.
        X509_set_issuer_name(certificate, name);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_sign(certificate, key, EVP_sha256());
        // Set on the stream itself, because it was created from the context earlier and would not
        // notice a certificate added there now.
        SSL_use_certificate(stream.native_handle(), certificate);
        SSL_use_PrivateKey(stream.native_handle(), key);

        BIO* out = BIO_new_file(file.c_str(), "w");
        PEM_write_bio_X509(out, certificate);
        BIO_free(out);
        // The stream holds its own references, so these can be released.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    void Serve(bool offersTls) try {
        acceptor.accept(stream.next_layer());
        Say("220 localhost");
        for (std::string line; (line = Hear()) != "QUIT\r\n";) {
            if (line.starts_with("EHLO")) {
                // Without TLS on offer, AUTH is announced in plain text, which tempts a careless
                // client to send its password.
                Say(offersTls && !secure ? "250-localhost\r\n250 STARTTLS" : "250-localhost\r\n250 AUTH PLAIN");
            } else if (line.starts_with("STARTTLS")) {
                Say("220 Go ahead");
                // The reply above must still go out in plain text, so the flag changes only after
                // the handshake.
                stream.handshake(asio::ssl::stream_base::server);
                secure = true;
            } else if (line.starts_with("AUTH")) {
                Say("334 ");
                // Takes the credentials as they come; as a command they would get a wrong reply.
                Hear();
                Say("235 Welcome");
            } else if (line.starts_with("DATA")) {
                Say("354 Go ahead");
                while (Hear() != ".\r\n") {
                }
                Say("250 Taken");
            } else {
                Say(line.starts_with("RCPT TO:<nobody@") ? "550 Unknown" : "250 OK");
            }
        }
        Say("221 Bye");
        stream.next_layer().close();
    } catch (const boost::system::system_error&) {
        // The client hung up.
    }

    void Say(std::string line) {
        line += "\r\n";
        secure ? asio::write(stream, asio::buffer(line)) : asio::write(stream.next_layer(), asio::buffer(line));
    }

    std::string Hear() {
        std::string line;
        // Reads single bytes so that nothing after the line is swallowed, such as the start of a
        // TLS handshake.
        for (char c; !line.ends_with('\n'); line += c)
            secure ? asio::read(stream, asio::buffer(&c, 1)) : asio::read(stream.next_layer(), asio::buffer(&c, 1));
        transcript += line;
        return line;
    }

    asio::io_context io;
    // Port 0 lets the system choose a free one, which port() reports.
    tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    asio::ssl::context tls{asio::ssl::context::tls_server};
    asio::ssl::stream<tcp::socket> stream{io, tls};
    bool secure = false;
    std::string transcript;
    std::thread thread;
};

MailServer::MailServer(bool offersTls) : _session(std::make_unique<Session>()) {
    _session->Certify(certificate());
    _session->thread = std::thread([this, offersTls] { _session->Serve(offersTls); });
}

MailServer::~MailServer() {
    // Joins the thread, since destroying a running one would end the program.
    Transcript();
}

int MailServer::port() const {
    return _session->acceptor.local_endpoint().port();
}

std::string MailServer::Transcript() {
    if (_session->thread.joinable()) {
        // Ends the wait for a client that never came.
        tcp::socket(_session->io).connect(_session->acceptor.local_endpoint());
        _session->thread.join();
    }
    return _session->transcript;
}

} // namespace Testing
