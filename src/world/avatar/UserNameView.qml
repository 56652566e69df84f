import QtQuick
import Quovara

UserName {
    id: plate

    item: NamePlate { text: plate.userNameText; padding: plate.emptySpace }
}
