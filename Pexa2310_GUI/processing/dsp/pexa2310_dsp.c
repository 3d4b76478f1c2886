/*
 * The library's outer interface: handle life cycle, the frame operations in
 * their stage order, the static result copies and the getters and setters
 * with their status codes. The stages live in the dsp_*.c files.
 */
#include "pexa2310_dsp.h"

#include "dsp_detection.h"
#include "dsp_filters.h"
#include "dsp_numeric.h"
#include "dsp_output.h"
#include "dsp_spectrum.h"
#include "dsp_targets.h"

#include <string.h>

/* Takes each receive channel through mean removal, Hamming window and FFT, searches the first
   channel's power spectrum for detections and adds phases channel by channel. A frame stops at
   detections: targets come from a separate build call afterwards, which picks the builder by the
   handle's modulation. The working buffers and result copies are static and shared by all handles,
   so a frame or build on one handle replaces what another left there, and calls from several
   threads need a lock around them. Most public functions check their arguments, pass the work to a
   stage function and turn its nonzero result into an interface code. */
#define MAX_CHANNEL_COPIES Pexa2310_MAX_IQ_CHANNELS
#define SAMPLES            Pexa2310_MAX_FFT_SIZE

/* The FFT output and the power spectrum sit in their own memory sections,
 * as on the sensor, so a map file shows them. */
#if defined(__GNUC__)
#define DSP_SECTION(name) __attribute__((section(name)))
#else
#define DSP_SECTION(name)
#endif

/* Overwritten by every channel in turn, so after a complete frame it holds the FFT of the last
   channel, while s_power below is computed for the first channel only. */
static iqSample_t s_fft_output[SAMPLES] DSP_SECTION(".cf32FFT");
static float32_t s_power[SAMPLES] DSP_SECTION(".f32Magn");

/* Results of the last frame, one set for the whole program. */
static iqSample_t s_stage_input[MAX_CHANNEL_COPIES][SAMPLES];
/* Row i belongs to channel i. Rows of channels that a frame does not have, or did not reach
   because of an error, keep the samples of an earlier frame. */
static iqSample_t s_stage_mean[MAX_CHANNEL_COPIES][SAMPLES];
static iqSample_t s_stage_window[MAX_CHANNEL_COPIES][SAMPLES];
static iqSample_t s_stage_fft[MAX_CHANNEL_COPIES][SAMPLES];
static float32_t s_spectrum_copy[SAMPLES];
/* Written only by the standard and multi paths after a successful detection; a maximum search
   leaves the threshold of the earlier frame in place. */
static float32_t s_threshold_copy[Pexa2310_DSP_THRESHOLD_SIZE];
static tp_detection_list_t s_detection_copy[Pexa2310_MAX_DETECTIONS];
/* Number of valid entries in s_detection_copy. Entries beyond it are left over from longer lists
   and are not cleared. */
static uint32_t s_detection_copy_count;
/* Refreshed by the two build calls, not by a frame: between a frame and its build these lists
   still describe the previous build. */
static tp_target_list_t s_output_copy[Pexa2310_DSP_OUTPUTS][Pexa2310_MAX_TARGETS];
static uint32_t s_output_copy_count[Pexa2310_DSP_OUTPUTS];

/* Symmetric taps whose sum is 1 (2 x 0.5 after rounding), so a constant level passes unchanged and
   the smoothed curve keeps its scale. Changed taps should keep that sum. */
static const float32_t k_smoothing_taps[6] = {0.028752925f, 0.14308682f, 0.32816026f,
                                              0.32816026f,  0.14308682f, 0.028752925f};
#define SMOOTHING_CAPACITY 64u
#define ALPHA_FILTER_START 0.1f
#define PHASE_GATE_LIMIT_DB 3.0f

/* Builder results mapped to the interface's codes, as the sensor reports
 * them (the gaps and the order are the sensor's). */
static const sint32_t k_fsk_codes[] = {0, 12375, 12376, 12377, 12378, 12379, 12380, 12381, 12382, 12384};
#define FSK_CODE_ABOVE 12385
static const sint32_t k_multi_codes[] = {0, 12386, 12387, 12388, 12389, 12390, 12391, 12392, 12396, 12395, 12393};
/* The same number as the table entry for result 8, so 12396 stands for result 8 as well as for
   anything outside 0..10. */
#define MULTI_CODE_ABOVE 12396

/* Uses the builder result as an index into the table. With the FSK table, 9 gives 12384, while 10
   or a negative result lies outside and gives `above`, here 12385. */
static sint32_t map_code(sint32_t r, const sint32_t *table, uint32_t size, sint32_t above)
{
    return (r >= 0 && (uint32_t)r < size) ? table[r] : above;
}

/* Valid for true arrays only; for a pointer, such as the table parameter of map_code, it would
   divide the pointer's size instead. */
#define COUNT_OF(a) (sizeof(a) / sizeof((a)[0]))

/* --- life cycle ----------------------------------------------------------- */

