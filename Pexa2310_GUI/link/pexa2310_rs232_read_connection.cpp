// Pexa2310_RS232_Read: opening the port, identification with the link
// profile of each product, the read-back of all settings, the baud-rate
// change and closing. The open records the serial thread as the owner, so
// that the link's own requests pass the builders' guard before the window
// is synchronised.
#include "pexa2310_rs232_read.h"

#include "linklogging.h"
#include "serialportadapter.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

namespace {

constexpr int ConnectTimeoutMs = 2000;
constexpr int BaudChangeTimeoutMs = 10000;
constexpr qint32 OpenCommandTimeoutMs = 2000;
constexpr qint32 ExtraStreamTimeMs = 500;
constexpr ushort INFO_PRODUCT = 0x0104;
constexpr ushort INFO_FIRMWARE = 0x0101;
constexpr ushort INFO_DSP_HARDWARE = 0x0102;
constexpr ushort INFO_RFE_HARDWARE = 0x0103;
constexpr ushort INFO_BOOTLOADER = 0x0220;

// What an identified product sets on the link.
struct LinkProfile {
    bool typeIsCode;          // sensor type = product code, else 0
    qint32 commandTimeoutMs;
    qint32 interCommandDelayMs;
    qint32 modulation;        // modulation_type_t
    bool extraStreamTime;     // +500 ms on the stream time-out, at every product reply
};

struct ProfileRow {
    std::initializer_list<int> codes;
    LinkProfile profile;
};

const ProfileRow ProfileTable[] = {
    {{2310}, {true, 500, 0, Pexa_2310_MODULATION_FSK, true}},
    {{2320, 2330, 2410, 2440, 2, 3, 4}, {true, 2000, 10, Pexa_2310_MODULATION_FSK, true}},
    {{2340, 2380, 2420, 2430}, {true, 500, 0, Pexa_2310_MODULATION_FMCW_DOWN, false}},
    {{2390}, {true, 500, 0, Pexa_2310_MODULATION_FSK, false}},
    {{8630, 8650, 8660, 8670, 8710, 8830, 9150}, {true, 500, 0, Pexa_2310_MODULATION_FMCW_DOWN, false}},
    {{8640}, {true, 1500, 0, Pexa_2310_MODULATION_FMCW_DOWN, false}},
    {{8680, 5520}, {true, 500, 0, Pexa_2310_MODULATION_CW, false}},
};
// Any other code, 0 and 1 included.
constexpr LinkProfile DefaultProfile{false, 500, 0, Pexa_2310_MODULATION_FSK, true};

LinkProfile profileOf(quint16 code)
{
    for (const ProfileRow &row : ProfileTable) {
        for (int c : row.codes) {
            if (c == code)
                return row.profile;
        }
    }
    return DefaultProfile;
}

} // namespace

void Pexa2310_RS232_Read::slotComPortInit(QString portName, int baudRate, ushort address)
{
    // A window's own instance: the baud-rate member stays as it was.
    openPort(portName, baudRate, address, false);
}

void Pexa2310_RS232_Read::slotComPortInit(QString portName, BaudRateType baudRate, ushort address)
{
    openPort(portName, int(baudRate), address, true);
}

void Pexa2310_RS232_Read::openPort(const QString &portName, int baudRate, ushort address,
                                   bool storeBaudRate)
{
    // Nothing queued for an earlier link goes to this one, and an earlier
    // identification has nothing left to report.
    endLink();
    m_commandTimeout.store(OpenCommandTimeoutMs);
    m_deviceAddress.store(address);

    m_port->setBaudRate(baudRate);
    m_port->setPortName(portName);
    if (storeBaudRate)
        m_baudRate.store(baudRate);
    setKeptPortName(portName);
    m_streamTimeout.store(streamTimeoutFor(baudRate));

    if (!m_port->open()) {
        qCDebug(lcProtocol, "Error opening COM Port %s", qPrintable(portName));
        emit signalComPortConnected(false, true);
        return;
    }

    m_ownerThread.store(QThread::currentThreadId());
    m_connectTimer->start(ConnectTimeoutMs);
    command_readInfo(INFO_PRODUCT);   // the connect probe
}

void Pexa2310_RS232_Read::applyLinkProfile(quint16 productCode)
{
    const LinkProfile profile = profileOf(productCode);
    sensorType.store(profile.typeIsCode ? qint32(productCode) : 0);
    m_commandTimeout.store(profile.commandTimeoutMs);
    m_interCommandDelay.store(profile.interCommandDelayMs);
    m_modulation.store(profile.modulation);
    if (profile.extraStreamTime)
        m_streamTimeout.fetch_add(ExtraStreamTimeMs);
}

