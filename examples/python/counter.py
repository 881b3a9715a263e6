# SPDX-FileCopyrightText: 2026 The Quorvel authors
# SPDX-License-Identifier: BSD-3-Clause

"""A display that counts up once a second."""

import sys

from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication

import Quorvel


def main():
    app = QApplication(sys.argv)

    display = Quorvel.TQuorvel()
    display.SetPolarityDisplay(Quorvel.TPolarityDisplay.pdNegative)
    display.SetLeadingZeroBlank(True)
    display.SetAsInteger(0)
    display.setWindowTitle("Counter")
    display.resize(240, 100)
    display.show()

    timer = QTimer()
    timer.timeout.connect(lambda: display.SetAsInteger(display.AsInteger() + 1))
    timer.start(1000)

    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
