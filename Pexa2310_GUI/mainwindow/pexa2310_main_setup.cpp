// The per-product window setup. slotSetupProduct picks the product's title
// and setup; each setup runs the shared steps with its row of
// productprofile.cpp: tabs and output views rebuilt (the old views' settings
// handed to new views of the same class), processing parameters, the
// raw-signal and detection views, links, the output dialog, channel texts
// and menu actions. Links to long-lived objects are made once, however often
// the window is set up again.
#include "pexa2310_main.h"

#include "amplificationdialog.h"
#include "analogspeedmeasurement.h"
#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"
#include "fill_level.h"
#include "guisettings.h"
#include "guiversion.h"
#include "mainwindowlogging.h"
#include "outputconfiguration.h"
#include "pexa2310_distancetab.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa2340_outputconfiguration.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"
#include "pexa9150_commands.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"
#include "ui_pexa2310_main.h"

#include <QCoreApplication>

#include <type_traits>

namespace {

using Main = Pexa2310_main;
using Protocol = Pexa2310_RS232_Read;
using Processing = Pexa2310_Thread_Processing;

// The primary template is declared but never defined. An output view class without its own
// specialisation below therefore stops the build as soon as abilities<View> is evaluated, instead
// of running with a wrong set of abilities.
template <class View> constexpr OutputViewClass classOf();
template <> constexpr OutputViewClass classOf<Pexa2310_outputConfiguration>() { return OutputViewClass::Pexa2310; }
template <> constexpr OutputViewClass classOf<Pexa2340_outputConfiguration>() { return OutputViewClass::Pexa2340; }
template <> constexpr OutputViewClass classOf<Pexa8630_outputConfiguration>() { return OutputViewClass::Pexa8630; }
template <> constexpr OutputViewClass classOf<Pexa8680_outputConfiguration>() { return OutputViewClass::Pexa8680; }

// A compile-time constant, so it can steer if constexpr in the templates below. The branch for an
// ability that a class lacks is not instantiated, and so that class need not have the signals or
// slots named there.
template <class View> constexpr OutputViewAbilities abilities = abilitiesOf(classOf<View>());

// Calls f with a null pointer of the row's view class, which picks the
// template instance of the class.
template <class F>
void withViewClass(OutputViewClass viewClass, F &&f)
{
    // Every case is compiled, whichever one runs, so the callable passed in must build for all
    // four view classes. There is no default: a value outside the four calls nothing.
    switch (viewClass) {
    case OutputViewClass::Pexa2310:
        f(static_cast<Pexa2310_outputConfiguration *>(nullptr));
        break;
    case OutputViewClass::Pexa2340:
        f(static_cast<Pexa2340_outputConfiguration *>(nullptr));
        break;
    case OutputViewClass::Pexa8630:
        f(static_cast<Pexa8630_outputConfiguration *>(nullptr));
        break;
    case OutputViewClass::Pexa8680:
        f(static_cast<Pexa8680_outputConfiguration *>(nullptr));
        break;
    }
}

// The tag arrives as a pointer type, for example Pexa2340_outputConfiguration *. Removing the
// pointer gives the class that keepOutputSettings and buildOutputViews are instantiated with. The
// null pointer itself is never dereferenced.
template <class Tag> using ViewOf = std::remove_pointer_t<Tag>;

// Lets one row serve several products: a row holding TheProductCode gets the code of the product
// being set up, and any other value in the row wins over that code.
Pexa2310_product_defines_t codeArgument(int rowCode, int productCode)
{
    return Pexa2310_product_defines_t(rowCode == TheProductCode ? productCode : rowCode);
}

// A value other than Show or Hide leaves the action as it is, so its visibility then comes from
// whatever was set before this product's setup.
void changeAction(QAction *action, ActionChange change)
{
    if (change == ActionChange::Show)
        action->setVisible(true);
    else if (change == ActionChange::Hide)
        action->setVisible(false);
}

} // namespace

