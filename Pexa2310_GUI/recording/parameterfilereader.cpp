/*
 * Reads chosen children of a parameter file's root in a single pass and hands them out as elements
 * that no longer depend on the XML reader. The pass appends the attributes to one text and notes
 * offsets into it; afterwards each element gets that shared text with its own range, which the
 * attribute lookups scan. Errors travel as a kind with text and position. One overload passes on
 * what stood before an error, the other turns an error into an empty list and false.
 */
#include "parameterfilereader.h"

#include "boundedxmlreader.h"
#include "recordinglog.h"

#include <QVector>

#include <new>

// Fills the attributes of an element found (they are read-only outside).
struct ParameterAttributesAccess {
    static void set(ParameterAttributes *a, const QString &text, int begin, int end)
    {
        a->m_text = text;   // shared, not copied
        a->m_begin = begin;
        a->m_end = end;
    }
};

namespace {

// Bytes of file one XML token may take; the writers' elements are far smaller.
constexpr qint64 maxToken = 64 * 1024;

// Offsets rather than pointers or references, because the text keeps growing, and may move, until
// the pass is over.
struct Found {
    int name;   // index into the names asked for
    int begin;
    int end;
};

// How far one pass over the file came. What was found before an error is
// kept in text and found; the callers decide what to do with it.
struct Pass {
    ParameterFileRead::Error error = ParameterFileRead::NoError;
    QString errorText;
    qint64 line = 0;
    qint64 column = 0;
    bool hasDate = false;
    bool hasVersion = false;
    QString date;
    QString version;
};

// Walks the tokens with a depth counter: the root is checked at depth 1, wanted elements are taken
// at depth 2, anything deeper is only counted. The loop ends at the first error, whether set here
// or met by the XML reader.
Pass readSection(const QString &fileName, const QStringList &names, Qt::CaseSensitivity nameCase, QString *text,
                 QVector<Found> *found)
{
    Pass pass;
    BoundedXmlReader input(maxToken);
    if (!input.open(fileName, QIODevice::ReadOnly, &pass.errorText)) {
        pass.error = ParameterFileRead::Unreadable;
        return pass;
    }
    QXmlStreamReader &xml = input.xml();
    int depth = 0;
    while (pass.error == ParameterFileRead::NoError && !xml.atEnd()) {
        switch (input.readNext()) {
        case QXmlStreamReader::DTD:
            pass.error = ParameterFileRead::Refused;
            pass.errorText = QStringLiteral("a document type is not accepted");
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth == 1) {
                // "Config" in any letter case, as the older files wrote it;
                // never a prefixed or namespaced root.
                if (!xml.namespaceUri().isEmpty()
                    || xml.qualifiedName().compare(QLatin1String("Config"), Qt::CaseInsensitive) != 0) {
                    pass.error = ParameterFileRead::Refused;
                    pass.errorText = QStringLiteral("the root is not \"Config\"");
                    break;
                }
                const QXmlStreamAttributes root = xml.attributes();
                // Presence is kept apart from the text, since a missing attribute and an empty one
                // both give an empty string.
                pass.hasDate = root.hasAttribute(QStringLiteral("date"));
                pass.hasVersion = root.hasAttribute(QStringLiteral("Version"));
                pass.date = root.value(QStringLiteral("date")).toString();
                pass.version = root.value(QStringLiteral("Version")).toString();
                break;
            }
            if (depth != 2)
                break;
            int name = -1;
            // The first match in names wins. The element is later reported in the spelling of
            // names, so with a case-insensitive compare the file's own spelling is not passed on.
            for (int i = 0; i < names.size() && name < 0; ++i)
                if (xml.qualifiedName().compare(names.at(i), nameCase) == 0)
                    name = i;
            if (name < 0)
                break;
            const int begin = text->size();
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                // XML allows no U+0000, but the stream reader lets it through
                // in names and values; it would break the separators below.
                if (a.qualifiedName().contains(QChar(0)) || a.value().contains(QChar(0))) {
                    pass.error = ParameterFileRead::Malformed;
                    pass.errorText = QStringLiteral("an attribute holds the character U+0000");
                    // Leaves only the attribute loop; the check after it sees the error and drops
                    // the element.
                    break;
                }
                text->append(a.qualifiedName());
                text->append(QChar(0));
                text->append(a.value());
                text->append(QChar(0));
            }
            // An element counts whole or not at all: on an error the attributes already appended
            // are cut off again, so the text holds nothing that no range covers.
            if (pass.error == ParameterFileRead::NoError)
                found->append({name, begin, text->size()});
            else
                text->truncate(begin);
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (pass.error == ParameterFileRead::NoError && xml.hasError()) {
        // A token past the bound also looks like an early end to the XML reader, because the feed
        // just stops. BoundedXmlReader then gives its own text, so differing texts mean Malformed,
        // as they do after a failed read from the file.
        const bool cutOff = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                            && input.errorString() == xml.errorString();   // not a token past the bound
        pass.error = cutOff ? ParameterFileRead::CutOff : ParameterFileRead::Malformed;
        pass.errorText = input.errorString();
    } else if (pass.error == ParameterFileRead::NoError && depth != 0) {
        pass.error = ParameterFileRead::CutOff;
        pass.errorText = QStringLiteral("the document is incomplete");
    }
    pass.line = xml.lineNumber();
    pass.column = xml.columnNumber();
    return pass;
}

// One read, the elements found before any error included.
ParameterFileRead readAll(const QString &fileName, const QStringList &names, Qt::CaseSensitivity nameCase)
{
    ParameterFileRead read;
    try {
        QString text;
        QVector<Found> found;
        const Pass pass = readSection(fileName, names, nameCase, &text, &found);
        read.error = pass.error;
        read.errorText = pass.errorText;
        read.line = pass.line;
        read.column = pass.column;
        // Malformed and CutOff go on from here, with the elements completed before the error.
        if (pass.error == ParameterFileRead::Unreadable || pass.error == ParameterFileRead::Refused)
            return read;   // nothing of a file refused whole
        read.hasDate = pass.hasDate;
        read.hasVersion = pass.hasVersion;
        read.date = pass.date;
        read.version = pass.version;
        // Has to happen before the elements share the text; trimming a shared string would make a
        // separate copy.
        text.squeeze();
        read.elements.reserve(found.size());
        for (const Found &f : found) {
            ParameterElement element{names.at(f.name), {}};
            ParameterAttributesAccess::set(&element.attributes, text, f.begin, f.end);
            read.elements.append(element);
        }
    } catch (const std::bad_alloc &) {
        // Starts again from an empty result, so that no half-built list goes out with the error.
        read = ParameterFileRead();
        read.error = ParameterFileRead::Refused;
        read.errorText = QStringLiteral("out of memory");
    }
    return read;
}

} // namespace

