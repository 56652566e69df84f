#pragma once

#include <QObject>
#include <QSet>
#include <QVector2D>

#include "engine/Service.h"

class QQuickItem;

namespace engine {

// The keyboard, as the frames see it. Keys typed into a text field do not count. Pointers go straight to the layouts.
// An item with a true `blocksInput` that fills the canvas is modal: no key reaches a control beneath it.
class Input : public QObject, public Service<Input> {
public:
    Input();

    // Whether the item, or one of its visible children, is modal.
    static bool HoldsModal(const QQuickItem* item);

    // A key tapped between two frames is held for one.
    bool IsHeld(Qt::Key key) const { return held.contains(key) || pressed.contains(key); }
    bool WasPressed(Qt::Key key) const { return pressed.contains(key); }

    bool IsBackHeld() const { return IsHeld(Qt::Key_Escape); }
    // Also when it was pressed in a text field, which it leaves: the screen's way back may take it.
    bool WasBackPressed() const { return WasPressed(Qt::Key_Escape) || backTyped; }

    // WASD and the arrows as a joystick: x to the right, y forward, of length 0 or 1. At rest under a modal item.
    QVector2D Stick() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QSet<int> held;
    QSet<int> pressed;
    QSet<int> arrived;  // pressed since this frame began; the next one sees them
    bool backTyped = false;
    bool backTypedArrived = false;
};

}  // namespace engine
