/*
 * Runs the lobby's figures, screens, decorations, tables and billboards on simulated time and
 * checks what a visitor would see. Some tests load the whole lobby scene and look objects up by
 * name; others build a single object from a few lines of QML. Frames and Pass move the clock on,
 * while RunUntil waits for work that ends at its own time, such as loading a video or a picture.
 * Tests that need web content start a support backend and take its address from the settings.
 */
#include <QQmlComponent>
#include <QTcpServer>

#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "platform/Settings.h"
#include "support/Backend.h"
#include "unit/world/SceneTest.h"
#include "world/avatar/BaseCharacter.h"
#include "world/cafe/CafeChatTable.h"
#include "world/cafe/CafeDeco.h"
#include "world/lobby/Billboards.h"
#include "world/lobby/DecoReport.h"
#include "world/lobby/LobbyWorldCanvas.h"
#include "world/lobby/QuovHallVideoGroup.h"
#include "world/movement/PlayerController.h"
#include "world/npc/LobbyNPCAnim.h"
#include "world/npc/NPCController.h"
#include "world/npc/PatreonNPC.h"

using engine::SceneObject;
using engine::VideoPlayer;
using testing::AllOf, testing::Each, testing::Ge, testing::HasSubstr, testing::Le, testing::Not;

class LobbyLife : public SceneTest {
protected:
    // Puts the two imports before the layout, so a test gives just the object. A layout with an
    // error throws with the QML message, and one that makes another type than T gives null.
    template <class T>
    static T* Make(const QByteArray& layout) {
        QQmlComponent component(&engine::Resources::Get().Qml());
        component.setData("import QtQuick\nimport Quovara\n" + layout, QUrl("qrc:/Test.qml"));
        QObject* made = component.create();
        if (!made) throw engine::Error(component.errorString());
        // The object belongs to no scene, so it needs a parent that keeps it and owns it.
        made->setParent(engine::Persistent());
        return qobject_cast<T*>(made);
    }

    template <class T>
    static T* Named(const QString& name) {
        return engine::Scenes::Get().Active()->findChild<T*>(name);
    }

    // The seconds between the starts of the figure's states other than its basic one; the first counts from now.
    static QList<double> Pauses(const engine::Figure& figure, double seconds) {
        QList<double> pauses;
        double last = engine::Clock::Get().Now();
        for (const double end = last + seconds; engine::Clock::Get().Now() < end;) {
            Frames();
            // A state's time is 0 just in the frame in which it starts, so each start counts once.
            // Starts at 5 and 17 seconds give the pauses 5 and 12: exchange hands back the old
            // start while it stores the new one.
            if (figure.animator.Time() == 0 && figure.animator.Current() != figure.BasicState())
                pauses.append(engine::Clock::Get().Now() - std::exchange(last, engine::Clock::Get().Now()));
        }
        return pauses;
    }
};

TEST_F(LobbyLife, EveryNpcStandsOnTheFloorWholeAndIsNoPlayer) {
    // The capture has to begin before the scene loads, or the messages about broken layouts and
    // missing resources would go by unseen.
    const ConsoleCapture console;
    Load(SceneDefine::Lobby);
    Frames(2);
    const QList<engine::Figure*> figures = engine::FindAll<engine::Figure>();
    EXPECT_GE(figures.size(), 16);
    for (engine::Figure* figure : figures) {
        EXPECT_NE(figure->tag, TagDefine::Player);
        EXPECT_NEAR(figure->Position().y(), 0, 0.001);
        EXPECT_NEAR(figure->Rotation().rotatedVector(engine::Up).y(), 1, 0.001);
        EXPECT_FALSE(figure->findChild<engine::Text3D*>()->Text().isEmpty());
        // Not every figure is put together from hair, face and costume, so the check is for avatar
        // figures alone.
        if (const auto* person = qobject_cast<AvatarFigure*>(figure)) {
            EXPECT_TRUE(person->HairObj && person->FaceObj && person->CustomeObj);
        }
    }
    const auto* pelio = Named<LobbyNPCAnim>("Pelio");
    EXPECT_EQ(pelio->LocalPosition(), pelio->pelioPosition);
    // The position set in code and the marker in the scenery are two sources for one place. Moving
    // one without the other fails here.
    const engine::Pose marker = engine::Scenery::FindMarker("Pelio", *pelio).value();
    EXPECT_LT(pelio->Position().distanceToPoint(marker.position), 0.001);
    EXPECT_LT(pelio->Facing().distanceToPoint(marker.rotation.rotatedVector(engine::Forward)), 0.001);
    EXPECT_THAT(console.Text(), AllOf(Not(HasSubstr(".qml")), Not(HasSubstr("No such"))));
}

