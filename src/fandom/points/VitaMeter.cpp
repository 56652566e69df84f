/*
 * Drives the party room's points gauge: a total becomes a text, a count of millions and a fill
 * rate, and each gain takes a slot in a fixed pool of floating entries for two seconds. The
 * controller finds the view on the tagged board, passes points on to it and shows it only while
 * the event is in progress. It does nothing when no view was found. OpenVitaMeter and
 * CloseVitaMeter own the single controller, so VitaMeter() is null before the first and after the
 * second.
 */
#include "fandom/points/VitaMeter.h"

#include <QLocale>

#include "app/Defines.h"
#include "app/QuovaraEventManager.h"
#include "engine/Actor.h"
#include "engine/graphics/SceneObject.h"

// Leaves serial at 0, which marks a free slot, so the caller must number the entry before storing
// it.
void VitaMeterPointLog::Init(int type, qint64 points) {
    currentPointType = type;
    hasIcon =
        type >= static_cast<int>(VitaPointType::TimePoint) && type <= static_cast<int>(VitaPointType::TwitterPoint);
    pointText = QLocale().toString(points);
}

VitaMeterView::VitaMeterView(QObject* parent) : QObject(parent) {
    pointLogs->Reset(QList<VitaMeterPointLog>(PoolSize));
}

void VitaMeterView::SetVitaPoint(qint64 points) {
    totalVitaPointText = QLocale().toString(points);
    vitaPointForMillionText = DoGetVitaPointForMillion(points);
    // Only the part above the last full million fills the gauge: 2,500,000 gives 0.5 beside "2 M",
    // and 3,000,000 gives 0.
    fillRate = static_cast<float>(static_cast<double>(points % million) / static_cast<double>(million));
    DoSetGagueFillImagePos();
}

void VitaMeterView::InitGauge(float bottomImageHeight, float backgroundHeight, float fillHeight) {
    fillMinPosY = bottomImageHeight;
    fillMaxPosY = backgroundHeight;
    fillDistance = backgroundHeight - bottomImageHeight;
    fillImageHeight = fillHeight;
    DoSetGagueFillImagePos();
}

// With the rate at 0 the fill's top meets the bottom piece's, and the gauge shows empty; at 1 it meets the top.
void VitaMeterView::DoSetGagueFillImagePos() {
    // With a bottom piece of 20, a background of 220 and a fill picture of 100, a rate of 0.5
    // gives 200 * 0.5 + 20 - 50 = 70.
    fillImagePosY = fillDistance * fillRate + fillMinPosY - fillImageHeight / 2;
}

QString VitaMeterView::DoGetVitaPointForMillion(qint64 points) {
    const auto millions = static_cast<qint32>(points / million);
    // The first total only sets the starting point, so entering a room plays no change effect.
    if (!std::exchange(isInit, true)) currentPointForMillion = millions;
    DoCheckPointForMillionChange(millions);
    const QString text = QString::number(millions);
    // For example, 1234 millions become "1 B" and "234 M", while 999 stay "999 M".
    if (text.size() > 3) return text.chopped(3) + " B\n" + text.right(3) + " M";
    return text + " M";
}

void VitaMeterView::DoCheckPointForMillionChange(qint32 millions) {
    if (millions == currentPointForMillion) return;
    pointChangeAnim = pointChangeAnim + 1;
    Logger::Log("Point Change Effect !!!", LogLevel::ERROR);
    currentPointForMillion = millions;
}

// The oldest entry in use makes way for a new one when the pool is out.
void VitaMeterView::CreatePointLog(int type, qint64 points) {
    int slot = 0;
    for (int i = 0; i < pointLogs->Count(); ++i) {
        const int serial = pointLogs->At<VitaMeterPointLog>(i).serial;
        if (serial == 0) {
            slot = i;
            break;
        }
        // Serials only grow, so the lowest one marks the oldest entry.
        if (serial < pointLogs->At<VitaMeterPointLog>(slot).serial) slot = i;
    }
    VitaMeterPointLog entry;
    entry.Init(type, points);
    entry.serial = ++lastSerial;
    pointLogs->Set(slot, entry);
    engine::After(this, FloatSeconds, [this, slot, serial = entry.serial] {
        // The slot may have been reused within the two seconds; comparing serials keeps an old
        // timer from clearing the newer entry.
        if (pointLogs->At<VitaMeterPointLog>(slot).serial == serial) pointLogs->Set(slot, VitaMeterPointLog());
    });
}

void VitaMeterController::Init() {
    if (engine::Actor* board = engine::FindWithTag(TagDefine::VitaMeter))
        VitaMeterView = board->findChild<class VitaMeterView*>();
    // Sets the state for a phase that is already under way; the handler below covers later
    // changes.
    SwitchVitaMeter();
    if (VitaMeterView)
        QuovaraEventManager::Instance()->AddEventStatusChangeHandler(
            VitaMeterView, [this](QuovaraEventManager&, const EventSystemHandlerArgs& args) {
                Show(args.EventStatus == eEventStatus::InProgress);
            });
}

void VitaMeterController::Release() {
    if (VitaMeterView) QuovaraEventManager::Instance()->RemoveEventStatusChangeHandler(VitaMeterView);
    VitaMeterView = nullptr;
}

void VitaMeterController::SwitchVitaMeter() {
    Show(QuovaraEventManager::Instance()->EventStatus() == eEventStatus::InProgress);
}

void VitaMeterController::Show(bool shown) {
    if (!VitaMeterView) return;
    VitaMeterView->isShown = shown;
    if (auto* board = qobject_cast<engine::SceneObject*>(VitaMeterView->parent())) board->SetActive(shown);
}

void VitaMeterController::SetVitaMeterText(qint64 points) {
    if (VitaMeterView) VitaMeterView->SetVitaPoint(points);
}

void VitaMeterController::CreatePointLog(VitaPointType type, qint64 points) {
    if (VitaMeterView) VitaMeterView->CreatePointLog(static_cast<int>(type), points);
}

namespace fandom {
namespace {

std::unique_ptr<VitaMeterController>& Meter() {
    static std::unique_ptr<VitaMeterController> meter;
    return meter;
}

}  // namespace

VitaMeterController* VitaMeter() { return Meter().get(); }

void OpenVitaMeter() {
    // The assignment destroys a former controller, whose Release removes its handler, before Init
    // adds the new one. Both may use the same view as the key, so Init must not run any earlier.
    Meter() = std::make_unique<VitaMeterController>();
    Meter()->Init();
}

void CloseVitaMeter() { Meter().reset(); }

}  // namespace fandom

#include "moc_VitaMeter.cpp"
