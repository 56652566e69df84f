/*
 * Maps command names to handlers and turns whatever goes wrong in one into a refusal to the
 * client. Handlers are registered with Add, then Dispatch checks sign-in, runs the handler and
 * translates its exceptions.
 */
#include "game/Commands.h"

#include "core/Failure.h"

namespace backend {

using protocol::Object;

void Request::ReplyAs(const QString& name, Object reply) const {
    // Repeats the request's number, if it sent one as a 64-bit integer, so that the reply can be
    // matched to it.
    if (const qint64* number = params.Get(Flag::QVPID).If<qint64>()) reply.PutLong(Flag::QVPID, *number);
    session.Push(name, reply);
}

void Commands::Add(const QString& command, Route route) {
    if (routes.contains(command)) throw std::logic_error(command.toStdString() + " has two handlers");
    routes[command] = std::move(route);
}

void Commands::Dispatch(const Request& request) const {
    // An unknown command yields a default Route, which needs sign-in and has no handler; without
    // sign-in it is thus refused as "not signed in".
    const Route route = routes.value(request.command);
    const auto refuse = [&](const QString& code, const QString& reason) {
        qInfo() << "session" << request.session.id << "was refused" << request.command << reason;
        const Object why = Object().PutText(Flag::FLAG_ERROR_CODE, code).PutText(Flag::FLAG_ERROR_MESSAGE, reason);
        route.refuse ? route.refuse(request, why) : request.Reply(why);
    };

    if (route.needsSignIn && !request.session.midx) return refuse(ErrorClass::MEMBER_DATA_EMPTY, "not signed in");
    if (!route.handle) return refuse(ErrorClass::SERVER_UNKNOWN_ERROR, "unknown command");
    try {
        route.handle(request);
    } catch (const Failure& failure) {
        refuse(ErrorClass::DATA_MISMATCH, failure.what());
    } catch (const protocol::TypeError& error) {
        refuse(ErrorClass::DATA_MISMATCH, error.what());
    } catch (const std::exception& error) {
        qWarning() << request.command << "failed:" << error.what();
        refuse(ErrorClass::SERVER_UNKNOWN_ERROR, "server error");
    }
}

}  // namespace backend
