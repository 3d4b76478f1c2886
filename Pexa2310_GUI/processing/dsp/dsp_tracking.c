/*
 * Alpha-beta, alpha-beta-gamma and the three Kalman trackers. The trackers
 * share one predict/update over a view of their arrays; their shapes are
 * fixed by the tracker type.
 */
#include "dsp_tracking.h"
#include "dsp_matrix.h"
#include "dsp_private.h"

#include <stdlib.h>
#include <string.h>

/* --- alpha-beta ----------------------------------------------------------- */

static int ab_gains_valid(float32_t alpha, float32_t beta)
{
    /* Zero gains are refused here, unlike in the alpha-beta-gamma filter. NaN fails the
       comparisons and is refused too. */
    return alpha > 0.0f && alpha <= 1.0f && beta > 0.0f && beta <= 2.0f;
}

sint32_t ab_filter_create(ab_filter_t **out, float32_t alpha, float32_t beta, float32_t x, float32_t v)
{
    if (!out)
        return 1;
    *out = NULL;
    if (!ab_gains_valid(alpha, beta))
        return 2;
    /* The zeroed memory gives the residual and both change fields their starting value. The caller
       owns the filter and releases it with ab_filter_destroy. */
    ab_filter_t *f = calloc(1, sizeof *f);
    if (!f)
        return 1;
    f->alpha = alpha;
    f->beta = beta;
    /* The previous state starts equal to the current one, so an undo before the first update
       changes nothing. */
    f->x = f->prev_x = x;
    f->v = f->prev_v = v;
    *out = f;
    return 0;
}

sint32_t ab_filter_destroy(ab_filter_t **filter)
{
    if (!filter || !*filter)
        return 1;
    /* The caller's pointer is cleared, so a second call with it returns 1 instead of freeing
       twice. */
    free(*filter);
    *filter = NULL;
    return 0;
}

float32_t ab_filter_update(ab_filter_t *f, float32_t z, float32_t dt)
{
    if (!f)
        return 1.0f;
    /* A step that is zero, negative or NaN leaves the filter as it is, since the velocity
       correction divides by dt. */
    if (!(dt > 0.0f))
        return f->x;
    /* Saved before anything changes: this is the single step ab_filter_undo can go back. */
    f->prev_x = f->x;
    f->prev_v = f->v;
    f->prev_change = f->last_change;
    /* With x = 10, v = 2, dt = 0.5, z = 12, alpha = 0.5 and beta = 0.2: p = 11, r = 1, the new x
       is 11.5 and the new v is 2 + 0.2 / 0.5 = 2.4. */
    const float32_t p = f->x + dt * f->v;
    const float32_t r = z - p;
    f->x = p + f->alpha * r;
    f->v = f->v + f->beta * r / dt;
    f->last_residual = r;
    /* The change covers prediction and correction together, 1.5 in the same example, while the
       residual holds only z - p. */
    f->last_change = f->x - f->prev_x;
    return f->x;
}

float32_t ab_filter_predict(const ab_filter_t *f, float32_t t)
{
    /* Extrapolates without touching the state, so it can be called for any number of times t
       between two updates. */
    return f ? f->x + f->v * t : 1.0f;
}

sint32_t ab_filter_undo(ab_filter_t *f)
{
    if (!f)
        return 1;
    /* Goes back one update only: the saved values stay in place, so a second undo gives the same
       state again. last_residual is not restored. */
    f->x = f->prev_x;
    f->v = f->prev_v;
    f->last_change = f->prev_change;
    return 0;
}

float32_t ab_filter_get_x(const ab_filter_t *f) { return f ? f->x : 1.0f; }
float32_t ab_filter_get_v(const ab_filter_t *f) { return f ? f->v : 1.0f; }
float32_t ab_filter_get_residual(const ab_filter_t *f) { return f ? f->last_residual : 1.0f; }
/* On null the change and the gains read as 0, whereas position, velocity and residual read as 1. */
float32_t ab_filter_get_change(const ab_filter_t *f) { return f ? f->last_change : 0.0f; }
float32_t ab_filter_get_alpha(const ab_filter_t *f) { return f ? f->alpha : 0.0f; }
float32_t ab_filter_get_beta(const ab_filter_t *f) { return f ? f->beta : 0.0f; }