TEST_F(LobbyLife, AFanWalksToItsTargetAndStandsThere) {
    Load(SceneDefine::Lobby);
    auto* fan = Named<NPCController>("Fan0");
    // The QPointer turns null when the target is destroyed, which happens on arrival. The goal is
    // therefore copied now, while the target can still be asked.
    const QPointer<SceneObject> target = fan->Target();
    const QVector3D start = fan->Position(), goal = target->Position();
    Pass(3);
    // The fan covers 2 units a second, so 3 seconds make 6.
    EXPECT_NEAR(fan->Position().distanceToPoint(start), 6, 0.05);
    EXPECT_EQ(fan->animator.Current(), "Walk01");
    Pass(9);
    EXPECT_FALSE(target);
    EXPECT_LT(fan->Position().distanceToPoint(goal), 1);
    EXPECT_EQ(fan->animator.Current(), "Stand01");
}

TEST_F(LobbyLife, TheStrollersRoundIsClearOfTheScenery) {
    Load(SceneDefine::Lobby);
    const auto* fan = Named<NPCController>("Stroller");
    for (int stride = 0; stride < 60; ++stride) {
        const QVector3D from = fan->Position();
        // Two steps of 0.25 seconds at 2 units a second make a stride of 1. The distance is taken
        // in a straight line, so a bend in the round makes it slightly shorter, which the
        // tolerance allows.
        engine::Loop::Get().Step(0.25);
        engine::Loop::Get().Step(0.25);
        ASSERT_NEAR(fan->Position().distanceToPoint(from), 1, 0.1);
        // A ball of radius 0.4 is swept one unit ahead from a height of 0.6, so a wall or table is
        // found even where the figure's middle line would just pass it.
        ASSERT_FALSE(engine::Physics::Get().Sweep({from + engine::Up * 0.6F, fan->Facing()}, 1, 0.4F)) << stride;
    }
}

TEST_F(LobbyLife, FansAndGuidesKeepTheirPauses) {
    const auto* fan = Make<NPCController>("Fan { gender: 'Male'; action: 'emote_no' }");
    QList<double> pauses = Pauses(*fan, 60);
    // Even the longest pauses leave room for five starts: 6.1 + 4 * 13.1 = 58.5 seconds. The 0.1
    // in the limits covers the frame in which a start is noticed.
    ASSERT_GE(pauses.size(), 5);
    EXPECT_LE(pauses.takeFirst(), 6.1);
    EXPECT_THAT(pauses, Each(AllOf(Ge(8), Le(13.1))));
    EXPECT_EQ(fan->currentAnimID, 522);

    auto* guide = Make<LobbyNPCAnim>("LobbyNPCAnim { clips: 'Guides/Pelio'; basicState: 'Idle01' }");
    guide->animations = {"Explain01"};
    const double length = guide->animator.Length("Explain01");
    // The first pause counts from the call and not from an earlier start, so it is dropped. The
    // others run from start to start and thus contain the clip's own length besides the 3 to 6
    // seconds of rest.
    pauses = Pauses(*guide, 60).mid(1);
    ASSERT_GE(pauses.size(), 3);
    EXPECT_THAT(pauses, Each(AllOf(Ge(length + 3), Le(length + 6.1))));
}

