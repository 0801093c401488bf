// The start-up splash, rendered once to resources/splash.png by tools/render-splash.
import QtQuick
import QtQuick.Shapes

Rectangle {
    id: splash
    width: 480
    height: 280
    readonly property color accent: "#3ea6ff"
    gradient: Gradient {
        GradientStop { position: 0.0; color: "#1d222a" }
        GradientStop { position: 1.0; color: "#0d0f12" }
    }

    // A disc seen at an angle, behind the mark.
    Item {
        anchors.centerIn: mark
        Repeater {
            model: 5
            Rectangle {
                required property int index
                anchors.centerIn: parent
                width: 150 + index * 46
                height: width
                radius: width / 2
                color: "transparent"
                border.color: Qt.rgba(0.24, 0.65, 1.0, 0.10 - index * 0.018)
                border.width: 1
            }
        }
    }

    Rectangle {
        id: mark
        x: 72
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -8
        width: 96
        height: 96
        radius: 48
        color: splash.accent
        Rectangle {
            anchors.centerIn: parent
            width: 80
            height: 80
            radius: 40
            color: "transparent"
            border.color: "#7cc4ff"
            border.width: 1
        }
        Shape {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 5
            width: 34
            height: 40
            antialiasing: true
            ShapePath {
                fillColor: "#07121f"
                strokeColor: "transparent"
                PathSvg { path: "M0 0L34 20L0 40Z" }
            }
        }
    }

    Column {
        anchors.left: mark.right
        anchors.leftMargin: 34
        anchors.verticalCenter: mark.verticalCenter
        spacing: 8
        Text {
            text: "VIDORA"
            color: "#f1f4f8"
            font.pixelSize: 44
            font.bold: true
            font.letterSpacing: 8
        }
        Rectangle {
            width: 52
            height: 3
            radius: 1.5
            color: splash.accent
        }
        Text {
            text: "DVD PLAYER"
            color: "#8b96a6"
            font.pixelSize: 14
            font.letterSpacing: 5
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "#2a2f37"
    }
}
