/*
 * Detection context and adaptive threshold: from the power spectrum of the
 * first channel the noise level is estimated, a threshold curve is built
 * (smoothed spectrum, line filters, left/right margins, ramps at both ends,
 * never below a base level) and the bins above it become detections.
 * The context also holds the target and output state that the target-list
 * builders and output filters work on. All power values are linear (squared
 * magnitudes of the unscaled FFT). Every array is allocated at creation; no
 * detection call allocates.
 */
#ifndef DSP_DETECTION_H
#define DSP_DETECTION_H

#include "pexa2310_types.h"
#include "dsp_filters.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DSP_THRESHOLD_CAPACITY   2048u
#define DSP_LINE_FILTERS         2u
#define DSP_LINE_FILTER_POINTS   2048u  /* line-filter bins refer to this FFT length */
#define DSP_RAMP_BINS_MAX        50u
#define DSP_MOVING_AVERAGE_LIMIT 1024u  /* lengths must be below this */
#define DSP_OUTPUT_WINDOW_KINDS  5u

/* Smoothing of the spectrum into the threshold. */
enum {
    DSP_SMOOTHING_FIR = 0,
    DSP_SMOOTHING_MOVING_AVERAGE = 1
};

/* Output window kinds (index into window_min / window_max). */
enum {
    DSP_WINDOW_VELOCITY = 0,  /* m/s */
    DSP_WINDOW_RANGE = 1,     /* m */
    DSP_WINDOW_SIGNAL = 2     /* dB */
};

/* Creation record (field order as the library handle fills it). */
typedef struct detection_config_t {
    uint32_t      algorithm;             /* DSP_SMOOTHING_FIR or _MOVING_AVERAGE */
    fir_filter_t *fir;                   /* smoothing taps; not owned, must stay valid */
    uint16_t      moving_average_length; /* 1..1023 */
    uint32_t      max_detections;        /* M, at least 1 */
    uint32_t      outputs;               /* K, at least 1 */
    uint32_t      channels;              /* C, at least 1 */
    uint32_t      direction;             /* detection direction 0 or 1 */
} detection_config_t;

/* Detections of one channel or one output: count and M entries each. */
typedef struct detection_buffer_t {
    uint32_t   count;
    uint32_t  *bin;
    float32_t *power;
    float32_t *left;    /* power of the bin below */
    float32_t *right;   /* power of the bin above (of bin 0 for the last bin) */
    float32_t *phase;   /* radians */
} detection_buffer_t;

/* Filter of one switching output: windows, direction, on/off, its targets. */
typedef struct output_record_t {
    tp_target_list_t *targets;                        /* M entries */
    float32_t window_min[DSP_OUTPUT_WINDOW_KINDS];
    float32_t window_max[DSP_OUTPUT_WINDOW_KINDS];
    uint32_t  direction;     /* 1 as measured, 2 negated, 3 both signs */
    uint32_t  target_count;
    uint32_t  active;
} output_record_t;

/* Mounting corrections applied to target velocities. */
typedef struct correction_settings_t {
    uint16_t  mode1;     /* 0 none, 1 angle, 2 height */
    float32_t height1;   /* m */
    float32_t angle1;    /* degrees */
    uint16_t  mode2;     /* 0 none, 1 factor, 2 height */
    float32_t height2;   /* m */
    float32_t angle2;    /* degrees */
    float32_t factor2;   /* 1 / cos(angle2) */
} correction_settings_t;

/* A line filter scales the threshold bins start..end (of a 2048-point spectrum). */
typedef struct line_filter_t {
    uint32_t  enabled;
    uint32_t  start_bin;
    uint32_t  end_bin;
    float32_t factor;    /* linear power factor */
} line_filter_t;

