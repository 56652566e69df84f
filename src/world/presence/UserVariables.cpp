/*
 * Translates between an avatar's state and the protocol objects that travel as user variables. The
 * writers put typed fields; the readers ask for the same names and types, and give none when a
 * value is missing, mistyped or, where a limit is checked, beyond it. ReadStance passes its
 * coordinates through ReadPosition, which also serves entry points that come outside the
 * variables.
 */
#include "world/presence/UserVariables.h"

#include <cmath>

#include "protocol/Keys.h"
#include "world/avatar/AvatarFigure.h"

namespace presence {

using namespace Flag;

protocol::Object WriteStance(const Stance& stance) {
    protocol::Object variables;
    variables.PutDouble(Var::x, stance.position.x()).PutDouble(Var::y, stance.position.y());
    return variables.PutDouble(Var::z, stance.position.z()).PutDouble(Var::rot, stance.yaw);
}

protocol::Object WriteBody(const MyCharacterInfo& looks) {
    return protocol::Object()
        .PutLong(FLAG_USER_MIDX, looks.midx)
        .PutText(FLAG_USER_NAME, looks.charactername)
        .PutInt(FLAG_USER_HAIR, looks.hairID)
        .PutInt(FLAG_USER_FACE, looks.faceID)
        .PutInt(FLAG_USER_COSTUME, looks.customeID)
        .PutInt(FLAG_USER_EYE, looks.eyeID)
        .PutText(FLAG_USER_GENDER, looks.gender);
}

std::optional<QVector3D> ReadPosition(double x, double y, double z) {
    // A finite double can still be too large for the floats of the scene. NaN fails the comparison too.
    constexpr double Limit = 1e5;
    if (!(std::abs(x) < Limit && std::abs(y) < Limit && std::abs(z) < Limit)) return std::nullopt;
    return QVector3D(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

std::optional<Stance> ReadStance(const protocol::Object& variables) {
    const auto number = [&](protocol::Name name) {
        const auto* value = variables.Get(name).If<double>();
        // NaN stands for a missing or mistyped number, so that the checks below refuse it together
        // with the unsound ones.
        return value ? *value : NAN;
    };
    const std::optional<QVector3D> position = ReadPosition(number(Var::x), number(Var::y), number(Var::z));
    const double yaw = number(Var::rot);
    if (!position || !std::isfinite(yaw)) return std::nullopt;
    // Reduced as a double before the narrowing, so that even a huge angle fits a float: 725
    // becomes 5, and -90 stays -90.
    return Stance{*position, static_cast<float>(std::fmod(yaw, 360))};
}

std::optional<int> ReadAction(const protocol::Object& variables) {
    const auto* action = variables.Get(Var::action).If<qint32>();
    return action ? std::optional(*action) : std::nullopt;
}

// The catch covers the whole function: a field of the wrong type raises TypeError in its getter
// and ends as none, instead of breaking off the event handler that asked.
std::optional<MyCharacterInfo> ReadBody(const protocol::Object& variables) try {
    const protocol::Object body = variables.GetObject(Var::body);
    MyCharacterInfo looks{.midx = body.GetLong(FLAG_USER_MIDX),
                          .charactername = body.GetText(FLAG_USER_NAME),
                          .gender = body.GetText(FLAG_USER_GENDER),
                          .hairID = body.GetInt(FLAG_USER_HAIR),
                          .faceID = body.GetInt(FLAG_USER_FACE),
                          .customeID = body.GetInt(FLAG_USER_COSTUME),
                          .eyeID = body.GetInt(FLAG_USER_EYE)};
    if (!AvatarFigure::AreKnownParts(looks.hairID, looks.faceID, looks.customeID, looks.eyeID)) return std::nullopt;
    return looks;
} catch (const protocol::TypeError&) {
    return std::nullopt;
}

}  // namespace presence
