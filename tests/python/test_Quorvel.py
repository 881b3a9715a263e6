# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""Tests of the Quorvel PyQt6 bindings.

Run with QT_QPA_PLATFORM=offscreen and the built module on PYTHONPATH:
    QT_QPA_PLATFORM=offscreen PYTHONPATH=<dir> /usr/bin/python3 -m pytest tests
"""

import ast
import gc
import json
import os
import subprocess
import weakref

import pytest

from PyQt6 import sip
from PyQt6.QtCore import QByteArray, QCoreApplication, QEvent, QPoint, Qt, qInstallMessageHandler
from PyQt6.QtGui import QColor, QImage, QPainter
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget

import Quorvel


@pytest.fixture(scope="session")
def app():
    application = QApplication.instance() or QApplication([])
    yield application


@pytest.fixture
def window(app):
    """A shown top-level window with a TQuorvel in a layout."""
    top = QWidget()
    layout = QVBoxLayout(top)
    layout.setContentsMargins(0, 0, 0, 0)
    display = Quorvel.TQuorvel()
    layout.addWidget(display)
    top.resize(240, 100)
    top.show()
    QCoreApplication.processEvents()
    yield top, display
    top.close()
    sip.delete(top)
    QCoreApplication.processEvents()


@pytest.fixture
def warnings():
    """Collects the Qt warnings issued during the test."""
    messages = []

    def handler(mode, context, message):
        messages.append(message)

    previous = qInstallMessageHandler(handler)
    yield messages
    qInstallMessageHandler(previous)


def flat(display):
    """No bevels or border: the background reaches the edges."""
    display.SetBevelInnerStyle(Quorvel.TBevelCut.bvNone)
    display.SetBevelOuterStyle(Quorvel.TBevelCut.bvNone)
    display.SetBorderWidth(0)
    display.SetBackColor(Quorvel.clBlack)
    display.SetBrightColor(Quorvel.clRed)
    display.SetDimColor(Quorvel.clBlue)


def digit_center(display, index):
    rect = display.Digits().Items(index).DigitRect
    return QPoint((rect.Left + rect.Right) // 2, (rect.Top + rect.Bottom) // 2)


# ---- The module ------------------------------------------------------------


def test_module_names():
    assert Quorvel.TQuorvel is Quorvel.Quorvel.TQuorvel
    assert issubclass(Quorvel.TQuorvel, QWidget)
    assert Quorvel.TSegmentShape.ssEdge is Quorvel.Quorvel.TSegmentShape.ssEdge
    assert Quorvel.clRed == 0x000000FF
    assert Quorvel.MaxDigitCount == 24 == Quorvel.TQuorvel.MaxDigitCount
    assert issubclass(Quorvel.EListError, IndexError)
    assert issubclass(Quorvel.ERangeError, ValueError)
    assert issubclass(Quorvel.EIntOverflow, OverflowError)
    assert issubclass(Quorvel.EInvalidOp, ValueError)
    assert issubclass(Quorvel.EQuorvelFormatError, ValueError)
    assert Quorvel.__version__ == os.environ["QUORVEL_VERSION"]


def test_colour_functions(app):
    assert Quorvel.ColorToQColor(Quorvel.clRed) == QColor(255, 0, 0)
    assert Quorvel.ColorToQColor(0x00332211) == QColor(0x11, 0x22, 0x33)
    assert Quorvel.QColorToColor(QColor(0x11, 0x22, 0x33)) == 0x00332211


def test_stub_file():
    stub = os.path.join(os.path.dirname(Quorvel.__file__), "Quorvel.pyi")
    with open(stub) as file:
        tree = ast.parse(file.read())
    top = {node.name for node in tree.body if isinstance(node, ast.ClassDef)}
    assert {"Quorvel", "ERangeError", "EListError"} <= top
    namespace = next(node for node in tree.body if isinstance(node, ast.ClassDef) and node.name == "Quorvel")
    classes = {node.name for node in namespace.body if isinstance(node, ast.ClassDef)}
    assert {"TQuorvel", "TQuorvelDigits", "TQuorvelDigit", "TSegmentShape"} <= classes
    aliases = {
        node.targets[0].id
        for node in tree.body
        if isinstance(node, ast.Assign)
        and isinstance(node.value, ast.Attribute)
        and getattr(node.value.value, "id", None) == "Quorvel"
    }
    assert {"TQuorvel", "TSegmentShape", "TQuorvelDigits"} <= aliases
    assert all(getattr(Quorvel, name) is getattr(Quorvel.Quorvel, name) for name in aliases)
    functions = {node.name for node in tree.body if isinstance(node, ast.FunctionDef)}
    assert {"SaveQuorvel", "LoadQuorvel", "ReadQuorvel", "ColorToQColor"} <= functions


# ---- Properties and signals ------------------------------------------------


def test_write_and_read_properties(window):
    _, display = window
    display.SetDigitCount(6)
    assert display.DigitCount() == 6 == display.Digits().Count() == len(display.Digits())
    display.SetAsInteger(2**40)
    assert display.AsInteger() == 2**40
    display.SetAsInteger(-1234)
    assert display.AsInteger() == -1234 and display.Negative()
    display.SetShowColon(True)
    assert display.ShowColon() is True
    display.SetAsFloat(3.25)
    assert display.AsFloat() == 3.25 and display.ShowDecimal()
    display.SetAsString("HELLO")
    assert display.AsString().strip() == "HELLO"
    display.SetBrightColor(Quorvel.clYellow)
    assert display.BrightColor() == 0x0000FFFF
    display.SetBrightColor(0xFF000000 | 15)  # TColor is an unsigned int: clBtnFace
    assert display.BrightColor() == Quorvel.clBtnFace
    display.SetBrightColor(QColor(1, 2, 3))  # or a colour, as Qt gives it
    assert display.BrightColor() == 0x00030201
    display.SetDimColor(Qt.GlobalColor.green)
    assert display.DimColor() == 0x0000FF00
    assert display.property("DimColor") == QColor(0, 255, 0)
    display.SetSegShape(Quorvel.TSegmentShape.ssEdge)
    assert display.SegShape() == Quorvel.TSegmentShape.ssEdge
    display.SetDecimalAt(-3)
    assert display.DecimalAt() == -3
    display.SetAALevel(9)
    assert display.AALevel() == Quorvel.MaxAALevel
    # The property system reaches the same setters.
    assert display.setProperty("SegShape", "ssDoubleEdge")
    assert display.SegShape() == Quorvel.TSegmentShape.ssDoubleEdge
    assert display.property("Spacing") == display.Spacing() == 2


def test_digits_and_indicators(window):
    _, display = window
    digit = display.Digits().Items(1)
    digit.SetAsInteger(8)
    assert [digit.SegmentOn(i) for i in range(7)] == [True] * 7
    digit.SetG(False)
    assert digit.G() is False and digit.SegmentOn(Quorvel.TSegmentIndex.segG.value) is False
    digit.SetAsChar("A")
    assert digit.AsChar() == "A"
    with pytest.raises(IndexError):
        digit.SegmentOn(9)

    indicators = display.Indicators()
    assert indicators.Count() == 0
    first = indicators.Add()
    first.SetCaption("AUTO")
    first.SetPlacement(Quorvel.TIndicatorPlacement.ipBottom)
    first.SetFontStyle(Quorvel.TFontStyle.fsBold | Quorvel.TFontStyle.fsItalic)
    first.SetValue(True)
    assert indicators.Count() == 1
    again = indicators.Items(0)
    assert again is first  # the same wrapper for the same C++ object
    assert again.Caption() == "AUTO" and again.Value()
    assert again.Placement() == Quorvel.TIndicatorPlacement.ipBottom
    assert again.FontStyle() == Quorvel.TFontStyle.fsBold | Quorvel.TFontStyle.fsItalic
    cell = display.IndicatorCell(Quorvel.TIndicatorPlacement.ipBottom)
    assert cell.Count == 4
    cell.Count = 2
    assert display.BottomIndicatorCell().Count == 2


def test_signals_reach_python_slots(window):
    _, display = window
    integers, colours, texts, counts, floats, flags = [], [], [], [], [], []
    display.AsIntegerChanged.connect(integers.append)
    display.BrightColorChanged.connect(colours.append)
    display.AsStringChanged.connect(texts.append)
    display.DigitCountChanged.connect(counts.append)
    display.AsFloatChanged.connect(floats.append)
    display.ShowColonChanged.connect(flags.append)
    display.SetAsInteger(42)
    display.SetAsInteger(2**40)  # qint64 carries more than 32 bits
    display.SetBrightColor(0xFF000000 | 20)  # a TColor above 2**31
    display.SetDigitCount(8)
    display.SetAsString("12")
    display.SetAsFloat(2.5)
    display.SetShowColon(True)
    assert integers[:2] == [42, 2**40]
    assert colours == [Quorvel.clBtnHighlight]
    assert counts == [8]
    assert texts and texts[-1].strip() == "12"
    assert floats == [2.5]
    assert flags == [True]


ENUM_SIGNALS = [
    ("SegShape", Quorvel.TSegmentShape.ssEdge, Quorvel.TSegmentShape.ssDoubleEdge),
    ("DecimalShape", Quorvel.TDotShape.dsSquare, Quorvel.TDotShape.dsCircle),
    ("PolarityDisplay", Quorvel.TPolarityDisplay.pdNone, Quorvel.TPolarityDisplay.pdJustified),
    ("BevelOuterStyle", Quorvel.TBevelCut.bvSpace, Quorvel.TBevelCut.bvLowered),
    ("DigitKind", Quorvel.TDigitKind.dk14Segment, Quorvel.TDigitKind.dk16Segment),
    ("Radix", Quorvel.TRadix.rxHexadecimal, Quorvel.TRadix.rxBinary),
]


@pytest.mark.parametrize("name, first, second", ENUM_SIGNALS)
def test_enum_signal_arguments(window, name, first, second):
    """PyQt6 reads an enum argument as a whole int: each must arrive intact."""
    _, display = window
    received = []
    getattr(display, name + "Changed").connect(received.append)
    for _ in range(10):
        getattr(display, "Set" + name)(first)
        getattr(display, "Set" + name)(second)
    assert received == [first, second] * 10


def test_wide_segments_and_overflow(window):
    _, display = window
    display.SetDigitKind(Quorvel.TDigitKind.dk16Segment)
    digit = display.Digits().Items(1)
    digit.SetSegmentOn(Quorvel.TSegmentIndex.segD2, True)
    assert digit.SegmentOn(Quorvel.TSegmentIndex.segD2)
    with pytest.raises(IndexError):
        digit.SetSegmentOn(Quorvel.MaxFlagCount, True)
    assert Quorvel.FlagCountOf(Quorvel.TDigitKind.dk14Segment) == 16

    reports = []
    display.overflowed.connect(lambda: reports.append(display.Overflow()))
    display.SetPolarityDisplay(Quorvel.TPolarityDisplay.pdNone)
    display.SetRadix(Quorvel.TRadix.rxOctal)
    display.SetAsInteger(0o7777)
    display.SetAsInteger(0o10000)
    display.SetAsInteger(0o10000)
    assert reports == [True, True]
    with pytest.raises(ValueError):
        display.SetScrollInterval(-1)
    assert display.ScrollInterval() == 0


def test_wrong_types_raise_type_error(window):
    _, display = window
    for setter, value in [
        (display.SetSegShape, 1),  # PyQt6 enums are enum.Enum: no ints
        (display.SetAsInteger, "12"),
        (display.SetAsString, 12),
        (display.SetBrightColor, "red"),
        (display.SetOnDigitClick, 5),
    ]:
        with pytest.raises(TypeError):
            setter(value)
    assert display.AsInteger() == 0 and display.SegShape() == Quorvel.TSegmentShape.ssRectangle


# ---- Drawing ---------------------------------------------------------------


def test_grab_compares_pixels(window):
    _, display = window
    flat(display)
    display.SetAsInteger(8888)  # every segment lit
    image = display.grab().toImage()
    assert image.pixelColor(0, 0) == QColor(0, 0, 0)  # BackColor
    center = digit_center(display, 3)  # the middle bar G of the last digit
    assert image.pixelColor(center) == QColor(255, 0, 0)  # BrightColor
    display.SetAsInteger(0)  # G is dark in a 0
    image = display.grab().toImage()
    assert image.pixelColor(center) == QColor(0, 0, 255)  # DimColor


RENDER_CASES = [
    ({"Width": 240, "Height": 90, "DigitCount": 4}, [("AsInteger", -123)], 1.0),
    ({"Width": 300, "Height": 100, "SegShape": "ssEdge", "Slant": 8, "AALevel": 3}, [("AsFloat", 3.25)], 1.0),
    ({"Width": 200, "Height": 80, "ShowColon": True, "BrightColor": 65280}, [("AsString", "12 34")], 2.0),
    ({"Width": 330, "Height": 100, "DigitCount": 6, "DigitKind": "dk16Segment", "AALevel": 2}, [("AsString", "Qt 6.4")], 2.0),
    ({"Width": 260, "Height": 90, "AALevel": 3, "GlowRadius": 6, "GlowStrength": 80}, [("AsInteger", 2048)], 1.0),
    ({"Width": 260, "Height": 90, "AALevel": 3, "GlowRadius": 6, "GlowStrength": 80}, [("AsInteger", 2048)], 2.0),
]


@pytest.mark.parametrize("document, writes, ratio", RENDER_CASES)
def test_picture_equals_the_renderers(app, tmp_path, document, writes, ratio):
    """The same writes from Python and from the C++ renderer give the same pixels."""
    source = tmp_path / "display.json"
    source.write_text(json.dumps(document))
    output = tmp_path / "display.png"
    sets = [arg for name, value in writes for arg in ("--set", f"{name}={value}")]
    subprocess.run(
        [os.environ["QUORVEL_RENDER"], "--scale", str(ratio), "-o", str(output), *sets, str(source)], check=True
    )
    expected = QImage(str(output)).convertToFormat(QImage.Format.Format_RGB32)

    display = Quorvel.TQuorvel()
    Quorvel.LoadQuorvel(display, document)
    for name, value in writes:
        getattr(display, "Set" + name)(value)
    if ratio == 1.0:
        drawn = display.grab().toImage()
    else:
        drawn = QImage(display.PaintPicture(ratio))
    assert not expected.isNull()
    assert drawn.convertToFormat(QImage.Format.Format_RGB32) == expected


def test_paint_segment_handler(window):
    _, display = window
    flat(display)
    display.SetAsInteger(8888)
    calls = []

    def paint(sender, digit, segment, canvas, on):
        calls.append((sender, digit, segment, on))
        assert isinstance(canvas, QPainter)
        if segment == Quorvel.TSegmentIndex.segG.value:
            canvas.setBrush(QColor(0, 255, 0))
            canvas.setPen(QColor(0, 255, 0))

    display.SetOnPaintSegment(paint)
    assert display.HasOnPaintSegment()
    image = display.grab().toImage()
    assert calls and all(sender is display for sender, *_ in calls)
    assert {(3, 6, True), (0, 0, True)} <= {(d, s, on) for _, d, s, on in calls}
    assert image.pixelColor(digit_center(display, 3)) == QColor(0, 255, 0)
    display.SetOnPaintSegment(None)
    assert not display.HasOnPaintSegment()
    calls.clear()
    image = display.grab().toImage()
    assert calls == []
    assert image.pixelColor(digit_center(display, 3)) == QColor(255, 0, 0)


def test_paint_handler_exception_is_reported_not_raised(window, warnings):
    _, display = window
    display.SetOnPaintSegment(lambda *args: 1 / 0)
    image = display.grab().toImage()  # no Python exception escapes, no crash
    assert not image.isNull()
    assert any("OnPaintSegment failed" in m and "ZeroDivisionError" in m for m in warnings), warnings


# ---- Exceptions ------------------------------------------------------------


def test_exceptions(window):
    _, display = window
    with pytest.raises(Quorvel.ERangeError, match="^Spacing: 300"):
        display.SetSpacing(300)
    with pytest.raises(ValueError):
        display.SetSpacing(300)
    assert display.Spacing() == 2  # left as it was
    with pytest.raises(IndexError):
        display.Digits().Items(99)
    with pytest.raises(Quorvel.EListError):
        display.Digits().Items(-1)
    with pytest.raises(Quorvel.EIntOverflow):
        display.SetAsInteger(-(2**63))
    with pytest.raises(Quorvel.EInvalidOp):
        display.SetAsFloat(float("inf"))
    with pytest.raises(Quorvel.ERangeError):
        display.SetAALevel(-1)
    with pytest.raises(Quorvel.ERangeError, match="^GlowRadius: 33 is out of range 0 to 32"):
        display.SetGlowRadius(33)
    assert display.GlowRadius() == 0
    with pytest.raises(Quorvel.EListError):
        display.Indicators().Delete(0)
    with pytest.raises(OverflowError):
        display.SetAsInteger(2**64)  # sip's own argument conversion
    display.SetAsInteger(7)
    assert display.AsInteger() == 7  # still works afterwards


def test_char_segments(window):
    _, display = window
    degree = 0b1100011  # A, B, F and G
    display.SetCharSegments(0xB0, degree)
    assert display.CharSegments(0xB0) == degree
    display.SetAsString("20\u00b0C")
    assert [display.Digits().Items(2).SegmentOn(flag) for flag in range(7)] == [
        True, True, False, False, False, True, True]
    with pytest.raises(Quorvel.ERangeError, match="^CharSegments: code 256"):
        display.SetCharSegments(256, degree)
    with pytest.raises(ValueError, match="segment flag 9"):
        display.SetCharSegments(ord("r"), 1 << 9)
    assert display.CharSegments(ord("r")) == 0b0110001  # left as it was
    display.ResetCharSegments()
    assert display.CharSegments(0xB0) == 0


def test_digit_colors(window):
    _, display = window
    digit = display.Digits().Items(1)
    assert digit.BrightColor() == Quorvel.clNone
    display.SetAsString("8888")
    before = display.PaintPicture(1.0).copy()
    digit.SetBrightColor(QColor(0, 255, 0))
    assert digit.BrightColor() == 0x0000FF00
    changed = display.PaintPicture(1.0).copy()
    assert changed != before
    assert QColor(0, 255, 0).rgb() in {changed.pixel(x, y) for x in range(changed.width()) for y in range(changed.height())}
    digit.SetBrightColor(Quorvel.clNone)
    assert display.PaintPicture(1.0) == before


# ---- JSON ------------------------------------------------------------------


def test_json_round_trip(app):
    source = Quorvel.TQuorvel()
    source.resize(200, 80)
    source.SetDigitCount(6)
    source.SetAsInteger(123456)
    source.SetSegShape(Quorvel.TSegmentShape.ssEdge)
    document = Quorvel.SaveQuorvel(source)
    assert isinstance(document, dict)
    assert document["DigitCount"].toInt() == 6
    assert document["SegShape"].toString() == "ssEdge"

    target = Quorvel.TQuorvel()
    Quorvel.LoadQuorvel(target, document)
    assert target.DigitCount() == 6 and target.AsInteger() == 123456
    assert target.SegShape() == Quorvel.TSegmentShape.ssEdge

    # Plain Python values convert to QJsonValue.
    Quorvel.LoadQuorvel(target, {"DigitCount": 3, "SegShape": "ssDoubleEdge", "ShowColon": True})
    assert (target.DigitCount(), target.SegShape(), target.ShowColon()) == (
        3,
        Quorvel.TSegmentShape.ssDoubleEdge,
        True,
    )
    read = Quorvel.ReadQuorvel(QByteArray(b'{"DigitCount": 5}'))
    assert read["DigitCount"].toInt() == 5
    with pytest.raises(Quorvel.EQuorvelFormatError, match="DigitCount"):
        Quorvel.LoadQuorvel(target, {"DigitCount": 300})
    with pytest.raises(ValueError):
        Quorvel.ReadQuorvel(QByteArray(b"not json"))
    assert target.DigitCount() == 3  # a failed load leaves the display as it was
    Quorvel.SetQuorvelProperty(target, "AsInteger", "42")
    assert target.AsInteger() == 42


def test_themes(app):
    display = Quorvel.TQuorvel()
    display.SetAsInteger(42)
    assert "blue-vfd" in Quorvel.QuorvelThemes()
    Quorvel.ApplyQuorvel(display, Quorvel.QuorvelTheme("blue-vfd"))
    assert display.BrightColor() == Quorvel.QuorvelTheme("blue-vfd")["BrightColor"].toInt()
    assert display.AsInteger() == 42
    with pytest.raises(Quorvel.EQuorvelFormatError, match="no theme"):
        Quorvel.QuorvelTheme("pink-led")


# ---- Click handlers --------------------------------------------------------


def test_click_handler_called_through_simulated_click(window):
    _, display = window
    calls, signalled, clicks = [], [], []
    display.SetOnDigitClick(lambda sender, digit: calls.append((sender, digit)))
    assert display.HasOnDigitClick()
    display.digitClicked.connect(signalled.append)
    display.clicked.connect(lambda: clicks.append(True))
    QTest.mouseClick(display, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, digit_center(display, 2))
    assert calls == [(display, 2)]
    assert signalled == [2]
    assert clicks == [True]
    display.SetOnDigitClick(None)
    QTest.mouseClick(display, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, digit_center(display, 1))
    assert calls == [(display, 2)] and signalled == [2, 1]


def test_indicator_handlers(window):
    _, display = window
    flat(display)
    display.SetTopMargin(24)
    indicator = display.Indicators().Add()
    indicator.SetCaption("HOLD")
    indicator.SetPlacement(Quorvel.TIndicatorPlacement.ipTop)
    indicator.SetValue(True)
    bounds = display.TopIndicatorCell().IndicatorBounds(0)
    center = QPoint((bounds.Left + bounds.Right) // 2, (bounds.Top + bounds.Bottom) // 2)
    painted, clicked, signalled = [], [], []

    def paint(sender, index, canvas, on, rect):
        painted.append((sender, index, on, rect))
        canvas.fillRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], QColor(0, 255, 0))
        return True  # the caption stays undrawn

    display.SetOnPaintIndicator(paint)
    display.SetOnIndicatorClick(lambda sender, index: clicked.append((sender, index)))
    display.indicatorClicked.connect(signalled.append)
    assert display.HasOnPaintIndicator() and display.HasOnIndicatorClick()
    image = display.grab().toImage()
    assert painted and painted[-1] == (display, 0, True, (bounds.Left, bounds.Top, bounds.Right, bounds.Bottom))
    assert image.pixelColor(center) == QColor(0, 255, 0)
    QTest.mouseClick(display, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, center)
    assert clicked == [(display, 0)] and signalled == [0]


def test_click_handler_exception_is_contained(window, warnings):
    _, display = window
    signalled = []

    def handler(sender, digit):
        raise KeyError("no such thing")

    display.SetOnDigitClick(handler)
    display.digitClicked.connect(signalled.append)
    QTest.mouseClick(display, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, digit_center(display, 0))
    # The click went on: the signal came after the failed handler.
    assert signalled == [0]
    assert any(
        "OnDigitClick failed during a click" in m and "KeyError" in m and "no such thing" in m for m in warnings
    ), warnings


# ---- Lifetimes -------------------------------------------------------------


class Handler:
    def __call__(self, sender, digit):
        pass


def test_parent_deleted_first_then_python_refs(app):
    parent = QWidget()
    display = Quorvel.TQuorvel(parent)
    digits = display.Digits()
    digit = digits.Items(0)
    indicator = display.Indicators().Add()
    cell = display.TopIndicatorCell()
    handler = Handler()
    watch = weakref.ref(handler)
    display.SetOnDigitClick(handler)
    del handler
    sip.delete(parent)  # C++ deletes the display with its parent
    assert sip.isdeleted(display)
    for stale in (display, digits, digit, indicator, cell):
        assert sip.isdeleted(stale)
    with pytest.raises(RuntimeError):
        digits.Count()
    with pytest.raises(RuntimeError):
        digit.A()
    with pytest.raises(RuntimeError):
        display.AsInteger()
    gc.collect()
    assert watch() is None  # the handler was released with the display
    del display, digits, digit, indicator, cell, parent
    gc.collect()


def test_python_ref_dropped_first_parent_keeps_display(app):
    parent = QWidget()
    display = Quorvel.TQuorvel(parent)
    display.SetAsInteger(77)
    handler = Handler()
    watch = weakref.ref(handler)
    display.SetOnDigitClick(handler)
    del display, handler
    gc.collect()
    found = parent.findChild(Quorvel.TQuorvel)
    assert found is not None and found.AsInteger() == 77  # the parent owns it
    assert watch() is not None
    del found
    parent.deleteLater()
    del parent
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)
    gc.collect()
    assert watch() is None


def test_top_level_display_dropped_before_its_digits(app):
    display = Quorvel.TQuorvel()
    digits = display.Digits()
    digit = digits.Items(3)
    del display  # Python owned it: the C++ display goes now
    gc.collect()
    assert sip.isdeleted(digits) and sip.isdeleted(digit)
    with pytest.raises(RuntimeError):
        digits.Items(0)
    del digits, digit
    gc.collect()


def test_removed_digits_and_indicators_are_marked_deleted(app):
    display = Quorvel.TQuorvel()
    display.SetDigitCount(6)
    kept, removed = display.Digits().Items(3), display.Digits().Items(5)
    display.SetDigitCount(4)
    assert not sip.isdeleted(kept) and kept.AsInteger() == 0
    assert sip.isdeleted(removed)
    with pytest.raises(RuntimeError):
        removed.A()
    # The property system and a loaded document remove digits too.
    last = display.Digits().Items(3)
    assert display.setProperty("DigitCount", 2)
    assert sip.isdeleted(last) and not sip.isdeleted(display.Digits().Items(1))
    second_digit = display.Digits().Items(1)
    Quorvel.LoadQuorvel(display, {"DigitCount": 1})
    assert sip.isdeleted(second_digit)
    first, second = display.Indicators().Add(), display.Indicators().Add()
    display.Indicators().Delete(0)
    assert sip.isdeleted(first) and not sip.isdeleted(second)
    display.Indicators().Clear()
    assert sip.isdeleted(second)
    del display
    gc.collect()
