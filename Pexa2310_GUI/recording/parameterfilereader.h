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

private:
    friend bool readParameterElements(const QString &, const QStringList &, QList<ParameterElement> *);
    QString m_text;   // "name\0value\0" for each attribute (XML text holds no U+0000)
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
// token longer than 64 KB, or its root is not exactly "Config"; a file
// without such elements is read successfully and gives none.
bool readParameterElements(const QString &fileName, const QStringList &names, QList<ParameterElement> *elements);

// The integer value of attribute in the last of elements that carries it.
bool lastIntAttribute(const QList<ParameterElement> &elements, const QString &attribute, int *value);

#endif // PARAMETERFILEREADER_H
