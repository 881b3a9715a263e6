// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TEXTSPINBOX_H
#define TEXTSPINBOX_H

#include <QSpinBox>

// A spin box that reports every change of its text once, and whose limits
// can change under a text without rewriting it.
//
// QSpinBox's own textChanged misses a text that is no number yet (an empty
// box, a lone minus sign) and repeats an unchanged text on Enter; its line
// edit misses the steps of the arrow buttons and keys. Watching both and
// passing over the echo gives one report per change.
class TTextSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit TTextSpinBox(QWidget *parent = nullptr);

    // New limits leave the text as it is, even beyond them: only the arrows
    // and the user's next edit keep to the limits.
    void SetRangeKeepingText(int minimum, int maximum);

Q_SIGNALS:
    void TextChange();

private:
    void BoxTextChanged();
    void EditTextChanged();
    void Report(const QString &text);

    QString m_reported;
    // A typed number is reported by the box from within the line edit's own
    // report, which then must not report it again.
    bool m_echoPending = false;
    QString m_echo;
};

#endif // TEXTSPINBOX_H
