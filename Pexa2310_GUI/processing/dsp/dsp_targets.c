/*
 * Phase step, phase gate, target-list builders and the sensor-list path.
 * Builders work in single precision, as the sensor does; nothing here
 * allocates.
 */
#include "dsp_targets.h"
#include "dsp_numeric.h"
#include "dsp_output.h"
#include "dsp_private.h"

#include <math.h>
#include <string.h>

#define PI_F 3.14159265358979f

static float32_t phase_at(const iqSample_t *fft, uint32_t bin)
{
    /* The result lies within -pi..pi, so the difference of two phases lies within -2pi..2pi;
       angle_from_table relies on this when it wraps just once. */
    return atan2f(fft[bin].q, fft[bin].i);
}

static float32_t power_at(const iqSample_t *fft, uint32_t bin)
{
    return fft[bin].i * fft[bin].i + fft[bin].q * fft[bin].q;
}

/* The phase gate: the detection's power and channel 2's power at its bin
 * must agree within the gate's limit. */
static int gate_passes(const detection_context_t *c, float32_t power, float32_t power2)
{
    /* The limit in decibels becomes a power ratio: 3 dB gives about 1.995, so the quotient has to
       lie between about 0.501 and 1.995. */
    const float32_t limit = powf(10.0f, c->phase_gate_limit_db / 10.0f);
    /* Written as a negated comparison so that a NaN power fails the gate as well. */
    if (!(power2 > 0.0f))
        return 0;   /* ratio infinite or undefined */
    const float32_t q = power / power2;
    return dsp_exceeds(q, 1.0f / limit) && dsp_below(q, limit);
}

/* Channel 1 has to come first: it fills the detection list from its record. Channels 2 and 3 then
   add their phase at the bins already listed, and channel 2 may shorten the list through the gate. */
static sint32_t calc_phase(detection_context_t *c, const iqSample_t *fft, uint32_t channel, int gated)
{
    if (!c || !fft)
        return 1;
    if (channel < 1 || channel > 3)
        return 3;
    if (channel == 1) {
        const detection_buffer_t *r = &c->channel_records[0];
        const uint32_t count = r->count < c->max_detections ? r->count : c->max_detections;
        /* The bins are all checked before the first entry is written, so a bad record leaves the
           previous list and count intact. */
        for (uint32_t i = 0; i < count; ++i)
            if (r->bin[i] >= c->threshold_capacity)
                return 1;
        for (uint32_t i = 0; i < count; ++i) {
            tp_detection_list_t *d = &c->detections[i];
            d->bin = (sint32_t)r->bin[i];
            d->power = r->power[i];
            d->powerBelow = r->left[i];
            d->powerAbove = r->right[i];
            d->phase[0] = phase_at(fft, r->bin[i]);
        }
        c->detection_count = count;
        return 0;
    }
    /* The list is compacted in place. kept never passes i, and d is a copy, so no unread entry is
       overwritten: if the second of three detections fails the gate, the third moves to index 1
       and the count becomes 2. */
    uint32_t kept = 0;
    for (uint32_t i = 0; i < c->detection_count; ++i) {
        tp_detection_list_t d = c->detections[i];
        /* A negative bin turns into a very large unsigned value and is caught by the same range
           test. */
        const uint32_t bin = (uint32_t)d.bin;
        if (bin >= c->threshold_capacity)
            return 1;
        if (gated && channel == 2 && c->phase_gate_on && !gate_passes(c, d.power, power_at(fft, bin)))
            continue;
        d.phase[channel - 1] = phase_at(fft, bin);
        c->detections[kept++] = d;
    }
    c->detection_count = kept;
    return 0;
}

sint32_t detections_calc_phase(detection_context_t *c, const iqSample_t *fft, uint32_t channel)
{
    return calc_phase(c, fft, channel, 1);
}

sint32_t detections_calc_phase_max(detection_context_t *c, const iqSample_t *fft, uint32_t channel)
{
    /* Keeps every detection even while phase_gate_on is set. */
    return calc_phase(c, fft, channel, 0);
}

