/*
 * Sends mail from the sample scene to a local server and judges it by what that server heard.
 * SenderFor points the scene's sender at a server and makes that server's certificate its
 * authority. A server takes one connection only, so tests that try several cases start a new one
 * each time, and asking for the transcript waits until the session is over.
 */
#include "driver/EngineTest.h"
#include "engine/scene/Scenes.h"
#include "samples/EmailTest.h"
#include "samples/MailServer.h"
#include "support/Log.h"

namespace Testing {
namespace {
using testing::HasSubstr;
using testing::Not;
using Velmor::Tarrowind::Samples::EmailTest;

struct MailTest : EngineTest {
    MailTest() {
        Engine::Scenes::Load("SampleMail");
        game.Step();
    }

    EmailTest& SenderFor(const MailServer& server) {
        EmailTest& sender = *Engine::Scenes::FindComponent<EmailTest>();
        sender.account = {"localhost", server.port(), "game@example.org", "secret", server.certificate()};
        return sender;
    }
};

TEST_F(MailTest, SendsTheCodeToTheTypedAddressOverTls) {
    MailServer server;
    SenderFor(server);
    for (const char* typed : {"no address", "ada@", "ada@example.org"}) {
        game.Fill("Recipient", typed);
        game.Tap("Send");
    }
    game.Screenshot("ads/sample-mail");
    // Three taps leave one failure and one success, so one of the two incomplete addresses adds no
    // such line.
    EXPECT_EQ(Log::Count("Email sending failed."), 1);
    EXPECT_EQ(Log::Count("Email was sent successfully."), 1);
    // The pattern also fixes the order: STARTTLS has to come before the credentials, and those
    // before the mail.
    EXPECT_THAT(server.Transcript(),
                testing::ContainsRegex("STARTTLS.*AUTH PLAIN\r\nAGdhbWVAZXhhbXBsZS5vcmcAc2VjcmV0\r\n"
                                       "MAIL FROM:<game@example.org>.*RCPT TO:<ada@example.org>.*"
                                       "Subject: =.utf-8.B.QWNjb3VudCBSZWNvdmVyeSBDb2Rl.*text/html; charset=utf-8"));
}

TEST_F(MailTest, ThePasswordGoesToNoServerThatCannotProveItsName) {
    using Spoil = void (*)(Platform::Smtp::Account&);
    // No TLS on offer, a certificate that no authority vouches for, and a host name that differs
    // from the "localhost" in the certificate.
    const std::pair<bool, Spoil> cases[] = {
        {false, [](Platform::Smtp::Account&) {}},
        {true, [](Platform::Smtp::Account& account) { account.authorities.clear(); }},
        {true, [](Platform::Smtp::Account& account) { account.host = "127.0.0.1"; }},
    };
    for (const auto& [offersTls, spoil] : cases) {
        MailServer server(offersTls);
        EmailTest& sender = SenderFor(server);
        spoil(sender.account);
        EXPECT_FALSE(sender.SendEmailVerificationCode("123456", "ada@example.org"));
        // EHLO proves that the client did reach the server, so the missing AUTH is its own
        // decision.
        EXPECT_THAT(server.Transcript(), testing::AllOf(HasSubstr("EHLO"), Not(HasSubstr("AUTH"))));
    }
}

TEST_F(MailTest, ABadRecipientGetsNoMail) {
    // The server itself refuses "nobody"; the others are malformed or try to slip in a second
    // recipient.
    for (const char* to : {"nobody@example.org", "ada@example.org\r\nRCPT TO:<eve@example.org>", "a>@example.org",
                           "ada@example.org, eve@example.org", "@example.org"}) {
        MailServer server;
        EXPECT_FALSE(SenderFor(server).SendEmailVerificationCode("123456", to));
        EXPECT_THAT(server.Transcript(), testing::AllOf(Not(HasSubstr("DATA")), Not(HasSubstr("eve@"))));
    }
}

TEST_F(MailTest, WhatIsTypedStaysTextInTheMail) {
    const std::string mail = Engine::Scenes::FindComponent<EmailTest>()->ComposeMail("123456", "<b>[remained_time]@x");
    EXPECT_THAT(mail, HasSubstr(">&#60;b&#62;[remained_time]@x<"));
    EXPECT_THAT(mail, HasSubstr(">123456<"));
    EXPECT_THAT(mail, HasSubstr("This code will expire after 300 seconds."));
    // The bracket that was typed is the only one left in the mail.
    EXPECT_EQ(std::ranges::count(mail, '['), 1);
}

} // namespace
} // namespace Testing
