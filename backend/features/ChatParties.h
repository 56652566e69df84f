#pragma once

#include "Server.h"

namespace backend {

/// An open chat party, as lists of parties show it.
struct OpenChatParty {
    QString id;
    const Star* star = nullptr;
    QString title;
    Midx creator = 0;
    QString creatorName;
    int talkers = 0;
    int maximum = 0;
    qint64 startMs = 0;
};

/// The open chat parties, oldest first.
QList<OpenChatParty> OpenChatParties(Server& server);
/// Opens a chat party for the sender's role star under `id`, as PACKET_STAR_CHAT_CREATE does, and answers as that
/// command. Throws Failure, opening nothing, where PACKET_STAR_CHAT_CREATE would be refused or the id is taken.
void OpenChatPartyAs(Server& server, const Request& request, const QString& id, const QString& title);

}  // namespace backend
