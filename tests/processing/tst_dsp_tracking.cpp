// Tracking toolkit of the C library: alpha-beta and alpha-beta-gamma
// updates worked by hand, the 1-D Kalman gain against the steady state of
// its Riccati equation (solved here from the closed-form gain relations),
// the 2-D trackers on exact tracks, every matrix shape against a direct
// product in double, the 2x2 inverse, and the spectrum statistics.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include "badcall.h"
#include "dsp_matrix.h"
#include "dsp_spectrum_stats.h"
#include "dsp_tracking.h"

namespace {

// Steady-state gains (K1, K2) of the 1-D constant-velocity tracker with
// Q = q^2 [[dt^3/3, dt^2/2], [dt^2/2, dt]]: with alpha = K1, beta = K2 dt
// and lambda^2 = q^2 dt^3 / r the Riccati equation reduces to
// beta = lambda sqrt(1 - alpha) and alpha^2 = beta (2 - alpha) - beta^2 / 6.
std::pair<double, double> steadyGain(double dt, double r, double q)
{
    // Dimensionless, so one number stands for dt, r and q together. The three data rows give about
    // 0.707, 0.047 and 0.283.
    const double lambda = std::sqrt(q * q * dt * dt * dt / r);
    // Eliminates beta from the two gain relations. At a = 0 the value is -2 lambda + lambda^2 / 6,
    // negative while lambda is below 12, and at a = 1 it is 1, so the interval 0..1 brackets a
    // root.
    auto f = [lambda](double a) {
        const double b = lambda * std::sqrt(1 - a);
        return a * a - b * (2 - a) + b * b / 6;
    };
    double lo = 0, hi = 1;
    // Bisection keeps f(lo) negative and f(hi) non-negative. 200 halvings are more than a double
    // can resolve, so the later passes change nothing and no stopping test is needed.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (f(mid) < 0 ? lo : hi) = mid;
    }
    const double alpha = (lo + hi) / 2;
    // beta is K2 dt, hence the division by dt to return K2 itself.
    return {alpha, lambda * std::sqrt(1 - alpha) / dt};
}

// c = a b (or a b^T) in double, row-major.
std::vector<double> product(const float *a, const float *b, int rows, int inner, int cols, bool bt)
{
    // The entries must start at zero because the innermost loop accumulates into them.
    std::vector<double> c(size_t(rows * cols), 0.0);
    // With bt set, b is stored as cols x inner and its row j serves as column j of b^T, which is
    // why the index becomes j * inner + k. Without it, b is inner x cols.
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            for (int k = 0; k < inner; ++k)
                c[size_t(i * cols + j)] += double(a[i * inner + k]) * double(bt ? b[j * inner + k] : b[k * cols + j]);
    return c;
}

using MatrixCall = std::function<void(const float *, const float *, float *)>;

} // namespace

// Lets the std::function type travel through QTest::addColumn and QFETCH. The macro specialises a
// Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(MatrixCall)

class tst_dsp_tracking : public QObject
{
    Q_OBJECT
private slots:
    // Starts from x = 0, v = 1 and follows one filter object throughout, so each expected value
    // depends on the calls before it.
    void alphaBeta()
    {
        ab_filter_t *f = nullptr;
        QCOMPARE(ab_filter_create(&f, 0.5f, 0.1f, 0.0f, 1.0f), 0);
        // The prediction is 0 + 1 * 1 = 1 and the residual 3 - 1 = 2, so x = 1 + 0.5 * 2 = 2 and v
        // = 1 + 0.1 * 2 / 1 = 1.2. The change is measured from the old x, 0, and so happens to
        // equal the residual here.
        QCOMPARE(ab_filter_update(f, 3.0f, 1.0f), 2.0f);
        QCOMPARE(ab_filter_get_x(f), 2.0f);
        QVERIFY(std::fabs(ab_filter_get_v(f) - 1.2f) < 1e-6f);
        QCOMPARE(ab_filter_get_residual(f), 2.0f);
        QCOMPARE(ab_filter_get_change(f), 2.0f);
        // dt 0 (or negative) returns x and stores nothing
        QCOMPARE(ab_filter_update(f, 100.0f, 0.0f), 2.0f);
        QCOMPARE(ab_filter_update(f, 100.0f, -1.0f), 2.0f);
        QVERIFY(std::fabs(ab_filter_get_v(f) - 1.2f) < 1e-6f);
        QCOMPARE(ab_filter_get_residual(f), 2.0f);
        // 2 + 1.2 * 2 = 4.4. Predicting does not move the state, which the next update relies on.
        QVERIFY(std::fabs(ab_filter_predict(f, 2.0f) - 4.4f) < 1e-6f);
        // a second update, then undo restores the state before it
        ab_filter_update(f, 10.0f, 2.0f);   // p 4.4, r 5.6
        // x = 4.4 + 0.5 * 5.6 and v = 1.2 + 0.1 * 5.6 / 2. The residual is divided by dt only for
        // the velocity.
        QVERIFY(std::fabs(ab_filter_get_x(f) - 7.2f) < 1e-5f);
        QVERIFY(std::fabs(ab_filter_get_v(f) - 1.48f) < 1e-5f);
        QCOMPARE(ab_filter_undo(f), 0);
        QCOMPARE(ab_filter_get_x(f), 2.0f);
        QVERIFY(std::fabs(ab_filter_get_v(f) - 1.2f) < 1e-6f);
        // The second update moved x by 5.2, so reading 2 again shows that undo brings back the
        // stored change along with x and v.
        QCOMPARE(ab_filter_get_change(f), 2.0f);
        QCOMPARE(ab_filter_set_gains(f, 1.0f, 2.0f), 0);
        // Alpha 0 is outside the accepted range and yields 2. The getters below then still return
        // the gains of the preceding successful call, so a refused call stores neither gain.
        QCOMPARE(ab_filter_set_gains(f, 0.0f, 1.0f), 2);
        QCOMPARE(ab_filter_get_alpha(f), 1.0f);
        QCOMPARE(ab_filter_get_beta(f), 2.0f);
        QCOMPARE(ab_filter_set_state(f, 5, 6), 0);
        QCOMPARE(ab_filter_predict(f, 1), 11.0f);
        // Destroy takes the address of the pointer so that it can clear the caller's copy.
        QCOMPARE(ab_filter_destroy(&f), 0);
        QVERIFY(!f);
    }

