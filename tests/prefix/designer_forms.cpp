// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// Loads a form holding the display the way Qt Designer finds its widgets:
// from the designer/ folder of each of Qt's plugin paths. Exits 0 when the
// form's display is the plugin's widget, with a one-line reason otherwise.

#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: designer_forms <form.ui>\n");
        return 2;
    }
    QUiLoader loader;
    if (!loader.availableWidgets().contains(QStringLiteral("Quorvel::TQuorvel"))) {
        std::fprintf(stderr, "no plugin offers Quorvel::TQuorvel in %s\n",
            qPrintable(loader.pluginPaths().join(QLatin1Char(':'))));
        return 1;
    }
    QFile form(QString::fromLocal8Bit(argv[1]));
    if (!form.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(form.errorString()));
        return 1;
    }
    const std::unique_ptr<QWidget> panel(loader.load(&form));
    const QWidget *display = panel ? panel->findChild<QWidget *>(QStringLiteral("display")) : nullptr;
    if (!display || !display->inherits("Quorvel::TQuorvel")) {
        std::fprintf(stderr, "the form's display is not the plugin's widget: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    std::printf("%s\n", display->metaObject()->className());
    return 0;
}
