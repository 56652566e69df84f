#pragma once

#include "protocol/Keys.h"
#include "protocol/Message.h"

#include <QtMath>

#include <chrono>

namespace support {

inline constexpr std::chrono::milliseconds fixedStep{20};

struct Position {
    double x = 0;
    double y = 0;
    double z = 0;
};

inline protocol::Object Pose(Position position, double heading) {
    using namespace protocol::UserVariable;
    protocol::Object pose;
    return pose.PutDouble(x, position.x).PutDouble(y, position.y).PutDouble(z, position.z).PutDouble(rot, heading);
}

/// The "body" variable for a character reply.
inline protocol::Object BodyOf(const protocol::Object& character) {
    using namespace Flag;
    protocol::Object body;
    for (const Name key : {FLAG_USER_MIDX, FLAG_USER_NAME, FLAG_USER_HAIR, FLAG_USER_FACE, FLAG_USER_COSTUME,
                           FLAG_USER_EYE, FLAG_USER_GENDER})
        body.Put(key, character.Get(key));
    return body;
}

/// A walk round a circle at two units a second.
struct CircleWalk {
    Position centre;
    double radius = 1;
    double angle = 0;

    /// The pose one fixed step further on.
    protocol::Object Step() {
        angle += 0.04 / radius;
        return Pose({centre.x + radius * std::sin(angle), centre.y, centre.z + radius * std::cos(angle)},
                    std::fmod(qRadiansToDegrees(angle) + 90, 360));
    }
};

}  // namespace support