sint32_t detections_calc_phase_multi(detection_context_t *c, const iqSample_t *fft, uint32_t n, uint32_t channel)
{
    if (!c || !fft)
        return 1;
    if (channel < 1 || channel > 3)
        return 3;
    const uint32_t m = c->max_detections;
    for (uint32_t k = 0; k < c->output_buffer_count; ++k) {
        const detection_buffer_t *b = &c->output_buffers[k];
        /* Each output buffer owns a row of m entries in one flat array: with m = 16, buffer 2
           starts at entry 32. The cast keeps the product from wrapping in 32 bits. */
        tp_detection_list_t *list = &c->output_detections[(size_t)k * m];
        const uint32_t count = b->count < m ? b->count : m;
        for (uint32_t i = 0; i < count; ++i) {
            /* Channel 1 reads the bins from the record and stores them; the other channels read
               them back from the list, so they depend on an earlier channel 1 pass over the same
               buffers. */
            const uint32_t bin = channel == 1 ? b->bin[i] : (uint32_t)list[i].bin;
            if (bin >= n)
                return 1;
            if (channel == 1) {
                list[i].bin = (sint32_t)bin;
                list[i].power = b->power[i];
                list[i].powerBelow = b->left[i];
                list[i].powerAbove = b->right[i];
            }
            list[i].phase[channel - 1] = phase_at(fft, bin);
        }
        /* Overwritten for each buffer, so it ends as the last buffer's count and not a total;
           target_list_build_multi takes its counts from the buffers instead. */
        if (channel == 1)
            c->detection_count = count;
    }
    return 0;
}

sint32_t phase_gate_set(detection_context_t *c, uint16_t on, float32_t limit_db)
{
    if (!c)
        return 1;
    /* Applies from the next channel 2 pass of detections_calc_phase; detections already listed are
       not tested again. */
    c->phase_gate_on = on;
    c->phase_gate_limit_db = limit_db;
    return 0;
}

/* --- builders ------------------------------------------------------------- */

static float32_t signed_bin_fsk(sint32_t bin, uint32_t n)
{
    /* The upper half of the spectrum holds the negative frequencies: with n = 256, bin 127 stays
       127, 128 becomes -128 and 255 becomes -1. */
    return (float32_t)(bin < (sint32_t)(n / 2) ? bin : bin - (sint32_t)n);
}

static float32_t signed_bin_cw(sint32_t bin, uint32_t n)
{
    /* Differs from signed_bin_fsk at the middle bin alone: with n = 256, bin 128 stays +128 and
       129 becomes -127. */
    return (float32_t)(bin > (sint32_t)(n / 2) ? bin - (sint32_t)n : bin);
}

static void set_target(tp_target_list_t *t, float32_t velocity, float32_t range, float32_t signal, float32_t angle)
{
    t->velocity = velocity;
    t->range = range;
    t->signal = signal;
    t->angle = angle;
}

typedef sint32_t (*filter_fn)(const tp_target_list_t *, output_record_t *, uint32_t);

static sint32_t filter_all_outputs(detection_context_t *c, filter_fn filter, uint32_t count)
{
    /* Every output filters the same unfiltered list, which the filters receive as const, so the
       outputs do not influence one another. The first failure ends the loop, and later outputs are
       not refreshed. */
    for (uint32_t k = 0; k < c->output_count; ++k) {
        const sint32_t rc = filter(c->unfiltered, &c->outputs[k], count);
        if (rc != 0)
            return rc;
    }
    return 0;
}

/* FSK range from the phase difference, folded into the unambiguous range. */
static float32_t fsk_range(const detection_context_t *c, float32_t v, const tp_detection_list_t *d, int fold_at_zero)
{
    const float32_t dphi = d->phase[1] - d->phase[0];
    /* v must be the velocity before correction_apply; the callers compute the range first for that
       reason. */
    float32_t h = c->rm * v - dphi * c->rd;
    /* Just one fold is made in each direction, so h may lie at most one ru outside the span: with
       ru = 100, -30 becomes 70 and 130 becomes 30. With fold_at_zero set, an h of 0 becomes ru,
       and the next test, which asks for an excess of DSP_EPSILON, does not fold it back. */
    if (fold_at_zero ? h <= DSP_EPSILON : dsp_below(h, 0.0f))
        h += c->ru;
    if (h - c->ru >= DSP_EPSILON)
        h -= c->ru;
    return h * c->range_scale + c->range_offset;
}

