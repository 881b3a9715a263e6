// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef DEMOAPPLICATION_H
#define DEMOAPPLICATION_H

#include <QApplication>
#include <QString>

#include <exception>

// Shows the text of an error raised by an event handler in a message box; the
// program then goes on with its next event.
void ShowHandlerError(const QString &text);

// Runs an event handler and reports any error it raises, so that no error
// unwinds through Qt's event dispatch. False when the handler raised one.
template <typename Handler> bool RunHandler(Handler &&handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        ShowHandlerError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowHandlerError(QStringLiteral("Unknown error"));
    }
    return false;
}

// The application object of the demo: an error that escapes an event of any
// widget is reported like one caught in a handler, and the event loop goes on.
class TDemoApplication : public QApplication
{
    Q_OBJECT

public:
    TDemoApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

#endif // DEMOAPPLICATION_H
