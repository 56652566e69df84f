/*
 * A value type, so that a list can hold the menu's buttons and the view can read them as gadgets.
 */
#pragma once

#include "data/Table.h"

// One emote of the menu.
class UIEmoteButton {
    Q_GADGET
    Q_PROPERTY(int id READ Id)
    Q_PROPERTY(QString emoteImg READ Image)
    Q_PROPERTY(QString emoteTxt READ Label)

public:
    // Keeps a copy of the row.
    void SetInfo(const Table::EmoteInfo& row) { emoteInfo = row; }
    Q_INVOKABLE void OnClick_Self() const;

    int Id() const { return emoteInfo.ID; }
    QString Image() const { return emoteInfo.ImagePath; }
    QString Label() const { return emoteInfo.Display; }

private:
    Table::EmoteInfo emoteInfo;
};