// Stores the product code, runs the setup its table entry names, then sends the channel and links
// the spin boxes. The setups read m_sensorParameters for channel, firmware, modulation and
// bootloader, so those values have to be filled in before this slot runs.
void Pexa2310_main::slotSetupProduct(int productCode)
{
    // Returning here leaves the window exactly as the previous product set it up; not even the
    // kept settings are cleared.
    if (productCode == -1) {
        qCDebug(lcMainWindow) << "No product code";
        return;
    }
    // Stored before the setup runs; applyRecordedChannelFactor later finds the product's row again
    // through this value.
    m_sensorParameters.productCode = static_cast<uint16_t>(productCode);
    // keepOutputSettings only appends. Without this clearing, settings from an earlier setup would
    // stay at the front of the list and be given to the new views, and the detection settings,
    // taken when the first entry arrives, would not be refreshed.
    m_keptOutputSettings.clear();

    if (const ProductEntry *entry = productEntry(productCode)) {
        setWindowTitle(QLatin1String(entry->title) + pexaGuiVersionText());
        const auto code = Pexa2310_product_defines_t(productCode);
        // The setups that take the code serve more than one product through one row; the others
        // pass a fixed code themselves.
        switch (entry->setup) {
        case ProductSetup::P2310: setupProduct2310(true); break;
        case ProductSetup::P2330: setupProduct2330(); break;
        case ProductSetup::Vandro: setupProductVandro(); break;
        case ProductSetup::P2340: setupProduct2340(); break;
        case ProductSetup::P2380: setupProduct2380(); break;
        case ProductSetup::P2420: setupProduct2420(); break;
        case ProductSetup::P2430: setupProduct2430(); break;
        case ProductSetup::P2440: setupProduct2440(); break;
        case ProductSetup::P8640: setupProduct8640(code); break;
        case ProductSetup::P8680: setupProduct8680(code); break;
        case ProductSetup::P86X0: setupProduct86X0(code); break;
        case ProductSetup::Kormo: setupProductKormo(); break;
        case ProductSetup::P9150: setupProduct9150(); break;
        }
    } else {
        // Title, tabs and views stay as they were, but the channel signal and the spin box links
        // after this branch still run.
        qCDebug(lcMainWindow) << "Unknown product code";
    }

    // Only the low eight bits are sent: channel 3 goes out as 3, while 0x103 would also go out as
    // 3. It follows the setup, so the new views and the processing parameters are already in
    // place.
    emit signalSetChannel(uchar(m_sensorParameters.frequencyChannel & 0xFF));
    // This has to come after the setup, because the search covers only boxes already inside the
    // window, and the new output views get there when their tabs are added.
    linkBouncingSpinBoxes();
}

// --- The thirteen setups -----------------------------------------------------

void Pexa2310_main::setupProduct2310(bool speedTab)
{
    // Also the base of the 2330 and Vandro setups. The flag only permits the speed tab; the row
    // must list it as well.
    runProductSetup(productProfile(ProductSetup::P2310), Pexa_2310, speedTab);
}

void Pexa2310_main::setupProduct2330()
{
    // The whole 2310 setup runs first, with the 2310 row and code. finishAfter2310 then replaces
    // only the parts it handles, so everything else, such as the number of output views, follows
    // the 2310 row.
    setupProduct2310(true);
    finishAfter2310(productProfile(ProductSetup::P2330));
}

void Pexa2310_main::setupProductVandro()
{
    // Passing false leaves out the speed tab although the 2310 row is used, which is why this is
    // an argument and not only a field of the row.
    setupProduct2310(false);
    finishAfter2310(productProfile(ProductSetup::Vandro));
}

void Pexa2310_main::setupProduct2340()
{
    runProductSetup(productProfile(ProductSetup::P2340), Pexa_2340, false);
}

void Pexa2310_main::setupProduct2380()
{
    runProductSetup(productProfile(ProductSetup::P2380), Pexa_2380, false);
}

void Pexa2310_main::setupProduct2420()
{
    runProductSetup(productProfile(ProductSetup::P2420), Pexa_2420, false);
}

void Pexa2310_main::setupProduct2430()
{
    runProductSetup(productProfile(ProductSetup::P2430), Pexa_2430, false);
}

void Pexa2310_main::setupProduct2440()
{
    runProductSetup(productProfile(ProductSetup::P2440), Pexa_2440, true);
}

void Pexa2310_main::setupProduct8640(Pexa2310_product_defines_t productCode)
{
    // The actual code is handed on because the number of views and the entries holding
    // TheProductCode depend on it.
    runProductSetup(productProfile(ProductSetup::P8640), productCode, false);
}

