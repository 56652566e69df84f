#include "engine/Input.h"

#include <QKeyEvent>

#include "engine/Display.h"
#include "engine/Loop.h"

namespace engine {

namespace {

// Whether a blocker that fills the canvas is drawn above the item.
bool IsCovered(const QQuickItem* item) {
    for (; item && item->parentItem(); item = item->parentItem()) {
        bool isLater = false;
        for (const QQuickItem* sibling : item->parentItem()->childItems()) {
            const bool isAbove = sibling->z() == item->z() ? isLater : sibling->z() > item->z();
            if (isAbove && Input::HoldsModal(sibling)) return true;
            isLater |= sibling == item;
        }
    }
    return false;
}

// As the Tab key does, but past the covered controls.
void MoveFocus(QQuickItem* from, bool forward) {
    QSet<QQuickItem*> passed;
    for (QQuickItem* item = from->nextItemInFocusChain(forward); item && !passed.contains(item);
         item = item->nextItemInFocusChain(forward)) {
        if (!IsCovered(item)) return item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        passed.insert(item);
    }
}

}  // namespace

// The walk meets the web view's inner items, whose classes carry no type information: the sanitizer's check of
// member calls would fail on them whatever the call.
__attribute__((no_sanitize("vptr"))) bool Input::HoldsModal(const QQuickItem* item) {
    if (!item->isVisible()) return false;
    if (item->size() == Display::Get().ReferenceResolution() && item->property("blocksInput").toBool()) return true;
    return std::ranges::any_of(item->childItems(), HoldsModal);
}

Input::Input() {
    Display::Get().Window().installEventFilter(this);
    connect(&Loop::Get(), &Loop::FrameBegan, this, [this] {
        pressed = std::exchange(arrived, {});
        backTyped = std::exchange(backTypedArrived, false);
    });
}

QVector2D Input::Stick() const {
    const auto push = [this](Qt::Key letter, Qt::Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.F : 0.F; };
    const QVector2D stick(push(Qt::Key_D, Qt::Key_Right) - push(Qt::Key_A, Qt::Key_Left),
                          push(Qt::Key_W, Qt::Key_Up) - push(Qt::Key_S, Qt::Key_Down));
    return stick.isNull() || IsCovered(Display::Get().SceneLayer()) ? QVector2D() : stick.normalized();
}

bool Input::eventFilter(QObject*, QEvent* event) {
    // The release of a key goes to whichever window has the focus by then.
    if (event->type() == QEvent::FocusOut) held.clear();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    QQuickItem* focused = Display::Get().Window().activeFocusItem();
    const bool isTab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (isTab && focused && IsCovered(Display::Get().SceneLayer())) {
        const bool forward = key->key() == Qt::Key_Tab && !key->modifiers().testFlag(Qt::ShiftModifier);
        if (event->type() == QEvent::KeyPress) MoveFocus(focused, forward);
        return true;
    }

    const bool isCovered = IsCovered(focused);
    if (key->isAutoRepeat()) return isCovered;
    const bool typing =
        focused && focused->isVisible() && !isCovered && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    if (event->type() == QEvent::KeyRelease) {
        held.remove(key->key());
    } else if (!typing) {
        held.insert(key->key());
        arrived.insert(key->key());
    } else if (key->key() == Qt::Key_Escape) {
        focused->setFocus(false);
        backTypedArrived = true;
        return true;
    }
    return isCovered;
}

}  // namespace engine
