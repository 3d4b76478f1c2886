// Identity and settings of a simulated sensor: a product code, its version
// records and a store of the values it answers, keyed like the requests
// that read them (FC, sub-code or parameter id, and the request's selector
// bytes such as a location and an output). forProduct() fills every value
// the read-back of all settings asks for: by default with the product's
// factory-like settings (output windows that hold the simulated scene),
// or, for tests that check each field's decoding, with distinct numbers.
#ifndef SIMPROFILE_H
#define SIMPROFILE_H

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <tuple>

class SimProfile
{
public:
    using Key = std::tuple<int, int, QByteArray>;   // read FC, sub-code, selector

    enum class Settings {
        Factory,    // windows: range 0 m to the product's limit (a level sensor's
                    // output 1: a 1..10 m tank), velocity 0..250 km/h, signal 0..100 dB
        Distinct    // every field a number of its own
    };

    static SimProfile forProduct(quint16 productCode, Settings settings = Settings::Factory);

    // The reply data (bytes after the FC) for a read; empty when unknown.
    QByteArray value(quint8 readFc, quint16 subCode, const QByteArray &selector = QByteArray()) const;
    bool has(quint8 readFc, quint16 subCode, const QByteArray &selector = QByteArray()) const;
    void setValue(quint8 readFc, quint16 subCode, const QByteArray &data,
                  const QByteArray &selector = QByteArray());

    // A write (D3, D5, D7 with its data after the sub-code; 42 with its
    // data) as the store keeps it for every read that reports the value
    // (D2, D4, D6; 41): a range window in both of its resolutions.
    void applyWrite(quint8 writeFc, quint16 subCode, const QByteArray &data);

    // How many leading request bytes after the sub-code select a value.
    static int selectorLength(quint8 readFc, quint16 subCode);

    quint16 productCode() const { return m_productCode; }

private:
    quint16 m_productCode = 0;
    std::map<Key, QByteArray> m_store;
};

// Big-endian field encoders for building reply data.
QByteArray simBe16(int value);
QByteArray simBe32(qint64 value);

#endif // SIMPROFILE_H
