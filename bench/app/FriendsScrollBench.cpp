#include "Bench.h"

namespace {

void Befriend(const support::Backend& backend, const QString& member, int first, int count) {
    QStringList words{"friend", member};
    for (int i = first; i < first + count; ++i) {
        words.append(QString("Pal%1").arg(i, 4, 10, QChar('0')));
        backend.AddMember(words.last());
    }
    backend.Admin(words);
}

}  // namespace

// The friends window flicked from end to end with 20 friends, then with 1,000 of them, whose pages come on the way.
TEST_F(Bench, FriendsScroll) {
    const support::MemberKey me = backend.AddMember("Annabel");
    Befriend(backend, "Annabel", 0, 20);
    App& app = SignedIn("Annabel", me, Unthrottled);
    app.Do({"rate", "0"});

    const QString list = "UIFriendSystemPopup/friendList";
    const auto rows = [&] { return app.Do({"read", list, "count"}).toInt(); };
    const auto isTrue = [&](const char* property) { return app.Do({"read", list, property}).toBool(); };
    const auto settle = [&] {
        app.Until({"read", list, "moving"}, [](const QJsonValue& moving) { return moving == false; });
    };
    // Down until every page has come and the end is in view, then all the way back up. A flick that ends at the end
    // asks for the next page, which the next waits for.
    const auto flick = [&](int friends) {
        return Meter(app, [&] {
            for (int drags = 0; drags < 300 && (rows() < friends || !isTrue("atYEnd")); ++drags) {
                const int before = rows();
                app.Do({"drag", list, "0", "-600", "0.05"});
                settle();
                if (before < friends && isTrue("atYEnd"))
                    app.Until({"read", list, "count"}, [&](const QJsonValue& count) { return count.toInt() > before; });
            }
            for (int drags = 0; drags < 300 && !isTrue("atYBeginning"); ++drags) {
                app.Do({"drag", list, "0", "600", "0.05"});
                settle();
            }
        });
    };

    app.Tap("friendBtn");
    app.Until({"read", list, "count"}, [](const QJsonValue& count) { return count.toInt() == 20; });
    const Frames few = flick(20);
    app.Tap("UIFriendSystemPopup/backButton");
    app.WaitGone("UIFriendSystemPopup");

    constexpr int many = 1000;
    Befriend(backend, "Annabel", 20, many - 20);
    app.Tap("friendBtn");
    app.Until({"read", list, "count"}, [](const QJsonValue& count) { return count.toInt() == 20; });
    const Frames frames = flick(many);
    EXPECT_EQ(rows(), many);
    Report("friends_scroll_ratio", Median(frames) / Median(few));
    Note(QString("%1 frames over 1,000 friends, median %2 ms; %3 frames over 20, median %4 ms")
             .arg(frames.size())
             .arg(Median(frames), 0, 'f', 2)
             .arg(few.size())
             .arg(Median(few), 0, 'f', 2));
    app.Shot("bench-friends-scroll");
}
