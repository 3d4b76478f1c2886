// Table-driven tests of the protocol object's command builders. The object
// runs headless (no port, the guard opened by slotSynchronisationGuiHw) and
// every frame it hands to the serial thread is taken from
// signalCommandQueueAddCommand. Expected frames come from the simulated
// sensor's own frame code, never from the link's.
//
// A test keeps its rows in one table and runs each of them twice, with the
// acquisition stopped and running; the row's bracket rule says which stop and
// start frames surround the command in each case.
#ifndef BUILDERTEST_H
#define BUILDERTEST_H

#include "hexbytes.h"
#include "pexa2310_rs232_read.h"

#include <QByteArray>
#include <QList>
#include <QLoggingCategory>
#include <QObject>
#include <QSignalSpy>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace buildertest {

// The link's command time-out in these tests, unlike every fixed time-out of
// the tables, so that "normal" and a fixed value cannot be mistaken.
constexpr int NormalTimeoutMs = 1700;
constexpr int Normal = -1;                 // Expect::timeout: the link's time-out
constexpr int NoSubCode = -1;
constexpr quint8 DefaultAddress = 0x80;

using ::hex;

// 68 LE LE 68 DA 01 FC [sub-code] data FCS 16, by the simulated sensor's code.
QByteArray request(quint8 address, quint8 fc, int subCode, const QByteArray &data);

// One hand-off: the frame, its time-out and its retries.
struct Sent {
    QByteArray frame;
    int timeout = 0;
    int retries = 0;
};
bool operator==(const Sent &a, const Sent &b);
QString describe(const QList<Sent> &sent);

// The acquisition column of the tables.
enum class Acquisition {
    None,
    StopFirst,         // D1 0001, command
    StartFirst,        // D1 0000, command
    WhenRunning,       // running: D1 0001, command, D1 0000; stopped: command
    StopWhenRunning    // running: D1 0001, command; stopped: command
};

// What one builder queues (bracket frames are added from the rule).
struct Expect {
    Expect() = default;
    Expect(quint8 fc_, int subCode_ = NoSubCode, QByteArray data_ = {}, int timeout_ = Normal,
           int retries_ = 3, Acquisition acquisition_ = Acquisition::None, bool toAddressZero_ = false)
        : fc(fc_), subCode(subCode_), data(std::move(data_)), timeout(timeout_), retries(retries_),
          acquisition(acquisition_), toAddressZero(toAddressZero_)
    {
    }

    quint8 fc = 0;
    int subCode = NoSubCode;
    QByteArray data;
    int timeout = Normal;
    int retries = 3;
    Acquisition acquisition = Acquisition::None;
    bool toAddressZero = false;
};

class BuilderFixture
{
public:
    BuilderFixture();
    ~BuilderFixture();

    Pexa2310_RS232_Read &link() { return *m_link; }

    void setRunning(bool running);
    void openGuard();
    void closeGuard();
    void setDeviceAddress(quint8 address);
    quint8 deviceAddress() const { return m_address; }
    // The product as identification leaves it: the block's code and the link's type.
    void setProduct(quint16 productCode);
    void setChannel(quint16 channel);
    // The firmware version of the block (1.009 is 1, 9, 3).
    void setFirmware(quint16 major, quint16 minor, quint16 decimals);
    // The public connected flag, as identification and link loss set it.
    void setConnected(bool connected);
    void changeParameters(const std::function<void(Pexa2310_parameter_t &)> &change);
    Pexa2310_parameter_t parameters() const;

    // Hand-offs since the last take (or construction), oldest first.
    QList<Sent> take();
    // Emissions of one signal by name ("signalStartStopLiveStreaming").
    QList<QVariantList> emissions(const QByteArray &signalName) const;
    // Every signal emitted since the last clearRecords, by name.
    QList<QByteArray> emittedSignals() const;
    void clearRecords();

    // The frames that e should give with the acquisition in the given state.
    QList<Sent> expected(const Expect &e, bool running) const;
    QList<Sent> expected(const QList<Expect> &list, bool running) const;

private:
    std::unique_ptr<Pexa2310_RS232_Read> m_link;
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;   // one per signal of the object
    std::vector<QByteArray> m_spyNames;
    int m_handOffSpy = -1;
    quint8 m_address = DefaultAddress;
};

// One row of a builder table.
struct Row {
    Row() = default;
    Row(QByteArray name_, std::function<void(Pexa2310_RS232_Read &)> call_, QList<Expect> expect_ = {})
        : name(std::move(name_)), call(std::move(call_)), expect(std::move(expect_))
    {
    }

    QByteArray name;                                     // unique within the table
    std::function<void(Pexa2310_RS232_Read &)> call;
    QList<Expect> expect;                                // empty: nothing is sent
    std::function<void(BuilderFixture &)> setup;         // before the call
    std::function<void(BuilderFixture &)> check;         // after it; QVERIFY inside
    QByteArray debugLine;                                // the one line the call logs (none: silent)
    bool unguarded = false;                              // sent with the guard closed too
};

// A row whose call logs line: a refusal, or a value sent saturated.
Row loggingRow(QByteArray name, std::function<void(Pexa2310_RS232_Read &)> call, QList<Expect> expect,
               QByteArray line);

// _data() of a table test and of the guard test: the columns "row" and
// "running", two rows each.
void addRows(const QList<Row> &rows);
// The body of a table test: runs the fetched row on a fresh fixture and
// compares what was handed off, with time-outs and retries, and what it logged.
void runRow(const QList<Row> &rows);

// The body of the guard test: with the guard closed a guarded row sends
// nothing, emits no signal, logs nothing and leaves the block and the beam
// as they were; an unguarded row still sends its frames.
void runGuardRow(const QList<Row> &rows);

// A table test: derive, give rows() and add slots of its own; the table and
// the guard test over the rows come with it.
class TableTest : public QObject
{
    Q_OBJECT

protected:
    virtual const QList<Row> &rows() const = 0;

private slots:
    // The rows compare the builders' exact debug lines.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.protocol.debug=true")); }
    void table_data() { addRows(rows()); }
    void table() { runRow(rows()); }
    void guardClosed_data() { addRows(rows()); }
    void guardClosed() { runGuardRow(rows()); }
};

} // namespace buildertest

#endif // BUILDERTEST_H
