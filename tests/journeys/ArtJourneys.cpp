/*
 * Brings up styles, motions and places one after another by viewer commands, takes a shot of each,
 * and holds the figures and scenes to limits on triangles and draws.
 */
#include <QJsonObject>

#include "journeys/Journey.h"

using Art = Journey;

TEST_F(Art, EveryStyleShowsWithinTheBudgetOfAFigure) {
    App& app = LaunchEmpty();
    for (const QString gender : {"Female", "Male"}) {
        const QJsonValue load = app.Do({"view-styles", gender});
        // The limits apply to a tenth of the total, and the division drops the remainder, so
        // totals from 8,010 to 30,009 pass. The lower limit catches a view in which little or
        // nothing was drawn.
        EXPECT_THAT(load["triangles"].toInt() / 10, testing::AllOf(testing::Gt(800), testing::Le(3000)));
        EXPECT_LE(load["draws"].toInt(), 5 * 5);
        app.Shot("art-styles-" + gender.toLower(), 0);
    }
}

TEST_F(Art, EveryEmoteDanceAndPoseHasItsClip) {
    App& app = LaunchEmpty();
    QStringList states = app.Do({"emote-states"}).toVariant().toStringList();
    // Stops the test when a state was added or lost, before shots are taken of a wrong list.
    ASSERT_EQ(states.size(), 36);
    states << "Walk01"
           << "Run01"
           << "Sit01"
           << "Idle01"
           << "Idle02"
           << "Change01";
    // The 36 states and the six added here make 42, shown in 14 groups of three. The shot's name
    // joins the group's states, which keeps the names apart.
    for (qsizetype first = 0; first < states.size(); first += 3) {
        app.Do(QStringList{"view-motion", "Avatar"} + states.mid(first, 3));
        app.Shot("art-motion-" + states.mid(first, 3).join('-'), 0);
    }
    for (const QString guide : {"Pelio", "Mirune"}) {
        app.Do({"view-motion", guide, "Idle01", "Greeting01", "Greeting02", "Explain01"});
        app.Shot("art-motion-" + guide, 0);
    }
}

TEST_F(Art, EveryPlaceShowsWithinTheBudgetOfAScene) {
    const QList<QStringList> spots{
        {"Lobby", "LobbyStartingPoint", "0"},
        {"Lobby", "LobbyStartingPoint", "180"},
        {"Lobby", "Talk0", "0"},
        {"Lobby", "CommunityCentre", "180"},
        {"Lobby", "View0", "0"},
        {"Partyroom", "PartyRoomStartingPoint", "0"},
        {"Partyroom", "InsideStreamingZonePoint", "0"},
        {"Partyroom", "InsideStreamingZonePoint", "180"},
        {"Partyroom", "ChatPartyEnterPoint", "180"},
        {"Partyroom", "Portal7", "180"},
    };
    App& app = LaunchEmpty();
    for (const QStringList& spot : spots) {
        const QJsonValue load = app.Do({"view-place", "Places/" + spot[0], spot[1], spot[2]});
        // The scene's budget, and one figure with its shadow.
        EXPECT_THAT(load["triangles"].toInt(), testing::AllOf(testing::Gt(3000), testing::Le(60'000 + 3002)));
        // Split like the triangles above: 60 for the scene and 6 for the figure, 66 together.
        EXPECT_LE(load["draws"].toInt(), 60 + 6);
        app.Shot("art-" + spot.join('-'), 0);
    }
}
