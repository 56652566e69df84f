#pragma once

#include <QVector3D>
#include <optional>

#include "app/MyCharacterInfo.h"
#include "protocol/Message.h"

// The user variables of an avatar. Other users write these, so a reader answers nothing for what is unsound.
namespace presence {

namespace Var = protocol::UserVariable;

struct Stance {
    bool operator==(const Stance&) const = default;

    QVector3D position;
    float yaw = 0;
};

protocol::Object WriteStance(const Stance& stance);
protocol::Object WriteBody(const MyCharacterInfo& looks);

std::optional<QVector3D> ReadPosition(double x, double y, double z);
std::optional<Stance> ReadStance(const protocol::Object& variables);
std::optional<int> ReadAction(const protocol::Object& variables);
// Only looks whose parts are all in the tables.
std::optional<MyCharacterInfo> ReadBody(const protocol::Object& variables);

}  // namespace presence