void Pexa2310_main::setupProduct8680(Pexa2310_product_defines_t productCode)
{
    runProductSetup(productProfile(ProductSetup::P8680), productCode, false);
}

void Pexa2310_main::setupProduct86X0(Pexa2310_product_defines_t productCode)
{
    runProductSetup(productProfile(ProductSetup::P86X0), productCode, false);
}

void Pexa2310_main::setupProductKormo()
{
    runProductSetup(productProfile(ProductSetup::Kormo), Pexa_5520, false);
}

void Pexa2310_main::setupProduct9150()
{
    runProductSetup(productProfile(ProductSetup::P9150), Pexa_9150, false);
}

// --- The shared course ---------------------------------------------------------

void Pexa2310_main::runProductSetup(const ProductProfile &p, int productCode, bool speedTab)
{
    // The order of the next steps matters: the old views are read before they are deleted, and the
    // new ones are built only after that, because buildOutputViews appends to m_outputViews and
    // restores from the kept list.
    removeAllTabs();
    // The class comes from the new row, not from the old views. Going from a product with Pexa2310
    // views to one with Pexa2340 views, each cast fails, nothing is kept and the new views start
    // with their own values.
    withViewClass(p.viewClass, [this](auto tag) { keepOutputSettings<ViewOf<decltype(tag)>>(); });
    deleteOutputViews();
    sendProcessingParameters(p);
    sendProcessingState(p);
    withViewClass(p.viewClass,
                  [&](auto tag) { buildOutputViews<ViewOf<decltype(tag)>>(p, productCode); });

    // The row's order decides when the detection view is linked to the unit settings: before its
    // setup for Range, after it for Speed. In playback the mode is also repeated at different
    // points, here for Range and after the tabs for Speed. Each time the new output views are
    // already connected and receive it.
    if (p.order == SetupOrder::Range) {
        linkDetectionUnits(p);
        if (m_playbackMode)
            emit signalPlayBackMode(true);
    }
    setupRawSignalView(p, productCode);
    setupDetectionView(p, productCode);
    if (p.order == SetupOrder::Speed)
        linkDetectionUnits(p);

    addProductTabs(p, productCode, speedTab);
    ui->tabWidget->setCurrentIndex(0);
    // Only a live sensor's parameters are written into the output views. In playback the views
    // keep the settings restored from their predecessors, or their own.
    if (!m_playbackMode)
        applySensorParametersToOutputs(0);
    else if (p.order == SetupOrder::Speed)
        emit signalPlayBackMode(true);

    if (p.engineeringMode)
        slotEnableEngineeringModeT(m_engineeringMode);
    m_amplificationDialog->slotAmplification(26.0f, 53.0f);

    // The item is only ever enabled here; a row without pwmItem leaves it in its present state.
    if (p.pwmItem)
        m_outputDialog->setPwmItemEnabled(true);
    // Both branches do the same two steps, and only their order differs with the row.
    if (p.order == SetupOrder::Speed) {
        applyChannelActions(p);
        setupOutputDialog(p, productCode);
    } else {
        setupOutputDialog(p, productCode);
        applyChannelActions(p);
    }
    applyMenuActions(p);
}

// What the 2330 and the Vandro do after the 2310 setup.
void Pexa2310_main::finishAfter2310(const ProductProfile &p)
{
    // Runs after the 2310 setup has already configured the dialog from its own row, so this call
    // has the last word. An entry of TheProductCode resolves to Pexa_2310 here.
    setupOutputDialog(p, Pexa_2310);
    // Replaces the parameters sent from the 2310 row. The processing state is not sent again, so
    // kind and FFT length stay those of the 2310 row.
    sendProcessingParameters(p);
    const QList<PexaOutputConfiguration *> views = m_outputViews;
    // The limit is passed on unchecked here, whereas buildOutputViews skips values that are not
    // above zero; a row used with this method must therefore carry the limit it wants.
    for (PexaOutputConfiguration *view : views)
        if (auto *v = qobject_cast<Pexa2310_outputConfiguration *>(view))
            v->slotSetMaxSpeed(p.maxSpeed);
    // The beam window receives the sensor parameters before its tab is added.
    if (p.beamTab) {
        m_beamWindow->setTargetFilterParameters(m_sensorParameters);
        addBeamConfigurationTab();
    }
}

