// Vidora main window skin. Stage 486 x 339: the video (385 x 283, drawn by the program over
// the stage's top-left corner) with a side panel to its right and a title and seek strip below.
//
// Shows "_root.filename" (the title), "_root.KnobPosition" (0 to 100), "_root.PlayState"
// (playing, paused or stopped) and, in the seek bubble, the time the knob points at from
// "_root.TotalSeconds"; names the seek bar and the ring for screen readers by
// "_root.names.position" and "_root.names.progress"; raises
// "IDC_FS_KnobReleased" with the percentage where the user lets go of the knob, and
// "ID_FS_drag" on a press in the panel or the strip.
import QtQuick
import QtQuick.Shapes

Rectangle {
    id: stage
    width: 486
    height: 339
    color: "#0f1114"

    readonly property color accent: "#3ea6ff"
    readonly property int videoWidth: 385
    readonly property int videoHeight: 283
    readonly property string title: movie["_root.filename"] || ""
    readonly property string knobText: movie["_root.KnobPosition"] || ""
    readonly property int totalSeconds: parseInt(movie["_root.TotalSeconds"] || "0") || 0
    readonly property string playState: movie["_root.PlayState"] || ""
    // The position the program reports, or -1 while it reports none.
    readonly property real position: {
        const value = parseFloat(stage.knobText)
        return isNaN(value) ? -1 : Math.max(0, Math.min(100, value))
    }

    // hh:mm:ss of a knob position (0 to 100) in the title; unknown without a length.
    function timeAt(percent) {
        if (stage.totalSeconds <= 0) return "--:--:--"
        const seconds = Math.floor(stage.totalSeconds * percent / 100)
        const two = (n) => (n < 10 ? "0" : "") + n
        return two(Math.floor(seconds / 3600)) + ":" + two(Math.floor(seconds % 3600 / 60)) + ":"
               + two(seconds % 60)
    }

    // Lets the window be moved by a press.
    component DragArea: MouseArea {
        acceptedButtons: Qt.LeftButton
        cursorShape: Qt.SizeAllCursor
        onPressed: fscommand("ID_FS_drag", "")
    }

    // ---- Video area (covered by the video while the program runs) --------------------------

    Rectangle {
        width: stage.videoWidth
        height: stage.videoHeight
        color: "#000000"
    }

    // ---- Side panel ----------------------------------------------------------------------------

    Rectangle {
        id: panel
        x: stage.videoWidth
        width: stage.width - stage.videoWidth
        height: stage.videoHeight
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1b1f26" }
            GradientStop { position: 1.0; color: "#13161b" }
        }

        DragArea {
            objectName: "dragArea"
            anchors.fill: parent
        }
        Rectangle {
            width: 1
            height: parent.height
            color: "#2a2f37"
        }

        // Brand
        Rectangle {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 30
            height: 30
            radius: 15
            color: stage.accent
            Shape {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 1.5
                width: 12
                height: 14
                antialiasing: true
                ShapePath {
                    fillColor: "#07121f"
                    strokeColor: "transparent"
                    PathSvg { path: "M0 0L12 7L0 14Z" }
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: logo.bottom
            anchors.topMargin: 10
            text: "VIDORA"
            color: "#e6eaf0"
            font.pixelSize: 11
            font.bold: true
            font.letterSpacing: 3
        }

        // Position ring: how far into the title the player is.
        Item {
            id: ring
            anchors.horizontalCenter: parent.horizontalCenter
            y: 112
            width: 72
            height: 72
            readonly property real shown: seekBar.shown
            readonly property real value: Math.max(0, shown)
            readonly property real minimumValue: 0
            readonly property real maximumValue: 100
            Accessible.role: Accessible.ProgressBar
            Accessible.name: movie["_root.names.progress"] || "Progress"

            Shape {
                anchors.fill: parent
                antialiasing: true
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: "#232831"
                    strokeWidth: 5
                    PathAngleArc {
                        centerX: 36; centerY: 36
                        radiusX: 32; radiusY: 32
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
                ShapePath {
                    fillColor: "transparent"
                    strokeColor: stage.accent
                    strokeWidth: 5
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 36; centerY: 36
                        radiusX: 32; radiusY: 32
                        startAngle: -90
                        sweepAngle: Math.round(Math.max(0, ring.shown) * 3.6)
                    }
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                text: ring.shown < 0 ? "--" : Math.floor(ring.shown) + "%"
                color: ring.shown < 0 ? "#4a5260" : "#e6eaf0"
                font.family: "DejaVu Sans Mono"
                font.pixelSize: 15
            }
        }

        // Whether the disc plays or stands paused, under the ring.
        Shape {
            objectName: "playStateMark"
            visible: stage.playState === "playing" || stage.playState === "paused"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: ring.bottom
            anchors.topMargin: 10
            width: 14
            height: 14
            antialiasing: true
            ShapePath {
                fillColor: stage.playState === "paused" ? "#ffd24a" : stage.accent
                strokeColor: "transparent"
                PathSvg {
                    path: stage.playState === "paused" ? "M1 0h4v14H1ZM9 0h4v14H9Z"
                                                       : "M2 0L14 7L2 14Z"
                }
            }
        }

        // Grip: the panel moves the window.
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            columns: 3
            spacing: 4
            Repeater {
                model: 6
                Rectangle { width: 3; height: 3; radius: 1.5; color: "#3a414c" }
            }
        }
    }

    // ---- Title and seek strip ------------------------------------------------------------------

    Rectangle {
        id: strip
        y: stage.videoHeight
        width: stage.width
        height: stage.height - stage.videoHeight
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#181b21" }
            GradientStop { position: 1.0; color: "#111318" }
        }

        DragArea {
            objectName: "stripDrag"
            anchors.fill: parent
        }
        Rectangle {
            width: parent.width
            height: 1
            color: "#2a2f37"
        }

        Text {
            textFormat: Text.PlainText
            objectName: "title"
            x: 16
            y: 9
            width: parent.width - 32
            elide: Text.ElideRight
            text: stage.title
            color: "#e6eaf0"
            font.pixelSize: 13
            font.bold: true
        }

        // The seek bar follows the program's position, and the mouse while the knob is held;
        // letting go asks the program to seek there.
        Item {
            id: seekBar
            objectName: "seekBar"
            x: 10
            y: 28
            width: parent.width - 20
            height: 22

            property real dragPosition: 0
            property real grabOffset: 0
            // Tab reaches it (a ring shows the focus); Left and Right then move the disc.
            activeFocusOnTab: true
            readonly property real value: Math.max(0, shown)
            readonly property real minimumValue: 0
            readonly property real maximumValue: 100
            Accessible.role: Accessible.Slider
            Accessible.name: movie["_root.names.position"] || "Position"
            Accessible.focusable: true
            readonly property bool dragging: seekArea.pressed
            readonly property real shown: dragging ? dragPosition : stage.position
            // Whole pixels and whole degrees: a position creeping by fractions of a pixel
            // changes nothing on screen and so costs no repaint.
            readonly property real knobX:
                Math.round(track.x + track.width * Math.max(0, shown) / 100)

            function positionAt(x) {
                return Math.max(0, Math.min(100, (x - track.x) / track.width * 100))
            }

            Rectangle {
                id: track
                x: 8
                width: parent.width - 16
                anchors.verticalCenter: parent.verticalCenter
                height: seekArea.containsMouse || seekBar.dragging ? 6 : 4
                radius: height / 2
                color: "#272c35"
                Rectangle {
                    width: seekBar.knobX - track.x
                    height: parent.height
                    radius: parent.radius
                    color: stage.accent
                }
            }
            Rectangle {
                objectName: "focusRing"
                visible: seekBar.activeFocus
                anchors.fill: parent
                anchors.margins: -2
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: "#ffd24a"
            }
            Rectangle {
                id: knob
                objectName: "knob"
                readonly property real size: seekArea.containsMouse || seekBar.dragging ? 16 : 12
                x: seekBar.knobX - width / 2
                anchors.verticalCenter: parent.verticalCenter
                width: size
                height: size
                radius: size / 2
                color: stage.position < 0 && !seekBar.dragging ? "#8a94a3" : "#ffffff"
                border.color: seekBar.dragging ? stage.accent : "#0f1114"
                border.width: 2
            }
            MouseArea {
                id: seekArea
                objectName: "seekArea"
                anchors.fill: parent
                hoverEnabled: true
                preventStealing: true
                onPressed: (mouse) => {
                    // A press on the knob keeps the point held; a press on the track jumps.
                    const offset = mouse.x - seekBar.knobX
                    seekBar.grabOffset = Math.abs(offset) <= knob.width / 2 ? offset : 0
                    seekBar.dragPosition = seekBar.positionAt(mouse.x - seekBar.grabOffset)
                }
                onPositionChanged: (mouse) => {
                    if (pressed)
                        seekBar.dragPosition = seekBar.positionAt(mouse.x - seekBar.grabOffset)
                }
                onReleased: fscommand("IDC_FS_KnobReleased",
                                      String(Math.round(seekBar.dragPosition * 100) / 100))
            }

            // While the knob is held, a bubble shows where letting go will seek to.
            Rectangle {
                visible: seekBar.dragging
                x: Math.max(0, Math.min(seekBar.width - width, seekBar.knobX - width / 2))
                y: -height - 4
                width: bubbleText.implicitWidth + 12
                height: 18
                radius: 4
                color: stage.accent
                Text {
                    textFormat: Text.PlainText
                    id: bubbleText
                    anchors.centerIn: parent
                    text: stage.timeAt(seekBar.dragPosition)
                    color: "#07121f"
                    font.pixelSize: 10
                    font.bold: true
                }
            }
        }
    }
}
