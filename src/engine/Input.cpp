#include "engine/Input.h"

#include <QKeyEvent>

#include "engine/Display.h"
#include "engine/Loop.h"

namespace engine {

Input::Input() {
    Display::Get().Window().installEventFilter(this);
    connect(&Loop::Get(), &Loop::FrameBegan, this, [this] { pressed = std::exchange(arrived, {}); });
}

QVector2D Input::Stick() const {
    const auto push = [this](Qt::Key letter, Qt::Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.F : 0.F; };
    return QVector2D(push(Qt::Key_D, Qt::Key_Right) - push(Qt::Key_A, Qt::Key_Left),
                     push(Qt::Key_W, Qt::Key_Up) - push(Qt::Key_S, Qt::Key_Down))
        .normalized();
}

bool Input::eventFilter(QObject*, QEvent* event) {
    // The release of a key goes to whichever window has the focus by then.
    if (event->type() == QEvent::FocusOut) held.clear();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return false;
    QQuickItem* focused = Display::Get().Window().activeFocusItem();
    const bool typing =
        focused && focused->isVisible() && focused->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    if (event->type() == QEvent::KeyRelease) {
        held.remove(key->key());
    } else if (!typing) {
        held.insert(key->key());
        arrived.insert(key->key());
    } else if (key->key() == Qt::Key_Escape) {
        focused->setFocus(false);
        return true;
    }
    return false;
}

}  // namespace engine