template <class View>
void Pexa2310_main::keepOutputSettings()
{
    // Views of another class are skipped without leaving a gap, so index i in the kept list means
    // the i-th view of this class, which is what buildOutputViews counts on.
    for (PexaOutputConfiguration *view : m_outputViews) {
        auto *v = qobject_cast<View *>(view);
        if (!v)
            continue;
        m_keptOutputSettings.append(v->getOutputSettings());
        // The detection settings are read once, together with the first kept output. If no view
        // matches, they are not read, and buildOutputViews then restores none either.
        if (m_keptOutputSettings.size() == 1)
            m_keptDetectionSettings = m_detectionView->getDetectionParameters();
    }
}

template <class View>
void Pexa2310_main::buildOutputViews(const ProductProfile &p, int productCode)
{
    // The same views are kept in two lists: m_outputViews holds them by base class for the rest of
    // the window, while this one keeps the exact type that the connections and the class's own
    // methods need.
    QList<View *> views;
    // Outputs are numbered from 1 while list positions start at 0: with a count of 2, outputs 1
    // and 2 land at positions 0 and 1. A count of 0 creates no view, and the steps below cope with
    // that.
    for (int n = 1; n <= p.outputCountFor(productCode); ++n) {
        auto *v = new View(m_protocol, uint32_t(n), m_playbackMode);
        views.append(v);
        m_outputViews.append(v);
    }
    // Two gates: the class must have the method, checked while compiling, and the row must ask for
    // it, checked at run time. The same pattern recurs in the connections.
    if constexpr (abilities<View>.productCode) {
        if (p.viewProductCode)
            for (View *v : views)
                v->setProductCode(Pexa2310_product_defines_t(productCode));
    }

    // Same class, same position: view i takes the settings of old view i;
    // the detection view takes its own back with the first.
    for (int i = 0; i < views.size() && i < m_keptOutputSettings.size(); ++i) {
        // The shorter list sets the limit. With two kept settings and three new views, the third
        // view keeps its initial values; with three kept and two new, the third setting is
        // dropped. This loop runs before the views are connected, so signals sent while restoring
        // do not pass through the links made below.
        views.at(i)->setOutputSettings(m_keptOutputSettings.at(i));
        if (i == 0)
            m_detectionView->setDetectionParameterValues(m_keptDetectionSettings);
    }

    for (int i = 0; i < views.size(); ++i) {
        View *v = views.at(i);
        // A limit of zero or less in the row means that the view's own limit stays.
        if constexpr (abilities<View>.maxSpeed) {
            if (p.maxSpeed > 0.0f)
                v->slotSetMaxSpeed(p.maxSpeed);
        }
        connectOutputView(v, p, i == 0);
        if (p.loadUnitSettings)
            v->loadUnitSettings();
    }
    // Requested only after the loop, when the views that listen to signalRangeArea are connected.
    if (p.viewProductCode)
        m_protocol->command_getRangeArea();

    // value() yields a null pointer when there is no view, and linkFirstOutputView checks for it.
    linkFirstOutputView(views.value(0, nullptr), p);
    // The second load comes after the first view has been linked, so what it emits can now reach
    // the speed gauge or the fill level too.
    if (p.loadUnitSettingsAgain && !views.isEmpty())
        views.first()->loadUnitSettings();
}

