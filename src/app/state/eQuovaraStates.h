/*
 * Numbers the application's states and registers the enum with Qt, which is what lets NameOf find
 * the names. The using line at the end makes the enum usable without its namespace.
 */
#pragma once

#include <QObject>

namespace states {
Q_NAMESPACE

// Current is a request for whichever state is current. Not every value has a state.
enum class eQuovaraStates {
    Current = 0,
    Intro = 1,
    ServerConnection = 2,
    Login = 3,
    EnterBirthday = 4,
    ChooseStar = 5,
    ChooseStarList = 6,
    AddMoreStar = 7,
    CharacterCheck = 8,
    CharacterSelect = 9,
    CreateCharacter = 10,
    Lobby = 11,
    Cafe = 12,
    Chatting = 13,
    EmojiJoin = 14,
    StarRoyalJoin = 15,
    EmojiStart = 16,
    EmojiReady = 17,
    EmojiCounting = 18,
    EmojiGamePlay = 19,
    StarRoyalGamePlay = 20,
    EmojiNotiAnswer = 21,
    EmojiShowAnswer = 22,
    EmojiCorrect = 23,
    EmojiEndRound = 24,
    EmojiWrong = 25,
    EmojiWin = 26,
    EmojiDraw = 27,
    EmojiFail = 28,
    Partyroom = 29,
    Reconnection = 30,
    // Also what the machine reports before it has entered a state, and the default Id of a State.
    None = 31,
};
Q_ENUM_NS(eQuovaraStates)

QString NameOf(eQuovaraStates state);

}  // namespace states

using states::eQuovaraStates;