typedef struct detection_context_t {
    uint32_t             max_detections;     /* M */
    uint32_t             detection_count;
    tp_detection_list_t *detections;         /* M, filled by the phase step */
    detection_buffer_t  *channel_records;    /* C */
    uint16_t             phase_gate_on;
    float32_t            phase_gate_limit_db;
    uint32_t             output_buffer_count;
    detection_buffer_t  *output_buffers;     /* output_buffer_count */
    tp_detection_list_t *output_detections;  /* output_buffer_count x M */
    uint32_t             direction;          /* detection direction 0 or 1 */
    float32_t            dv;                 /* m/s per FFT bin */
    float32_t            dr;                 /* m per FFT bin (FMCW) */
    float32_t            rd;                 /* m per radian of phase difference */
    float32_t            rm;                 /* m per m/s */
    float32_t            ru;                 /* unambiguous range, m */
    float32_t            range_scale;
    float32_t            range_offset;       /* m */
    output_record_t     *outputs;            /* output_count */
    tp_target_list_t    *unfiltered;         /* M */
    uint32_t             output_count;       /* K */
    uint32_t             channel_count;      /* C */
    float32_t           *threshold;          /* threshold_capacity, linear power */
    uint32_t             threshold_capacity;
    float32_t            noise_level;
    float32_t            base_threshold;
    float32_t            alpha;              /* noise to threshold, power factor */
    float32_t            beta;               /* power factor */
    float32_t            fixed_noise;        /* used instead of the estimate above 2.0 */
    float32_t            margin_left;        /* power factor, bins below N/2 */
    float32_t            margin_right;       /* power factor, bins from N/2 */
    float32_t            offset_db;          /* ramp height at the spectrum ends, dB */
    uint16_t             ramp_bins;          /* 1..50; 1 switches the ramp off */
    uint16_t             moving_average_length;
    uint32_t             algorithm;
    fir_filter_t        *fir;                /* not owned */
    uint16_t             line_filter_count;
    line_filter_t        line_filters[DSP_LINE_FILTERS];
    float32_t           *scratch;            /* M, for the median statistics */
    correction_settings_t corrections;
    const float32_t     *angle_table;        /* 1023 values, not owned; may be null */
    /* work arrays of the combine step, M entries each */
    sint16_t            *combine_bins;
    uint32_t            *combine_bin;
    float32_t           *combine_power;
    float32_t           *combine_left;
    float32_t           *combine_right;
    float32_t           *combine_phase;
} detection_context_t;

/* out: receives the context (null on failure). config: the creation record.
 * Returns 0; 1 null argument, a FIR filter without its magic or allocation
 * failure; 3 algorithm or direction above 1, moving-average length 0 or
 * 1024 and above, M, K or C 0. */
sint32_t detection_create(detection_context_t **out, const detection_config_t *config);

/* As detection_create, and stores angle_table (1023 floats, not owned).
 * Returns 1 when angle_table is null, else as detection_create. */
sint32_t detection_create_with_angle_table(detection_context_t **out, const detection_config_t *config,
                                           const float32_t *angle_table);

/* Frees everything and clears *context. Returns 0; 1 when null. */
sint32_t detection_destroy(detection_context_t **context);

/* Threshold parameters, stored as given. Return 0; 1 null context.
 * alpha, beta, margins: linear power factors; fixed noise: linear power
 * (above 2.0 it replaces the estimate); offset: dB. */
sint32_t threshold_set_noise_alpha(detection_context_t *context, float32_t alpha);
sint32_t threshold_set_beta(detection_context_t *context, float32_t beta);
sint32_t threshold_set_fixed_noise(detection_context_t *context, float32_t level);
sint32_t threshold_set_margin_left(detection_context_t *context, float32_t factor);
sint32_t threshold_set_margin_right(detection_context_t *context, float32_t factor);
sint32_t threshold_set_offset(detection_context_t *context, float32_t offset_db);

/* bins: 1..50. Returns 0; 1 null context or bins outside (unchanged). */
sint32_t threshold_set_ramp_bins(detection_context_t *context, uint16_t bins);

/* Stored without a range check (detection refuses what it cannot use).
 * Return 0; 1 null context. */
sint32_t detection_set_sliding_window(detection_context_t *context, uint16_t length);
sint32_t detection_set_algorithm(detection_context_t *context, uint32_t algorithm);

