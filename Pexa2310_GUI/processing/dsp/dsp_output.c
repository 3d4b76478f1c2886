/*
 * Output filters, output statistics and mounting corrections over the
 * detection context. Nothing here allocates: the median statistics sort in
 * the context's scratch array.
 */
#include "dsp_output.h"
#include "dsp_numeric.h"
#include "dsp_private.h"
#include "dsp_sort.h"

#include <math.h>
#include <stddef.h>

#define DEG_TO_RAD (3.14159265358979323846 / 180.0)

/* The record of output 1..K, or null. */
static output_record_t *output_at(const detection_context_t *c, uint32_t output)
{
    if (output == 0 || output > c->output_count)
        return NULL;
    return &c->outputs[output - 1];
}

sint32_t output_filter_set(detection_context_t *c, uint32_t output, uint32_t kind, float32_t min, float32_t max,
                           uint32_t direction)
{
    if (!c)
        return 1;
    output_record_t *o = output_at(c, output);
    if (!o || kind > 3)
        return 3;
    o->window_min[kind] = min;
    o->window_max[kind] = max;
    if (kind == DSP_WINDOW_VELOCITY)
        o->direction = direction;
    return 0;
}

sint32_t output_filter_set_active(detection_context_t *c, uint32_t output, bool_t active)
{
    if (!c)
        return 1;
    output_record_t *o = output_at(c, output);
    if (!o)
        return 3;
    o->active = active;
    return 0;
}

sint32_t output_set_target_count(detection_context_t *c, uint32_t output, uint32_t count)
{
    if (!c)
        return 1;
    output_record_t *o = output_at(c, output);
    if (!o || count > c->max_detections)
        return 3;
    o->target_count = count;
    return 0;
}

sint32_t output_get_target_list(const detection_context_t *c, uint32_t output, const tp_target_list_t **list,
                                uint32_t *count)
{
    if (!c || !list || !count)
        return 1;
    *list = NULL;
    *count = 0;
    const output_record_t *o = output_at(c, output);
    if (!o)
        return 3;
    if (o->active) {
        *list = o->targets;
        *count = o->target_count;
    }
    return 0;
}

sint32_t detection_get_target_list(const detection_context_t *c, const tp_target_list_t **list, uint32_t *count)
{
    if (!c || !list || !count)
        return 1;
    *list = c->unfiltered;
    *count = c->detection_count;
    return 0;
}

static int inside(const output_record_t *o, uint32_t kind, float32_t value)
{
    return o->window_min[kind] <= value && value <= o->window_max[kind];
}

/* The velocity that the window tests for this direction; 0 for an invalid
 * direction. */
static int directed_velocity(uint32_t direction, float32_t v, float32_t *tested)
{
    switch (direction) {
    case DSP_DIRECTION_AS_MEASURED: *tested = v; return 1;
    case DSP_DIRECTION_NEGATED: *tested = -v; return 1;
    case DSP_DIRECTION_BOTH: *tested = dsp_below(v, 0.0f) ? -v : v; return 1;
    default: return 0;
    }
}

static sint32_t filter_run(const tp_target_list_t *in, output_record_t *o, uint32_t count, int test_velocity,
                           int test_range)
{
    float32_t probe;
    if (o->active && test_velocity && !directed_velocity(o->direction, 0.0f, &probe)) {
        o->target_count = 0;
        return 3;
    }
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const tp_target_list_t *t = &in[i];
        int pass = 1;
        if (o->active) {
            float32_t v = 0.0f;
            if (test_velocity) {
                directed_velocity(o->direction, t->velocity, &v);
                pass = inside(o, DSP_WINDOW_VELOCITY, v);
            }
            pass = pass && (!test_range || inside(o, DSP_WINDOW_RANGE, t->range))
                && inside(o, DSP_WINDOW_SIGNAL, t->signal);
        }
        if (pass)
            o->targets[kept++] = *t;
    }
    o->target_count = kept;
    return 0;
}

sint32_t output_filter_apply(const tp_target_list_t *unfiltered, output_record_t *output, uint32_t count)
{
    if (!unfiltered || !output || !output->targets)
        return 9;
    return filter_run(unfiltered, output, count, 1, 1);
}

sint32_t output_filter_apply_velocity(const tp_target_list_t *unfiltered, output_record_t *output, uint32_t count)
{
    if (!unfiltered || !output || !output->targets)
        return 1;
    return filter_run(unfiltered, output, count, 1, 0);
}

sint32_t output_filter_apply_range(const tp_target_list_t *unfiltered, output_record_t *output, uint32_t count)
{
    if (!unfiltered || !output || !output->targets)
        return 1;
    return filter_run(unfiltered, output, count, 0, 1);
}

/* --- statistics ----------------------------------------------------------- */

static sint32_t stat_output(const detection_context_t *c, uint32_t output, const void *out,
                            const output_record_t **o)
{
    if (!c || !out)
        return 1;
    *o = output_at(c, output);
    return *o ? 0 : 3;
}

