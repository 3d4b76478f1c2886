// Recorder: document handling, naming and moving of recordings, the element
// and frame writers. The CSV appenders are in pexa2310_recording_csv.cpp.
#include "pexa2310_recording.h"

#include "filemove.h"
#include "recorderprompts.h"
#include "recordinglog.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <cstring>

// The threshold QtInfoMsg keeps the debug lines of this category quiet unless a logging rule turns
// them on; information and warnings are shown. Playback logs to the same category.
Q_LOGGING_CATEGORY(lcRecording, "pexa.recording", QtInfoMsg)

namespace {

// The order is fixed: setNames fills m_csvNames by these indexes, and placeRecording takes the
// suffix for a moved file by the same index.
const char *const csvSuffixes[4] = {"_Raw.csv", "_Detection.csv", "_TargetList.csv", "_RangeList.csv"};
const QString recordToFile = QStringLiteral("Record to file");
// Free space below which a write that failed without a reason met a full disk.
constexpr qint64 fullDiskBytes = 256 * 1024;

// Date and time texts in the C locale, whatever the system's.
QString now(const char *format)
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QString::fromLatin1(format));
}

// The temporary-folder name of a new recording: the time stamp, and a count
// when an earlier recording of the same second left files of that name.
QString temporaryLogName()
{
    const QString folder = QDir::tempPath();   // empty when the folder is missing
    if (folder.isEmpty())
        return QString();
    const QString base = folder + QDir::separator() + now("yyyyMMdd_hhmmss");
    // Tries the plain stem, then stem_1, stem_2 and so on until a name is free.
    for (int n = 0;; ++n) {
        const QString stem = n == 0 ? base : base + QLatin1Char('_') + QString::number(n);
        const QString log = stem + QStringLiteral(".log");
        // CSV files count too: a log moved to an explicit target leaves its CSV files here, and a
        // new recording of that stem would otherwise share their names.
        bool taken = QFileInfo::exists(log);
        for (const char *suffix : csvSuffixes)
            taken = taken || QFileInfo::exists(stem + QLatin1String(suffix));
        if (!taken)
            return log;
    }
}

// Never overwrites: a file of the new name keeps its name and place.
bool moveFile(const QString &from, const QString &to)
{
    QString reason;
    if (moveFileChecked(from, to, &reason))
        return true;
    // Only logged here; the callers collect the files that stayed and tell the user with
    // reportLeftBehind.
    qCWarning(lcRecording).noquote() << "cannot move" << from << "to" << to << ":" << reason;
    return false;
}

void reportLeftBehind(QObject *context, const QStringList &files)
{
    QStringList shown;
    for (const QString &f : files)
        shown << QDir::toNativeSeparators(f);
    // Without installed prompts nothing is shown, and the warning that moveFile logged is the only
    // trace.
    if (RecorderPrompts *prompts = RecorderPrompts::installed()) {
        prompts->critical(context, recordToFile, QStringLiteral("The recording could not be moved completely."),
                          QStringLiteral("These files are still here:\n") + shown.join(QLatin1Char('\n')));
    }
}

// A cancelled save: nothing is deleted, and the user learns where it stays.
void reportKept(QObject *context, const QStringList &files)
{
    QStringList shown;
    for (const QString &f : files)
        shown << QDir::toNativeSeparators(f);
    qCInfo(lcRecording).noquote() << "recording kept in" << shown.join(QStringLiteral(", "));
    if (RecorderPrompts *prompts = RecorderPrompts::installed()) {
        prompts->information(context, recordToFile, QStringLiteral("The recording stays in the temporary folder."),
                             shown.join(QLatin1Char('\n')));
    }
}

// An empty result stands for a cancelled dialog as well as for missing prompts, and the callers
// treat both as a cancel.
QString askSaveFileName(QObject *context, const QString &caption, const QString &proposed,
                        const QString &filter, const QString &defaultSuffix)
{
    RecorderPrompts *prompts = RecorderPrompts::installed();
    if (!prompts) {
        qCWarning(lcRecording) << "no dialogs installed, cannot ask:" << caption;
        return QString();
    }
    return prompts->saveFileName(context, caption, proposed, filter, defaultSuffix);
}

} // namespace

