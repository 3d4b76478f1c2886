// Index of a recording log for playback. One streaming pass checks the XML
// (well-formed, root "Recording", no DOCTYPE or entities, no token longer
// than maxToken), lists the root's child elements in order, keeps the header
// attributes, and spools each playable frame's decoded record into a
// temporary file, so that a log of hundreds of megabytes is never held in
// memory.
#ifndef PLAYBACKFRAMEINDEX_H
#define PLAYBACKFRAMEINDEX_H

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>
#include <QVector>

#include <memory>

class PlaybackFrameIndex
{
public:
    enum class Tag : quint8 {
        Other,   // any frame element that is not played ("RotmanInfo", "Velocity", ...)
        ProductInformation,
        Channel,
        ThresholdAlpha,
        RawData,
        DetectionData,
        TargetList,
        RangeList
    };

    // A header element in file order: whether it carries its attribute, and its text.
    struct HeaderValue {
        Tag tag;
        bool hasAttribute;
        QString value;
    };

    PlaybackFrameIndex();
    ~PlaybackFrameIndex();

    // Reads the log; false (and an empty index) when it cannot be played at
    // all, also when it is no regular file or memory runs out reading it.
    bool build(const QString &fileName, QString *error);
    void clear();

    int size() const { return m_elements.size(); }
    Tag tag(int element) const { return m_elements.at(element).tag; }
    bool isHeader(int element) const;
    // The decoded record of a frame element; empty when its tag is not played
    // or its decoded length is none that playback knows.
    QByteArray frame(int element) const;
    const QVector<HeaderValue> &headerValues() const { return m_headers; }

    // Base64 text kept for one frame: the largest record (65552 bytes) is
    // 87404 characters; room is left for line breaks in hand-made logs.
    static constexpr int maxFrameText = 4 * 87404;
    // Bytes of file one XML token (a text, a CDATA section, a start tag) may
    // take: a little above the longest frame text kept.
    static constexpr qint64 maxToken = maxFrameText + 16 * 1024;

private:
    struct Element {
        Tag tag;
        qint32 length;   // spooled bytes, -1 none
        qint64 offset;   // in the spool
    };
    bool read(const QString &fileName, QString *error);
    bool spool(Element &element, const QByteArray &base64, QString *error);

    QVector<Element> m_elements;
    QVector<HeaderValue> m_headers;
    std::unique_ptr<QTemporaryFile> m_spool;
};

#endif // PLAYBACKFRAMEINDEX_H
