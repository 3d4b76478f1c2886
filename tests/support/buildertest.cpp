// The builder-test fixture: a headless protocol object whose hand-offs are
// recorded instead of queued, and the table runner (see buildertest.h).
#include "buildertest.h"

#include "linktestaccess.h"
#include "simframe.h"

#include <QMetaMethod>
#include <QThread>
#include <QtTest>

#include <cstring>

namespace buildertest {

// The sub-code goes out high byte first, so 0x0001 becomes 00 01 ahead of the data.
QByteArray request(quint8 address, quint8 fc, int subCode, const QByteArray &data)
{
    QByteArray payload;
    // NoSubCode is -1 and would otherwise be sent as FF FF.
    if (subCode != NoSubCode)
        payload.append(char((subCode >> 8) & 0xFF)).append(char(subCode & 0xFF));
    payload.append(data);
    return simframe::sd2(address, simframe::kHostAddress, fc, payload);
}

bool operator==(const Sent &a, const Sent &b)
{
    return a.frame == b.frame && a.timeout == b.timeout && a.retries == b.retries;
}

// One line of text for the whole list, so that a failed QCOMPARE prints both sides in readable
// form. An empty list gets a text of its own, which keeps "nothing sent" visible in the log.
QString describe(const QList<Sent> &sent)
{
    if (sent.isEmpty())
        return QStringLiteral("(nothing)");
    QStringList lines;
    for (const Sent &s : sent)
        lines << QStringLiteral("%1 t=%2 r=%3")
                     .arg(QString::fromLatin1(s.frame.toHex(' ')))
                     .arg(s.timeout)
                     .arg(s.retries);
    return lines.join(QStringLiteral(" | "));
}

BuilderFixture::BuilderFixture()
    : m_link(new Pexa2310_RS232_Read(nullptr, QThread::currentThread()))
{
    // Record the hand-off, do not queue it: no port, no queue, no time-outs.
    QObject::disconnect(m_link.get(), &Pexa2310_RS232_Read::signalCommandQueueAddCommand,
                        m_link.get(), &Pexa2310_RS232_Read::slotCommandQueueAddCommand);

    const QMetaObject *meta = m_link->metaObject();
    // Starting at methodOffset leaves out what QObject declares, such as destroyed.
    for (int i = Pexa2310_RS232_Read::staticMetaObject.methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // Taken before the push below, so the current size is the index this spy is about to get.
        if (method.name() == "signalCommandQueueAddCommand")
            m_handOffSpy = int(m_spies.size());
        // The spies connect directly and record during the emit, without an event loop. m_spies
        // and m_spyNames grow together, and the lookups by name rely on equal indexes.
        m_spies.emplace_back(new QSignalSpy(m_link.get(), method));
        m_spyNames.push_back(method.name());
    }
    Q_ASSERT(m_handOffSpy >= 0);

    // expected() puts the same value into frames marked Normal, so the two must agree.
    Pexa2310_RS232_ReadTestAccess::setCommandTimeout(m_link.get(), NormalTimeoutMs);
    openGuard();
}

// m_link is declared before the spies, so they are destroyed before the object they listen to.
BuilderFixture::~BuilderFixture() = default;

void BuilderFixture::setRunning(bool running)
{
    // Only the flag changes; no start or stop frame is sent.
    m_link->acquisitionRunning.store(running);
}

void BuilderFixture::openGuard()
{
    m_link->slotSynchronisationGuiHw(true);
}

void BuilderFixture::closeGuard()
{
    m_link->slotSynchronisationGuiHw(false);
}

void BuilderFixture::setDeviceAddress(quint8 address)
{
    Pexa2310_RS232_ReadTestAccess::setDeviceAddress(m_link.get(), address);
    // expected() builds its frames from this copy, so the address must be changed through this
    // method to keep both in step.
    m_address = address;
}

void BuilderFixture::setProduct(quint16 productCode)
{
    // The code is held in two places, the parameter block and sensorType, and both are set so that
    // a builder may consult either.
    changeParameters([productCode](Pexa2310_parameter_t &p) { p.productCode = productCode; });
    m_link->sensorType.store(productCode);
}

void BuilderFixture::setChannel(quint16 channel)
{
    changeParameters([channel](Pexa2310_parameter_t &p) { p.frequencyChannel = channel; });
}

void BuilderFixture::setFirmware(quint16 major, quint16 minor, quint16 decimals)
{
    changeParameters([=](Pexa2310_parameter_t &p) { p.firmwareVersion = T_VERSIONINFO{major, minor, decimals}; });
}

void BuilderFixture::setConnected(bool connected)
{
    m_link->comPortConnected.store(connected);
}

void BuilderFixture::changeParameters(const std::function<void(Pexa2310_parameter_t &)> &change)
{
    Pexa2310_RS232_ReadTestAccess::changeParameters(m_link.get(), change);
}

Pexa2310_parameter_t BuilderFixture::parameters() const
{
    Pexa2310_parameter_t p;
    m_link->getSensorParameters(&p);
    return p;
}

QList<Sent> BuilderFixture::take()
{
    QSignalSpy &spy = *m_spies[std::size_t(m_handOffSpy)];
    QList<Sent> out;
    for (const QVariantList &args : spy)
        out.append({args.at(0).toByteArray(), args.at(1).toInt(), args.at(2).toInt()});
    // Clears the hand-off record only; the other signals keep theirs until clearRecords.
    spy.clear();
    return out;
}

QList<QVariantList> BuilderFixture::emissions(const QByteArray &signalName) const
{
    for (std::size_t i = 0; i < m_spies.size(); ++i)
        if (m_spyNames[i] == signalName)
            return *m_spies[i];
    // An unknown name gives the same empty list as a signal that was not emitted.
    return {};
}

QList<QByteArray> BuilderFixture::emittedSignals() const
{
    // The names come in the order of declaration, not of emission, and a signal emitted several
    // times is listed once.
    QList<QByteArray> names;
    for (std::size_t i = 0; i < m_spies.size(); ++i)
        if (!m_spies[i]->isEmpty())
            names << m_spyNames[i];
    return names;
}

void BuilderFixture::clearRecords()
{
    for (auto &spy : m_spies)
        spy->clear();
}

QList<Sent> BuilderFixture::expected(const Expect &e, bool running) const
{
    // The bracket frames keep the device address, the normal time-out and 3 retries even when the
    // command itself goes to address zero or has a fixed time-out.
    const Sent stop{request(m_address, 0xD1, 0x0001, {}), NormalTimeoutMs, 3};
    const Sent start{request(m_address, 0xD1, 0x0000, {}), NormalTimeoutMs, 3};
    const Sent command{request(e.toAddressZero ? 0 : m_address, e.fc, e.subCode, e.data),
                       e.timeout == Normal ? NormalTimeoutMs : e.timeout, e.retries};
    switch (e.acquisition) {
    case Acquisition::None:
        return {command};
    case Acquisition::StopFirst:
        return {stop, command};
    case Acquisition::StartFirst:
        return {start, command};
    case Acquisition::WhenRunning:
        return running ? QList<Sent>{stop, command, start} : QList<Sent>{command};
    case Acquisition::StopWhenRunning:
        return running ? QList<Sent>{stop, command} : QList<Sent>{command};
    }
    return {};
}

// Brackets are added per entry and not around the list: two WhenRunning entries give six frames
// while running, stop, command, start and the same again.
QList<Sent> BuilderFixture::expected(const QList<Expect> &list, bool running) const
{
    QList<Sent> out;
    for (const Expect &e : list)
        out += expected(e, running);
    return out;
}

Row loggingRow(QByteArray name, std::function<void(Pexa2310_RS232_Read &)> call, QList<Expect> expect,
               QByteArray line)
{
    Row r(std::move(name), std::move(call), std::move(expect));
    r.debugLine = std::move(line);
    return r;
}

void addRows(const QList<Row> &rows)
{
    // The column holds only the index into the table, so the test body must be given the same list
    // as its _data function.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("running");
    for (int i = 0; i < rows.size(); ++i) {
        QTest::newRow((rows[i].name + "/stopped").constData()) << i << false;
        QTest::newRow((rows[i].name + "/running").constData()) << i << true;
    }
}

namespace {

// A Qt message handler is a plain function and cannot capture, so the target list is passed
// through this pointer. It is set only while messagesOf runs.
QStringList *g_messages = nullptr;

void collectMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_messages->append(message);
}

// The messages that fn writes (they are kept from the test log).
QStringList messagesOf(const std::function<void()> &fn)
{
    QStringList messages;
    g_messages = &messages;
    // The pointer is set before the handler goes in and cleared after the old one is back, so
    // collectMessage does not meet a null list. Messages of every level are collected, so a stray
    // warning also fails a row that should be silent.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    fn();
    qInstallMessageHandler(previous);
    g_messages = nullptr;
    return messages;
}

// QFETCH declares a local variable and cannot stand in an initialiser list, hence this function
// and the next.
int fetchRow()
{
    QFETCH(int, row);
    return row;
}

bool fetchRunning()
{
    QFETCH(bool, running);
    return running;
}

// A fresh fixture with the row's setup and the acquisition flag of the data row.
struct Prepared {
    // A reference into the caller's table, which has to outlive this object.
    const Row &row;
    bool running;
    BuilderFixture fixture;