static void zero_target(tp_target_list_t *t)
{
    t->velocity = 0.0f;
    t->range = 0.0f;
    t->signal = 0.0f;
    t->angle = 0.0f;
}

/* Checks of a single-target statistic. Returns 1 when it is answered
 * already: an error in *rc, or the zero target of an empty list. */
static int single_answered(const detection_context_t *c, uint32_t output, tp_target_list_t *target,
                           const output_record_t **o, sint32_t *rc)
{
    *rc = stat_output(c, output, target, o);
    if (*rc != 0)
        return 1;
    if ((*o)->target_count == 0) {
        zero_target(target);
        return 1;
    }
    return 0;
}

sint32_t output_get_strongest_target(const detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    const output_record_t *o;
    sint32_t rc;
    if (single_answered(c, output, target, &o, &rc))
        return rc;
    uint32_t best = 0;
    float32_t best_signal = 0.0f;
    for (uint32_t i = 0; i < o->target_count; ++i) {
        if (dsp_exceeds(o->targets[i].signal, best_signal)) {
            best = i;
            best_signal = o->targets[i].signal;
        }
    }
    *target = o->targets[best];
    return 0;
}

sint32_t output_get_mean_target(const detection_context_t *c, uint32_t output, float32_t *velocity,
                                float32_t *range, float32_t *signal, float32_t *angle)
{
    const output_record_t *o;
    sint32_t rc = stat_output(c, output, velocity, &o);
    if (rc == 0 && (!range || !signal || !angle))
        rc = 1;
    if (rc != 0)
        return rc;
    if (o->target_count == 0)
        return 11;
    double sv = 0.0, sr = 0.0, ss = 0.0, sa = 0.0;
    for (uint32_t i = 0; i < o->target_count; ++i) {
        sv += o->targets[i].velocity;
        sr += o->targets[i].range;
        ss += o->targets[i].signal;
        sa += o->targets[i].angle;
    }
    *velocity = (float32_t)(sv / o->target_count);
    *range = (float32_t)(sr / o->target_count);
    *signal = (float32_t)(ss / o->target_count);
    *angle = (float32_t)(sa / o->target_count);
    return 0;
}

typedef enum target_field_t { FIELD_VELOCITY, FIELD_RANGE } target_field_t;

static float32_t field_of(const tp_target_list_t *t, target_field_t f)
{
    return f == FIELD_VELOCITY ? t->velocity : t->range;
}

static sint32_t mean_field(const detection_context_t *c, uint32_t output, float32_t *value, target_field_t f)
{
    const output_record_t *o;
    const sint32_t rc = stat_output(c, output, value, &o);
    if (rc != 0)
        return rc;
    if (o->target_count == 0)
        return 11;
    double sum = 0.0;
    for (uint32_t i = 0; i < o->target_count; ++i)
        sum += field_of(&o->targets[i], f);
    *value = (float32_t)(sum / o->target_count);
    return 0;
}

sint32_t output_get_mean_range(const detection_context_t *c, uint32_t output, float32_t *range)
{
    return mean_field(c, output, range, FIELD_RANGE);
}

sint32_t output_get_mean_velocity(const detection_context_t *c, uint32_t output, float32_t *velocity)
{
    return mean_field(c, output, velocity, FIELD_VELOCITY);
}

/* The last target whose field lies within e of `value`. */
static const tp_target_list_t *last_within(const output_record_t *o, target_field_t f, float32_t value)
{
    const tp_target_list_t *hit = &o->targets[0];
    for (uint32_t i = 0; i < o->target_count; ++i)
        if (dsp_within(field_of(&o->targets[i], f), value))
            hit = &o->targets[i];
    return hit;
}

static sint32_t median_target(detection_context_t *c, uint32_t output, tp_target_list_t *target, target_field_t f)
{
    const output_record_t *o;
    sint32_t rc;
    if (single_answered(c, output, target, &o, &rc))
        return rc;
    for (uint32_t i = 0; i < o->target_count; ++i)
        c->scratch[i] = field_of(&o->targets[i], f);
    if (sort_float(c->scratch, o->target_count) != 0)
        return 7;
    *target = *last_within(o, f, c->scratch[o->target_count / 2]);
    return 0;
}

sint32_t output_get_median_range_target(detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    return median_target(c, output, target, FIELD_RANGE);
}

sint32_t output_get_median_velocity_target(detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    return median_target(c, output, target, FIELD_VELOCITY);
}

static sint32_t range_extreme(const detection_context_t *c, uint32_t output, tp_target_list_t *target, int largest)
{
    const output_record_t *o;
    sint32_t rc;
    if (single_answered(c, output, target, &o, &rc))
        return rc;
    float32_t extreme = o->targets[0].range;
    for (uint32_t i = 1; i < o->target_count; ++i) {
        const float32_t r = o->targets[i].range;
        if (largest ? r > extreme : r < extreme)
            extreme = r;
    }
    *target = *last_within(o, FIELD_RANGE, extreme);
    return 0;
}

sint32_t output_get_nearest_target(detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    return range_extreme(c, output, target, 0);
}

