/*
 * Runs the sign-up screens and the costume tables behind them without a server: a test opens a
 * popup or calls the wardrobe, lets a set time pass or hands a reply to the response listener, and
 * reads back what resulted. The fixture loads the tables before each test, and some tests load
 * them again with rows dropped or flagged. Looks are compared as four ids in the fixed order hair,
 * face, body, eye.
 */
#include "app/Core.h"
#include "app/GameInstance.h"
#include "data/TableManager.h"
#include "fandom/stars/StarDatasManager.h"
#include "fandom/stars/ToggleStarGender.h"
#include "fandom/stars/choice/UIChooseStarList.h"
#include "net/ResponseListener.h"
#include "ui/UIInstance.h"
#include "unit/AppTest.h"
#include "world/avatar/BaseCharacter.h"
#include "world/signup/birthday/DatePicker.h"
#include "world/signup/birthday/UIEnterBirthday.h"
#include "world/signup/editor/UICreateCharacter.h"
#include "world/signup/editor/Wardrobe.h"
#include "world/signup/flow/SignUpManager.h"
#include "world/signup/name/UICharacterNamePopup.h"
#include "world/signup/presets/UICharacterSelect.h"
#include "world/signup/presets/UISignUpCharacter.h"
#include "world/signup/preview/FakeCharacterAnimController.h"
#include "world/signup/preview/SignupCharacter.h"

using namespace CostumeDefine;
using protocol::Object;
using testing::ElementsAre;

namespace {

using Ids = std::array<int, 4>;  // hair, face, body, eye

SelectedCharacterData LooksOf(const Ids& ids) {
    SelectedCharacterData looks;
    looks.in_gender = "Female";
    // tuple_cat turns the array into a tuple that can be assigned to the tied members, so their
    // order here must match the order in Ids. IdsOf relies on the same order for the way back.
    std::tie(looks.HairID, looks.FaceID, looks.BodyID, looks.EyeID) = std::tuple_cat(ids);
    return looks;
}

Ids IdsOf(const SelectedCharacterData& looks) { return {looks.HairID, looks.FaceID, looks.BodyID, looks.EyeID}; }

class SignUpTest : public AppTest {
protected:
    SignUpTest() { TableManager::Instance()->LoadAll(); }

