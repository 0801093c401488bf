// Control bar skin (placeholder until the shipped skin lands).
import QtQuick

Rectangle {
    width: 486
    height: 300
    color: "#14161a"
    Component.onCompleted: fscommand("ID_FS_Ready", "")
    Text { x: 8; y: 8; color: "white"; text: movie["_level0.main.sound.timeElapsed1.text"] || "" }
}
