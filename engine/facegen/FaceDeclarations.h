// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef FACEDECLARATIONS_H
#define FACEDECLARATIONS_H

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>

namespace Quorvel {

// The declarations and definitions that each face's class needs for the
// display's properties and enumerations, made from the property descriptions:
// the widget's and the Qt Quick item's for moc, the Python module's for sip.
// Each is a block of lines without indentation.
//
// Keys name the blocks, as the face's template marks where each goes:
//   WIDGET_PROPERTIES, WIDGET_GETTERS, WIDGET_SETTERS, WIDGET_SIGNALS,
//   WIDGET_META_ACCESSORS, WIDGET_PRIVATE_SLOTS, WIDGET_SLOT_DECLARATIONS,
//   WIDGET_DEFINITIONS, QUICK_PROPERTIES, QUICK_ENUMS, QUICK_ACCESSORS,
//   QUICK_SIGNALS, QUICK_DEFINITIONS, QML_EVERY_PROPERTY, SIP_GETTERS, SIP_SETTERS, SIP_SIGNALS,
//   SIP_ENUMS, SIP_ENUM_ALIASES, SIP_PROPERTY_WRITERS; PYUIC_CLASSES and
//   PYUIC_ENUM_MAP, for PyQt's uic; and PROPERTY_DESCRIPTIONS, the
//   descriptions as JSON for tests in other languages.
// Nothing for an unknown key.
std::optional<QByteArrayList> FaceBlock(const QByteArray &key);

// text with each line whose only content is @KEY@ replaced by the block of
// KEY, indented as the marker was. Throws std::runtime_error for a marker of
// an unknown key.
QByteArray ExpandTemplate(const QByteArray &text);

// A description's documentation wrapped to width, paragraphs apart by an
// empty line, the first line starting with lead.
QByteArrayList WrappedDoc(const char *doc, int width, const QByteArray &lead = QByteArray());

// A description's documentation as the lines of a /*! */ comment, its first
// paragraph the brief, wrapped to width.
QByteArrayList DocComment(const char *doc, int width);

} // namespace Quorvel

#endif // FACEDECLARATIONS_H