// Looks for the most exact reason first: the device's own text unless it is the generic one, then
// a nearly full disk, then a general sentence. The result is never empty, which lets
// m_writeFailure serve as the failure flag as well.
QString Pexa2310_recording::failureText(const QFileDevice &file)
{
    if (file.error() != QFileDevice::NoError) {
        const QString text = file.errorString();
        if (!text.isEmpty() && text != QLatin1String("Unknown error"))
            return text;
    }
    // A write that a full disk cuts short is reported without its reason.
    const QStorageInfo storage(QFileInfo(file.fileName()).absolutePath());
    // With 100 KiB free the disk is taken as full; with 10 MiB free the general text is returned.
    if (storage.isValid() && storage.bytesAvailable() < fullDiskBytes)
        return QStringLiteral("No space left on device");
    return QStringLiteral("not everything could be written");
}

// The recorder for processing: it opens nothing yet. createRecordFiles starts a recording and
// closeRecording ends it, and the same object can go through this again and again.
Pexa2310_recording::Pexa2310_recording()
    : QObject(nullptr), m_processingOwned(true)
{
}

// Opens its document at once, and the destructor completes it. The mode, letter case ignored,
// chooses root, dialog texts and suffix: "record" gives Recording and log, "config" gives Config
// and vpf, and any other mode gives Root with the texts of a parameter file.
Pexa2310_recording::Pexa2310_recording(QObject *parent, QString mode, QString productCode, bool fileChosen)
    : QObject(parent), m_fileChosen(fileChosen)
{
    const QString kind = mode.toLower();
    QString root = QStringLiteral("Config");
    QString caption = QStringLiteral("Save Parameters to file");
    QString filter = QStringLiteral("Parameterfile(*.vpf)");
    QString suffix = QStringLiteral("vpf");
    bool temporary = false;
    if (kind == QLatin1String("record")) {
        root = QStringLiteral("Recording");
        caption = recordToFile;
        filter = QStringLiteral("Logiles (*.log)");
        suffix = QStringLiteral("log");
        // Without a file chosen beforehand, a recording starts under a temporary name, and the
        // destructor asks where it should go.
        temporary = !fileChosen;
    } else if (kind != QLatin1String("config")) {
        root = QStringLiteral("Root");
    }

    const QString name = temporary ? temporaryLogName()
                                   : askSaveFileName(this, caption, QDir::homePath(), filter, suffix);
    // Reached after a cancelled dialog and also when there is no temporary folder. m_saveFile
    // stays null, so the destructor has nothing to complete.
    if (name.isEmpty()) {
        if (RecorderPrompts *prompts = RecorderPrompts::installed())
            prompts->critical(this, caption, QStringLiteral("writing aborted"),
                              QStringLiteral("No file to record to has been choosen"));
        return;
    }
    m_fileName = name;
    m_caption = caption;
    // Written beside its name and put in its place only when complete, so
    // that a failed save leaves an earlier file of that name as it was.
    m_saveFile.reset(new QSaveFile(name));
    if (!m_saveFile->open(QIODevice::WriteOnly | QIODevice::Text)) {
        // Reported, and the flag stays false: the callers' sections would be lost.
        const QString reason = m_saveFile->errorString();
        // With m_saveFile gone the destructor returns early, and the user gets no second message
        // about the same file.
        m_saveFile.reset();
        qCWarning(lcRecording) << "cannot create" << name << ":" << reason;
        if (RecorderPrompts *prompts = RecorderPrompts::installed())
            prompts->critical(this, caption, QStringLiteral("writing aborted"),
                              QStringLiteral("The file %1 cannot be created: %2")
                                  .arg(QDir::toNativeSeparators(name), reason));
        return;
    }
    // With "date" and "Version" on the root, a parameter file is of the form that loadByForm gives
    // to the current reader.
    m_open = startDocument(root, true, productCode);
}

