// SPDX-FileCopyrightText: 2026 The Quorvel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "FaceDeclarations.h"

#include "QuorvelProperties.h"

#include <Quorvel/QuorvelTypes.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace Quorvel {

namespace {

using TBlock = QByteArrayList;
using TLines = std::function<void(const TPropertyDescription &, TBlock &)>;

// Wider than this, a line breaks; declarations and comments alike.
constexpr int LineWidth = 110;
constexpr int CommentWidth = 76;

// Enumerations Python code computes with, as ints.
const QByteArrayList PythonIntEnums { "TSegmentIndex" };

QByteArray Capitalised(QByteArray name)
{
    name[0] = char(QChar::toUpper(uchar(name[0])));
    return name;
}

QByteArray SetterName(const TPropertyDescription &p) { return "Set" + QByteArray(p.Name); }
QByteArray QmlSetterName(const TPropertyDescription &p) { return "set" + Capitalised(p.QmlName); }

// The enumerations of the namespace, in declaration order.
QList<QMetaEnum> Enumerations()
{
    QList<QMetaEnum> enumerations;
    const QMetaObject &meta = Quorvel::staticMetaObject;
    for (int i = meta.enumeratorOffset(); i < meta.enumeratorCount(); ++i)
        enumerations.append(meta.enumerator(i));
    return enumerations;
}

// TSegmentShape is SegmentShape in QML, and its member ssEdge SsEdge: QML
// reads only capitalised names as members.
QByteArray QmlEnumName(const QMetaEnum &names) { return QByteArray(names.enumName()).mid(1); }

// ---- The widget --------------------------------------------------------------

QByteArray MetaType(const TPropertyDescription &p)
{
    switch (p.Kind) {
    case TValueKind::Boolean:
        return "bool";
    case TValueKind::Integer:
        return "int";
    case TValueKind::Int64:
        return "qint64";
    case TValueKind::Double:
        return "double";
    case TValueKind::Text:
        return "QString";
    case TValueKind::Color:
        return "QColor";
    case TValueKind::Enumeration:
        break;
    }
    return p.GetterType;
}

// A value of type as a parameter: classes by reference.
QByteArray ParameterType(const QByteArray &type)
{
    return type == "QString" || type == "QColor" ? "const " + type + " &" : type;
}

// Signals carry what the getter gives, widened as the property system
// widens it; moc needs the namespace on their types.
QByteArray SignalType(const TPropertyDescription &p)
{
    return ParameterType(p.Kind == TValueKind::Color ? QByteArray(p.GetterType) : MetaType(p));
}

// The property system reads a colour as the QColor it stands for in the
// display's palette, and writes every property through a writer that reports
// a refused value instead of throwing it.
QByteArray MetaReaderName(const TPropertyDescription &p)
{
    return p.Kind == TValueKind::Color ? "Read" + QByteArray(p.Name) : QByteArray(p.Name);
}
QByteArray MetaWriterName(const TPropertyDescription &p) { return "Write" + QByteArray(p.Name); }

QByteArray MetaParameterType(const TPropertyDescription &p) { return ParameterType(MetaType(p)); }

void WidgetProperty(const TPropertyDescription &p, TBlock &block)
{
    QByteArray line = "Q_PROPERTY(" + MetaType(p) + ' ' + p.Name + " READ " + MetaReaderName(p);
    if (p.Writable())
        line += " WRITE " + MetaWriterName(p);
    if (p.Notifies())
        line += " NOTIFY " + QByteArray(p.Name) + "Changed";
    block.append(line + ')');
}

void WidgetGetter(const TPropertyDescription &p, TBlock &block)
{
    block += DocComment(p.Doc, CommentWidth);
    block.append(QByteArray(p.GetterType) + ' ' + p.Name + "() const;");
}

void WidgetSetter(const TPropertyDescription &p, TBlock &block)
{
    if (!p.Writable())
        return;
    block.append("/*! \\copydoc " + QByteArray(p.Name) + "() */");
    block.append("void " + SetterName(p) + '(' + p.SetterType + " value);");
}

void WidgetSignal(const TPropertyDescription &p, TBlock &block)
{
    if (!p.Notifies())
        return;
    block.append("/*! \\brief Emitted once whenever " + QByteArray(p.Name) + "() changes, with its new \\a value. */");
    block.append("void " + QByteArray(p.Name) + "Changed(" + SignalType(p) + " value);");
}

void WidgetMetaAccessors(const TPropertyDescription &p, TBlock &block)
{
    if (p.Kind == TValueKind::Color)
        block.append(MetaType(p) + ' ' + MetaReaderName(p) + "() const;");
    if (p.Writable())
        block.append("void " + MetaWriterName(p) + '(' + MetaParameterType(p) + " value);");
}

// The parameter types of the slots of a setter's name, which the private
// class gives the meta-object. A colour's slot takes a QColor too, so that
// QColor signals, Python's among them, connect to it.
QByteArrayList SlotParameterTypes(const TPropertyDescription &p)
{
    if (!p.Writable())
        return {};
    if (p.Kind == TValueKind::Color)
        return { p.SetterType, MetaParameterType(p) };
    return { p.SetterType };
}

void WidgetPrivateSlot(const TPropertyDescription &p, TBlock &block)
{
    for (const QByteArray &type : SlotParameterTypes(p))
        block.append("Q_PRIVATE_SLOT(m_d, void " + SetterName(p) + '(' + type + " value))");
}

void WidgetSlotDeclaration(const TPropertyDescription &p, TBlock &block)
{
    for (const QByteArray &type : SlotParameterTypes(p))
        block.append("void " + SetterName(p) + '(' + type + " value);");
}

void WidgetDefinition(const TPropertyDescription &p, TBlock &block)
{
    block.append(
        QByteArray(p.GetterType) + " TQuorvel::" + p.Name + "() const { return m_d->engine." + p.Name + "(); }");
    if (p.Writable()) {
        // Called by a signal, through a connection to the member function,
        // the setter must not throw into the signal's emitter either.
        block.append("void TQuorvel::" + SetterName(p) + '(' + p.SetterType + " value)");
        block.append("{");
        block.append("    if (sender())");
        block.append("        m_d->" + SetterName(p) + "(value);");
        block.append("    else");
        block.append("        m_d->engine." + SetterName(p) + "(value);");
        block.append("}");
        for (const QByteArray &type : SlotParameterTypes(p))
            block.append("void TQuorvelPrivate::" + SetterName(p) + '(' + type + " value) { WriteProperty(TProperty::"
                + p.Name + ", QVariant::fromValue(value)); }");
    }
    if (p.Kind == TValueKind::Color)
        block.append("QColor TQuorvel::" + MetaReaderName(p) + "() const { return m_d->engine." + p.Name
            + "().ToQColor(palette()); }");
    if (p.Writable())
        block.append("void TQuorvel::" + MetaWriterName(p) + '(' + MetaParameterType(p)
            + " value) { m_d->WriteMetaProperty(TakeWriteResult(), TProperty::" + p.Name
            + ", QVariant::fromValue(value)); }");
}

// ---- The Qt Quick item -------------------------------------------------------

// QML on Qt 6.4 takes no 64-bit integers: it writes them as its numbers.
QByteArray QmlType(const TPropertyDescription &p)
{
    if (p.Kind == TValueKind::Enumeration)
        return QmlEnumName(p.Names);
    if (p.Kind == TValueKind::Int64)
        return "double";
    return MetaType(p);
}

QByteArray QmlParameterType(const TPropertyDescription &p) { return ParameterType(QmlType(p)); }

void QuickProperty(const TPropertyDescription &p, TBlock &block)
{
    QByteArray line = "Q_PROPERTY(" + QmlType(p) + ' ' + p.QmlName + " READ " + p.QmlName;
    if (p.Writable())
        line += " WRITE " + QmlSetterName(p);
    if (p.Notifies())
        line += " NOTIFY " + QByteArray(p.QmlName) + "Changed";
    block.append(line + " FINAL)");
}

void QuickAccessors(const TPropertyDescription &p, TBlock &block)
{
    block.append(QmlType(p) + ' ' + p.QmlName + "() const;");
    if (p.Writable())
        block.append("void " + QmlSetterName(p) + '(' + QmlParameterType(p) + " value);");
}

void QuickSignal(const TPropertyDescription &p, TBlock &block)
{
    if (p.Notifies())
        block.append("void " + QByteArray(p.QmlName) + "Changed();");
}

void QuickDefinition(const TPropertyDescription &p, TBlock &block)
{
    const QByteArray read = "m_engine." + QByteArray(p.Name) + "()";
    QByteArray value = read;
    if (p.Kind == TValueKind::Enumeration)
        value = QmlType(p) + '(' + read + ')';
    else if (p.Kind == TValueKind::Color)
        value = read + ".ToQColor(Palette())";
    else if (p.Kind == TValueKind::Int64)
        value = "double(" + read + ')';
    const QByteArray type = p.Kind == TValueKind::Enumeration ? "TQuorvelQuickItem::" + QmlType(p) : QmlType(p);
    block.append(type + " TQuorvelQuickItem::" + p.QmlName + "() const { return " + value + "; }");
    if (!p.Writable())
        return;
    const QByteArray written = p.Kind == TValueKind::Enumeration ? "int(value)" : "QVariant::fromValue(value)";
    block.append("void TQuorvelQuickItem::" + QmlSetterName(p) + '(' + QmlParameterType(p)
        + " value) { Write(TProperty::" + p.Name + ", " + written + "); }");
}

void QuickEnums(TBlock &block)
{
    for (const QMetaEnum &names : Enumerations()) {
        // A fixed type, so that a number naming no member, which QML may
        // write, is still a value of the type.
        QByteArray line = "enum " + QmlEnumName(names) + " : int { ";
        for (int i = 0; i < names.keyCount(); ++i)
            line += (i ? ", " : "") + Capitalised(names.key(i)) + " = Quorvel::" + names.key(i);
        block.append(line + " };");
        block.append("Q_ENUM(" + QmlEnumName(names) + ')');
    }
}

// A QML declaration of each writable property with a value it takes, for
// qmllint and the tests.
void QmlEveryProperty(const TPropertyDescription &p, TBlock &block)
{
    if (!p.Writable())
        return;
    QByteArray value;
    switch (p.Kind) {
    case TValueKind::Boolean:
        value = "true";
        break;
    case TValueKind::Integer:
        value = QByteArray::number(p.Range.Beyond == TBeyondRange::Stored ? 7 : p.Range.Least);
        break;
    case TValueKind::Int64:
        value = "42";
        break;
    case TValueKind::Double:
        value = "1.5";
        break;
    case TValueKind::Text:
        value = "\"12\"";
        break;
    case TValueKind::Color:
        value = "\"#30ff60\"";
        break;
    case TValueKind::Enumeration:
        value = "QuorvelDisplay." + Capitalised(p.Names.key(p.Names.keyCount() - 1));
        break;
    }
    block.append(QByteArray(p.QmlName) + ": " + value);
}

// ---- The Python module -------------------------------------------------------

// Python's help() gives the C++ reference's words, after the signature.
void SipDocstring(const TPropertyDescription &p, TBlock &block)
{
    block.append("%Docstring");
    block += WrappedDoc(p.Doc, CommentWidth);
    block.append("%End");
}

void SipGetter(const TPropertyDescription &p, TBlock &block)
{
    block.append(QByteArray(p.GetterType) + ' ' + p.Name + "() const;");
    SipDocstring(p, block);
}

void SipSetter(const TPropertyDescription &p, TBlock &block)
{
    if (!p.Writable())
        return;
    block.append("void " + SetterName(p) + '(' + QByteArray(p.SetterType) + " value);");
    SipDocstring(p, block);
}

void SipSignal(const TPropertyDescription &p, TBlock &block)
{
    if (p.Notifies())
        block.append("void " + QByteArray(p.Name) + "Changed(" + SignalType(p) + " value);");
}

// The value type of the setter's parameter.
QByteArray ValueType(const TPropertyDescription &p)
{
    const QByteArray type = p.SetterType;
    return type.startsWith("const ") ? type.mid(6).chopped(2) : type;
}

// setProperty and the constructor's keywords write through the setter, which
// raises what it refuses; a property that ignores values beyond its range
// takes them through the property system, which tells what it ignores.
void SipPropertyWriter(const TPropertyDescription &p, TBlock &block)
{
    if (!p.Writable())
        return;
    const bool ignores = p.Range.Beyond == TBeyondRange::Ignored;
    const QByteArray write = ignores ? "display->QObject::setProperty(name, QVariant::fromValue(written));"
                                     : "display->" + SetterName(p) + "(written);";
    block.append("if (qstrcmp(name, \"" + QByteArray(p.Name) + "\") == 0)");
    block.append("    return Write<" + ValueType(p) + ">(value, name, [" + (ignores ? "display, name" : "display")
        + "](" + p.SetterType + " written) { " + write + " });");
}

void SipEnums(TBlock &block)
{
    for (const QMetaEnum &names : Enumerations()) {
        QByteArray head = "enum " + QByteArray(names.enumName());
        if (names.isFlag())
            head += " /BaseType=Flag/";
        else if (PythonIntEnums.contains(names.enumName()))
            head += " /BaseType=IntEnum/";
        block.append(head);
        block.append("{");
        for (int i = 0; i < names.keyCount(); ++i)
            block.append(QByteArray("    ") + names.key(i) + ',');
        block.append("};");
        if (names.isFlag())
            block.append("typedef QFlags<Quorvel::" + QByteArray(names.enumName()) + "> " + names.name() + ';');
        block.append(QByteArray());
    }
    if (!block.isEmpty())
        block.removeLast();
}

void SipEnumAliases(TBlock &block)
{
    for (const QMetaEnum &names : Enumerations())
        block.append(QByteArray(names.enumName()) + " = Quorvel." + names.enumName());
}

// ---- PyQt's uic ---------------------------------------------------------------

// The enumerations the display's properties take, once each.
QList<QMetaEnum> PropertyEnumerations()
{
    QList<QMetaEnum> enumerations;
    for (const TPropertyDescription &p : Properties()) {
        const bool listed = std::any_of(enumerations.cbegin(), enumerations.cend(),
            [&p](const QMetaEnum &names) { return qstrcmp(names.enumName(), p.Names.enumName()) == 0; });
        if (p.Kind == TValueKind::Enumeration && !listed)
            enumerations.append(p.Names);
    }
    return enumerations;
}

// uic looks up Quorvel.TQuorvel, as it spells the class of a form, and each
// enumeration as the scope of a value.
void PyuicClasses(TBlock &block)
{
    QByteArray line = "return \"Quorvel\", (\"Quorvel.TQuorvel\"";
    for (const QMetaEnum &names : PropertyEnumerations())
        line += ", \"Quorvel." + QByteArray(names.enumName()) + '"';
    block.append(line + ')');
}

// A form names a value as C++ does, Quorvel::ssEdge; uic needs its
// enumeration.
void PyuicEnumMap(TBlock &block)
{
    for (const QMetaEnum &names : PropertyEnumerations()) {
        for (int i = 0; i < names.keyCount(); ++i)
            block.append(QByteArray("'Quorvel::") + names.key(i) + "': 'Quorvel." + names.enumName()
                + "::" + names.key(i) + "',");
    }
}

// ---- The descriptions as data ----------------------------------------------

const char *KindName(TValueKind kind)
{
    static const char *const names[] = { "Boolean", "Integer", "Int64", "Double", "Text", "Color", "Enumeration" };
    return names[int(kind)];
}

const char *BeyondName(TBeyondRange beyond)
{
    static const char *const names[] = { "Stored", "Refused", "Ignored", "Folded", "Capped" };
    return names[int(beyond)];
}

QByteArray JsonString(const char *text)
{
    const QByteArray array = QJsonDocument(QJsonArray { QString::fromUtf8(text) }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// The descriptions as a JSON array, for tests in other languages.
void DescriptionsJson(TBlock &block)
{
    block.append("[");
    for (const TPropertyDescription &p : Properties()) {
        const QByteArray enumeration
            = p.Kind == TValueKind::Enumeration ? '"' + QByteArray(p.Names.enumName()) + '"' : "null";
        block.append(QByteArray("  {\"name\": \"") + p.Name + "\", \"qmlName\": \"" + p.QmlName + "\", \"kind\": \""
            + KindName(p.Kind) + "\", \"least\": " + QByteArray::number(p.Range.Least)
            + ", \"most\": " + QByteArray::number(p.Range.Most) + ", \"beyond\": \"" + BeyondName(p.Range.Beyond)
            + "\", \"writable\": " + (p.Writable() ? "true" : "false")
            + ", \"notifies\": " + (p.Notifies() ? "true" : "false") + ", \"manualLayout\": "
            + ((p.Flags & pfManualLayout) ? "true" : "false") + ", \"enumeration\": " + enumeration
            + ", \"doc\": " + JsonString(p.Doc) + "},");
    }
    block.last().chop(1);
    block.append("]");
}

// ---- Blocks ------------------------------------------------------------------

TBlock PerProperty(const TLines &lines)
{
    TBlock block;
    for (const TPropertyDescription &p : Properties())
        lines(p, block);
    return block;
}

TBlock Whole(void (*lines)(TBlock &))
{
    TBlock block;
    lines(block);
    return block;
}

const std::map<QByteArray, std::function<TBlock()>> &Blocks()
{
    static const std::map<QByteArray, std::function<TBlock()>> blocks {
        { "WIDGET_PROPERTIES", [] { return PerProperty(WidgetProperty); } },
        { "WIDGET_GETTERS", [] { return PerProperty(WidgetGetter); } },
        { "WIDGET_SETTERS", [] { return PerProperty(WidgetSetter); } },
        { "WIDGET_SIGNALS", [] { return PerProperty(WidgetSignal); } },
        { "WIDGET_META_ACCESSORS", [] { return PerProperty(WidgetMetaAccessors); } },
        { "WIDGET_PRIVATE_SLOTS", [] { return PerProperty(WidgetPrivateSlot); } },
        { "WIDGET_SLOT_DECLARATIONS", [] { return PerProperty(WidgetSlotDeclaration); } },
        { "WIDGET_DEFINITIONS", [] { return PerProperty(WidgetDefinition); } },
        { "QUICK_PROPERTIES", [] { return PerProperty(QuickProperty); } },
        { "QUICK_ENUMS", [] { return Whole(QuickEnums); } },
        { "QUICK_ACCESSORS", [] { return PerProperty(QuickAccessors); } },
        { "QUICK_SIGNALS", [] { return PerProperty(QuickSignal); } },
        { "QUICK_DEFINITIONS", [] { return PerProperty(QuickDefinition); } },
        { "QML_EVERY_PROPERTY", [] { return PerProperty(QmlEveryProperty); } },
        { "SIP_GETTERS", [] { return PerProperty(SipGetter); } },
        { "SIP_SETTERS", [] { return PerProperty(SipSetter); } },
        { "SIP_SIGNALS", [] { return PerProperty(SipSignal); } },
        { "SIP_ENUMS", [] { return Whole(SipEnums); } },
        { "SIP_PROPERTY_WRITERS", [] { return PerProperty(SipPropertyWriter); } },
        { "SIP_ENUM_ALIASES", [] { return Whole(SipEnumAliases); } },
        { "PYUIC_CLASSES", [] { return Whole(PyuicClasses); } },
        { "PYUIC_ENUM_MAP", [] { return Whole(PyuicEnumMap); } },
        { "PROPERTY_DESCRIPTIONS", [] { return Whole(DescriptionsJson); } },
    };
    return blocks;
}

// A declaration longer than a line, broken after its last comma that fits.
QByteArrayList Broken(const QByteArray &line, const QByteArray &indent)
{
    if (indent.size() + line.size() <= LineWidth || !line.endsWith(';'))
        return { indent + line };
    const qsizetype comma = line.lastIndexOf(", ", LineWidth - indent.size() - 1);
    if (comma < 0)
        return { indent + line };
    return QByteArrayList { indent + line.left(comma + 1) } + Broken(line.mid(comma + 2), indent + "    ");
}

} // namespace

std::optional<QByteArrayList> FaceBlock(const QByteArray &key)
{
    const auto found = Blocks().find(key);
    if (found == Blocks().end())
        return std::nullopt;
    return found->second();
}

QByteArray ExpandTemplate(const QByteArray &text)
{
    QByteArrayList out;
    for (const QByteArray &line : text.split('\n')) {
        const QByteArray content = line.trimmed();
        if (!(content.size() > 2 && content.startsWith('@') && content.endsWith('@'))) {
            out.append(line);
            continue;
        }
        const QByteArray key = content.mid(1, content.size() - 2);
        const std::optional<QByteArrayList> block = FaceBlock(key);
        if (!block)
            throw std::runtime_error("no block is made for the marker @" + key.toStdString() + "@");
        const QByteArray indent = line.left(line.indexOf('@'));
        for (const QByteArray &generated : *block)
            out += generated.isEmpty() ? QByteArrayList { QByteArray() } : Broken(generated, indent);
    }
    return out.join('\n');
}

QByteArrayList WrappedDoc(const char *doc, int width, const QByteArray &lead)
{
    const QByteArrayList paragraphs = QByteArray(doc).split('\n');
    QByteArrayList lines;
    bool first = true;
    for (const QByteArray &paragraph : paragraphs) {
        if (paragraph.isEmpty())
            continue;
        if (!first)
            lines.append(QByteArray());
        QByteArray line = first ? lead : QByteArray();
        for (const QByteArray &word : paragraph.split(' ')) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
                lines.append(line);
                line.clear();
            }
            line += (line.isEmpty() ? QByteArray() : QByteArray(" ")) + word;
        }
        lines.append(line);
        first = false;
    }
    return lines;
}

QByteArrayList DocComment(const char *doc, int width)
{
    // Four columns go to the comment's indent.
    const QByteArrayList lines = WrappedDoc(doc, width - 4, "\\brief");
    if (lines.size() == 1 && lines.first().size() + 7 <= width)
        return { "/*! " + lines.first() + " */" };
    QByteArrayList comment { "/*!" };
    for (const QByteArray &line : lines)
        comment.append(line.isEmpty() ? line : "    " + line);
    comment.append("*/");
    return comment;
}

} // namespace Quorvel
