// The program's main window against the simulated sensor over a pty, for
// the live view tests: a sensor of one product (its profile and streamed
// data, random or the product's scene held at an instant and then answered
// at the line's pace), the window connected to it at 115200 baud and
// synchronised, and the live view started on a tab and stopped again.
#ifndef LIVERIG_H
#define LIVERIG_H

#include <QtTest>

#include "comport_dialog.h"
#include "mainwindowtestaccess.h"
#include "simdevice.h"
#include "simprofile.h"
#include "simscene.h"
#include "simsensor.h"
#include "simstreaming.h"

namespace liverig {

using MainAccess = Pexa2310_mainTestAccess;

constexpr quint8 kAddress = 128;
constexpr int kWaitMs = 15000;

// A sensor of one product on a pty and the program's window connected to it.
struct LiveRig {
    explicit LiveRig(quint16 productCode)
        : sensor(kAddress), device(sensor, SimProfile::forProduct(productCode)),
          stream(sensor, SimStreaming::settingsForProduct(productCode))
    {
    }

    LiveRig(quint16 productCode, double sceneSeconds)
        : sensor(kAddress), device(sensor, SimProfile::forProduct(productCode)),
          stream(sensor, sceneSettings(productCode))
    {
        stream.setSceneTime(sceneSeconds);
        SimReplyShape shape;
        shape.paced = true;
        sensor.setReplyShape(shape);
    }

    static SimStreaming::Settings sceneSettings(quint16 productCode)
    {
        SimStreaming::Settings s = SimStreaming::settingsForProduct(productCode);
        s.scene = SimScene::defaultFor(productCode);
        s.keepAnswers = false;
        return s;
    }

    bool connect()
    {
        QString error;
        if (!sensor.start(&error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        emit MainAccess::comPortDialog(&window)->comPortConnectStart(sensor.slavePath(), BAUD115200, kAddress);
        return QTest::qWaitFor(
            [this] { return MainAccess::connected(&window) && MainAccess::synchronised(&window); }, kWaitMs);
    }

    void startLive(const char *tab)
    {
        MainAccess::selectTabByText(&window, QLatin1String(tab));
        if (!MainAccess::liveView(&window))
            MainAccess::ui(&window)->startLiveStreamingPushButton->click();
    }

    void stopLive()
    {
        if (MainAccess::liveView(&window))
            MainAccess::ui(&window)->startLiveStreamingPushButton->click();
    }

    SimSensor sensor;
    SimDevice device;
    SimStreaming stream;
    Pexa2310_main window;
};

} // namespace liverig

#endif // LIVERIG_H
