/*
 * Spectrum chain stages over kiss fft (float). kiss fft stays in this file:
 * its plans are allocated at create time and every transform runs out of
 * place, because kiss fft 131 allocates a temporary buffer on each in-place
 * call.
 */
#include "dsp_spectrum.h"
#include "dsp_window_tables.h"

#include <kiss_fft.h>
#include <kiss_fftr.h>

#include <stdlib.h>
#include <string.h>

/* fft_complex_run and fft_real_run cast iqSample_t arrays straight to kiss_fft_cpx. That holds
   while both structs have the same size and keep the real part first, so a changed iqSample_t
   stops the build here instead of garbling spectra at run time. */
_Static_assert(sizeof(kiss_fft_cpx) == sizeof(iqSample_t), "complex layouts match");
_Static_assert(offsetof(iqSample_t, q) == sizeof(float32_t), "real part first");

/* Keeps n inside the positive range of the int that both kiss fft allocators take: 2^30 fits, 2^31
   would turn negative in the cast. */
#define FFT_MAX_POINTS (1u << 30)

sint32_t mean_remove_complex(iqSample_t *samples, uint32_t count)
{
    if (!samples)
        return 1;
    if (count == 0)
        return 2;
    /* A float sum stops growing once the samples are small against it (16777216 + 1 stays 16777216
       in single precision), so long frames need the wider type. */
    double re = 0.0, im = 0.0;
    for (uint32_t k = 0; k < count; ++k) {
        re += samples[k].i;
        im += samples[k].q;
    }
    /* The mean is complete before the first sample is changed, which is what lets the subtraction
       run in place: 1, 2, 6 has mean 3 and becomes -2, -1, 3. */
    const float32_t mre = (float32_t)(re / count), mim = (float32_t)(im / count);
    for (uint32_t k = 0; k < count; ++k) {
        samples[k].i -= mre;
        samples[k].q -= mim;
    }
    return 0;
}

sint32_t mean_remove_real(float32_t *samples, uint32_t count)
{
    if (!samples)
        return 1;
    if (count == 0)
        return 2;
    double sum = 0.0;
    for (uint32_t k = 0; k < count; ++k)
        sum += samples[k];
    const float32_t mean = (float32_t)(sum / count);
    for (uint32_t k = 0; k < count; ++k)
        samples[k] -= mean;
    return 0;
}

/* Stride into the 2048-point tables, 0 for an unsupported length. */
static uint32_t window_stride(uint32_t n)
{
    /* Lengths that divide the table exactly: n = 256 gives stride 8 and reads points 0, 8, ...
       2040. A length such as 384 would truncate to stride 5, end at point 1915 and cut off the
       tail of the window. */
    switch (n) {
    case 64: case 128: case 256: case 512: case 1024: case 2048:
        return DSP_WINDOW_TABLE_SIZE / n;
    default:
        return 0;
    }
}

sint32_t window_apply_complex(const iqSample_t *input, iqSample_t *output, const float32_t *table, uint32_t n)
{
    const uint32_t stride = window_stride(n);
    /* Stride 0 marks an unsupported length and has to be caught here; in the loop it would weight
       the whole frame with table[0]. */
    if (!input || !output || !table || stride == 0)
        return 1;
    for (uint32_t k = 0; k < n; ++k) {
        /* Both parts share one real weight, so windowing scales a sample without disturbing the
           ratio of its parts, on which the later phase depends. */
        const float32_t w = table[k * stride];
        output[k].i = input[k].i * w;
        output[k].q = input[k].q * w;
    }
    return 0;
}

sint32_t window_apply_real(const float32_t *input, float32_t *output, const float32_t *table, uint32_t n)
{
    const uint32_t stride = window_stride(n);
    if (!input || !output || !table || stride == 0)
        return 1;
    for (uint32_t k = 0; k < n; ++k)
        output[k] = input[k] * table[k * stride];
    return 0;
}

/* The name is pasted into both function names and into window_table_<name>, so a further window
   needs a 2048-point table of that name, one line below and two prototypes in the header. */
