// Recorder of measurements and writer of parameter files.
// Recording mode (processing thread): an XML log "Recording" in the temporary
// folder with one Base64 element per record plus four CSV side files, moved
// to a name the user chooses when the recording ends. Parameter-file mode
// (main window): the "Config" container whose element writers every view uses.
#ifndef PEXA2310_RECORDING_H
#define PEXA2310_RECORDING_H

#include "pexa2310_types.h"

#include <QFile>
#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamWriter>

#include <memory>

class Pexa2310_recording : public QObject
{
    Q_OBJECT
public:
    // What a closed recording left behind, for placing it after the recording
    // lock is released (placeRecording).
    struct RecordingFiles {
        bool valid = false;      // a recording was open and has been closed
        QString log;             // the log file
        QStringList csvFiles;    // the four CSV names, existing or not
        QString failure;         // why it is incomplete (the first write or close that failed); empty when whole
    };

    // Recording mode: closed, owned by the processing thread, no names yet.
    Pexa2310_recording();
    // Parameter-file mode; mode "config", "record" or any other (see .cpp).
    Pexa2310_recording(QObject *parent, QString mode, QString productCode, bool fileChosen);
    ~Pexa2310_recording() override;

    bool isOpen() const { return m_open; }
    QString fileName() const { return m_fileName; }
    QString rawCsvFileName() const { return m_csvNames[0]; }
    QString detectionCsvFileName() const { return m_csvNames[1]; }
    QString targetListCsvFileName() const { return m_csvNames[2]; }
    QString rangeListCsvFileName() const { return m_csvNames[3]; }
    // The writer of the document, for sections that nest their own elements.
    QXmlStreamWriter &xmlWriter() { return *m_writer; }

    // --- recording mode -------------------------------------------------
    // Starts a recording in the temporary folder; afterwards isOpen() tells
    // whether the log could be created.
    void createRecordFiles(QString productCode);
    // Ends the recording; an empty target asks the user for the name. Runs the
    // dialog itself: callers holding a lock use closeRecording/placeRecording.
    void finishRecording(QString target);
    // Ends the document and closes the log; nothing is moved yet. A recording
    // whose failure is set stays where it is, as far as it was written.
    RecordingFiles closeRecording();
    // Moves a closed recording: to target (the log only), or, with an empty
    // target, to the name chosen in the "Record to file" dialog (the log and
    // every existing CSV file). Any file left behind is reported to the user,
    // and so is a cancelled choice, with the files that stay where they are.
    // Returns false when something stayed behind, the user cancelled, or the
    // recording failed (nothing is asked or moved then).
    static bool placeRecording(const RecordingFiles &files, const QString &target,
                               QObject *context = nullptr);

    // The CSV file that belongs to a log name: its final ".log" (if any) is
    // replaced by suffix.
    static QString csvFileNameFor(const QString &logName, const QString &suffix);
    static bool fileExists(QString path);

    // The first write of the log or a CSV file (or of a parameter file) that
    // failed, such as "No space left on device"; empty while all went well.
    // Once set, the recorder writes nothing more into this document.
    QString writeFailure() const { return m_writeFailure; }

    // --- element writers: one empty element each ------------------------
    void writeIntElement(QString element, QString attribute, int value, QString attribute2, QString value2);
    void writeIntDoubleElement(QString element, QString attribute, int value, QString attribute2, double value2);
    void writeDoubleElement(QString element, QString attribute, double value);
    void writeFloatElement(QString element, QString attribute, float value);
    void writeUCharElement(QString element, QString attribute, unsigned char value);
    void writeStringElement(QString element, QString attribute, QString value);

    // --- frame writers: element with "time" and the record in Base64 ------
    void writeRawData(const char *data, int length);
    void writeDetectionData(const char *data, int length);
    void writeTargetList(const char *data, int length);
    void writeRangeList(const char *data, int length);
    void writeRotmanInfo(const char *data, int length);
    void writeCanData(const char *data, int length);
    void writeMessageList(const char *data, int length);
    void writeScanData(const char *data, int length);
    void writeTcanData(const char *data, int length);
    void writeMessageListWithId(const char *data, int length, QString id);

    // The log element of a record type, nullptr for the types that are never
    // recorded (playback, 10-12, off and unknown types).
    static const char *frameElementName(quint32 recordType);
    // Writes a record by its type word; false (nothing written) for a type
    // that is never recorded or a record shorter than its type word.
    bool writeRecordFrame(const char *data, int length);

    // --- CSV appenders: one row each, header first in a new file ----------
    void writeRawIqCsv(const streamingRawIQ_t *recordA, const streamingRawIQ_t *recordB, bool secondBuffer);
    void writeDetectionCsv(const streamingDetection_t *recordA, const streamingDetection_t *recordB,
                           bool secondBuffer);
    void writeTargetListCsv(const streamingTargetList_t *record, int outputNumber);
    void writeRangeCsv(const streamingRangeList_t *record);

signals:
    void signalSendRecordFileName(QString fileName);   // declared for receivers; never emitted

private:
    void setNames(const QString &logName);
    bool startDocument(const QString &root, bool withVersion, const QString &productCode);
    void endDocument();
    void writeFrame(const QString &element, const char *data, int length, const QString &id = QString());
    template <typename Header>
    void appendCsvRow(int which, Header header, const QString &row);
    QFileDevice *document();
    bool writing() const { return m_writer->device() && m_writeFailure.isEmpty(); }
    void checkDocument();
    void noteFailure(const QFileDevice &file);
    // Why a write into file failed, in words for the user.
    static QString failureText(const QFileDevice &file);

    QFile m_file;                          // the log of a recording
    std::unique_ptr<QSaveFile> m_saveFile; // a parameter file: replaces its name only when complete
    // One per document: a writer keeps the write error of its last document.
    std::unique_ptr<QXmlStreamWriter> m_writer = std::make_unique<QXmlStreamWriter>();
    bool m_open = false;
    bool m_fileChosen = false;
    bool m_processingOwned = false;
    QString m_fileName;
    QString m_csvNames[4];   // raw, detection, target list, range list
    QString m_caption;       // parameter-file mode: the title of its dialog and boxes
    QString m_writeFailure;
};

#endif // PEXA2310_RECORDING_H
