// The link's serial port: a thin layer on QSerialPort that gives the protocol
// object what it needs (8N1, no flow control, a write that is on the wire when
// it returns, a DSR-change signal, one loss report per open). It is the only
// code that knows QSerialPort; it may be moved to the serial thread with its
// owner, and every call must then come from that thread.
#ifndef SERIALPORTADAPTER_H
#define SERIALPORTADAPTER_H

#include <QObject>
#include <QString>

class QSerialPort;
class QTimer;

class SerialPortAdapter : public QObject
{
    Q_OBJECT
public:
    explicit SerialPortAdapter(QObject *parent = nullptr);
    ~SerialPortAdapter() override;

    // Settings for the next open; the rate also applies at once to an open
    // port. A BaudRateType converts to its rate.
    void setPortName(const QString &name);
    QString portName() const;
    bool setBaudRate(qint32 baudRate);
    qint32 baudRate() const;

    // Opens for reading and writing, 8N1, no flow control. On failure the
    // reason is in errorString() and the port stays closed.
    bool open();
    bool open(const QString &name, qint32 baudRate);
    void close();
    bool isOpen() const;
    QString errorString() const;

    // Writes all of data and waits until it has left the program (false when
    // closed, on a write error or after the write deadline). A lost device
    // is closed before this returns; deviceLost follows from the event loop.
    bool write(const QByteArray &data);
    // Waits until everything written so far has left the program.
    bool flush();

    // Bytes already pulled in from the device. Without an event loop (a
    // polling caller) nothing is pulled in unless pull() is called first.
    qint64 bytesAvailable() const;
    // Pulls in what the device has sent so far, without waiting (a zero-time
    // wait for data); true when new bytes came in.
    bool pull();
    qint64 read(char *data, qint64 maxSize);
    QByteArray readAll();

    // Sets the DTR line; false where the device has no modem lines (a
    // pseudo-terminal), which is not an error of the link.
    Q_INVOKABLE bool setDtr(bool on);

signals:
    // New bytes have arrived. Never emitted from inside write() or flush().
    void readyRead();
    // The DSR line changed while open (polled; never on a device without modem lines).
    void dsrChanged(bool status);
    // The device went away (unplugged, far end closed): the port is already
    // closed. Emitted once per open, from the event loop (never inside a
    // write); not at all when close() or open() comes first.
    void deviceLost();

private:
    void onPortReadyRead();
    void onPortError(int error);
    void pollDsr();
    bool waitUntilWritten();
    bool endWrite(bool ok);
    void closeLostPort(bool reportNow);
    void reportLoss();
    void emitDeferredReadyRead();

    QSerialPort *m_port;
    QTimer *m_dsrPoll;
    QString m_errorString;
    bool m_lost = false;              // loss seen, port about to close
    bool m_lossReportPending = false; // closed after a loss, deviceLost not yet emitted
    bool m_dsrKnown = false;
    bool m_dsr = false;
    bool m_inWrite = false;
    bool m_readyReadPending = false;
};

#endif // SERIALPORTADAPTER_H
