#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "support/Bot.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace support;
using namespace Flag;
using namespace Packet;

namespace {

constexpr int listeners = 100;
constexpr int rounds = 20;

double P99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() * 99 / 100);
}

/// The time from a redemption to its history at every bot in the lobby, against that of a public message.
void Measure() {
    const Backend backend;
    backend.Admin({"shop-window", "-60", "86400", "-1", "3600"});
    backend.Admin({"vita", "Lunavelle", "1000000000"});
    Bot buyer(backend, "Buyer", {"--star", "2"});
    backend.Admin({"role", "Buyer", "ambassador"});
    buyer.Enter("Lobby");
    std::vector<std::unique_ptr<Bot>> crowd;
    for (int i = 0; i < listeners; ++i) {
        crowd.push_back(std::make_unique<Bot>(backend, QString("Listener%1").arg(i)));
        crowd.back()->Enter("Lobby");
    }
    QElapsedTimer clock;
    const auto delays = [&](const std::function<void()>& send, const std::function<bool(Bot&)>& arrived) {
        std::vector<double> ms;
        std::vector<bool> done(crowd.size());
        clock.start();
        send();
        Bot::WaitUntil([&] {
            for (size_t i = 0; i < crowd.size(); ++i) {
                if (!done[i] && arrived(*crowd[i])) {
                    done[i] = true;
                    ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
                }
            }
            return ms.size() == crowd.size();
        });
        return ms;
    };

    std::vector<double> history, chat;
    // The first round, which prepares the statements and reads the tables for the first time, is not counted.
    for (int round = -1; round < rounds; ++round) {
        const bool isCounted = round >= 0;
        for (auto& bot : crowd) bot->inbox.clear(), bot->heard.clear();
        const auto purchase = protocol::Object()
                                  .PutText(FLAG_DATA_VERSION, "1")
                                  .PutLong(FLAG_CATALOGUE_ID, 1)
                                  .PutText(FLAG_STAR_NAME, "");
        for (double ms : delays([&] { buyer.Send(PACKET_FANDOMSHOP_PURCHASE, purchase); },
                                [](Bot& bot) {
                                    return std::ranges::any_of(bot.inbox, [](const auto& event) {
                                        return event.cmd == PACKET_PURCHASE_HISTORY_GLOBAL;
                                    });
                                }))
            if (isCounted) history.push_back(ms);
        for (double ms :
             delays([&] { buyer.Say(QString("round %1").arg(round)); }, [](Bot& bot) { return !bot.heard.isEmpty(); }))
            if (isCounted) chat.push_back(ms);
    }
    std::fprintf(stderr, "history p99 %.2f ms, public message p99 %.2f ms, %d bots, %d rounds\n", P99(history),
                 P99(chat), listeners, rounds);
    std::printf("history_push_p99_ratio %.2f\n", P99(history) / P99(chat));
}

}  // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    try {
        Measure();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "history_bench: %s\n", error.what());
        return 1;
    }
}
