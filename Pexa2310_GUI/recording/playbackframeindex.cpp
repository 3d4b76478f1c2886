/*
 * Reads a recording log once and turns it into a random-access index for playback. build() drives
 * read(), which walks the XML stream and adds one entry for each direct child of the root, in
 * document order, while spool() decodes frame text into a temporary file. An entry holds only tag,
 * offset and length, so the decoded frames stay on disk and frame() fetches one by its position.
 * Header attributes are kept in memory beside the entries.
 */
#include "playbackframeindex.h"

#include "boundedxmlreader.h"
#include "pexa2310_types.h"

#include <QDir>

#include <new>
#include <utility>

namespace {

using Tag = PlaybackFrameIndex::Tag;

// read() picks out frames with tag >= RawData, so the enum must keep the other frame tags after
// RawData; one placed before it would never be spooled.
Tag tagOf(const QStringRef &name)
{
    // Case-sensitive, as the log writer spells them.
    static const std::pair<const char *, Tag> tags[] = {
        {"ProductInformation", Tag::ProductInformation},
        {"Channel", Tag::Channel},
        {"ThresholdAlpha", Tag::ThresholdAlpha},
        {"RawData", Tag::RawData},
        {"DetectionData", Tag::DetectionData},
        {"TargetList", Tag::TargetList},
        {"RangeList", Tag::RangeList},
    };
    for (const auto &t : tags)
        if (name == QLatin1String(t.first))
            return t.second;
    return Tag::Other;
}

// The attribute of a header element; nullptr for the elements that are none.
const char *headerAttribute(Tag tag)
{
    switch (tag) {
    case Tag::ProductInformation: return "ProductCode";
    case Tag::Channel: return "ActiveChannel";
    case Tag::ThresholdAlpha: return "ActiveThresholdAlpha";
    // isHeader() and read() take nullptr to mean "not a header", so a new header element needs a
    // case here as well as a name in tagOf().
    default: return nullptr;
    }
}

// The decoded lengths that playback turns into records, per tag (16384 and
// 608: the earlier formats without the type word).
bool playableLength(Tag tag, int length)
{
    switch (tag) {
    case Tag::RawData: return length == STREAMING_RECORD_RAW_SIZE || length == 16384;
    case Tag::DetectionData: return length == STREAMING_RECORD_DETECTION_SIZE;
    case Tag::TargetList: return length == STREAMING_RECORD_TARGETLIST_SIZE || length == 608;
    case Tag::RangeList: return length == STREAMING_RECORD_RANGELIST_SIZE;
    default: return false;
    }
}

} // namespace

PlaybackFrameIndex::PlaybackFrameIndex() = default;
PlaybackFrameIndex::~PlaybackFrameIndex() = default;

bool PlaybackFrameIndex::isHeader(int element) const
{
    return headerAttribute(m_elements.at(element).tag) != nullptr;
}

// Destroying the QTemporaryFile also deletes it from disk, so offsets from an earlier build mean
// nothing afterwards.
void PlaybackFrameIndex::clear()
{
    m_elements.clear();
    m_elements.squeeze();
    m_headers.clear();
    m_spool.reset();
}

bool PlaybackFrameIndex::spool(Element &element, const QByteArray &base64, QString *error)
{
    const QByteArray decoded = QByteArray::fromBase64(base64);
    // An unplayable length is no error: the entry keeps length 0 and the log stays usable.
    // fromBase64 skips invalid characters, so damaged text shows up here only as a different
    // length.
    if (!playableLength(element.tag, decoded.size()))
        return true;
    // Taken before the write: a 608-byte target list written at position 16384 gets offset 16384,
    // and the next frame starts at 16992.
    element.offset = m_spool->pos();
    if (m_spool->write(decoded) != decoded.size()) {
        *error = QStringLiteral("cannot write the playback spool: ") + m_spool->errorString();
        return false;
    }
    element.length = decoded.size();
    return true;
}

bool PlaybackFrameIndex::build(const QString &fileName, QString *error)
{
    clear();
    QString ignored;
    // Lets read() and spool() write through error without testing it.
    if (!error)
        error = &ignored;
    try {
        if (read(fileName, error))
            return true;
    } catch (const std::bad_alloc &) {
        *error = QStringLiteral("out of memory");
    }
    // Drops the entries gathered before the failure, so a failed build leaves an empty index, not
    // half a log.
    clear();
    return false;
}

