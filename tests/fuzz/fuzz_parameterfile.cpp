// Fuzz target of the parameter file: the input is a file that the reader
// takes every section's elements from, and that every view and dialog with
// a section then loads as the main window's "load" hands it to them. What
// the reader gives back for a file it accepts must be what a plain reader of
// the whole input finds: a root "Config" in any letter case, its children of
// the names asked, in file order, each with its attribute names in order and
// their values (the first and last few). The form that keeps what stands before an error gives the
// same count when there is none, and nothing for a file refused whole.
#include "amplificationdialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "fuzzsupport.h"
#include "outputconfiguration.h"
#include "parameterfilereader.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa2340_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"

#include <QStringList>
#include <QXmlStreamReader>


namespace {

QString fileName;
constexpr int CheckedAttributes = 16;   // at each end of an element

// Every section reader, as the main window's load calls them (no sensor
// behind them). Made once: the window, too, loads file after file into the
// same views and dialogs.
struct Readers {
    DetectionConfiguration detection{nullptr};
    OutputConfiguration outputs{nullptr};
    CorrectionDialog correction{nullptr};
    amplificationDialog amplification{nullptr};
    Pexa2310_outputConfiguration output2310{nullptr, 1, false};
    Pexa2340_outputConfiguration output2340{nullptr, 2, false};
    Pexa8630_outputConfiguration output8630{nullptr, 3, false};
    Pexa8680_outputConfiguration output8680{nullptr, 1, false};

    void load(const QString &name)
    {
        output2310.loadParameterFile(name);
        output2340.loadParameterFile(name);
        output8630.loadParameterFile(name);
        output8680.loadParameterFile(name);
        outputs.loadParameterFile(name);
        correction.loadParameterFile(name);
        amplification.loadParameterFile(name);
        detection.loadConfigurationFile(name);
    }
};
Readers *readers = nullptr;

// The sections as their readers ask for them, and two that every file has.
const QList<QStringList> &sections()
{
    static const QList<QStringList> names{
        {QStringLiteral("Detection")},
        {QStringLiteral("Output_Configuration")},
        {QStringLiteral("Correction_Elevation")},
        {QStringLiteral("zDAmplification"), QStringLiteral("Amplification")},
        {QStringLiteral("Targetfilter")},
        {QStringLiteral("ProductInformation"), QStringLiteral("Config")},
    };
    return names;
}

// The root's children with their attributes, by a plain reader of the whole
// input: what the bounded reader must give back for a file it accepts.
struct Child {
    QString name;
    QXmlStreamAttributes attributes;
};

QList<Child> plainChildren(const QByteArray &input)
{
    QList<Child> children;
    QXmlStreamReader xml(input);
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth == 1) {
            // "Config" in any letter case, without prefix or namespace.
            if (!xml.namespaceUri().isEmpty()
                || xml.qualifiedName().compare(QLatin1String("Config"), Qt::CaseInsensitive) != 0)
                fuzzsupport::fail(QStringLiteral("the reader accepted the root \"%1\"").arg(xml.qualifiedName()));
        } else if (token == QXmlStreamReader::StartElement && depth == 2) {
            children.append({xml.qualifiedName().toString(), xml.attributes()});
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (xml.hasError())
        fuzzsupport::fail(QStringLiteral("the reader accepted a file that a plain reader refuses: %1").arg(xml.errorString()));
    return children;
}

void checkElements(const QStringList &names, const QList<ParameterElement> &elements, const QList<Child> &children)
{
    int at = 0;
    for (const Child &child : children) {
        if (!names.contains(child.name))
            continue;
        if (at >= elements.size())
            fuzzsupport::fail(QStringLiteral("element %1 \"%2\" is missing").arg(at).arg(child.name));
        const ParameterElement &e = elements.at(at++);
        if (e.name != child.name)
            fuzzsupport::fail(QStringLiteral("element %1 is \"%2\", not \"%3\"").arg(at - 1).arg(e.name, child.name));
        QStringList names;
        for (const QXmlStreamAttribute &a : child.attributes)
            names << a.qualifiedName().toString();
        if (e.attributes.names() != names)
            fuzzsupport::fail(QStringLiteral("the attributes of \"%1\" are %2, not %3")
                                  .arg(e.name, e.attributes.names().join(QLatin1Char(' ')), names.join(QLatin1Char(' '))));
        // The values of the first and last attributes: a lookup scans them
        // all, and an element may have tens of thousands.
        const int count = child.attributes.size();
        for (int i = 0; i < count; ++i) {
            if (i == CheckedAttributes && count > 2 * CheckedAttributes)
                i = count - CheckedAttributes;
            const QXmlStreamAttribute &a = child.attributes.at(i);
            const QString name = a.qualifiedName().toString();
            if (!e.attributes.hasAttribute(name) || e.attributes.value(name) != a.value())
                fuzzsupport::fail(QStringLiteral("attribute \"%1\" of \"%2\" is \"%3\", not \"%4\"")
                                      .arg(name, e.name, e.attributes.value(name).toString(), a.value().toString()));
        }
    }
    if (at != elements.size())
        fuzzsupport::fail(QStringLiteral("%1 elements more than the file has").arg(elements.size() - at));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsupport::initialise(argc, argv, fuzzsupport::Application::Widgets);
    fileName = fuzzsupport::scratchFile(QStringLiteral("input.vpf"));
    readers = new Readers;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::writeInput(fileName, data, size);

    QList<Child> children;
    bool parsed = false;
    for (const QStringList &names : sections()) {
        QList<ParameterElement> elements;
        if (readParameterElements(fileName, names, &elements)) {
            if (!parsed) {
                children = plainChildren(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
                parsed = true;
            }
            checkElements(names, elements, children);
        } else if (!elements.isEmpty()) {
            fuzzsupport::fail(QStringLiteral("a refused file gave %1 elements").arg(elements.size()));
        }
        // The form that keeps what stands before an error: the same when
        // there is none, nothing when the file is refused whole.
        const ParameterFileRead read = readParameterElements(fileName, names, Qt::CaseInsensitive);
        if (read.error == ParameterFileRead::NoError) {
            if (!parsed) {
                children = plainChildren(QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)));
                parsed = true;
            }
            QList<Child> asked;
            for (const Child &c : children)
                if (names.contains(c.name, Qt::CaseInsensitive))
                    asked.append(c);
            if (read.elements.size() != asked.size())
                fuzzsupport::fail(QStringLiteral("%1 elements read, %2 in the file").arg(read.elements.size()).arg(asked.size()));
        } else if ((read.error == ParameterFileRead::Unreadable || read.error == ParameterFileRead::Refused)
                   && !read.elements.isEmpty()) {
            fuzzsupport::fail(QStringLiteral("a file refused whole gave %1 elements").arg(read.elements.size()));
        }
        for (const ParameterElement &e : read.elements) {
            e.attributes.names();
            if (!names.contains(e.name))
                fuzzsupport::fail(QStringLiteral("an element \"%1\" that was not asked for").arg(e.name));
        }
    }

    readers->load(fileName);
    return 0;
}