    // Here the state is x, v and a, starting at 0, 1 and 0.5. Peek and update are given the same
    // measurement, so they must agree on the result while only update stores it.
    void alphaBetaGamma()
    {
        abg_filter_t *f = nullptr;
        QCOMPARE(abg_filter_create(&f, 0.5f, 0.4f, 0.1f, 0.0f, 1.0f, 0.5f), 0);
        // p = 0 + 2 + 4 * 0.5 / 2 = 3, r = 1
        QCOMPARE(abg_filter_peek(f, 4.0f, 2.0f), 3.5f);
        QCOMPARE(abg_filter_get_x(f), 0.0f);   // peek stores nothing
        QCOMPARE(abg_filter_update(f, 4.0f, 2.0f), 3.5f);
        // v = 1 + 0.5 * 2 + 0.4 * 1 / 2 = 2.2: the old acceleration advances the velocity before
        // the correction is added.
        QVERIFY(std::fabs(abg_filter_get_v(f) - 2.2f) < 1e-6f);
        // a = 0.5 + 0.1 * 1 / (2^2 / 2) = 0.55. The gamma correction is divided by dt^2 / 2;
        // dividing by dt^2 would give 0.525 and fail here.
        QVERIFY(std::fabs(abg_filter_get_a(f) - 0.55f) < 1e-6f);
        QCOMPARE(abg_filter_get_change(f), 3.5f);
        QCOMPARE(abg_filter_update(f, 99.0f, 0.0f), 3.5f);
        QVERIFY(std::fabs(abg_filter_predict(f, 2.0f) - (3.5f + 4.4f + 1.1f)) < 1e-5f);
        // Unlike the alpha-beta filter, this one accepts zero gains. Gamma 2 is still allowed and
        // 2.5 is refused, leaving the stored 2 in place.
        QCOMPARE(abg_filter_set_gains(f, 0, 0, 2), 0);
        QCOMPARE(abg_filter_set_gains(f, 0, 0, 2.5f), 2);
        QCOMPARE(abg_filter_get_gamma(f), 2.0f);
        QCOMPARE(abg_filter_set_state(f, 1, 2, 3), 0);
        QCOMPARE(abg_filter_predict(f, 2), 1.0f + 4.0f + 6.0f);
        QCOMPARE(abg_filter_destroy(&f), 0);
        QVERIFY(!f);
    }

