// Reading back one section of a parameter file: each view and dialog that
// writes a section through the recorder's element writers takes its own
// elements again with readParameterElements.
#ifndef PARAMETERFILEREADER_H
#define PARAMETERFILEREADER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamAttributes>

struct ParameterElement {
    QString name;
    QXmlStreamAttributes attributes;
};

// The children of the root "Config" whose tag is one of names, with their
// attributes, in file order. False (the reason logged) when the file cannot
// be opened or parsed, carries a document type, or its root is not "Config";
// a file without such elements is read successfully and gives none.
bool readParameterElements(const QString &fileName, const QStringList &names, QList<ParameterElement> *elements);

// The integer value of attribute in the last of elements that carries it.
bool lastIntAttribute(const QList<ParameterElement> &elements, const QString &attribute, int *value);

// One read of a parameter file for the sections that apply what stands
// before an error (the views', dialogs' and engineering dialogs' sections):
// the root's date and Version, the root's children named as asked, in file
// order, and how the read ended. A file that breaks off or is not
// well-formed gives what was read before the error; one that is refused
// whole (unreadable, a document type, a root other than "Config") gives
// nothing but the error. Names and values are owned copies.
struct ParameterFileRead {
    enum Error {
        NoError,
        Unreadable,   // not opened
        Refused,      // a document type, or another root
        Malformed,    // not well-formed XML
        CutOff        // the document ends too early
    };
    Error error = NoError;
    QString errorText;       // the reason; the XML reader's text for Malformed and CutOff
    qint64 line = 0;         // where the XML reader stood at the error
    qint64 column = 0;
    bool hasDate = false;    // the root's attributes
    bool hasVersion = false;
    QString date;
    QString version;
    QList<ParameterElement> elements;   // element names as asked in names
};

// names are compared with nameCase; attribute names always exactly.
// Logs nothing: each section reports in its own way.
ParameterFileRead readParameterFile(const QString &fileName, const QStringList &names,
                                    Qt::CaseSensitivity nameCase = Qt::CaseSensitive);

#endif // PARAMETERFILEREADER_H
