#pragma once

#include <QPointer>
#include <QQuickItem>

#include "engine/Actor.h"
#include "engine/Guard.h"
#include "engine/Routine.h"
#include "engine/ViewProperty.h"
#include "ui/ePopupType.h"

// Lets a layout name a screen's class as the type of its `popup` or `panel` property.
#define QML_SCREEN \
    QML_ELEMENT    \
    QML_UNCREATABLE("Made in C++")

// Base of the record that a popup takes as its input.
struct UIData {
    virtual ~UIData() = default;
};

// Base of every screen element. The class holds the state and every decision; its layout binds to it and forwards
// input.
class UIBase : public engine::Actor {
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Makes an element that `owner` owns, with the layout of that template as the last child of `parent`.
    template <class T>
    static T* Create(QObject* owner, const QString& templateName, QQuickItem* parent) {
        std::unique_ptr<T> element(engine::MakeGuarded<T>(owner));
        element->LoadView(templateName, parent);
        return element.release();
    }

    virtual void Show();
    virtual void Hide();
    virtual void Init() {}
    virtual void Init(const UIData& /*InData*/) {}  // the record is the opener's: keep a copy
    virtual void Release() {}

    // Releases the element, takes it off the screen and destroys it.
    void Dispose();

    // Null for an element that its parent's layout lays out; such a layout binds `visible` to isShown.
    QQuickItem* View() const { return view; }
    VIEW_PROPERTY(bool, isShown){true};

protected:
    void OnDestroy() override;

private:
    virtual const char* ViewPropertyName() const { return "panel"; }
    void LoadView(const QString& templateName, QQuickItem* parent);

    QPointer<QQuickItem> view;
};

class UIPopupBase : public UIBase {
    Q_OBJECT
    QML_SCREEN

public:
    // Closes the current popup, whichever that is.
    Q_INVOKABLE virtual void ExitPopup();
    // The back key, while this is the current popup: true when it went back as its own back button does.
    virtual bool GoBack() { return false; }
    // A menu whose choices open dialogs of their own steps aside while one of those stands over it.
    virtual bool HidesUnderOthers() const { return false; }

    // A popup opened with a record keeps this first value unless it sets its own.
    ePopupType CurrentType = ePopupType::SignUpTokenAccess;

private:
    const char* ViewPropertyName() const final { return "popup"; }
};

enum class eQuovUIType { MainHUD = 0, None = 1 };

// A permanent element that is not on the popup stack.
class UIPanelBase : public UIBase {
    Q_OBJECT
    QML_ANONYMOUS

public:
    eQuovUIType CurrentType = eQuovUIType::MainHUD;
};
