/*
 * Checks start-up from outside: gateway replies, deep links and the two event services. Results
 * are read back from the server host, the stored preferences and the event files in the profile,
 * which each test gets fresh from its fixture.
 */
#include "app/analytics/Analytics.h"
#include "app/analytics/StartUpComponents.h"
#include "app/signin/AuthInstance.h"
#include "data/TableManager.h"
#include "net/ConnectionGateway.h"
#include "net/ServerInstance.h"
#include "platform/Files.h"
#include "unit/AppTest.h"

namespace {

using testing::ElementsAre;

class StartUp : public AppTest {
protected:
    // Runs a raw reply through parsing and the server choice. An error from either step reaches
    // the caller, which the bad replies below rely on.
    static QString HostAfter(const QByteArray& reply) {
        ConnectionGateway::DoSetServerOption(GatewayInfo::Parse(reply));
        return ServerInstance::Instance()->Host;
    }

    // Reads one JSON object per line. A file that cannot be read gives an empty list, and the
    // blank piece after the last newline is skipped.
    static QList<QJsonObject> Records(const QString& service) {
        QList<QJsonObject> records;
        const QString file = platform::Profile::Get().PathOf("events/" + service + ".jsonl");
        for (const QByteArray& line : platform::ReadFile(file).value_or("").split('\n'))
            if (!line.isEmpty()) records.append(QJsonDocument::fromJson(line).object());
        return records;
    }
};

TEST_F(StartUp, TheGatewayNamesTheHostInAnyLetterCase) {
    platform::Settings::Get().Set("hosts/Live", "live.example");
    platform::Settings::Get().Set("game/host", "any.example");
    // The replies fail for different reasons, among them a state that is unknown or a number, no
    // end point, an end point that is not accepted, and inspect_data that is broken JSON.
    for (const char* bad : {"", "<html>", "[]", R"({"state": "Ajar"})", R"({"state": 0})", R"({"state": "Open"})",
                            R"({"state": "Open", "endPoint": "Demo"})", R"({"state": "Open", "endPoint": "Moon"})",
                            R"({"state": "Open", "endPoint": "Dev", "inspect_data": "{"})"})
        EXPECT_THROW(HostAfter(bad), engine::Error) << bad;

    // Without an address in the reply, sandbox1 uses the game/host setting. In the next case the
    // reply's own address wins over hosts/Live.
    EXPECT_EQ(HostAfter(R"({"state": "OPEN", "endPoint": "sandbox1"})"), "any.example");
    EXPECT_EQ(HostAfter(R"({"state": "open", "endPoint": "LIVE", "address": "own.example"})"), "own.example");
    EXPECT_EQ(HostAfter(R"({"state": "open", "endPoint": "", "address": ""})"), "live.example");
    // Parse alone accepts this state without an end point, though an open gateway needs one.
    EXPECT_EQ(GatewayInfo::Parse(R"({"state": "CHECK"})").eState, eGatewayServerState::Check);
}

TEST_F(StartUp, OnlyTheFirstLinkIsStored) {
    const engine::Preferences& preferences = engine::Preferences::Get();
    DeepLinkScript refused;
    // The foreign scheme is refused but still uses up this script's one link, so the valid link
    // after it is not stored either.
    refused.OnLinkData(platform::ReadDeepLink("file:///etc/passwd?chatRoomIndex=1"));
    refused.OnLinkData(platform::ReadDeepLink("quovara://open?chatRoomIndex=2"));
    EXPECT_FALSE(preferences.Has("chatRoomIndex"));

    const QString link = "quovara://open?chatRoomIndex=3&chatRoomTitle=Late%20%26%20loud&MIDX=1";
    DeepLinkScript().OnLinkData(platform::ReadDeepLink(link));
    EXPECT_EQ(preferences.GetText("referring_link"), link);
    // Values are stored decoded: %26 becomes an ampersand inside the title and does not end the
    // parameter. MIDX is in the link but is not stored.
    EXPECT_EQ(preferences.GetText("chatRoomIndex"), "3");
    EXPECT_EQ(preferences.GetText("chatRoomTitle"), "Late & loud");
    EXPECT_FALSE(preferences.Has("chatRoomDesc") || preferences.Has("MIDX"));
}

TEST_F(StartUp, AnalyticsKnowTheProjectAndTheStoredMember) {
    platform::Settings::Get().Set("analytics/liveToken", "live");
    platform::Settings::Get().Set("analytics/otherToken", "rest");
    // Alpha takes the other token and Live the live one. No member is stored until SaveMIDX, so
    // the first line ends in a space where the user would be.
    ProductAnalyticsManager::Init(eServerType::Alpha);
    TrackEvent("Anonymous");
    AuthInstance::SaveMIDX(42);
    ProductAnalyticsManager::Init(eServerType::Live);
    TrackEvent("Known");

    QStringList lines;
    // Records without an event field are passed over.
    for (const QJsonObject& record : Records("analytics"))
        if (record.contains("event"))
            lines << Format("{0} {1} {2}", record["event"].toString(), record["project"].toString(),
                            record["user"].toString());
    EXPECT_THAT(lines, ElementsAre("Anonymous rest ", "Known live 42"));
}

TEST_F(StartUp, AttributionSendsOnlyWhatTheTableLists) {
    // The table must be loaded first, as event keys are looked up in it. An unlisted key leaves no
    // record, so two sends give one.
    TableManager::Instance()->LoadTrackingEventInfo();
    SendAttributionEvent("No such key");
    SendAttributionEvent("SU_Basic_Avatar_Selected", "Selected", "2", "", "dropped");
    const QList<QJsonObject> records = Records("attribution");
    // Stops the test here on a wrong count, because the lines below index the first record.
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]["event"], TableManager::Instance()->GetTrackEventID("SU_Basic_Avatar_Selected"));
    // The arguments after the key are name and value pairs; the one ending in "dropped" is left
    // out.
    EXPECT_EQ(records[0]["partner"], (QJsonObject{{"Selected", "2"}}));
}

}  // namespace
