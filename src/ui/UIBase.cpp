/*
 * Ties an element to its layout: the layout is instantiated with the element as a property, shown
 * and hidden together with `isShown`, and deleted when the element is destroyed.
 */
#include "ui/UIBase.h"

#include "app/ResInstance.h"
#include "ui/UIInstance.h"

void UIBase::LoadView(const QString& templateName, QQuickItem* parent) {
    const QVariantMap properties{{ViewPropertyName(), QVariant::fromValue<QObject*>(this)},
                                 {"objectName", templateName}};
    view = qobject_cast<QQuickItem*>(ResInstance::Instance()->GetObject(templateName).Instantiate(parent, properties));
    if (!view) throw engine::Error("Object Is Null!!");
    view->setParent(this);
}

void UIBase::Show() {
    isShown = true;
    if (view) view->setVisible(true);
}

void UIBase::Hide() {
    isShown = false;
    if (view) view->setVisible(false);
}

void UIBase::Dispose() {
    if (!engine::IsAlive(this)) return;
    engine::Guard([this] { Release(); });
    // The qualified call passes over any override of Hide, so disposal does just the base hiding.
    UIBase::Hide();
    engine::Destroy(this);
}

// The layout goes first, so that none of its bindings sees a half-destroyed element.
void UIBase::OnDestroy() { delete view.data(); }

void UIPopupBase::ExitPopup() { UIInstance::Instance()->ClosePopupUI(); }

#include "moc_UIBase.cpp"
