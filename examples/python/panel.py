# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""Three displays driven by one slider: a count, a voltage and a hexadecimal word."""

import sys

from PyQt6.QtCore import Qt
from PyQt6.QtWidgets import QApplication, QGridLayout, QLabel, QSlider, QWidget

import Quorvel


class Panel(QWidget):
    def __init__(self, parent=None):
        super().__init__(parent)
        self.setWindowTitle("Panel")

        self.count = Quorvel.TQuorvel()
        self.count.SetPolarityDisplay(Quorvel.TPolarityDisplay.pdNegative)
        self.count.SetLeadingZeroBlank(True)

        # Hundredths of a volt through the integer writer, with the point fixed
        # two digits from the right: scaling a float such as 0.29 back up by
        # 100 falls just short and would show 0.28.
        self.volts = Quorvel.TQuorvel()
        self.volts.SetPolarityDisplay(Quorvel.TPolarityDisplay.pdNegative)
        self.volts.SetBrightColor(Quorvel.clYellow)
        self.volts.SetLeadingZeroBlank(True)
        self.volts.SetShowDecimal(True)
        self.volts.SetDecimalAt(2)

        self.hex = Quorvel.TQuorvel()
        self.hex.SetPolarityDisplay(Quorvel.TPolarityDisplay.pdNone)
        self.hex.SetSegShape(Quorvel.TSegmentShape.ssEdge)
        self.hex.SetSlant(8)

        self.slider = QSlider(Qt.Orientation.Horizontal)
        self.slider.setRange(0, 1000)

        layout = QGridLayout(self)
        layout.addWidget(QLabel("Count"), 0, 0)
        layout.addWidget(self.count, 0, 1)
        layout.addWidget(QLabel("Volts"), 1, 0)
        layout.addWidget(self.volts, 1, 1)
        layout.addWidget(QLabel("Hex"), 2, 0)
        layout.addWidget(self.hex, 2, 1)
        layout.addWidget(self.slider, 3, 0, 1, 2)
        layout.setColumnStretch(1, 1)

        self.slider.valueChanged.connect(self.count.SetAsInteger)
        self.slider.valueChanged.connect(self.volts.SetAsInteger)
        self.slider.valueChanged.connect(lambda value: self.hex.SetAsString(f"{value:04X}"))
        self.slider.setValue(500)
        self.resize(400, 360)


def main():
    app = QApplication(sys.argv)
    panel = Panel()
    panel.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
