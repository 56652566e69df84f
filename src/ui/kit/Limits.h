/*
 * Copies the lengths of the protocol's `Limit` into read-only properties of a QML singleton, so
 * that a layout and the C++ side work from the same numbers. The values are set when the object is
 * made and their properties are CONSTANT, so a binding to one needs no change signal. A new length
 * needs both a property line and a member of that name.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "protocol/Limits.h"

// The server's lengths for the layouts' fields: `maximumLength: Limits.searchWord`.
class Limits : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int searchWord MEMBER searchWord CONSTANT)
    Q_PROPERTY(int chatPartyTitle MEMBER chatPartyTitle CONSTANT)
    Q_PROPERTY(int chatMessage MEMBER chatMessage CONSTANT)
    Q_PROPERTY(int directMessage MEMBER directMessage CONSTANT)
    Q_PROPERTY(int reminderTitle MEMBER reminderTitle CONSTANT)
    Q_PROPERTY(int reminderPreview MEMBER reminderPreview CONSTANT)
    Q_PROPERTY(int boardPost MEMBER boardPost CONSTANT)
    Q_PROPERTY(int boardStarText MEMBER boardStarText CONSTANT)
    Q_PROPERTY(int boardReply MEMBER boardReply CONSTANT)
    Q_PROPERTY(int voteTitle MEMBER voteTitle CONSTANT)

public:
    // The cast turns the protocol's constant into the int that its property declares.
    const int searchWord = int(Limit::searchWord);
    const int chatPartyTitle = int(Limit::chatPartyTitle);
    const int chatMessage = int(Limit::chatMessage);
    const int directMessage = int(Limit::directMessage);
    const int reminderTitle = int(Limit::reminderTitle);
    const int reminderPreview = int(Limit::reminderPreview);
    const int boardPost = int(Limit::boardPost);
    const int boardStarText = int(Limit::boardStarText);
    const int boardReply = int(Limit::boardReply);
    const int voteTitle = int(Limit::voteTitle);
};