/* direction: 0 or 1. Returns 0; 1 null context; 3 above 1. */
sint32_t detection_set_direction(detection_context_t *context, uint32_t direction);

/* index: 0 or 1. frequency: Hz; sample_period: s; factor: linear power factor.
 * d = frequency * sample_period * 2048, start = trunc(d - 1), end =
 * trunc(d + 1). Returns 0 (filter enabled); 1 null context; 3 index above 1
 * or start or end outside 0..2047 (nothing changed). */
sint32_t line_filter_set(detection_context_t *context, uint32_t index, float32_t frequency,
                         float32_t sample_period, float32_t factor);

/* Returns 0 (filter disabled); 1 null context; 3 index above 1. */
sint32_t line_filter_reset(detection_context_t *context, uint32_t index);

/* Results of the detection operations below: 0 success; 1 null pointer, the
 * spectrum passed as the threshold array itself; 2 smoothing failed; 4 N not
 * supported or above the capacity, record index not below C, more than two
 * line filters, bad output setup; 5 smoothing algorithm not 0 or 1.
 * power: N floats; fft: N complex values (the same frame). A failed call
 * leaves the detection counts of the previous frame. */

/* Standard detection (FSK, CW): N 128..2048, a power of two. Every bin above
 * the threshold is a hit; the strongest M are kept in channel record
 * `record`, with neighbours and phase. */
sint32_t detect_peaks(detection_context_t *context, const float32_t *power, const iqSample_t *fft,
                      uint32_t n, uint32_t record);

/* FMCW detection: N 128..1024 (2048 gives 4); margins and ramps are applied
 * to the pair (i, N - i). */
sint32_t detect_peaks_kind36(detection_context_t *context, const float32_t *power, const iqSample_t *fft,
                             uint32_t n, uint32_t record);

/* Threshold only, as detect_peaks without the hit test. */
sint32_t detection_threshold(detection_context_t *context, const float32_t *power, uint32_t n);

/* Per-output detection after detection_threshold: each output searches the
 * bins of its velocity window (bins trunc(min/dv) - 2 .. trunc(max/dv) + 2,
 * within 1..N/2-1, and their mirrors N - b by the output's direction).
 * Also 4 when |dv| is below DSP_EPSILON. */
sint32_t detect_peaks_multi(detection_context_t *context, const float32_t *power, const iqSample_t *fft,
                            uint32_t n);

/* Merges runs of adjacent bins of channel record `record` into their local
 * maxima. Returns 0; 1 null context, record not below C, or a full record
 * (count M or more: its entries are not in bin order). */
sint32_t detections_merge_adjacent(detection_context_t *context, uint32_t record);

/* Sorts every output buffer by bin and merges its runs as above.
 * Returns 0; 1 null context or a buffer count above M; 4 more outputs than
 * output buffers; 7 the sort failed. */
sint32_t detections_combine(detection_context_t *context);

/* Strongest bin of bins 2..N-2 (detect_maximum) or start..end inclusive
 * (detect_maximum_window), searched within 1..N-1: channel record 0 gets that
 * bin b and its mirror N - b, count 2. When no power exceeds 0 the count is 0
 * and the result 0. Returns 0; 1 null pointer; 4 N above the capacity, a
 * bound not below the capacity, start above end, C 0 or M below 2. */
sint32_t detect_maximum(detection_context_t *context, const float32_t *power, uint32_t n);
sint32_t detect_maximum_window(detection_context_t *context, const float32_t *power, uint32_t n,
                               uint16_t start_bin, uint16_t end_bin);

/* The detection list (M entries) and the detection count.
 * Returns 0; 1 on a null argument. */
sint32_t detection_get_list(const detection_context_t *context, const tp_detection_list_t **list,
                            uint32_t *count);

/* The threshold array, its capacity (2048) and the detection count.
 * Returns 0; 1 on a null argument. */
sint32_t detection_get_threshold(const detection_context_t *context, const float32_t **threshold,
                                 uint32_t *capacity, uint32_t *count);

#ifdef __cplusplus
}
#endif

#endif /* DSP_DETECTION_H */
