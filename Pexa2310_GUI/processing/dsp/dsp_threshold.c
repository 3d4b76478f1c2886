/*
 * Threshold and detection variants over a detection context: noise estimate,
 * smoothing, line filters, margins and ramps, the hit tests, the merge and
 * combine steps and the single-maximum search. Nothing here allocates.
 */
#include "dsp_detection.h"
#include "dsp_numeric.h"
#include "dsp_sort.h"

#include <math.h>
#include <string.h>

/* Index of the 80 % point of the sorted spectrum, 0 for an unsupported N. */
static uint32_t noise_index(uint32_t n)
{
    /* The index is 0.8 * n rounded to the nearest integer: 256 gives 204.8, so 205, and 1024 gives
       819.2, so 819. The 0 for other sizes doubles as the refusal mark that threshold_prologue and
       detect_peaks_multi test. */
    switch (n) {
    case 128: return 102;
    case 256: return 205;
    case 512: return 410;
    case 1024: return 819;
    case 2048: return 1638;
    default: return 0;
    }
}

/* Float bits mapped so that unsigned order is numeric order. */
static uint32_t order_key(float32_t v)
{
    /* A positive value gets its sign bit set, which puts it above every negative one; a negative
       value is inverted whole, so a larger magnitude gives a smaller key. 1.0f (0x3F800000)
       becomes 0xBF800000 and -1.0f (0xBF800000) becomes 0x407FFFFF. */
    uint32_t bits;
    memcpy(&bits, &v, sizeof bits);
    return (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
}

static float32_t from_order_key(uint32_t key)
{
    /* Exact inverse of order_key: a key with the top bit set came from a positive value and only
       loses that bit, any other key is inverted back. */
    const uint32_t bits = (key & 0x80000000u) ? (key & 0x7FFFFFFFu) : ~key;
    float32_t v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

/* The value at index k of the ascending order of v[0..n-1], found by four
 * byte-wise radix passes: linear whatever the data (flat, sorted, random),
 * and the array is left as it is. */
static float32_t select_kth(const float32_t *v, uint32_t n, uint32_t k)
{
    /* prefix holds the key bytes settled so far, mask the bits they cover. With mask 0 the first
       pass counts all values; each later pass counts only those that share the settled bytes. */
    uint32_t prefix = 0, mask = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        uint32_t hist[256] = {0};
        for (uint32_t i = 0; i < n; ++i) {
            const uint32_t key = order_key(v[i]);
            if ((key & mask) == prefix)
                ++hist[(key >> shift) & 0xFFu];
        }
        uint32_t b = 0;
        /* Skips whole buckets until rank k falls inside one, and k becomes the rank within that
           bucket. With counts 3, 5 and k = 4, bucket 0 is skipped, k becomes 1 and bucket 1 is
           taken. The loop ends inside the histogram only because k is below n. */
        while (k >= hist[b]) {
            k -= hist[b];
            ++b;
        }
        prefix |= b << shift;
        mask |= 0xFFu << shift;
    }
    /* After the fourth pass all 32 bits are settled, so prefix is the complete key of an element
       of v. */
    return from_order_key(prefix);
}

/* Selects which of noise_level and base_threshold estimate_noise writes; the shaping step that
   follows must read the matching field. */
typedef enum threshold_variant_t {
    VARIANT_STANDARD,
    VARIANT_FMCW,
    VARIANT_THRESHOLD_ONLY
} threshold_variant_t;

/* Noise level and base threshold. A fixed level above 2.0 replaces the
 * estimate: as noise level (standard), as base (FMCW), and the threshold-only
 * computation takes the current base as noise level. */
static void estimate_noise(detection_context_t *c, const float32_t *power, uint32_t n,
                           threshold_variant_t variant)
{
    /* With a fixed level the spectrum is not looked at, and only the one field named in the case
       changes; the other keeps the value it had before the call. */
    if (dsp_exceeds(c->fixed_noise, 2.0f)) {
        switch (variant) {
        case VARIANT_STANDARD: c->noise_level = c->fixed_noise; break;
        case VARIANT_FMCW: c->base_threshold = c->fixed_noise; break;
        case VARIANT_THRESHOLD_ONLY: c->noise_level = c->base_threshold; break;
        }
        return;
    }
    float32_t s = select_kth(power, n, noise_index(n));
    /* The floor of 1 keeps the base threshold from dropping under alpha * beta on a nearly empty
       spectrum. */
    if (dsp_below(s, 1.0f))
        s = 1.0f;
    /* The FMCW shaping works from base_threshold alone, so its variant leaves noise_level
       untouched; shape_standard needs noise_level for its ramps. */
    if (variant != VARIANT_FMCW)
        c->noise_level = s;
    c->base_threshold = s * c->alpha * c->beta;
}

/* The threshold array becomes the smoothed spectrum. */
static sint32_t smooth(detection_context_t *c, const float32_t *power, uint32_t n)
{
    /* Code 2 means the chosen filter refused its input, code 5 that the algorithm is neither of
       the two known ones. */
    switch (c->algorithm) {
    case DSP_SMOOTHING_FIR:
        return fir_filter_zero_phase(c->fir, power, c->threshold, n) == 0 ? 0 : 2;
    case DSP_SMOOTHING_MOVING_AVERAGE:
        return moving_average(c->moving_average_length, power, c->threshold, n) == 0 ? 0 : 2;
    default:
        return 5;
    }
}

/* Line-filter bins refer to a 2048-point spectrum: bins at or beyond the
 * running N are left out, so a filter wholly outside is skipped. */
static void apply_line_filters(detection_context_t *c, uint32_t n)
{
    for (uint32_t f = 0; f < c->line_filter_count; ++f) {
        const line_filter_t *lf = &c->line_filters[f];
        if (!lf->enabled || lf->start_bin >= n)
            continue;
        /* The end bin is inclusive and clipped to the spectrum: at n = 512 a filter over 500..600
           scales bins 500..511. Where enabled filters overlap, their factors multiply. */
        const uint32_t end = lf->end_bin < n ? lf->end_bin : n - 1;
        for (uint32_t j = lf->start_bin; j <= end; ++j)
            c->threshold[j] *= lf->factor;
    }
}

/* Checks shared by every threshold variant, then noise, smoothing and line
 * filters. max_n: the largest N the variant supports. */
static sint32_t threshold_prologue(detection_context_t *c, const float32_t *power, uint32_t n,
                                   uint32_t max_n, threshold_variant_t variant)
{
    /* The size test has to precede the noise estimate, which takes its rank from noise_index, and
       the capacity test has to precede the smoothing, which writes n values into the threshold
       array. */
    if (noise_index(n) == 0 || n > max_n || n > c->threshold_capacity || c->line_filter_count > DSP_LINE_FILTERS)
        return 4;
    /* Smoothing overwrites the threshold array while the hit test still needs the raw powers, so
       the two must not be the same array. */
    if (power == c->threshold)
        return 1;
    /* The noise fields are already updated when smoothing fails below, so an error code from there
       does not mean an unchanged context. */
    estimate_noise(c, power, n, variant);
    const sint32_t rc = smooth(c, power, n);
    if (rc != 0)
        return rc;
    /* Has to follow the smoothing, which rewrites the whole array and would wipe out the factors. */
    apply_line_filters(c, n);
    return 0;
}

/* Margins, ramps and base of the standard and threshold-only variants. */
static void shape_standard(detection_context_t *c, uint32_t n)
{
    float32_t *t = c->threshold;
    const uint32_t v = c->ramp_bins;
    /* Bin 0 gets the margin and the base but no ramp. */
    t[0] *= c->margin_left;
    if (dsp_below(t[0], c->base_threshold))
        t[0] = c->base_threshold;
    for (uint32_t j = 1; j < n; ++j) {
        t[j] *= (j < n / 2) ? c->margin_left : c->margin_right;
        /* Since j and n - j are at least 1 here, v = 0 never enters this block and the division by
           v below is not reached. d is the distance to the nearer end and is below v inside the
           block, so the unsigned v - d cannot wrap. */
        if (j < v || n - j < v) {
            const uint32_t d = (j < n / 2) ? j : n - j;
            /* The ramp falls linearly in dB from the spectrum ends inwards. With offset_db = 12
               and v = 4, d = 1 gives 9 dB, about 7.9 times the noise level, and d = 3 gives 3 dB,
               about twice. */
            const float32_t ramp = (float32_t)((double)c->noise_level
                * pow(10.0, ((double)c->offset_db / v) * (double)(v - d) / 10.0));
            if (dsp_below(t[j], ramp))
                t[j] = ramp;
        }
        /* The base is applied after the ramp, so it remains the lower bound even where the ramp
           lies beneath it. */
        if (dsp_below(t[j], c->base_threshold))
            t[j] = c->base_threshold;
    }
}

static void store_entry(detection_buffer_t *b, uint32_t slot, uint32_t bin, const float32_t *power,
                        const iqSample_t *fft, uint32_t n)
{
    /* bin must be at least 1, because the left neighbour is read without a wrap; the right
       neighbour of the last bin wraps round to bin 0. Without an FFT the phase is stored as 0. */
    b->bin[slot] = bin;
    b->power[slot] = power[bin];
    b->left[slot] = power[bin - 1];
    b->right[slot] = (bin == n - 1) ? power[0] : power[bin + 1];
    b->phase[slot] = fft ? atan2f(fft[bin].q, fft[bin].i) : 0.0f;
}

/* Bins 1..N-1 above their threshold; beyond M hits the weakest stored one
 * (the first holding the smallest power) gives way to a stronger hit. */
static void hit_test(detection_context_t *c, detection_buffer_t *rec, const float32_t *power,
                     const iqSample_t *fft, uint32_t n)
{
    const uint32_t m = c->max_detections;
    uint32_t stored = 0;
    for (uint32_t j = 1; j < n; ++j) {
        if (!dsp_exceeds(power[j], c->threshold[j]))
            continue;
        if (stored < m) {
            store_entry(rec, stored++, j, power, fft, n);
            continue;
        }
        /* The list is full: the new hit takes over the slot of the weakest entry. With M = 3 and
           powers 5, 9, 7, a hit of 8 replaces the 5 and a following hit of 6 is dropped. A
           replaced slot breaks the ascending bin order the list had until then. */
        uint32_t weakest = 0;
        for (uint32_t i = 1; i < m; ++i)
            if (dsp_below(rec->power[i], rec->power[weakest]))
                weakest = i;
        if (dsp_exceeds(power[j], rec->power[weakest]))
            store_entry(rec, weakest, j, power, fft, n);
    }
    rec->count = stored;
}

sint32_t detect_peaks(detection_context_t *c, const float32_t *power, const iqSample_t *fft,
                      uint32_t n, uint32_t record)
{
    if (!c || !power || !fft)
        return 1;
    if (record >= c->channel_count)
        return 4;
    /* Any error returns before the hit test, so the record keeps its previous detections and
       count. */
    const sint32_t rc = threshold_prologue(c, power, n, DSP_THRESHOLD_CAPACITY, VARIANT_STANDARD);
    if (rc != 0)
        return rc;
    shape_standard(c, n);
    hit_test(c, &c->channel_records[record], power, fft, n);
    return 0;
}

sint32_t detect_peaks_kind36(detection_context_t *c, const float32_t *power, const iqSample_t *fft,
                             uint32_t n, uint32_t record)
{
    if (!c || !power || !fft)
        return 1;
    if (record >= c->channel_count)
        return 4;
    /* This variant accepts spectra of at most 1024 points. */
    const sint32_t rc = threshold_prologue(c, power, n, 1024, VARIANT_FMCW);
    if (rc != 0)
        return rc;

    float32_t *t = c->threshold;
    const float32_t base = c->base_threshold;
    const uint32_t v = c->ramp_bins, half = n / 2;
    /* The full offset applies at bin 0; from there the floor falls to the plain base at bin v. */
    const float32_t end_level = (float32_t)((double)base * pow(10.0, (double)c->offset_db / 10.0));
    t[0] *= c->margin_left;
    if (t[0] < end_level)
        t[0] = end_level;
    /* Bin n/2 is its own mirror, so it is handled apart: inside the loop it would be scaled by
       both margins. */
    t[half] *= c->margin_right;
    if (dsp_below(t[half], base))
        t[half] = base;
    for (uint32_t i = 1; i < half; ++i) {
        t[i] *= c->margin_left;
        t[n - i] *= c->margin_right;
        /* Bin i and its mirror n - i share one floor. With base 2, offset_db 10 and v = 5, bin 1
           gets 8 dB, so about 12.6. The test i < v also keeps v = 0 away from the division. */
        const float32_t floor_level = i < v
            ? (float32_t)((double)base * pow(10.0, (double)c->offset_db * (double)(v - i) / v / 10.0))
            : base;
        if (dsp_below(t[i], floor_level))
            t[i] = floor_level;
        if (dsp_below(t[n - i], floor_level))
            t[n - i] = floor_level;
    }
    hit_test(c, &c->channel_records[record], power, fft, n);
    return 0;
}

sint32_t detection_threshold(detection_context_t *c, const float32_t *power, uint32_t n)
{
    if (!c || !power)
        return 1;
    const sint32_t rc = threshold_prologue(c, power, n, DSP_THRESHOLD_CAPACITY, VARIANT_THRESHOLD_ONLY);
    if (rc != 0)
        return rc;
    /* Only the threshold array and the noise fields change; detect_peaks_multi compares against
       that array later without computing one itself. */
    shape_standard(c, n);
    return 0;
}

/* trunc(x) + add, clamped to lo..hi; NaN gives lo. */
static uint32_t velocity_bin(double x, double add, uint32_t lo, uint32_t hi)
{
    double b = trunc(x) + add;
    /* Written as a negated comparison so that NaN ends here too. Both limits are applied before
       the cast, since converting a double outside the range of uint32_t is undefined. With add =
       -2, 7.9 gives 5. */
    if (!(b >= (double)lo))
        return lo;
    if (b > (double)hi)
        return hi;
    return (uint32_t)b;
}

sint32_t detect_peaks_multi(detection_context_t *c, const float32_t *power, const iqSample_t *fft, uint32_t n)
{
    if (!c || !power || !fft)
        return 1;
    /* The thresholds must already have been computed for the same n. The negated test on dv
       refuses NaN as well as values too small to divide by. */
    if (noise_index(n) == 0 || n > c->threshold_capacity || c->output_count == 0
        || c->output_count > c->output_buffer_count || c->direction > 1 || !(fabsf(c->dv) >= DSP_EPSILON))
        return 4;
    /* With b limited to 1..n/2 - 1 the mirror n - b stays within n/2 + 1..n - 1, so bins 0 and n/2
       are never searched. */
    const uint32_t m = c->max_detections, top = n / 2 - 1;
    for (uint32_t k = 0; k < c->output_count; ++k) {
        const output_record_t *out = &c->outputs[k];
        detection_buffer_t *buf = &c->output_buffers[k];
        uint32_t lo = velocity_bin((double)out->window_min[DSP_WINDOW_VELOCITY] / c->dv, -2.0, 1, top);
        uint32_t hi = velocity_bin((double)out->window_max[DSP_WINDOW_VELOCITY] / c->dv, 2.0, 1, top);
        /* A negative dv can turn the limits around; they must ascend, because hi - lo below is
           unsigned. */
        if (lo > hi) {
            const uint32_t t = lo;
            lo = hi;
            hi = t;
        }
        const int first_half = out->direction == 1 || out->direction == 3;
        const int mirrored = out->direction == 2 || out->direction == 3;
        uint32_t stored = 0;
        for (uint32_t step = 0; step <= hi - lo; ++step) {
            /* The walking order decides which hits survive a full buffer: the first M are kept and
               later ones dropped, however strong they are. */
            const uint32_t b = c->direction == 1 ? hi - step : lo + step;
            /* For n = 256, b = 10 is paired with bin 246, so a buffer that takes both halves
               receives its bins interleaved and not in ascending order. */
            const uint32_t bins[2] = {b, n - b};
            const int wanted[2] = {first_half, mirrored};
            for (int h = 0; h < 2; ++h) {
                if (wanted[h] && dsp_exceeds(power[bins[h]], c->threshold[bins[h]]) && stored < m)
                    store_entry(buf, stored++, bins[h], power, fft, n);
            }
        }
        buf->count = stored;
    }
    return 0;
}

static void copy_entry(detection_buffer_t *b, uint32_t to, uint32_t from)
{
    b->bin[to] = b->bin[from];
    b->power[to] = b->power[from];
    b->left[to] = b->left[from];
    b->right[to] = b->right[from];
    b->phase[to] = b->phase[from];
}

/* Keeps the peak of every rising stretch of a run of adjacent bins; of equal
 * neighbours the first one stays. */
static void merge_runs(detection_buffer_t *b)
{
    /* Needs ascending bins, and compacts in place: the write index never passes the read index.
       Powers 3, 7, 5, 6, 2 on bins 10..14 leave bins 11 and 13. */
    if (b->count < 2)
        return;
    uint32_t last = 0;  /* index of the last kept entry */
    uint32_t prev_bin = b->bin[0];
    float32_t prev_power = b->power[0];
    int prev_dropped = 0;
    for (uint32_t r = 1; r < b->count; ++r) {
        const uint32_t bin = b->bin[r];
        const float32_t p = b->power[r];
        if (bin == prev_bin + 1) {
            /* The comparison is with the direct predecessor, not with the kept entry. A rise after
               a drop therefore opens a new entry, while a continued rise overwrites the last one.
               An equal neighbour counts as a drop, so 5, 5, 7 keeps the first 5 and the 7. */
            if (dsp_exceeds(p, prev_power)) {
                if (prev_dropped)
                    ++last;
                copy_entry(b, last, r);
                prev_dropped = 0;
            } else {
                prev_dropped = 1;
            }
        } else {
            copy_entry(b, ++last, r);
            prev_dropped = 0;
        }
        prev_bin = bin;
        prev_power = p;
    }
    b->count = last + 1;
}

sint32_t detections_merge_adjacent(detection_context_t *c, uint32_t record)
{
    if (!c || record >= c->channel_count)
        return 1;
    detection_buffer_t *b = &c->channel_records[record];
    /* A full list is refused: hit_test may have replaced entries in it, and then its bins no
       longer ascend as merge_runs needs. */
    if (b->count >= c->max_detections)
        return 1;
    merge_runs(b);
    return 0;
}

sint32_t detections_combine(detection_context_t *c)
{
    if (!c)
        return 1;
    if (c->output_count > c->output_buffer_count)
        return 4;
    for (uint32_t k = 0; k < c->output_count; ++k) {
        detection_buffer_t *b = &c->output_buffers[k];
        if (b->count > c->max_detections)
            return 1;
        if (b->count < 2)
            continue;
        /* detect_peaks_multi can leave bins such as 10, 246, 11, 245, so they are sorted first to
           bring neighbours together for merge_runs. */
        for (uint32_t i = 0; i < b->count; ++i)
            c->combine_bins[i] = (sint16_t)b->bin[i];
        /* On this error the buffers before k are already merged, while buffer k and those after it
           are unchanged. */
        if (sort_int16(c->combine_bins, b->count) != 0)
            return 7;
        /* each sorted bin takes the entry of the first position that held it */
        for (uint32_t s = 0; s < b->count; ++s) {
            uint32_t p = 0;
            while (p + 1 < b->count && b->bin[p] != (uint32_t)(uint16_t)c->combine_bins[s])
                ++p;
            c->combine_bin[s] = b->bin[p];
            c->combine_power[s] = b->power[p];
            c->combine_left[s] = b->left[p];
            c->combine_right[s] = b->right[p];
            c->combine_phase[s] = b->phase[p];
        }
        /* The sorted entries go through scratch arrays because the lookup above still reads the
           buffer in its old order. */
        const size_t bytes = b->count * sizeof(float32_t);
        memcpy(b->bin, c->combine_bin, b->count * sizeof *b->bin);
        memcpy(b->power, c->combine_power, bytes);
        memcpy(b->left, c->combine_left, bytes);
        memcpy(b->right, c->combine_right, bytes);
        memcpy(b->phase, c->combine_phase, bytes);
        merge_runs(b);
    }
    return 0;
}

/* The strongest bin b of start..end (within 1..N-1, so that b, its mirror
 * N - b and their neighbours lie inside the spectrum) and its mirror. */
static sint32_t maximum_search(detection_context_t *c, const float32_t *power, uint32_t n,
                               uint32_t start, uint32_t end)
{
    detection_buffer_t *rec = &c->channel_records[0];
    const uint32_t lo = start > 1 ? start : 1;
    const uint32_t hi = (n > 0 && end > n - 1) ? n - 1 : end;
    /* 0 can stand for "nothing found" because the search starts at bin 1 or later. Only a power
       above 0 can win, and of equal powers the lowest bin stays. */
    uint32_t best = 0;
    float32_t best_power = 0.0f;
    for (uint32_t b = lo; n > 0 && b <= hi; ++b) {
        if (dsp_exceeds(power[b], best_power)) {
            best = b;
            best_power = power[b];
        }
    }
    if (best == 0) {
        rec->count = 0;
        return 0;
    }
    /* For n = 256 and a maximum at bin 20 the record holds bins 20 and 236. No FFT is passed, so
       both phases are 0 until a phase step fills them. */
    store_entry(rec, 0, best, power, NULL, n);
    store_entry(rec, 1, n - best, power, NULL, n);
    rec->count = 2;
    return 0;
}

static sint32_t maximum_checks(const detection_context_t *c, const float32_t *power, uint32_t n)
{
    if (!c || !power)
        return 1;
    /* Two slots are needed for the bin and its mirror. Unlike the threshold variants, any n up to
       the capacity is accepted. */
    if (n > c->threshold_capacity || c->channel_count == 0 || c->max_detections < 2)
        return 4;
    return 0;
}

sint32_t detect_maximum(detection_context_t *c, const float32_t *power, uint32_t n)
{
    const sint32_t rc = maximum_checks(c, power, n);
    if (rc != 0)
        return rc;
    /* Below 4 points the range 2..n - 2 is empty, and for n below 2 the subtraction would wrap. */
    if (n < 4) {
        c->channel_records[0].count = 0;
        return 0;
    }
    return maximum_search(c, power, n, 2, n - 2);
}

sint32_t detect_maximum_window(detection_context_t *c, const float32_t *power, uint32_t n,
                               uint16_t start_bin, uint16_t end_bin)
{
    const sint32_t rc = maximum_checks(c, power, n);
    if (rc != 0)
        return rc;
    /* The window is checked against the capacity only; maximum_search cuts it down to 1..n - 1,
       and a window wholly beyond the spectrum yields count 0. */
    if (start_bin >= c->threshold_capacity || end_bin >= c->threshold_capacity || start_bin > end_bin)
        return 4;
    return maximum_search(c, power, n, start_bin, end_bin);
}