sint32_t Pexa2310_init(signal_processing_handle_t *h, iqSample_t **channels, uint32_t n, uint32_t kind)
{
    if (!h || !channels)
        return Pexa2310_ERROR_MEMORY;
    /* The static buffers hold SAMPLES entries, and later copies use n as their length, so a larger
       n would run past them. */
    if (n > Pexa2310_MAX_FFT_SIZE)
        return Pexa2310_ERROR_FFT_SIZE;
    if (kind > Pexa_3510_MODULATION_CW)
        return Pexa2310_ERROR_KIND_OF_MODULATION;

    /* Clears every object pointer, which lets Pexa2310_exit run on a half-built handle. A handle
       still in use must go through Pexa2310_exit first, otherwise its pointers are lost here. The
       argument checks above return before this, so a refused call leaves the handle as it was. */
    memset(h, 0, sizeof *h);
    h->channels = channels;
    /* The channel array ends with a null pointer; without it the count runs on past the array.
       Only the pointer to the array is stored, so the array and the sample buffers must outlive
       the handle's use, and entries appended later are not counted. */
    while (channels[h->channel_count])
        ++h->channel_count;
    h->n = n;
    h->modulation = kind;

    if (fft_complex_create(&h->fft, n, 0) != 0)
        return Pexa2310_ERROR_MODULE_INITIALISATION;
    /* Only the FFT exists at this point, so it is the only object to release by hand. */
    if (fir_create(&h->fir, k_smoothing_taps, COUNT_OF(k_smoothing_taps), SMOOTHING_CAPACITY) != 0) {
        fft_complex_destroy(&h->fft);
        return Pexa2310_ERROR_MODULE_INITIALISATION;
    }
    /* The loop ends at the first filter that cannot be created; the remaining pointers stay null
       from the memset, and the shared error exit below handles both this case and a failed
       detection context. */
    int ok = 1;
    for (uint32_t k = 0; ok && k < Pexa2310_DSP_ALPHA_FILTERS; ++k)
        ok = alpha_filter_create(&h->alpha_filters[k], ALPHA_FILTER_START) == 0;
    /* The initialisers are positional and must follow the member order of detection_config_t. The
       context receives the FIR pointer, so the filter has to exist before it. */
    const detection_config_t config = {DSP_SMOOTHING_FIR, h->fir, 15, Pexa2310_MAX_DETECTIONS,
                                       Pexa2310_DSP_OUTPUTS, h->channel_count, 0};
    /* With ok at 0 the context is not created at all, and Pexa2310_exit then releases just what
       was made so far. */
    if (!ok || detection_create(&h->detection, &config) != 0) {
        Pexa2310_exit(h);
        return Pexa2310_ERROR_MODULE_INITIALISATION;
    }
    phase_gate_set(h->detection, 0, PHASE_GATE_LIMIT_DB);
    /* These point to static storage shared by all handles, which is why Pexa2310_exit does not
       free them. */
    h->fft_output = s_fft_output;
    h->power = s_power;
    return Pexa2310_OK;
}

sint32_t Pexa2310_exit(signal_processing_handle_t *h)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    /* each release does nothing for an absent object */
    detection_destroy(&h->detection);
    /* Released after the detection context, which was given this filter's pointer at creation. The
       handle structure itself belongs to the caller and is not freed. */
    fir_destroy(&h->fir);
    fft_complex_destroy(&h->fft);
    for (uint32_t k = 0; k < Pexa2310_DSP_ALPHA_FILTERS; ++k)
        alpha_filter_destroy(&h->alpha_filters[k]);
    return Pexa2310_OK;
}

/* --- frame operations ----------------------------------------------------- */

typedef enum frame_path_t { PATH_STANDARD, PATH_MULTI, PATH_MAXIMUM, PATH_MAXIMUM_WINDOW } frame_path_t;

/* Tells the shared frame loop which search to run. The two bins are read for PATH_MAXIMUM_WINDOW
   only; the other requests set them to 0. */
typedef struct frame_request_t {
    frame_path_t path;
    uint16_t     start_bin;
    uint16_t     end_bin;
} frame_request_t;