    explicit Prepared(const QList<Row> &rows)
        : row(rows.at(fetchRow())), running(fetchRunning())
    {
        if (row.setup)
            row.setup(fixture);
        // Set after the row's setup, so the flag of the data row has the last word.
        fixture.setRunning(running);
    }
};

} // namespace

void runRow(const QList<Row> &rows)
{
    Prepared p(rows);
    BuilderFixture &f = p.fixture;
    // Drops what the setup emitted; only the call itself is judged.
    f.clearRecords();

    const QStringList lines = messagesOf([&] { p.row.call(f.link()); });

    QCOMPARE(describe(f.take()), describe(f.expected(p.row.expect, p.running)));
    // A refusal or a saturated value logs the row's line; anything else is silent.
    QCOMPARE(lines, p.row.debugLine.isEmpty() ? QStringList()
                                              : QStringList{QString::fromLatin1(p.row.debugLine)});
    // The hand-offs have been taken by now, but the emissions of other signals are still there to
    // inspect. A failed comparison above returns first and skips this.
    if (p.row.check)
        p.row.check(f);
}

void runGuardRow(const QList<Row> &rows)
{
    Prepared p(rows);
    BuilderFixture &f = p.fixture;
    // The setup has already run with the guard open. Closing comes before clearing, so that
    // signals emitted by the closing are not charged to the call.
    f.closeGuard();
    f.clearRecords();
    const Pexa2310_parameter_t before = f.parameters();
    const quint8 beam = f.link().actualBeam.load();

    const QStringList lines = messagesOf([&] { p.row.call(f.link()); });

    if (p.row.unguarded) {
        QCOMPARE(describe(f.take()), describe(f.expected(p.row.expect, p.running)));
        // For an unguarded row only the frames are compared, since it may log and change state as
        // usual.
        return;
    }
    // The hand-off signal is among the spies, so an empty list also proves that no frame was sent.
    QCOMPARE(f.emittedSignals(), QList<QByteArray>());
    QCOMPARE(lines, QStringList());
    const Pexa2310_parameter_t after = f.parameters();
    QVERIFY(std::memcmp(&before, &after, sizeof before) == 0);
    QCOMPARE(f.link().actualBeam.load(), beam);
}

} // namespace buildertest