// The connections of one new output view, in their order.
template <class View>
void Pexa2310_main::connectOutputView(View *v, const ProductProfile &p, bool first)
{
    // These links are plain connections without Qt::UniqueConnection because the view is new, and
    // Qt removes its connections when it is deleted. Calling this twice for one view would make
    // its slots run twice.
    Protocol *const protocol = m_protocol;
    Processing *const processing = m_processing;

    connect(protocol, &Protocol::signalOutputSignal, v, &View::slotOutputSignal);
    connect(protocol, &Protocol::signalOutputEnabled, v, &View::slotOutputEnabled);
    connect(protocol, &Protocol::signalOutputFilter, v, &View::slotOutputFilter);
    connect(this, &Main::signalSynchronisationGuiHw, v, &View::slotSynchronisationGuiHw);
    connect(v, &View::setRangeOutput, processing, &Processing::setRangeOutput);
    if constexpr (abilities<View>.velocityOutput) {
        if (p.velocityOutput)
            connect(v, &View::setVelocityOutput, processing, &Processing::setVelocityOutput);
    }
    if constexpr (abilities<View>.detectionDirection) {
        if (p.detectionDirection)
            connect(v, &View::setDetectionDirection, processing, &Processing::setDetectionDirection);
    }
    connect(v, &View::setQualityOutput, processing, &Processing::setQualityOutput);
    connect(this, &Main::signalPlayBackMode, v, &View::slotPlayBackMode);
    // The row names one position for this link, here or after the alpha filter, so at most one of
    // the two blocks connects it and a view never gets it twice.
    if constexpr (abilities<View>.rangeArea) {
        if (p.rangeArea == RangeAreaLink::BeforeTargetList)
            connect(protocol, &Protocol::signalRangeArea, v, &View::slotRangeAreaChanged);
    }
    connect(v, &View::signalTargetListOutputActive, processing, &Processing::setTargetListOutputActive);
    connect(v, &View::signalSetAlphaFilter, processing, &Processing::slotSetAlphaFilter);
    if constexpr (abilities<View>.rangeArea) {
        if (p.rangeArea == RangeAreaLink::AfterAlphaFilter)
            connect(protocol, &Protocol::signalRangeArea, v, &View::slotRangeAreaChanged);
    }
    if constexpr (abilities<View>.rangeFilter) {
        // There is a single range display, so only the first output is tied to it. The link goes
        // both ways: the view passes on its filter switch and value, and a change in the display
        // comes back to the view.
        if (first && p.rangeFilterLinks) {
            connect(v, &View::signalSingleTargetFilterChanged, m_rangeDisplay, &rangeDisplay::slotEnableRangeFilter);
            connect(v, &View::signalSetAlphaFilter, m_rangeDisplay, &rangeDisplay::slotSetRangeFilter);
            connect(m_rangeDisplay, &rangeDisplay::signalRangeFilterChanged, v, &View::slotRangeFilterChanged);
        }
    }
    if constexpr (abilities<View>.interfaceCorrection) {
        if (p.interfaceCorrection)
            connect(protocol, &Protocol::signalGetCurrentIfCorrectionParams, v,
                    &View::slotReceiveCurrentInterfaceCorrectionParams);
    }
    connect(processing, &Processing::signalProcessingInitialised, v, &View::slotSignalProcessingInitialised);
    connect(m_guiSettings, &guiSettings::signalUnitParameters, v, &View::slotReceiveUnitParameters);
    connect(this, &Main::signalEngineeringMode, v, &View::slotReceiveEngineeringMode);
    // Closes the loop with the link above: the view receives unit parameters from the settings
    // and, if the row asks for it, reports its own changes back.
    if (p.unitsToSettings)
        connect(v, &View::signalUpdateUnitParamsInGUI, m_guiSettings, &guiSettings::slotUpdateUnitParamsInGUI);
}

// The first view drives the speed gauge or the fill level.
template <class View>
void Pexa2310_main::linkFirstOutputView(View *v, const ProductProfile &p)
{
    // A row with any other value links neither target. If the view class lacks the needed ability,
    // the view itself is not linked even when the row asks for it.
    if (p.links == FirstViewLinks::SpeedGauge) {
        if constexpr (abilities<View>.velocityInformation) {
            if (!v)
                return;
            connect(v, &View::signalVelocityInformation, m_speedGauge, &analogSpeedMeasurement::slotConfigureTachometer);
            // Both ends outlive the views, so this same link is requested again at every setup.
            // Without Qt::UniqueConnection the gauge would get each unit change several times.
            connect(m_guiSettings, &guiSettings::signalUnitParameters, m_speedGauge,
                    &analogSpeedMeasurement::slotReceiveUnitParameters, Qt::UniqueConnection);
        }
    } else if (p.links == FirstViewLinks::FillLevel) {
        // Made before the check for a view and outside the ability test: the distance tab needs
        // the units even when no output view can feed the fill level.
        connect(m_guiSettings, &guiSettings::signalUnitParameters, m_distanceTab,
                &Pexa2310_DistanceTab::slotReceiveUnitParameters, Qt::UniqueConnection);
        if constexpr (abilities<View>.rangeInformation) {
            if (!v)
                return;
            connect(v, &View::signalRangeInformation, m_fillLevel, &fill_level::slotConfigureFillLevel);
            // The reverse direction: the range limits set in the fill level go back to the first
            // view.
            connect(m_fillLevel, &fill_level::signalFillLevelRangeMinMax, v, &View::slotReceiveFillLevelRangeMinMax);
            connect(m_guiSettings, &guiSettings::signalUnitParameters, m_fillLevel,
                    &fill_level::slotReceiveUnitParameters, Qt::UniqueConnection);
        }
    }
}