/* Power spectrum and detection on the first channel's FFT. */
static sint32_t detect_first_channel(signal_processing_handle_t *h, const frame_request_t *rq)
{
    detection_context_t *ctx = h->detection;
    const uint32_t n = h->n;
    if (power_spectrum(h->fft_output, h->power, n) != 0)
        return Pexa2310_ERROR_FFT_AMPLITUDE_SQUARE;
    switch (rq->path) {
    case PATH_STANDARD: {
        /* Copied before the search, so the spectrum of a frame that fails in detection can still
           be read. Only the first n values are renewed; with n below SAMPLES the rest stays from
           earlier frames. */
        memcpy(s_spectrum_copy, h->power, n * sizeof *h->power);
        /* The same two kinds later use the interpolated target builder, so a new kind of this sort
           needs an entry here and in Pexa2310_build_target_list. */
        const int fmcw = h->modulation == Pexa_2310_MODULATION_FMCW_DOWN || h->modulation == Pexa_2310_MODULATION_ONCE;
        const sint32_t rc = fmcw ? detect_peaks_kind36(ctx, h->power, h->fft_output, n, 0)
                                 : detect_peaks(ctx, h->power, h->fft_output, n, 0);
        if (rc != 0)
            return Pexa2310_ERROR_DETECTION;
        /* Only the value 1 merges; 0 and 2 leave the list as the search produced it. */
        if (h->detection_processing == 1)
            (void)detections_merge_adjacent(ctx, 0);   /* a full list stays unmerged */
        memcpy(s_threshold_copy, ctx->threshold, sizeof s_threshold_copy);
        return Pexa2310_OK;
    }
    case PATH_MULTI:
        memcpy(s_spectrum_copy, h->power, n * sizeof *h->power);
        /* The conditions run left to right and stop at the first failure: the modulation must be
           CW, then the threshold is computed, and only then are peaks searched. For another kind
           the power spectrum and its copy are already new when the error is returned. */
        if (h->modulation != Pexa_2310_MODULATION_CW || detection_threshold(ctx, h->power, n) != 0
            || detect_peaks_multi(ctx, h->power, h->fft_output, n) != 0)
            return Pexa2310_ERROR_DETECTION;
        if (h->detection_processing == 1)
            (void)detections_combine(ctx);
        memcpy(s_threshold_copy, ctx->threshold, sizeof s_threshold_copy);
        return Pexa2310_OK;
    case PATH_MAXIMUM:
    case PATH_MAXIMUM_WINDOW: {
        /* Copies the full array rather than n values, so entries from n on come from whatever
           h->power held there before. */
        memcpy(s_spectrum_copy, h->power, sizeof s_spectrum_copy);
        const sint32_t rc = rq->path == PATH_MAXIMUM
            ? detect_maximum(ctx, h->power, n)
            : detect_maximum_window(ctx, h->power, n, rq->start_bin, rq->end_bin);
        return rc == 0 ? Pexa2310_OK : Pexa2310_ERROR_DETECTION;
    }
    }
    /* Reached only if path holds a value outside the enumeration. */
    return Pexa2310_ERROR_DETECTION;
}

/* Adds one channel's phases to the detections held in the context. The channel number starts at 1,
   and the FFT buffer must still hold that channel's spectrum. Both maximum searches share the
   default branch. */
static sint32_t phase_step(signal_processing_handle_t *h, const frame_request_t *rq, uint32_t channel)
{
    switch (rq->path) {
    case PATH_STANDARD: return detections_calc_phase(h->detection, h->fft_output, channel);
    case PATH_MULTI: return detections_calc_phase_multi(h->detection, h->fft_output, h->n, channel);
    default: return detections_calc_phase_max(h->detection, h->fft_output, channel);
    }
}

/* The multi path fills only the per-output lists: its detection copy holds
 * those, output 1 first, each bin once. */
static void copy_multi_detections(const detection_context_t *ctx)
{
    /* Example: output 1 holds bins 12 and 40, output 2 holds 40 and 77. The copy becomes 12, 40,
       77, with the entry for bin 40 taken from output 1 because it was seen first. */
    uint32_t copied = 0;
    const uint32_t m = ctx->max_detections;
    for (uint32_t k = 0; k < ctx->output_buffer_count; ++k) {
        /* The lists of all outputs lie one after another in a single array, m entries each, so a
           count above m would read into the next output's block. With m = 8, output 3 (k = 2)
           starts at entry 16. */
        const uint32_t count = ctx->output_buffers[k].count < m ? ctx->output_buffers[k].count : m;
        const tp_detection_list_t *list = &ctx->output_detections[(size_t)k * m];
        for (uint32_t i = 0; i < count && copied < Pexa2310_MAX_DETECTIONS; ++i) {
            uint32_t j = 0;
            /* Linear search through the entries copied so far; j reaches `copied` only when the
               bin is new. */
            while (j < copied && s_detection_copy[j].bin != list[i].bin)
                ++j;
            if (j == copied)
                s_detection_copy[copied++] = list[i];
        }
    }
    s_detection_copy_count = copied;
}

/* Works in place on the caller's channel buffers: mean removal and window overwrite the samples,
   and only s_stage_input keeps them as they arrived. The buffers must be refilled before each
   frame, or already windowed data would be windowed again. An error ends the frame at once, with
   the stage copies partly renewed and the detection copy still that of an earlier frame. */
