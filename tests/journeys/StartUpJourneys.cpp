#include "journeys/Journey.h"

using StartUp = Journey;

TEST_F(StartUp, Smoke) {
    App& app = Launch("first");
    app.WaitFor("BtnOK");
    app.Shot("loader-patch-prompt");
    app.Tap("BtnOK");
    TapToContinue(app);
    app.Shot("sign-in");
    EnterKey(app, backend.AddMember("Minji").accessKey);
    ArriveInLobby(app);
    app.Shot("lobby");
}
