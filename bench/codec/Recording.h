#pragma once

#include <QByteArray>
#include <QList>

/// Starts the backend and records what a member receives on entering a lobby of twenty walkers, two of whom talk, and
/// opening the directory: the payloads of the frames, without their lengths, in the order they came. The mix is fixed:
/// the replies to signing in, joining and the directory's first page, the proximity list, 20 chat lines and 500 changes
/// of variables. Needs a QCoreApplication; throws std::runtime_error when the backend falls short.
QList<QByteArray> RecordLobby();
