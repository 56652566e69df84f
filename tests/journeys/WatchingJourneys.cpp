#include <QRegularExpression>

#include "journeys/Journey.h"
#include "protocol/Commands.h"
#include "protocol/Keys.h"
#include "support/Bot.h"

namespace {

constexpr char room[] = "Lunavelle";

class Watching : public Journey {
protected:
    App& Member(const QString& name, const QString& role = {}, const QStringList& options = {}) {
        const support::MemberKey key = backend.AddMember(name, QStringList{"--star", "2"} + options);
        if (!role.isEmpty()) backend.Admin({"role", name, role});
        App& app = SignedIn(name, key);
        app.Do({"join", room});
        app.Until({"room"}, [](const QJsonValue& name) { return name == room; });
        app.WaitGone("Transition");
        app.Until({"me"}, [](const QJsonValue& me) { return me.isObject(); });
        return app;
    }

    // The second of the video that the backend counts.
    double BackendSecond() {
        static const QRegularExpression at(R"(at ([\d.]+) s)");
        return at.match(backend.Admin({"streaming", room})).captured(1).toDouble();
    }

    static QJsonObject Screen(App& app) { return app.Do({"videos"})["BigScreen"].toObject(); }

    static void UntilPlaying(App& app) {
        app.Until({"videos"}, [](const QJsonValue& all) {
            return !all["BigScreen"]["paused"].toBool() && all["BigScreen"]["second"].toDouble() > 0;
        });
    }

    static void Enter(App& app) {
        app.Do({"walk", "StreamingZone"});
        app.WaitFor("okButton");
    }
};

TEST_F(Watching, AnAmbassadorListsAVideoAndStartsAPartyThatAMemberJoinsInStep) {
    App& ambassador = Member("Ambassa", "ambassador");
    App& member = Member("Bellamy", {}, {"--block", "spoiler"});

    ambassador.Do({"walk", "StreamingZone"});
    ambassador.Do({"tapthing", "StreamingScreen"});
    ambassador.Tap("StreamingPartyBtn");
    ambassador.WaitFor("emptyState");
    ambassador.Shot("streaming-list-empty");

    ambassador.Tap("AddBtn");
    ambassador.Tap("LinkBtn");
    for (const char* junk : {"no link at all", "https://clipsy.test/watch?t=3&v=qvStarlit01"}) {
        ambassador.Type("InputField", junk);
        ambassador.Tap("ConfirmBtn");
        ambassador.WaitFor("WarningText");
    }
    ambassador.Type("InputField", "https://clpsy.test/qvStarlit01?t=4");
    ambassador.Tap("ConfirmBtn");
    ambassador.Until({"read", "VideoTitle"}, [](const QJsonValue& title) { return title == "Starlit Rehearsal"; });
    EXPECT_EQ(ambassador.Read("VideoLength"), "0:00:35");
    ambassador.Shot("streaming-preview");
    ambassador.Tap("OKBtn");
    ambassador.Until({"count", "StreamingContent"}, [](const QJsonValue& rows) { return rows.toInt() == 1; });
    EXPECT_EQ(ambassador.Read("VideoURL"), "https://clipsy.test/watch?v=qvStarlit01");
    backend.Admin({"streaming-add", room, "qvNeonTide2"});
    ambassador.Until({"count", "StreamingContent"}, [](const QJsonValue& rows) { return rows.toInt() == 2; });
    ambassador.Shot("streaming-list");

    ambassador.Tap("StartBtn");
    ambassador.Tap("okButton");
    EXPECT_EQ(ambassador.Read("TitleText"), "The Streaming Party has begun!");
    ambassador.Tap("okButton");
    UntilPlaying(ambassador);
    EXPECT_TRUE(Screen(ambassador)["sound"].toBool());

    // Outside the zone: told, and nothing heard.
    EXPECT_EQ(member.Read("TitleText"), "Join the party!");
    member.Tap("okButton");
    UntilPlaying(member);
    EXPECT_FALSE(Screen(member)["sound"].toBool());

    Enter(member);
    EXPECT_EQ(member.Read("TitleText"), "Now entering the Streaming Zone");
    member.Tap("cancelButton");
    EXPECT_FALSE(Screen(member)["sound"].toBool());
    Enter(member);
    member.Tap("okButton");
    member.Until({"videos"}, [](const QJsonValue& all) { return all["BigScreen"]["sound"].toBool(); });
    EXPECT_TRUE(member.Has("ChatInputField")) << "the field stays while the card goes";

    for (App* app : {&ambassador, &member}) EXPECT_NEAR(Screen(*app)["second"].toDouble(), BackendSecond(), 2.5);

    member.Type("ChatInputField", "<b>hi</b>");
    member.Key("Return");
    const QJsonValue lines =
        ambassador.Until({"live-chat"}, [](const QJsonValue& lines) { return lines[0].isObject(); });
    EXPECT_EQ(lines[0]["markup"].toString().count("&lt;b&gt;hi&lt;/b&gt;"), 1) << "shown as it was written";
    EXPECT_EQ(lines[0]["badge"], "") << "a member has none";

    ambassador.Type("ChatInputField", "no spoiler please");
    ambassador.Key("Return");
    const QJsonValue heard = member.Until({"live-chat"}, [](const QJsonValue& lines) { return lines[1].isObject(); });
    EXPECT_FALSE(heard[0]["markup"].toString().contains("spoiler")) << "the member's own blocked word is masked";
    EXPECT_EQ(heard[0]["badge"], "workspace_premium");

    support::Bot crowd(backend, "Crowdie", {"--star", "2"});
    crowd.Enter(room);
    for (int line = 1; line <= 16; ++line)
        crowd.Send(Packet::PACKET_STREAMING_SCREEN_CHAT,
                   protocol::Object()
                       .PutText(Flag::FLAG_CHAT_MESSAGE, QString("line %1").arg(line))
                       .PutText(Flag::FLAG_STAR_NAME, room));
    const QJsonValue last = member.Until(
        {"live-chat"}, [](const QJsonValue& lines) { return lines[0]["markup"].toString().contains("line 16"); });
    EXPECT_EQ(last.toArray().size(), 15);
    ambassador.Shot("streaming-party", 1);
}

}  // namespace
