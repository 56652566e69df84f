// Commands for the community centre in the lobby.

#include <QJsonArray>
#include <QJsonObject>

#include "app/Core.h"
#include "driver/Driver.h"
#include "engine/Actor.h"
#include "fandom/centre/QuoviteCenter.h"

namespace driver {
namespace {

// The rows share a base type, and the cast finds out which kind each one is. A product "Lamp" at
// 300 becomes "Lamp 300", a purchase of it by "Owls" becomes "[Owls] has redeemed Lamp." A row of
// neither kind is left out, so there can be fewer lines than rows.
QJsonArray BoardRows(const QuoviteCenterHologramInfoBoard& board) {
    QJsonArray rows;
    for (const auto& row : board.Rows().hologramInfoBoardDataList) {
        if (const auto* product = dynamic_cast<const QuoviteCenterInfo::HologramInfoBoardProductData*>(row.get()))
            rows.append(product->ProductName + ' ' + QString::number(product->ProductPrice));
        else if (const auto* history =
                     dynamic_cast<const QuoviteCenterInfo::HologramInfoBoardPurchasedProductData*>(row.get()))
            rows.append('[' + history->FandomName + "] has redeemed " + history->PurchasedProductName + '.');
    }
    return rows;
}

const Command centre(
    "community-centre", ": the centre's state, what each curve of its ring spells and each board lists",
    [](Call& call) {
        QJsonObject curves;
        // Keyed by object name, here and for the boards: of two objects with the same name only
        // the later one found is reported.
        for (const BezierCurve_Controller* curve : engine::FindAll<BezierCurve_Controller>())
            curves[curve->objectName()] = curve->LetterText();
        QJsonObject boards;
        for (const QuoviteCenterHologramInfoBoard* board : engine::FindAll<QuoviteCenterHologramInfoBoard>())
            boards[board->objectName()] = QJsonObject{{"active", board->IsActive()}, {"rows", BoardRows(*board)}};
        // The state is given as the enumeration's number, so its order matters to whoever reads
        // it.
        call.result = QJsonObject{
            {"state", static_cast<int>(Core::System().QuoviteCenter->CurrentQuoviteCenterState)},
            {"curves", curves},
            {"boards", boards},
        };
    });

}  // namespace
}  // namespace driver
