#pragma once

#include "world/signup/flow/SelectedCharacterData.h"

// What the editor offers, and what a choice makes of the looks. `part` is of CostumeDefine.
namespace Wardrobe {

struct Offer {
    int id = 0;
    int group = 0;
    QString picture;  // a resource path
    QString name;     // of a colour
    bool isWorn = false;
};

// In table order and without event items. Empty when the tables lack the part that is worn.
QList<Offer> Styles(const SelectedCharacterData& looks, int part);
QList<Offer> Colours(const SelectedCharacterData& looks, int part);

// A style keeps the colour that is worn, and the body always has the face's skin tone. A choice for which the tables
// lack a row changes nothing.
void ChooseStyle(SelectedCharacterData& looks, int part, int id);
void ChooseColour(SelectedCharacterData& looks, int part, int id);

}  // namespace Wardrobe
