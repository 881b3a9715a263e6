// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Runs the Qt Quick tests tst_*.qml of this folder on a QGuiApplication: the
// display's QML module needs no Qt Widgets.
#include <QtQuickTest/quicktest.h>

QUICK_TEST_MAIN(quorvel)