sint32_t target_list_build(detection_context_t *c, uint32_t n)
{
    if (!c)
        return 1;
    if (c->detection_count > c->max_detections)
        return 3;
    for (uint32_t i = 0; i < c->detection_count; ++i) {
        const tp_detection_list_t *d = &c->detections[i];
        float32_t v = signed_bin_fsk(d->bin, n) * c->dv;
        /* The logarithm below needs a positive power, and the negated test also catches NaN. The
           outputs are still untouched at this point, because filtering starts after the whole list
           is built. */
        if (!(d->power > 0.0f))
            return 8;
        const float32_t signal = 10.0f * log10f(d->power);
        const float32_t range = fsk_range(c, v, d, 1);
        /* The correction receives the address of v and may change it, so it must follow the range,
           which is derived from the raw v. */
        if (correction_apply(c, range, &v, 1) != 0)
            return 3;
        set_target(&c->unfiltered[i], v, range, signal, 0.0f);
    }
    return filter_all_outputs(c, output_filter_apply, c->detection_count);
}

sint32_t target_list_build_phase(detection_context_t *c, uint32_t n)
{
    if (!c || c->detection_count > c->max_detections)
        return 1;
    for (uint32_t i = 0; i < c->detection_count; ++i) {
        const tp_detection_list_t *d = &c->detections[i];
        const float32_t s = signed_bin_fsk(d->bin, n);
        /* Velocity comes from the sum and range from the difference of the signed bin and the
           scaled phase step: s = 10 and dphi_rd = 4 give v = 14 * rm and range = 6 * ru. Here ru
           is a plain factor, not the folding span it is in fsk_range. */
        const float32_t dphi_rd = (d->phase[1] - d->phase[0]) * c->rd;
        float32_t v = (s + dphi_rd) * c->rm;
        const float32_t range = fabsf(dphi_rd - s) * c->ru;
        if (correction_apply(c, range, &v, 1) != 0)
            return 3;
        set_target(&c->unfiltered[i], v, range, 10.0f * log10f(d->power), 0.0f);
    }
    return filter_all_outputs(c, output_filter_apply, c->detection_count);
}

sint32_t target_list_build_plain(detection_context_t *c, uint32_t n)
{
    if (!c || c->detection_count > c->max_detections)
        return 1;
    for (uint32_t i = 0; i < c->detection_count; ++i) {
        const tp_detection_list_t *d = &c->detections[i];
        /* One channel gives no phase step, so range and angle are set to 0 and the list goes to
           the velocity filter; no correction is applied. */
        set_target(&c->unfiltered[i], signed_bin_cw(d->bin, n) * c->dv, 0.0f, 10.0f * log10f(d->power), 0.0f);
    }
    return filter_all_outputs(c, output_filter_apply_velocity, c->detection_count);
}

sint32_t target_list_build_multi(detection_context_t *c, uint32_t n)
{
    if (!c)
        return 1;
    const uint32_t m = c->max_detections;
    /* Buffer k feeds output k; when the counts differ, the surplus buffers or outputs are left
       alone. */
    const uint32_t outputs = c->output_count < c->output_buffer_count ? c->output_count : c->output_buffer_count;
    for (uint32_t k = 0; k < outputs; ++k) {
        const uint32_t count = c->output_buffers[k].count;
        /* A larger count is refused rather than clipped, since a row holds just m entries and
           reading on would run into the next buffer's row. */
        if (count > m)
            return 1;
        const tp_detection_list_t *list = &c->output_detections[(size_t)k * m];
        for (uint32_t i = 0; i < count; ++i) {
            if (!(list[i].power > 0.0f))
                return 10;
            set_target(&c->unfiltered[i], signed_bin_cw(list[i].bin, n) * c->dv, 0.0f,
                       10.0f * log10f(list[i].power), 0.0f);
        }
        /* The unfiltered list is reused for each buffer, so it has to be filtered before the next
           pass overwrites it. An error in a later buffer leaves the earlier outputs already
           updated. */
        const sint32_t rc = output_filter_apply_velocity(c->unfiltered, &c->outputs[k], count);
        if (rc != 0)
            return rc;
    }
    return 0;
}

