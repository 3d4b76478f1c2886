// Names of the shared error codes, for showing the sensor's error buffer and
// the signal-processing library's results as text. Filled once from the
// error list in pexa2310_errors.h.
#ifndef PEXA2310_ERRORSTRINGS_H
#define PEXA2310_ERRORSTRINGS_H

#include <QHash>
#include <QObject>
#include <QString>

class Pexa2310_errorStrings : public QObject
{
    Q_OBJECT
public:
    explicit Pexa2310_errorStrings(QObject *parent = nullptr);

    // The name stored for code; "Unknown Command ID" for a code not in the list.
    QString text(int code) const;

private:
    void fillErrorNames();

    QHash<quint32, QString> m_names;
};

#endif // PEXA2310_ERRORSTRINGS_H
