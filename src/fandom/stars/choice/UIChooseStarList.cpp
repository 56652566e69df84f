/*
 * Sends each non-empty search text to the server, whose chips arrive later, and passes a tapped
 * chip on as the pick.
 */
#include "fandom/stars/choice/UIChooseStarList.h"

#include "fandom/stars/choice/StarChoiceProtocol.h"

void UIChooseStarList::OnValueChanged(const QString& text) {
    if (!text.isEmpty()) stars::SendSearchTag(text);
}

void UIChooseStarList::OnClick_Chip(int index, const QString& tag) { stars::PickStar(index, tag); }

#include "moc_UIChooseStarList.cpp"