// --- Processing, views, tabs ---------------------------------------------------------

void Pexa2310_main::sendProcessingParameters(const ProductProfile &p)
{
    // A row is either FSK, with four fixed values, or FMCW, with one factor that depends on the
    // frequency channel. The member copy is updated along with the processing, so the two agree.
    if (p.processing == ProcessingParameters::Fsk) {
        m_fskParameters = p.fsk;
        m_processing->slotSetFskParams(p.fsk.s_f32_dv, p.fsk.s_f32_rd, p.fsk.s_f32_rm, p.fsk.s_f32_ru);
    } else {
        // Uses the channel known at this moment. During playback applyRecordedChannelFactor
        // replaces the factor once the recorded channel is given.
        m_fmcwFactor = p.fmcw.factorFor(m_sensorParameters.frequencyChannel);
        m_processing->slotSetFmcwParams(m_fmcwFactor);
    }
}

void Pexa2310_main::sendProcessingState(const ProductProfile &p)
{
    // Firmware with major version 0 or 1 takes the first length, and from major version 2 on the
    // second one applies.
    const unsigned fftLength = m_sensorParameters.firmwareVersion.major <= 1 ? p.fftLength : p.fftLengthFirmware2;
    const bool debugging = ui->actionActivate_signal_processing_debugging->isChecked();
    // With debugging unchecked the processing is sent the off kind, yet still the FFT length of
    // the product.
    m_processing->slotSetSignalProcessingState(debugging ? p.kind : ProcessingOffKind, fftLength);
}

void Pexa2310_main::setupRawSignalView(const ProductProfile &p, int productCode)
{
    RawSignalConfiguration *const raw = m_rawSignalView;
    // Only the P8630 layout resolves TheProductCode. P2310 and P8680 receive the row's code as it
    // stands, so their rows must hold a real one.
    switch (p.raw) {
    case RawSignalLayout::P2310: raw->setup_Pexa2310(p.rawCode); break;
    case RawSignalLayout::P2340: raw->setup_Pexa2340(); break;
    case RawSignalLayout::P2420: raw->setup_Pexa2420(); break;
    case RawSignalLayout::P2430: raw->setup_Pexa2430(); break;
    case RawSignalLayout::P2440: raw->setup_Pexa2440(); break;
    case RawSignalLayout::P8680: raw->setup_Pexa8680(p.rawCode); break;
    case RawSignalLayout::P8630: raw->setup_Pexa8630(codeArgument(p.rawCode, productCode), m_sensorParameters); break;
    case RawSignalLayout::Kormo5520:
        raw->setup_Kormo5520(modulation_type_t(m_sensorParameters.modulation));
        break;
    }
    // Tabs appear in the order they are added: raw signals here, then detection, the outputs and
    // the further tabs of the row.
    ui->tabWidget->addTab(raw, QStringLiteral("Raw Signals"));
}

