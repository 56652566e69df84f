/*
 * Drives a cafe table's signs and hints from the latest room info, and gathers the scene's tables
 * for lookup by number. SetInfo() stores the info whatever its status, so that SetIdleState() can
 * fall back on it later. The paths that choose a sign end in Show(), which also copies the state
 * into chatEnterIcon; a field set after that call is missing from the copy.
 */
#include "world/cafe/CafeChatTable.h"

#include "app/GameInstance.h"
#include "data/TableManager.h"
#include "world/movement/PlayerController.h"

CafeChatTable::CafeChatTable() {
    connect(this, &Trigger::entered, this, [this](const SceneObject* visitor) {
        // Only the player's own visit counts. A Reserved table shows neither hint.
        if (!PlayerController::IsOn(visitor)) return;
        tapToJoinTMP->SetActive(status == Running);
        tapToCreateTMP->SetActive(status == Free);
    });
    connect(this, &Trigger::exited, this, [this](const SceneObject* visitor) {
        if (!PlayerController::IsOn(visitor)) return;
        tapToJoinTMP->SetActive(false);
        tapToCreateTMP->SetActive(false);
    });
}

void CafeChatTable::SetInfo(const ChattingListInfo::ChattingInfo& info) {
    _Info = info;
    // Info of another status is stored, but the table's display stays as it is.
    if (info.status != Reserved && info.status != Running) return;
    TakeInfo();
    // Has to follow TakeInfo(), which empties ChatID.
    ChatID = info.ChatID;
    TextProRoot->SetActive(true);
    if (status == Reserved) {
        remainTime = info.remainTime;
        fandomName = info.fandomName;
        // The time is in milliseconds: 754'000 gives 754'000 / 60'000 = 12 minutes and 754 % 60 =
        // 34 seconds, shown as "12:34".
        reservTMP->SetText(
            Format("Reserved by\n{0}\n{1}:{2}", fandomName, remainTime / 60'000, remainTime / 1000 % 60));
        Show(reservTMP);
    } else {
        title = info.title;
        nameTMP->SetText(title);
        Show(nameTMP);
    }
}

void CafeChatTable::ShowEmptyInfo() {
    Clear();
    status = Free;
    // Without a row for this kind the limits keep their former values, since Clear() does not
    // touch them.
    if (const auto row = TableManager::Instance()->GetChatTableWithKind(kinds))
        std::tie(maxTalker, maxViewer, maxUser) = std::tuple(row->Talker, row->Viewer, row->UserMax);
    Show(chatIcon);
}

void CafeChatTable::ShowRandomEmptyInfo() {
    ShowEmptyInfo();
    // Has to follow ShowEmptyInfo(), whose Show() turns the icon on.
    chatIcon->SetActive(false);
}

void CafeChatTable::SetIdleState() {
    TakeInfo();
    TextProRoot->SetActive(false);
    // An icon that was hidden, as on an empty random table, stays hidden: a null argument turns
    // all three signs off.
    Show(chatIcon->IsActiveSelf() ? chatIcon : nullptr);
}

void CafeChatTable::Clear() {
    owner = remainTime = -1;
    talker = viewer = 0;
    title = starName = fandomName = ChatID = {};
}

void CafeChatTable::TakeInfo() {
    Clear();
    status = _Info.status;
    maxTalker = _Info.maxTalker;
    maxUser = _Info.maxUser;
}

// Shows one of the three signs of its state, and tells the enter icon.
void CafeChatTable::Show(const SceneObject* shown) {
    // The signs are required properties, never null; comparing one with a null `shown` makes the analyser think so.
    for (SceneObject* sign : std::array<SceneObject*, 3>{reservTMP, nameTMP, chatIcon})
        sign->SetActive(sign == shown);  // NOLINT(clang-analyzer-core.CallAndMessage)
    chatEnterIcon = {isRandom, chatIndex, status, ChatID, starName, title, fandomName};
}

void CafeChatGroup::OnStart() {
    for (CafeChatTable* table : engine::FindAll<CafeChatTable>())
        (table->isRandom ? RandomTableList : StarTableList).append(table);
    GameInstance::Instance()->cafeChatGroup = this;
}

CafeChatTable* CafeChatGroup::GetStarTable(int index) const {
    // Star tables are searched first, so they win when a random table has the same number.
    for (CafeChatTable* table : StarTableList + RandomTableList)
        if (table->chatIndex == index) return table;
    return nullptr;
}

#include "moc_CafeChatTable.cpp"
