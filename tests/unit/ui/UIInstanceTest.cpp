/*
 * Checks the stack of popups and what it governs: whether the avatar may move and turn, who gets
 * the keys, and which popup a close takes away. Popups open through UIInstance, which reports each
 * change of freedom by the events MoveAllowed and RotateAllowed, and the fixture keeps the last
 * value of both. The loading cover, the banner and the toast run beside the stack on timers of
 * their own, so their tests let time pass. The last tests check the letterbox and the markup that
 * texts go through.
 */
#include "ui/UIInstance.h"

#include <QKeyEvent>

#include "app/GameInstance.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "ui/kit/Markup.h"
#include "ui/loading/LoadingInstance.h"
#include "ui/loading/Transition.h"
#include "ui/popups/L_NoticePopup.h"
#include "ui/popups/P_UINoticeWithTitlePopup.h"
#include "ui/popups/SimplePopups.h"
#include "ui/popups/UIErrorPopup.h"
#include "ui/popups/UIQuovaraNotice.h"
#include "unit/AppTest.h"

namespace {

class UIInstanceTest : public AppTest {
protected:
    UIInstanceTest() {
        QObject::connect(&ui.events, &UIEvents::MoveAllowed, &listener, [this](bool allowed) { mayMove = allowed; });
        QObject::connect(&ui.events, &UIEvents::RotateAllowed, &listener,
                         [this](bool allowed) { mayRotate = allowed; });
    }
    // Gives null while a notice is open, since a class can be open once.
    P_NoticePopup* OpenNotice() { return ui.ShowPopupUI<P_NoticePopup>(ePopupType::P_NoticePopup); }