void Pexa2310_main::setupDetectionView(const ProductProfile &p, int productCode)
{
    DetectionConfiguration *const det = m_detectionView;
    const int code = codeArgument(p.detectionCode, productCode);
    switch (p.detection) {
    case DetectionLayout::P2310: det->setupDefault_Pexa2310(code); break;
    case DetectionLayout::P2340: det->setupDefault_Pexa2340(); break;
    case DetectionLayout::P2420: det->setupDefault_Pexa2420(); break;
    case DetectionLayout::P2430: det->setupDefault_Pexa2430(); break;
    case DetectionLayout::Kormo5520: det->setupDefault_Kormo5520(); break;
    case DetectionLayout::P8680: det->setupDefault_Pexa8680(); break;
    case DetectionLayout::P8640: det->setupDefault_Pexa8640(code); break;
    case DetectionLayout::P8630: det->setupDefault_Pexa8630(code); break;
    }

    // In playback the view's own values go to every new library instance;
    // live, the sensor's values replace them.
    if (m_playbackMode) {
        // The detection view is kept from one setup to the next, so the link must be unique or its
        // parameters would be sent several times for each new library instance.
        connect(m_processing, &Processing::signalProcessingInitialised, det,
                &DetectionConfiguration::sendSignalProcessingParameters, Qt::UniqueConnection);
        if (p.playbackAtDetection)
            emit signalPlayBackMode(true);
    } else {
        det->setDetectionParameters(m_sensorParameters);
    }
    connect(this, &Main::signalEngineeringMode, det, &DetectionConfiguration::slotReceiveEngineeringMode,
            Qt::UniqueConnection);

    // For ShownWithoutBootloader a major version of 0 counts as no bootloader and shows the
    // controls, while 1 or more hides them. A row with neither value leaves their visibility
    // unchanged.
    if (p.optionalControls == OptionalControls::Shown)
        det->setOptionalControlsVisible(true);
    else if (p.optionalControls == OptionalControls::ShownWithoutBootloader)
        det->setOptionalControlsVisible(m_sensorParameters.bootloaderVersion.major == 0);
    ui->tabWidget->addTab(det, QStringLiteral("Detection"));
}

void Pexa2310_main::linkDetectionUnits(const ProductProfile &p)
{
    // Called at every setup for two objects that persist, hence the unique connection. A row
    // without detectionUnits does not remove a link made earlier.
    if (p.detectionUnits)
        connect(m_guiSettings, &guiSettings::signalUnitParameters, m_detectionView,
                &DetectionConfiguration::slotReceiveUnitParameters, Qt::UniqueConnection);
}

void Pexa2310_main::addProductTabs(const ProductProfile &p, int productCode, bool speedTab)
{
    QTabWidget *const tabs = ui->tabWidget;
    // addTab also places the view inside the window's object tree, where linkBouncingSpinBoxes
    // later finds its spin boxes.
    for (PexaOutputConfiguration *view : m_outputViews)
        tabs->addTab(view, view->title());

    if (p.fillLevelCode != NoProductCode)
        m_fillLevel->slotSetProductInfo(codeArgument(p.fillLevelCode, productCode));
    if (p.rangeDisplay == RangeDisplaySetup::Hidden) {
        m_rangeDisplay->showRangeDisplay(false);
    } else if (p.rangeDisplay == RangeDisplaySetup::ByModel) {
        // For the 8830 the display is shown, and its sub-widget too if firmwareAbove1008 accepts
        // the firmware. For other codes both are switched off. A row that is neither Hidden nor
        // ByModel changes nothing.
        const bool is8830 = productCode == Pexa_8830;
        m_rangeDisplay->showRangeDisplay(is8830);
        m_rangeDisplay->setSubWidgetVisible(is8830 && firmwareAbove1008(m_sensorParameters.firmwareVersion));
    }

    // The row's sequence is the tab sequence. None only skips its own entry, since the break
    // leaves the switch and not the loop, so entries after it still count.
    for (FurtherTab tab : p.tabs) {
        switch (tab) {
        case FurtherTab::None:
            break;
        case FurtherTab::SpeedMeasurement:
            // The row and the caller must agree: the 2310 row serves the Vandro too, which passes
            // false and gets no speed tab.
            if (speedTab)
                tabs->addTab(m_speedGauge, QStringLiteral("Speed Measurement"));
            break;
        case FurtherTab::FillLevel:
            tabs->addTab(m_fillLevel, QStringLiteral("Fill Level"));
            break;
        case FurtherTab::History:
            tabs->addTab(m_distanceTab, QStringLiteral("History"));
            break;
        case FurtherTab::LcdDisplay:
            tabs->addTab(m_rangeDisplay, QStringLiteral("LCD Display"));
            break;
        }
    }
}

void Pexa2310_main::setupOutputDialog(const ProductProfile &p, int productCode)
{
    OutputConfiguration *const dialog = m_outputDialog;
    const Pexa2310_product_defines_t code = codeArgument(p.outputDialogCode, productCode);
    switch (p.outputDialog) {
    case OutputDialogSetup::None: break;
    case OutputDialogSetup::P2310: dialog->setup_Pexa2310(code); break;
    case OutputDialogSetup::P2340: dialog->setup_Pexa2340(); break;
    case OutputDialogSetup::P2420: dialog->setup_Pexa2420(); break;
    case OutputDialogSetup::P2430: dialog->setup_Pexa2430(); break;
    case OutputDialogSetup::P86X0: dialog->setup_Pexa86X0(code); break;
    }
}

