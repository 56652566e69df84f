pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quovara

// The info board: the star, the notice board and the administrators, behind tabs.
FullPage {
    id: root
    required property UISmartInfoBoard popup

    title: root.popup.titleText || "Info board"
    onBack: root.popup.OnClick_Exit()
    headerContent: [
        CaptionText { objectName: "fandomText"; color: Theme.primary; font.weight: Font.DemiBold; text: root.popup.fandomText }
    ]

    ColumnLayout {
        anchors { fill: parent; margins: 48 }
        spacing: 40

        Tabs {
            objectName: "tabs"
            Layout.fillWidth: true
            titles: ["Star", "Board", "Team", "More"]
            glyphs: ["star", "forum", "groups", "more_horiz"]
            current: root.popup.page - 1
            onSelected: index => index === 3 ? root.popup.ShowComingSoonPopup() : root.popup.OnClick_TapButtons(index + 1)
        }

        // The star
        Flickable {
            objectName: "page1"
            visible: root.popup.page === 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: star.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: star
                width: parent.width
                spacing: 40

                Card {
                    Layout.fillWidth: true
                    implicitHeight: 560
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.indigo }
                        GradientStop { position: 0.6; color: Theme.magenta }
                        GradientStop { position: 1; color: Theme.peach }
                    }

                    RemotePicture {
                        id: starPicture
                        objectName: "starImage"
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 56 }
                        width: 320
                        height: 320
                        radius: 160
                        starIndex: root.popup.starIndex
                    }
                    IconButton {
                        objectName: "starPhotoButton"
                        visible: root.popup.starPhotoCameraImage
                        anchors { right: starPicture.right; bottom: starPicture.bottom }
                        text: "Change the star's photo"
                        glyph: "photo_camera"
                        fill: Theme.surface
                        onClicked: root.popup.OnClick_UploadPhoto()
                    }
                    TitleText {
                        objectName: "membershipText"
                        anchors { left: parent.left; right: parent.right; top: starPicture.bottom; topMargin: 32; margins: 48 }
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        color: Theme.surface
                        text: root.popup.membershipText
                    }
                }
                GridLayout {
                    Layout.fillWidth: true
                    columns: 2
                    columnSpacing: 24
                    rowSpacing: 24

                    Repeater {
                        model: [
                            { name: "membershipPointText", label: "Points", glyph: "favorite", tint: Theme.pink, value: root.popup.membershipPointText },
                            { name: "roomUserCountText", label: "Here now", glyph: "group", tint: Theme.mint, value: root.popup.roomUserCountText },
                            { name: "partyRoomGradeText", label: "Grade", glyph: "military_tech", tint: Theme.gold, value: root.popup.partyRoomGradeText },
                            { name: "totalPointScoreText", label: "Score", glyph: "bolt", tint: Theme.primary, value: root.popup.totalPointScoreText }
                        ]
                        Card {
                            id: figure
                            required property var modelData
                            Layout.fillWidth: true
                            implicitHeight: 200

                            Icon { x: 40; y: 40; name: figure.modelData.glyph; size: 56; color: figure.modelData.tint }
                            CaptionText { x: 112; y: 52; color: Theme.muted; text: figure.modelData.label }
                            TitleText {
                                objectName: figure.modelData.name
                                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
                                elide: Text.ElideRight
                                text: figure.modelData.value || "-"
                            }
                        }
                    }
                }
                SecondaryButton {
                    objectName: "gradeInfoButton"
                    Layout.fillWidth: true
                    text: "What do the grades mean?"
                    glyph: "help"
                    onClicked: root.popup.OnClick_GradeInfo()
                }
                Card {
                    objectName: root.popup.eventShown ? "eventImage" : "notEventImage"
                    Layout.fillWidth: true
                    implicitHeight: 240
                    color: root.popup.eventShown ? Theme.ink : Theme.tint

                    Icon { x: 48; anchors.verticalCenter: parent.verticalCenter; name: "emoji_events"; size: 88; color: Theme.gold }
                    ColumnLayout {
                        visible: root.popup.eventShown
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 176; rightMargin: 48 }
                        spacing: 8
                        CaptionText { color: Qt.alpha(Theme.surface, 0.7); text: "Fandom event" }
                        RowLayout {
                            spacing: 32
                            TitleText { objectName: "eventRankText"; color: Theme.gold; text: root.popup.eventRankText }
                            TitleText { objectName: "eventScoreText"; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.surface; text: root.popup.eventScoreText }
                        }
                    }
                    BodyText {
                        objectName: "notEventText"
                        visible: !root.popup.eventShown
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 176; rightMargin: 48 }
                        wrapMode: Text.Wrap
                        color: Theme.muted
                        text: root.popup.notEventText || "The fandom event's figures are on their way."
                    }
                }
            }
        }

        // The notice board: its page is put in here.
        Item {
            id: boardSlot
            objectName: "boardSlot"
            visible: root.popup.page === 2
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        // The administrators
        Flickable {
            objectName: "page3"
            visible: root.popup.page === 3
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: team.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: team
                width: parent.width
                spacing: 32

                Card {
                    Layout.fillWidth: true
                    implicitHeight: 360
                    color: Theme.tint

                    Repeater {
                        model: root.popup.creatorContent
                        NoticeEditContent {
                            anchors.centerIn: parent
                            place: "creatorContent"
                        }
                    }
                    CaptionText { x: 40; y: 32; color: Theme.muted; font.weight: Font.DemiBold; text: "AMBASSADOR" }
                }
                Repeater {
                    model: [
                        { heading: "Co-creators", type: 1, places: root.popup.cocreContentList, name: "cocreContent" },
                        { heading: "Moderators", type: 2, places: root.popup.modContentList, name: "modContent" }
                    ]
                    ColumnLayout {
                        id: kind
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 16

                        RowLayout {
                            TitleText { Layout.fillWidth: true; text: kind.modelData.heading }
                            CaptionText { color: Theme.muted; text: kind.modelData.places.count + " places" }
                        }
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 4
                            rowSpacing: 16

                            Repeater {
                                model: kind.modelData.places
                                NoticeEditContent {
                                    required property int index
                                    Layout.alignment: Qt.AlignHCenter
                                    place: kind.modelData.name + index
                                    onAdded: root.popup.AddButton(kind.modelData.type)
                                    onDeleted: root.popup.OnClick_Delete(kind.modelData.type, index)
                                }
                            }
                        }
                    }
                }
            }
        }
        Item {
            visible: root.popup.page === 0 || root.popup.page === 4
            Layout.fillHeight: true
        }
    }
}