TEST_F(LobbyLife, RandomPatronsAreWholeAndMixed) {
    constexpr int Count = 400;
    int males = 0, blocks = 0;
    for (int i = 0; i < Count; ++i) {
        Patreon::PatreonNPC place;
        place.Create();
        const PatreonCharacter& patron = *place.baseCharacter;
        // The part names begin with C and the gender, so a man with a part named "CF..." fails.
        for (const auto& part : {patron.HairObj, patron.FaceObj, patron.CustomeObj})
            ASSERT_TRUE(part && part->objectName().startsWith('C' + place.gender));
        males += place.gender == "M";
        blocks += patron.Race;
    }
    // The draws are random, so the limits are wide: 400 draws with a chance of 1 in 5 give 80 on
    // average with a standard deviation of 8, and 42 is more than five of those. The same holds
    // for a third, with 133 and about 9.4.
    EXPECT_NEAR(males, Count / 5.0, 42);
    EXPECT_NEAR(blocks, Count / 3.0, 50);
}

TEST_F(LobbyLife, AFixedPatronDoesWithoutAMissingPart) {
    // The layout gives a hair material but no hair, and a face whose material does not exist. Both
    // parts are left out, while the costume, name, pose and collider still come.
    auto* place = Make<Patreon::PatreonNPC>(R"(PatreonNPC {
        type: PatreonNPC.SitTalk; randomGenerate: false; npcName: "Dara"
        hairMat: "CF_H01_02"; face: "CF_F01_01"; faceMat: "Unknown"; custome: "CF_B01"; costumeMat: "CF_B01_012" })");
    place->Create();
    Pass(10);
    const PatreonCharacter& patron = *place->baseCharacter;
    EXPECT_TRUE(patron.CustomeObj && !patron.HairObj && !patron.FaceObj);
    EXPECT_EQ(patron.Name->Text(), "Dara");
    EXPECT_EQ(patron.animator.Current(), "Sit01");
    EXPECT_EQ(patron.findChild<engine::Collider*>()->size, QVector3D(0.55F, 2.35F, 0.32F));
}

TEST_F(LobbyLife, AHallVideoThatCannotBePreparedHoldsUpNoOther) {
    // The server listens but never answers, so a player that asks it neither prepares nor fails by
    // itself. The group has to give up waiting for it.
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    auto* group = Make<QuovHallVideoGroup>(R"(QuovHallVideoGroup { videoPlayers: [
        VideoPlayer { clip: "Videos/Missing" }, VideoPlayer { clip: "Data/EmoteInfo" }, VideoPlayer {},
        VideoPlayer { clip: "Videos/Hall0" }] })");
    const QList<VideoPlayer*>& players = group->videoPlayers;
    // The system picks the port when the server starts to listen, so the address can't stand in
    // the layout.
    players[2]->url = Format("http://127.0.0.1:{0}/video", mute.serverPort());
    ASSERT_TRUE(RunUntil([&] { return players[1]->HasFailed(); }));
    // These seconds use up the group's patience with the silent player. After that the fourth one
    // must get its turn.
    Pass(6);
    ASSERT_TRUE(RunUntil([&] { return players[3]->IsPlaying(); }));
    EXPECT_TRUE(players[0]->HasFailed());
    EXPECT_FALSE(players[2]->IsPrepared());
}

