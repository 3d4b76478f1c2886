// The user settings of one output view, which the main window keeps while it
// rebuilds the views for a new product setup and hands back to a view of the
// same class. Ranges and velocities in display units, signal strength in dB.
#ifndef OUTPUTSETTINGS_H
#define OUTPUTSETTINGS_H

#include "unitparameter.h"

struct outputSettings {
    int targetAlgorithm = 1;          // single-target code 1 to 10
    bool singleTargetFilter = false;
    float alpha = 0.0f;               // smoothing as shown, 0 to 99
    float rangeMin = 0.0f;
    float rangeMax = 0.0f;
    bool receding = true;
    bool approaching = true;
    float velocityMin = 0.0f;
    float velocityMax = 0.0f;
    float velocityFactor = 1.0f;      // velocity correction, 2310 view only
    float velocityOffset = 0.0f;
    float qualityMin = 0.0f;
    float qualityMax = 0.0f;
    unitParameter units;
};

#endif // OUTPUTSETTINGS_H
