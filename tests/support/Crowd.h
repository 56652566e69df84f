#pragma once

#include "support/Bot.h"

namespace support {

/// Many users who walk in circles, each publishing every 20 ms while the thread's event loop runs. Unlike bots they
/// throw away what they receive undecoded, so a crowd of hundreds costs little.
class Crowd {
public:
    /// `walkAction` is the walk's animation id.
    Crowd(const Backend& backend, QString room, int walkAction);
    ~Crowd();
    Q_DISABLE_COPY_MOVE(Crowd)

    /// Makes a member, and returns once that member is walking round `centre`. A walker with a `readLimit` takes at
    /// most that many bytes a second, as a phone on a poor network would.
    void Add(Position centre, double radius, std::optional<qint64> readLimit = {});

private:
    struct Walker;

    const Backend& backend;
    const QString room;
    const int walkAction;
    std::vector<std::unique_ptr<Walker>> walkers;
};

}  // namespace support
