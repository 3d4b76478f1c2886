// Reading back one section of a parameter file: each view and dialog that
// writes a section through the recorder's element writers takes its own
// elements again with readParameterElements.
#ifndef PARAMETERFILEREADER_H
#define PARAMETERFILEREADER_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringRef>

struct ParameterElement;

// The attributes of one element found, owned: the names and values of all
// elements of one read are copied into one text that they share, so that
// the result takes about twice the bytes of what it holds and keeps nothing
// of the reader alive.
class ParameterAttributes
{
public:
    bool hasAttribute(const QString &qualifiedName) const;
    // The value of the attribute; a null reference when there is none.
    QStringRef value(const QString &qualifiedName) const;
    // The attribute names, in the element's order.
    QStringList names() const;

private:
    friend struct ParameterAttributesAccess;
    QString m_text;   // "name\0value\0" for each attribute (a U+0000 in one is an error)
    int m_begin = 0;
    int m_end = 0;
};

struct ParameterElement {
    QString name;
    ParameterAttributes attributes;
};

// The children of the root "Config" whose tag is one of names, with their
// attributes, in file order. False (the reason logged) when the file is no
// regular file, cannot be opened or parsed, carries a document type, holds a
// token longer than 64 KB or the character U+0000 in an attribute of a
// section asked for, or its root is not "Config" (in any letter case, without
// prefix or namespace); a file
// without such elements is read successfully and gives none.
bool readParameterElements(const QString &fileName, const QStringList &names, QList<ParameterElement> *elements);

// The integer value of attribute in the last of elements that carries it.
bool lastIntAttribute(const QList<ParameterElement> &elements, const QString &attribute, int *value);

// The same read for the sections that apply what stands before an error
// (the views', the pin dialog's and the engineering dialogs' sections): the
// root's date and Version, the root's children named as asked (compared with
// nameCase; attribute names always exactly), in file order, and how the read
// ended. A file that breaks off or is not well-formed gives what was read
// before the error with its kind, text, line and column; one refused whole
// (no regular file, unreadable, a document type, a root other than "Config"
// in any letter case) gives nothing but the error. Logs nothing: each section reports
// in its own way.
struct ParameterFileRead {
    enum Error {
        NoError,
        Unreadable,   // not a regular file, or not opened
        Refused,      // a document type, another root, out of memory
        Malformed,    // not well-formed XML, or a token past the bound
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
    QList<ParameterElement> elements;   // element names as given in names
};

ParameterFileRead readParameterElements(const QString &fileName, const QStringList &names,
                                        Qt::CaseSensitivity nameCase);

#endif // PARAMETERFILEREADER_H