sint32_t ab_filter_set_gains(ab_filter_t *f, float32_t alpha, float32_t beta)
{
    if (!f)
        return 1;
    /* Both gains are checked before either is stored, so a refused call leaves the old pair in
       force. */
    if (!ab_gains_valid(alpha, beta))
        return 2;
    f->alpha = alpha;
    f->beta = beta;
    return 0;
}

sint32_t ab_filter_set_state(ab_filter_t *f, float32_t x, float32_t v)
{
    if (!f)
        return 1;
    /* The saved previous state is not touched: an undo after this call returns to the state before
       the last update, not to the one replaced here. */
    f->x = x;
    f->v = v;
    return 0;
}

/* --- alpha-beta-gamma ----------------------------------------------------- */

static int abg_gains_valid(float32_t alpha, float32_t beta, float32_t gamma)
{
    /* Zero is allowed for each gain: with gamma 0 the acceleration stays constant, with beta 0 the
       velocity follows the acceleration alone. NaN is refused. */
    return alpha >= 0.0f && alpha <= 1.0f && beta >= 0.0f && beta <= 2.0f && gamma >= 0.0f && gamma <= 2.0f;
}

sint32_t abg_filter_create(abg_filter_t **out, float32_t alpha, float32_t beta, float32_t gamma, float32_t x,
                           float32_t v, float32_t a)
{
    if (!out)
        return 1;
    *out = NULL;
    if (!abg_gains_valid(alpha, beta, gamma))
        return 2;
    abg_filter_t *f = calloc(1, sizeof *f);
    if (!f)
        return 1;
    f->alpha = alpha;
    f->beta = beta;
    f->gamma = gamma;
    f->x = x;
    f->v = v;
    f->a = a;
    *out = f;
    return 0;
}

sint32_t abg_filter_destroy(abg_filter_t **filter)
{
    if (!filter || !*filter)
        return 1;
    free(*filter);
    *filter = NULL;
    return 0;
}

/* The state an update with z after dt gives. */
static void abg_step(const abg_filter_t *f, float32_t z, float32_t dt, float32_t *x, float32_t *v, float32_t *a)
{
    /* abg_filter_update passes the filter's own fields as outputs, so the order matters: p and r
       are taken first, and v is written before a because it still needs the old acceleration. With
       x = 0, v = 1, a = 2, dt = 1, z = 4 and gains 0.5, 0.4, 0.1: p = 2, r = 2, then x = 3, v =
       3.8, a = 2.4. */
    const float32_t p = f->x + dt * f->v + dt * dt * f->a / 2.0f;
    const float32_t r = z - p;
    *x = p + f->alpha * r;
    *v = (f->v + dt * f->a) + f->beta * r / dt;
    *a = f->a + 2.0f * f->gamma * r / (dt * dt);
}

float32_t abg_filter_update(abg_filter_t *f, float32_t z, float32_t dt)
{
    if (!f)
        return 1.0f;
    /* abg_step divides by dt and by its square, so it must not be reached with a step of zero. */
    if (!(dt > 0.0f))
        return f->x;
    /* Kept aside because abg_step overwrites f->x. */
    const float32_t old_x = f->x;
    abg_step(f, z, dt, &f->x, &f->v, &f->a);
    f->last_change = f->x - old_x;
    return f->x;
}

float32_t abg_filter_peek(const abg_filter_t *f, float32_t z, float32_t dt)
{
    if (!f)
        return 1.0f;
    if (!(dt > 0.0f))
        return f->x;
    /* The same step as an update, but written to locals, so the filter stays unchanged and the
       result shows what z would give. */
    float32_t x, v, a;
    abg_step(f, z, dt, &x, &v, &a);
    return x;
}

float32_t abg_filter_predict(const abg_filter_t *f, float32_t t)
{
    return f ? f->x + f->v * t + f->a * t * t / 2.0f : 1.0f;
}

float32_t abg_filter_get_x(const abg_filter_t *f) { return f ? f->x : 1.0f; }
float32_t abg_filter_get_v(const abg_filter_t *f) { return f ? f->v : 1.0f; }
float32_t abg_filter_get_a(const abg_filter_t *f) { return f ? f->a : 1.0f; }
float32_t abg_filter_get_change(const abg_filter_t *f) { return f ? f->last_change : 0.0f; }
float32_t abg_filter_get_alpha(const abg_filter_t *f) { return f ? f->alpha : 0.0f; }
float32_t abg_filter_get_beta(const abg_filter_t *f) { return f ? f->beta : 0.0f; }
float32_t abg_filter_get_gamma(const abg_filter_t *f) { return f ? f->gamma : 0.0f; }