sint32_t output_get_farthest_target(detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    return range_extreme(c, output, target, 1);
}

/* Slowest: a later target wins unless it is faster by e; fastest: only
 * when it is faster by e. */
static sint32_t speed_extreme(const detection_context_t *c, uint32_t output, tp_target_list_t *target, int fastest)
{
    const output_record_t *o;
    sint32_t rc;
    if (single_answered(c, output, target, &o, &rc))
        return rc;
    uint32_t best = 0;
    for (uint32_t i = 1; i < o->target_count; ++i) {
        const int faster = dsp_exceeds(fabsf(o->targets[i].velocity), fabsf(o->targets[best].velocity));
        if (fastest ? faster : !faster)
            best = i;
    }
    *target = o->targets[best];
    return 0;
}

sint32_t output_get_slowest_target(detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    return speed_extreme(c, output, target, 0);
}

sint32_t output_get_fastest_target(detection_context_t *c, uint32_t output, tp_target_list_t *target)
{
    return speed_extreme(c, output, target, 1);
}

/* --- mounting corrections ------------------------------------------------- */

/* Bounds of the settings, inclusive with the tolerance e (NaN is outside). */
static int angle_ok(float32_t angle)
{
    return is_in_range(angle, 0.0f, DSP_CORRECTION_ANGLE_MAX);
}

static int height_ok(float32_t height)
{
    return is_in_range(height, 0.0f, DSP_CORRECTION_HEIGHT_MAX);
}

sint32_t correction_by_angle(float32_t angle, float32_t *value)
{
    if (!value)
        return 1;
    if (!angle_ok(angle))
        return 3;
    *value = (float32_t)((double)*value / cos((double)angle * DEG_TO_RAD));
    return 0;
}

sint32_t correction_by_factor(float32_t factor, float32_t *value)
{
    if (!value)
        return 1;
    if (isnan(factor) || dsp_below(factor, 0.0f))
        return 3;
    *value *= factor;
    return 0;
}

sint32_t correction_by_height(float32_t height, float32_t range, float32_t *value)
{
    if (!value)
        return 1;
    if (!height_ok(height) || isnan(range) || !dsp_below(height, range))
        return 3;
    const double elevation = 3.14159265358979323846 / 2.0 - acos((double)height / (double)range);
    *value = (float32_t)((double)*value / cos(elevation));
    return 0;
}

static float32_t factor_of(float32_t angle)
{
    return (float32_t)(1.0 / cos((double)angle * DEG_TO_RAD));
}

sint32_t correction_set(detection_context_t *c, uint16_t mode1, uint16_t mode2, float32_t angle1, float32_t angle2,
                        float32_t height1, float32_t height2)
{
    if (!c || mode1 > 2 || mode2 > 2 || !angle_ok(angle1) || !angle_ok(angle2) || !height_ok(height1)
        || !height_ok(height2))
        return 1;
    correction_settings_t *s = &c->corrections;
    s->mode1 = mode1;
    s->mode2 = mode2;
    s->angle1 = angle1;
    s->angle2 = angle2;
    s->height1 = height1;
    s->height2 = height2;
    s->factor2 = factor_of(angle2);
    return 0;
}

/* One correction setting: refused (1) for a null context or a value
 * outside its range. */
#define CORRECTION_SETTER(name, type, valid, store)          \
    sint32_t name(detection_context_t *c, type value)       \
    {                                                       \
        if (!c || !(valid))                                 \
            return 1;                                       \
        store;                                              \
        return 0;                                           \
    }

CORRECTION_SETTER(correction_set_mode1, uint16_t, value <= 2, c->corrections.mode1 = value)
CORRECTION_SETTER(correction_set_mode2, uint16_t, value <= 2, c->corrections.mode2 = value)
CORRECTION_SETTER(correction_set_angle1, float32_t, angle_ok(value), c->corrections.angle1 = value)
CORRECTION_SETTER(correction_set_angle2, float32_t, angle_ok(value),
                  (c->corrections.angle2 = value, c->corrections.factor2 = factor_of(value)))
CORRECTION_SETTER(correction_set_height1, float32_t, height_ok(value), c->corrections.height1 = value)
CORRECTION_SETTER(correction_set_height2, float32_t, height_ok(value), c->corrections.height2 = value)

sint32_t correction_apply(const detection_context_t *c, float32_t range, float32_t *velocity, int with_group2)
{
    const correction_settings_t *s = &c->corrections;
    sint32_t rc = 0;
    if (s->mode1 == DSP_CORRECTION_ANGLE)
        rc = correction_by_angle(s->angle1, velocity);
    else if (s->mode1 == DSP_CORRECTION_HEIGHT)
        rc = correction_by_height(s->height1, range, velocity);
    if (rc != 0 || !with_group2)
        return rc ? 3 : 0;
    if (s->mode2 == DSP_CORRECTION_FACTOR)
        rc = correction_by_factor(s->factor2, velocity);
    else if (s->mode2 == DSP_CORRECTION_HEIGHT)
        rc = correction_by_height(s->height2, range, velocity);
    return rc ? 3 : 0;
}
