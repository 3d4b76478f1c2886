// Reading XML files that users exchange (recording logs, parameter files) in
// bounded memory. QXmlStreamReader takes the file in pieces through a device
// that hands out at most a bound past the last complete token, so a single
// huge text, CDATA section or start tag ends as a broken document instead of
// growing the reader's buffers without limit; this also bounds a start tag's
// attribute count, whose check costs the square of it. Only regular files
// are opened: a FIFO or a device would block or never end.
#ifndef BOUNDEDXMLREADER_H
#define BOUNDEDXMLREADER_H

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QXmlStreamReader>

class BoundedXmlReader
{
public:
    // tokenBound: bytes of file one token may take.
    explicit BoundedXmlReader(qint64 tokenBound);
    ~BoundedXmlReader();
    BoundedXmlReader(const BoundedXmlReader &) = delete;
    BoundedXmlReader &operator=(const BoundedXmlReader &) = delete;

    // False (error set) when fileName is not a regular file or cannot be opened.
    bool open(const QString &fileName, QIODevice::OpenMode mode, QString *error);
    QXmlStreamReader &xml() { return m_xml; }
    // The reader's next token; Invalid also when a token grew past the bound.
    QXmlStreamReader::TokenType readNext();
    // Why reading stopped with an error.
    QString errorString() const;

private:
    class Feed : public QIODevice
    {
    public:
        Feed(QIODevice *source, qint64 bound) : m_source(source), m_bound(bound) {}
        bool isSequential() const override { return true; }
        void tokenDone() { m_sinceToken = 0; }
        bool overBound() const { return m_overBound; }
        QString readError() const { return m_readError; }

    protected:
        qint64 readData(char *data, qint64 maxSize) override;
        qint64 writeData(const char *, qint64) override { return -1; }

    private:
        QIODevice *m_source;
        qint64 m_bound;
        qint64 m_sinceToken = 0;   // handed out since the last complete token
        bool m_overBound = false;
        QString m_readError;
    };

    qint64 m_bound;
    QFile m_file;
    Feed m_feed;
    QXmlStreamReader m_xml;
};

#endif // BOUNDEDXMLREADER_H
