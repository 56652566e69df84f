#include "chatparty/create/ChatPartyCreation.h"
#include "net/ExtensionRequestManager.h"
#include "party/list/PartyListUIManager.h"
#include "party/list/UIPartyListPopup.h"
#include "ui/popups/UIErrorPopup.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

class PartyListRoundTrip : public RoundTrip {
protected:
    UIPartyListPopup* OpenList() {
        PartyListUIManager::ShowPartyList();
        Await(PACKET_PARTY_LIST);
        Await(PACKET_PARTY_REMINDER_LIST);
        return Ui().GetPopup<UIPartyListPopup>();
    }
};

// The backend leaves a page it will not give unanswered: the pull ends after the usual time, with a word, and the next
// pull asks again.
TEST_F(PartyListRoundTrip, APulledPageThatNeverComesEndsWithAWord) {
    UIPartyListPopup* list = OpenList();
    ASSERT_NE(list, nullptr);
    Admin({"fault", PACKET_PARTY_REMINDER_LIST, "ignore"});
    list->OnPulled(true, 150);
    list->OnReleased(true);
    EXPECT_TRUE(list->loading.value());
    Pass(ExtensionRequestManager::ReplyTimeout + 0.5);
    EXPECT_FALSE(list->loading.value());
    auto* error = Ui().GetPopup<UIErrorPopup>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->ErrorDesc.value(), "The server did not answer. Please try again.");
    error->OnClick_OkBtn();
    Frames(2);

    Admin({"fault", PACKET_PARTY_REMINDER_LIST, "off"});
    list->OnPulled(true, 150);
    list->OnReleased(true);
    Await(PACKET_PARTY_REMINDER_LIST);
    EXPECT_FALSE(list->loading.value()) << "its page ends the wait";
}

// A form opened on its own follows the server's clock when it moves.
TEST_F(PartyListRoundTrip, AnOpenFormFollowsTheServersClock) {
    UICreateChatParty::Open();
    Pass(1.5);
    Settle();
    const auto* form = Ui().GetPopup<UICreateChatParty>();
    ASSERT_NE(form, nullptr);
    const QString before = form->timeText.value();
    EXPECT_FALSE(before.isEmpty());
    Admin({"clock", "+3h"});
    Pass(1.5);
    Settle();
    EXPECT_NE(form->timeText.value(), before);
}

}  // namespace
