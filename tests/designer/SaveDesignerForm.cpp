// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Saves, through Qt Designer's own form editor, a form with a display whose
// properties were edited as a person does in Designer: the build runs uic on
// it and compiles the result into the plugin's tests.

#include "DesignerSession.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QRect>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <plugin folder> <form.ui>\n", argv[0]);
        return 2;
    }
    TDesignerSession designer(QString::fromLocal8Bit(argv[1]));
    QWidget *display
        = designer.Place(QStringLiteral("Quorvel::TQuorvel"), QStringLiteral("display"), QRect(10, 10, 300, 80));
    if (!display) {
        std::fprintf(stderr, "Designer did not place the display: is the plugin in %s/designer?\n", argv[1]);
        return 1;
    }
    const std::pair<const char *, QVariant> edits[] = {
        { "DigitCount", 6 },
        { "SegShape", 1 }, // ssEdge, as the property editor's list gives it
        { "ShowColon", true },
        { "AALevel", 3 },
        { "GlowRadius", 5 },
        { "BrightColor", QColor(255, 255, 0) },
        { "BackColor", QColor(0, 0, 64) },
        { "AsString", QStringLiteral("12.34") },
    };
    for (const auto &[name, value] : edits) {
        if (!designer.Set(display, QLatin1String(name), value)) {
            std::fprintf(stderr, "Designer does not know the property %s\n", name);
            return 1;
        }
    }
    QFile form(QString::fromLocal8Bit(argv[2]));
    if (!form.open(QIODevice::WriteOnly) || form.write(designer.Contents().toUtf8()) < 0) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(form.errorString()));
        return 1;
    }
    return 0;
}