sint32_t target_list_build_interpolated(detection_context_t *c, uint32_t n)
{
    if (!c || c->detection_count > c->max_detections)
        return 1;
    const sint32_t size = (sint32_t)n, half = size / 2;
    uint32_t kept = 0;
    for (uint32_t i = 0; i < c->detection_count; ++i) {
        const tp_detection_list_t *d = &c->detections[i];
        const sint32_t b = d->bin;
        /* Drops bin 0 and the two bins at the middle: with n = 256, bins 1 to 126 and 129 to 255
           remain. */
        if (b <= 0 || b == half - 1 || b == half || b >= size)
            continue;
        const float32_t p_own = d->power;
        float32_t left = d->powerBelow, right = d->powerAbove;
        /* Bin 1 and the last bin both border on bin 0, whose power is no usable neighbour. Copying
           the other neighbour makes the two sides equal, so a clear peak there gets no shift. */
        if (b == size - 1)
            right = left;
        else if (b == 1)
            left = right;
        /* The plain bin stays in use when none of the cases below applies, for example when a
           neighbour is clearly stronger. */
        float32_t p = (float32_t)b;
        /* The power-weighted centre of three bins: left 2, own 6 and right 4 shift the peak by (4
           - 2) / 12, about 0.17 bin. A peak above both neighbours shifts by less than half a bin,
           which fits the half-bin steps used for equal neighbours. */
        if (dsp_exceeds(p_own, left) && dsp_exceeds(p_own, right))
            p = (float32_t)b + (right - left) / (left + p_own + right);
        else if (dsp_within(left, p_own))
            p = (float32_t)b - 0.5f;
        else if (dsp_within(p_own, right))
            p = (float32_t)b + 0.5f;
        /* Mirrors the upper half onto positive distances: with n = 256, 250.2 becomes 5.8. This
           has to follow the interpolation, because left and right are given in bin order. */
        if (b >= half)
            p = (float32_t)size - p;
        float32_t range = p * c->dr;
        /* The two edge bins keep the unscaled range. The offset is subtracted here, whereas
           fsk_range adds it. */
        if (b != 1 && b != size - 1)
            range = range * c->range_scale - c->range_offset;
        set_target(&c->unfiltered[kept++], 0.0f, range, 10.0f * log10f(p_own), 0.0f);
    }
    /* From here the count describes the unfiltered list, as target_build_filtered_lists expects.
       The detections themselves are not compacted, so entry i of the two lists may belong to
       different bins. */
    c->detection_count = kept;
    return filter_all_outputs(c, output_filter_apply_range, kept);
}

/* table[trunc(w*511/pi + 511 + 0.5)] for w wrapped once into -pi..pi. */
static float32_t angle_from_table(const float32_t *table, float32_t w)
{
    if (w > PI_F)
        w -= 2.0f * PI_F;
    else if (w < -PI_F)
        w += 2.0f * PI_F;
    /* Adding 0.5 before the truncation rounds to the nearest entry: w = 0 gives 511.5 and entry
       511, w = pi gives entry 1022, and w = -pi gives entry 0. */
    const float32_t x = w * 180.0f / PI_F * 511.0f / 180.0f + 511.0f + 0.5f;
    sint32_t index = truncate_to_int(x);
    /* The clamp keeps rounding errors at the ends, or an unexpected phase, from indexing outside
       the table. */
    if (index < 0)
        index = 0;
    if (index > (sint32_t)DSP_ANGLE_TABLE_SIZE - 1)
        index = (sint32_t)DSP_ANGLE_TABLE_SIZE - 1;
    return table[index];
}

sint32_t target_list_build_angle(detection_context_t *c, uint32_t n)
{
    if (!c || !c->angle_table || c->detection_count > c->max_detections)
        return 1;
    for (uint32_t i = 0; i < c->detection_count; ++i) {
        const tp_detection_list_t *d = &c->detections[i];
        float32_t v = signed_bin_fsk(d->bin, n) * c->dv;
        /* Passing 0 leaves a target at zero range at 0, where target_list_build would report it
           one ru away. */
        const float32_t range = fsk_range(c, v, d, 0);
        if (correction_apply(c, range, &v, 1) != 0)
            return 3;
        /* The same two phases yield range and angle, but the angle takes their difference with the
           opposite sign. */
        set_target(&c->unfiltered[i], v, range, 10.0f * log10f(d->power),
                   angle_from_table(c->angle_table, d->phase[0] - d->phase[1]));
    }
    return filter_all_outputs(c, output_filter_apply, c->detection_count);
}

sint32_t target_list_build_3ch(detection_context_t *c, uint32_t n)
{
    if (!c || !c->angle_table || c->detection_count > c->max_detections)
        return 1;
    for (uint32_t i = 0; i < c->detection_count; ++i) {
        const tp_detection_list_t *d = &c->detections[i];
        const float32_t s = signed_bin_fsk(d->bin, n);
        const float32_t m = (d->phase[1] - d->phase[0]) * 81.40775f;
        /* Like target_list_build_phase, this separates the two unknowns by sum and difference: s =
           20 and m = 4 give 14 for the velocity and |4 - 10| = 6 for the range, before scaling. */
        float32_t v = (m + s / 2.0f) * c->dv * 3.6f;
        const float32_t range = fabsf((m - s / 2.0f) * c->dr);
        if (correction_apply(c, range, &v, 0) != 0)
            return 3;
        /* The angle uses channel 3, so the phases of all three channels must have been filled
           before this builder runs. */
        set_target(&c->unfiltered[i], v, range, 10.0f * log10f(d->power),
                   angle_from_table(c->angle_table, d->phase[0] - d->phase[2]));
    }
    return filter_all_outputs(c, output_filter_apply, c->detection_count);
}

