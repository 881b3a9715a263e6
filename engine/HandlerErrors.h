// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef HANDLERERRORS_H
#define HANDLERERRORS_H

#include <QString>
#include <QtGlobal>

#include <exception>

namespace Quorvel {

// Keeps exceptions from a host's handlers out of Qt's event dispatch, which
// does not let them pass. A pass (one paint, one click) calls every handler
// through Call, which records an error and lets the pass go on; the
// outermost pass reports what was recorded once, with qWarning, when it ends.
class THandlerErrors
{
public:
    // Calls call, which runs the handler named by handler; false when it threw.
    template <typename Handler> bool Call(const char *handler, Handler &&call) noexcept
    {
        try {
            call();
            return true;
        } catch (const std::exception &error) {
            Record(handler, QString::fromUtf8(error.what()));
        } catch (...) {
            Record(handler, QStringLiteral("an exception of unknown type"));
        }
        return false;
    }

    void BeginPass() { ++m_depth; }

    // Reports the pass's errors when the outermost pass ends.
    void EndPass(const char *pass)
    {
        if (--m_depth > 0 || m_count == 0)
            return;
        if (m_count == 1)
            qWarning("Quorvel::TQuorvel: %s during a %s: %s", qPrintable(m_handler), pass, qPrintable(m_message));
        else
            qWarning("Quorvel::TQuorvel: %s during a %s: %s (and %d more handler errors in this %s)",
                qPrintable(m_handler), pass, qPrintable(m_message), m_count - 1, pass);
        m_count = 0;
    }

private:
    void Record(const char *handler, const QString &message)
    {
        if (m_count++ == 0) {
            m_handler = QString::fromLatin1(handler) + QStringLiteral(" failed");
            m_message = message;
        }
    }

    int m_depth = 0;
    int m_count = 0;
    QString m_handler;
    QString m_message;
};

// One pass over the handlers, from construction to destruction.
class THandlerPass
{
public:
    THandlerPass(THandlerErrors &errors, const char *name)
        : m_errors(errors)
        , m_name(name)
    {
        m_errors.BeginPass();
    }
    ~THandlerPass() { m_errors.EndPass(m_name); }
    THandlerPass(const THandlerPass &) = delete;
    THandlerPass &operator=(const THandlerPass &) = delete;

private:
    THandlerErrors &m_errors;
    const char *m_name;
};

} // namespace Quorvel

#endif // HANDLERERRORS_H
