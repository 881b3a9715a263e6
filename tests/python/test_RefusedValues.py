# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""A value the display refuses or ignores, written through each path Python
takes: the setter, setProperty, a constructor keyword and a signal connected
to the setter. Each path runs in a child interpreter, the system Python that
Debian's PyQt6 is built for, so that an abort fails its case instead of the
test run. The C++ and QML paths are in tests/test_RefusedValues.cpp.
"""

import json
import os
import subprocess
import sys

import pytest

with open(os.environ["QUORVEL_PROPERTY_DESCRIPTIONS"]) as descriptions:
    NAMES = [p["name"] for p in json.load(descriptions)]

# The child writes the value through one path and prints what came of it:
# what was raised, the warnings, and whether the display kept its state.
CHILD = r"""
import json, math, sys
from PyQt6.QtCore import QObject, pyqtSignal, qInstallMessageHandler
from PyQt6.QtGui import QColor
from PyQt6.QtWidgets import QApplication
import Quorvel

path, name, value, signal_type, names = sys.argv[1], sys.argv[2], eval(sys.argv[3]), sys.argv[4], sys.argv[5:]
app = QApplication([])
warnings = []
qInstallMessageHandler(lambda mode, context, message: warnings.append(message))


def state(display):
    return [repr(getattr(display, n)()) for n in names]


class Sender(QObject):
    sent = pyqtSignal(eval(signal_type))


display = Quorvel.TQuorvel()
before = state(display)
raised = None
try:
    if path == "setter":
        getattr(display, "Set" + name)(value)
    elif path == "setProperty":
        display.setProperty(name, value)
    elif path == "keyword":
        display = Quorvel.TQuorvel(**{name: value})
    elif path == "signal":
        sender = Sender()
        sender.sent.connect(getattr(display, "Set" + name))
        sender.sent.emit(value)
except Exception as error:
    raised = {"types": [t.__name__ for t in type(error).__mro__], "message": str(error)}
print(json.dumps({"raised": raised, "warnings": warnings, "kept": state(display) == before}))
"""

# (property, value, signal type, what is told, whether it is refused)
BAD_VALUES = [
    ("Spacing", "300", "int", "Spacing: 300 is out of range 0 to 255", True),
    ("AsFloat", "math.inf", "float",
     "AsFloat: Invalid floating point operation: inf cannot be truncated to a 64-bit integer", True),
    ("DigitCount", "99", "int", "DigitCount: 99 is out of range 1 to 24 and is ignored", False),
    ("BrightColor", "QColor()", "QColor", "BrightColor: an invalid colour cannot be shown", True),
]
PATHS = ["setter", "setProperty", "keyword", "signal"]


def written(path, name, value, signal_type):
    result = subprocess.run(
        [sys.executable, "-c", CHILD, path, name, value, signal_type] + NAMES,
        capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, f"ended with {result.returncode}:\n{result.stderr}"
    return json.loads(result.stdout.splitlines()[-1])


@pytest.mark.parametrize("path", PATHS)
@pytest.mark.parametrize("name, value, signal_type, told, refused", BAD_VALUES,
                         ids=[row[0] for row in BAD_VALUES])
def test_bad_value_is_told_and_changes_nothing(path, name, value, signal_type, told, refused):
    outcome = written(path, name, value, signal_type)
    assert outcome["kept"]
    # Python's own calls raise what the display refuses; a signal cannot, so
    # the display tells it as a warning, as the property system tells what
    # it ignores. A direct call ignores silently, as in C++.
    raises = refused and path != "signal"
    if raises:
        assert "ValueError" in outcome["raised"]["types"]
        assert told.endswith(outcome["raised"]["message"])
        assert outcome["warnings"] == []
    else:
        assert outcome["raised"] is None
        assert outcome["warnings"] == ([] if path == "setter" else [told])


def test_spin_box_connected_to_a_setter_tells_and_goes_on():
    script = r"""
from PyQt6.QtCore import qInstallMessageHandler
from PyQt6.QtWidgets import QApplication, QDoubleSpinBox
import Quorvel
app = QApplication([])
warnings = []
qInstallMessageHandler(lambda mode, context, message: warnings.append(message))
display = Quorvel.TQuorvel()
display.SetAsFloat(1.5)
box = QDoubleSpinBox()
box.setRange(-1e31, 1e31)
box.valueChanged.connect(display.SetAsFloat)
box.setValue(1e30)
print(warnings == ["AsFloat: Invalid floating point operation: 1e+30 cannot be truncated to a 64-bit integer"],
      display.AsFloat() == 1.5)
"""
    result = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, f"ended with {result.returncode}:\n{result.stderr}"
    assert result.stdout.split() == ["True", "True"]