/* Index of record b's bin nearest to `bin` (b's bins ascending, count > 0);
 * an exactly equal bin ends the search, a tie takes the lower bin. */
static uint32_t nearest_bin(const detection_buffer_t *b, uint32_t bin)
{
    /* Signed indices let hi reach -1 when the wanted bin lies below the first entry. Searching
       bins 10, 20, 30 for 24 ends with hi = 1 and lo = 2, and distance 4 against 6 selects 20. */
    sint32_t lo = 0, hi = (sint32_t)b->count - 1;
    while (lo <= hi) {
        const sint32_t mid = lo + (hi - lo) / 2;
        if (b->bin[mid] == bin)
            return (uint32_t)mid;
        if (b->bin[mid] < bin)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    /* now hi < lo: bin lies between entries hi and lo */
    if (lo >= (sint32_t)b->count)
        return (uint32_t)hi;
    if (hi < 0)
        return (uint32_t)lo;
    /* Neither unsigned subtraction can wrap, because the wanted bin lies strictly between the two
       entries. */
    return (bin - b->bin[hi] <= b->bin[lo] - bin) ? (uint32_t)hi : (uint32_t)lo;
}

sint32_t detections_pair_channels(detection_context_t *c)
{
    if (!c)
        return 1;
    if (c->channel_count != 2)
        return 3;
    const detection_buffer_t *r0 = &c->channel_records[0], *r1 = &c->channel_records[1];
    if (r0->count > c->max_detections || r1->count > c->max_detections)
        return 3;
    uint32_t kept = 0;
    /* nearest_bin needs at least one entry to return a valid index; if either channel is empty,
       the detection list becomes empty. */
    if (r0->count > 0 && r1->count > 0) {
        for (uint32_t i = 0; i < r0->count && kept < c->max_detections; ++i) {
            /* Entries of the second channel are not marked as used, so bins 40 and 42 of the first
               can both pair with 41. */
            const uint32_t j = nearest_bin(r1, r0->bin[i]);
            const uint32_t b0 = r0->bin[i], b1 = r1->bin[j];
            /* The larger bin comes first to keep the unsigned difference from wrapping. A distance
               of 2 still pairs; 3 drops the detection. */
            if ((b0 > b1 ? b0 - b1 : b1 - b0) > 2)
                continue;
            tp_detection_list_t *d = &c->detections[kept++];
            /* The integer mean rounds down: 40 and 41 give 40. powerBelow and powerAbove are not
               set here, so this list does not supply the neighbours that
               target_list_build_interpolated reads. */
            d->bin = (sint32_t)((b0 + b1) / 2);
            d->power = (r0->power[i] + r1->power[j]) / 2.0f;
            d->phase[0] = r0->phase[i];
            d->phase[1] = r1->phase[j];
            d->phase[2] = 0.0f;
        }
    }
    c->detection_count = kept;
    return 0;
}

sint32_t target_set_detection_count(detection_context_t *c, uint32_t count)
{
    if (!c)
        return 1;
    if (count > c->max_detections)
        return 3;
    /* Changes the count alone; raising it exposes whatever the lists already hold at those
       indices. */
    c->detection_count = count;
    return 0;
}

sint32_t target_set_unfiltered_list(detection_context_t *c, const tp_target_list_t *list, uint32_t count)
{
    if (!c || (count > 0 && !list))
        return 1;
    /* Surplus targets are dropped silently, whereas target_set_detection_count refuses such a
       count with 3. */
    if (count > c->max_detections)
        count = c->max_detections;
    if (count > 0)
        memcpy(c->unfiltered, list, count * sizeof *list);
    /* Set together with the copy so that target_build_filtered_lists covers exactly these targets.
       A count of 0 empties the list and permits a null pointer. */
    c->detection_count = count;
    return 0;
}

sint32_t target_build_filtered_lists(detection_context_t *c)
{
    if (!c)
        return 1;
    /* Works on the unfiltered list as it stands, so it can be repeated without new detections. */
    return filter_all_outputs(c, output_filter_apply, c->detection_count);
}
