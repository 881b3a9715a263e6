// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

import QtQuick
import QtQuick.Window
import Quorvel

Window {
    width: 480
    height: 260
    visible: true
    title: "Quorvel in Qt Quick"
    color: "#202020"

    Column {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        // A clock whose colon blinks: the colons are lit every other second.
        QuorvelDisplay {
            id: clock
            width: parent.width
            height: 120
            digitCount: 6
            polarityDisplay: QuorvelDisplay.PdNone
            showColon: true
            segShape: QuorvelDisplay.SsEdge
            slant: 6
            aaLevel: 4
            brightColor: "#30ff60"
            dimColor: "#0a2010"
            rightMargin: 34
            rightIndicatorCount: 2
            indicators: [
                QuorvelIndicator { id: am; caption: "AM"; placement: QuorvelDisplay.IpRight; position: 0 },
                QuorvelIndicator { id: pm; caption: "PM"; placement: QuorvelDisplay.IpRight; position: 1 }
            ]

            function show(now) {
                var hours = now.getHours() % 12 || 12
                asString = ("0" + hours).slice(-2) + ("0" + now.getMinutes()).slice(-2)
                        + ("0" + now.getSeconds()).slice(-2)
                var lit = now.getSeconds() % 2 === 0
                setSegmentOn(1, 8, lit)
                setSegmentOn(3, 8, lit)
                am.value = now.getHours() < 12
                pm.value = !am.value
            }
        }

        // A voltmeter: a number with its sign, the unit in the top strip.
        QuorvelDisplay {
            id: volts
            width: parent.width
            height: 100
            digitCount: 6
            polarityDisplay: QuorvelDisplay.PdNegative
            leadingZeroBlank: true
            decimalAt: 3
            aaLevel: 3
            topMargin: 18
            topIndicatorCount: 1
            indicators: [ QuorvelIndicator { caption: "Volts"; value: true } ]
            asFixed: 0
        }
    }

    Timer {
        interval: 500
        running: true
        repeat: true
        triggeredOnStart: true
        property real phase: 0
        onTriggered: {
            clock.show(new Date())
            phase += 0.1
            volts.asFixed = 12.5 * Math.sin(phase)
        }
    }
}
