// What the output view tests share: the view on a headless protocol object
// whose frames are decoded by the simulated sensor's frame code, its widgets
// by object name, the frame's parts a test subclass opens up, and records
// built in the test. OutputViewFixture holds the 2310 view; other views'
// tests use BasicOutputViewFixture with their own opened-up view, and the
// tests of every view makeOutputView with a table of products.
#ifndef OUTPUTVIEWFIXTURE_H
#define OUTPUTVIEWFIXTURE_H

#include "buildertest.h"
#include "framespy.h"
#include "linktestaccess.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa2340_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"
#include "qledindicator.h"
#include "recordbuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>

#include <qcustomplot.h>

#include <memory>

// The view with the frame's protected parts in reach.
class OpenOutputView : public Pexa2310_outputConfiguration
{
public:
    using Pexa2310_outputConfiguration::Pexa2310_outputConfiguration;
    using PexaOutputConfiguration::outputLed;
    using PexaOutputConfiguration::sensorWrites;
};

template <class View>
struct BasicOutputViewFixture {
    explicit BasicOutputViewFixture(uint32_t output = 1, bool playback = false)
        : spy(link), view(&link.link(), output, playback)
    {
        // No identification runs: its time-out would close the guard while a test waits.
        Pexa2310_RS232_ReadTestAccess::stopConnectTimer(&link.link());
        spy.take();   // nothing of the construction
    }

    template <class W>
    W *child(const char *name)
    {
        W *w = view.template findChild<W *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QDoubleSpinBox *box(const char *name) { return child<QDoubleSpinBox>(name); }
    QCheckBox *check(const char *name) { return child<QCheckBox>(name); }
    QSlider *slider(const char *name) { return child<QSlider>(name); }
    QComboBox *combo() { return child<QComboBox>("comboBoxSingleTargetFilter"); }
    QSpinBox *alpha() { return child<QSpinBox>("spinBoxAlphaFilter"); }
    QCustomPlot *plot(const char *name = "plot") { return child<QCustomPlot>(name); }
    QLCDNumber *lcd(const char *name) { return child<QLCDNumber>(name); }
    QLedIndicator *led() { return view.template findChild<QLedIndicator *>(); }

    // "D5 0108 0064" and so on, oldest first.
    QStringList frames()
    {
        QStringList out;
        for (const DecodedRequest &d : spy.take())
            out << (d.status == simframe::Status::Ok ? d.describe() : QStringLiteral("bad frame"));
        return out;
    }

    buildertest::BuilderFixture link;
    FrameSpy spy;
    View view;
};

using OutputViewFixture = BasicOutputViewFixture<OpenOutputView>;

// The output view of a product: 2310, 2340, 8680, or the 86X0 view set to
// the product code (8630, 8640, ...).
inline std::unique_ptr<PexaOutputConfiguration> makeOutputView(int product, Pexa2310_RS232_Read *link,
                                                               uint32_t output, bool playback = false)
{
    switch (product) {
    case 2310:
        return std::make_unique<Pexa2310_outputConfiguration>(link, output, playback);
    case 2340:
        return std::make_unique<Pexa2340_outputConfiguration>(link, output, playback);
    case 8680:
        return std::make_unique<Pexa8680_outputConfiguration>(link, output, playback);
    default: {
        auto view = std::make_unique<Pexa8630_outputConfiguration>(link, output, playback);
        view->setProductCode(Pexa2310_product_defines_t(product));
        return view;
    }
    }
}

// Display units: range unit and factor, velocity unit and factor.
inline unitParameter units(const char *range, double rangeFactor, const char *velocity, double velocityFactor)
{
    unitParameter u;
    u.unitRange = QString::fromLatin1(range);
    u.factorRange = rangeFactor;
    u.unitVelocity = QString::fromLatin1(velocity);
    u.factorVelocity = velocityFactor;
    return u;
}

// A record with the given targets (m/s, m, dB) for one output.
struct TargetRow {
    float velocity;
    float range;
    float signal;
};

inline std::unique_ptr<processedData_t> recordWith(uint32_t output, std::initializer_list<TargetRow> rows)
{
    std::vector<tp_target_list_t> targets;
    for (const TargetRow &t : rows)
        targets.push_back(target(t.velocity, t.range, t.signal));
    return RecordBuilder().outputTargets(output, targets).build();
}

#endif // OUTPUTVIEWFIXTURE_H
