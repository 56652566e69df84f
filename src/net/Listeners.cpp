#include "net/ResponseListener.h"

// One line a registration. Each lies in its feature's protocol file and calls Add for the feature's commands.
ResponseListenerContainer::ResponseListenerContainer() {
    // The connection and sign-in

    // Sign-up

    // Rooms

    // The HUD and the lobby

    // Friends, parties and fandoms
}
