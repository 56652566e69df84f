/*
 * Declares the states that each open one screen of sign-up in OnBegin. OnEnd receives the state
 * that is to follow: the birthday uses it to restrict the way out, the editor to act on it.
 */
#pragma once

#include "app/state/QuovaraState.h"

// The road of a newcomer: the birthday, the star choice (fandom/stars), a preset, and the editor.

class EnterBirthdayState : public QuovaraState {
public:
    EnterBirthdayState() : QuovaraState("EnterBirthdayState", eQuovaraStates::EnterBirthday) {}

private:
    void OnBegin() override;
    // True only for these two targets. A new step placed directly after the birthday has to be
    // added here.
    bool OnEnd(const State& newState) override {
        return newState.Id == eQuovaraStates::ChooseStar || newState.Id == eQuovaraStates::Login;
    }
};

class CharacterSelectState : public QuovaraState {
public:
    CharacterSelectState() : QuovaraState("CharacterSelectState", eQuovaraStates::CharacterSelect) {}

private:
    void OnBegin() override;
};

class CreateCharacterState : public QuovaraState {
public:
    CreateCharacterState() : QuovaraState("CreateCharacterState", eQuovaraStates::CreateCharacter) {}

private:
    void OnBegin() override;
    bool OnEnd(const State& newState) override;
};
