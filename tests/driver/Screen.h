#pragma once

#include <QQuickItem>

#include "engine/Routine.h"

// What a person would see in the window.
//
// A selector names visible items: an objectName, "=Some text" (exactly) or "~some text" (contained). "a/b" is a b
// inside an a; "row#2" is the third match. Of several matches the first in reading order counts.
namespace driver {

QList<QQuickItem*> VisibleItems();
QList<QQuickItem*> FindItems(const QString& selector);

// The item's own text, or else those of the items inside it, a line each.
QString TextOf(const QQuickItem* item);

QPoint CentreOf(const QQuickItem* item);

// Waits until the item is there, enabled, at rest and not covered, and answers its centre in window pixels.
engine::Routine Reach(QString selector, QPoint& centre);

// Real mouse input at window pixels, spread over frames as a person's is.
engine::Routine Click(QPoint at, double holdSeconds = 0);

}  // namespace driver
