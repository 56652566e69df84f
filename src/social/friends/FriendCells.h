#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include "net/ExtensionRequestManager.h"
#include "protocol/Object.h"

// What a selectable request cell of the friend-request grids does when tapped: in the two request grids it asks the
// member to be friends, and selects itself once the server has taken the request; then it tells its grid, by
// `clicked`, with the member.
class RequestFriendContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double midx READ Midx WRITE SetMidx NOTIFY Changed)
    Q_PROPERTY(bool isSelect MEMBER isSelect NOTIFY Changed)

public:
    using QObject::QObject;
    Q_INVOKABLE void OnClick_Content();
    // The server's answer to a friend request, for the cell that waits for it: an acceptance names its member, a
    // refusal goes to the one that asked first. False when no cell waits for it.
    static bool FriendRequestAnswered(const protocol::Object& reply);
    double Midx() const { return double(midx); }
    void SetMidx(double value) {
        midx = qint64(value);
        emit Changed();
    }

signals:
    void Changed();
    void clicked(double midx);

private:
    bool Answered(const protocol::Object& reply);

    qint64 midx = 0;
    bool isSelect = false;
    AwaitedAnswer request;
    static inline QList<QPointer<RequestFriendContent>> waiting;
};

// The friend row of the friend search in direct messages: a tap opens the conversation.
class InviteFriendContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double midx READ Midx WRITE SetMidx)

public:
    using QObject::QObject;
    Q_INVOKABLE void OnClick_Content() const;
    double Midx() const { return double(midx); }
    void SetMidx(double value) { midx = qint64(value); }

private:
    qint64 midx = 0;
};