static sint32_t run_frame(signal_processing_handle_t *h, const frame_request_t *rq)
{
    if (!h || !h->channels)
        return Pexa2310_ERROR_MEMORY;
    /* An empty channel array skips the loop, so the call succeeds without any new detection. */
    for (uint32_t i = 0; i < h->channel_count; ++i) {
        iqSample_t *x = h->channels[i];
        if (!x)
            return Pexa2310_ERROR_MEMORY;
        /* Guards the row index of the stage copies. Channels before this one have already been
           processed when the error is returned. */
        if (i >= MAX_CHANNEL_COPIES)
            return Pexa2310_ERROR_CALC_PHI;
        /* Copies a whole row whatever n is, so each channel buffer must provide SAMPLES samples
           even for a shorter transform. */
        memcpy(s_stage_input[i], x, sizeof s_stage_input[i]);
        /* Comes before the window: a constant offset multiplied by the window would spread from
           bin 0 into its neighbours and could hide or imitate weak low-frequency peaks. */
        if (mean_remove_complex(x, h->n) != 0)
            return Pexa2310_ERROR_SUBTRACT_MEANVALUE;
        memcpy(s_stage_mean[i], x, sizeof s_stage_mean[i]);
        if (window_hamming_complex(x, x, h->n) != 0)
            return Pexa2310_ERROR_WINDOW_SIGNAL;
        memcpy(s_stage_window[i], x, sizeof s_stage_window[i]);
        /* The output buffer is reused by the next channel, so everything that needs this channel's
           spectrum has to finish within this pass of the loop. */
        if (fft_complex_run(h->fft, x, h->fft_output) != 0)
            return Pexa2310_ERROR_FFT;
        memcpy(s_stage_fft[i], h->fft_output, sizeof s_stage_fft[i]);
        /* Detection runs once, on the first channel, and before the first phase step, which works
           on the detections of this frame. Further channels contribute phases only. */
        if (i == 0) {
            const sint32_t rc = detect_first_channel(h, rq);
            if (rc != Pexa2310_OK)
                return rc;
        }
        if (phase_step(h, rq, i + 1) != 0)
            return Pexa2310_ERROR_CALC_PHI;
    }
    /* The detections are copied after the loop so that they include the phases of all channels.
       The maximum paths copy nothing, and Pexa2310_get_detection_list then still returns an
       earlier list. */
    const detection_context_t *ctx = h->detection;
    if (rq->path == PATH_STANDARD && ctx) {
        const uint32_t count = ctx->detection_count < Pexa2310_MAX_DETECTIONS ? ctx->detection_count
                                                                              : Pexa2310_MAX_DETECTIONS;
        memcpy(s_detection_copy, ctx->detections, count * sizeof *s_detection_copy);
        s_detection_copy_count = count;
    } else if (rq->path == PATH_MULTI && ctx) {
        copy_multi_detections(ctx);
    }
    return Pexa2310_OK;
}

sint32_t Pexa2310_signalProcessing(signal_processing_handle_t *h)
{
    const frame_request_t rq = {PATH_STANDARD, 0, 0};
    return run_frame(h, &rq);
}

/* Needs modulation CW, otherwise the frame ends with Pexa2310_ERROR_DETECTION. Its results sit in
   the per-output lists, and Pexa2310_build_target_list_multi is the matching build call. */
sint32_t Pexa2310_signalProcessingMulti(signal_processing_handle_t *h)
{
    const frame_request_t rq = {PATH_MULTI, 0, 0};
    return run_frame(h, &rq);
}

sint32_t Pexa2310_signalProcessingMaximum(signal_processing_handle_t *h)
{
    const frame_request_t rq = {PATH_MAXIMUM, 0, 0};
    return run_frame(h, &rq);
}

/* The bin limits are handed on unchecked to detect_maximum_window; a refusal there comes back as
   Pexa2310_ERROR_DETECTION. */
sint32_t Pexa2310_signalProcessingMaximumWindow(signal_processing_handle_t *h, uint16_t start_bin, uint16_t end_bin)
{
    const frame_request_t rq = {PATH_MAXIMUM_WINDOW, start_bin, end_bin};
    return run_frame(h, &rq);
}

static void refresh_output_copies(const signal_processing_handle_t *h)
{
    for (uint32_t k = 0; k < Pexa2310_DSP_OUTPUTS; ++k) {
        const tp_target_list_t *list = NULL;
        uint32_t count = 0;
        /* A failed query or a null list counts as an empty output, so the copy never shows old
           targets as valid for it. */
        if (output_get_target_list(h->detection, k + 1, &list, &count) != 0 || !list)
            count = 0;
        if (count > Pexa2310_MAX_TARGETS)
            count = Pexa2310_MAX_TARGETS;
        /* Keeps memcpy away from a null list, which is not allowed even for a length of 0. */
        if (count > 0)
            memcpy(s_output_copy[k], list, count * sizeof *list);
        s_output_copy_count[k] = count;
    }
}

/* Kinds 4 and 5 carry no targets: a build only refreshes the copies. */
static int builds_nothing(uint32_t kind)
{
    return kind == Pexa_2310_MODULATION_TOGGLE_TX_DATA || kind == Pexa_2310_MODULATION_MEASUREMENT_CW;
}

