/*
 * Checks how a list and its sliding rows share one drag: who gets it, when a row opens or falls
 * back, and what counts as a tap. The fixture builds a list from QML, and Press, Mouse and Drag
 * send mouse events to the window, so they take the same way through Qt as real ones. Events carry
 * their own clock, apart from the frames, and the time between the last move and the release makes
 * a release slow or quick. FaceX and ListY then tell how far the row and the list have moved.
 */
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QStyleHints>

#include "engine/Display.h"
#include "engine/Resources.h"
#include "unit/AppTest.h"

namespace {

// Rows that slide open in a list of forty, 150 units high, driven by the mouse as a person drives them.
class SlideRows : public AppTest {
protected:
    // Row 1 may not be swiped, and each tap on a row adds to the list's taps. A constructor cannot
    // use ASSERT, so a layout that fails throws before the null list is used.
    SlideRows() {
        QQmlComponent component(&engine::Resources::Get().Qml());
        component.setData(R"(
import QtQuick
import Quovara
RowList {
    id: list
    property int taps
    width: 1000; height: 600
    spacing: 0
    model: 40
    delegate: SlideRow {
        required property int index
        objectName: "row" + index
        width: 1000; height: 150
        openWidth: 400
        swipeable: index !== 1
        onTapped: list.taps++
        Rectangle { anchors.fill: parent; color: "white" }
    }
})",
                          QUrl("qrc:/SlideRowTest.qml"));
        list = qobject_cast<QQuickItem*>(component.create());
        if (!list) throw engine::Error(component.errorString());
        // Two parents for two ends: the first is the owner in QObject terms, the second makes the
        // list appear and receive the mouse.
        list->setParent(engine::Display::Get().UiLayer());
        list->setParentItem(engine::Display::Get().UiLayer());
        Frames();
    }
    ~SlideRows() override { delete list; }

    // Delegates have no QObject parent, so they are found through the items.
    static QQuickItem* Find(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = Find(child, name)) return found;
        return nullptr;
    }
    // Throws for a row without an item. The view holds four rows of the forty, and a list makes
    // items for those in or near its view.
    double FaceX(int row) const {
        QQuickItem* found = Find(list, "row" + QString::number(row));
        if (!found) throw engine::Error("no row " + QString::number(row));
        return Find(found, "slideFace")->x();
    }
    double ListY() const { return list->property("contentY").toDouble(); }

    // The mouse at a point of the list, in its units.
    void Mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF scene = list->mapToScene(at);
        QMouseEvent event(type, scene, scene, scene, button, held, {});
        // Qt judges speed by the events' time stamps, so these come from ms and do not depend on
        // how fast the test runs.
        event.setTimestamp(ms);
        QCoreApplication::sendEvent(&engine::Display::Get().Window(), &event);
    }
    // Presses in the middle of that row, moves by each step in turn, a frame apart, and lets go after `rest` ms.
    void Drag(int row, const QList<QPointF>& steps, int rest = 200) {
        Press(row);
        for (const QPointF& step : steps) {
            Frames();
            ms += 20;
            at += step;
            Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        }
        if (steps.isEmpty()) Frames();
        // Read before the release is sent, because the release starts the row settling to its open
        // or closed place.
        atRelease = FaceX(row);
        // Moves the event clock alone, without a frame. After 200 ms the last move is old and the
        // release counts as slow, after 1 ms it still has the speed of the drag.
        ms += rest;
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void Press(int row) {
        // The middle of the row as it lies in the view: row 2 is at y 375 while the list is at its
        // top. The row has to be in view, or the press lands outside the list.
        at = {500, 150.0 * row + 75 - ListY()};
        // A second between presses keeps two of them from being taken for a double click.
        ms += 1000;
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }

    QQuickItem* list = nullptr;
    QPointF at;
    // The mouse events' own clock in milliseconds. It only goes forward, from one drag to the next
    // too.
    quint64 ms = 0;
    double atRelease = 0;  // where the row's face was as the drag ended
};

