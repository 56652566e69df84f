#pragma once

#include <QtQml/qqmlengine.h>
#include <QObject>

// The pinned post of the user's chat party, for its notice bar.
class BoardNotice : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString pinnedID READ PinnedID NOTIFY Changed)
    Q_PROPERTY(QString pinnedText READ PinnedText NOTIFY Changed)

public:
    static BoardNotice* Instance();
    static BoardNotice* create(QQmlEngine*, QJSEngine*);

    void Set(const QString& id, const QString& text);
    // Opens the board on the pinned post.
    Q_INVOKABLE void Open();
    // Opens the info board, whose second tab is the board.
    Q_INVOKABLE void OpenBoard();

    const QString& PinnedID() const { return pinnedID; }
    const QString& PinnedText() const { return pinnedText; }

signals:
    void Changed();

private:
    BoardNotice() = default;

    QString pinnedID;
    QString pinnedText;
};
