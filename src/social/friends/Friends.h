#pragma once

// The ways into the friend system, which is yet to come: each tells the user so.
namespace friends {

void OpenFriendSystem();
// The way to the notification inbox. It ends by making the HUD's notification button usable again.
void SendRequestFriendList();

}  // namespace friends
