#include "parameterfilereader.h"

#include "recordinglog.h"

#include <QFile>
#include <QXmlStreamReader>

bool readParameterElements(const QString &fileName, const QStringList &names, QList<ParameterElement> *elements)
{
    elements->clear();
    const QString section = names.join(QLatin1Char('/'));
    const ParameterFileRead read = readParameterFile(fileName, names);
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

ParameterFileRead readParameterFile(const QString &fileName, const QStringList &names, Qt::CaseSensitivity nameCase)
{
    ParameterFileRead read;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = ParameterFileRead::Unreadable;
        read.errorText = file.errorString();
        return read;
    }
    QXmlStreamReader xml(&file);
    int depth = 0;
    while (read.error == ParameterFileRead::NoError && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            read.error = ParameterFileRead::Refused;
            read.errorText = QStringLiteral("a document type is not accepted");
            break;
        case QXmlStreamReader::StartElement: {
            ++depth;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (depth == 1 && xml.name() != QLatin1String("Config")) {
                read.error = ParameterFileRead::Refused;
                read.errorText = QStringLiteral("the root is not \"Config\"");
            } else if (depth == 1) {
                read.hasDate = attributes.hasAttribute(QStringLiteral("date"));
                read.hasVersion = attributes.hasAttribute(QStringLiteral("Version"));
                read.date = attributes.value(QStringLiteral("date")).toString();
                read.version = attributes.value(QStringLiteral("Version")).toString();
            } else if (depth == 2) {
                for (const QString &name : names) {
                    if (xml.name().compare(name, nameCase) == 0) {
                        read.elements.append({name, attributes});
                        break;
                    }
                }
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    if (read.error == ParameterFileRead::NoError && xml.hasError()) {
        read.error = xml.error() == QXmlStreamReader::PrematureEndOfDocumentError ? ParameterFileRead::CutOff
                                                                                  : ParameterFileRead::Malformed;
        read.errorText = xml.errorString();
    } else if (read.error == ParameterFileRead::NoError && depth != 0) {
        read.error = ParameterFileRead::CutOff;
        read.errorText = QStringLiteral("the document is incomplete");
    }
    read.line = xml.lineNumber();
    read.column = xml.columnNumber();
    if (read.error == ParameterFileRead::Refused) {   // nothing of a refused file
        read.elements.clear();
        read.hasDate = read.hasVersion = false;
        read.date.clear();
        read.version.clear();
    }
    return read;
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