    void kalman1SteadyGain_data()
    {
        QTest::addColumn<float>("dt");
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("q");
        // The column order dt, r, q is also the argument order of kalman1_create and steadyGain.
        QTest::newRow("dt 0.5 r 1 q 2") << 0.5f << 1.0f << 2.0f;
        QTest::newRow("dt 0.1 r 4 q 3") << 0.1f << 4.0f << 3.0f;
        QTest::newRow("dt 1 r 0.5 q 0.2") << 1.0f << 0.5f << 0.2f;
    }
    // Runs the recursive filter until its gain settles and compares that with the closed-form
    // solution, which shares no code with the library.
    void kalman1SteadyGain()
    {
        QFETCH(float, dt);
        QFETCH(float, r);
        QFETCH(float, q);
        kalman1_t *k = nullptr;
        QCOMPARE(kalman1_create(&k, dt, r, q), 0);
        // The gain of a linear Kalman filter follows from the covariances and not from the
        // measurements, so any input would do; the sine merely supplies some. The many steps let
        // the large initial covariance fade out.
        for (int i = 0; i < 3000; ++i) {
            QCOMPARE(kalman1_predict(k), 0);
            QCOMPARE(kalman1_update(k, float(std::sin(0.01 * i))), 0);
        }
        const auto gain = steadyGain(dt, r, q);
        // The tolerances are relative because the gains differ widely in size between the rows. K
        // is read straight from the struct.
        QVERIFY2(std::fabs(k->K[0] - gain.first) < 1e-3 * gain.first,
                 qPrintable(QString("%1 vs %2").arg(k->K[0]).arg(gain.first)));
        QVERIFY2(std::fabs(k->K[1] - gain.second) < 2e-3 * gain.second,
                 qPrintable(QString("%1 vs %2").arg(k->K[1]).arg(gain.second)));
        kalman1_destroy(&k);
    }

    // One object is carried through setters, a prediction and a reset, so the order of the steps
    // matters: set_p and set_state must come before the prediction, and the reset has to undo
    // both.
    void kalman1Accessors()
    {
        kalman1_t *k = nullptr;
        QCOMPARE(kalman1_create(&k, 0.5f, 1.0f, 2.0f), 0);
        float m[4];
        QCOMPARE(kalman1_get_f(k, m), 0);
        // Row-major [[1, dt], [0, 1]] with dt = 0.5.
        QCOMPARE(std::vector<float>(m, m + 4), (std::vector<float>{1, 0.5f, 0, 1}));
        QCOMPARE(kalman1_get_q(k, m), 0);
        // Q is q^2 [[dt^3/3, dt^2/2], [dt^2/2, dt]], with q^2 = 4 and dt^3 = 0.125. This is the
        // same model that steadyGain assumes.
        QCOMPARE(m[0], 4.0f * 0.125f / 3);
        QCOMPARE(m[1], 4.0f * 0.25f / 2);
        QCOMPARE(m[3], 4.0f * 0.5f);
        QCOMPARE(kalman1_get_p(k, m), 0);
        QCOMPARE(std::vector<float>(m, m + 4), (std::vector<float>{10000, 0, 0, 10000}));
        const float withZero[4] = {1, 0, 0, 1}, full[4] = {2, 0.5f, 0.5f, 3};
        // A zero entry is refused here even off the diagonal, whereas kalman2v_set_p accepts an
        // all-zero matrix.
        QCOMPARE(kalman1_set_p(k, withZero), 2);   // nothing stored
        QCOMPARE(kalman1_get_p(k, m), 0);
        QCOMPARE(m[0], 10000.0f);
        QCOMPARE(kalman1_set_p(k, full), 0);
        const float negative[2] = {1, -1}, h[2] = {1, 0};
        // For H the rule differs from the one for P: a negative entry is refused but a zero is
        // accepted.
        QCOMPARE(kalman1_set_h(k, negative), 2);
        QCOMPARE(kalman1_set_h(k, h), 0);
        const float state[2] = {4, -2};
        QCOMPARE(kalman1_set_state(k, state), 0);
        // From (4, -2) the prediction is 4 + 0.5 * -2 = 3 with the velocity unchanged, so the
        // predicted change is (-1, 0). The state itself moves only when the prediction is
        // accepted.
        QCOMPARE(kalman1_predict(k), 0);
        float pred[2], change[2];
        QCOMPARE(kalman1_get_predicted_state(k, pred), 0);
        QCOMPARE(pred[0], 3.0f);
        QCOMPARE(kalman1_get_predict_change(k, change), 0);
        QCOMPARE(change[0], -1.0f);
        QCOMPARE(change[1], 0.0f);
        QCOMPARE(kalman1_accept_prediction(k), 0);
        QCOMPARE(kalman1_get_x(k), 3.0f);
        QCOMPARE(kalman1_get_v(k), -2.0f);
        // Reset takes a new state, zeroes the predicted state and puts P back to its initial 10000
        // diagonal, discarding the matrix set above.
        QCOMPARE(kalman1_reset(k, state), 0);
        QCOMPARE(kalman1_get_x(k), 4.0f);
        QCOMPARE(kalman1_get_predicted_state(k, pred), 0);
        QCOMPARE(pred[0], 0.0f);
        QCOMPARE(kalman1_get_p(k, m), 0);
        QCOMPARE(m[3], 10000.0f);
        QCOMPARE(kalman1_get_x(nullptr), -1.0f);
        kalman1_destroy(&k);
    }