sint32_t Pexa2310_build_target_list(signal_processing_handle_t *h)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    detection_context_t *ctx = h->detection;
    /* The kind is read now, not remembered from the frame: changing it between the frame and this
       call selects a builder for another kind than the search used. Any error return below skips
       the refresh, and the output copies keep the previous build. */
    switch (h->modulation) {
    case Pexa_2310_MODULATION_FSK: {
        /* The only kind here whose builder result is passed on in detail; the others report one
           common code for every failure. */
        const sint32_t r = target_list_build(ctx, h->n);
        if (r != 0)
            return map_code(r, k_fsk_codes, COUNT_OF(k_fsk_codes), FSK_CODE_ABOVE);
        break;
    }
    case Pexa_2310_MODULATION_FMSK:
        if (target_list_build_phase(ctx, h->n) != 0)
            return Pexa2310_ERROR_BUILD_TARGET_LIST;
        break;
    case Pexa_2310_MODULATION_CW:
        if (target_list_build_plain(ctx, h->n) != 0)
            return Pexa2310_ERROR_BUILD_TARGET_LIST;
        break;
    case Pexa_2310_MODULATION_FMCW_DOWN:
    case Pexa_2310_MODULATION_ONCE:
        if (target_list_build_interpolated(ctx, h->n) != 0)
            return Pexa2310_ERROR_BUILD_TARGET_LIST;
        break;
    default:
        /* Kinds 4 and 5 pass through to the refresh and succeed, while any other unknown kind is
           refused. */
        if (!builds_nothing(h->modulation))
            return Pexa2310_ERROR_KIND_OF_MODULATION;
    }
    refresh_output_copies(h);
    return Pexa2310_OK;
}

sint32_t Pexa2310_build_target_list_multi(signal_processing_handle_t *h)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    if (h->modulation == Pexa_2310_MODULATION_CW) {
        const sint32_t r = target_list_build_multi(h->detection, h->n);
        /* Example: builder result 10 becomes 12393, and 11 lies past the table and becomes 12396. */
        if (r != 0)
            return map_code(r, k_multi_codes, COUNT_OF(k_multi_codes), MULTI_CODE_ABOVE);
    } else if (!builds_nothing(h->modulation)) {
        return Pexa2310_ERROR_KIND_OF_MODULATION;
    }
    refresh_output_copies(h);
    return Pexa2310_OK;
}

/* --- static copies -------------------------------------------------------- */

#define DSP_COPY_GETTER(name, type, array, count_expr)   \
    void name(const type **buffer, uint32_t *count)       \
    {                                                     \
        if (buffer)                                       \
            *buffer = (array);                            \
        if (count)                                        \
            *count = (count_expr);                        \
    }

/* Either out-pointer may be null to skip that value. The buffer is the static copy itself, so its
   content changes with the next frame or build; keep a private copy to hold results longer.
   Fixed-size arrays report Pexa2310_DSP_COPY_COUNT, not the n in use, while the lists below report
   their current entry count. */
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_input1, iqSample_t, s_stage_input[0], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_input2, iqSample_t, s_stage_input[1], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_mean1, iqSample_t, s_stage_mean[0], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_mean2, iqSample_t, s_stage_mean[1], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_window1, iqSample_t, s_stage_window[0], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_window2, iqSample_t, s_stage_window[1], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_fft1, iqSample_t, s_stage_fft[0], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_stage_buffer_fft2, iqSample_t, s_stage_fft[1], Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_spectrum, float32_t, s_spectrum_copy, Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_threshold, float32_t, s_threshold_copy, Pexa2310_DSP_COPY_COUNT)
DSP_COPY_GETTER(Pexa2310_get_detection_list, tp_detection_list_t, s_detection_copy, s_detection_copy_count)
DSP_COPY_GETTER(Pexa2310_get_target_list_copy1, tp_target_list_t, s_output_copy[0], s_output_copy_count[0])
DSP_COPY_GETTER(Pexa2310_get_target_list_copy2, tp_target_list_t, s_output_copy[1], s_output_copy_count[1])
DSP_COPY_GETTER(Pexa2310_get_target_list_copy3, tp_target_list_t, s_output_copy[2], s_output_copy_count[2])

/* --- getters on the handle ----------------------------------------------- */

static int valid_output(uint32_t output)
{
    /* Outputs are numbered from 1 at the interface, while arrays use output - 1; 0 would wrap
       around in that subtraction. */
    return output >= 1 && output <= Pexa2310_DSP_OUTPUTS;
}

sint32_t Pexa2310_get_target_list(signal_processing_handle_t *h, uint32_t output, const tp_target_list_t **list,
                                  uint32_t *count)
{
    if (!h || !list || !count)
        return 12398;
    if (!valid_output(output))
        return 12399;
    return output_get_target_list(h->detection, output, list, count) == 0 ? Pexa2310_OK : 12400;
}

sint32_t Pexa2310_get_unfiltered_target_list(signal_processing_handle_t *h, const tp_target_list_t **list,
                                             uint32_t *count)
{
    if (!h)
        return 12401;
    return detection_get_target_list(h->detection, list, count) == 0 ? Pexa2310_OK : 12402;
}

/* Common signature of the context queries that pick one target, so a single wrapper can hold their
   checks. */
typedef sint32_t (*target_statistic_fn)(detection_context_t *, uint32_t, tp_target_list_t *);

/* codes: null argument, output outside 1..3, other failure. */
static sint32_t target_statistic(signal_processing_handle_t *h, uint32_t output, tp_target_list_t *target,
                                 target_statistic_fn fn, sint32_t null_code)
{
    if (!h || !target)
        return null_code;
    /* Each query owns three consecutive codes. For the nearest target, starting at 12418, a null
       argument gives 12418, a bad output 12419 and a failed query 12420. */
    if (!valid_output(output))
        return null_code + 1;
    return fn(h->detection, output, target) == 0 ? Pexa2310_OK : null_code + 2;
}