bool ParameterAttributes::hasAttribute(const QString &qualifiedName) const
{
    // An attribute with an empty value still counts as present: its reference is empty but not
    // null.
    return !value(qualifiedName).isNull();
}

// The reference points into this object's own text, so it must not outlive the object or a change
// to it.
QStringRef ParameterAttributes::value(const QString &qualifiedName) const
{
    // Steps from pair to pair. With a="1" and bc="23" from offset 0, the first name ends at 1 and
    // its value at 3; the second pair starts at 4, its name ends at 6 and its value at 9, and 10
    // is m_end. An empty range skips the loop.
    for (int at = m_begin; at < m_end;) {
        const int nameEnd = m_text.indexOf(QChar(0), at);
        const int valueEnd = m_text.indexOf(QChar(0), nameEnd + 1);
        if (QStringRef(&m_text, at, nameEnd - at) == qualifiedName)
            return QStringRef(&m_text, nameEnd + 1, valueEnd - nameEnd - 1);
        at = valueEnd + 1;
    }
    return QStringRef();
}

QStringList ParameterAttributes::names() const
{
    QStringList out;
    for (int at = m_begin; at < m_end;) {
        const int nameEnd = m_text.indexOf(QChar(0), at);
        const int valueEnd = m_text.indexOf(QChar(0), nameEnd + 1);
        // A copy, so the list stays valid without this object.
        out.append(m_text.mid(at, nameEnd - at));
        at = valueEnd + 1;
    }
    return out;
}

// All or nothing: the list is emptied first and filled only after a read without error, so
// elements found before an error are dropped here.
bool readParameterElements(const QString &fileName, const QStringList &names, QList<ParameterElement> *elements)
{
    elements->clear();
    const QString section = names.join(QLatin1Char('/'));
    const ParameterFileRead read = readParameterElements(fileName, names, Qt::CaseSensitive);
    if (read.error != ParameterFileRead::NoError) {
        qCWarning(lcRecording).noquote() << "parameter file" << fileName << ": section" << section
                                         << "not read:" << read.errorText;
        return false;
    }
    qCDebug(lcRecording).noquote() << "parameter file" << fileName << ": section" << section << "read,"
                                   << read.elements.size() << "elements";
    *elements = read.elements;
    return true;
}

ParameterFileRead readParameterElements(const QString &fileName, const QStringList &names,
                                        Qt::CaseSensitivity nameCase)
{
    return readAll(fileName, names, nameCase);
}

// Searches from the back and passes over elements whose attribute is missing or no integer: with
// "5" and then "x" the result is 5. When nothing fits, value is left as it was.
bool lastIntAttribute(const QList<ParameterElement> &elements, const QString &attribute, int *value)
{
    for (int i = elements.size() - 1; i >= 0; --i) {
        const ParameterAttributes &a = elements.at(i).attributes;
        if (!a.hasAttribute(attribute))
            continue;
        bool ok = false;
        const int v = a.value(attribute).toInt(&ok);
        if (ok) {
            *value = v;
            return true;
        }
    }
    return false;
}
