// A detection context as the library handle makes it, for the tests that
// work on the context directly. Smoothing by moving average unless asked
// otherwise (a constant spectrum then stays exactly constant).
#ifndef DSPFIXTURE_H
#define DSPFIXTURE_H

#include "dsp_detection.h"
#include "dsp_filters.h"

namespace dsptest {

// The six smoothing taps the library handle uses.
const float kTaps[6] = {0.028752925f, 0.14308682f, 0.32816026f, 0.32816026f, 0.14308682f, 0.028752925f};

struct Fixture {
    fir_filter_t *fir = nullptr;
    detection_context_t *ctx = nullptr;
    int rc = -1;
    explicit Fixture(uint32_t algorithm = DSP_SMOOTHING_MOVING_AVERAGE, uint32_t m = 30, uint32_t channels = 2)
    {
        fir_create(&fir, kTaps, 6, 64);
        const detection_config_t cfg{algorithm, fir, 15, m, 3, channels, 0};
        rc = detection_create(&ctx, &cfg);
    }
    ~Fixture()
    {
        detection_destroy(&ctx);
        fir_destroy(&fir);
    }
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;
};

} // namespace dsptest

#endif // DSPFIXTURE_H
