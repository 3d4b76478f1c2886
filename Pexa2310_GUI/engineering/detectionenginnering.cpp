// First form of the detection engineering view.
#include "detectionenginnering.h"

#include <QtGlobal>

DetectionEnginnering::DetectionEnginnering(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetectionEnginnering"));
}

DetectionEnginnering::~DetectionEnginnering() = default;

void DetectionEnginnering::setDetectionParameters(Pexa2310_parameter_t parameters)
{
    // Threshold algorithm 0 OS-CFAR, 1 sliding window; other values leave the choice.
    if (parameters.thresholdAlgorithm == 0)
        m_slidingWindow = false;
    else if (parameters.thresholdAlgorithm == 1)
        m_slidingWindow = true;
    m_windowSize = qBound(1, int(parameters.thresholdInterval), 128);
}
