#pragma once

#include "Server.h"
#include "protocol/Limits.h"

namespace backend {

/// How one member stands to another. The numbers are the wire's.
enum class RelationCode {
    Empty = 0,
    /// In `CallerRelation`: the caller has asked the other. In `Relation`: the other has asked the caller.
    RequestFriend = 1,
    /// The reverse of RequestFriend.
    ReceiveFriend = 2,
    Friend = 3,
    /// The caller blocks the other.
    Block = 4,
    /// Friends, and the other blocks the caller.
    FriendBlocked = 5,
    /// Not friends, no request, and the other blocks the caller.
    NotFriendBlockedEmpty = 6,
    /// Not friends, the caller's request is pending, and the other blocks the caller.
    NotFriendBlockedReq = 7,
    /// Each has asked the other.
    PairRequest = 8,
};

/// The relation as the options of a chat party and of a conversation read it: 1 when `other` has asked `self`,
/// 2 when `self` has asked `other`.
RelationCode Relation(Server& server, Midx self, Midx other);
/// The relation as cards and profiles read it: 1 when `self` has asked `other`, 2 when `other` has asked `self`.
RelationCode CallerRelation(Server& server, Midx self, Midx other);

bool AreFriends(Server& server, Midx one, Midx other);
/// Lights the app's alerts when friend requests came in while the member was away.
void NoticeWaitingRequests(Server& server, Session& session);
bool Blocks(Server& server, Midx blocker, Midx blocked);

/// Where a member is, as friend lists say it: the state 0 offline, 1 lobby, 2 chat party, 3 party room, and a text.
/// A member who blocks `viewer` shows as offline to `viewer`.
struct Whereabouts {
    int online = 0;
    QString location;
};
Whereabouts WhereaboutsOf(Server& server, Midx midx, Midx viewer);
/// What the chat parties tell the friends about their rooms, once they are there. Until then a chat party's title is
/// its room's name, a friend cannot be joined there, and an invitation's role takes no effect.
struct ChatPartyHooks {
    /// A room's title, for locations and invitations.
    std::function<QString(const Room&)> titleOf;
    /// Answers a member who joins a friend in this room, with the room's own entry checks.
    std::function<void(const Request&, Room&)> join;
    /// Gives the member the role of an accepted invitation: 0 owner, 1 co-creator, 2 moderator, 3 talker, 4 viewer.
    std::function<void(Midx member, Midx inviter, const QString& chat, int role)> grantRole;
};
void SetChatPartyHooks(ChatPartyHooks hooks);
/// Sets only the titles.
void SetChatPartyTitles(std::function<QString(const Room&)> titleOf);
/// A chat-party room's title, as its hooks give it.
QString ChatPartyTitle(const Room& room);

/// Puts an unread invitation into the invitee's inbox: `role` as in ChatPartyHooks::grantRole.
void AddInvitation(Server& server, Midx inviter, Midx invitee, const QString& chat, int role, const QString& title);
/// Marks the invitee's unread invitations from the inviter to the chat with that role read; whether there was one.
bool TakeInvitation(Server& server, Midx inviter, Midx invitee, const QString& chat, int role);

/// What a report is about, besides the member. The numbers go into the listing.
enum class ReportKind { User, Message, ChatPicture, BoardReply };
struct Report {
    Midx reporter = 0;
    /// 0 only for a message or reply whose sender is not known.
    Midx reported = 0;
    ReportKind kind = ReportKind::User;
    int reason = 0;
    QString comment;
    /// The message id, picture address or reply id; empty for a user report.
    QString subject;
};
inline constexpr int reportReasons = 5;
inline constexpr qsizetype maxReportComment = Limit::reportComment;
/// Keeps a report. Throws Failure, keeping nothing, for a reason outside 1 to 5, a comment over 200 characters, a
/// reported member who does not exist or is the reporter, or a user report without a member.
void FileReport(Server& server, const Report& report);

}  // namespace backend
