// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

// quorvel-facegen TEMPLATE OUTPUT: writes TEMPLATE to OUTPUT with each @KEY@
// marker line replaced by the face declarations of KEY. OUTPUT is left alone
// when it would not change, so that nothing that includes it is rebuilt.

#include "FaceDeclarations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

QByteArray ReadAll(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(std::string("cannot read ") + path);
    return file.readAll();
}

void WriteIfChanged(const char *path, const QByteArray &text)
{
    QFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::ReadOnly) && file.readAll() == text)
        return;
    file.close();
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error(std::string("cannot write ") + path);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEMPLATE OUTPUT\n", argv[0]);
        return 2;
    }
    try {
        WriteIfChanged(argv[2], Quorvel::ExpandTemplate(ReadAll(argv[1])));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], error.what());
        return 1;
    }
    return 0;
}