    UIInstance& ui = *UIInstance::Instance();
    bool mayMove = true;
    bool mayRotate = true;
    // Stands as the receiver of the connections. Declared last, it is destroyed first, which ends
    // them before the flags they write to are gone.
    QObject listener;
};

TEST_F(UIInstanceTest, TheAvatarIsFrozenUntilTheLastPopupCloses) {
    OpenNotice();
    UIErrorPopup::Open("x");
    EXPECT_EQ(OpenNotice(), nullptr) << "one of its class is open";
    // Takes the topmost popup, the error, so the notice beneath it still holds the avatar.
    ui.ClosePopupUI();
    EXPECT_EQ(ui.CurrentType(), ePopupType::P_NoticePopup);
    EXPECT_FALSE(mayMove || mayRotate);
    ui.ClosePopupUI();
    EXPECT_TRUE(mayMove && mayRotate);

    ui.ShowUIWaitingForReceiveData();
    ui.CloseUIWaitingForReceiveData();
    EXPECT_TRUE(mayMove && !mayRotate) << "closing by class leaves the camera as it is";

    // Turning is still off from the step above, so mayRotate being true at the end shows that
    // ExitPopupUI gave it back. With false it leaves movement off, although no popup is left.
    OpenNotice();
    ui.ExitPopupUI(false);
    EXPECT_TRUE(!mayMove && mayRotate && !ui.IsExistPopup());
}

TEST_F(UIInstanceTest, AnAwaitedPopupIsReportedOnce) {
    int calls = 0;
    OpenNotice();
    ui.PopupOntheTop(ePopupType::P_NoticePopup, &listener, [&] { ++calls; });
    // The notice comes to the top twice, as each error above it closes, but one registration is
    // worth one call.
    for (int turn = 0; turn < 2; ++turn) {
        UIErrorPopup::Open("x");
        ui.ClosePopupUI();
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(UIInstanceTest, AWrongRecordReachesTheOpenerAndLeavesNoPopup) {
    // The record belongs to another popup. The error goes up to the caller, and the popup begun
    // for it must not stay on the stack, where it would keep the avatar frozen.
    EXPECT_THROW(ui.ShowPopupUI<UIErrorPopup>(ePopupType::Error, L_NoticePopup::Ininfo()), std::bad_cast);
    EXPECT_FALSE(ui.IsExistPopup());
}

TEST_F(UIInstanceTest, AnErrorInAButtonsActionDoesNotPassThroughQt) {
    const ConsoleCapture console;
    UIErrorPopup::Open("x", [] { throw engine::Error("button fault"); });
    // Raises the button's signal, so the action is run from inside Qt's signal code, through which
    // an exception may not travel. It has to be caught and logged on the way, with the popup
    // closed all the same.
    QMetaObject::invokeMethod(ui.GetPopup<UIErrorPopup>()->View()->findChild<QObject*>("okButton"), "clicked");
    EXPECT_FALSE(ui.IsExistPopup());
    EXPECT_THAT(console.Text(), testing::HasSubstr("button fault"));
}

TEST_F(UIInstanceTest, OkWithoutACallbackCountsAsCancel) {
    bool cancelled = false;
    P_UINoticeWithTitlePopup::InInfo info;
    // Looks at the stack from within the callback: the popup must be closed before it runs, so
    // that the callback can open another.
    info.cancelCallback = [&] { cancelled = !ui.IsExistPopup(); };
    ui.ShowPopupUI<P_UINoticeWithTitlePopup>(ePopupType::P_UINoticeWithTitlePopup, info)->OnClick_OK();
    EXPECT_TRUE(cancelled);
}

TEST_F(UIInstanceTest, TheToastClosesItselfAndNotWhatOpenedAboveIt) {
    // A text with a placeholder and no argument for it has to open like any other.
    ui.ShowLNoticePopup("{0}");
    OpenNotice();
    // When the toast's time is up the notice lies above it. Closing the top of the stack would
    // take the notice, so the toast must close itself by identity.
    Pass(3);
    EXPECT_EQ(ui.GetPopup<L_NoticePopup>(), nullptr);
    EXPECT_EQ(ui.CurrentType(), ePopupType::P_NoticePopup);
    EXPECT_FALSE(mayMove);

    ui.ClosePopupUI();
    ui.ShowLNoticePopup("alone");
    Pass(3);
    EXPECT_TRUE(mayMove && mayRotate);
}

TEST_F(UIInstanceTest, OkUnderAToastClosesItsOwnPopup) {
    UIErrorPopup::Open("x");
    ui.ShowLNoticePopup("above");
    ui.GetPopup<UIErrorPopup>()->OnClick_OkBtn();
    EXPECT_EQ(ui.GetPopup<UIErrorPopup>(), nullptr);
    EXPECT_NE(ui.GetPopup<L_NoticePopup>(), nullptr);
}

TEST_F(UIInstanceTest, KeysReachNothingBeneathAModalPopupOrACover) {
    QQuickWindow& window = engine::Display::Get().Window();
    // Keys and active focus need a window that has the focus, which the test hands to it by this
    // event.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &focusIn);
    const auto tap = [&](Qt::Key key) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, {});
            QCoreApplication::sendEvent(&window, &event);
        }
    };

    ui.ShowLNoticePopup("not modal");
    tap(Qt::Key_W);
    Frames();
    EXPECT_FALSE(engine::Input::Get().Stick().isNull());
    OpenNotice();
    // No frame has run since the notice opened: the stick has to be let go at once, or the avatar
    // would walk on behind the popup.
    EXPECT_TRUE(engine::Input::Get().Stick().isNull());

    UIErrorPopup::Open("x");
    // Tab and Backtab lead back to the OK button, so focus cannot wander to an item beneath the
    // dialog.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab}) {
        tap(key);
        EXPECT_EQ(window.activeFocusItem(), ui.GetPopup<UIErrorPopup>()->View()->findChild<QQuickItem*>("okButton"));
    }
    LoadingInstance::Instance()->ShowLoading(eLoadingType::ShowLastLoading);
    // Space would press the focused OK button. Under the cover it does nothing, and after TapTouch
    // the same key closes the popup.
    tap(Qt::Key_Space);
    EXPECT_TRUE(ui.IsOpen(ePopupType::Error));
    LoadingInstance::Instance()->TapTouch();
    tap(Qt::Key_Space);
    EXPECT_FALSE(ui.IsOpen(ePopupType::Error));
}

