// Main window skin (placeholder until the shipped skin lands).
import QtQuick

Rectangle {
    width: 456
    height: 391
    color: "#14161a"
    Text { x: 8; y: 292; color: "white"; text: movie["_root.filename"] || "" }
}
