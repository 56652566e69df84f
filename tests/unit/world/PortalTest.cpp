/*
 * Checks the lobby's portals: the ring of letters that each one shows for its row of the room
 * list, and the popups that open when an avatar walks in. The fixture loads the lobby for each
 * test. The ring tests write rows straight into the list and call SetText, while the last test
 * moves avatars about and looks for a popup.
 */
#include "engine/graphics/Text3D.h"
#include "unit/world/SceneTest.h"
#include "world/avatar/BaseCharacter.h"
#include "world/directory/PartyroomListPopup.h"
#include "world/directory/RoomLists.h"
#include "world/movement/PlayerController.h"
#include "world/portals/Portal.h"

class Portals : public SceneTest {
protected:
    Portals() { Load(SceneDefine::Lobby); }

    static Portal& PortalAt(int index) {
        return *engine::Scenes::Get().Active()->findChild<Portal*>(Format("Portal{0}", index));
    }

    // As someone outside the ring reads it, from left to right.
    static QString RingOf(const Portal& portal) {
        QString text;
        for (const auto* letter : portal.findChildren<engine::Text3D*>())
            if (letter->objectName().endsWith("_TEMP") && engine::IsAlive(letter)) text.prepend(letter->Text());
        return text;
    }
};

TEST_F(Portals, ShowTheirRowsOfTheList) {
    const QString longest(47, 'a');
    const std::tuple<QString, QString, bool> cases[]{
        {"루나 💜", "#루나 💜 #F", true},
        {"", "There is no Party Room available", false},
        {longest.chopped(1), "#" + longest.chopped(1) + " #F", true},
        {longest, "#" + longest.first(44) + ".... ", true},
    };
    for (const auto& [star, ring, isOn] : cases) {
        game.lobbyPartyRoomList->partyRoomInfos = {{.starName = star, .fandomName = "F"}};
        for (Portal* portal : engine::FindAll<Portal>()) portal->SetText();
        EXPECT_EQ(RingOf(PortalAt(0)), ring);
        EXPECT_EQ(PortalAt(0).IsActive(), isOn);
        EXPECT_EQ(RingOf(PortalAt(1)), "");
    }
}

TEST_F(Portals, TheRingsLettersFaceItsCentreAndItsLastStandsOnItsHead) {
    game.lobbyPartyRoomList->partyRoomInfos = {{.starName = "Luna", .fandomName = "F"}};
    PortalAt(0).SetText();
    const auto letters = PortalAt(0).findChildren<engine::Text3D*>(QRegularExpression("_TEMP$"));
    ASSERT_EQ(letters.size(), QString("#Luna #F").size());
    for (const engine::Text3D* letter : letters) {
        // Height is left out, as the letters need not be level with the ring's centre.
        const auto level = [](QVector3D v) { return QVector3D(v.x(), 0, v.z()).normalized(); };
        const QVector3D inward =
            level(qobject_cast<engine::SceneObject*>(letter->parent())->Position() - letter->Position());
        EXPECT_NEAR(QVector3D::dotProduct(level(letter->Facing()), inward), 1, 0.01)
            << letter->objectName().toStdString();
        const float up = letter->Rotation().rotatedVector({0, 1, 0}).y();
        EXPECT_NEAR(up, letter->objectName() == "0_TEMP" ? -1 : 1, 0.01) << letter->objectName().toStdString();
    }
}

TEST_F(Portals, ReactOnlyToTheOwnAvatarWalkingInOnceTheyAreArmed) {
    BaseCharacter* mine = game.MyPlayer = BaseCharacter::Create();
    game.MyPlayerController = new PlayerController(*mine);
    BaseCharacter* other = BaseCharacter::Create();
    const auto visit = [](BaseCharacter* avatar, int index) {
        // Starting from the origin makes each visit a real entry.
        for (const QVector3D position : {QVector3D(), PortalAt(index).Position()}) {
            avatar->SetPosition(position);
            Frames(2);
        }
    };
    const UIInstance& ui = *UIInstance::Instance();

    // This comes right after loading, before the portals are armed. The avatar then stays inside
    // while they arm, and that must not count as walking in.
    visit(mine, Portal::DirectoryIndex);
    Pass(3);
    visit(other, Portal::DirectoryIndex);
    EXPECT_FALSE(ui.IsExistPopup());

    visit(mine, 0);
    PortalAt(0).ShowInfo();
    EXPECT_FALSE(ui.IsExistPopup()) << "the list has no row for it";

    // The avatar comes from another portal, so this is a new entry, now into an armed one.
    visit(mine, Portal::DirectoryIndex);
    EXPECT_TRUE(ui.GetPopup<PartyroomListPopup>());
}
