/*
 * Holds the id and text of one pinned post in a single object that C++ and QML share, and signals
 * Changed after both are set.
 */
#include "chatroom/board/BoardNotice.h"

#include "chatroom/board/UIChatNotice.h"

BoardNotice* BoardNotice::Instance() {
    static BoardNotice* const instance = new BoardNotice;
    return instance;
}

BoardNotice* BoardNotice::create(QQmlEngine*, QJSEngine*) {
    // CppOwnership keeps the QML engine from deleting the static instance.
    QJSEngine::setObjectOwnership(Instance(), QJSEngine::CppOwnership);
    return Instance();
}

void BoardNotice::Set(const QString& id, const QString& text) {
    pinnedID = id;
    pinnedText = text;
    emit Changed();
}

void BoardNotice::Open() { board::MoveToSmartInfoboardNotice(); }

void BoardNotice::OpenBoard() { board::OpenInfoBoard(); }

#include "moc_BoardNotice.cpp"
