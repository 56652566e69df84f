#pragma once

#include "app/state/QuovaraState.h"
#include "engine/Routine.h"

class IntroState : public QuovaraState {
public:
    IntroState() : QuovaraState("IntroState", eQuovaraStates::Intro) {}

private:
    void OnBegin() override;
    bool OnEnd(const State& newState) override { return newState.Id == eQuovaraStates::Login; }
};

// Signs in silently with the stored account, or else opens the access popup.
class LoginState : public QuovaraState {
public:
    LoginState() : QuovaraState("LoginState", eQuovaraStates::Login) {}

private:
    void OnBegin() override;
    bool OnEnd(const State& newState) override;
    engine::Routine SignIn();

    engine::RoutineHandle signingIn;
    engine::RoutineHandle accountAnswerDue;  // the stored account's sign-in, within the reply time limit
};

class CharacterCheckState : public QuovaraState {
public:
    CharacterCheckState() : QuovaraState("CharacterCheckState", eQuovaraStates::CharacterCheck) {}

    // The character's answer has come: what it leads to (the lobby's room join, the sign-up) has waits of its own.
    static void Answered();

private:
    void OnBegin() override;
    bool OnEnd(const State& newState) override;

    static inline engine::RoutineHandle answerDue;  // the character's answer, within the reply time limit
};
