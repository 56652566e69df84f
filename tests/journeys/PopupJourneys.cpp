/*
 * Drives popups through the app's show command in a freshly launched app, then reads their text,
 * height or stacking order and dismisses them by their buttons. Waiting for one popup to go before
 * showing the next matters, because several share names such as okButton.
 */
#include "journeys/Journey.h"

using Popups = Journey;

TEST_F(Popups, ShowOutsideTextAsItIsWrittenAndCloseByTheirButtons) {
    App& app = LaunchEmpty();
    // Holds markup, a {0} placeholder, an ampersand and characters outside ASCII, so text that was
    // formatted or stripped on the way would no longer compare equal.
    const QString hostile = "<b>{0}</b> <img src='http://127.0.0.1:1/x'> & 안녕 💜";

    app.Do({"show", "error", hostile});
    EXPECT_EQ(app.Read("ErrorDesc"), hostile.toStdString());
    app.Shot("popup-error");
    app.Tap("okButton");
    app.WaitGone("UIErrorPopUp");

    app.Do({"show", "toast", hostile});
    EXPECT_EQ(app.Read("descText"), hostile.toStdString());
    app.Shot("popup-toast");
    // No tap comes first: the toast has to leave by itself.
    app.WaitGone("L_NoticePopup");

    app.Do({"show", "push"});
    app.Shot("popup-push");
    app.Tap("=Remind me later");
    app.WaitGone("UIPushPopup");
}

TEST_F(Popups, FollowTheOrientationAndTheWindow) {
    App& app = LaunchEmpty();
    app.Do({"show", "portrait"});
    app.Do({"show", "notice", "Do you want to leave this chat party?"});
    EXPECT_EQ(app.Do({"read", "P_UINoticePopup", "height"}), 1920);
    app.Shot("popup-notice");
    app.Tap("okButton");
    app.WaitFor("=Confirmed");
    app.WaitGone("L_NoticePopup");

    for (const QString name : {"titled", "fixed"}) {
        app.Do({"show", name, "Thank you for watching with us. The next party starts at eight."});
        app.Shot("popup-" + name);
        app.Tap("okButton");
        app.WaitGone("okButton");
    }

    app.Do({"show", "exit-check"});
    app.Shot("popup-exit-check");
    app.Tap("=Leave");
    EXPECT_EQ(app.Do({"read", "UIExitCheckPopup", "height"}), 1080);
}

TEST_F(Popups, TheBannerStaysOnTopAndTheCoverLifts) {
    App& app = LaunchEmpty();
    app.Do({"show", "banner", "Fireworks over the plaza at nine!"});
    app.Do({"show", "waiting"});
    // The waiting popup is shown after the banner, so plain order of arrival would put it in
    // front. A higher index in the list means nearer the front.
    const QStringList order = app.Do({"list"}).toVariant().toStringList();
    EXPECT_GT(order.indexOf("UIQuovaraNotice"), order.indexOf("UIWaitingForReceiveData"));
    app.Shot("popup-waiting-under-banner", 5);

    app.Do({"show", "cover"});
    app.Shot("cover-half-drawn", 0.35);
    app.Shot("cover", 1);
    app.Do({"show", "uncover"});
    app.WaitGone("Transition");
}