void Pexa2310_RS232_Read::readAllSettings()
{
    const quint16 product = productCode();
    const qint32 type = sensorType.load();

    updateParameters([](Pexa2310_parameter_t &p) { p.bootloaderVersion = T_VERSIONINFO{}; });

    command_readInfo(INFO_FIRMWARE);
    command_readInfo(INFO_DSP_HARDWARE);
    command_readInfo(INFO_RFE_HARDWARE);
    command_getSerial();
    command_getSweepFrequency();
    command_readInfo(INFO_BOOTLOADER);

    if (product == Pexa_PRODUCT_VANDRO) {
        command_getSensorInit();
        command_getActualBeamNumber();
        command_getParameter(0x0501);
    }

    command_getFrequencyChannel();
    command_getDeviceAddress();
    command_getRangeArea();

    for (short id : {0x0000, 0x0001, 0x0116, 0x0216, 0x0316, 0x0115, 0x0215, 0x0315,
                     0x0104, 0x0204, 0x0304, 0x0105, 0x0205, 0x0305, 0x0100, 0x0200,
                     0x0300, 0x0101, 0x0201, 0x0301, 0x0102, 0x0202, 0x0302, 0x0108, 0x0109})
        command_getParameter(id);
    if (type == Pexa_8830) {
        command_getParameter(0x0119);
        command_getParameter(0x011A);
    } else {
        for (short id : {0x0208, 0x0308, 0x0209, 0x0309})
            command_getParameter(id);
    }
    for (short id : {0x010C, 0x020C, 0x030C, 0x010D, 0x020D, 0x030D, 0x010E, 0x020E,
                     0x030E, 0x0106, 0x0206, 0x0306, 0x0107, 0x0207, 0x0307, 0x010A,
                     0x020A, 0x030A, 0x010B, 0x020B, 0x030B, 0x0117, 0x0217, 0x0317,
                     0x0118, 0x0218, 0x0318, 0x0600, 0x0601, 0x0602, 0x0700})
        command_getParameter(id);

    command_getThresholdAlpha();
    command_getThresholdAlphaUK();
    command_getThresholdAlphaUS();
    command_getValue000B();
    command_getThresholdMarginLeft();
    command_getThresholdMarginRight();
    command_getThresholdOffset();
    command_getThresholdBins();

    for (short id : {0x0500, 0x0502, 0x0504, 0x0680})
        command_getParameter(id);

    if ((product >= Pexa_8630 && product <= Pexa_8660) || product == Pexa_8830) {
        command_getRangeFactor(0, 0);
        command_getRangeOffset(0, 0);
        command_getThldPara0();
        command_getThldPara1();
        command_getThldPara2();
        command_getThldPara3();
        command_getThldPara4();
        command_getCurrentInterfaceCorrectionParams();
        if (product == Pexa_8830) {
            command_getTemperatureThresholds(0);
            command_getMountingOffset();
            for (uchar output : {1, 2})
                command_getRangeTempThresholdSwitch(0, output);
            for (uchar output : {1, 2})
                command_getRangeWarningThreshold(0, output);
            for (uchar output : {1, 2})
                command_getTemperatureWarningThreshold(0, output);
        }
    }

    if (product >= Pexa_2310 && product <= Pexa_2340)
        command_getLedConfiguration();

    command_startAcquisition();   // its reply reports the connection
}

void Pexa2310_RS232_Read::slotComPortInitTimeOut()
{
    // The port stays open and queued requests go on; the window decides.
    m_connectTimer->stop();
    emit signalComPortConnected(false, true);
}

void Pexa2310_RS232_Read::slotChangeBaudRate(uint baudRate)
{
    if (!m_port->isOpen()) {
        comPortConnected.store(false);
        acquisitionRunning.store(false);
        return;
    }
    // The rate in use: the link stays as it is (connected and running).
    if (qint64(baudRate) == qint64(m_port->baudRate())) {
        emit signalComPortConnected(true, false);
        return;
    }

    comPortConnected.store(false);
    acquisitionRunning.store(false);
    m_baudChangePending = true;
    m_baudRate.store(qint32(baudRate));
    qint32 streamTimeout = streamTimeoutFor(qint32(baudRate));
    const qint32 type = sensorType.load();
    if (type == 2 || type == 3 || type == 4)
        streamTimeout += ExtraStreamTimeMs;
    m_streamTimeout.store(streamTimeout);
    m_connectTimer->start(BaudChangeTimeoutMs);
    // The port follows the sensor once the FC AE frame is written.
    command_stopAcquisition();
    command_setBaudRate(int(baudRate));
}

void Pexa2310_RS232_Read::slotComPortClose(bool showDialog)
{
    endLink();
    emit signalComPortConnected(false, showDialog);
}

void Pexa2310_RS232_Read::slotComPortCloseOnly()
{
    closePort();
}

void Pexa2310_RS232_Read::slotDsrChanged(bool status)
{
    qCDebug(lcProtocol) << (status ? "device was turned on" : "device was turned off");
}
