// What the menu's signal-processing switch asks of the processing thread:
// the modulation kind and FFT length for the connected product, or kind 8,
// which the processing chain does not handle, to switch processing off.
#ifndef PROCESSINGMODE_H
#define PROCESSINGMODE_H

#include "pexa2310_types.h"

struct ProcessingMode {
    modulation_type_t kind;
    unsigned int fftLength;   // points
};

// checked: the switch's new state; firmwareMajor: the parameter copy's
// firmware version major. Off is kind 8 with FFT length 0.
ProcessingMode processingModeFor(bool checked, int productCode, int firmwareMajor);

#endif // PROCESSINGMODE_H
