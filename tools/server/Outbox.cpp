/*
 * Keeps posted mail in memory and, given a folder, also writes each one to its own numbered text
 * file.
 */
#include "server/Outbox.h"

#include <fstream>

namespace Velmor::Tarrowind::Server {

namespace fs = std::filesystem;

Outbox::Outbox(fs::path folder) : _folder(std::move(folder)) {
    if (_folder.empty())
        return;
    fs::create_directories(_folder);
    fs::permissions(_folder, fs::perms::owner_all);
}

void Outbox::Post(Mail mail) {
    if (!_folder.empty()) {
        fs::path file;
        // Takes the first free number: with 0001.txt and 0002.txt present it writes 0003.txt.
        for (int number = 1; file.empty() || fs::exists(file); ++number)
            file = _folder / fmt::format("{:04}.txt", number);
        std::ofstream text(file);
        text << fmt::format("To: {}\nSubject: {}\n\nYour code is {}.\n", mail.to, mail.subject, mail.code);
        // Flushing brings out a write error before the mail is listed.
        if (!text.flush())
            throw std::runtime_error("Cannot write " + file.string() + ".");
    }
    _mails.push_back(std::move(mail));
}

} // namespace Velmor::Tarrowind::Server
