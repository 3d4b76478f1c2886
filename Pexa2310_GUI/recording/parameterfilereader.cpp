#include "parameterfilereader.h"

#include "boundedxmlreader.h"
#include "recordinglog.h"

#include <QVector>

#include <new>

namespace {

// Bytes of file one XML token may take; the writers' elements are far smaller.
constexpr qint64 maxToken = 64 * 1024;

struct Found {
    int name;   // index into the names asked for
    int begin;
    int end;
};

// Why the section could not be read; empty when it was.
QString readSection(const QString &fileName, const QStringList &names, QString *text, QVector<Found> *found)
{
    BoundedXmlReader input(maxToken);
    QString problem;
    if (!input.open(fileName, QIODevice::ReadOnly, &problem))
        return problem;
    QXmlStreamReader &xml = input.xml();
    int depth = 0;
    while (problem.isEmpty() && !xml.atEnd()) {
        switch (input.readNext()) {
        case QXmlStreamReader::DTD:
            problem = QStringLiteral("a document type is not accepted");
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth == 1 && xml.qualifiedName() != QLatin1String("Config")) {
                problem = QStringLiteral("the root is not \"Config\"");
                break;
            }
            const int name = depth == 2 ? names.indexOf(xml.qualifiedName().toString()) : -1;
            if (name < 0)
                break;
            const int begin = text->size();
            for (const QXmlStreamAttribute &a : xml.attributes()) {
                text->append(a.qualifiedName());
                text->append(QChar(0));
                text->append(a.value());
                text->append(QChar(0));
            }
            found->append({name, begin, text->size()});
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (problem.isEmpty() && xml.hasError())
        problem = input.errorString();
    if (problem.isEmpty() && depth != 0)
        problem = QStringLiteral("the document is incomplete");
    return problem;
}

} // namespace

bool ParameterAttributes::hasAttribute(const QString &qualifiedName) const
{
    return !value(qualifiedName).isNull();
}

QStringRef ParameterAttributes::value(const QString &qualifiedName) const
{
    for (int at = m_begin; at < m_end;) {
        const int nameEnd = m_text.indexOf(QChar(0), at);
        const int valueEnd = m_text.indexOf(QChar(0), nameEnd + 1);
        if (QStringRef(&m_text, at, nameEnd - at) == qualifiedName)
            return QStringRef(&m_text, nameEnd + 1, valueEnd - nameEnd - 1);
        at = valueEnd + 1;
    }
    return QStringRef();
}

bool readParameterElements(const QString &fileName, const QStringList &names, QList<ParameterElement> *elements)
{
    elements->clear();
    const QString section = names.join(QLatin1Char('/'));
    QString problem;
    QList<ParameterElement> result;
    try {
        QString text;
        QVector<Found> found;
        problem = readSection(fileName, names, &text, &found);
        if (problem.isEmpty()) {
            text.squeeze();
            result.reserve(found.size());
            for (const Found &f : found) {
                ParameterElement element{names.at(f.name), {}};
                element.attributes.m_text = text;   // shared, not copied
                element.attributes.m_begin = f.begin;
                element.attributes.m_end = f.end;
                result.append(element);
            }
        }
    } catch (const std::bad_alloc &) {
        problem = QStringLiteral("out of memory");
        result.clear();
    }
    if (!problem.isEmpty()) {
        qCWarning(lcRecording).noquote() << "parameter file" << fileName << ": section" << section
                                         << "not read:" << problem;
        return false;
    }
    qCDebug(lcRecording).noquote() << "parameter file" << fileName << ": section" << section << "read,"
                                   << result.size() << "elements";
    *elements = result;
    return true;
}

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