    // With exact measurements of a track the model describes, the state
    // converges to the track.
    void kalman2Tracks()
    {
        kalman2v_t *cv = nullptr;
        kalman2a_t *ca = nullptr;
        QCOMPARE(kalman2v_create(&cv, 1.0f, 1.0f, 1.0f), 0);
        QCOMPARE(kalman2a_create(&ca, 0.5f, 0.1f, 0.1f), 0);
        float f[36];
        QCOMPARE(kalman2a_get_f(ca, f), 0);
        // The three entries lie in column 4 of the row-major 6 x 6 matrix, the x acceleration. It
        // feeds position with dt^2 / 2 = 0.125, velocity with dt = 0.5 and itself with 1.
        QCOMPARE(f[0 * 6 + 4], 0.125f);
        QCOMPARE(f[2 * 6 + 4], 0.5f);
        QCOMPARE(f[4 * 6 + 4], 1.0f);
        for (int i = 0; i < 100; ++i) {
            // Each filter needs its own clock: cv was created with dt 1 and ca with dt 0.5, so the
            // sample times must advance by the same steps.
            const double t = i, ta = 0.5 * i;
            kalman2v_predict(cv);
            kalman2v_update(cv, float(3 + 2 * t), float(-1 + 0.5 * t));
            kalman2a_predict(ca);
            kalman2a_update(ca, float(1 + ta + 0.1 * ta * ta), float(2 - 0.3 * ta * ta));
        }
        QVERIFY(std::fabs(kalman2v_get_vx(cv) - 2.0f) < 1e-3f);
        QVERIFY(std::fabs(kalman2v_get_vy(cv) - 0.5f) < 1e-3f);
        // The last measurement is taken at t = 99, not 100.
        QVERIFY(std::fabs(kalman2v_get_x(cv) - (3 + 2 * 99.0f)) < 1e-2f);
        float ax = 0, ay = 0;
        QCOMPARE(kalman2a_get_ax(ca, &ax), 0);
        QCOMPARE(kalman2a_get_ay(ca, &ay), 0);
        // The track's quadratic terms are half the acceleration: 0.1 ta^2 means 0.2 in x, and -0.3
        // ta^2 means -0.6 in y.
        QVERIFY2(std::fabs(ax - 0.2f) < 1e-2f, qPrintable(QString::number(ax)));
        QVERIFY2(std::fabs(ay + 0.6f) < 1e-2f, qPrintable(QString::number(ay)));
        float change[2];
        QCOMPARE(kalman2v_get_update_change(cv, change), 0);
        // Once converged, x advances by vx * dt = 2 per step. The update change is therefore
        // counted from the state before the step; counted from the prediction it would be near 0.
        QVERIFY(std::fabs(change[0] - 2.0f) < 1e-2f);
        // The two trackers report a null object differently: the kalman2a getter returns a status
        // and writes through a pointer, while the kalman2v getter returns the value itself, or -1.
        QCOMPARE(kalman2a_get_x(nullptr, &ax), 1);
        QCOMPARE(kalman2v_get_y(nullptr), -1.0f);
        kalman2v_destroy(&cv);
        kalman2a_destroy(&ca);
        QVERIFY(!cv && !ca);
    }

    // With R and P both zero the innovation covariance cannot be inverted. The update must still
    // succeed, using the gain already stored.
    void kalman2SingularInnovation()
    {
        kalman2v_t *k = nullptr;
        QCOMPARE(kalman2v_create(&k, 1.0f, 0.0f, 0.0f), 0);
        float p[16] = {};
        QCOMPARE(kalman2v_set_p(k, p), 0);   // zeros are fine here
        // Distinct values, 0 to 3.5, make a recomputed or reordered gain visible. K is 4 x 2
        // row-major, so row 0 is (0, 0.5) and row 3 is (3, 3.5).
        for (int i = 0; i < 8; ++i)
            k->K[i] = 0.5f * float(i);
        QCOMPARE(kalman2v_update(k, 2.0f, 4.0f), 0);   // H P H^T + R = 0
        for (int i = 0; i < 8; ++i)
            QCOMPARE(k->K[i], 0.5f * float(i));
        // state = predicted (0) + K (2, 4)
        QCOMPARE(kalman2v_get_x(k), 0.0f * 2 + 0.5f * 4);
        // vy is the fourth state component and uses row 3 of K: 6 + 14 = 20.
        QCOMPARE(kalman2v_get_vy(k), 3.0f * 2 + 3.5f * 4);
        // a negative P is stored, then refused
        p[5] = -1.0f;
        // Entry 5 is the second diagonal element of the 4 x 4 matrix. The code 2 does not mean
        // that P is unchanged, as reading it back shows.
        QCOMPARE(kalman2v_set_p(k, p), 2);
        float back[16];
        kalman2v_get_p(k, back);
        QCOMPARE(back[5], -1.0f);
        const float h[8] = {1, 0, 0, 0, 0, -1, 0, 0};
        // In contrast to set_p, a refused H leaves the old matrix in place: entry 5 reads back as
        // 1, not -1.
        QCOMPARE(kalman2v_set_h(k, h), 2);
        kalman2v_get_h(k, back);
        QCOMPARE(back[5], 1.0f);
        kalman2v_destroy(&k);
    }

