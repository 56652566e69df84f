#include "game/Commands.h"

#include "core/Failure.h"

namespace backend {

using protocol::Object;

void Request::ReplyAs(const QString& name, Object reply) const {
    if (const qint64* number = params.Get(Flag::QVPID).If<qint64>()) reply.PutLong(Flag::QVPID, *number);
    session.Push(name, reply);
}

void Commands::Add(const QString& command, Route route) {
    if (routes.contains(command)) throw std::logic_error(command.toStdString() + " has two handlers");
    routes[command] = std::move(route);
}

void Commands::Dispatch(const Request& request) const {
    const Route route = routes.value(request.command);
    const auto refuse = [&](const QString& code, const QString& reason) {
        qInfo() << "session" << request.session.id << "was refused" << request.command << reason;
        const Object why = Object().PutText(Flag::FLAG_ERROR_CODE, code).PutText(Flag::FLAG_ERROR_MESSAGE, reason);
        route.refuse ? route.refuse(request, why) : request.Reply(why);
    };

    if (route.needsSignIn && !request.session.midx) return refuse(ErrorCode::notSignedIn, "not signed in");
    if (!route.handle) return refuse(ErrorCode::unknown, "unknown command");
    try {
        route.handle(request);
    } catch (const Failure& failure) {
        refuse(ErrorCode::dataMismatch, failure.what());
    } catch (const protocol::TypeError& error) {
        refuse(ErrorCode::dataMismatch, error.what());
    } catch (const std::exception& error) {
        qWarning() << request.command << "failed:" << error.what();
        refuse(ErrorCode::unknown, "server error");
    }
}

}  // namespace backend