sint32_t abg_filter_set_gains(abg_filter_t *f, float32_t alpha, float32_t beta, float32_t gamma)
{
    if (!f)
        return 1;
    if (!abg_gains_valid(alpha, beta, gamma))
        return 2;
    f->alpha = alpha;
    f->beta = beta;
    f->gamma = gamma;
    return 0;
}

sint32_t abg_filter_set_state(abg_filter_t *f, float32_t x, float32_t v, float32_t a)
{
    if (!f)
        return 1;
    /* last_change keeps the value of the last update; only the three state values are replaced. */
    f->x = x;
    f->v = v;
    f->a = a;
    return 0;
}

/* --- Kalman trackers ------------------------------------------------------ */

#define KALMAN_MAX_STATE 6u

/* The arrays of one tracker, n states and m measurements. */
typedef struct kalman_view_t {
    /* The members are pointers into the tracker, so a const view still lets the functions change
       the tracker's arrays. */
    uint32_t   n, m;
    float32_t *F, *x, *x_pred, *P, *Q, *R, *K, *H, *update_change, *predict_change;
} kalman_view_t;

/* The initialisers are positional and must keep the member order of kalman_view_t. The literal
   lives until the end of the calling block, long enough for the call that takes its address. */
#define KALMAN_VIEW(t, N, M) \
    ((kalman_view_t){N, M, (t)->F, (t)->x, (t)->x_pred, (t)->P, (t)->Q, (t)->R, (t)->K, (t)->H, \
                     (t)->update_change, (t)->predict_change})

static void set_identity(float32_t *a, uint32_t n, float32_t scale)
{
    memset(a, 0, (size_t)n * n * sizeof *a);
    for (uint32_t i = 0; i < n; ++i)
        a[i * n + i] = scale;
}

static void kalman_predict(const kalman_view_t *k)
{
    const uint32_t n = k->n;
    /* Sized for the largest tracker; a tracker with more states needs KALMAN_MAX_STATE raised
       first. */
    float32_t fp[KALMAN_MAX_STATE * KALMAN_MAX_STATE];
    /* The prediction goes to x_pred and x keeps the last estimate. Repeated predictions therefore
       give the same x_pred until an update or accept_prediction moves x, while P grows with each
       call. */
    dsp_mat_mul(k->F, k->x, k->x_pred, n, n, 1, 0);
    /* P becomes F * P * transposed F, plus Q; the intermediate product needs its own array because
       P is still being read. */
    dsp_mat_mul(k->F, k->P, fp, n, n, n, 0);
    dsp_mat_mul(fp, k->F, k->P, n, n, n, 1);
    dsp_mat_add(k->P, k->Q, k->P, n * n, 0);
    /* Only the first two state entries are tracked: position and velocity for the one-dimensional
       tracker, x and y for the other two. */
    k->predict_change[0] = k->x_pred[0] - k->x[0];
    k->predict_change[1] = k->x_pred[1] - k->x[1];
}

static void kalman_update(const kalman_view_t *k, const float32_t *z)
{
    const uint32_t n = k->n, m = k->m;
    float32_t pht[KALMAN_MAX_STATE * 2], s[4], hx[2], innovation[2], x_new[KALMAN_MAX_STATE];
    float32_t kh[KALMAN_MAX_STATE * KALMAN_MAX_STATE], identity[KALMAN_MAX_STATE * KALMAN_MAX_STATE];
    /* pht is P times transposed H, and s = H * pht + R is the covariance of the innovation. With P
       = diag(10, 10), H = (1, 0) and R = 10, pht is (10, 0), s is 20 and the gain becomes (0.5,
       0). */
    dsp_mat_mul(k->P, k->H, pht, n, n, m, 1);
    dsp_mat_mul(k->H, pht, s, m, n, m, 0);
    dsp_mat_add(s, k->R, s, m * m, 0);
    if (m == 1) {
        /* When s cannot be inverted, here or in the two-measurement branch, the gain of the
           previous update stays in use; after creation that is 0, so the measurement then has no
           effect. */
        if (s[0] != 0.0f)
            for (uint32_t i = 0; i < n; ++i)
                k->K[i] = pht[i] / s[0];
    } else {
        float32_t s_inverse[4];
        if (mat2_inverse(s, s_inverse))
            dsp_mat_mul(pht, s_inverse, k->K, n, 2, 2, 0);
    }
    /* The innovation is measured against x_pred, not x, so kalman_predict has to run before each
       update; otherwise an old prediction is corrected again. */
    dsp_mat_mul(k->H, k->x_pred, hx, m, n, 1, 0);
    for (uint32_t i = 0; i < m; ++i)
        innovation[i] = z[i] - hx[i];
    dsp_mat_mul(k->K, innovation, x_new, n, m, 1, 0);
    dsp_mat_add(x_new, k->x_pred, x_new, n, 0);
    /* P becomes (I - K * H) * P. With the gain (0.5, 0) and P = diag(10, 10), the position
       variance falls from 10 to 5 and the velocity variance stays 10. */
    dsp_mat_mul(k->K, k->H, kh, n, m, n, 0);
    set_identity(identity, n, 1.0f);
    dsp_mat_add(identity, kh, kh, n * n, 1);
    dsp_mat_mul(kh, k->P, k->P, n, n, n, 0);
    /* Taken before x is overwritten: the change runs from the previous estimate to the new one,
       not from the prediction. */
    k->update_change[0] = x_new[0] - k->x[0];
    k->update_change[1] = x_new[1] - k->x[1];
    memcpy(k->x, x_new, n * sizeof *x_new);
}