    // Each row gives the result as rows x cols with inner as the summed dimension. Vectors are
    // matrices with one column, so a single reference product covers every function in the table.
    void matrixShapes_data()
    {
        QTest::addColumn<MatrixCall>("call");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("inner");
        QTest::addColumn<int>("cols");
        QTest::addColumn<bool>("bt");
        // The MatrixCall parameter converts the plain function pointer, so the value streamed into
        // the row has exactly the type of the column.
        auto row = [](const char *name, MatrixCall c, int r, int k, int p, bool bt) {
            QTest::newRow(name) << c << r << k << p << bt;
        };
        row("mat2_mul", mat2_mul, 2, 2, 2, false);
        row("mat3_mul", mat3_mul, 3, 3, 3, false);
        row("mat4_mul", mat4_mul, 4, 4, 4, false);
        row("mat6_mul", mat6_mul, 6, 6, 6, false);
        row("mat2_mul_bt", mat2_mul_bt, 2, 2, 2, true);
        row("mat3_mul_bt", mat3_mul_bt, 3, 3, 3, true);
        row("mat4_mul_bt", mat4_mul_bt, 4, 4, 4, true);
        row("mat6_mul_bt", mat6_mul_bt, 6, 6, 6, true);
        row("mat2_mul_vec", mat2_mul_vec, 2, 2, 1, false);
        row("mat3_mul_vec", mat3_mul_vec, 3, 3, 1, false);
        row("mat4_mul_vec", mat4_mul_vec, 4, 4, 1, false);
        row("mat6_mul_vec", mat6_mul_vec, 6, 6, 1, false);
        row("mat2x3_mul_vec", mat2x3_mul_vec, 2, 3, 1, false);
        row("mat2x4_mul_vec", mat2x4_mul_vec, 2, 4, 1, false);
        row("mat2x6_mul_vec", mat2x6_mul_vec, 2, 6, 1, false);
        row("mat2x3_mul_mat", mat2x3_mul_mat, 2, 3, 3, false);
        row("mat2x4_mul_mat", mat2x4_mul_mat, 2, 4, 4, false);
        row("mat2x6_mul_mat", mat2x6_mul_mat, 2, 6, 6, false);
        row("mat2x3_mul_cols", mat2x3_mul_cols, 2, 3, 2, false);
        row("mat2x4_mul_cols", mat2x4_mul_cols, 2, 4, 2, false);
        row("mat2x6_mul_cols", mat2x6_mul_cols, 2, 6, 2, false);
        // The meas_t functions take b as a 2 x n matrix and multiply by its transpose, giving an n
        // x 2 result; hence cols is 2 and bt is true.
        row("mat3_mul_meas_t", mat3_mul_meas_t, 3, 3, 2, true);
        row("mat4_mul_meas_t", mat4_mul_meas_t, 4, 4, 2, true);
        row("mat6_mul_meas_t", mat6_mul_meas_t, 6, 6, 2, true);
        row("mat2x2_mul_mat2", mat2x2_mul_mat2, 2, 2, 2, false);
        row("mat3x2_mul_mat2", mat3x2_mul_mat2, 3, 2, 2, false);
        row("mat4x2_mul_mat2", mat4x2_mul_mat2, 4, 2, 2, false);
        row("mat6x2_mul_mat2", mat6x2_mul_mat2, 6, 2, 2, false);
        row("mat2x2_mul_vec2", mat2x2_mul_vec2, 2, 2, 1, false);
        row("mat3x2_mul_vec2", mat3x2_mul_vec2, 3, 2, 1, false);
        row("mat4x2_mul_vec2", mat4x2_mul_vec2, 4, 2, 1, false);
        row("mat6x2_mul_vec2", mat6x2_mul_vec2, 6, 2, 1, false);
        row("mat2x2_outer", mat2x2_outer, 2, 2, 2, false);
        // The outer forms read b as 2 x n without transposing, so eight values from each operand
        // give a 4 x 4 result of sixteen.
        row("mat4x2_outer", mat4x2_outer, 4, 2, 4, false);
        row("mat6x2_outer", mat6x2_outer, 6, 2, 6, false);
    }
    void matrixShapes()
    {
        QFETCH(MatrixCall, call);
        QFETCH(int, rows);
        QFETCH(int, inner);
        QFETCH(int, cols);
        QFETCH(bool, bt);
        // Seeding from the shape keeps a row's numbers the same from run to run: 2 x 4 by 1 uses
        // seed 241.
        std::mt19937 gen(uint32_t(rows * 100 + inner * 10 + cols));
        std::uniform_real_distribution<float> d(-10, 10);
        // 36 floats hold the largest operand, 6 x 6. The extra element in c keeps a guard behind
        // even a full 36-value result.
        float a[36], b[36], c[37];
        std::generate(a, a + 36, [&] { return d(gen); });
        std::generate(b, b + 36, [&] { return d(gen); });
        std::fill(c, c + 37, 123.0f);
        call(a, b, c);
        const std::vector<double> want = product(a, b, rows, inner, cols, bt);
        // The bound is relative for large entries, while the added 1 keeps it usable when terms
        // cancel and the wanted value is close to zero.
        for (int i = 0; i < rows * cols; ++i)
            QVERIFY2(std::fabs(c[i] - want[size_t(i)]) <= 1e-5 * (1 + std::fabs(want[size_t(i)])), qPrintable(QString::number(i)));
        QCOMPARE(c[rows * cols], 123.0f);   // nothing written beyond the result
        // the result may alias the first operand
        std::vector<float> alias(a, a + 36);
        // The buffer keeps its full 36 elements because some results are larger than the first
        // operand. The earlier result in c serves as the reference.
        call(alias.data(), b, alias.data());
        for (int i = 0; i < rows * cols; ++i)
            QCOMPARE(alias[size_t(i)], c[i]);
    }

