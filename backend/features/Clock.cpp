/*
 * Registers an admin command that moves the backend's clock forward or resets it, then prints the
 * resulting time.
 */
#include <QRegularExpression>

#include "Server.h"

namespace backend {
namespace {

/// "+90", "+15m", "+2h" or "+1d" moves the clock on; "now" takes it back to the system's time.
QString SetClock(Server& server, const QStringList& arguments) {
    if (arguments[0] == "now") {
        server.clock.Reset();
    } else {
        // The pattern admits only forward steps, and nine digits keep even the largest product, in
        // days, within qint64.
        static const QRegularExpression step(R"(^\+(\d{1,9})([smhd]?)$)");
        const QRegularExpressionMatch match = step.match(arguments[0]);
        if (!match.hasMatch()) throw Failure("the clock takes +SECONDS (or +Nm, +Nh, +Nd) or now");
        static const QHash<QString, qint64> unitMs{
            {"", 1000}, {"s", 1000}, {"m", 60'000}, {"h", 3'600'000}, {"d", 86'400'000}};
        // "+2h" gives 2 * 3,600,000 = 7,200,000 ms; a bare number counts seconds.
        server.clock.Advance(match.captured(1).toLongLong() * unitMs.value(match.captured(2)));
    }
    return server.clock.Now().toString(Qt::ISODateWithMs);
}

}  // namespace

void AddClock(Server& server) {
    server.admin.Add("clock +SECONDS|+Nm|+Nh|+Nd|now",
                     "move the backend's clock on, or back to the system's; prints it", server.Bind(SetClock));
}

}  // namespace backend
