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

/// The chat party that the member was in when its connection was lost, while it is open and takes the member back:
/// the member is admitted to its next join. None once the member has joined any room since, or left it by choice.
std::optional<QString> ChatPartyToRejoin(Server& server, Midx midx);

}  // namespace backend
