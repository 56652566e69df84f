/*
 * Builds the static tables that random patrons are drawn from, and turns their names into resource
 * paths. Each table is made on first use from short lists of names, with the remaining model and
 * material names derived from the naming pattern. Callers keep places in these tables rather than
 * copies, so the order of entries must stay fixed while the program runs.
 */
#include "world/npc/PatreonLooks.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "app/ResInstance.h"

namespace Patreon {
namespace {

// Appends bodies, then faces, then hairs, so each type fills one run of places: the male table has
// bodies at 0 to 3, faces at 4 to 6 and hairs at 7 to 11.
QList<PateonModelInfo> Models(const QStringList& bodies, const QStringList& faces, const QStringList& hairs) {
    QList<PateonModelInfo> table;
    const auto add = [&table](PateonModelInfo::Type type, const QString& model, const QStringList& materials) {
        // The size before the append is the new entry's own place, which keeps table[i].Index
        // equal to i.
        table.append({type, static_cast<int>(table.size()), model, materials});
    };
    for (const QString& body : bodies) add(PateonModelInfo::Body, body, {body});
    for (const QString& face : faces) add(PateonModelInfo::Face, face, {face});
    for (const QString& hair : hairs) {
        // Drops the two-digit ending, so CM_H01_01 gives the stem CM_H01_ and the materials
        // CM_H01_01 to CM_H01_04. A hair name must therefore end in 01, or one material would be
        // listed twice or the first left out.
        const QString stem = hair.chopped(2);
        add(PateonModelInfo::Hair, hair, {hair, stem + "02", stem + "03", stem + "04"});
    }
    return table;
}

// A body's material is named after its model.
QList<BlcokPateonModelInfo> Bodies(const QStringList& materials) {
    QList<BlcokPateonModelInfo> bodies;
    // Keeps the first two fields of the name: CM_B02_102 becomes the model CM_B02 with the
    // material CM_B02_102.
    for (const QString& material : materials) bodies.append({material.section('_', 0, 1), material});
    return bodies;
}

}  // namespace

const QList<PateonModelInfo>& MModelList() {
    static const auto table = Models({"CM_B01", "CM_B02", "CM_B03", "CM_B05"}, {"CM_F01_01", "CM_F02_01", "CM_F03_01"},
                                     {"CM_H01_01", "CM_H02_01", "CM_H03_01", "CM_H04_01", "CM_H05_01"});
    return table;
}

const QList<PateonModelInfo>& FModelList() {
    static const auto table = Models({"CF_B01", "CF_B04", "CF_B05"}, {"CF_F01_01", "CF_F02_01", "CF_F03_01"},
                                     {"CF_H01_01", "CF_H03_01", "CF_H04_01", "CF_H05_01"});
    return table;
}

const QList<BlockHumanInfo>& BlockMaleList() {
    static const auto first = Bodies({"CM_B02_102", "CM_B02_103", "CM_B02_105", "CM_B02_106", "CM_B03_102",
                                      "CM_B03_103", "CM_B03_104", "CM_B04_102", "CM_B05_101"});
    static const auto second = Bodies({"CM_B02_022", "CM_B02_023", "CM_B02_025", "CM_B02_026"});
    // Each face model appears twice, with a different material and the group of bodies that goes
    // with it. The groups are initialized above because the table copies them.
    static const QList<BlockHumanInfo> table{
        {{"CM_F01_01", "CM_F01_11"}, first}, {{"CM_F01_01", "CM_F01_21"}, second},
        {{"CM_F02_01", "CM_F02_11"}, first}, {{"CM_F02_01", "CM_F02_21"}, second},
        {{"CM_F03_01", "CM_F03_11"}, first}, {{"CM_F03_01", "CM_F03_21"}, second},
    };
    return table;
}

const QList<BlockHumanInfo>& BlockFemaleList() {
    static const auto first = Bodies({"CF_B01_011", "CF_B01_012", "CF_B01_013", "CF_B01_014"});
    static const auto second = Bodies({"CF_B01_021", "CF_B01_022", "CF_B01_023", "CF_B01_024"});
    static const QList<BlockHumanInfo> table{
        {{"CF_F01_01", "CF_F01_11"}, first}, {{"CF_F01_01", "CF_F01_01"}, second},
        {{"CF_F02_01", "CF_F02_11"}, first}, {{"CF_F02_01", "CF_F02_21"}, second},
        {{"CF_F03_01", "CF_F03_11"}, first}, {{"CF_F03_01", "CF_F03_21"}, second},
    };
    return table;
}

QString ModelPath(const QString& name) { return "Avatar/Models/" + name; }

QString MaterialPath(const QString& name) {
    // Read once, on the first call, and kept. A name that the JSON lacks, or maps to something
    // other than a string, falls back to its own path, so CM_B01 would give
    // Patreon/Materials/CM_B01. If the JSON cannot be parsed the object is empty, and all names
    // take the fallback.
    static const QJsonObject shared =
        QJsonDocument::fromJson(ResInstance::Instance()->GetObject("Patreon/Materials").Bytes()).object();
    return shared[name].toString(Format("Patreon/Materials/{0}", name));
}

}  // namespace Patreon
