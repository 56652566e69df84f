// Opens the chat-party screens that no flow of the app reaches yet.

#include "chatparty/welcome/WelcomePopups.h"
#include "driver/Driver.h"

namespace driver {
namespace {

const Command chooser("chooser", "CHAT TITLE [CHAT TITLE]...: the chat-party chooser with those rooms", [](Call& call) {
    UISelectChatPopup::Ininfo info;
    for (int i = 0; i + 1 < call.arguments.size(); i += 2)
        info.RoomInfos.append({call.Text(i + 1), 1, 1000, call.Text(i)});
    UISelectChatPopup::Open(info);
});

}  // namespace
}  // namespace driver