static sint32_t strongest_target(detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    return output_get_strongest_target(c, output, target);
}

#define DSP_TARGET_STATISTIC(name, fn, null_code)                                               \
    sint32_t name(signal_processing_handle_t *h, uint32_t output, tp_target_list_t *target)      \
    {                                                                                           \
        return target_statistic(h, output, target, fn, null_code);                              \
    }

/* The base codes lie at least three apart; 12406 to 12408 are taken by Pexa2310_get_mean_target. A
   new query needs three free codes of its own. */
DSP_TARGET_STATISTIC(Pexa2310_get_strongest_target, strongest_target, 12403)
DSP_TARGET_STATISTIC(Pexa2310_get_median_velocity_target, output_get_median_velocity_target, 12409)
DSP_TARGET_STATISTIC(Pexa2310_get_median_range_target, output_get_median_range_target, 12412)
DSP_TARGET_STATISTIC(Pexa2310_get_slowest_target, output_get_slowest_target, 12415)
DSP_TARGET_STATISTIC(Pexa2310_get_nearest_target, output_get_nearest_target, 12418)
DSP_TARGET_STATISTIC(Pexa2310_get_fastest_target, output_get_fastest_target, 12421)
DSP_TARGET_STATISTIC(Pexa2310_get_farthest_target, output_get_farthest_target, 12424)

sint32_t Pexa2310_get_mean_target(signal_processing_handle_t *h, uint32_t output, float32_t *velocity,
                                  float32_t *range, float32_t *signal, float32_t *angle)
{
    if (!h || !velocity || !range || !signal || !angle)
        return 12406;
    if (!valid_output(output))
        return 12407;
    return output_get_mean_target(h->detection, output, velocity, range, signal, angle) == 0 ? Pexa2310_OK : 12408;
}

typedef sint32_t (*mean_fn)(const detection_context_t *, uint32_t, float32_t *);

/* Shared by the mean range and mean velocity getters, which report the general named codes instead
   of a numbered group per function. */
static sint32_t mean_value(signal_processing_handle_t *h, uint32_t output, float32_t *value, mean_fn fn)
{
    if (!h || !value)
        return Pexa2310_ERROR_MEMORY;
    if (!valid_output(output))
        return Pexa2310_ERROR_PARAMETER;
    return fn(h->detection, output, value) == 0 ? Pexa2310_OK : Pexa2310_ERROR_TARGET_POST_PROCESSING;
}

sint32_t Pexa2310_get_mean_range(signal_processing_handle_t *h, uint32_t output, float32_t *range)
{
    return mean_value(h, output, range, output_get_mean_range);
}

sint32_t Pexa2310_get_mean_velocity(signal_processing_handle_t *h, uint32_t output, float32_t *velocity)
{
    return mean_value(h, output, velocity, output_get_mean_velocity);
}

sint32_t Pexa2310_get_threshold_array(signal_processing_handle_t *h, const float32_t **threshold,
                                      uint32_t *capacity, uint32_t *count)
{
    if (!h || !threshold || !capacity || !count)
        return Pexa2310_ERROR_MEMORY;
    /* Asks the context itself, whereas Pexa2310_get_threshold returns the copy saved by the last
       successful standard or multi detection. */
    return detection_get_threshold(h->detection, threshold, capacity, count) == 0
        ? Pexa2310_OK
        : Pexa2310_ERROR_TARGET_DETECTION_THRESHOLD;
}

iqSample_t *Pexa2310_get_fft_buffer(signal_processing_handle_t *h)
{
    /* Also null for a zeroed handle that has not been initialised. The buffer is the working
       storage, so the next frame on any handle overwrites it. */
    return h ? h->fft_output : NULL;
}

float32_t *Pexa2310_get_power_buffer(signal_processing_handle_t *h)
{
    return h ? h->power : NULL;
}

/* --- setters -------------------------------------------------------------- */

static sint32_t set_window(signal_processing_handle_t *h, uint32_t output, uint32_t kind, float32_t min,
                           float32_t max, uint32_t direction)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    /* Both checks come before the context is touched, so a refused call leaves the output's filter
       unchanged. */
    if (!valid_output(output) || !dsp_below(min, max))
        return Pexa2310_ERROR_PARAMETER;
    return output_filter_set(h->detection, output, kind, min, max, direction) == 0 ? Pexa2310_OK
                                                                                   : Pexa2310_ERROR_TARGET_SET_FILTER;
}

sint32_t Pexa2310_setVelocityOutput(signal_processing_handle_t *h, uint32_t output, float32_t min, float32_t max,
                                    uint32_t direction)
{
    /* Only the velocity window uses a direction; the range and signal windows pass 0. */
    return set_window(h, output, DSP_WINDOW_VELOCITY, min, max, direction);
}

sint32_t Pexa2310_setRangeOutput(signal_processing_handle_t *h, uint32_t output, float32_t min, float32_t max)
{
    return set_window(h, output, DSP_WINDOW_RANGE, min, max, 0);
}

