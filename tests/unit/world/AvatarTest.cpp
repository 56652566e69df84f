/*
 * Checks an avatar on its own, without a scene: its animations, its exchangeable parts, the height
 * of its heels and its name plate. The fixture loads the tables, picks a hair, face and body for
 * "Female" and builds the avatar from their ids. The tests then change it by id and compare the
 * outcome with the table rows, the animator and the positions of the parts. Animations and
 * deletions take effect as time runs, so a check often follows Pass or Frames.
 */
#include "data/TableManager.h"
#include "unit/AppTest.h"
#include "world/avatar/BaseCharacter.h"
#include "world/avatar/Character.h"
#include "world/avatar/UserName.h"
#include "world/lobby/LobbyWorldCanvas.h"

using namespace AnimationDefine;

class Avatar : public AppTest {
protected:
    Avatar() {
        // Comes first, because the ids below are read straight from the rows found.
        tables.LoadAll();
        hair = tables.GetHairInfoWithGroupAndColorAndGender(1, 1, "Female")->ID;
        face = tables.GetFaceInfoWithGroupAndColorAndGender(1, 1, "Female")->ID;
        body = tables.GetBodyInfoWithGroupAndColorAndGender(1, 1, "Female")->ID;
        avatar = BaseCharacter::Create();
        // There is no scene to own the avatar, so it is put under the persistent object.
        avatar->setParent(engine::Persistent());
        avatar->Load(7, "Mina", "Female", hair, face, body, Eye);
    }

    static constexpr int Eye = 100;
    TableManager& tables = *TableManager::Instance();
    int hair, face, body;
    BaseCharacter* avatar;
};

TEST_F(Avatar, EmotesEndByThemselvesAndPosesHold) {
    avatar->CheckSocialAnimation();
    for (const QString gender : {"Female", "male"}) {
        avatar->SetGender(gender);
        // Looked up by the avatar's own Gender, not the local string, so a lower-case "male" has
        // to lead to rows after SetGender.
        const auto emotes = tables.GetEmoteInfoWithGender(avatar->Gender);
        ASSERT_EQ(std::ranges::count_if(emotes, [](const auto& row) { return IsPoseAnimation(row->ID); }), 9);
        for (const auto& emote : emotes) {
            SCOPED_TRACE(emote->ID);
            avatar->SetAnimation(emote->ID);
            ASSERT_EQ(avatar->animator.Current(), emote->AnimationName);
            // Cleared here, so that a mark found later comes from the emote's end.
            avatar->ClearAnimationDirty();
            // Looks 0.1 s before the end of the clip and 0.1 s after it. An emote gives way to
            // Idle and marks the change as dirty, a pose stays and marks nothing.
            Pass(avatar->animator.Length(emote->AnimationName) - 0.1);
            EXPECT_EQ(avatar->GetCurrentAnimID(), emote->ID);
            Pass(0.2);
            EXPECT_EQ(avatar->GetCurrentAnimID(), IsPoseAnimation(emote->ID) ? emote->ID : Idle);
            EXPECT_NE(avatar->IsAnimationDirty(), IsPoseAnimation(emote->ID));
        }
    }

    avatar->SetAnimation(7);
    Frames();
    EXPECT_EQ(avatar->GetCurrentAnimID(), Idle) << "an id without a row must not bar walking";
}

TEST_F(Avatar, TheCurrentAnimationRestartsOnlyByForce) {
    avatar->SetAnimation(100);
    avatar->ClearAnimationDirty();
    Frames(5);
    avatar->SetAnimation(100);
    EXPECT_FALSE(avatar->IsAnimationDirty());
    EXPECT_GT(avatar->animator.Time(), 0);

    // The same looks and the same animation, yet this call starts the clip again from 0. The empty
    // gender keeps the one the avatar has.
    EXPECT_TRUE(avatar->UpdateCharacter(hair, face, body, Eye, 100, ""));
    EXPECT_TRUE(avatar->IsAnimationDirty());
    EXPECT_EQ(avatar->animator.Time(), 0);
    EXPECT_EQ(avatar->Gender, "Female");
}