TEST_F(LobbyLife, TheBigScreenTakesWebAddressesOnlyAndKeepsItsTextAfterAFailure) {
    const support::Backend backend;
    const QString cdn = backend.Setting("cdn/url");
    platform::Settings::Get().Set("cdn/url", cdn);
    Load(SceneDefine::Lobby);
    LobbyWorldCanvas& canvas = *game.lobbyWorldCanvas;
    canvas.DisableImages();
    EXPECT_FALSE(canvas.normalImage->IsActive());

    const engine::Resource file = engine::Resources::Get().Require("Videos/Hall0");
    // A file address, a plain path, a pipeline description and an empty text are all refused at
    // once: no frame runs between the call and the check.
    for (const QString& address : {file.Url().toString(), file.File(), QString("gst-pipeline: videotestsrc"), {}}) {
        canvas.SetVideoPlayer(address);
        EXPECT_TRUE(canvas.countVideo->HasFailed()) << address.toStdString();
    }
    canvas.SetVideoPlayer(cdn + "/Videos/Missing.webm");
    ASSERT_TRUE(RunUntil([&] { return canvas.countVideo->HasFailed(); }));
    // The failures before must not keep the screen from playing the next good address.
    canvas.SetVideoPlayer(cdn + "/Videos/Countdown.webm");
    ASSERT_TRUE(RunUntil([&] { return canvas.countVideo->IsPlaying(); }));
    EXPECT_TRUE(canvas.countVideo->IsActive() && canvas.countVideo->CanSeek());

    canvas.SetSoonText();
    ASSERT_TRUE(RunUntil([&] { return canvas.soonText.value().startsWith("We are counting"); }));
    backend.Admin({"service", "cdn", "down"});
    // The capture begins after the service went down, so the message awaited below can come from
    // the second request alone.
    const ConsoleCapture console;
    canvas.SetSoonText();
    ASSERT_TRUE(RunUntil([&] { return console.Text().find("Request fail") != std::string::npos; }));
    EXPECT_TRUE(canvas.soonText.value().startsWith("We are counting"));

    // This canvas is built by hand and not by the scene, and both calls have to work on it as
    // well.
    LobbyWorldCanvas bare;
    bare.DisableImages();
    bare.SetVideoPlayer(cdn + "/Videos/Countdown.webm");
    EXPECT_EQ(bare.count, 1);
}

TEST_F(LobbyLife, DecorationsTakeOnlyWhatFitsThem) {
    const support::Backend backend;
    const QString picture = backend.Setting("cdn/url") + "/Deco/Wall0.jpg";
    const QString file = engine::Resources::Get().Require("Images/Logo").Url().toString();
    game.wallDecoJson = {{"WallPicture0", picture}, {"WallPicture1", picture}, {"WallPicture2", file}};
    // Cup 0 gets a real picture, cup 2 an address with nothing behind it, and 9 names a cup that
    // the three materials do not have. Cup 1 has no entry at all.
    game.cupDecoJson = {{"0", picture}, {"2", picture + "x"}, {"9", picture}};
    auto* plaza = Make<engine::Scenery>(R"(Scenery {
        id: plaza; source: "Places/Lobby"
        CafeDeco {}
        CafeCupsleeve { scenery: plaza; cupMaterial: ["Cup0", "Cup1", "Cup2"] }
        LobbyImage { key: "WallPicture0"; materialNum: 0; meshrenderer: plaza }
        LobbyImage { key: "WallPicture1"; meshrenderer: plaza }
        LobbyImage { key: "WallPicture2"; materialNum: 0; meshrenderer: plaza } })");
    // The default has to be set before the first frame. The reference is to the member itself, so
    // the size below is compared with what the sleeve really holds.
    const QImage& plain = plaza->findChild<CafeCupsleeve*>()->defaultTexture = QImage(2, 2, QImage::Format_RGB32);
    ASSERT_TRUE(RunUntil([&] { return !plaza->Picture("WallPicture0").isNull() && !plaza->Picture("Cup0").isNull(); }));
    EXPECT_EQ(plaza->Picture("Cup1").size(), plain.size());
    // The first has no materialNum, the second points to a file and not to the web, and the third
    // could not be fetched. A failed cup stays without a picture and does not get the default.
    for (const char* node : {"WallPicture1", "WallPicture2", "Cup2"})
        EXPECT_TRUE(plaza->Picture(node).isNull()) << node;

    // The picture is in the cache now, so it would show at once.
    plaza->SetPicture("WallPicture0", {});
    (new LobbyImage(plaza))->key = "WallPicture2";
    // A new CafeDeco goes through the decorations again and now meets WallPicture2 twice. It then
    // sets none of them, not even WallPicture0, whose own key is unique.
    new CafeDeco(plaza);
    Frames(5);
    EXPECT_TRUE(plaza->Picture("WallPicture0").isNull()) << "two decorations have one key";
}

