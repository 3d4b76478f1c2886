#include "parameterfilereader.h"

#include "recordinglog.h"

#include <QFile>
#include <QXmlStreamReader>

bool readParameterElements(const QString &fileName, const QStringList &names, QList<ParameterElement> *elements)
{
    elements->clear();
    const QString section = names.join(QLatin1Char('/'));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRecording).noquote() << "parameter file" << fileName << ": section" << section
                                         << "not read:" << file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QList<ParameterElement> found;
    int depth = 0;
    QString problem;
    while (problem.isEmpty() && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            problem = QStringLiteral("a document type is not accepted");
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1 && xml.name() != QLatin1String("Config"))
                problem = QStringLiteral("the root is not \"Config\"");
            else if (depth == 2 && names.contains(xml.name().toString()))
                found.append({xml.name().toString(), xml.attributes()});
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (problem.isEmpty() && xml.hasError())
        problem = xml.errorString();
    if (problem.isEmpty() && depth != 0)
        problem = QStringLiteral("the document is incomplete");
    if (!problem.isEmpty()) {
        qCWarning(lcRecording).noquote() << "parameter file" << fileName << ": section" << section
                                         << "not read:" << problem;
        return false;
    }
    qCDebug(lcRecording).noquote() << "parameter file" << fileName << ": section" << section << "read,"
                                   << found.size() << "elements";
    *elements = found;
    return true;
}

bool lastIntAttribute(const QList<ParameterElement> &elements, const QString &attribute, int *value)
{
    for (int i = elements.size() - 1; i >= 0; --i) {
        const QXmlStreamAttributes &a = elements.at(i).attributes;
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
