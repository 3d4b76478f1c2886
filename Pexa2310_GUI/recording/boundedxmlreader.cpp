#include "boundedxmlreader.h"

#include <QFileInfo>

qint64 BoundedXmlReader::Feed::readData(char *data, qint64 maxSize)
{
    // The reader asks for a few KB at a time; what it holds of the token in
    // hand is at most that much more than what was handed out since.
    if (m_sinceToken > m_bound) {
        m_overBound = true;
        return -1;   // the end of the data, for the reader
    }
    const qint64 n = m_source->read(data, maxSize);
    if (n < 0)
        m_readError = m_source->errorString();
    if (n <= 0)
        return -1;
    m_sinceToken += n;
    return n;
}

BoundedXmlReader::BoundedXmlReader(qint64 tokenBound) : m_bound(tokenBound), m_feed(&m_file, tokenBound) {}

BoundedXmlReader::~BoundedXmlReader() = default;

bool BoundedXmlReader::open(const QString &fileName, QIODevice::OpenMode mode, QString *error)
{
    if (!QFileInfo(fileName).isFile()) {
        *error = QFileInfo::exists(fileName) ? QStringLiteral("not a regular file") : QStringLiteral("file missing");
        return false;
    }
    m_file.setFileName(fileName);
    if (!m_file.open(mode)) {
        *error = m_file.errorString();
        return false;
    }
    m_feed.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_xml.setDevice(&m_feed);
    return true;
}

QXmlStreamReader::TokenType BoundedXmlReader::readNext()
{
    const QXmlStreamReader::TokenType token = m_xml.readNext();
    if (token != QXmlStreamReader::Invalid)
        m_feed.tokenDone();
    return token;
}

QString BoundedXmlReader::errorString() const
{
    if (m_feed.overBound())
        return QStringLiteral("a single XML token is longer than %1 bytes").arg(m_bound);
    if (!m_feed.readError().isEmpty())
        return m_feed.readError();
    return m_xml.errorString();
}
