// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

import QtQuick
import QtTest
import Quorvel

Item {
    width: 400
    height: 300

    // A TestCase draws nothing: the displays stand beside it.
    QuorvelDisplay {
        id: display
        width: 240
        height: 80
        digitCount: 4
        polarityDisplay: QuorvelDisplay.PdNone
        bevelOuterStyle: QuorvelDisplay.BvNone
        bevelInnerStyle: QuorvelDisplay.BvNone
        borderWidth: 0
        topMargin: 16
        brightColor: "#ff0000"
        dimColor: "#002000"
        backColor: "#0000ff"
        indicators: [
            QuorvelIndicator { caption: "Up"; position: 0; value: true },
            QuorvelIndicator { caption: "Down"; position: 1 }
        ]
        topIndicatorCount: 2
    }

    SignalSpy { id: digitCountSpy; target: display; signalName: "digitCountChanged" }
    SignalSpy { id: asIntegerSpy; target: display; signalName: "asIntegerChanged" }
    SignalSpy { id: clickSpy; target: display; signalName: "clicked" }
    SignalSpy { id: digitClickSpy; target: display; signalName: "digitClicked" }
    SignalSpy { id: indicatorClickSpy; target: display; signalName: "indicatorClicked" }

    TestCase {
        name: "QuorvelDisplay"
        when: windowShown

        function init() {
            display.asInteger = 0
            digitCountSpy.clear()
            asIntegerSpy.clear()
            clickSpy.clear()
            digitClickSpy.clear()
            indicatorClickSpy.clear()
        }

        function test_propertiesUnderQtQuickNames() {
            compare(display.digitCount, 4)
            compare(display.segShape, QuorvelDisplay.SsRectangle)
            compare(display.aaLevel, 1)
            display.segShape = QuorvelDisplay.SsEdge
            compare(display.segShape, QuorvelDisplay.SsEdge)
            display.segShape = QuorvelDisplay.SsRectangle
            compare(display.brightColor, Qt.color("#ff0000"))
            verify(display.implicitWidth > 0 && display.implicitHeight > 0)
        }

        function test_changeSignalsOncePerChange() {
            display.digitCount = 5
            compare(digitCountSpy.count, 1)
            display.digitCount = 5
            compare(digitCountSpy.count, 1)
            display.digitCount = 4
            compare(digitCountSpy.count, 2)
            display.asInteger = 42
            display.asInteger = 42
            compare(asIntegerSpy.count, 1)
        }

        function test_digitsThroughFunctions() {
            display.asInteger = 8
            verify(display.segmentOn(3, 6))
            display.setSegmentOn(3, 6, false)
            verify(!display.segmentOn(3, 6))
            display.setDigitChar(0, "H")
            verify(display.segmentOn(0, 1) && !display.segmentOn(0, 0))
        }

        function test_wideSegmentsBasesAndScrolling() {
            display.showDecimal = false
            display.digitKind = QuorvelDisplay.Dk14Segment
            display.setSegmentOn(2, 10, true)
            verify(display.segmentOn(2, 10))
            ignoreWarning(/setSegmentOn: segment 16 is out of range 0 to 15/)
            display.setSegmentOn(2, 16, true)
            display.radix = QuorvelDisplay.RxBinary
            display.polarityDisplay = QuorvelDisplay.PdNone
            display.asInteger = 5
            tryCompare(display.Accessible, "name", "0101, Up")
            verify(!display.overflow)
            display.asInteger = 16
            verify(display.overflow)
            display.scrollInterval = 5
            display.asString = "scrolls by"
            verify(!display.overflow)
            tryCompare(display.Accessible, "name", "sby, Up")
            display.scrollInterval = 0
            display.radix = QuorvelDisplay.RxDecimal
            display.digitKind = QuorvelDisplay.Dk7Segment
        }

        function test_refusedValuesWarnAndChangeNothing() {
            display.asFloat = 2.5
            ignoreWarning(/asFloat: .*inf.*cannot be truncated/)
            display.asFloat = Infinity
            compare(display.asFloat, 2.5)
            display.asInteger = 7
            ignoreWarning(/asInteger: Integer overflow/)
            display.asInteger = -9223372036854775808
            compare(display.asInteger, 7)
            ignoreWarning(/spacing: 300 is out of range 0 to 255/)
            display.spacing = 300
            compare(display.spacing, 2)
            ignoreWarning(/segmentOn: .*out of bounds/)
            verify(!display.segmentOn(9, 0))
        }

        function test_accessibleNameIsTheShownTextAndLitCaptions() {
            display.asInteger = 1234
            tryCompare(display.Accessible, "name", "1234, Up")
            compare(display.Accessible.role, Accessible.StaticText)
        }

        function test_clicks() {
            mouseClick(display, display.width / 2, display.height / 2)
            compare(clickSpy.count, 1)
            compare(digitClickSpy.count, 1)
            mouseClick(display, 10, 8)
            compare(indicatorClickSpy.count, 1)
            compare(indicatorClickSpy.signalArguments[0][0], 0)
        }

        function test_pixels() {
            display.asInteger = 8888
            var picture = grabImage(display)
            // Behind the digits, and the middle bar of a lit 8.
            compare(picture.pixel(1, display.height - 1), Qt.color("#0000ff"))
            var cellLeft = display.leftMargin
            var middle = display.topMargin + display.digitHeight / 2
            compare(picture.pixel(cellLeft + display.digitWidth / 2, middle), Qt.color("#ff0000"))
        }
    }
}
