// The detection view's controls by object name, for the view and for its
// parameter-file section: the controls each product's parameter file saves,
// the line-filter controls the per-model setups show or hide, the slider and
// spin-box pairs that follow each other, and the controls whose changes go
// to the processing object and the sensor.
#ifndef DETECTIONCONTROLS_H
#define DETECTIONCONTROLS_H

#include <QStringList>

namespace detectioncontrols {

// The saved controls of a view product code (the view's own code, not the
// connected sensor's), in the order of the list; -1 and codes without a
// list of their own take the long list.
const QStringList &savedControls(int viewProductCode);

// lineFilter1_checkBox, its slider and spin box pairs, then line filter 2.
const QStringList &lineFilterControls();

struct SliderPair {
    const char *slider;
    const char *spinBox;
};
// Beta, alpha, margin left, margin right, line filter 1 and 2 frequency,
// line filter 1 and 2 offset.
const QList<SliderPair> &sliderPairs();

// The spin boxes (valueChanged(int)) and the two line-filter group boxes
// (toggled(bool)) whose changes the view dispatches by name.
const QStringList &dispatchedControls();

} // namespace detectioncontrols

#endif // DETECTIONCONTROLS_H