TEST_F(UIInstanceTest, OnlyAPopupThatBlocksInputTakesTheKeyboard) {
    QQuickWindow& window = engine::Display::Get().Window();
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(&window, &focusIn);
    QQuickItem field(UIInstance::GetRootCanvas());
    field.forceActiveFocus();
    ASSERT_EQ(window.activeFocusItem(), &field);

    ui.ShowLNoticePopup("while typing");
    EXPECT_EQ(window.activeFocusItem(), &field) << "the toast leaves the field its keys";
    UIErrorPopup::Open("x");
    const QQuickItem* dialog = ui.GetPopup<UIErrorPopup>()->View();
    // The focus may rest on the dialog itself or on an item inside it, and either keeps keys from
    // the field.
    EXPECT_TRUE(window.activeFocusItem() == dialog || dialog->isAncestorOf(window.activeFocusItem()));
}

TEST_F(UIInstanceTest, TheBannerLivesInRealTime) {
    GameInstance& game = *GameInstance::Instance();
    game.ShowQuovaraNotice("first", 1);
    // The second notice takes over the banner, and the first one's end after 1 s must not close
    // it. With timeScale at 0 the game's time stands still, yet the banner is there at 9.9 s and
    // gone at 10.1 s.
    game.ShowQuovaraNotice("second", 10);
    engine::Clock::Get().timeScale = 0;
    Pass(9.9);
    EXPECT_TRUE(game.noticeObj && ui.quovaraNoticeAction);
    Pass(0.2);
    EXPECT_FALSE(game.noticeObj || ui.quovaraNoticeAction);
}

TEST_F(UIInstanceTest, ACoverBegunWhileTheLastIsLiftingKeepsItsTiles) {
    LoadingInstance& loading = *LoadingInstance::Instance();
    int covered = 0;
    loading.StartLoadingTransition([&] { ++covered; });
    Pass(1);
    EXPECT_EQ(covered, 0);
    Pass(0.04);
    EXPECT_EQ(covered, 1);

    loading.EndLoadingTransition();
    Pass(0.9);
    // Begins while the tiles of the first cover are still being taken away. If that lifting ran
    // on, it would remove tiles from the new cover, so the end state is looked at well after both
    // would be done.
    loading.StartLoadingTransition([&] { ++covered; });
    Pass(3);
    EXPECT_EQ(covered, 2);
    const auto* transition = engine::Find<Transition>();
    EXPECT_TRUE(transition->isShown);
    EXPECT_EQ(transition->revealedCount, 144);
}

TEST_F(UIInstanceTest, TheViewportIsLetterboxedAgainWhenTheWindowChanges) {
    // A 16:9 picture 1080 high is 1920 wide, 0.8 of 2400, which leaves 0.1 on each side. Portrait
    // gives the same with the axes exchanged.
    EXPECT_EQ(QVCamera::SetResolution(eScreenType::Landscape, 2400, 1080), QRectF(0.1, 0, 0.8, 1));
    EXPECT_EQ(QVCamera::SetResolution(eScreenType::Portrait, 2400, 1080), QRectF(0, 0.1, 1, 0.8));

    engine::Display::Get().Window().resize(800, 800);
    const QQuickItem* canvas = UIInstance::GetRootCanvas();
    // At 800 wide the canvas is 800 * 9 / 16 = 450 high, with (800 - 450) / 2 = 175 above it.
    EXPECT_EQ(canvas->mapRectToScene(canvas->boundingRect()).toRect(), QRect(0, 175, 800, 450));
}

TEST(Markup, LetsOnlyItsOwnTagsThrough) {
    // Known tags are translated, and anything else is shown as text, entities included. A colour
    // with quotes in it is refused as a whole, or it would add a size attribute to the font tag.
    // Text that went through Escape comes out escaped once, not twice.
    const std::pair<QString, const char*> cases[]{
        {"<b>a</b><i>b</i>\n<color=#FF4F9A>c</color>", "<b>a</b><i>b</i><br><font color=\"#FF4F9A\">c</font>"},
        {"<img src=x>&#60;", "&lt;img src=x&gt;&amp;#60;"},
        {"<color=red\" size=\"9>", "&lt;color=red&quot; size=&quot;9&gt;"},
        {Markup::Escape("<b>&lt;"), "&lt;b&gt;&amp;lt;"},
    };
    for (const auto& [markup, styled] : cases) EXPECT_EQ(Markup::ToStyledText(markup), styled);
}

}  // namespace
