#pragma once

#include <QObject>
#include <functional>

#include "engine/Guard.h"

// A row of one of the editor's lists.
struct EditorButton {
    Q_GADGET
    Q_PROPERTY(int ID MEMBER ID)
    Q_PROPERTY(QString ImagePath MEMBER ImagePath)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isChosen MEMBER isChosen)
    Q_PROPERTY(bool isEvent MEMBER isEvent)

public:
    using ClickEvent = std::function<void(int delegateID)>;

    Q_INVOKABLE void OnClick_Self() const {
        if (clickEvent) engine::Guard([this] { clickEvent(ID); });
    }

    int ID = 0;
    QString ImagePath;
    QString name;
    bool isChosen = false;
    bool isEvent = false;
    ClickEvent clickEvent;
};

// A style. Its layout is "PartsButton".
struct UIPartsButton : EditorButton {
    Q_GADGET

public:
    void SetInfo(int id, int group, const QString& imagePath, int event);

    int Group = 0;
};

// A colour. Its layout is "ColorBtn".
struct UIColorButton : EditorButton {
    Q_GADGET

public:
    void SetInfo(int id, const QString& filterPath, int event);
};

// Styles of which one is marked.
struct UIEyePanel {
    void SetChooseImg(UIPartsButton& chosen);

    QList<UIPartsButton> partsList;
};