QList<QAction *> Pexa2310_main::channelActions() const
{
    // The position carries meaning: index 0 is channel 1, index 7 is channel 8, matching
    // p.channels in applyChannelActions. That loop reads exactly eight entries, so keep the number
    // and the order.
    return {ui->actionUse_channel_1, ui->actionUse_channel_2, ui->actionUse_channel_3, ui->actionUse_channel_4,
            ui->actionUse_channel_5, ui->actionUse_channel_6, ui->actionUse_channel_7, ui->actionUse_channel_8};
}

void Pexa2310_main::applyChannelActions(const ProductProfile &p)
{
    const QList<QAction *> actions = channelActions();
    const bool firmwareChannels = firmwareHasChannels5to8(m_sensorParameters.firmwareVersion);
    for (int i = 0; i < 8; ++i) {
        QAction *const action = actions[i];
        const ChannelAction &row = p.channels[i];
        // The row holds plain literals, translated only now, in the window's own context. A null
        // pointer stands for no text and gives a null string.
        const QString text = row.text ? QCoreApplication::translate("Pexa2310_main", row.text) : QString();
        switch (row.change) {
        case ChannelChange::Untouched:
            break;
        // Changes the label only; a hidden action stays hidden.
        case ChannelChange::Text:
            action->setText(text);
            break;
        case ChannelChange::Show:
            // Without a text in the row the action appears with the label it already has.
            if (row.text)
                action->setText(text);
            action->setVisible(true);
            break;
        case ChannelChange::Hide:
            action->setVisible(false);
            break;
        case ChannelChange::ShowWithFirmware:
            // Acts only on a hidden action. One that is already visible keeps its label, and with
            // firmware that lacks these channels nothing changes, not even the visibility.
            if (firmwareChannels && !action->isVisible()) {
                action->setText(text);
                action->setVisible(true);
            }
            break;
        }
    }
}

void Pexa2310_main::applyMenuActions(const ProductProfile &p)
{
    changeAction(ui->actionAmplification, p.amplification);
    changeAction(ui->actionOutput_Configuration, p.outputConfiguration);
    changeAction(ui->actionCorrection, p.correction);
}

// A change held back in any bouncing spin box keeps the EEPROM write away.
void Pexa2310_main::linkBouncingSpinBoxes()
{
    // The signal's value goes straight to setDisabled: true greys the button out, false frees it
    // again.
    QPushButton *const eeprom = ui->writeEEProm_Button;
    const QList<bouncingDoubleSpinBox *> doubleBoxes = findChildren<bouncingDoubleSpinBox *>();
    // Boxes outside the output views survive a setup and are found again each time, so the
    // connection has to be unique.
    for (bouncingDoubleSpinBox *box : doubleBoxes)
        connect(box, &bouncingDoubleSpinBox::signalBouncingEnable, eeprom, &QPushButton::setDisabled,
                Qt::UniqueConnection);
    const QList<bouncingSpinBox *> boxes = findChildren<bouncingSpinBox *>();
    for (bouncingSpinBox *box : boxes)
        connect(box, &bouncingSpinBox::signalBouncingEnable, eeprom, &QPushButton::setDisabled, Qt::UniqueConnection);
}

// The playback engine names the product before the channel: the factor the
// setup chose still belongs to the previous recording's channel.
void Pexa2310_main::applyRecordedChannelFactor(int channel)
{
    // An unknown product has no row, and an FSK product has no factor that depends on a channel;
    // in both cases the processing keeps what it has.
    const ProductProfile *p = productProfileOf(m_sensorParameters.productCode);
    if (!p || p->processing != ProcessingParameters::Fmcw)
        return;
    // Takes the channel from the argument, because m_sensorParameters may still hold the one used
    // during the setup. Member and processing are updated together, as in
    // sendProcessingParameters.
    m_fmcwFactor = p->fmcw.factorFor(channel);
    m_processing->slotSetFmcwParams(m_fmcwFactor);
}
