/*
 * Fills the rows of the editor's lists and moves the mark among styles; an event value of exactly
 * 1 flags a row.
 */
#include "world/signup/editor/EditorButtons.h"

void UIPartsButton::SetInfo(int id, int group, const QString& imagePath, int event) {
    ID = id;
    Group = group;
    ImagePath = imagePath;
    isEvent = event == 1;
}

void UIColorButton::SetInfo(int id, const QString& filterPath, int event) {
    ID = id;
    ImagePath = filterPath;
    isEvent = event == 1;
}

void UIEyePanel::SetChooseImg(UIPartsButton& chosen) {
    // Cleared first, since the chosen button may itself be in the list.
    for (UIPartsButton& button : partsList) button.isChosen = false;
    chosen.isChosen = true;
}

#include "moc_EditorButtons.cpp"
