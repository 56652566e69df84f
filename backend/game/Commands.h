#pragma once

#include "game/Session.h"
#include "protocol/Commands.h"
#include "protocol/ErrorCodes.h"
#include "protocol/Keys.h"

#include <QHash>

namespace backend {

/// One command from a client.
struct Request {
    Session& session;
    QString command;
    protocol::Object params;

    void Reply(protocol::Object reply = {}) const { ReplyAs(command, std::move(reply)); }
    void ReplyAs(const QString& name, protocol::Object reply = {}) const;
};

/// The table from command to handler. A handler refuses by throwing.
class Commands {
public:
    struct Route {
        std::function<void(const Request&)> handle;
        /// Answers a refused request, given the keys that say why. By default they go under the request's own name.
        std::function<void(const Request&, protocol::Object why)> refuse;
        bool needsSignIn = true;
    };

    /// For `refuse`, where the app expects no answer.
    static void Silently(const Request&, const protocol::Object&) {}

    void Add(const QString& command, Route route);
    void Dispatch(const Request& request) const;

private:
    QHash<QString, Route> routes;
};

}  // namespace backend