static void kalman_clear(const kalman_view_t *k, const float32_t *state)
{
    /* F, Q, R, H and the gain K survive a reset. x_pred becomes 0, so a prediction has to come
       before the next update, or the correction would start from 0 instead of the given state. */
    memcpy(k->x, state, k->n * sizeof *state);
    set_identity(k->P, k->n, KALMAN_P_START);
    memset(k->x_pred, 0, k->n * sizeof *k->x_pred);
    memset(k->update_change, 0, 2 * sizeof *k->update_change);
    memset(k->predict_change, 0, 2 * sizeof *k->predict_change);
}

static int any_negative(const float32_t *a, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        if (a[i] < 0.0f)
            return 1;
    return 0;
}

static int any_zero(const float32_t *a, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        if (a[i] == 0.0f)
            return 1;
    return 0;
}

/* H of a two-measurement tracker: (x, y) picked from the state. */
static void position_measurement(float32_t *h, uint32_t n)
{
    /* H is 2 by n in row order, so h[n + 1] is row 1, column 1. This relies on x and y being the
       first two states. */
    memset(h, 0, 2 * (size_t)n * sizeof *h);
    h[0] = 1.0f;
    h[n + 1] = 1.0f;
}

sint32_t kalman1_create(kalman1_t **out, float32_t dt, float32_t r, float32_t q)
{
    if (!out)
        return 1;
    *out = NULL;
    /* The negated comparisons also refuse NaN. r and q may be 0, dt may not. */
    if (!(dt > 0.0f) || !(r >= 0.0f) || !(q >= 0.0f))
        return 2;
    kalman1_t *t = calloc(1, sizeof *t);
    if (!t)
        return 1;
    t->dt = dt;
    /* Row by row: position gains dt times velocity, velocity stays constant. */
    const float32_t f[4] = {1.0f, dt, 0.0f, 1.0f};
    memcpy(t->F, f, sizeof f);
    /* q enters squared, while r goes into R as given. With q = 2 and dt = 0.5, Q is 0.167 and 0.5
       in the first row, 0.5 and 2 in the second. */
    const float32_t q2 = q * q;
    const float32_t qm[4] = {q2 * dt * dt * dt / 3.0f, q2 * dt * dt / 2.0f, q2 * dt * dt / 2.0f, q2 * dt};
    memcpy(t->Q, qm, sizeof qm);
    t->R[0] = r;
    /* The second entry stays 0 from calloc: only the position is measured. */
    t->H[0] = 1.0f;
    set_identity(t->P, 2, KALMAN_P_START);
    *out = t;
    return 0;
}

sint32_t kalman2v_create(kalman2v_t **out, float32_t dt, float32_t r1, float32_t r2)
{
    if (!out)
        return 1;
    *out = NULL;
    if (!(dt > 0.0f) || !(r1 >= 0.0f) || !(r2 >= 0.0f))
        return 2;
    kalman2v_t *t = calloc(1, sizeof *t);
    if (!t)
        return 1;
    t->dt = dt;
    /* The state order is x, y, vx, vy, so each velocity sits two places after its position, and
       the two dt entries below link them. */
    set_identity(t->F, 4, 1.0f);
    t->F[0 * 4 + 2] = dt;
    t->F[1 * 4 + 3] = dt;
    /* The process noise is dt on the diagonal, without a noise parameter as in kalman1_create. */
    set_identity(t->Q, 4, dt);
    /* Entries 0 and 3 are the diagonal of the 2 by 2 matrix R; the off-diagonal ones stay 0, so
       the errors in x and y count as independent. */
    t->R[0] = r1;
    t->R[3] = r2;
    position_measurement(t->H, 4);
    set_identity(t->P, 4, KALMAN_P_START);
    *out = t;
    return 0;
}

