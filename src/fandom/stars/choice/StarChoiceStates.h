/*
 * Ties three steps of star picking to their eQuovaraStates values, which the popups pass to
 * GameInstance::Next to get there. The work of a state lies in OnBegin, which is private here and
 * reached through the base class.
 */
#pragma once

#include "app/state/QuovaraState.h"

// The states in which a newcomer picks their ultimate star.

class ChooseStarState : public QuovaraState {
public:
    ChooseStarState() : QuovaraState("ChooseStarState", eQuovaraStates::ChooseStar) {}

private:
    void OnBegin() override;
};

class ChooseStarListState : public QuovaraState {
public:
    ChooseStarListState() : QuovaraState("ChooseStarListState", eQuovaraStates::ChooseStarList) {}

private:
    void OnBegin() override;
};

class AddMoreStarState : public QuovaraState {
public:
    AddMoreStarState() : QuovaraState("AddMoreStarState", eQuovaraStates::AddMoreStar) {}

private:
    void OnBegin() override;
};
