/*
 * Spells a text with 3D letters at equal steps along a curve and runs a countdown on them.
 * StartTimer picks the wording from the centre's state, TickingTime starts a single routine, and
 * each second that routine compares the new text with `tmpString` to change as few letters as it
 * can. LetterTextList follows the text's characters by index, so a changed position leads straight
 * to its letter.
 */
#include "fandom/centre/BezierCurve_Controller.h"

#include "app/Core.h"
#include "engine/Clock.h"
#include "engine/Guard.h"
#include "fandom/centre/QuoviteCenter.h"

BezierCurve_Controller::BezierCurve_Controller(QObject* parent) : SceneObject(parent) { tag = "BezierController"; }

// Repeatedly blends neighbouring points until one is left, so any number of control points works.
// With x at 0, 10, 10 and a rate of 0.5, the first pass gives 5, 10 and the second 7.5. Unset
// points are skipped; with none at all the controller's own position is used.
QVector3D BezierCurve_Controller::BezierCurve(float m_rate) const {
    QList<QVector3D> points;
    if (m_p_Start) points.append(m_p_Start->Position());
    for (const engine::SceneObject* point : m_pos_Num)
        if (point) points.append(point->Position());
    if (m_p_End) points.append(m_p_End->Position());
    if (points.isEmpty()) return Position();
    const float t = std::clamp(m_rate, 0.F, 1.F);
    while (points.size() > 1) {
        for (qsizetype i = 0; i + 1 < points.size(); ++i) points[i] += (points[i + 1] - points[i]) * t;
        points.removeLast();
    }
    return points[0];
}

void BezierCurve_Controller::CreateTextObject(const QString& content) {
    if (content.isEmpty() || !LetterTemplate) return;
    const float step = 1.F / static_cast<float>(content.size());
    for (qsizetype i = 0; i < content.size(); ++i) {
        QObject* made = LetterTemplate->create(LetterTemplate->creationContext());
        auto* letter = qobject_cast<engine::Text3D*>(made);
        if (!letter) {
            delete made;
            throw engine::Error("a letter of the ring is not a Text3D");
        }
        letter->setParent(this);
        LetterTextList.append(letter);
        letter->SetText(content[i]);
        // Four letters stand at 0.25, 0.5, 0.75 and 1: the last is on the end point and none on
        // the start. The position comes before LookAt, which depends on it.
        letter->SetPosition(BezierCurve(step * static_cast<float>(i + 1)));
        if (PivotObject) letter->LookAt(PivotObject->Position());
    }
}

void BezierCurve_Controller::DestroyAllTextObject() {
    for (const QPointer<engine::Text3D>& letter : std::as_const(LetterTextList))
        if (letter) engine::Destroy(letter);
    LetterTextList.clear();
}

void BezierCurve_Controller::StopTickingRoutine() { TickingTimeRoutine.Stop(); }

void BezierCurve_Controller::Release() {
    DestroyAllTextObject();
    StopTickingRoutine();
}

void BezierCurve_Controller::StartTimer(const QDateTime& myPivotTime) {
    const auto state = Core::System().QuoviteCenter->CurrentQuoviteCenterState;
    if (state == QuoviteCenterState::OpenButCantBuy)
        TickingTime(myPivotTime, true);
    else if (state == QuoviteCenterState::Open)
        TickingTime(myPivotTime, false);
}

void BezierCurve_Controller::TickingTime(const QDateTime& _pivotTime, bool myIsAvailableIn) {
    // A running countdown keeps its moment and wording. Call Release before starting another: it
    // also clears the letters, to which CreateTextObject would otherwise append.
    if (TickingTimeRoutine.IsRunning()) return;
    TickingTimeRoutine = engine::StartRoutine(this, Ticking(_pivotTime, myIsAvailableIn));
}

// The date is taken by value because the routine outlives the call that starts it.
engine::Routine BezierCurve_Controller::Ticking(QDateTime _endDateTime, bool myIsAvailableIn) {
    const auto text = [&] {
        const qint64 leftMs = engine::Clock::Get().UtcNow().msecsTo(_endDateTime);
        return QuoviteCenter::GetFormatingTime(std::chrono::milliseconds(leftMs), myIsAvailableIn);
    };
    tmpString = text();
    CreateTextObject(tmpString);
    double accumulated = 0;
    for (;;) {
        co_await engine::NextFrame();
        accumulated += engine::Clock::Get().DeltaTime();
        if (accumulated < 1) continue;
        // Keeps the remainder: frames of 0.4 s tick at 1.2 and carry 0.2 over. The text itself is
        // computed from the clock, so late ticks add no drift.
        accumulated -= 1;
        const QString next = text();
        DoCheckChangeWord(tmpString, next);
        tmpString = next;
    }
}

void BezierCurve_Controller::DoCheckChangeWord(const QString& standardString, const QString& resultString) {
    // Another length changes the spacing, as when "2 days 00:00:00" becomes "1 day 23:59:59", so
    // all letters are laid out again.
    if (standardString.size() != resultString.size() || LetterTextList.size() != standardString.size()) {
        DestroyAllTextObject();
        CreateTextObject(resultString);
        return;
    }
    QMap<int, QChar> changedList;
    for (qsizetype i = 0; i < standardString.size(); ++i)
        if (standardString[i] != resultString[i]) changedList.insert(static_cast<int>(i), resultString[i]);
    DoUpdateWords(changedList);
}

void BezierCurve_Controller::DoUpdateWords(const QMap<int, QChar>& changedList) {
    for (auto change = changedList.begin(); change != changedList.end(); ++change)
        if (engine::Text3D* letter = LetterTextList.value(change.key())) letter->SetText(change.value());
}

QString BezierCurve_Controller::LetterText() const {
    QString text;
    for (const QPointer<engine::Text3D>& letter : LetterTextList)
        if (letter) text += letter->Text();
    return text;
}

#include "moc_BezierCurve_Controller.cpp"