    // Loads a shipped table again with the rows of these ids changed: dropped for an empty column, else set to 1.
    void EditTable(const QString& path, const QList<std::pair<int, QString>>& edits) {
        // Works on the text line by line, so it relies on each row having a line of its own. The
        // leading space and the quotes in the search keep 115 from matching 1154, and ID from
        // matching a longer attribute name that ends in it.
        QStringList lines = engine::Resources::Get().Require(path).Text().split('\n');
        for (QString& line : lines)
            for (const auto& [id, column] : edits)
                if (line.contains(Format(" ID=\"{0}\"", id)))
                    line = column.isEmpty() ? QString() : line.replace(column + "=\"0\"", column + "=\"1\"");
        QDir(folder.path()).mkpath("Data");
        QFile file(folder.filePath(path + ".xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n').toUtf8());
        file.close();
        // The file must be closed and the overlay set before the tables load, or they would be
        // read without the edits. Edited files stay in the folder, so a second call for another
        // table keeps the first one's changes.
        engine::Resources::Get().SetOverlay(folder.path());
        TableManager::Instance()->LoadAll();
    }

    // Hands the reply to the listener directly, so its effects can be checked on the next line
    // without waiting for a connection.
    static void Receive(const QString& command, const Object& reply) {
        ResponseListener::Instance()->Dispatch(command, reply);
    }

    // isVisible is false for an item inside a hidden parent as well, so this counts what is really
    // on show and not merely what exists under that name.
    static int Shown(const UIBase& screen, const char* name) {
        return static_cast<int>(
            std::ranges::count_if(screen.View()->findChildren<QQuickItem*>(name), &QQuickItem::isVisible));
    }

    UIInstance& ui = *UIInstance::Instance();
};

}  // namespace

TEST_F(SignUpTest, AgeCountsWholeYearsAndAChildGetsOnlyTheBlink) {
    // With today fixed at 15 June 2024, someone born on 15 June 2011 is 13 and someone born a day
    // later is still 12. A date later in the current year gives -1.
    engine::Clock::Get().SetDate(QDateTime({2024, 6, 15}, {12, 0}));
    auto* popup = ui.ShowPopupUI<UIEnterBirthday>(ePopupType::EnterBirthday);
    popup->OnDatePicker();
    auto* picker = popup->findChild<DatePicker*>();
    const std::pair<QDate, int> cases[]{
        {{2011, 6, 15}, 13}, {{2011, 5, 31}, 13}, {{2011, 7, 1}, 12}, {{2024, 12, 1}, -1}, {{2011, 6, 16}, 12}};
    for (const auto& [born, age] : cases) {
        picker->Pick(born.year(), born.month(), born.day());
        EXPECT_EQ(popup->CheckAgeLimit(), age) << born.toString().toStdString();
    }

    // The last case left 16 June 2011 picked, an age of 12, so Continue meets a child here.
    popup->OnClick_Continue();
    Pass(0.4);
    // The samples fall at 0.4, 1.2, 2.0, 2.8 and 3.6 seconds. Two blacks in a row at the end show
    // that the blinking has stopped after two flashes.
    for (const QColor colour : {Qt::red, Qt::black, Qt::red, Qt::black, Qt::black}) {
        EXPECT_EQ(popup->descColor.value(), colour);
        Pass(0.8);
    }

    // 31 February is brought back to the last day of that month, and closing the picker passes the
    // result to both the label and the stored birthday.
    picker->Pick(2001, 2, 31);
    picker->Close();
    EXPECT_EQ(popup->txtLog.value(), "February 28 2001");
    EXPECT_EQ(SignUpManager::Instance()->birthday, "20010228");
}

TEST_F(SignUpTest, ASecondNewcomerOfOneRunDoesNotInheritTheStar) {
    SignUpManager& choices = *SignUpManager::Instance();
    GameInstance::Instance()->MIDX = 1;
    choices.SendBirth();
    choices.SendStar(3, "Ari");
    choices.SendBirth();
    EXPECT_EQ(choices.starName, "Ari");

    // The manager is the same object throughout, so the star has to be dropped when SendBirth runs
    // under another MIDX. Repeating SendBirth under the same one, as above, keeps it.
    GameInstance::Instance()->MIDX = 2;
    choices.SendBirth();
    EXPECT_EQ(choices.starName, "");
}

// A row that the tables lack would make a button do nothing, without any error.
TEST_F(SignUpTest, TheShippedTablesHoldEveryStyleInEveryColour) {
    const auto wears = [](const QList<Wardrobe::Offer>& offers, int id) {
        return std::ranges::any_of(offers, [id](const auto& offer) { return offer.id == id && offer.isWorn; });
    };
    SelectedCharacterData male = LooksOf({2111, 2211, 2311, 100});
    male.in_gender = "Male";
    // Each tuple holds a part, the least number of styles and the least number of colours per
    // style.
    for (SelectedCharacterData looks : {LooksOf({1111, 1211, 1311, 100}), male})
        for (const auto& [part, styles, colours] :
             {std::tuple{HairPart, 5, 5}, {FacePart, 3, 4}, {BodyPart, 5, 4}, {EyePart, 3, 5}}) {
            // An outfit has no colour choice of its own here: its tone goes with the face, so the
            // colours are listed and chosen through FacePart.
            const auto tinted = part == BodyPart ? FacePart : part;
            EXPECT_GE(Wardrobe::Styles(looks, part).size(), styles);
            for (const Wardrobe::Offer& style : Wardrobe::Styles(looks, part)) {
                // The looks carry over from one style to the next, so each new style is chosen on
                // top of the last colour tried and must still end up worn.
                Wardrobe::ChooseStyle(looks, part, style.id);
                EXPECT_TRUE(wears(Wardrobe::Styles(looks, part), style.id)) << style.id;
                EXPECT_GE(Wardrobe::Colours(looks, tinted).size(), colours) << style.id;
                for (const Wardrobe::Offer& colour : Wardrobe::Colours(looks, tinted)) {
                    Wardrobe::ChooseColour(looks, tinted, colour.id);
                    EXPECT_TRUE(wears(Wardrobe::Colours(looks, tinted), colour.id)) << style.id << ' ' << colour.id;
                }
            }
        }
}

TEST_F(SignUpTest, AChoiceKeepsWhatItCanOfTheLooks) {
    EditTable("Data/CostumeInfo", {{1154, ""}, {1232, ""}, {1342, ""}, {1334, ""}});
    EditTable("Data/EyeInfo", {{121, ""}, {104, ""}});
    // In these ids the last digit is the colour or skin tone and the one before it the style: hair
    // 1134 is style 3 in colour 4, so choosing 1121 gives 1124. The rows dropped above are the
    // combinations that some of the cases would need.
    const Ids start{1134, 1212, 1332, 101};
    const struct {
        const char* why;
        // Holds either ChooseStyle or ChooseColour, so the two must keep the same signature.
        decltype(&Wardrobe::ChooseStyle) choose;
        int part, id;
        Ids expected;
    } cases[]{
        {"a hair style keeps the colour", Wardrobe::ChooseStyle, HairPart, 1121, {1124, 1212, 1332, 101}},
        {"unless it lacks that colour", Wardrobe::ChooseStyle, HairPart, 1151, {1151, 1212, 1332, 101}},
        {"a face keeps the skin tone", Wardrobe::ChooseStyle, FacePart, 1221, {1134, 1222, 1332, 101}},
        {"the body follows the skin tone", Wardrobe::ChooseColour, FacePart, 1213, {1134, 1213, 1333, 101}},
        {"an outfit takes the skin tone", Wardrobe::ChooseStyle, BodyPart, 1311, {1134, 1212, 1312, 101}},
        {"lenses keep the colour", Wardrobe::ChooseStyle, EyePart, 110, {1134, 1212, 1332, 111}},
        {"a lens colour keeps the style", Wardrobe::ChooseColour, EyePart, 113, {1134, 1212, 1332, 103}},
        {"no such face in this tone", Wardrobe::ChooseStyle, FacePart, 1231, start},
        {"no such outfit in this tone", Wardrobe::ChooseStyle, BodyPart, 1341, start},
        {"the body cannot follow", Wardrobe::ChooseColour, FacePart, 1214, start},
        {"no such lenses in this colour", Wardrobe::ChooseStyle, EyePart, 120, start},
        {"no such colour of these lenses", Wardrobe::ChooseColour, EyePart, 114, start},
        {"an unknown id", Wardrobe::ChooseColour, HairPart, 7, start},
    };
    // Every case begins from fresh looks, and all four ids are compared. A refused choice must
    // therefore change nothing at all: face 1214 would need body 1334, which is dropped, so the
    // face stays at 1212 too.
    for (const auto& [why, choose, part, id, expected] : cases) {
        SelectedCharacterData looks = LooksOf(start);
        choose(looks, part, id);
        EXPECT_EQ(IdsOf(looks), expected) << why;
    }
}

TEST_F(SignUpTest, TheListsLeaveOutEventItemsAndCopeWithUnknownParts) {
    // Flagging 1121 takes its style out of the hair styles, and flagging 1132 takes that one
    // colour out of the colours of style 3.
    EditTable("Data/CostumeInfo", {{1121, "CategoryEvent"}, {1132, "ColorEvent"}});
    const auto listed = [](const QList<Wardrobe::Offer>& offers) {
        std::vector<int> ids;  // the one that is worn is negative
        for (const auto& offer : offers) ids.push_back(offer.isWorn ? -offer.id : offer.id);
        return ids;
    };
    // Face 9 and eye 999 are in no table. Hair 1134 is worn, but the list of styles shows its
    // style as 1131, so the worn mark there goes by style and not by exact id. The unknown eye
    // makes 100 count as worn.
    const SelectedCharacterData looks = LooksOf({1134, 9, 1331, 999});
    EXPECT_THAT(listed(Wardrobe::Styles(looks, HairPart)), ElementsAre(1111, -1131, 1141, 1151));
    EXPECT_THAT(listed(Wardrobe::Colours(looks, HairPart)), ElementsAre(1131, 1133, -1134, 1135));
    EXPECT_THAT(listed(Wardrobe::Styles(looks, EyePart)), ElementsAre(-100, 110, 120));

    auto* editor = ui.ShowPopupUI<UICreateCharacter>(ePopupType::CreateCharacter, looks);
    // With the unknown face 9 the editor has no styles or colours to offer and must show two empty
    // lists rather than fail.
    editor->OnClickFace();
    EXPECT_EQ(editor->LeftPartBtnList->Count() + editor->LeftSubBtnList->Count(), 0);
}

TEST_F(SignUpTest, TheCarouselWrapsAndTurnsOnlyForALongEnoughDrag) {
    auto* popup = ui.ShowPopupUI<UICharacterSelect>(ePopupType::CharacterSelect);
    const auto* carousel = popup->View()->findChild<UISignUpCharacter*>();
    // Waits longer than a turn takes and checks that the front figure has come to rest at the
    // origin before reporting which preset it is.
    const auto settledFront = [&] {
        Pass(1.1);
        EXPECT_LT(carousel->getDefaultCharacter()->LocalPosition().length(), 0.001F);
        return popup->frontPreset.value();
    };
    popup->OnClick_LeftMove();
    popup->OnClick_LeftMove();
    EXPECT_EQ(settledFront(), 3) << "the second turn came during the first";
    popup->OnClick_RightMove();
    EXPECT_EQ(settledFront(), 0);

    CharacterSelectTouchPanel& panel = *popup->TouchPanel();
    // The front carries over from case to case. -295 pixels fall short and leave 0, -300 turn to
    // 1, and 5000 turn back by a single step to 0. The drag comes in two halves that have to add
    // up, its vertical part of 1000 counts for nothing, and the button pressed in the middle of it
    // is ignored.
    for (const auto& [pixels, front] : {std::pair{-295.F, 0}, {-300.F, 1}, {5000.F, 0}}) {
        panel.OnPointerDown();
        panel.OnDrag(pixels / 2, 1000);
        popup->OnClick_RightMove();
        panel.OnDrag(pixels / 2, 1000);
        panel.OnPointerUp();
        EXPECT_EQ(settledFront(), front) << pixels;
    }
}

TEST_F(SignUpTest, EveryFlagOfTheNameCheckDecidesButOnlyThreeAreDrawn) {
    auto* popup = ui.ShowPopupUI<UICharacterNamePopup>(ePopupType::CharacterName);
    const struct {
        QList<int> flags;
        int checks, warnings;
        bool isAvailable;
    } cases[]{{{0, 7, 0}, 2, 1, false}, {{0, 0, 0}, 3, 0, true}, {{0, 0, 0, 0, 1}, 3, 0, false}, {{}, 0, 0, true}};
    // A 0 is a passed check and anything else a warning. Only the first three flags get an image,
    // yet the 1 in fifth place still makes the name unavailable. The popup is reused, so the empty
    // list also shows that older marks are cleared.
    for (const auto& [flags, checks, warnings, isAvailable] : cases) {
        Receive(Packet::PACKET_CHARACTER_NAME_CHECK, Object().PutIntArray(Flag::FLAG_CHARACTER_VERIFY, flags));
        EXPECT_EQ(Shown(*popup, "checkImage"), checks);
        EXPECT_EQ(Shown(*popup, "warningImage"), warnings);
        EXPECT_EQ(popup->isAvailable.value(), isAvailable);
    }
    popup->OnValueChange("edited");
    EXPECT_FALSE(popup->isAvailable.value());
}

TEST_F(SignUpTest, FromOkUntilTheCreationIsAnsweredNoCheckTurnsOkOn) {
    auto* popup = ui.ShowPopupUI<UICharacterNamePopup>(ePopupType::CharacterName);
    const auto passes = [] {
        Receive(Packet::PACKET_CHARACTER_NAME_CHECK, Object().PutIntArray(Flag::FLAG_CHARACTER_VERIFY, {0, 0, 0}));
    };
    passes();
    // From here a creation is pending, and neither a late reply nor an edit followed by a passing
    // check may turn OK on again.
    popup->OnClick_OKBtn();
    passes();  // the check of the last edit, answered after OK
    EXPECT_FALSE(popup->isAvailable.value());
    popup->OnValueChange("edited meanwhile");
    passes();
    EXPECT_FALSE(popup->isAvailable.value());

    // The empty reply is a refusal. It ends the pending creation but does not bring back the
    // earlier pass, so the name has to be edited and checked again.
    Receive(Packet::PACKET_CREATE_CHARACTER, {});
    EXPECT_FALSE(popup->isAvailable.value()) << "a refusal leaves OK off until a new check passes";
    popup->OnValueChange("another");
    passes();
    EXPECT_TRUE(popup->isAvailable.value());
}

TEST_F(SignUpTest, TheChangeModeNeedsNoAvatarInTheScene) {
    GameInstance& game = *GameInstance::Instance();
    game.ResponseData(1, "Minji", "Female", 1134, 1212, 1332, 101);
    UICreateCharacter::OpenForChange();
    UICreateCharacter* editor = ui.createCharacter;
    // No avatar exists in this test, so the preview must take its looks from the stored character
    // info set above.
    EXPECT_EQ(IdsOf(editor->signUpCharacter->Looks()), (Ids{1134, 1212, 1332, 101}));

    // The preview figure is hidden while the preset selection is open and comes back with the Back
    // button.
    editor->OnClick_CharacterSelect();
    EXPECT_FALSE(editor->signUpCharacter->IsActive());
    ui.uiCharacterSelect->OnClick_Back();
    EXPECT_TRUE(editor->signUpCharacter->IsActive());

    // Hand-made answers to looks sent (the round trips send them).
    Receive(Packet::PACKET_CHARACTER, Object().PutInt(Flag::FLAG_COUNT, 1).PutInt(Flag::FLAG_USER_HAIR, 1111));
    // The reply names just the hair, and that alone is enough to update the stored character.
    EXPECT_EQ(game.myCharacterInfo.hairID, 1111);
    // The own profile that the change asks for takes the editor's place.
    Receive(Packet::PACKET_QUOVITE_PROFILE, Object().PutLong(Flag::FLAG_USER_MIDX, game.MIDX));
    EXPECT_FALSE(ui.createCharacter);
    EXPECT_EQ(ui.CurrentType(), ePopupType::MyProfile);
}

TEST_F(SignUpTest, TagRowsKeepTheRepliesOrderAndANewStarIsTrimmed) {
    const auto row = [](int index) { return Object().PutInt(Flag::FLAG_STAR_INDEX, index); };
    const auto* list = ui.ShowPopupUI<UIChooseStarList>(ePopupType::ChooseStarList);
    Receive(Packet::PACKET_SEARCH_TAG, Object().PutObject("old", row(1)));
    // This reply replaces the row of the one before. QVPID holds a number and not an object, so it
    // makes no row, and b stays ahead of a because rows follow the reply and not the alphabet.
    Receive(Packet::PACKET_SEARCH_TAG, Object().PutObject("b", row(9)).PutLong("QVPID", 4).PutObject("a", row(3)));
    ASSERT_EQ(list->StarContents->Count(), 2);
    EXPECT_EQ(list->StarContents->At<UIRelativeButton>(0).star_index, 9);

    Receive(Packet::PACKET_MEMBER_TAG,
            Object().PutText(Flag::FLAG_STAR_NAME, " Ari ").PutText(Flag::FLAG_FANDOM_NAME, "Arias "));
    EXPECT_EQ(GameInstance::Instance()->myStarName, "Ari");
    EXPECT_EQ(GameInstance::Instance()->myFandomName, "Arias");
}

TEST_F(SignUpTest, TheGenderToggleJumpsOrGlides) {
    auto* toggle = ui.Create<ToggleStarGender>("ToggleStarGender");
    // Init puts the button in place at once, while Switch moves it over time: 0.2 seconds later it
    // is still between -88 and 71.
    toggle->Init(StarGender::Male);
    EXPECT_EQ(toggle->buttonX.value(), -88);
    toggle->Switch(StarGender::Female);
    Pass(0.2);
    EXPECT_THAT(toggle->buttonX.value(), testing::AllOf(testing::Gt(-88), testing::Lt(71)));
    // A second Switch arrives in mid-glide with the raw value 2, and the button must still come to
    // rest at 71.
    toggle->Switch(static_cast<StarGender>(2));
    Pass(0.4);
    EXPECT_EQ(toggle->buttonX.value(), 71);
    // QColor keeps alpha as a 16-bit integer, so 0.31 comes back slightly rounded and needs a
    // tolerance, while 1 is exact.
    EXPECT_NEAR(toggle->maleText.value().alphaF(), 0.31, 0.001);
    EXPECT_EQ(toggle->femaleText.value().alphaF(), 1);
}

TEST_F(SignUpTest, AFigureOfALayoutPlaysTheEmotesOfItsGender) {
    auto* figure = new BaseCharacter(engine::Persistent());
    figure->SetLooks(2111, 2211, 2311, 100);
    auto* controller = new FakeCharacterAnimController(figure);
    controller->bPlayAutoAnim = false;
    controller->animNum = 105;
    // The figure wears male looks, so animNum 105 has no effect and nothing plays. The second wait
    // is just as long and does start an emote once maleAnim is set, which shows that the first was
    // not simply too short.
    Pass(14.1);
    EXPECT_EQ(figure->GetCurrentAnimID(), AnimationDefine::Empty);
    controller->maleAnim = FakeCharacterAnimController::eMaleAnim::emote_no;
    Pass(14.1);
    EXPECT_EQ(figure->GetCurrentAnimID(), 522);
}
