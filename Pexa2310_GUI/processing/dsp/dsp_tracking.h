/*
 * Tracking toolkit: the alpha-beta and alpha-beta-gamma filters and three
 * Kalman trackers (1-D constant velocity, 2-D constant velocity, 2-D
 * constant acceleration) on the fixed-size algebra of dsp_matrix.h.
 * Objects are created into an out-pointer and released through a pointer to
 * the pointer. Results: 0 success, 1 null pointer or allocation failure,
 * 2 invalid parameter. Matrices are row-major floats; time steps in the
 * caller's unit (the same for every call).
 */
#ifndef DSP_TRACKING_H
#define DSP_TRACKING_H

#include "pexa2310_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- alpha-beta ----------------------------------------------------------- */

typedef struct ab_filter_t {
    float32_t alpha, beta;
    float32_t x, v;              /* position, velocity */
    float32_t last_change;       /* x after the last update minus x before it */
    float32_t last_residual;     /* z minus the prediction of the last update */
    float32_t prev_x, prev_v, prev_change;  /* for ab_filter_undo */
} ab_filter_t;

/* Requires 0 < alpha <= 1 and 0 < beta <= 2, else 2. */
sint32_t ab_filter_create(ab_filter_t **out, float32_t alpha, float32_t beta, float32_t x, float32_t v);
sint32_t ab_filter_destroy(ab_filter_t **filter);
/* p = x + dt v, r = z - p, x = p + alpha r, v += beta r / dt. Returns the
 * new x; with dt not above 0 the old x and nothing is stored (1.0 for a
 * null filter). */
float32_t ab_filter_update(ab_filter_t *filter, float32_t z, float32_t dt);
/* x + v t; 1.0 for a null filter. */
float32_t ab_filter_predict(const ab_filter_t *filter, float32_t t);
/* Restores x, v and the last change from before the last update. */
sint32_t ab_filter_undo(ab_filter_t *filter);
float32_t ab_filter_get_x(const ab_filter_t *filter);          /* 1.0 for null */
float32_t ab_filter_get_v(const ab_filter_t *filter);          /* 1.0 for null */
float32_t ab_filter_get_residual(const ab_filter_t *filter);   /* 1.0 for null */
float32_t ab_filter_get_change(const ab_filter_t *filter);     /* 0 for null */
float32_t ab_filter_get_alpha(const ab_filter_t *filter);      /* 0 for null */
float32_t ab_filter_get_beta(const ab_filter_t *filter);       /* 0 for null */
/* Bounds as at creation, else 2 (unchanged). */
sint32_t ab_filter_set_gains(ab_filter_t *filter, float32_t alpha, float32_t beta);
sint32_t ab_filter_set_state(ab_filter_t *filter, float32_t x, float32_t v);

/* --- alpha-beta-gamma ----------------------------------------------------- */

typedef struct abg_filter_t {
    float32_t alpha, beta, gamma;
    float32_t x, v, a;           /* position, velocity, acceleration */
    float32_t last_change;
} abg_filter_t;

/* Requires 0 <= alpha <= 1, 0 <= beta <= 2, 0 <= gamma <= 2, else 2. */
sint32_t abg_filter_create(abg_filter_t **out, float32_t alpha, float32_t beta, float32_t gamma, float32_t x,
                           float32_t v, float32_t a);
sint32_t abg_filter_destroy(abg_filter_t **filter);
/* p = x + dt v + dt^2 a / 2, r = z - p, x = p + alpha r,
 * v = v + dt a + beta r / dt, a += 2 gamma r / dt^2. Returns the new x;
 * with dt not above 0 the old x (1.0 for a null filter). */
float32_t abg_filter_update(abg_filter_t *filter, float32_t z, float32_t dt);
/* The x an update would give; nothing stored. */
float32_t abg_filter_peek(const abg_filter_t *filter, float32_t z, float32_t dt);
/* x + v t + a t^2 / 2; 1.0 for null. */
float32_t abg_filter_predict(const abg_filter_t *filter, float32_t t);
float32_t abg_filter_get_x(const abg_filter_t *filter);        /* 1.0 for null */
float32_t abg_filter_get_v(const abg_filter_t *filter);        /* 1.0 for null */
float32_t abg_filter_get_a(const abg_filter_t *filter);        /* 1.0 for null */
float32_t abg_filter_get_change(const abg_filter_t *filter);   /* 0 for null */
float32_t abg_filter_get_alpha(const abg_filter_t *filter);    /* 0 for null */
float32_t abg_filter_get_beta(const abg_filter_t *filter);     /* 0 for null */
float32_t abg_filter_get_gamma(const abg_filter_t *filter);    /* 0 for null */
sint32_t abg_filter_set_gains(abg_filter_t *filter, float32_t alpha, float32_t beta, float32_t gamma);
sint32_t abg_filter_set_state(abg_filter_t *filter, float32_t x, float32_t v, float32_t a);

/* --- Kalman trackers ------------------------------------------------------ */

/* Prediction: x_pred = F x, P = F P F^T + Q. Update: K = P H^T (H P H^T +
 * R)^-1, x = x_pred + K (z - H x_pred), P = (I - K H) P; when the
 * innovation covariance is singular the gain keeps its previous value.
 * Each keeps the change of the first two state components by the last
 * update (new minus previous state) and by the last prediction
 * (predicted minus current). P starts as 10000 I. */

#define KALMAN_P_START 10000.0f

/* 1-D constant velocity: state (x, v), F = [[1, dt], [0, 1]],
 * Q = q^2 [[dt^3/3, dt^2/2], [dt^2/2, dt]], one measurement through h = (1, 0). */
