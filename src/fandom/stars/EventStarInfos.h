/*
 * Holds the plain record of one event star, without behaviour.
 */
#pragma once

#include <QString>

namespace EventStarInfos {

struct EventStarInfo {
    QString starName;
    QString fandomName;
    QString photoURL;
    int gender = 0;
};

}  // namespace EventStarInfos