sint32_t kalman2a_create(kalman2a_t **out, float32_t dt, float32_t r1, float32_t r2)
{
    if (!out)
        return 1;
    *out = NULL;
    if (!(dt > 0.0f) || !(r1 >= 0.0f) || !(r2 >= 0.0f))
        return 2;
    kalman2a_t *t = calloc(1, sizeof *t);
    if (!t)
        return 1;
    t->dt = dt;
    set_identity(t->F, 6, 1.0f);
    /* The state order is x, y, vx, vy, ax, ay: dt links each value to its derivative two places
       on, and dt * dt / 2 links position to acceleration four places on. With dt = 0.1 the latter
       is 0.005. */
    t->F[0 * 6 + 2] = dt;
    t->F[1 * 6 + 3] = dt;
    t->F[2 * 6 + 4] = dt;
    t->F[3 * 6 + 5] = dt;
    t->F[0 * 6 + 4] = dt * dt / 2.0f;
    t->F[1 * 6 + 5] = dt * dt / 2.0f;
    set_identity(t->Q, 6, dt);
    t->R[0] = r1;
    t->R[3] = r2;
    position_measurement(t->H, 6);
    set_identity(t->P, 6, KALMAN_P_START);
    *out = t;
    return 0;
}

sint32_t kalman1_update(kalman1_t *t, float32_t z)
{
    if (!t)
        return 1;
    /* The single measurement is passed as an array of one. */
    kalman_update(&KALMAN_VIEW(t, 2, 1), &z);
    return 0;
}

sint32_t kalman2v_update(kalman2v_t *t, float32_t zx, float32_t zy)
{
    if (!t)
        return 1;
    /* The order must match the rows of H: row 0 picks x, row 1 picks y. */
    const float32_t z[2] = {zx, zy};
    kalman_update(&KALMAN_VIEW(t, 4, 2), z);
    return 0;
}

sint32_t kalman2a_update(kalman2a_t *t, float32_t zx, float32_t zy)
{
    if (!t)
        return 1;
    const float32_t z[2] = {zx, zy};
    kalman_update(&KALMAN_VIEW(t, 6, 2), z);
    return 0;
}

/* On null these return -1, which a real state can also hold; the kalman2a getters report null
   through their return code instead. */
float32_t kalman1_get_x(const kalman1_t *t) { return t ? t->x[0] : -1.0f; }
float32_t kalman1_get_v(const kalman1_t *t) { return t ? t->x[1] : -1.0f; }
float32_t kalman2v_get_x(const kalman2v_t *t) { return t ? t->x[0] : -1.0f; }
float32_t kalman2v_get_y(const kalman2v_t *t) { return t ? t->x[1] : -1.0f; }
float32_t kalman2v_get_vx(const kalman2v_t *t) { return t ? t->x[2] : -1.0f; }
float32_t kalman2v_get_vy(const kalman2v_t *t) { return t ? t->x[3] : -1.0f; }

/* The value is written only on success; on code 1 the caller's variable keeps its content. */
#define KALMAN2A_COMPONENT(name, index)                              \
    sint32_t name(const kalman2a_t *t, float32_t *value)              \
    {                                                                 \
        if (!t || !value)                                             \
            return 1;                                                 \
        *value = t->x[index];                                         \
        return 0;                                                     \
    }

/* The indices follow the state order that kalman2a_create builds into F and must change together
   with it. */
KALMAN2A_COMPONENT(kalman2a_get_x, 0)
KALMAN2A_COMPONENT(kalman2a_get_y, 1)
KALMAN2A_COMPONENT(kalman2a_get_vx, 2)
KALMAN2A_COMPONENT(kalman2a_get_vy, 3)
KALMAN2A_COMPONENT(kalman2a_get_ax, 4)
KALMAN2A_COMPONENT(kalman2a_get_ay, 5)