sint32_t Pexa2310_setQualityOutput(signal_processing_handle_t *h, uint32_t output, float32_t min, float32_t max)
{
    return set_window(h, output, DSP_WINDOW_SIGNAL, min, max, 0);
}

sint32_t Pexa2310_setTargetListOutputActive(signal_processing_handle_t *h, uint32_t output, bool_t active)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    /* The output number is not checked here; a refusal by the context is reported as an activation
       error, not as a parameter error. */
    return output_filter_set_active(h->detection, output, active) == 0 ? Pexa2310_OK
                                                                       : Pexa2310_ERROR_TARGET_FILTER_ACTIVATE;
}

sint32_t Pexa2310_setNrOfTargets(signal_processing_handle_t *h, uint32_t output, uint32_t count)
{
    /* Returns its own number for a null handle where the neighbouring setters use
       Pexa2310_ERROR_MEMORY. */
    if (!h)
        return 12430;
    return output_set_target_count(h->detection, output, count) == 0 ? Pexa2310_OK
                                                                     : Pexa2310_ERROR_TARGET_LIST_SET_NR_OF_TARGETS;
}

sint32_t Pexa2310_setDetectionDirection(signal_processing_handle_t *h, uint32_t direction)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    return detection_set_direction(h->detection, direction) == 0 ? Pexa2310_OK : Pexa2310_ERROR_PARAMETER;
}

sint32_t Pexa2310_setDetectionProcessing(signal_processing_handle_t *h, uint32_t processing)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    if (processing > 2)
        return Pexa2310_ERROR_PARAMETER;
    /* Takes effect with the next frame: 1 merges adjacent detections in the standard path and
       combines them in the multi path. After Pexa2310_init the value is 0. */
    h->detection_processing = processing;
    return Pexa2310_OK;
}

sint32_t Pexa2310_setModulationKind(signal_processing_handle_t *h, uint32_t kind)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    if (kind > Pexa_3510_MODULATION_CW)
        return Pexa2310_ERROR_KIND_OF_MODULATION;
    /* Nothing is rebuilt; the next frame and the next build simply read the new kind. Set it
       before the frame, so that search and build agree. */
    h->modulation = kind;
    return Pexa2310_OK;
}

/* Setters that hand one value to a context operation: a null handle gives
 * ERROR_MEMORY, any refusal `refused`. */
#define DSP_CONTEXT_SETTER(name, type, call, refused)                    \
    sint32_t name(signal_processing_handle_t *h, type value)              \
    {                                                                     \
        if (!h)                                                           \
            return Pexa2310_ERROR_MEMORY;                                 \
        return (call) == 0 ? Pexa2310_OK : (refused);                     \
    }

/* The call argument is pasted as text into the generated function, so its h and value are that
   function's parameters and it is evaluated only after the null check. */
#define DSP_PARAMETER_SETTER(name, type, call) \
    DSP_CONTEXT_SETTER(name, type, call, Pexa2310_ERROR_DETECTION_SET_PARAMETER)

/* Where the parameter type is uint16_t, as for the threshold bins, C converts the argument before
   the function starts: 65536 would arrive as 0, so callers must pass values that fit. */
