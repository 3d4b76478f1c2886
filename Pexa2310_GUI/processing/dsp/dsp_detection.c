/*
 * Detection context: creation with every array the detection, target and
 * output stages need (so that no frame allocates), release, the threshold
 * setters and the two line filters.
 */
#include "dsp_detection.h"

#include <math.h>
#include <stdlib.h>

/* Creates and releases the detection context and gives access to its settings and results.
   detection_create checks the configuration, allocates zeroed arrays and then fills in the
   defaults; when an allocation fails it uses the same context_free as detection_destroy. That
   works because each pointer is either null or owned by the context at any moment. The setters
   change fields of an existing context, and the getters hand out pointers into it, which become
   invalid with detection_destroy. */
static void buffer_free(detection_buffer_t *b)
{
    free(b->bin);
    free(b->power);
    free(b->left);
    free(b->right);
    free(b->phase);
}

/* Allocates the five arrays of one buffer, m entries each, and returns nonzero when all succeeded.
   It frees nothing on failure: the pointers obtained so far stay in the buffer for context_free to
   release. */
static int buffer_alloc(detection_buffer_t *b, uint32_t m)
{
    b->count = 0;
    b->bin = calloc(m, sizeof *b->bin);
    b->power = calloc(m, sizeof *b->power);
    b->left = calloc(m, sizeof *b->left);
    b->right = calloc(m, sizeof *b->right);
    b->phase = calloc(m, sizeof *b->phase);
    return b->bin && b->power && b->left && b->right && b->phase;
}

/* Frees whatever a (possibly partial) creation allocated. */
static void context_free(detection_context_t *c)
{
    /* Records that were never filled are still zeroed, so their pointers are null and free ignores
       them. The counts must already be set when this runs. */
    if (c->channel_records)
        for (uint32_t k = 0; k < c->channel_count; ++k)
            buffer_free(&c->channel_records[k]);
    if (c->output_buffers)
        for (uint32_t k = 0; k < c->output_buffer_count; ++k)
            buffer_free(&c->output_buffers[k]);
    if (c->outputs)
        for (uint32_t k = 0; k < c->output_count; ++k)
            free(c->outputs[k].targets);
    /* The outer arrays go only after the loops above have read the inner pointers out of them. fir
       and angle_table are left alone, as the context does not own them. */
    free(c->detections);
    free(c->channel_records);
    free(c->output_buffers);
    free(c->output_detections);
    free(c->outputs);
    free(c->unfiltered);
    free(c->threshold);
    free(c->scratch);
    free(c->combine_bins);
    free(c->combine_bin);
    free(c->combine_power);
    free(c->combine_left);
    free(c->combine_right);
    free(c->combine_phase);
    free(c);
}

sint32_t detection_create(detection_context_t **out, const detection_config_t *config)
{
    if (!out)
        return 1;
    *out = NULL;
    if (!config || fir_check(config->fir) != 0)
        return 1;
    if (config->algorithm > 1 || config->direction > 1 || config->moving_average_length == 0
        || config->moving_average_length >= DSP_MOVING_AVERAGE_LIMIT || config->max_detections == 0
        || config->outputs == 0 || config->channels == 0)
        return 3;

    const uint32_t m = config->max_detections, k = config->outputs, ch = config->channels;
    detection_context_t *c = calloc(1, sizeof *c);
    if (!c)
        return 1;
    c->max_detections = m;
    c->output_buffer_count = k;
    c->output_count = k;
    c->channel_count = ch;
    c->threshold_capacity = DSP_THRESHOLD_CAPACITY;

    c->detections = calloc(m, sizeof *c->detections);
    c->channel_records = calloc(ch, sizeof *c->channel_records);
    c->output_buffers = calloc(k, sizeof *c->output_buffers);
    /* The cast makes the multiplication use size_t. Where that has 64 bits, 65536 outputs of 65536
       entries do not wrap to 0 as they would in 32-bit arithmetic. */
    c->output_detections = calloc((size_t)k * m, sizeof *c->output_detections);
    c->outputs = calloc(k, sizeof *c->outputs);
    c->unfiltered = calloc(m, sizeof *c->unfiltered);
    c->threshold = calloc(DSP_THRESHOLD_CAPACITY, sizeof *c->threshold);
    c->scratch = calloc(m, sizeof *c->scratch);
    c->combine_bins = calloc(m, sizeof *c->combine_bins);
    c->combine_bin = calloc(m, sizeof *c->combine_bin);
    c->combine_power = calloc(m, sizeof *c->combine_power);
    c->combine_left = calloc(m, sizeof *c->combine_left);
    c->combine_right = calloc(m, sizeof *c->combine_right);
    c->combine_phase = calloc(m, sizeof *c->combine_phase);
    int ok = c->detections && c->channel_records && c->output_buffers && c->output_detections && c->outputs
        && c->unfiltered && c->threshold && c->scratch && c->combine_bins && c->combine_bin
        && c->combine_power && c->combine_left && c->combine_right && c->combine_phase;
    /* Testing ok in the loop condition stops at the first failure, and skips all three loops when
       one of the outer arrays is missing. */
    for (uint32_t i = 0; ok && i < ch; ++i)
        ok = buffer_alloc(&c->channel_records[i], m);
    for (uint32_t i = 0; ok && i < k; ++i)
        ok = buffer_alloc(&c->output_buffers[i], m);
    for (uint32_t i = 0; ok && i < k; ++i)
        ok = (c->outputs[i].targets = calloc(m, sizeof *c->outputs[i].targets)) != NULL;
    if (!ok) {
        context_free(c);
        return 1;
    }

    /* Fields not set from here on keep the zero from calloc: no detections, line filters off, no
       mounting corrections, no angle table. The factors of 1.0 are neutral, and alpha 10 puts the
       threshold factor at 10 dB. */
    c->phase_gate_on = 0;
    c->phase_gate_limit_db = 3.0f;
    c->direction = config->direction;
    c->noise_level = 1.0f;
    c->base_threshold = 1.0f;
    c->alpha = 10.0f;
    c->beta = 1.0f;
    c->fixed_noise = 1.0f;
    c->margin_left = 1.0f;
    c->margin_right = 1.0f;
    c->offset_db = 0.0f;
    c->ramp_bins = 1;
    c->moving_average_length = config->moving_average_length;
    c->algorithm = config->algorithm;
    c->fir = config->fir;
    c->line_filter_count = DSP_LINE_FILTERS;
    *out = c;
    return 0;
}

