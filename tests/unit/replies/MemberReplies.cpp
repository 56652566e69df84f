/*
 * Gives the member the ambassador role on the backend, asks for the member's role again and checks
 * that GameInstance takes over both the role and its star name.
 */
#include "app/GameInstance.h"
#include "app/signin/MemberProtocol.h"
#include "unit/RoundTrip.h"

namespace {

using namespace Packet;

const ReplyCase cases[]{
    {"ARoleGivenByTheAdministratorsReachesTheApp",
     [](RoundTrip& app) {
         // The role is given before the request, so that the answer already carries it.
         app.Admin({"role", app.MyName(), "ambassador"});
         member::Send_PACKET_USER_ADMIN_INFO();
         app.Await(PACKET_USER_ADMIN_INFO);
     },
     [](RoundTrip&) {
         EXPECT_EQ(GameInstance::Instance()->UserType, UserType::Ambassador);
         EXPECT_EQ(GameInstance::Instance()->StarNameOfUserType, "VOLTHERRA");
     }},
};

INSTANTIATE_TEST_SUITE_P(Member, Replies, testing::ValuesIn(cases), ReplyCaseName);

}  // namespace
