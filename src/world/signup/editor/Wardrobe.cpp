/*
 * Turns table rows into the offers of the editor's lists, and a picked id into changed looks. Both
 * directions start from the row that is worn, found through the ids in the looks: the lists need
 * its group, and a choice needs its group or colour. Eyes have a row type of their own, so the
 * public functions deal with them first, apart from hair, face and body. Nothing is kept between
 * calls.
 */
#include "world/signup/editor/Wardrobe.h"

#include "data/TableManager.h"
#include "world/avatar/CostumeDefine.h"

using namespace CostumeDefine;

namespace Wardrobe {
namespace {

using Costume = TableManager::Costume;
using Eye = TableManager::Eye;

const TableManager& Tables() { return *TableManager::Instance(); }

Costume Worn(const SelectedCharacterData& looks, int part) {
    return part == HairPart   ? Tables().GetHairInfo(looks.HairID)
           : part == FacePart ? Tables().GetFaceInfo(looks.FaceID)
                              : Tables().GetBodyInfo(looks.BodyID);
}

// An eye id without a row falls back to the default eye. The result can still be null when that
// row is absent too, so callers test it.
Eye WornEye(const SelectedCharacterData& looks) {
    constexpr int DefaultEye = 100;
    const Eye eye = Tables().GetEyeInfo(looks.EyeID);
    return eye ? eye : Tables().GetEyeInfo(DefaultEye);
}

// A style stands for a whole group, so the mark compares groups: wearing any colour of group 7
// marks the offer of group 7. AsColours compares ids instead, because its rows share one group.
// Both dereference worn, which must not be null.
template <class Row>
QList<Offer> AsStyles(const QList<Row>& rows, const Row& worn) {
    QList<Offer> offers;
    for (const Row& row : rows)
        if (row->CategoryEvent != 1)
            offers.append({row->ID, row->Group, row->ImagePath, {}, row->Group == worn->Group});
    return offers;
}

template <class Row>
QList<Offer> AsColours(const QList<Row>& rows, const Row& worn) {
    QList<Offer> offers;
    for (const Row& row : rows)
        if (row->ColorEvent != 1)
            offers.append({row->ID, row->Group, row->FilterImage, row->FilterName, row->ID == worn->ID});
    return offers;
}

// Keeps body and face in one skin tone. With a body of group 7 in colour 1, a face in colour 3
// first needs the body of group 7 in colour 3. If there is none, the return comes before either id
// is written, so the pair never changes by half.
void WearFace(SelectedCharacterData& looks, const Costume& face) {
    if (!face) return;
    if (const Costume body = Worn(looks, BodyPart); body && body->Color != face->Color) {
        const Costume matching =
            Tables().GetBodyInfoWithGroupAndColorAndGender(body->Group, face->Color, looks.in_gender);
        if (!matching) return;
        looks.BodyID = matching->ID;
    }
    looks.FaceID = face->ID;
}

// Joins the group of one row with the colour of the other. A style choice passes the picked row
// first and the worn one second; a colour choice passes them the other way round.
void WearEye(SelectedCharacterData& looks, const Eye& style, const Eye& colour) {
    if (!style || !colour) return;
    if (const Eye eye = Tables().GetEyeInfoWithGroupAndColor(style->Group, colour->Color)) looks.EyeID = eye->ID;
}

}  // namespace

QList<Offer> Styles(const SelectedCharacterData& looks, int part) {
    if (part == EyePart) {
        const Eye eye = WornEye(looks);
        return eye ? AsStyles(Tables().GetEyeInfoWithDisplay(), eye) : QList<Offer>();
    }
    const Costume worn = Worn(looks, part);
    return worn ? AsStyles(Tables().GetHairInfoWithGenderAndDisplay(worn), worn) : QList<Offer>();
}

QList<Offer> Colours(const SelectedCharacterData& looks, int part) {
    if (part == EyePart) {
        const Eye eye = WornEye(looks);
        return eye ? AsColours(Tables().GetEyeInfoWithGroup(eye->Group), eye) : QList<Offer>();
    }
    const Costume worn = Worn(looks, part);
    // The body offers no colours, since its tone follows the face.
    if (!worn || part == BodyPart) return {};
    return AsColours(part == HairPart ? Tables().GetHairInfoWithGenderAndGroup(worn->Gender, worn->Group)
                                      : Tables().GetFaceInfoWithGenderAndGroup(worn->Gender, worn->Group),
                     worn);
}

void ChooseStyle(SelectedCharacterData& looks, int part, int id) {
    if (part == EyePart) return WearEye(looks, Tables().GetEyeInfo(id), WornEye(looks));

    const Costume style = Tables().GetHairInfo(id);
    // For a body the colour comes from the face, so a new body style arrives in the present skin
    // tone.
    const Costume colour = Worn(looks, part == HairPart ? HairPart : FacePart);
    if (!style || !colour) return;
    const QString& gender = looks.in_gender;
    if (part == HairPart) {
        const Costume hair = Tables().GetHairInfoWithGroupAndColorAndGender(style->Group, colour->Color, gender);
        // A hair style that lacks the worn colour is worn as the picked row itself, in that row's
        // colour. Face and body styles are dropped in that case.
        looks.HairID = hair ? hair->ID : id;
    } else if (part == FacePart) {
        WearFace(looks, Tables().GetFaceInfoWithGroupAndColorAndGender(style->Group, colour->Color, gender));
    } else if (const Costume body =
                   Tables().GetBodyInfoWithGroupAndColorAndGender(style->Group, colour->Color, gender)) {
        looks.BodyID = body->ID;
    }
}

void ChooseColour(SelectedCharacterData& looks, int part, int id) {
    if (part == EyePart)
        WearEye(looks, WornEye(looks), Tables().GetEyeInfo(id));
    else if (part == FacePart)
        WearFace(looks, Tables().GetFaceInfo(id));
    else if (part == HairPart && Tables().GetHairInfo(id))
        looks.HairID = id;
}

}  // namespace Wardrobe
