/*
 * Finds items on the screen by selector, reads their text and clicks them as a mouse would.
 * Everything rests on Collect, which lists the visible items in drawing order: selectors filter
 * that list, and the check for covering items relies on its order. Reach combines them, looking
 * again each frame until an item is free and at rest, and hands its centre to the caller for Click
 * or other input.
 */
#include "driver/Screen.h"

#include <QtTest/qtestmouse.h>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "driver/Driver.h"
#include "engine/Display.h"

namespace driver {
namespace {

QQuickWindow* Window() { return &engine::Display::Get().Window(); }

// Rows that a list keeps beyond its edges, or parked for reuse, do not count.
bool IsClippedAway(const QQuickItem* item) {
    // A list's rows are children of its content item, which is a child of the view, so the view is
    // two steps up.
    const QQuickItem* view = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    if (!view || !view->inherits("QQuickItemView") || item->height() == 0) return false;
    if (!item->mapRectToItem(view, item->boundingRect()).intersects(view->boundingRect())) return true;
    // A row parked for reuse can still lie within the view's bounds, so the view itself is asked
    // which row it has at this one's centre. The header and footer are not rows and itemAt does
    // not give them, hence the exceptions.
    QQuickItem* shown = nullptr;
    QMetaObject::invokeMethod(const_cast<QQuickItem*>(view), "itemAt", Q_RETURN_ARG(QQuickItem*, shown),
                              Q_ARG(double, item->x() + item->width() / 2),
                              Q_ARG(double, item->y() + item->height() / 2));
    return shown != item && item != view->property("headerItem").value<QQuickItem*>() &&
           item != view->property("footerItem").value<QQuickItem*>();
}

// In the order in which they are drawn.
void Collect(const QQuickItem* parent, QList<QQuickItem*>& items) {
    QList<QQuickItem*> children = parent->childItems();
    // Stable, because siblings with the same z are drawn in the order of the child list.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        // Skips the whole subtree, so a visible child of a fully transparent parent is not listed
        // either.
        if (!child->isVisible() || child->opacity() == 0 || IsClippedAway(child)) continue;
        items.append(child);
        Collect(child, items);
    }
}

QString OwnText(const QQuickItem* item) {
    if (item->property("name").isValid() && item->inherits("QQuickText")) return {};  // an icon
    const QString text = item->property("text").toString();
    return item->property("markup").isValid() ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Three forms: =OK wants exactly that text, ~OK a text that contains it, and a plain OK an item
// with that object name.
bool Matches(const QQuickItem* item, const QString& word) {
    if (word.startsWith('=')) return OwnText(item) == word.mid(1);
    if (word.startsWith('~')) return OwnText(item).contains(word.mid(1));
    return item->objectName() == word;
}

QList<QQuickItem*> FindBelow(const QList<QQuickItem*>& parents, const QString& step) {
    static const QRegularExpression numbered("^(.*)#(\\d+)$");
    // For row#2 this captures row and 2. Counting starts at 0, so that is the third match; a
    // number past the end gives an empty list and not an error.
    const QRegularExpressionMatch number = numbered.match(step);
    QList<QQuickItem*> items;
    for (const QQuickItem* parent : parents) Collect(parent, items);
    items.removeIf(
        [word = number.hasMatch() ? number.captured(1) : step](QQuickItem* item) { return !Matches(item, word); });
    // Top to bottom, then left to right for equal heights, so a number follows the layout as seen
    // and not the order of drawing.
    std::ranges::stable_sort(items, {},
                             [](QQuickItem* item) { return std::pair(CentreOf(item).y(), CentreOf(item).x()); });
    return number.hasMatch() ? items.mid(number.captured(2).toInt(), 1) : items;
}

// A MouseArea's own `enabled` turns off only its mouse input, which QQuickItem::isEnabled() does not see; read
// through the property, it is the one that the layout set.
bool IsEnabled(const QQuickItem* item) { return item->isEnabled() && item->property("enabled").toBool(); }

bool Covers(const QQuickItem* item, QPoint point) {
    if (item->acceptedMouseButtons() == Qt::NoButton || item->inherits("QQuickText") || !IsEnabled(item)) return false;
    // The point has to lie in the item and also in each ancestor that clips, since the part cut
    // off by a clip takes no click.
    for (const QQuickItem* frame = item; frame; frame = frame->parentItem())
        if ((frame == item || frame->clip()) && !frame->contains(frame->mapFromScene(point))) return false;
    return true;
}

QString ObstacleTo(const QQuickItem* item) {
    if (!IsEnabled(item)) return "is disabled";
    const QPoint centre = CentreOf(item);
    if (!QRect(QPoint(), Window()->size()).contains(centre)) return "is outside the window";
    const QList<QQuickItem*> items = VisibleItems();
    // Later in the list means drawn above. The item's own descendants do not count as obstacles,
    // as they are part of what is clicked.
    for (const QQuickItem* above : items.mid(items.indexOf(item) + 1))
        if (Covers(above, centre) && !item->isAncestorOf(above))
            return QString("is covered by %1 %2").arg(above->metaObject()->className(), above->objectName());
    return {};
}

}  // namespace

QList<QQuickItem*> VisibleItems() {
    QList<QQuickItem*> items;
    Collect(Window()->contentItem(), items);
    return items;
}

QList<QQuickItem*> FindItems(const QString& selector) {
    QList<QQuickItem*> found{Window()->contentItem()};
    // A text takes the rest of the selector, slashes and all.
    static const QRegularExpression steps("[=~].*|[^/]+", QRegularExpression::DotMatchesEverythingOption);
    // Each step searches at any depth below all that the step before found. The selector
    // menu/~on/off has two steps, menu and ~on/off.
    for (const QRegularExpressionMatch& step : steps.globalMatch(selector)) found = FindBelow(found, step.captured());
    return found;
}

QString TextOf(const QQuickItem* item) {
    if (item->inherits("QQuickText") || item->inherits("QQuickTextInput")) return OwnText(item);
    QList<QQuickItem*> inside;
    Collect(item, inside);
    QStringList lines;
    for (const QQuickItem* part : inside)
        if (part->inherits("QQuickText") || part->inherits("QQuickTextInput")) lines.append(OwnText(part));
    lines.removeAll(QString());
    // Texts inside come in drawing order, one a line. Only when none of them says anything does
    // the item's own text property count.
    return lines.isEmpty() ? OwnText(item) : lines.join('\n');
}

// Not from boundingRect(), which in a text field is that of its text.
QPoint CentreOf(const QQuickItem* item) { return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint(); }

engine::Routine Reach(QString selector, QPoint& centre) {
    // No centre inside the window equals this, so the first look never passes as standing still
    // and at least two looks are needed.
    centre = {-1, -1};
    const std::function<QString()> obstacle = [&]() -> QString {
        QString problem = "is not on screen";
        for (const QQuickItem* item : FindItems(selector)) {
            // A blocked match is passed over for the next one; if all are blocked, the last one's
            // problem is reported.
            if (problem = ObstacleTo(item); !problem.isEmpty()) continue;
            // Stores the new centre and compares the one from the look before. With 40, 52 and 52
            // as heights the third look succeeds.
            if (std::exchange(centre, CentreOf(item)) == CentreOf(item)) return {};
            problem = "keeps moving";
            // Going on to the next match would overwrite the centre that the next look has to
            // compare with.
            break;
        }
        return selector + ' ' + problem;
    };
    co_await WaitOut(obstacle);
}

engine::Routine Click(QPoint at, double holdSeconds) {
    // The pointer arrives before the press, so items that react to hovering have seen it.
    QTest::mouseMove(Window(), at);
    QTest::mousePress(Window(), Qt::LeftButton, {}, at);
    co_await engine::RealSeconds(holdSeconds);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
    // Gives the app a frame to act on the click before the caller goes on.
    co_await engine::NextFrame();
}

}  // namespace driver