    void elementwiseAndScalars()
    {
        // Entries from index 9 on are zero, and a[i] + b[i] is 10 in the first nine, so the three
        // diagonal entries of the 3 x 3 sum add up to 30.
        const float a[36] = {1, 2, 3, 4, 5, 6, 7, 8, 9}, b[36] = {9, 8, 7, 6, 5, 4, 3, 2, 1};
        float c[36];
        mat3_add(a, b, c);
        QCOMPARE(c[0] + c[4] + c[8], 30.0f);
        mat3_sub(a, b, c);
        QCOMPARE(c[0], -8.0f);
        QCOMPARE(c[8], 8.0f);
        mat2_add(a, b, c);
        QCOMPARE(c[3], 10.0f);
        mat4_sub(a, b, c);
        QCOMPARE(c[15], 0.0f);
        mat6_add(a, a, c);
        QCOMPARE(c[8], 18.0f);
        vec3_add(a, b, c);
        QCOMPARE(c[2], 10.0f);
        vec3_sub(a, b, c);
        QCOMPARE(c[2], -4.0f);
        QCOMPARE(vec2_dot(a, b), 1.0f * 9 + 2.0f * 8);
        QCOMPARE(sum_float(a, 9), 45.0f);
        // A null array or a zero count yields a sum of 0 and not an error value.
        QCOMPARE(sum_float(nullptr, 9), 0.0f);
        QCOMPARE(sum_float(a, 0), 0.0f);
    }

    // These functions return 1 on success and 0 for a singular matrix, the reverse of the status
    // codes used by the filters and spectrum functions.
    void inverse2x2()
    {
        // The determinants are 1 * 4 - 2 * 2 = 0 and 4 * 6 - 7 * 2 = 10, so the inverse of m is
        // {6, -7, -2, 4} / 10.
        const float singular[4] = {1, 2, 2, 4}, m[4] = {4, 7, 2, 6};
        float out[4] = {9, 9, 9, 9};
        QCOMPARE(mat2_inverse(singular, out), 0);
        QCOMPARE(out[0], 9.0f);   // untouched
        QCOMPARE(mat2_inverse(m, out), 1);
        const float want[4] = {0.6f, -0.7f, -0.2f, 0.4f};
        for (int i = 0; i < 4; ++i)
            QVERIFY(std::fabs(out[i] - want[i]) < 1e-6f);
        // a b^-1 b = a
        const float a[4] = {1, -3, 2, 5};
        float q[4], back[4];
        QCOMPARE(mat2_right_divide(a, m, q), 1);
        mat2_mul(q, m, back);
        for (int i = 0; i < 4; ++i)
            QVERIFY(std::fabs(back[i] - a[i]) < 1e-5f);
        // The marker 7 shows that a refused division leaves the output alone.
        q[0] = 7;
        QCOMPARE(mat2_right_divide(a, singular, q), 0);
        QCOMPARE(q[0], 7.0f);
    }

