/*
 * Takes the centre's state from the server to the lobby's objects, and opens the points shop and
 * the centre's menu. A status packet reaches SetQuoviteCenterObject, which leaves the first one to
 * the FirstStateWait routine and applies later ones at once through SetQuoviteCenter. The object
 * controller must have been created by then, or the state is not applied. Purchase histories go to
 * the boards while the centre is open and are otherwise held until it opens.
 */
#include "fandom/centre/QuoviteCenter.h"

#include "app/Core.h"
#include "app/Logger.h"
#include "app/QuovaraEventManager.h"
#include "engine/Clock.h"
#include "fandom/centre/UIQuoviteCenterPopup.h"
#include "fandom/shop/FandomShopController.h"
#include "net/ResponseListener.h"
#include "net/ServerInstance.h"
#include "ui/UIInstance.h"

QuoviteCenter::QuoviteCenter() = default;
QuoviteCenter::~QuoviteCenter() = default;

void QuoviteCenter::InitQuoviteCenterObjectControl() {
    // The leading :: picks the class, which the member of the same name hides here.
    QuoviteCenterObjectController = std::make_unique<::QuoviteCenterObjectController>();
    QuoviteCenterObjectController->Init();
}

void QuoviteCenter::CheckQuoviteCenter() {
    // Stops an earlier wait so that no two routines apply a first state.
    firstStateWait.Stop();
    firstStateWait = engine::StartRoutine(this, FirstStateWait());
}

// Looks again every hundredth of a second until the server's state is there; one that has already
// arrived is applied without a wait.
engine::Routine QuoviteCenter::FirstStateWait() {
    while (StateInitDataFromServer == QuoviteCenterState::NotReady) co_await engine::Seconds(0.01);
    SetQuoviteCenter(StateInitDataFromServer);
}

void QuoviteCenter::ReleaseQuoviteCenterObjectControl() {
    // Each entry to the lobby applies its own first state once.
    firstStateWait.Stop();
    // Back at NotReady, the next state from the server counts as a first one again and waits for
    // CheckQuoviteCenter.
    StateInitDataFromServer = QuoviteCenterState::NotReady;
    if (QuoviteCenterObjectController) QuoviteCenterObjectController->Release();
    QuoviteCenterObjectController.reset();
}

void QuoviteCenter::SetQuoviteCenterObject(QuoviteCenterState state) {
    // The old value tells whether this is the first state. From NotReady to Open it is just
    // stored, for FirstStateWait to apply; from Open to Close it is applied here and the shop's
    // popups are closed.
    const QuoviteCenterState previous = std::exchange(StateInitDataFromServer, state);
    if (previous == QuoviteCenterState::NotReady) return;
    SetQuoviteCenter(state);
    if (state == QuoviteCenterState::Close && FandomShopController) FandomShopController->CloseFandomShopPopup();
}

void QuoviteCenter::SetQuoviteCenter(QuoviteCenterState state) {
    // Without the lobby's objects the state isn't even recorded as current; it stays in
    // StateInitDataFromServer.
    if (!QuoviteCenterObjectController) return;
    CurrentQuoviteCenterState = state;
    switch (state) {
    case QuoviteCenterState::Open:
        QuoviteCenterObjectController->QuoviteCenterObjectAllOpen(
            state, TemporaryDataContainer ? &*TemporaryDataContainer : nullptr);
        // Asked for after the current state has become Open, so that the answer goes to the boards
        // and not into TemporaryDataContainer.
        centre::REQUEST_QUOVITECENTER_HISTORY();
        break;
    case QuoviteCenterState::OpenButCantBuy: QuoviteCenterObjectController->QuoviteCenterObjectReady(state); break;
    case QuoviteCenterState::Close: QuoviteCenterObjectController->QuoviteCenterClose(); break;
    case QuoviteCenterState::NotReady:
    case QuoviteCenterState::AlmostOpen: break;
    }
}

void QuoviteCenter::HologramInfoBoardNewPurchaseHistories(const Container& container) {
    if (CurrentQuoviteCenterState != QuoviteCenterState::Open) {
        // Holds one container: a later history replaces the one before it.
        TemporaryDataContainer = container;
    } else if (QuoviteCenterObjectController) {
        // The pointer is to the caller's container, which for a packet is a temporary, so it must
        // not be kept after the call.
        QuoviteCenterObjectController->HologramInfoBoardAddContents(QuoviteCenterState::Open, &container);
    }
}

void QuoviteCenter::HologramInfoBoardRefreshAllItems() {
    if (QuoviteCenterObjectController) QuoviteCenterObjectController->HologramInfoBoardRefreshAllItems();
}

void QuoviteCenter::OpenQuoviteCenterPopup() {
    if (QuovaraEventManager::Instance()->IsEventProgressing()) StartFandomShopControl();
}

void QuoviteCenter::StartFandomShopControl() {
    // One whose popups are all closed has nothing left to answer.
    if (FandomShopController && !FandomShopController->HasOpenPopup()) FandomShopController->deleteLater();
    // A controller with a popup still open lives on, but the pointer moves to the new one, so
    // CloseFandomShopControl reaches the newest alone.
    FandomShopController = new ::FandomShopController(this);
    FandomShopController->Init();
}

void QuoviteCenter::CloseFandomShopControl() {
    if (!FandomShopController) return;
    FandomShopController->Release();
    FandomShopController->deleteLater();
    // deleteLater leaves the object alive until the event loop runs, so the pointer is cleared by
    // hand to keep calls in between from using it.
    FandomShopController = nullptr;
}

