// A detection view on a builder fixture's protocol object, for the view's
// suites: its form, the decoded frames it hands to the serial thread, and
// the per-model setup by the view's own product code.
#ifndef DETECTIONRIG_H
#define DETECTIONRIG_H

#include "buildertest.h"
#include "detectionconfigurationtestaccess.h"
#include "framespy.h"

struct DetectionRig {
    using A = DetectionConfigurationTestAccess;

    explicit DetectionRig(int viewCode = Pexa_2310)
    {
        if (viewCode >= 0)
            setupLayout(view, viewCode);
        spy.take();
    }

    // The default setup whose layout carries viewCode.
    static void setupLayout(DetectionConfiguration &v, int viewCode)
    {
        switch (viewCode) {
        case Pexa_2340: v.setupDefault_Pexa2340(); break;
        case Pexa_2420: v.setupDefault_Pexa2420(); break;
        case Pexa_2430: v.setupDefault_Pexa2430(); break;
        case Pexa_5520: v.setupDefault_Kormo5520(); break;
        case Pexa_8640: v.setupDefault_Pexa8640(viewCode); break;
        case Pexa_8680: v.setupDefault_Pexa8680(); break;
        case Pexa_8630:
        case Pexa_8650:
        case Pexa_8660:
        case Pexa_8670:
        case Pexa_8710:
        case Pexa_8830: v.setupDefault_Pexa8630(viewCode); break;
        default: v.setupDefault_Pexa2310(viewCode); break;
        }
    }

    // The sensor: connected (or not), its product code and sweep bandwidth.
    void connectSensor(bool connected, quint16 productCode = Pexa_2310)
    {
        fixture.setProduct(productCode);
        fixture.setConnected(connected);
    }
    void setBandwidth(uint32_t hz, float rangeFactor = 1.0f, float rangeOffset = 0.0f)
    {
        fixture.changeParameters([=](Pexa2310_parameter_t &p) {
            p.sweepFrequency = hz;
            p.rangeFactor = rangeFactor;
            p.rangeOffset = rangeOffset;
        });
    }

    buildertest::BuilderFixture fixture;
    FrameSpy spy{fixture};
    DetectionConfiguration view{&fixture.link()};
    Ui_DetectionConfiguration *ui = A::ui(&view);
    QCustomPlot *plot = A::plot(&view);
};

#endif // DETECTIONRIG_H