// A recorder for processing shows no dialog here and only closes its log. The other kind first
// completes the document, since the file appears under its name only with the commit, then reports
// a failure or, for a temporary recording, asks for the final name and moves the file.
Pexa2310_recording::~Pexa2310_recording()
{
    if (m_processingOwned) {
        // An unfinished recording keeps a readable log in the temporary folder.
        if (m_open) {
            endDocument();
            qCWarning(lcRecording) << "recording not finished, it stays in" << m_fileName;
        }
        return;
    }
    if (!m_saveFile)
        return;
    endDocument();
    if (!m_writeFailure.isEmpty()) {
        qCWarning(lcRecording).noquote() << "cannot write" << m_fileName << ":" << m_writeFailure;
        if (RecorderPrompts *prompts = RecorderPrompts::installed())
            prompts->critical(parent(), m_caption, QStringLiteral("writing aborted"),
                              QStringLiteral("The file %1 could not be written completely: %2\n"
                                             "A file of that name that was there before is unchanged.")
                                  .arg(QDir::toNativeSeparators(m_fileName), m_writeFailure));
        return;
    }
    // The file already stands under the name the user picked.
    if (m_fileChosen)
        return;
    const QString chosen = askSaveFileName(parent(), recordToFile, QFileInfo(m_fileName).fileName(), QString(),
                                           QFileInfo(m_fileName).suffix());
    // After a cancel the complete file stays under its temporary name.
    if (chosen.isEmpty())
        return;
    if (moveFile(m_fileName, chosen))
        m_fileName = chosen;
    else
        reportLeftBehind(parent(), {m_fileName});
}

void Pexa2310_recording::setNames(const QString &logName)
{
    m_fileName = logName;
    for (int i = 0; i < 4; ++i)
        m_csvNames[i] = csvFileNameFor(logName, QLatin1String(csvSuffixes[i]));
}

QString Pexa2310_recording::csvFileNameFor(const QString &logName, const QString &suffix)
{
    // Only the final ".log": a folder such as "x.logs" must not move the CSV files.
    const QLatin1String log(".log");
    // "run.log" with "_Raw.csv" gives "run_Raw.csv", and so does plain "run". The comparison minds
    // letter case: "run.LOG" gives "run.LOG_Raw.csv".
    return (logName.endsWith(log) ? logName.left(logName.size() - log.size()) : logName) + suffix;
}

