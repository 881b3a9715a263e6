import QtQuick
import Quorvel

// The display as QML places it: the C++ item, with the accessible role and
// name that Qt Quick lets only QML set. A name set by the application wins.
QuorvelDisplayBase {
    id: display

    Accessible.role: Accessible.StaticText
    Accessible.name: display.accessibleText
}