#define DSP_DEFINE_WINDOW(name)                                                        \
    sint32_t window_##name##_real(const float32_t *input, float32_t *output, uint32_t n) \
    {                                                                                  \
        return window_apply_real(input, output, window_table_##name, n);               \
    }                                                                                  \
    sint32_t window_##name##_complex(const iqSample_t *input, iqSample_t *output, uint32_t n) \
    {                                                                                  \
        return window_apply_complex(input, output, window_table_##name, n);            \
    }

DSP_DEFINE_WINDOW(blackman)
DSP_DEFINE_WINDOW(hamming)
DSP_DEFINE_WINDOW(hann)
DSP_DEFINE_WINDOW(taylor)

struct fft_complex_t {
    /* The direction is fixed when the plan is made; a caller that needs forward and inverse
       transforms holds two handles. */
    kiss_fft_cfg cfg;
    uint32_t     n;
    /* fft_complex_run writes here although it takes a const handle, so two in-place runs on the
       same handle must not overlap in time. */
    iqSample_t  *scratch;   /* n values, for a run with input == output */
};

sint32_t fft_complex_create(fft_complex_t **out, uint32_t n, uint32_t inverse)
{
    if (!out)
        return 1;
    *out = NULL;
    if (n == 0 || n > FFT_MAX_POINTS)
        return 1;
    fft_complex_t *f = calloc(1, sizeof *f);
    if (!f)
        return 1;
    f->n = n;
    /* With both trailing arguments null, kiss fft allocates the plan itself, and the handle owns
       it until fft_complex_destroy. */
    f->cfg = kiss_fft_alloc((int)n, inverse ? 1 : 0, NULL, NULL);
    f->scratch = calloc(n, sizeof *f->scratch);
    /* Both allocations are tried before the test; since freeing null does nothing, one exit cleans
       up whichever of them succeeded. */
    if (!f->cfg || !f->scratch) {
        kiss_fft_free(f->cfg);
        free(f->scratch);
        free(f);
        return 1;
    }
    *out = f;
    return 0;
}

sint32_t fft_complex_destroy(fft_complex_t **fft)
{
    if (!fft || !*fft)
        return 1;
    /* The members go first because they are reached through the handle. Clearing the caller's
       pointer afterwards makes a second destroy return 1 instead of freeing twice. */
    kiss_fft_free((*fft)->cfg);
    free((*fft)->scratch);
    free(*fft);
    *fft = NULL;
    return 0;
}

sint32_t fft_complex_run(const fft_complex_t *fft, const iqSample_t *input, iqSample_t *output)
{
    if (!fft || !input || !output)
        return 1;
    /* Tests for the identical start address, so input and output must be either the same array or
       fully separate; a partial overlap is not copied. */
    if (input == output) {
        memcpy(fft->scratch, input, fft->n * sizeof *input);
        input = fft->scratch;
    }
    /* Nothing is divided by n: four ones give 4 in bin 0, and a forward run followed by an inverse
       one returns n times the input. */
    kiss_fft(fft->cfg, (const kiss_fft_cpx *)input, (kiss_fft_cpx *)output);
    return 0;
}

sint32_t power_spectrum(const iqSample_t *input, float32_t *output, uint32_t count)
{
    if (!input || !output)
        return 1;
    /* Linear power, not decibels: 3 + 4i gives 25. */
    for (uint32_t k = 0; k < count; ++k)
        output[k] = input[k].i * input[k].i + input[k].q * input[k].q;
    return 0;
}

struct fft_real_t {
    /* kiss fft keeps a work buffer inside a real plan and writes it during each transform. No
       scratch is needed here, but one handle must not serve two runs at once. */
    kiss_fftr_cfg cfg;
    uint32_t      n;
};

sint32_t fft_real_create(fft_real_t **out, uint32_t n, uint32_t inverse)
{
    if (!out)
        return 1;
    *out = NULL;
    /* kiss fft ends the process when a real plan is misused; refuse up front */
    if (n == 0 || (n & 1u) || n > FFT_MAX_POINTS || inverse != 0)
        return 1;
    fft_real_t *f = calloc(1, sizeof *f);
    if (!f)
        return 1;
    f->n = n;
    f->cfg = kiss_fftr_alloc((int)n, 0, NULL, NULL);
    if (!f->cfg) {
        free(f);
        return 1;
    }
    *out = f;
    return 0;
}

sint32_t fft_real_destroy(fft_real_t **fft)
{
    if (!fft || !*fft)
        return 1;
    kiss_fftr_free((*fft)->cfg);
    free(*fft);
    *fft = NULL;
    return 0;
}

sint32_t fft_real_run(const fft_real_t *fft, const float32_t *input, iqSample_t *output)
{
    if (!fft || !input || !output)
        return 1;
    /* For n = 256 this writes 129 bins, 0 to 128, so an output sized n/2 would be one value short. */
    kiss_fftr(fft->cfg, input, (kiss_fft_cpx *)output);
    return 0;
}

sint32_t power_spectrum_real(const iqSample_t *input, float32_t *output, uint32_t count)
{
    /* The mirrored negative bins are absent and are not added in: an unwindowed real tone of
       amplitude 1 centred on a bin with n = 64 reaches 32 there, so its power is 1024. */
    return power_spectrum(input, output, count);
}

/* One body for both element types; pairs are read before either is written,
 * so the shift may run in place. */
#define DSP_DEFINE_FFT_SHIFT(name, type)                                   \
    sint32_t name(const type *source, type *destination, uint16_t count)   \
    {                                                                      \
        if (!source || !destination)                                       \
            return 1;                                                      \
        const uint16_t half = (uint16_t)(count / 2);                       \
        for (uint16_t k = 0; k < half; ++k) {                              \
            const type low = source[k], high = source[half + k];           \
            destination[k] = high;                                         \
            destination[half + k] = low;                                   \
        }                                                                  \
        if (count & 1u)                                                    \
            destination[count - 1] = source[count - 1];                    \
        return 0;                                                          \
    }

/* With count 8, bin 0 moves to index 4, the middle of the plot. With count 5, values 0 1 2 3 4
   become 2 3 0 1 4. A second shift restores the original order. */
DSP_DEFINE_FFT_SHIFT(fft_shift_real, float32_t)
DSP_DEFINE_FFT_SHIFT(fft_shift_complex, iqSample_t)

sint32_t swap_float(float32_t *a, float32_t *b)
{
    if (!a || !b)
        return 1;
    const float32_t t = *a;
    *a = *b;
    *b = t;
    return 0;
}