    // The second peak is not simply the second largest value: the slopes falling away from the
    // maximum belong to its main lobe and do not count.
    void spectrumPeaks_data()
    {
        QTest::addColumn<std::vector<float>>("values");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("second");
        // Right of the 5 the values fall through 3 and 1, then rise again at 2. The largest value
        // beyond that dip is 4; the 3 on the slope is ignored.
        QTest::newRow("second peak right") << std::vector<float>{0, 1, 5, 3, 1, 2, 4, 1} << 5.0f << 4.0f;
        // The 7, 7 after the maximum belongs to its lobe although it is larger than 6. On the left
        // the rise from 1 to 3 ends the lobe and exposes the 6.
        QTest::newRow("second peak left") << std::vector<float>{0, 6, 2, 3, 1, 8, 7, 7} << 8.0f << 6.0f;
        QTest::newRow("maximum first, left skipped") << std::vector<float>{9, 1, 3} << 9.0f << 3.0f;
        // Both sides fall without rising again, so there is no second peak and the result is 0.
        QTest::newRow("main lobe only") << std::vector<float>{1, 3, 9, 8, 7} << 9.0f << 0.0f;
        QTest::newRow("maximum last, right skipped") << std::vector<float>{0, 4, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9} << 9.0f << 4.0f;
    }
    void spectrumPeaks()
    {
        QFETCH(std::vector<float>, values);
        QFETCH(float, max);
        QFETCH(float, second);
        // Padding with zeros brings the short rows to 16 values, a count the function accepts; 15
        // is refused in spectrumStatistics. The zeros only extend the falling slope or the tail.
        values.resize(16, 0.0f);
        // -1 is not an expected result in the table, so an output that was never written shows up.
        float m = -1, s = -1;
        QCOMPARE(spectrum_peaks(values.data(), 16, &m, &s), 0);
        QCOMPARE(m, max);
        QCOMPARE(s, second);
    }

    void spectrumStatistics()
    {
        const float tie[4] = {1, 5, 5, 2};
        float m = -1;
        uint16_t index = 99;
        QCOMPARE(spectrum_max_index(tie, 4, &m, &index), 0);
        QCOMPARE(m, 5.0f);
        // Of two equal maxima the first index is reported.
        QCOMPARE(index, uint16_t(1));
        // A count that is too small gives 1 and also sets the output to 0, replacing the 5 from
        // the previous call.
        QCOMPARE(spectrum_max(tie, 1, &m), 1);
        QCOMPARE(m, 0.0f);
        float s = -1;
        QCOMPARE(spectrum_peaks(tie, 15, &m, &s), 1);
        QCOMPARE(s, 0.0f);

        std::vector<float> v(16);
        std::iota(v.begin(), v.end(), 0.0f);
        std::mt19937 gen(5);
        std::shuffle(v.begin(), v.end(), gen);
        float q = -1;
        QCOMPARE(spectrum_peaks_quantile(v.data(), 16, &m, &s, &q), 0);
        QCOMPARE(m, 15.0f);
        QCOMPARE(q, 11.0f);   // index 3 * 16 / 4 - 1 of the sorted values
        // The quantile call sorts the caller's array in place, so the original bin order is lost
        // afterwards.
        QVERIFY(std::is_sorted(v.begin(), v.end()));

        std::vector<float> w(16, 10.5f);
        w[3] = -3.7f;
        w[9] = 70000.9f;
        sint16_t lo = 0, hi = 0, range = 0;
        QCOMPARE(spectrum_min_max(w.data(), 16, &lo, &hi), 0);
        // Conversion truncates towards zero, so -3.7 becomes -3.
        QCOMPARE(lo, sint16_t(-3));
        // 70000 does not fit into 16 bits and wraps to 4464; the value is not clamped.
        QCOMPARE(hi, sint16_t(70000 - 65536));
        QCOMPARE(spectrum_dynamic_range(w.data(), 16, &range), 0);
        // The difference is formed before truncation: 70000.9 + 3.7 = 70004.6 gives 70004, wrapped
        // to 4468. Subtracting the truncated ends would give 70003.
        QCOMPARE(range, sint16_t(70004 - 65536));
        std::vector<float> high(16, 2e6f);
        QCOMPARE(spectrum_min_max(high.data(), 16, &lo, &hi), 0);
        // The search for the minimum begins at 1000000. With all values at 2000000 nothing falls
        // below it, and its low 16 bits, 16960, are returned.
        QCOMPARE(lo, sint16_t(1000000 & 0xFFFF));   // the starting minimum
        QCOMPARE(spectrum_min_max(w.data(), 15, &lo, &hi), 1);
        QCOMPARE(lo, sint16_t(0));
        QCOMPARE(spectrum_dynamic_range(w.data(), 2, &range), 1);
        QCOMPARE(range, sint16_t(0));
    }

