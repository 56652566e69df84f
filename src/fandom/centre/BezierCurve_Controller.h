#pragma once

#include <QDateTime>
#include <QMap>
#include <QQmlComponent>
#include <QQmlListProperty>

#include "engine/Routine.h"
#include "engine/graphics/SceneObject.h"
#include "engine/graphics/Text3D.h"

// Lays a text out along a curve, one 3D letter to a character, each turned towards the pivot. The countdown curves
// show the time left to a moment and tick once a second.
class BezierCurve_Controller : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* letterTemplate MEMBER LetterTemplate)
    Q_PROPERTY(engine::SceneObject* pivotObject MEMBER PivotObject)
    Q_PROPERTY(engine::SceneObject* start MEMBER m_p_Start)
    Q_PROPERTY(engine::SceneObject* end MEMBER m_p_End)
    Q_PROPERTY(QQmlListProperty<engine::SceneObject> controlPoints READ ControlPoints)
    Q_PROPERTY(int controllerIndex MEMBER controllerIndex)

public:
    explicit BezierCurve_Controller(QObject* parent = nullptr);

    // The point at `m_rate` (clamped to 0..1) of the curve from start through the control points to the end.
    QVector3D BezierCurve(float m_rate) const;
    void CreateTextObject(const QString& content);
    void DestroyAllTextObject();
    void StopTickingRoutine();
    void Release();
    // Counts down to then while the centre is open: to the start of purchases, or to their end.
    void StartTimer(const QDateTime& myPivotTime);
    void TickingTime(const QDateTime& _pivotTime, bool myIsAvailableIn);
    // Gives the letters whose character changed their new one; a text of another length is laid out again.
    void DoCheckChangeWord(const QString& standardString, const QString& resultString);

    QString LetterText() const;  // what the letters spell now

    QQmlComponent* LetterTemplate = nullptr;
    QPointer<engine::SceneObject> PivotObject;
    QPointer<engine::SceneObject> m_p_Start;
    QPointer<engine::SceneObject> m_p_End;
    QList<engine::SceneObject*> m_pos_Num;
    int controllerIndex = 0;
    QList<QPointer<engine::Text3D>> LetterTextList;
    QString tmpString;

private:
    QQmlListProperty<engine::SceneObject> ControlPoints() { return {this, &m_pos_Num}; }
    engine::Routine Ticking(QDateTime _endDateTime, bool myIsAvailableIn);
    void DoUpdateWords(const QMap<int, QChar>& changedList);

    engine::RoutineHandle TickingTimeRoutine;
};
