# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""Forms that Qt Designer saved, built by PyQt6's uic through the display's
widget plugin: uic.loadUi, and the code pyuic6 writes.

QUORVEL_DESIGNER_FORM is the form Designer's own writer saved with the
display; QUORVEL_PYUIC_PLUGINS the directory of the plugin as built.
"""

import importlib.util
import os
import subprocess
import sys

import pytest

from PyQt6.QtWidgets import QApplication, QWidget
from PyQt6.uic import objcreator

import Quorvel

FORM = os.environ["QUORVEL_DESIGNER_FORM"]
PLUGINS = os.environ["QUORVEL_PYUIC_PLUGINS"]

# What /usr/bin/pyuic6 runs, with the plugin's directory where uic looks, as
# it is once the module is installed.
PYUIC6 = (
    "import runpy, sys\n"
    "from PyQt6.uic import objcreator\n"
    "objcreator.widgetPluginPath.append(sys.argv.pop(1))\n"
    "runpy.run_module('PyQt6.uic.pyuic', run_name='__main__')\n"
)


@pytest.fixture(scope="module")
def app():
    yield QApplication.instance() or QApplication([])


@pytest.fixture(scope="module")
def uic(app):
    objcreator.widgetPluginPath.append(PLUGINS)
    from PyQt6 import uic

    yield uic
    objcreator.widgetPluginPath.remove(PLUGINS)


def expect_designer_edits(display):
    """What SaveDesignerForm set on the display in Designer."""
    assert isinstance(display, Quorvel.TQuorvel)
    assert display.geometry().getRect() == (10, 10, 300, 80)
    assert display.DigitCount() == 6
    assert display.SegShape() == Quorvel.TSegmentShape.ssEdge
    assert display.ShowColon()
    assert display.AALevel() == 3
    assert display.GlowRadius() == 5
    assert display.BrightColor() == Quorvel.clYellow
    assert display.BackColor() == 0x00400000
    assert display.AsString() == " 12.34"


def test_load_ui_builds_the_display(uic):
    panel = uic.loadUi(FORM)
    expect_designer_edits(panel.display)


def test_pyuic6_code_builds_the_display(app, tmp_path):
    code = tmp_path / "ui_panel.py"
    result = subprocess.run(
        [sys.executable, "-c", PYUIC6, PLUGINS, FORM, "-o", str(code)],
        capture_output=True, text=True, timeout=60)
    assert result.returncode == 0, result.stderr
    assert "import Quorvel" in code.read_text()

    spec = importlib.util.spec_from_file_location("ui_panel", code)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    panel = QWidget()
    form = module.Ui_Panel()
    form.setupUi(panel)
    expect_designer_edits(form.display)