    // Code 1 stands for a null pointer or too few values, code 2 for a parameter out of range. The
    // object pointers in the refused create calls stay uninitialised, since only the return code
    // is looked at.
    void badCalls_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        auto row = [](const char *name, BadCall call, int code) { QTest::newRow(name) << call << code; };
        row("ab create null", [] { return ab_filter_create(nullptr, 0.5f, 0.1f, 0, 0); }, 1);
        row("ab alpha 0", [] { ab_filter_t *f; return ab_filter_create(&f, 0, 0.1f, 0, 0); }, 2);
        row("ab alpha 1.1", [] { ab_filter_t *f; return ab_filter_create(&f, 1.1f, 0.1f, 0, 0); }, 2);
        row("ab beta 0", [] { ab_filter_t *f; return ab_filter_create(&f, 0.5f, 0, 0, 0); }, 2);
        row("ab beta 2.1", [] { ab_filter_t *f; return ab_filter_create(&f, 0.5f, 2.1f, 0, 0); }, 2);
        row("ab destroy null", [] { return ab_filter_destroy(nullptr); }, 1);
        row("ab undo null", [] { return ab_filter_undo(nullptr); }, 1);
        // Five calls that each return 1 for a null filter are summed, so the expected 5 is a total
        // and not an error code.
        row("ab null x is 1", [] { return int(ab_filter_get_x(nullptr) + ab_filter_get_v(nullptr) + ab_filter_get_residual(nullptr) + ab_filter_predict(nullptr, 3) + ab_filter_update(nullptr, 1, 1)); }, 5);
        row("ab null change is 0", [] { return int(ab_filter_get_change(nullptr)); }, 0);
        // Zero alpha and beta are valid for this filter, so the 2 is due to gamma alone.
        row("abg gamma 2.5", [] { abg_filter_t *f; return abg_filter_create(&f, 0, 0, 2.5f, 0, 0, 0); }, 2);
        row("abg alpha -0.1", [] { abg_filter_t *f; return abg_filter_create(&f, -0.1f, 0, 0, 0, 0, 0); }, 2);
        row("abg null getters are 1", [] { return int(abg_filter_get_x(nullptr) + abg_filter_get_v(nullptr) + abg_filter_get_a(nullptr) + abg_filter_predict(nullptr, 1)); }, 4);
        row("abg set state null", [] { return abg_filter_set_state(nullptr, 0, 0, 0); }, 1);
        row("kalman1 dt 0", [] { kalman1_t *k; return kalman1_create(&k, 0, 1, 1); }, 2);
        row("kalman1 r -1", [] { kalman1_t *k; return kalman1_create(&k, 1, -1, 1); }, 2);
        row("kalman1 q -1", [] { kalman1_t *k; return kalman1_create(&k, 1, 1, -1); }, 2);
        row("kalman2v r2 -1", [] { kalman2v_t *k; return kalman2v_create(&k, 1, 1, -1); }, 2);
        row("kalman2a dt -1", [] { kalman2a_t *k; return kalman2a_create(&k, -1, 1, 1); }, 2);
        row("kalman2a create null", [] { return kalman2a_create(nullptr, 1, 1, 1); }, 1);
        row("kalman1 predict null", [] { return kalman1_predict(nullptr); }, 1);
        row("kalman2v update null", [] { return kalman2v_update(nullptr, 1, 1); }, 1);
        row("kalman2a reset null", [] { return kalman2a_reset(nullptr, nullptr); }, 1);
        row("kalman2a set p null", [] { return kalman2a_set_p(nullptr, nullptr); }, 1);
        row("kalman1 get state null", [] { float s[2]; return kalman1_get_state(nullptr, s); }, 1);
        row("kalman2v accept null", [] { return kalman2v_accept_prediction(nullptr); }, 1);
        row("kalman1 destroy null", [] { return kalman1_destroy(nullptr); }, 1);
        row("spectrum max null out", [] { const float v[4] = {}; return spectrum_max(v, 4, nullptr); }, 1);
        row("spectrum peaks null values", [] { float m, s; return spectrum_peaks(nullptr, 16, &m, &s); }, 1);
        // All pointers are valid here, so the count of 15 is the sole reason for the refusal.
        row("quantile too few", [] { float v[15] = {}, m, s, q; return spectrum_peaks_quantile(v, 15, &m, &s, &q); }, 1);
    }
    void badCalls()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        // The table only stores the callables; each one runs here, so a failure is reported under
        // the name of its row.
        QCOMPARE(call(), expected);
    }
};

// No application object is created, as the tests call plain functions and need no event loop.
QTEST_APPLESS_MAIN(tst_dsp_tracking)
#include "tst_dsp_tracking.moc"
