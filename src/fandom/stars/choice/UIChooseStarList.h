#pragma once

#include "ui/UIBase.h"
#include "ui/kit/RowModel.h"

// A chip of the tag search. Its layout is "StarContent".
struct UIRelativeButton {
    Q_GADGET
    Q_PROPERTY(int star_index MEMBER star_index)
    Q_PROPERTY(QString star_tag MEMBER star_tag)

public:
    int star_index = 0;
    QString star_tag;
};

// Searches the stars on the server, for a member who changes their ultimate star.
class UIChooseStarList : public UIPopupBase {
    Q_OBJECT
    QML_SCREEN
    Q_PROPERTY(RowModel* StarContents MEMBER StarContents CONSTANT)

public:
    void Init() override { View()->findChild<QQuickItem*>("inputField")->forceActiveFocus(); }
    Q_INVOKABLE void OnValueChanged(const QString& text);
    Q_INVOKABLE void OnClick_Chip(int index, const QString& tag);

    RowModel* StarContents = new RowModel(this);
};
