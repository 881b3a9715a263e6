# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""Run by scripts/check-consumer with the PYTHONPATH the README gives, and by
scripts/build-packages on the unpacked package: the installed module imports,
draws, and, with the uic plugin installed beside it added as the README says,
builds a form made in Qt Designer."""

import os
import sys

from PyQt6.QtWidgets import QApplication
from PyQt6.uic import loadUi, objcreator

import Quorvel

form, version = sys.argv[1:3]
assert Quorvel.__version__ == version, Quorvel.__version__
app = QApplication([])
display = Quorvel.TQuorvel()
display.SetAsInteger(42)
assert display.AsInteger() == 42 and not display.grab().isNull()
module_dir = os.path.dirname(Quorvel.__file__)
objcreator.widgetPluginPath.append(os.path.join(module_dir, "PyQt6", "uic", "widget-plugins"))
panel = loadUi(form)
assert isinstance(panel.display, Quorvel.TQuorvel)
assert panel.display.SegShape() == Quorvel.TSegmentShape.ssEdge
print(Quorvel.__file__)
