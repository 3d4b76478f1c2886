// The simulated sensor's streamed data: it answers every request of the
// program's poll loop (target lists with 7- or 14-byte items, raw I/Q in
// 12-bit packing or multi-channel form, detection data, the range list and
// the four beam requests) with content drawn from a seeded generator. For
// each answer it keeps the record the program's decoder should make of it,
// worked out here from the generated values, so a test compares the RS232
// ring byte for byte. With a scene (simscene.h) every answer instead shows
// that scene's targets at the scene time: target lists, beams and the range
// list carry them, detection data have a peak at each target's bin, raw
// frames the sum of their tones plus noise. Installs its handlers beside
// SimDevice's.
#ifndef SIMSTREAMING_H
#define SIMSTREAMING_H

#include "simsensor.h"

#include <QByteArray>
#include <QList>

#include <memory>

class SimStreaming
{
public:
    struct Settings {
        quint16 productCode = 2310;  // 8650: SD3 target lists of 218 bytes; 8640: E0 floats
        qint32 modulation = 0;       // the program's modulation kind, as its records carry it
        quint32 seed = 1;
        int rawChannels = 2;         // DC: I/Q pairs; E0: values per sample (b4)
        int rawBlocks = 4;           // blocks of 16 samples (b5)
        quint8 detectionHeader = 0x82;   // DD b4: 80h 2048 bins; bit 7 a count byte
        // Keep every answer and beam request for answers() and beamRequests();
        // a long run (the pexa_simsensor program) keeps none.
        bool keepAnswers = true;

        // Empty: answers at random (the protocol tests pin their bytes);
        // else a name of SimScene::names().
        QString scene;
        // How the sensor's bins map onto the scene (settingsForProduct fills
        // them in): the FFT the program runs over a raw frame, the range per
        // bin of the beat frequency (FMCW), the velocity per Doppler bin, the
        // two FSK frequencies' phase step per metre of range (as range per
        // radian, with the range correction per m/s), and the width of a
        // detection-data bin (m, or m/s when its spectrum is Doppler).
        int fftLength = 1024;
        double rangePerBin = 0.6;
        double velocityPerBin = 0.812794;
        double fskRangePerRadian = 7.957747;
        double fskRangePerVelocity = 0.12062;
        double detectionBinSize = 0.812794;
        bool detectionOverVelocity = true;
    };

    // What a product streams with the firmware SimProfile gives it (1.x):
    // its raw frames as the program's raw-signal layout for it shows them
    // (samples and I/Q pairs, E0 on the 61 GHz models, DC elsewhere), its
    // detection bins and the modulation its link profile sets.
    static Settings settingsForProduct(quint16 productCode);

    struct Answer {
        quint8 fc = 0;
        QByteArray request;   // the request's bytes
        QByteArray reply;     // the frame sent
        QByteArray record;    // the decoder's staging record after it (empty for queued frames)
    };

    struct BeamRequest {
        quint8 fc = 0;        // CA .. CD
        int beam = -1;
    };

    SimStreaming(SimSensor &sensor, const Settings &settings);

    // At most replies more answers (-1: no limit); later requests go unanswered.
    void setReplyBudget(int replies);
    void setReplyDelayMs(int ms);
    // Answers wait, already made, until released: a test can then let one
    // arrive after a step of its own, however loaded the machine is.
    void holdReplies();
    void releaseReplies();
    // True once count answers wait for the release.
    bool waitForHeldReplies(int count, int timeoutMs) const;
    // The next request of fc is answered with frame instead; no record is
    // predicted for it, so later predictions no longer hold.
    void queueFrame(quint8 fc, const QByteArray &frame);

    QList<Answer> answers() const;
    int answerCount() const;
    bool waitForAnswers(int count, int timeoutMs) const;
    QList<BeamRequest> beamRequests() const;

    // Scene time (s): from the start on, or held at the given instant.
    void setSceneTime(double seconds);

    // Bytes of a record of this type (0 for an unknown type).
    static int recordSize(quint32 recordType);

private:
    struct Core;
    std::shared_ptr<Core> m_core;   // shared with the handlers in the sensor's table
};

#endif // SIMSTREAMING_H