bool PlaybackFrameIndex::read(const QString &fileName, QString *error)
{
    BoundedXmlReader input(maxToken);
    if (!input.open(fileName, QIODevice::ReadOnly | QIODevice::Text, error))
        return false;
    m_spool.reset(new QTemporaryFile(QDir::tempPath() + QStringLiteral("/pexa-playback-XXXXXX.spool")));
    if (!m_spool->open()) {
        *error = QStringLiteral("cannot create the playback spool: ") + m_spool->errorString();
        return false;
    }

    QXmlStreamReader &reader = input.xml();
    reader.setNamespaceProcessing(true);
    int depth = 0;
    bool sawRoot = false;
    Element child{Tag::Other, -1, 0};
    QByteArray text;
    bool textTooLong = false;
    bool ok = true;

    while (ok && !reader.atEnd()) {
        switch (input.readNext()) {
        case QXmlStreamReader::DTD:
            *error = QStringLiteral("a DOCTYPE is not allowed in a recording");
            ok = false;
            break;
        case QXmlStreamReader::EntityReference:
            *error = QStringLiteral("entity references are not allowed in a recording");
            ok = false;
            break;
        case QXmlStreamReader::StartElement:
            // Raised before the tests here and lowered after them at EndElement, so a child of the
            // root has depth 2 in both places.
            ++depth;
            if (depth == 1) {
                sawRoot = true;
                if (reader.qualifiedName() != QLatin1String("Recording")) {
                    *error = QStringLiteral("root element is not Recording");
                    ok = false;
                }
            } else if (depth == 2) {
                child = Element{tagOf(reader.qualifiedName()), -1, 0};
                text.clear();
                textTooLong = false;
                if (const char *attribute = headerAttribute(child.tag)) {
                    const QXmlStreamAttributes attributes = reader.attributes();
                    const QLatin1String name(attribute);
                    // A missing attribute and an empty one both give an empty string; the flag
                    // tells them apart.
                    m_headers.append({child.tag, attributes.hasAttribute(name), attributes.value(name).toString()});
                }
            }
            break;
        case QXmlStreamReader::Characters:
            // Like the text of a DOM element: every text below the child element.
            if (depth >= 2 && !textTooLong && child.tag >= Tag::RawData) {
                // Text may arrive in several pieces, so the sum is tested before each append. Once
                // over the limit, the rest of this child is ignored and it is listed without a
                // frame.
                if (text.size() + reader.text().size() > maxFrameText) {
                    textTooLong = true;
                    text.clear();
                } else {
                    text += reader.text().toLatin1();
                }
            }
            break;
        case QXmlStreamReader::EndElement:
            if (depth == 2) {
                if (child.tag >= Tag::RawData && !textTooLong)
                    ok = spool(child, text, error);
                // Unknown and unplayable children are added too, which keeps positions equal to
                // document order.
                m_elements.append(child);
                text.clear();
            }
            --depth;
            break;
        default:
            break;
        }
    }
    // Tested only while ok, so a more specific message set in the loop is not overwritten.
    if (ok && reader.hasError()) {
        *error = input.errorString();
        ok = false;
    }
    if (ok && !sawRoot) {
        *error = QStringLiteral("no root element");
        ok = false;
    }
    // Brings out a write error still hidden in the buffer, such as a full disk, now and not during
    // playback.
    if (ok && !m_spool->flush()) {
        *error = m_spool->errorString();
        ok = false;
    }
    return ok;
}

QByteArray PlaybackFrameIndex::frame(int element) const
{
    const Element &e = m_elements.at(element);
    // The seek moves the one file position although the method is const, so two threads must not
    // call this on the same index at once.
    if (e.length <= 0 || !m_spool || !m_spool->seek(e.offset))
        return QByteArray();
    QByteArray bytes = m_spool->read(e.length);
    // A short read gives an empty array, the same answer as for an entry without a frame, so
    // callers never get a partial record.
    return bytes.size() == e.length ? bytes : QByteArray();
}