TEST_F(SlideRows, ADragIsDecidedByItsFirstFiftyUnits) {
    // Qt gives the distance that starts a drag in pixels, while the steps are in the list's units.
    const double threshold =
        QGuiApplication::styleHints()->startDragDistance() / engine::Display::Get().PixelsPerUnit(*list);
    ASSERT_LT(threshold, 30) << "each case's first step starts a drag";
    // The face is looked at just before the release and again once settled. It moves from where it
    // was after the first step: ten steps of -30 give -270, not -300, while in the third case the
    // first step goes up and all 180 sideways count. With an openWidth of 400, -270 goes on to
    // open and -180 falls back. The list instead follows from the press: 40 + 40 + 100 = 180.
    struct Case {
        const char* what;
        int row;
        QList<QPointF> steps;
        double faceAtRelease, faceAfter, listMoved;
    } const cases[] = {
        {"a drag sideways of 45 units is not decided yet", 0, {{-30, 0}, {-15, 0}}, 0, 0, 0},
        {"past 50 units sideways it moves the row, which opens", 2, QList<QPointF>(10, {-30, 0}), -270, -400, 0},
        {"up, then sideways: decided sideways from the sum",
         3,
         {{0, -30}, {0, -15}, {-60, 0}, {-60, 0}, {-60, 0}},
         -180,
         0,
         0},
        {"mostly up: the list follows the drag from its start", 0, {{-20, -40}, {-20, -40}, {0, -100}}, 0, 0, 180},
        {"a row that may not move passes nothing sideways", 1, QList<QPointF>(10, {-30, 0}), 0, 0, 0},
    };
    for (const Case& c : cases) {
        // An earlier case may have scrolled the list. Back at the top and laid out anew, the row
        // to press has an item and lies where Press expects it.
        list->setProperty("contentY", 0);
        QMetaObject::invokeMethod(list, "forceLayout");
        Frames();
        Drag(c.row, c.steps);
        EXPECT_DOUBLE_EQ(atRelease, c.faceAtRelease) << c.what;
        EXPECT_NEAR(ListY(), c.listMoved, 0.01) << c.what;
        Pass(1);
        EXPECT_DOUBLE_EQ(FaceX(c.row), c.faceAfter) << c.what;
        EXPECT_NEAR(ListY(), c.listMoved, 0.01) << c.what << ": a slow release throws nothing";
    }
    EXPECT_EQ(list->property("taps").toInt(), 0) << "a drag is no tap";
}

TEST_F(SlideRows, ATapIsAPressThatNeverDraggedOnARowAtRest) {
    Drag(0, {{3, 2}});
    EXPECT_EQ(list->property("taps").toInt(), 1);
    Drag(0, {}, 0);
    EXPECT_EQ(list->property("taps").toInt(), 2);

    Drag(2, QList<QPointF>(10, {-30, 0}));
    // No time has passed since the drag, so the row is still on its way from -270 to -400.
    Drag(2, {});
    EXPECT_EQ(list->property("taps").toInt(), 2) << "a row still settling takes no tap";
    Pass(1);
    // The press at x 500 still meets the face, which is 1000 wide and, moved by -400, reaches to
    // 600.
    Drag(2, {});
    EXPECT_EQ(list->property("taps").toInt(), 3);
}

TEST_F(SlideRows, AQuickReleaseThrowsTheListOn) {
    // Five steps of 60 units, 20 ms apart, and a release 1 ms after the last: the list is let go
    // at full speed.
    Drag(0, QList<QPointF>(5, {0, -60}), 1);
    const double released = ListY();
    EXPECT_NEAR(released, 300, 0.01) << "decided at the first step, which was longer than 50 units";
    Pass(0.3);
    EXPECT_GT(ListY(), released + 100);
}

}  // namespace
