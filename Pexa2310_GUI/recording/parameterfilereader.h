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

#endif // PARAMETERFILEREADER_H