void QuoviteCenter::DoGetQuoviteCenterMenuData() {
    using Entry = QuoviteCenterInfo::QuoviteCenterMenuInfo::QuoviteCenterMenuData;
    auto& menu = quoviteCenterInfo.quoviteCenterMenuInfo;
    // Cleared first, so that a repeated call doesn't double the entries.
    menu.ClearQuoviteCenterMenuData();
    const auto open = [this] { StartFandomShopControl(); };
    menu.AddQuoviteCenterMenuData(Entry(0, open, "Points shop", false));
    menu.AddQuoviteCenterMenuData(Entry(1, open, "Event rewards", true, UserType::Normal, -1));
    menu.AddQuoviteCenterMenuData(Entry(2, open, "Ambassador rewards", false, UserType::Ambassador));
    // The last two entries carry absolute times, two days and one hour from this call, so each
    // rebuild moves them on.
    const QDateTime now = engine::Clock::Get().UtcNow();
    menu.AddQuoviteCenterMenuData(
        Entry(3, open, "Weekend market", true, UserType::Normal, now.addDays(2).toMSecsSinceEpoch()));
    menu.AddQuoviteCenterMenuData(
        Entry(4, open, "Flash sale", true, UserType::Normal, now.addSecs(3600).toMSecsSinceEpoch()));
}

void QuoviteCenter::DoSetQuoviteCenterMenuData() {
    // Hands over a pointer, not a copy: the view shows whatever the menu holds when the popup
    // opens.
    QuoviteCenterViewController.SetQuoviteCenterMenuData(&quoviteCenterInfo.quoviteCenterMenuInfo);
}

void QuoviteCenter::DoShowQuoviteCenterPopup() {
    const auto& entries = quoviteCenterInfo.quoviteCenterMenuInfo.GetQuoviteCenterMenuData();
    if (entries.isEmpty()) return Logger::Log("Event Info is null !!", LogLevel::INFO);
    // A single entry is run straight away, without a menu to choose from.
    // DoGetQuoviteCenterMenuData has to fill the entries before this.
    if (entries.size() == 1) {
        if (entries[0].menuClickEvent) entries[0].menuClickEvent();
        return;
    }
    DoSetQuoviteCenterMenuData();
    QuoviteCenterViewController.ShowQuoviteCenterPopup();
}

void QuoviteCenterViewController::ShowQuoviteCenterPopup() const {
    if (!quoviteCenterMenuInfo) return;
    UIQuoviteCenterPopup::Ininfo data;
    data.quoviteCenterMenuDatas = quoviteCenterMenuInfo->GetQuoviteCenterMenuData();
    UIInstance::Instance()->ShowPopupUI<UIQuoviteCenterPopup>(ePopupType::UIQuoviteCenterPopup, data);
}

QString QuoviteCenter::GetFormatingTime(std::chrono::milliseconds _time, bool myIsAvailableIn) {
    using namespace std::chrono;
    // A moment that has passed shows as zero, not as a negative time. Parts of a second are cut
    // off, so 999 ms reads 00:00:00.
    const milliseconds span = std::max(_time, milliseconds(0));
    const auto total = duration_cast<seconds>(span).count();
    // 93,784 seconds give 1 day, then 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds: "1
    // day 02:03:04". With no full day the day part is left out.
    const qint64 days = total / 86'400;
    const QString dayPart = days == 0 ? QString() : days == 1 ? "1 day " : QString("%1 days ").arg(days);
    const auto two = [](qint64 value) { return QString("%1").arg(value, 2, 10, QChar('0')); };
    return QString("  %1%2%3:%4:%5%6 ")
        .arg(myIsAvailableIn ? "Available in " : "", dayPart, two(total / 3600 % 24), two(total / 60 % 60),
             two(total % 60), myIsAvailableIn ? "" : " left");
}

namespace centre {
namespace {

QuoviteCenter& Centre() { return *Core::System().QuoviteCenter; }

void RECIEVE_PACKET_FANDOMSHOP_STATUS(const protocol::Object& reply) {
    const protocol::Value& status = reply.Get(Flag::FLAG_STATUS);
    // A missing state reads as 0, as every missing number does.
    const qint32* number = status.IsNull() ? nullptr : status.If<qint32>();
    // A value of another type becomes -2 and goes through the same range test as a number.
    const qint32 value = status.IsNull() ? 0 : number ? *number : -2;
    // Tested before the cast, and relies on NotReady and AlmostOpen being the lowest and highest
    // states; a state added outside them needs new bounds.
    if (value < static_cast<int>(QuoviteCenterState::NotReady) ||
        value > static_cast<int>(QuoviteCenterState::AlmostOpen))
        return Logger::Log("the shop's state is not one the centre knows", LogLevel::WARN);
    Centre().SetQuoviteCenterObject(static_cast<QuoviteCenterState>(value));
}

void RECIEVE_PACKET_PURCHASE_HISTORY_GLOBAL(const protocol::Object& reply) {
    // A reply without a history leaves both the boards and the held container as they are.
    if (!reply.Contains(Flag::FLAG_HISTORY)) return;
    Centre().HologramInfoBoardNewPurchaseHistories(QuoviteCenter::Container(&reply, true));
}

}  // namespace

void REQUEST_QUOVITECENTER_HISTORY() {
    ServerInstance::Instance()->ExtensionSend(Packet::PACKET_PURCHASE_HISTORY_GLOBAL);
}

// FirstStateWait goes on waiting until the status handler has stored a state, so the first state
// depends on this registration.
void DoInitListener_PACKET_QUOVITECENTER(ResponseListenerContainer& listeners) {
    listeners.Add(Packet::PACKET_FANDOMSHOP_STATUS, RECIEVE_PACKET_FANDOMSHOP_STATUS);
    listeners.Add(Packet::PACKET_PURCHASE_HISTORY_GLOBAL, RECIEVE_PACKET_PURCHASE_HISTORY_GLOBAL);
}

}  // namespace centre
