// The processing-mode table of the signal-processing switch.
#include "processingmode.h"

#include "productprofile.h"

ProcessingMode processingModeFor(bool checked, int productCode, int firmwareMajor)
{
    if (checked) {
        switch (productCode) {
        case Pexa_2310:
        case Pexa_2320:
        case Pexa_2330:
            // Firmware major 0 or 1 gives 1024 points, 2 and above 2048, the same lengths as
            // fftLength and fftLengthFirmware2 in the 2310 row of productprofile.cpp.
            return {Pexa_2310_MODULATION_FSK, firmwareMajor <= 1 ? 1024u : 2048u};
        case Pexa_2340:
            return {Pexa_2310_MODULATION_FMCW_DOWN, 256};
        case Pexa_2440:
            return {Pexa_2310_MODULATION_CW, 2048};
        default:
            break;
        }
    }
    // A checked switch with a code not listed above, such as Pexa_2420, ends here too and gets the
    // same answer as an unchecked one.
    return {ProcessingOffKind, 0};
}