DSP_PARAMETER_SETTER(Pexa2310_setThresholdAlpha, float32_t, threshold_set_noise_alpha(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setThresholdBeta, float32_t, threshold_set_beta(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setThresholdNoise, float32_t, threshold_set_fixed_noise(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setThresholdMarginLeft, float32_t, threshold_set_margin_left(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setThresholdMarginRight, float32_t, threshold_set_margin_right(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setThresholdOffset, float32_t, threshold_set_offset(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setThresholdBins, uint16_t, threshold_set_ramp_bins(h->detection, value))
/* the context holds a 16-bit length: larger values are refused, not truncated */
DSP_PARAMETER_SETTER(Pexa2310_setDetectionSlidingWindow, uint32_t,
                     value > UINT16_MAX ? 1 : detection_set_sliding_window(h->detection, (uint16_t)value))
DSP_PARAMETER_SETTER(Pexa2310_setDetectionAlgorithm, uint32_t, detection_set_algorithm(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setCorrectionMode1, uint16_t, correction_set_mode1(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setCorrectionMode2, uint16_t, correction_set_mode2(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setCorrectionAngle1, float32_t, correction_set_angle1(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setCorrectionAngle2, float32_t, correction_set_angle2(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setCorrectionHeight1, float32_t, correction_set_height1(h->detection, value))
DSP_PARAMETER_SETTER(Pexa2310_setCorrectionHeight2, float32_t, correction_set_height2(h->detection, value))

/* Unit factors live in the context; an uninitialised handle refuses them. */
#define DSP_FACTOR_SETTER(name, field)                          \
    sint32_t name(signal_processing_handle_t *h, float32_t value) \
    {                                                             \
        if (!h)                                                   \
            return Pexa2310_ERROR_MEMORY;                         \
        if (!h->detection)                                        \
            return Pexa2310_ERROR_DETECTION_SET_PARAMETER;        \
        h->detection->field = value;                              \
        return Pexa2310_OK;                                       \
    }

DSP_FACTOR_SETTER(Pexa2310_setDv, dv)
DSP_FACTOR_SETTER(Pexa2310_setDr, dr)
DSP_FACTOR_SETTER(Pexa2310_setRd, rd)
DSP_FACTOR_SETTER(Pexa2310_setRm, rm)
DSP_FACTOR_SETTER(Pexa2310_setRu, ru)
DSP_FACTOR_SETTER(Pexa2310_setRangeScale, range_scale)
DSP_FACTOR_SETTER(Pexa2310_setRangeOffset, range_offset)

static sint32_t set_line_filter(signal_processing_handle_t *h, uint32_t index, float32_t frequency,
                                float32_t sample_period, float32_t factor)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    return line_filter_set(h->detection, index, frequency, sample_period, factor) == 0
        ? Pexa2310_OK
        : Pexa2310_ERROR_LINE_FILTER_SET;
}

sint32_t Pexa2310_setLineFilter_1(signal_processing_handle_t *h, float32_t frequency, float32_t sample_period,
                                  float32_t factor)
{
    /* The public filters 1 and 2 are indices 0 and 1 in the context, for setting and resetting
       alike. */
    return set_line_filter(h, 0, frequency, sample_period, factor);
}

sint32_t Pexa2310_setLineFilter_2(signal_processing_handle_t *h, float32_t frequency, float32_t sample_period,
                                  float32_t factor)
{
    return set_line_filter(h, 1, frequency, sample_period, factor);
}

static sint32_t reset_line_filter(signal_processing_handle_t *h, uint32_t index)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    return line_filter_reset(h->detection, index) == 0 ? Pexa2310_OK : Pexa2310_ERROR_LINE_FILTER_RESET;
}

sint32_t Pexa2310_resetLineFilter_1(signal_processing_handle_t *h)
{
    return reset_line_filter(h, 0);
}

sint32_t Pexa2310_resetLineFilter_2(signal_processing_handle_t *h)
{
    return reset_line_filter(h, 1);
}

static sint32_t set_alpha(signal_processing_handle_t *h, float32_t alpha, uint32_t output, uint32_t which)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    if (!valid_output(output))
        return Pexa2310_ERROR_PARAMETER;
    /* Two filters per output lie side by side: output 3 with which = 1 gives 2 * 2 + 1 = 5. The
       output check above keeps the index from wrapping, and Pexa2310_DSP_ALPHA_FILTERS must be at
       least twice the number of outputs. */
    return alpha_filter_set_alpha(h->alpha_filters[2 * (output - 1) + which], alpha) == 0 ? Pexa2310_OK
                                                                                          : Pexa2310_ERROR_PARAMETER;
}

sint32_t Pexa2310_setAlphaFilterFirst(signal_processing_handle_t *h, float32_t alpha, uint32_t output)
{
    return set_alpha(h, alpha, output, 0);
}

sint32_t Pexa2310_setAlphaFilterSecond(signal_processing_handle_t *h, float32_t alpha, uint32_t output)
{
    return set_alpha(h, alpha, output, 1);
}

sint32_t Pexa2310_setCorrection(signal_processing_handle_t *h, uint16_t mode1, uint16_t mode2, float32_t angle1,
                                float32_t angle2, float32_t height1, float32_t height2)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    /* Passes all six values in one call with a single result, so a refusal does not tell which
       value caused it. */
    return correction_set(h->detection, mode1, mode2, angle1, angle2, height1, height2) == 0
        ? Pexa2310_OK
        : Pexa2310_ERROR_DETECTION_SET_PARAMETER;
}

sint32_t Pexa2310_setNumberOfDetections(signal_processing_handle_t *h, uint32_t count)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    /* The context was created with room for Pexa2310_MAX_DETECTIONS, so a larger count is refused
       before it gets there; 0 is passed on. */
    if (count > Pexa2310_MAX_DETECTIONS)
        return Pexa2310_ERROR_PARAMETER;
    return target_set_detection_count(h->detection, count) == 0 ? Pexa2310_OK
                                                                : Pexa2310_ERROR_TARGET_SET_NUMBER_OF_DETECTIONS;
}

sint32_t Pexa2310_set_sensor_target_list(signal_processing_handle_t *h, const tp_target_list_t *list, uint32_t count)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    /* Puts a list from outside into the context as the unfiltered list;
       Pexa2310_filter_sensor_target_list is the step that then builds the per-output lists from
       it. */
    return target_set_unfiltered_list(h->detection, list, count) == 0 ? Pexa2310_OK
                                                                       : Pexa2310_ERROR_TARGET_SET_UNFILTERED_LIST;
}

sint32_t Pexa2310_filter_sensor_target_list(signal_processing_handle_t *h)
{
    if (!h)
        return Pexa2310_ERROR_MEMORY;
    /* Does not refresh the static output copies, so read the result with Pexa2310_get_target_list;
       the three copy getters still return the last build. */
    return target_build_filtered_lists(h->detection) == 0 ? Pexa2310_OK : Pexa2310_ERROR_BUILD_FILTERED_TARGET_LIST;
}