typedef struct kalman1_t {
    float32_t dt;
    float32_t F[4], x[2], x_pred[2], P[4], Q[4], R[1], K[2], H[2];
    float32_t update_change[2], predict_change[2];
} kalman1_t;

/* 2-D constant velocity: state (x, y, vx, vy), Q = dt I, measurement (x, y),
 * R = diag(r1, r2). */
typedef struct kalman2v_t {
    float32_t dt;
    float32_t F[16], x[4], x_pred[4], P[16], Q[16], R[4], K[8], H[8];
    float32_t update_change[2], predict_change[2];
} kalman2v_t;

/* 2-D constant acceleration: state (x, y, vx, vy, ax, ay), Q = dt I,
 * measurement (x, y), R = diag(r1, r2). */
typedef struct kalman2a_t {
    float32_t dt;
    float32_t F[36], x[6], x_pred[6], P[36], Q[36], R[4], K[12], H[12];
    float32_t update_change[2], predict_change[2];
} kalman2a_t;

/* Require dt > 0 and the noise values >= 0, else 2. */
sint32_t kalman1_create(kalman1_t **out, float32_t dt, float32_t r, float32_t q);
sint32_t kalman2v_create(kalman2v_t **out, float32_t dt, float32_t r1, float32_t r2);
sint32_t kalman2a_create(kalman2a_t **out, float32_t dt, float32_t r1, float32_t r2);
sint32_t kalman1_destroy(kalman1_t **tracker);
sint32_t kalman2v_destroy(kalman2v_t **tracker);
sint32_t kalman2a_destroy(kalman2a_t **tracker);

/* State from the argument, P back to 10000 I, the predicted state and the
 * change pairs to 0. */
sint32_t kalman1_reset(kalman1_t *tracker, const float32_t state[2]);
sint32_t kalman2v_reset(kalman2v_t *tracker, const float32_t state[4]);
sint32_t kalman2a_reset(kalman2a_t *tracker, const float32_t state[6]);

sint32_t kalman1_predict(kalman1_t *tracker);
sint32_t kalman2v_predict(kalman2v_t *tracker);
sint32_t kalman2a_predict(kalman2a_t *tracker);
sint32_t kalman1_update(kalman1_t *tracker, float32_t z);
sint32_t kalman2v_update(kalman2v_t *tracker, float32_t zx, float32_t zy);
sint32_t kalman2a_update(kalman2a_t *tracker, float32_t zx, float32_t zy);

/* Components: the 1-D and constant-velocity trackers return the value
 * (-1 for null); the constant-acceleration tracker returns a status. */
float32_t kalman1_get_x(const kalman1_t *tracker);
float32_t kalman1_get_v(const kalman1_t *tracker);
float32_t kalman2v_get_x(const kalman2v_t *tracker);
float32_t kalman2v_get_y(const kalman2v_t *tracker);
float32_t kalman2v_get_vx(const kalman2v_t *tracker);
float32_t kalman2v_get_vy(const kalman2v_t *tracker);
sint32_t kalman2a_get_x(const kalman2a_t *tracker, float32_t *value);
sint32_t kalman2a_get_y(const kalman2a_t *tracker, float32_t *value);
sint32_t kalman2a_get_vx(const kalman2a_t *tracker, float32_t *value);
sint32_t kalman2a_get_vy(const kalman2a_t *tracker, float32_t *value);
sint32_t kalman2a_get_ax(const kalman2a_t *tracker, float32_t *value);
sint32_t kalman2a_get_ay(const kalman2a_t *tracker, float32_t *value);

/* Whole-array accessors (N state entries, N x N matrices, H 1 x 2 or 2 x N).
 * The P setters refuse (2): the 1-D one any element equal to 0 (nothing
 * stored), the 2-D ones any negative element (after storing the values).
 * The H setters refuse negative elements (nothing stored). */
#define KALMAN_DECLARE_ACCESSORS(prefix, type)                                   \
    sint32_t prefix##_get_state(const type *tracker, float32_t *state);          \
    sint32_t prefix##_set_state(type *tracker, const float32_t *state);          \
    sint32_t prefix##_get_predicted_state(const type *tracker, float32_t *state); \
    sint32_t prefix##_set_predicted_state(type *tracker, const float32_t *state); \
    sint32_t prefix##_get_update_change(const type *tracker, float32_t *change); \
    sint32_t prefix##_get_predict_change(const type *tracker, float32_t *change); \
    sint32_t prefix##_get_f(const type *tracker, float32_t *f);                  \
    sint32_t prefix##_set_f(type *tracker, const float32_t *f);                  \
    sint32_t prefix##_get_p(const type *tracker, float32_t *p);                  \
    sint32_t prefix##_set_p(type *tracker, const float32_t *p);                  \
    sint32_t prefix##_get_q(const type *tracker, float32_t *q);                  \
    sint32_t prefix##_set_q(type *tracker, const float32_t *q);                  \
    sint32_t prefix##_get_h(const type *tracker, float32_t *h);                  \
    sint32_t prefix##_set_h(type *tracker, const float32_t *h);                  \
    sint32_t prefix##_accept_prediction(type *tracker);

KALMAN_DECLARE_ACCESSORS(kalman1, kalman1_t)
KALMAN_DECLARE_ACCESSORS(kalman2v, kalman2v_t)
KALMAN_DECLARE_ACCESSORS(kalman2a, kalman2a_t)

#undef KALMAN_DECLARE_ACCESSORS

#ifdef __cplusplus
}
#endif

#endif /* DSP_TRACKING_H */
