#pragma once

#include "data/Rules.h"
#include "data/Text.h"
#include "engine/ui/Widgets.h"
#include "game/common/MessageBox.h"
#include "game/screens/social/UI_Clan.h"
#include "journeys/harness/Clans.h"
#include "journeys/harness/Tour.h"
#include "journeys/home/HomeJourney.h"
#include "protocol/Messages.h"

namespace Testing {

using Data::ClanRank;
using testing::ElementsAre;
using testing::HasSubstr;

/// A veteran's journey among other players.
class SocialJourney : public HomeJourney {
protected:
    void Begin(LanguageID language = LanguageID::english) {
        Play(Start::veteran, language);
        _me = server.Account().id;
    }

    Server::World& world() { return server.world(); }
    Server::Account& me() { return world().accounts.Edit(_me); }
    Server::Clan& myClan() { return world().clans.Edit(me().clanID); }

    /// Puts the player in a new clan with so many computer players.
    void Enrol(ClanRank rank, int companions) {
        FoundClan(server, _me, rank, companions);
        game.Sync();
    }

    /// Long enough for an answer, the request that it prompts, and a dialog's entrance.
    void Settle() { game.RunFor(300ms); }

    void Tap(std::string_view path, int index = 0) { Tap((game.WaitFor(path), game.Find(path, index))); }
    void Tap(const Ref<Object>& widget) {
        game.Tap(widget);
        Settle();
    }

    void Confirm(std::string_view path, int index = 0) {
        Tap(path, index);
        Tap("MessageBox/Confirm");
    }

    /// Answers what the open box says, and closes it.
    std::string TakeNotice() {
        const std::string message = game.Text("MessageBox/Message");
        ExpectTextsToFit(message);
        Tap("MessageBox/Confirm");
        return message;
    }

    std::vector<std::string> Texts(std::string_view path) {
        std::vector<std::string> texts;
        for (int i = 0; i < game.Count(path); ++i)
            texts.push_back(game.Text(path, i));
        return texts;
    }

    /// Which of the matches of the path shows this text. Throws when none does.
    int IndexOf(std::string_view path, const std::string& text) {
        const auto texts = Texts(path);
        const auto match = std::ranges::find(texts, text);
        if (match == texts.end())
            throw std::runtime_error(fmt::format("No {} reads {}", path, text));
        return static_cast<int>(match - texts.begin());
    }

    template <class Message>
    void Push(Message message) {
        server.Push(std::move(message));
        Settle();
    }

    template <class Message>
    Message LastSent() {
        const auto sent = Received<Message>();
        return sent.at(sent.size() - 1);
    }

private:
    int64_t _me = 0;
};

class SocialTour : public Tour<SocialJourney> {
protected:
    SocialTour() { Begin(language()); }
};

} // namespace Testing