/* Copy accessors of one field; `count` entries. */
#define KALMAN_GET(prefix, type, name, field, count)                        \
    sint32_t prefix##_get_##name(const type *t, float32_t *out)              \
    {                                                                        \
        if (!t || !out)                                                      \
            return 1;                                                        \
        memcpy(out, t->field, (count) * sizeof(float32_t));                  \
        return 0;                                                            \
    }
#define KALMAN_SET(prefix, type, name, field, count)                        \
    sint32_t prefix##_set_##name(type *t, const float32_t *in)               \
    {                                                                        \
        if (!t || !in)                                                       \
            return 1;                                                        \
        memcpy(t->field, in, (count) * sizeof(float32_t));                   \
        return 0;                                                            \
    }

/* Everything the three trackers share; N states, M measurements. */
#define KALMAN_ACCESSORS(prefix, type, N, M)                                \
    sint32_t prefix##_destroy(type **t)                                      \
    {                                                                        \
        if (!t || !*t)                                                       \
            return 1;                                                        \
        free(*t);                                                            \
        *t = NULL;                                                           \
        return 0;                                                            \
    }                                                                        \
    sint32_t prefix##_reset(type *t, const float32_t state[N])               \
    {                                                                        \
        if (!t || !state)                                                    \
            return 1;                                                        \
        kalman_clear(&KALMAN_VIEW(t, N, M), state);                          \
        return 0;                                                            \
    }                                                                        \
    sint32_t prefix##_predict(type *t)                                       \
    {                                                                        \
        if (!t)                                                              \
            return 1;                                                        \
        kalman_predict(&KALMAN_VIEW(t, N, M));                               \
        return 0;                                                            \
    }                                                                        \
    sint32_t prefix##_accept_prediction(type *t)                             \
    {                                                                        \
        if (!t)                                                              \
            return 1;                                                        \
        memcpy(t->x, t->x_pred, (N) * sizeof(float32_t));                    \
        return 0;                                                            \
    }                                                                        \
    sint32_t prefix##_set_h(type *t, const float32_t *in)                    \
    {                                                                        \
        if (!t || !in)                                                       \
            return 1;                                                        \
        if (any_negative(in, (M) * (N)))                                     \
            return 2;                                                        \
        memcpy(t->H, in, (M) * (N) * sizeof(float32_t));                     \
        return 0;                                                            \
    }                                                                        \
    KALMAN_GET(prefix, type, state, x, N)                                    \
    KALMAN_SET(prefix, type, state, x, N)                                    \
    KALMAN_GET(prefix, type, predicted_state, x_pred, N)                     \
    KALMAN_SET(prefix, type, predicted_state, x_pred, N)                     \
    KALMAN_GET(prefix, type, update_change, update_change, 2)                \
    KALMAN_GET(prefix, type, predict_change, predict_change, 2)              \
    KALMAN_GET(prefix, type, f, F, (N) * (N))                                \
    KALMAN_SET(prefix, type, f, F, (N) * (N))                                \
    KALMAN_GET(prefix, type, p, P, (N) * (N))                                \
    KALMAN_GET(prefix, type, q, Q, (N) * (N))                                \
    KALMAN_SET(prefix, type, q, Q, (N) * (N))                                \
    KALMAN_GET(prefix, type, h, H, (M) * (N))

KALMAN_ACCESSORS(kalman1, kalman1_t, 2, 1)
KALMAN_ACCESSORS(kalman2v, kalman2v_t, 4, 2)
KALMAN_ACCESSORS(kalman2a, kalman2a_t, 6, 2)

sint32_t kalman1_set_p(kalman1_t *t, const float32_t *p)
{
    if (!t || !p)
        return 1;
    /* Checked before the copy, so a refused matrix leaves P as it was. */
    if (any_zero(p, 4))
        return 2;
    memcpy(t->P, p, sizeof t->P);
    return 0;
}

/* The 2-D trackers store P before they check it. */
sint32_t kalman2v_set_p(kalman2v_t *t, const float32_t *p)
{
    if (!t || !p)
        return 1;
    memcpy(t->P, p, sizeof t->P);
    /* Code 2 is a report and not a refusal: the matrix given is already in use when it is
       returned. */
    return any_negative(p, 16) ? 2 : 0;
}

sint32_t kalman2a_set_p(kalman2a_t *t, const float32_t *p)
{
    if (!t || !p)
        return 1;
    /* P holds 6 by 6 values, so the caller's array must provide 36 entries. */
    memcpy(t->P, p, sizeof t->P);
    return any_negative(p, 36) ? 2 : 0;
}
