// Vidora control bar skin. Stage 486 x 300.
//
// Shows the variables the program writes under "_level0.main.sound." (time, volume, disc name,
// mute and what can be done now) and the tooltips under "_level0.tips.<command>", and raises
// the control bar's commands: buttons on click, "ID_FS_drag" on press, the volume steps on the
// wheel over the volume.
pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes

Rectangle {
    id: stage
    width: 486
    height: 300
    color: "#111318"

    readonly property color accent: "#3ea6ff"
    readonly property string timeText: movie["_level0.main.sound.timeElapsed1.text"] || ""
    readonly property string volumeText: movie["_level0.main.sound.volumeText1.text"] || ""
    readonly property string discName: movie["_level0.main.sound.dvdName.text"] || ""
    readonly property bool muted: movie["_level0.main.sound.mute"] === "1"
    // Unknown counts as possible: only a "0" from the program dims a button.
    readonly property bool canPlay: movie["_level0.main.sound.playEnabled"] !== "0"
    readonly property bool canSnapshot: movie["_level0.main.sound.snapshotEnabled"] !== "0"
    // "playing", "paused" or "stopped": the play and pause buttons show which.
    readonly property string playState: movie["_level0.main.sound.playState"] || ""

    Component.onCompleted: {
        hookTips(stage)
        fscommand("ID_FS_Ready", "")
    }

    // ---- Building blocks -------------------------------------------------------------------

    // A 24 x 24 vector icon: `fill` is drawn filled (holes by even-odd), `stroke` as lines.
    component Icon: Item {
        id: icon
        property string fill: ""
        property string stroke: ""
        property color color: "#c6ceda"
        property real size: 20
        width: size
        height: size

        Shape {
            width: 24
            height: 24
            scale: icon.size / 24
            transformOrigin: Item.TopLeft
            antialiasing: true
            ShapePath {
                fillColor: icon.fill !== "" ? icon.color : "transparent"
                fillRule: ShapePath.OddEvenFill
                strokeColor: "transparent"
                strokeWidth: 0
                PathSvg { path: icon.fill !== "" ? icon.fill : "M0 0" }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: icon.stroke !== "" ? icon.color : "transparent"
                strokeWidth: 2
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: icon.stroke !== "" ? icon.stroke : "M0 0" }
            }
        }
    }

    // A button that raises `command` when clicked (pressed and released inside it), or when
    // Space or Return is pressed while it holds the keyboard focus (Tab moves it from button to
    // button; a ring shows where it is). A screen reader reads it by its tooltip.
    component SkinButton: Item {
        id: button
        property string command
        property string tip
        // The tooltip in the program's language, else the skin's own English text.
        readonly property string tipText: movie["_level0.tips." + command] || tip
        // Dimmed when the program says the command can do nothing now; it still raises it.
        property bool dimmed: false
        property alias fill: glyph.fill
        property alias stroke: glyph.stroke
        property real iconSize: 18
        property bool round: false
        property bool primary: false
        property bool flat: false
        property string label: ""
        property color hoverTint: "#2b313b"
        // A button that stands for a state (play, pause) says whether the disc is in it.
        property bool checkable: false
        property bool checked: false
        readonly property bool hovered: mouse.containsMouse
        readonly property bool down: mouse.pressed && mouse.containsMouse
        readonly property color foreground: primary ? "#07121f"
                                            : down ? "#3ea6ff" : hovered ? "#ffffff" : "#c6ceda"
        width: 34
        height: 30
        opacity: dimmed ? 0.4 : 1.0
        activeFocusOnTab: true

        function press() { fscommand(button.command, "") }
        Keys.onSpacePressed: button.press()
        Keys.onReturnPressed: button.press()
        Keys.onEnterPressed: button.press()
        Accessible.role: Accessible.Button
        Accessible.name: button.tipText
        Accessible.focusable: true
        Accessible.checkable: button.checkable
        Accessible.checked: button.checked
        Accessible.onPressAction: button.press()

        Rectangle {
            id: face
            anchors.fill: parent
            radius: button.round ? width / 2 : 7
            color: button.primary
                   ? (button.down ? "#2a86d8" : button.hovered ? "#62b8ff" : "#3ea6ff")
                   : (button.down ? "#15181d" : button.hovered ? button.hoverTint
                                                : button.flat ? "transparent" : "#1f232a")
            border.width: 1
            border.color: button.primary ? Qt.darker(color, 1.25)
                          : button.hovered ? "#3a414d"
                          : button.flat ? "transparent" : "#2a2f38"
            Behavior on color { ColorAnimation { duration: 90 } }
        }
        // The keyboard focus: a ring in the accent colour just outside the button.
        Rectangle {
            objectName: "focusRing"
            visible: button.activeFocus
            anchors.fill: parent
            anchors.margins: -3
            radius: button.round ? width / 2 : 9
            color: "transparent"
            border.width: 2
            border.color: "#ffd24a"
        }
        Icon {
            id: glyph
            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.down ? 1 : 0
            size: button.iconSize
            visible: button.label === ""
            color: button.foreground
        }
        Text {
            textFormat: Text.PlainText
            visible: button.label !== ""
            anchors.centerIn: parent
            anchors.verticalCenterOffset: button.down ? 1 : 0
            text: button.label
            color: button.foreground
            font.pixelSize: 10
            font.bold: true
        }
        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.press()
        }
    }

    // Lets the window be moved by a press anywhere in it.
    // Lets the window be moved by a press anywhere in it; the press takes the keyboard focus
    // off the buttons, so that Space and Return are the program's keys again.
    component DragArea: MouseArea {
        acceptedButtons: Qt.LeftButton
        onPressed: {
            stage.forceActiveFocus()
            fscommand("ID_FS_drag", "")
        }
    }

    // ---- Tooltips ----------------------------------------------------------------------------

    // Every item with a `tip` shows it after resting the mouse on it for a moment.
    function hookTips(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.tip !== undefined && child.tip !== "") {
                child.hoveredChanged.connect(() => tooltip.follow(child))
                child.downChanged.connect(() => tooltip.follow(child))
                child.activeFocusChanged.connect(() => tooltip.follow(child))
            }
            hookTips(child)
        }
    }

    // ---- Frame -------------------------------------------------------------------------------

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1b1f26" }
            GradientStop { position: 1.0; color: "#0f1114" }
        }
        border.color: "#2a2f37"
    }
    DragArea {
        objectName: "backgroundDrag"
        anchors.fill: parent
    }
    Rectangle {
        width: parent.width
        height: 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: stage.accent }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }

    // ---- Title bar ---------------------------------------------------------------------------

    Item {
        id: titleBar
        width: parent.width
        height: 36

        DragArea {
            objectName: "dragArea"
            anchors.fill: parent
        }
        Rectangle {
            id: logo
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: stage.accent
            Icon {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 1
                size: 12
                color: "#07121f"
                fill: "M8 5L19 12L8 19Z"
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.left: logo.right
            anchors.leftMargin: 9
            anchors.verticalCenter: parent.verticalCenter
            text: "VIDORA"
            color: "#e6eaf0"
            font.pixelSize: 12
            font.bold: true
            font.letterSpacing: 3
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            SkinButton {
                objectName: "aboutButton"
                command: "ID_FS _about"
                tip: "Help and about"
                width: 28; height: 24
                iconSize: 16
                stroke: "M12 3a9 9 0 1 0 0.01 0Z"
                fill: "M11 10.5h2V17h-2Z M11 7h2v2h-2Z"
            }
            SkinButton {
                objectName: "optionsButton"
                command: "option"
                tip: "Options"
                width: 28; height: 24
                iconSize: 16
                stroke: "M4 7h16M4 12h16M4 17h16"
                fill: "M9 5a2 2 0 1 0 .01 0ZM15 10a2 2 0 1 0 .01 0ZM7 15a2 2 0 1 0 .01 0Z"
            }
            SkinButton {
                objectName: "minimizeButton"
                command: "ID_FS_mini"
                tip: "Minimize"
                width: 28; height: 24
                iconSize: 16
                stroke: "M6 17h12"
            }
            SkinButton {
                objectName: "exitButton"
                command: "ID_FS_exit"
                tip: "Exit"
                width: 28; height: 24
                iconSize: 16
                hoverTint: "#c8373d"
                stroke: "M7 7L17 17M17 7L7 17"
            }
        }
    }

    // ---- Display -----------------------------------------------------------------------------

    Rectangle {
        id: display
        x: 14
        y: 44
        width: parent.width - 28
        height: 78
        radius: 9
        color: "#0a0c0f"
        border.color: "#242932"

        // Disc
        Rectangle {
            id: discBadge
            x: 14
            y: 12
            width: 34
            height: 16
            radius: 4
            color: "transparent"
            border.color: "#3a4350"
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: "DVD"
                color: "#7f8b9b"
                font.pixelSize: 9
                font.bold: true
                font.letterSpacing: 1
            }
        }
        Text {
            textFormat: Text.PlainText
            objectName: "discName"
            anchors.left: discBadge.right
            anchors.leftMargin: 8
            anchors.verticalCenter: discBadge.verticalCenter
            width: 250
            elide: Text.ElideRight
            text: stage.discName
            color: "#a9b3c1"
            font.pixelSize: 12
        }

        // Time: elapsed large, total smaller; any other text (such as the loading text) whole.
        // A screen reader reads it whole.
        Item {
            x: 14
            y: 36
            width: 300
            height: 34
            readonly property int slash: stage.timeText.indexOf("/")
            Accessible.role: Accessible.StaticText
            Accessible.name: stage.timeText
            Text {
                textFormat: Text.PlainText
                id: elapsed
                anchors.bottom: parent.bottom
                text: stage.timeText === "" ? "--:--:--"
                      : parent.slash < 0 ? stage.timeText : stage.timeText.slice(0, parent.slash)
                // The loading text (no slash) in the accent colour.
                color: stage.timeText === "" ? "#39414c"
                       : parent.slash < 0 ? stage.accent : "#f1f4f8"
                font.family: "DejaVu Sans Mono"
                font.pixelSize: 28
                width: Math.min(implicitWidth, parent.width)
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                visible: parent.slash >= 0
                anchors.left: elapsed.right
                anchors.leftMargin: 6
                anchors.baseline: elapsed.baseline
                text: "/ " + stage.timeText.slice(parent.slash + 1)
                color: "#6d7889"
                font.family: "DejaVu Sans Mono"
                font.pixelSize: 15
            }
        }

        // Volume
        Text {
            textFormat: Text.PlainText
            id: volumeLabel
            objectName: "volumeText"
            anchors.right: parent.right
            anchors.rightMargin: 14
            y: 12
            text: stage.volumeText
            color: "#a9b3c1"
            font.pixelSize: 12
        }
        Row {
            id: meter
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 3
            readonly property var level: /(\d+)\s*$/.exec(stage.volumeText)
            readonly property int lit: level ? Math.round(Math.min(100, Number(level[1])) / 10) : 0
            // A screen reader reads the meter as the volume, 0 to 100.
            readonly property real value: level ? Math.min(100, Number(level[1])) : 0
            readonly property real minimumValue: 0
            readonly property real maximumValue: 100
            Accessible.role: Accessible.ProgressBar
            Accessible.name: movie["_level0.names.volume"] || "Volume"
            Repeater {
                // Each bar is lit or not: the model says which, so the bars need nothing else.
                model: Array.from({length: 10}, (_, bar) => bar < meter.lit)
                Rectangle {
                    required property int index
                    required property bool modelData
                    width: 6
                    height: 6 + index * 1.6
                    anchors.bottom: parent.bottom
                    radius: 1.5
                    color: modelData ? stage.accent : "#232831"
                }
            }
        }
    }

    // ---- Transport ---------------------------------------------------------------------------

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 134
        height: 60
        spacing: 14
        SkinButton {
            objectName: "rewindButton"
            command: "rewind"
            tip: "Rewind 5 seconds"
            round: true
            width: 46; height: 46
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 21
            fill: "M11.5 6.5L4 12l7.5 5.5ZM20 6.5L12.5 12l7.5 5.5Z"
        }
        SkinButton {
            objectName: "stopButton"
            command: "stop"
            tip: "Stop"
            round: true
            width: 46; height: 46
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 16
            fill: "M6 6h12v12H6Z"
        }
        SkinButton {
            objectName: "playButton"
            command: "play"
            tip: "Play"
            round: true
            checkable: true
            checked: stage.playState === "playing"
            primary: checked
            dimmed: !stage.canPlay
            width: 60; height: 60
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 26
            fill: "M8.5 5L19.5 12L8.5 19Z"
        }
        SkinButton {
            objectName: "pauseButton"
            command: "pause"
            tip: "Pause"
            round: true
            checkable: true
            checked: stage.playState === "paused"
            primary: checked
            width: 46; height: 46
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 19
            fill: "M6.5 5h4v14h-4ZM13.5 5h4v14h-4Z"
        }
        SkinButton {
            objectName: "ffButton"
            command: "ff"
            tip: "Forward 5 seconds"
            round: true
            width: 46; height: 46
            anchors.verticalCenter: parent.verticalCenter
            iconSize: 21
            fill: "M12.5 6.5L20 12l-7.5 5.5ZM4 6.5L11.5 12 4 17.5Z"
        }
    }

    // ---- Disc menu navigation ----------------------------------------------------------------

    Item {
        id: navPad
        x: 22
        y: 206
        width: 82
        height: 82

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "#171a20"
            border.color: "#2a2f38"
        }
        SkinButton {
            objectName: "navUpButton"
            flat: true
            command: "navup"
            tip: "Menu up"
            width: 28; height: 24
            anchors.horizontalCenter: parent.horizontalCenter
            y: 3
            stroke: "M7 14l5-5 5 5"
        }
        SkinButton {
            objectName: "navDownButton"
            flat: true
            command: "navdown"
            tip: "Menu down"
            width: 28; height: 24
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 3
            stroke: "M7 10l5 5 5-5"
        }
        SkinButton {
            objectName: "navLeftButton"
            flat: true
            command: "navleft"
            tip: "Menu left"
            width: 24; height: 28
            anchors.verticalCenter: parent.verticalCenter
            x: 3
            stroke: "M14 7l-5 5 5 5"
        }
        SkinButton {
            objectName: "navRightButton"
            flat: true
            command: "navright"
            tip: "Menu right"
            width: 24; height: 28
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 3
            stroke: "M10 7l5 5-5 5"
        }
        SkinButton {
            objectName: "navEnterButton"
            command: "enter"
            tip: "Select menu item"
            round: true
            width: 30; height: 30
            anchors.centerIn: parent
            label: "OK"
        }
    }

    // ---- Disc and picture --------------------------------------------------------------------

    Row {
        x: 116
        y: 227
        spacing: 4
        SkinButton {
            objectName: "drivesButton"
            command: "drivers"
            tip: "Choose a disc drive"
            width: 38; height: 40
            iconSize: 20
            fill: "M12 3a9 9 0 1 0 .01 0ZM12 9.5a2.5 2.5 0 1 0 .01 0Z"
        }
        SkinButton {
            objectName: "ejectButton"
            command: "open"
            tip: "Open or close the tray"
            width: 38; height: 40
            iconSize: 20
            fill: "M12 5l7 8H5ZM5 15.5h14V18H5Z"
        }
        SkinButton {
            objectName: "snapshotButton"
            command: "snapshot"
            tip: "Snapshot"
            dimmed: !stage.canSnapshot
            width: 38; height: 40
            iconSize: 20
            fill: "M3.5 8h4l1.5-2.5h6L16.5 8h4v11h-17ZM12 10a3.5 3.5 0 1 0 .01 0Z"
        }
        SkinButton {
            objectName: "snapshotMenuButton"
            command: "snapshots"
            tip: "Burst of frames and thumbnail sheet"
            dimmed: !stage.canSnapshot
            width: 14; height: 40
            iconSize: 14
            stroke: "M7 10l5 5 5-5"
        }
        SkinButton {
            objectName: "fullscreenButton"
            command: "fullscreen"
            tip: "Full screen"
            width: 38; height: 40
            iconSize: 20
            stroke: "M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"
        }
        SkinButton {
            objectName: "tracksButton"
            command: "tracks"
            tip: "Audio, subtitles and chapters"
            width: 38; height: 40
            iconSize: 20
            stroke: "M3.5 5.5h17v13h-17Z"
            fill: "M6 13h5v2H6ZM13 13h5v2h-5ZM6 9.5h12v2H6Z"
        }
    }

    // ---- Volume ------------------------------------------------------------------------------

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: 227
        spacing: 4
        SkinButton {
            objectName: "volumeDownButton"
            command: "vol-"
            tip: "Volume down"
            width: 36; height: 40
            stroke: "M7 12h10"
        }
        SkinButton {
            objectName: "muteButton"
            command: "mute"
            tip: "Mute"
            width: 40; height: 40
            iconSize: 20
            // Sound on: the speaker with its waves; muted: crossed out, in red.
            fill: "M4 9h4l5-4v14l-5-4H4Z"
            stroke: stage.muted ? "M16 9.5l5 5M21 9.5l-5 5"
                                : "M16 9a4 4 0 0 1 0 6M18.5 6.5a7.5 7.5 0 0 1 0 11"
            hoverTint: stage.muted ? "#5a2a2e" : "#2b313b"
            Rectangle {
                visible: stage.muted
                anchors.fill: parent
                radius: 7
                color: "transparent"
                border.color: "#c8373d"
            }
        }
        SkinButton {
            objectName: "volumeUpButton"
            command: "vol+"
            tip: "Volume up"
            width: 36; height: 40
            stroke: "M7 12h10M12 7v10"
        }
    }

    // The wheel over the volume buttons or the meter steps the volume, five steps a notch.
    component VolumeWheel: MouseArea {
        acceptedButtons: Qt.NoButton
        property int rest: 0
        onWheel: (wheel) => {
            rest += wheel.angleDelta.y
            const notches = Math.trunc(rest / 120)
            rest -= notches * 120
            for (let i = 0; i < Math.abs(notches) * 5; ++i)
                fscommand(notches > 0 ? "vol+" : "vol-", "")
        }
    }
    VolumeWheel {
        objectName: "volumeWheel"
        x: parent.width - 18 - 124
        y: 227
        width: 124
        height: 40
    }
    VolumeWheel {
        objectName: "meterWheel"
        x: display.x + display.width - 90
        y: display.y
        width: 90
        height: display.height
    }

    // ---- Tooltip -----------------------------------------------------------------------------

    Rectangle {
        id: tooltip
        property SkinButton owner: null
        property SkinButton pending: null
        visible: owner !== null
        z: 100
        width: tipText.implicitWidth + 16
        height: 22
        radius: 5
        color: "#e9edf2"
        border.color: "#ffffff"

        // Placed under its button when there is room, else above, and kept inside the stage.
        readonly property point anchor: owner ? owner.mapToItem(stage, 0, 0) : Qt.point(0, 0)
        x: owner ? Math.max(4, Math.min(stage.width - width - 4,
                                        anchor.x + owner.width / 2 - width / 2)) : 0
        y: !owner ? 0 : anchor.y + owner.height + 6 + height <= stage.height
                        ? anchor.y + owner.height + 6 : anchor.y - height - 6

        function follow(button) {
            if ((button.hovered || button.activeFocus) && !button.down) {
                pending = button
                owner = null
                delay.restart()
            } else if (pending === button || owner === button) {
                delay.stop()
                pending = null
                owner = null
            }
        }

        Timer {
            id: delay
            interval: 600
            onTriggered: tooltip.owner = tooltip.pending
        }
        Text {
            textFormat: Text.PlainText
            id: tipText
            anchors.centerIn: parent
            text: tooltip.owner ? tooltip.owner.tipText : ""
            color: "#14171c"
            font.pixelSize: 11
        }
    }
}
