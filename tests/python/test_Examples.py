# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""The Python examples, driven as their users drive them."""

import os
import sys

import pytest
from PyQt6.QtWidgets import QApplication

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "examples", "python"))

import panel  # noqa: E402


@pytest.fixture(scope="module")
def app():
    return QApplication.instance() or QApplication([])


@pytest.mark.parametrize("value, count, volts, word", [(500, 500, 500, "01F4"), (29, 29, 29, "001D"), (0, 0, 0, "0000")])
def test_slider_drives_the_panel(app, value, count, volts, word):
    window = panel.Panel()
    window.slider.setValue(1)  # the slider only signals a change
    window.slider.setValue(value)
    assert window.count.AsInteger() == count
    assert window.volts.AsInteger() == volts and window.volts.DecimalAt() == 2
    assert window.hex.AsString() == word