TEST_F(LobbyLife, ATableShowsItsStateAndHintsToTheOwnAvatarOnly) {
    Load(SceneDefine::Lobby);
    EXPECT_EQ(game.cafeChatGroup->GetStarTable(9), nullptr);
    CafeChatTable& table = *game.cafeChatGroup->GetStarTable(1);
    EXPECT_TRUE(game.cafeChatGroup->RandomTableList.contains(&table));

    BaseCharacter* avatar = BaseCharacter::Create();
    const auto hintsOnArrival = [&] {
        // The avatar goes to the origin first, so each call makes it arrive anew. Left standing at
        // the table, it would not enter a second time.
        for (const QVector3D& place : {QVector3D(), table.Position() - engine::Right * 2}) {
            avatar->SetPosition(place);
            Frames(2);
        }
        return std::pair(table.tapToCreateTMP->IsActive(), table.tapToJoinTMP->IsActive());
    };
    // Without a player controller the avatar is nobody's own, so it gets no hint.
    EXPECT_EQ(hintsOnArrival(), std::pair(false, false));
    game.MyPlayerController = new PlayerController(*avatar);
    EXPECT_EQ(hintsOnArrival(), std::pair(true, false));

    table.SetInfo({.ChatID = "c1", .status = 1, .maxUser = 7, .fandomName = "Comets", .remainTime = 125'900});
    // The remaining time comes in milliseconds: 125'900 is 125 whole seconds, which is 2 minutes
    // and 5 seconds, written without a leading zero.
    EXPECT_EQ(table.reservTMP->Text(), "Reserved by\nComets\n2:5");
    EXPECT_TRUE(table.reservTMP->IsActive() && table.maxUser == 7 && table.chatEnterIcon.ChatID == "c1");
    EXPECT_EQ(hintsOnArrival(), std::pair(false, false));

    table.SetInfo({.status = 2, .title = "Encore"});
    // The second info brings no remaining time, and the table then reads -1 instead of keeping the
    // old one.
    EXPECT_TRUE(table.nameTMP->IsActive() && !table.reservTMP->IsActive() && table.remainTime == -1);
    EXPECT_EQ(hintsOnArrival(), std::pair(false, true));

    table.ShowEmptyInfo();
    EXPECT_TRUE(table.chatIcon->IsActive() && !table.nameTMP->IsActive() && table.title.isEmpty());
    EXPECT_EQ(table.maxUser, 10);
}

TEST_F(LobbyLife, OneReportMarkerShowsAtATimeAndNoneWhileWalking) {
    Load(SceneDefine::Lobby);
    game.MyPlayerController = new PlayerController(*BaseCharacter::Create());
    auto *first = Named<DecoReport>("Report1"), *second = Named<DecoReport>("Report7");
    first->OnClick_Deco();
    second->OnClick_Deco();
    // The click after this is made while walking and must change nothing: the second marker stays
    // and remains the current one.
    game.MyPlayerController->MovementDirty = true;
    first->OnClick_Deco();
    EXPECT_TRUE(!first->reportSprite->IsActive() && second->reportSprite->IsActive());
    EXPECT_EQ(game.currentReportSprite->decoLocation, 7);
}

TEST_F(LobbyLife, BillboardsTurnEachInItsOwnWay) {
    auto* camera = new SceneObject(engine::Persistent());
    camera->SetPosition({5, 9, 0});
    auto* away = new Utils::BillboardFX(engine::Persistent());
    auto* facing = new Utils::BillboardObject(engine::Persistent());
    auto* mirrored = new IR::IRBillboard(engine::Persistent());
    away->camTransform = mirrored->TargetTransform = camera;
    facing->SetEnable(true, camera);
    Frames();
    // The camera stands at +X and 9 up. The first billboard looks the opposite way and the second
    // towards it, both level; the third turns away from it sideways but keeps its height, so it
    // looks along (-5, 9, 0).
    EXPECT_LT(away->Facing().distanceToPoint(-engine::Right), 0.001);
    EXPECT_LT(facing->Facing().distanceToPoint(engine::Right), 0.001);
    EXPECT_LT(mirrored->Facing().distanceToPoint(QVector3D(-5, 9, 0).normalized()), 0.001);
}