// A folder of that name does not count.
bool Pexa2310_recording::fileExists(QString path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

// Lets the writers and failure checks serve both kinds of recorder. The answer depends on
// m_saveFile, so that has to be set before startDocument builds the writer on it, and it changes
// once endDocument has reset it.
QFileDevice *Pexa2310_recording::document()
{
    if (m_saveFile)
        return m_saveFile.get();
    return &m_file;
}

void Pexa2310_recording::noteFailure(const QFileDevice &file)
{
    // The first failure is kept, since later ones are mostly its consequences and would hide the
    // cause.
    if (m_writeFailure.isEmpty())
        m_writeFailure = failureText(file);
}

// After every write: the writer sees a write cut short, the file a buffer
// it could not flush.
void Pexa2310_recording::checkDocument()
{
    QFileDevice *file = document();
    // Either sign is enough, and once a failure is noted the question is not asked again.
    if (m_writeFailure.isEmpty() && (m_writer->hasError() || file->error() != QFileDevice::NoError))
        noteFailure(*file);
}

bool Pexa2310_recording::startDocument(const QString &root, bool withVersion, const QString &productCode)
{
    // A failure of the previous recording must not count against the new one.
    m_writeFailure.clear();
    m_writer.reset(new QXmlStreamWriter(document()));
    m_writer->setAutoFormatting(true);
    m_writer->setAutoFormattingIndent(4);
    m_writer->writeStartDocument();
    // The root stays open until endDocument; everything written in between becomes its child.
    m_writer->writeStartElement(root);
    m_writer->writeAttribute(QStringLiteral("date"), now("yyyy_MM_dd_hh:mm:ss"));
    if (withVersion)
        m_writer->writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    // Asked for while m_open is still false, because the callers set that flag from the return
    // value. As the first child of the root, it is element 0 for playback.
    writeStringElement(QStringLiteral("ProductInformation"), QStringLiteral("ProductCode"), productCode);
    return true;
}

// Closes what was written as far as it can be; a failure of the last flush
// or of the close counts like one of a write.
void Pexa2310_recording::endDocument()
{
    // The order matters: the closing tags need the writer, and the writer must let go of the
    // device before the file is committed, destroyed or closed.
    if (m_writer->device()) {
        // After a failed write no closing tags are added, as the document is incomplete anyway.
        if (m_writeFailure.isEmpty()) {
            m_writer->writeEndDocument();   // closes the root and any section left open
            checkDocument();
        }
        m_writer->setDevice(nullptr);
    }
    if (m_saveFile) {
        // Commit puts the finished file under its name. It is left out after any failure, and its
        // own failure must be read before the reset below destroys the object.
        if (m_writeFailure.isEmpty() && !m_saveFile->commit())
            noteFailure(*m_saveFile);
        m_saveFile.reset();   // uncommitted: its temporary file goes, the name keeps what it had
    } else if (m_file.isOpen()) {
        // Flushed separately so that data still in the buffer can report its failure before the
        // file is closed.
        if (!m_file.flush() && m_writeFailure.isEmpty())
            noteFailure(m_file);
        m_file.close();
        if (m_file.error() != QFileDevice::NoError && m_writeFailure.isEmpty())
            noteFailure(m_file);
    }
    m_open = false;
}

void Pexa2310_recording::createRecordFiles(QString productCode)
{
    // A recording that is running goes on untouched, and a recorder that opened its document in
    // its constructor never gets a second one here.
    if (m_open || !m_processingOwned)
        return;
    // NewOnly, so that a name taken meanwhile is never overwritten.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Every attempt looks for a free name again and sets the CSV names with it, so log and CSV
        // files always share one stem.
        setNames(temporaryLogName());
        if (m_fileName.isEmpty()) {
            qCWarning(lcRecording) << "no temporary folder for the recording";
            setNames(QString());
            return;
        }
        m_file.setFileName(m_fileName);
        if (m_file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
            break;
        // The open failed although nobody holds the name, so the cause is the folder or the
        // rights, and another name would not help.
        if (!QFileInfo::exists(m_fileName)) {
            qCWarning(lcRecording) << "cannot create" << m_fileName << ":" << m_file.errorString();
            return;
        }
    }
    // All attempts met a taken name; m_open stays false and no recording starts.
    if (!m_file.isOpen())
        return;
    // No "Version" here: the root of such a log carries the date alone.
    m_open = startDocument(QStringLiteral("Recording"), false, productCode);
}

// Ends the document and hands out its names as copies, so a new recording may start while the old
// files are still being placed. A second call, or one without a recording, returns files that are
// not valid.
Pexa2310_recording::RecordingFiles Pexa2310_recording::closeRecording()
{
    RecordingFiles files;
    if (!m_processingOwned)
        return files;
    if (m_open) {
        endDocument();
        // Valid says only that a recording was open; whether it is complete shows in failure, and
        // placeRecording looks at both.
        files.valid = true;
        files.log = m_fileName;
        // All four names are listed, whether or not a CSV file was written under them.
        for (const QString &csv : m_csvNames)
            files.csvFiles << csv;
        files.failure = m_writeFailure;
    }
    m_open = false;
    return files;
}

void Pexa2310_recording::finishRecording(QString target)
{
    placeRecording(closeRecording(), target, nullptr);
}

// True means that everything there was to move has been moved. A recording that failed while being
// written is left where it is, without a question and without a message from here.
bool Pexa2310_recording::placeRecording(const RecordingFiles &files, const QString &target, QObject *context)
{
    if (!files.valid || !files.failure.isEmpty())
        return false;
    if (!target.isEmpty()) {
        // An explicit target moves the log only; the CSV files stay in place.
        if (moveFile(files.log, target))
            return true;
        reportLeftBehind(context, {files.log});
        return false;
    }

    // Only the bare file name is proposed, not the temporary folder.
    const QString chosen = askSaveFileName(context, recordToFile, QFileInfo(files.log).fileName(),
                                           QStringLiteral("Logfiles(*.log)"), QStringLiteral("log"));
    // Collected before the move, so that the messages name just the files that are really there.
    QStringList existingCsv;
    for (const QString &csv : files.csvFiles)
        if (fileExists(csv))
            existingCsv << csv;
    if (chosen.isEmpty()) {
        reportKept(context, QStringList{files.log} + existingCsv);
        return false;
    }

    QStringList left;
    // The log goes first because its new name decides the names of the CSV files.
    if (!moveFile(files.log, chosen)) {
        // Keep the CSV files beside the log rather than scatter them.
        left << files.log << existingCsv;
    } else {
        for (int i = 0; i < files.csvFiles.size() && i < 4; ++i) {
            const QString &csv = files.csvFiles.at(i);
            // With "run.log" chosen, the file at index 2 becomes "run_TargetList.csv". A file that
            // cannot be moved is noted and the loop goes on with the others.
            if (fileExists(csv) && !moveFile(csv, csvFileNameFor(chosen, QLatin1String(csvSuffixes[i]))))
                left << csv;
        }
    }
    if (left.isEmpty())
        return true;
    reportLeftBehind(context, left);
    return false;
}

// --- element writers -------------------------------------------------------

void Pexa2310_recording::writeIntElement(QString element, QString attribute, int value, QString attribute2,
                                         QString value2)
{
    if (!writing())
        return;
    // The element stays open for attributes until the next write, so both attributes have to
    // follow directly.
    m_writer->writeEmptyElement(element);
    m_writer->writeAttribute(attribute, QString::number(value));
    if (!attribute2.isEmpty())
        m_writer->writeAttribute(attribute2, value2);
    checkDocument();
}

void Pexa2310_recording::writeIntDoubleElement(QString element, QString attribute, int value, QString attribute2,
                                               double value2)
{
    // Six significant digits: 0.1234567 becomes "0.123457" and 1234567 becomes "1.23457e+06".
    writeIntElement(element, attribute, value, attribute2, QString::number(value2, 'g', 6));
}

void Pexa2310_recording::writeDoubleElement(QString element, QString attribute, double value)
{
    writeStringElement(element, attribute, QString::number(value, 'g', 6));
}

void Pexa2310_recording::writeFloatElement(QString element, QString attribute, float value)
{
    // Six digits also hide what the widening to double brings to light: 0.1f is written as "0.1",
    // not as 0.100000001.
    writeStringElement(element, attribute, QString::number(double(value), 'g', 6));
}

void Pexa2310_recording::writeUCharElement(QString element, QString attribute, unsigned char value)
{
    // Written as a number, not as a character: 65 gives "65".
    writeStringElement(element, attribute, QString::number(uint(value)));
}

void Pexa2310_recording::writeStringElement(QString element, QString attribute, QString value)
{
    if (!writing())
        return;
    m_writer->writeEmptyElement(element);
    m_writer->writeAttribute(attribute, value);
    checkDocument();
}

// --- frame writers ---------------------------------------------------------

void Pexa2310_recording::writeFrame(const QString &element, const char *data, int length, const QString &id)
{
    // A length of 0 passes and gives an element with empty content; only a negative one is
    // refused.
    if (!writing() || !data || length < 0)
        return;
    m_writer->writeStartElement(element);
    m_writer->writeAttribute(QStringLiteral("time"), now("hh:mm:ss:zzz"));
    // Only a null id leaves the attribute out; an empty one is written.
    if (!id.isNull())
        m_writer->writeAttribute(QStringLiteral("id"), id);
    // fromRawData does not copy, so data has to stay valid just for this call. Base64 contains no
    // bracket that could end the CDATA section early, and it takes 4 characters for every 3 bytes
    // begun: 608 bytes become 812 characters.
    m_writer->writeCDATA(QString::fromLatin1(QByteArray::fromRawData(data, length).toBase64()));
    m_writer->writeEndElement();
    checkDocument();
}

// Like the other writers named after their element, it takes the data as it comes; the length is
// compared with the record type only in writeRecordFrame.
void Pexa2310_recording::writeRawData(const char *data, int length)
{
    writeFrame(QStringLiteral("RawData"), data, length);
}

void Pexa2310_recording::writeDetectionData(const char *data, int length)
{
    writeFrame(QStringLiteral("DetectionData"), data, length);
}

void Pexa2310_recording::writeTargetList(const char *data, int length)
{
    writeFrame(QStringLiteral("TargetList"), data, length);
}

void Pexa2310_recording::writeRangeList(const char *data, int length)
{
    writeFrame(QStringLiteral("RangeList"), data, length);
}

void Pexa2310_recording::writeRotmanInfo(const char *data, int length)
{
    writeFrame(QStringLiteral("RotmanInfo"), data, length);
}

void Pexa2310_recording::writeCanData(const char *data, int length)
{
    writeFrame(QStringLiteral("CANdata"), data, length);
}

void Pexa2310_recording::writeMessageList(const char *data, int length)
{
    writeFrame(QStringLiteral("MessageList"), data, length);
}

void Pexa2310_recording::writeScanData(const char *data, int length)
{
    writeFrame(QStringLiteral("SCANdata"), data, length);
}

void Pexa2310_recording::writeTcanData(const char *data, int length)
{
    writeFrame(QStringLiteral("TCANdata"), data, length);
}

void Pexa2310_recording::writeMessageListWithId(const char *data, int length, QString id)
{
    // A null id is replaced so that writeFrame writes the attribute in any case; this is what sets
    // it apart from writeMessageList.
    writeFrame(QStringLiteral("MessageList"), data, length, id.isNull() ? QStringLiteral("") : id);
}

// Several types share one element name. They remain distinguishable in the log because the type
// word is part of the frame's data. A null result marks a type that is not recorded.
const char *Pexa2310_recording::frameElementName(quint32 recordType)
{
    switch (recordType) {
    case Pexa2310_STREAMING_TARGETLIST_UNFILTERED:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT1:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT2:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT3:
        return "TargetList";
    case Pexa2310_STREAMING_RAW_IQ:
        return "RawData";
    case Pexa2310_STREAMING_DETECTION_DATA:
        return "DetectionData";
    case Pexa2310_STREAMING_BEAM_VELOCITY:
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
    case Pexa2310_STREAMING_BEAM_TARGETS:
        return "RotmanInfo";
    case Pexa2310_STREAMING_RANGE_LIST:
        return "RangeList";
    default:   // playback, 10, 11, 12 (rotation beam targets), off
        return nullptr;
    }
}

// Writes a record under the element its type word asks for. True means that type and length fit,
// not that the data reached the file: writeFrame returns nothing, does nothing without an open
// document, and leaves a failed write to m_writeFailure.
bool Pexa2310_recording::writeRecordFrame(const char *data, int length)
{
    // The type word alone takes 4 bytes.
    if (!data || length < 4)
        return false;
    quint32 type = 0;
    // Copied because data need not be aligned for a quint32.
    std::memcpy(&type, data, sizeof type);
    const char *element = frameElementName(type);
    if (!element)
        return false;
    // The size for the three beam types, which have no case of their own below.
    int expected = STREAMING_RECORD_BEAM_SIZE;
    switch (type) {
    case Pexa2310_STREAMING_RAW_IQ: expected = STREAMING_RECORD_RAW_SIZE; break;
    case Pexa2310_STREAMING_DETECTION_DATA: expected = STREAMING_RECORD_DETECTION_SIZE; break;
    case Pexa2310_STREAMING_RANGE_LIST: expected = STREAMING_RECORD_RANGELIST_SIZE; break;
    default:
        // Only target lists and beam types get this far, as frameElementName has turned away the
        // rest; the comparison separates the two.
        if (type <= Pexa2310_STREAMING_TARGETLIST_OUTPUT3)
            expected = STREAMING_RECORD_TARGETLIST_SIZE;
        break;
    }
    // The length has to match exactly, since playback recognizes a record by its size and would
    // refuse one that was cut or padded.
    if (length != expected)
        return false;
    writeFrame(QString::fromLatin1(element), data, length);
    return true;
}