sint32_t detection_create_with_angle_table(detection_context_t **out, const detection_config_t *config,
                                           const float32_t *angle_table)
{
    if (!angle_table)
        return 1;
    const sint32_t rc = detection_create(out, config);
    /* Only a successful creation leaves a context in *out; after a failure it may be null and must
       not be followed. */
    if (rc == 0)
        (*out)->angle_table = angle_table;
    return rc;
}

/* Takes the address of the caller's pointer so that it can be cleared; a second call with the same
   variable then returns 1 instead of freeing twice. */
sint32_t detection_destroy(detection_context_t **context)
{
    if (!context || !*context)
        return 1;
    context_free(*context);
    *context = NULL;
    return 0;
}

/* Each use expands to a complete setter function that stores the value without a range check.
   field is pasted in as a member name, so it must be a member of detection_context_t. */
#define DSP_DEFINE_THRESHOLD_SETTER(name, field)                           \
    sint32_t name(detection_context_t *context, float32_t value)            \
    {                                                                       \
        if (!context)                                                       \
            return 1;                                                       \
        context->field = value;                                             \
        return 0;                                                           \
    }

DSP_DEFINE_THRESHOLD_SETTER(threshold_set_noise_alpha, alpha)
DSP_DEFINE_THRESHOLD_SETTER(threshold_set_beta, beta)
DSP_DEFINE_THRESHOLD_SETTER(threshold_set_fixed_noise, fixed_noise)
DSP_DEFINE_THRESHOLD_SETTER(threshold_set_margin_left, margin_left)
DSP_DEFINE_THRESHOLD_SETTER(threshold_set_margin_right, margin_right)
DSP_DEFINE_THRESHOLD_SETTER(threshold_set_offset, offset_db)

sint32_t threshold_set_ramp_bins(detection_context_t *context, uint16_t bins)
{
    if (!context || bins < 1 || bins > DSP_RAMP_BINS_MAX)
        return 1;
    context->ramp_bins = bins;
    return 0;
}

sint32_t detection_set_sliding_window(detection_context_t *context, uint16_t length)
{
    if (!context)
        return 1;
    context->moving_average_length = length;
    return 0;
}

sint32_t detection_set_algorithm(detection_context_t *context, uint32_t algorithm)
{
    if (!context)
        return 1;
    context->algorithm = algorithm;
    return 0;
}

sint32_t detection_set_direction(detection_context_t *context, uint32_t direction)
{
    if (!context)
        return 1;
    if (direction > 1)
        return 3;
    context->direction = direction;
    return 0;
}

sint32_t line_filter_set(detection_context_t *context, uint32_t index, float32_t frequency,
                         float32_t sample_period, float32_t factor)
{
    if (!context)
        return 1;
    if (index >= DSP_LINE_FILTERS)
        return 3;
    /* For example 100 Hz at a sample period of 0.0001 s gives d = 20.48, so start is 19 and end is
       21: the bin of the line and one on either side. */
    const double d = (double)frequency * (double)sample_period * (double)DSP_LINE_FILTER_POINTS;
    /* trunc rounds towards zero, so d = 0.4 gives start 0 and is accepted, while d = 0 gives start
       -1 and is refused. */
    const double start = trunc(d - 1.0), end = trunc(d + 1.0);
    /* written so that NaN is refused too */
    if (!(start >= 0.0 && start <= DSP_LINE_FILTER_POINTS - 1.0 && end >= 0.0
          && end <= DSP_LINE_FILTER_POINTS - 1.0))
        return 3;
    /* Nothing is written before all checks have passed, and the range test also makes the
       conversions to uint32_t well defined. */
    line_filter_t *f = &context->line_filters[index];
    f->start_bin = (uint32_t)start;
    f->end_bin = (uint32_t)end;
    f->factor = factor;
    f->enabled = 1;
    return 0;
}

sint32_t line_filter_reset(detection_context_t *context, uint32_t index)
{
    if (!context)
        return 1;
    if (index >= DSP_LINE_FILTERS)
        return 3;
    /* Only the flag is cleared; the bins and the factor stay stored, and line_filter_set
       overwrites them when it enables the filter again. */
    context->line_filters[index].enabled = 0;
    return 0;
}

sint32_t detection_get_list(const detection_context_t *context, const tp_detection_list_t **list,
                            uint32_t *count)
{
    if (!context || !list || !count)
        return 1;
    *list = context->detections;
    *count = context->detection_count;
    return 0;
}

sint32_t detection_get_threshold(const detection_context_t *context, const float32_t **threshold,
                                 uint32_t *capacity, uint32_t *count)
{
    /* All pointers are checked before the first write, so a refused call leaves the caller's
       variables as they were. */
    if (!context || !threshold || !capacity || !count)
        return 1;
    *threshold = context->threshold;
    *capacity = context->threshold_capacity;
    *count = context->detection_count;
    return 0;
}