TEST_F(Avatar, APulsePlaysAWholeIdleVariantUnlessItWalksOff) {
    // Idle asked for during the variant Idle02 waits until that clip has run out, so ten frames
    // later Idle02 still plays. Walk and Run cut in at once.
    for (const auto& [next, state] : {std::pair{Idle, "Idle02"}, {Walk, "Walk01"}, {AnimationDefine::Run, "Run01"}}) {
        avatar->SetAnimation(Idle02);
        Frames();
        avatar->SetBasicAnimation(next);
        Frames(10);
        EXPECT_EQ(avatar->animator.Current(), state);
        Pass(avatar->animator.Length("Idle02"));
        EXPECT_EQ(avatar->animator.Current(), GetAnimationName("Female", next));
    }
}

TEST_F(Avatar, KeepsItsLooksWhenAnIdIsUnknownOrOfAnotherPart) {
    // Turns null if the old hair is deleted, so it tells a part that was kept from one built anew.
    const QPointer<engine::FigurePart> before = avatar->HairObj;
    EXPECT_FALSE(avatar->UpdateCharacter(-5, face, body, Eye, Walk, "Male"));
    // This id exists but names a body, so finding a row is not enough: it has to be a row for that
    // part. A refused call changes nothing, not even the gender given with it.
    EXPECT_FALSE(avatar->UpdateCharacter(body, face, body, Eye, Walk, "Male"));
    EXPECT_FALSE(avatar->UpdateCharacter(hair, face, body, 0, Walk, "Male"));
    EXPECT_FALSE(avatar->BuildPart(CostumeDefine::HairPart, "Avatar/Models/Missing", "Avatar/Materials/Missing"));
    // Gives a deletion that was put off until the next frame the chance to show.
    Frames();
    EXPECT_TRUE(before && avatar->HairObj == before);
    EXPECT_EQ(avatar->HairID, hair);
    EXPECT_EQ(avatar->Gender, "Female");
}

TEST_F(Avatar, HeelsRaiseAllPartsOnceAndFlatShoesLowerThemAgain) {
    avatar->SetPosition({3, 1, 2});
    int heeled = 0;
    // All outfits go on the same avatar in turn, so a lift left over from the last one would add
    // up and show as a height other than 1.
    for (const auto& outfit : tables.GetBodyInfoWithGenderAndDisplay(tables.GetBodyInfo(body))) {
        avatar->UpdateCharacter(hair, face, outfit->ID, Eye, Idle, "");
        avatar->DoSetHeightOffset();
        const auto* sole =
            Utils::Character::DoGetTargetObjectByTag(avatar->CustomeObj, Utils::Character::HeelHeightBottomTag);
        heeled += sole != nullptr;
        // The ground is at y 1, where the avatar stands. With heels it is the tagged sole that
        // must touch it, so the body is higher, and with flat shoes the body itself is at 1.
        EXPECT_NEAR(sole ? sole->Position().y() : avatar->CustomeObj->Position().y(), 1, 1e-4);
        EXPECT_EQ(avatar->HairObj->Position(), avatar->CustomeObj->Position());
    }
    // Without a heeled outfit in the table the sole would never have been tested.
    EXPECT_GT(heeled, 0);
}

TEST_F(Avatar, HasOnePlateThatFollowsItAndEndsWithIt) {
    avatar->SetNameText("Mina");
    EXPECT_FALSE(avatar->userName) << "there is no world canvas";

    (new LobbyWorldCanvas)->setParent(engine::Persistent());
    Frames();
    avatar->SetNameText("<b>Mina</b>");
    // Neither makes a second plate nor renames the first, which keeps the text it was given, tags
    // and all.
    avatar->SetNameText("Other");
    const QPointer<UserName> plate = avatar->userName;
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->userNameText.value(), "<b>Mina</b>");

    avatar->SetPosition({4, 0, 5});
    Frames();
    // The plate follows the point for the name on the avatar, not the avatar's feet.
    EXPECT_LT(plate->Position().distanceToPoint(avatar->namePosObj->Position()), 1e-4);
    engine::Destroy(avatar);
    Frames();
    EXPECT_FALSE(plate);
}
