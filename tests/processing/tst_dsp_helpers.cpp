// Numeric helpers and filter objects of the C library: the rounding table,
// the range test, random numbers, the three sorts against std::sort, the
// streaming FIR against a direct convolution, the zero-phase FIR against the
// taps' autocorrelation, the moving-average divisors and the alpha filter.
#include <QtTest>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "badcall.h"
#include "dsp_filters.h"
#include "dsp_numeric.h"
#include "dsp_sort.h"

namespace {

// The taps are symmetric and sum to 1 within float rounding, so a constant input keeps its level
// once the history is full. Symmetry also means that they cannot show a reversed tap order; the
// tests use skewed taps for that.
const float kSmoothingTaps[6] = {0.028752925f, 0.14308682f, 0.32816026f,
                                 0.32816026f, 0.14308682f, 0.028752925f};

// Shapes of input for the sorts. Flat makes every key a duplicate, which leaves the order of tied
// elements open.
enum class Order { Random, Flat, Sorted, Reversed };

// Fixed seeds make a failing row repeatable. Sorted and Reversed are centred on zero: 17 values
// run from -8 to 8 or from 8 to -8, and 4097 reversed values from 2048 to -2048, which still fits
// 16 bits.
template <typename T>
std::vector<T> makeValues(Order order, int count, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> dist(-3000, 3000);
    std::vector<T> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        switch (order) {
        // Floating-point values are divided by 7 to get fractions, integers by 1. The drawn range
        // of -3000..3000 fits 16 bits, so the conversion to qint16 loses nothing.
        case Order::Random: v[size_t(i)] = T(dist(gen)) / T(std::is_floating_point<T>::value ? 7 : 1); break;
        case Order::Flat: v[size_t(i)] = T(42); break;
        case Order::Sorted: v[size_t(i)] = T(i - count / 2); break;
        case Order::Reversed: v[size_t(i)] = T(count / 2 - i); break;
        }
    }
    return v;
}

// R(m) = sum_j c[j] c[j + m], m = -(taps-1)..taps-1, indexed m + taps - 1.
std::vector<double> autocorrelation(const float *c, int taps)
{
    // There are 2 * taps - 1 lags, with lag 0 in the middle. The taps 0.6, 0.3, -0.15, 0.05 give
    // seven entries: r[3] = 0.36 + 0.09 + 0.0225 + 0.0025 = 0.475, and both ends hold 0.6 * 0.05 =
    // 0.03.
    std::vector<double> r(size_t(2 * taps - 1), 0.0);
    for (int m = -(taps - 1); m < taps; ++m)
        for (int j = 0; j < taps; ++j)
            if (j + m >= 0 && j + m < taps)
                r[size_t(m + taps - 1)] += double(c[j]) * double(c[j + m]);
    return r;
}

} // namespace

// Lets QTest store an Order in a data column and fetch it again. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Order)

class tst_dsp_helpers : public QObject
{
    Q_OBJECT
    fir_filter_t **m_badFir = nullptr;

private slots:
    // The pointer leads to a static local of badArguments_data() and stays null if that function
    // did not run, for example when a single other test is selected. The filter is released here
    // because the rows use it until the last one has finished.
    void cleanupTestCase()
    {
        if (m_badFir)
            fir_destroy(m_badFir);
    }

    void rounding_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<double>("input");
        QTest::addColumn<qlonglong>("expected");
        // Seventeen significant digits tell any two doubles apart, so near-identical inputs still
        // get distinct row names. The 64-bit expected value holds the results of all the
        // functions, from INT32_MIN to 65535, without conversion trouble.
        auto row = [](const char *f, double in, qlonglong out) {
            QTest::addRow("%s(%.17g)", f, in) << QString::fromLatin1(f) << in << out;
        };
        row("round_to_int", 2.5, 3);
        row("round_to_int", -2.5, -3);
        // As a float this is the last value below 2.5, so it must still go down to 2.
        row("round_to_int", 2.4999998, 2);
        row("round_to_int", 0.49999997, 0);   // float + 0.5 would round up to 1
        row("round_to_int", -0.5, -1);
        row("round_to_int", 1e10, INT32_MAX);
        row("round_to_int", -1e10, INT32_MIN);
        row("round_to_int", NAN, 0);
        // This variant wraps modulo 65536: -1 becomes 65535 and 65536 becomes 0. The saturating
        // variant further down clamps instead.
        row("round_to_uint16", -1.0, 65535);
        row("round_to_uint16", 2.5, 3);
        row("round_to_uint16", 65535.4, 65535);
        row("round_to_uint16", 65536.0, 0);
        row("round_nonnegative", -0.1, 0);
        row("round_nonnegative", 2.5, 3);
        row("round_nonnegative", 2.4, 2);
        row("round_nonnegative", 0.49999997, 0);
        // The rows match adding 0.5 and then truncating toward zero, not a floor: -1.7 + 0.5 =
        // -1.2 gives -1, where a floor would give -2.
        row("round_half_up", -1.7, -1);
        row("round_half_up", -2.5, -2);
        row("round_half_up", -0.7, 0);
        row("round_half_up", 2.5, 3);
        // The tiny offsets probe both clamp edges in double precision. Near 65535 floats are 1/256
        // apart, so 65535 + 2^-36 would collapse to 65535 if it were narrowed to float first.
        row("round_to_uint16_saturated", -std::ldexp(1.0, -52), 0);
        row("round_to_uint16_saturated", -std::ldexp(1.0, -53), 0);
        row("round_to_uint16_saturated", 1.49, 1);
        row("round_to_uint16_saturated", 65534.5, 65535);
        row("round_to_uint16_saturated", 65535.0, 65535);
        row("round_to_uint16_saturated", 65535.0 + std::ldexp(1.0, -36), 65535);
        row("round_to_uint16_saturated", 65535.4, 65535);
        row("round_to_uint16_saturated", 1e9, 65535);
        // Floor and truncation differ for negative fractions: -1.5 floors to -2, while -1.7
        // further down truncates to -1.
        row("floor_to_int16", -1.5, -2);
        row("floor_to_int16", -2.0, -2);     // a true floor
        row("floor_to_int16", 1.9, 1);
        row("floor_to_int16", 0.0, 0);
        row("truncate_to_int", -1.7, -1);
        row("truncate_to_int", 1.7, 1);
        // 3e9 lies above INT32_MAX (2147483647), so the result has to saturate.
        row("truncate_to_int", 3e9, INT32_MAX);
    }

    void rounding()
    {
        QFETCH(QString, function);
        QFETCH(double, input);
        QFETCH(qlonglong, expected);
        const float f = float(input);
        // No row expects LLONG_MIN, so a function name in the table without a branch below fails
        // instead of passing unnoticed. The saturating function gets the double input, the others
        // the narrowed float.
        qlonglong got = LLONG_MIN;
        if (function == "round_to_int") got = round_to_int(f);
        else if (function == "round_to_uint16") got = round_to_uint16(f);
        else if (function == "round_nonnegative") got = round_nonnegative(f);
        else if (function == "round_half_up") got = round_half_up(f);
        else if (function == "round_to_uint16_saturated") got = round_to_uint16_saturated(input);
        else if (function == "floor_to_int16") got = floor_to_int16(f);
        else if (function == "truncate_to_int") got = truncate_to_int(f);
        QCOMPARE(got, expected);
    }

    void rangeAndSign_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("low");
        QTest::addColumn<float>("high");
        QTest::addColumn<int>("inRange");
        // The literal is closer to 1.0f than to the next float, about 1.00000012, so x equals the
        // upper bound here and the row shows that this bound is inclusive.
        QTest::newRow("1.00000005 in 0..1") << 1.00000005f << 0.0f << 1.0f << 1;
        QTest::newRow("two steps above") << 1.00000024f << 0.0f << 1.0f << 0;
        // The lower bound has a small tolerance: -1e-8 still counts as inside 0..1, while -1e-6 in
        // the next row does not.
        QTest::newRow("just below low") << -1e-8f << 0.0f << 1.0f << 1;
        QTest::newRow("clearly below") << -1e-6f << 0.0f << 1.0f << 0;
        QTest::newRow("inside") << 0.5f << 0.0f << 1.0f << 1;
        // Reversed bounds are not swapped; 0.5 is reported as outside 1..0.
        QTest::newRow("reversed bounds") << 0.5f << 1.0f << 0.0f << 0;
    }

    void rangeAndSign()
    {
        QFETCH(float, x);
        QFETCH(float, low);
        QFETCH(float, high);
        QFETCH(int, inRange);
        QCOMPARE(is_in_range(x, low, high), inRange);
        QCOMPARE(sign_of(x), x > 0 ? 1 : (x < 0 ? -1 : 0));
    }

    // The rows of rangeAndSign() contain no zero, so both zeros are checked here. Negative zero
    // compares equal to zero and must not count as negative.
    void signOfZero()
    {
        QCOMPARE(sign_of(0.0f), 0);
        QCOMPARE(sign_of(-0.0f), 0);
        QCOMPARE(sign_of(-3.0f), -1);
    }

    // Scaled by the platform's RAND_MAX: the draws fill the whole range.
    void randomFillsRange()
    {
        random_seed(1234);
        // Both start outside -2..3 on the far side, so the first draw replaces them.
        float lo = 100.0f, hi = -100.0f;
        for (int i = 0; i < 2000; ++i) {
            const float v = random_in_range(-2.0f, 3.0f);
            QVERIFY(v >= -2.0f && v <= 3.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        // The margin of 0.5 is a tenth of the range at each end. A generator scaled by too large a
        // maximum would leave the upper part empty and fail here.
        QVERIFY2(lo < -1.5f && hi > 2.5f, qPrintable(QString("draws %1..%2").arg(lo).arg(hi)));
        // The same seed must give the same first draw. A reversed range such as 5..1 returns its
        // first bound.
        random_seed(7);
        const float first = random_in_range(0.0f, 1.0f);
        random_seed(7);
        QCOMPARE(random_in_range(0.0f, 1.0f), first);
        QCOMPARE(random_in_range(5.0f, 1.0f), 5.0f);
    }

    void sorts_data()
    {
        QTest::addColumn<Order>("order");
        QTest::addColumn<int>("count");
        // 4096 is the largest count the sorts accept; sortsRefuse4097() checks the next one.
        const int counts[] = {1, 2, 17, 2048, 4096};
        for (int n : counts) {
            QTest::addRow("random %d", n) << Order::Random << n;
            QTest::addRow("flat %d", n) << Order::Flat << n;
            QTest::addRow("sorted %d", n) << Order::Sorted << n;
            QTest::addRow("reversed %d", n) << Order::Reversed << n;
        }
    }

    void sorts()
    {
        QFETCH(Order, order);
        QFETCH(int, count);

        std::vector<float> f = makeValues<float>(order, count, 11);
        std::vector<float> expected = f;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sort_float(f.data(), uint32_t(count)), 0);
        QVERIFY(f == expected);

        // companions carry the original index: each must still sit beside its key
        std::vector<float> keys = makeValues<float>(order, count, 12), orig = keys;
        std::vector<float> comp(static_cast<size_t>(count));
        // Floats hold whole numbers exactly up to 2^24, so an index up to 4095 survives as a
        // companion value and can be converted back.
        std::iota(comp.begin(), comp.end(), 0.0f);
        expected = keys;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(sort_float_paired(keys.data(), comp.data(), uint32_t(count)), 0);
        QVERIFY(keys == expected);
        // Two conditions are checked. The sorted companions must be 0..count-1, so none is lost or
        // doubled, and each must lead back to its key: keys 5, 1, 3 give companions 1, 2, 0, and
        // orig[1] is 1. The order among equal keys stays free, as Flat input needs.
        std::vector<float> seen = comp;
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < count; ++i) {
            QCOMPARE(seen[size_t(i)], float(i));
            QCOMPARE(orig[size_t(comp[size_t(i)])], keys[size_t(i)]);
        }

        std::vector<qint16> s = makeValues<qint16>(order, count, 13);
        std::vector<qint16> sexp = s;
        std::sort(sexp.begin(), sexp.end());
        QCOMPARE(sort_int16(s.data(), uint32_t(count)), 0);
        QVERIFY(s == sexp);
    }

    // One element too many is refused with code 1, and the arrays must stay as they were, not
    // partly sorted.
    void sortsRefuse4097()
    {
        std::vector<float> f = makeValues<float>(Order::Random, 4097, 5), f0 = f, c(4097, 1.0f), c0 = c;
        QCOMPARE(sort_float(f.data(), 4097), 1);
        QVERIFY(f == f0);
        QCOMPARE(sort_float_paired(f.data(), c.data(), 4097), 1);
        QVERIFY(f == f0 && c == c0);
        std::vector<qint16> s = makeValues<qint16>(Order::Reversed, 4097, 5), s0 = s;
        QCOMPARE(sort_int16(s.data(), 4097), 1);
        QVERIFY(s == s0);
        // A null array is accepted when the count is 0; with a count of 3 it is an error, see
        // badArguments_data().
        QCOMPARE(sort_float(nullptr, 0), 0);
    }

    // c[0] weights the newest sample; the history carries over between calls.
    void firStreamsLikeConvolution()
    {
        // Unsymmetric taps, so that applying them in reverse order would change the output.
        const float taps[4] = {0.5f, -0.25f, 2.0f, 1.0f};
        fir_filter_t *fir = nullptr;
        QCOMPARE(fir_create(&fir, taps, 4, 16), 0);
        QVERIFY(fir);
        QCOMPARE(fir->magic, FIR_FILTER_MAGIC);
        QCOMPARE(fir->capacity, 16u);
        std::vector<float> x(40), y(40);
        std::mt19937 gen(3);
        std::uniform_real_distribution<float> d(-1.0f, 1.0f);
        for (float &v : x)
            v = d(gen);
        // The 40 samples go through in blocks of 13 and 27. The first output of the second block,
        // y[13], needs x[10] to x[12] from the first, which only the stored history can supply.
        QCOMPARE(fir_filter(fir, x.data(), y.data(), 13), 0);
        QCOMPARE(fir_filter(fir, x.data() + 13, y.data() + 13, 27), 0);
        // The inner loop stops at the first sample, so everything before the start counts as zero:
        // y[1] is 0.5 * x[1] - 0.25 * x[0].
        for (int i = 0; i < 40; ++i) {
            double ref = 0.0;
            for (int j = 0; j < 4 && i - j >= 0; ++j)
                ref += double(taps[j]) * x[size_t(i - j)];
            QVERIFY2(std::fabs(ref - y[size_t(i)]) < 1e-6, qPrintable(QString::number(i)));
        }

        // new taps restart the history: the output is that of a fresh filter
        QCOMPARE(fir_set_coefficients(fir, kSmoothingTaps, 6), 0);
        QCOMPARE(fir->n, 6u);
        fir_filter_t *fresh = nullptr;
        // A capacity of 0 means just enough room for the given taps, here 6. The older filter was
        // created with room for 16, so it can take six taps in place of four.
        QCOMPARE(fir_create(&fresh, kSmoothingTaps, 6, 0), 0);
        QCOMPARE(fresh->capacity, 6u);
        std::vector<float> a(20), b(20);
        QCOMPARE(fir_filter(fir, x.data(), a.data(), 20), 0);
        QCOMPARE(fir_filter(fresh, x.data(), b.data(), 20), 0);
        // Exact equality is intended: any leftover of the 40 earlier samples would show in the
        // first outputs.
        QVERIFY(a == b);

        QCOMPARE(fir_destroy(&fresh), 0);
        QVERIFY(!fresh);
        QCOMPARE(fir_destroy(&fir), 0);
        QVERIFY(!fir);
        // The first destroy has set the pointer to null, so a repeated one reports 1 and frees
        // nothing twice.
        QCOMPARE(fir_destroy(&fir), 1);
    }

    void firLosesMagic()
    {
        fir_filter_t *fir = nullptr;
        QCOMPARE(fir_create(&fir, kSmoothingTaps, 6, 64), 0);
        QCOMPARE(fir_check(fir), 0);
        // With a wrong magic each call must refuse the object, but the codes differ: 1 from
        // fir_set_coefficients, 2 from the check and the two filter calls. The magic is put back
        // before the destroy, which has to succeed.
        fir->magic = 0x12345678u;
        QCOMPARE(fir_check(fir), 2);
        QCOMPARE(fir_set_coefficients(fir, kSmoothingTaps, 6), 1);
        float x[4] = {1, 2, 3, 4}, y[4];
        QCOMPARE(fir_filter(fir, x, y, 4), 2);
        QCOMPARE(fir_filter_zero_phase(fir, x, y, 4), 2);
        fir->magic = FIR_FILTER_MAGIC;
        QCOMPARE(fir_destroy(&fir), 0);
        QCOMPARE(fir_check(nullptr), 2);
    }

    // Forward then backward: inside the array the result is the input
    // convolved with the taps' autocorrelation (zero phase, even for skewed taps).
    void zeroPhaseIsAutocorrelation_data()
    {
        QTest::addColumn<QVector<float>>("taps");
        QTest::addColumn<bool>("inPlace");
        QVector<float> smoothing(kSmoothingTaps, kSmoothingTaps + 6);
        QTest::newRow("smoothing taps") << smoothing << false;
        QTest::newRow("smoothing taps, in place") << smoothing << true;
        QTest::newRow("skewed taps") << QVector<float>{0.6f, 0.3f, -0.15f, 0.05f} << false;
        // With one tap the autocorrelation is the single value 0.25, whereas y[0] is scaled by 0.5
        // because it gets the forward pass only.
        QTest::newRow("one tap") << QVector<float>{0.5f} << false;
    }

    void zeroPhaseIsAutocorrelation()
    {
        QFETCH(QVector<float>, taps);
        QFETCH(bool, inPlace);
        const int t = taps.size(), n = 96;
        std::vector<float> x(n);
        std::mt19937 gen(99);
        std::uniform_real_distribution<float> d(0.0f, 1000.0f);
        for (float &v : x)
            v = d(gen);
        x[40] += 50000.0f;   // an impulse shows the response's shape
        std::vector<float> y(n);
        // The in-place case overwrites its input, so the filter works on a copy and x stays intact
        // for the reference sums.
        std::vector<float> work = x;
        float *out = inPlace ? work.data() : y.data();
        QCOMPARE(fir_filter_zero_phase_raw(taps.constData(), uint32_t(t), work.data(), out, uint32_t(n)), 0);

        const std::vector<double> r = autocorrelation(taps.constData(), t);
        // The limits keep x[i + m] inside the array. With six taps i runs from 5 to 90, which
        // reaches x[0] to x[95]. The lower limit of at least 1 matters for a single tap, where t -
        // 1 would be 0.
        for (int i = std::max(t - 1, 1); i <= n - t; ++i) {   // y[0] has no backward pass
            double ref = 0.0;
            for (int m = -(t - 1); m < t; ++m)
                ref += r[size_t(m + t - 1)] * x[size_t(i + m)];
            // The relative part of the tolerance follows float precision around the large impulse;
            // the absolute part covers references close to zero, which negative taps can produce.
            QVERIFY2(std::fabs(ref - out[i]) <= 1e-5 * std::fabs(ref) + 1e-3,
                     qPrintable(QString("bin %1: %2 vs %3").arg(i).arg(out[i]).arg(ref)));
        }
        // y[0] keeps its forward value
        double f0 = 0.0;
        // The forward pass looks ahead, summing taps[j] * x[j] for the first value. The streaming
        // filter differs: its first output is taps[0] * x[0].
        for (int j = 0; j < t; ++j)
            f0 += double(taps[j]) * x[size_t(j)];
        QVERIFY(std::fabs(f0 - out[0]) <= 1e-5 * std::fabs(f0));

        // the object form gives the same
        fir_filter_t *fir = nullptr;
        // The capacity limits the number of taps, not of samples: 96 samples go through an object
        // created with 64. The result must equal the raw call bit for bit.
        QCOMPARE(fir_create(&fir, taps.constData(), uint32_t(t), 64), 0);
        std::vector<float> z(n);
        QCOMPARE(fir_filter_zero_phase(fir, x.data(), z.data(), uint32_t(n)), 0);
        QVERIFY(std::equal(z.begin(), z.end(), out));
        fir_destroy(&fir);
    }

    // L 15 on 16 values: divisors 8, 9, ..., 15, 15, ..., 9, 8.
    void movingAverageDivisors_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("divisor");
        QTest::newRow("L15 i0") << 15 << 0 << 8;
        QTest::newRow("L15 i1") << 15 << 1 << 9;
        QTest::newRow("L15 i7") << 15 << 7 << 15;
        QTest::newRow("L15 i8") << 15 << 8 << 15;
        QTest::newRow("L15 i14") << 15 << 14 << 9;
        QTest::newRow("L15 i15") << 15 << 15 << 8;
        QTest::newRow("L4 i0") << 4 << 0 << 2;    // i-2 .. i+1
        QTest::newRow("L4 i5") << 4 << 5 << 4;
        QTest::newRow("L4 i15") << 4 << 15 << 3;
        // An even length reaches one further back than forward: for index 15 the window 7..22 is
        // cut to 7..15, which leaves 9 values.
        QTest::newRow("L16 i15") << 16 << 15 << 9;
    }

    void movingAverageDivisors()
    {
        QFETCH(int, length);
        QFETCH(int, index);
        QFETCH(int, divisor);
        std::vector<float> x(16), y(16);
        // The inputs are small whole numbers, so window sums are exact in float and rounding comes
        // only from the division.
        for (int i = 0; i < 16; ++i)
            x[size_t(i)] = float((i * 7) % 5 + i * i);
        QCOMPARE(moving_average(uint32_t(length), x.data(), y.data(), 16), 0);
        double sum = 0.0;
        // The window is cut at both ends of the array. Length 15 at index 1 spans -6..8, cut to
        // 0..8, which is 9 values. The sum is divided by the divisor from the table, so a wrong
        // window or a wrong divisor both fail.
        for (int k = std::max(0, index - length / 2); k <= std::min(15, index + (length + 1) / 2 - 1); ++k)
            sum += x[size_t(k)];
        QCOMPARE(y[size_t(index)], float(sum / divisor));
    }

    void alphaFilter()
    {
        alpha_filter_t *f = nullptr;
        QCOMPARE(alpha_filter_create(&f, 0.25f), 0);
        QVERIFY(f);
        // The first value passes through unchanged. After that the state moves by alpha times the
        // difference: 8 + 0.25 * (0 - 8) = 6, then 6 + 0.25 * (10 - 6) = 7.
        QCOMPARE(alpha_filter_step(f, 8.0f), 8.0f);
        QCOMPARE(alpha_filter_step(f, 0.0f), 6.0f);
        QCOMPARE(alpha_filter_step(f, 10.0f), 7.0f);
        QCOMPARE(alpha_filter_value(f), 7.0f);
        // A refused alpha leaves the old one in force. The reset further down clears the state but
        // keeps the alpha of 1 set just before it.
        QCOMPARE(alpha_filter_set_alpha(f, 1.5f), 2);
        QCOMPARE(f->alpha, 0.25f);
        QCOMPARE(alpha_filter_set_alpha(f, 1.0f), 0);
        QCOMPARE(alpha_filter_reset(f), 0);
        QCOMPARE(alpha_filter_step(f, -3.0f), -3.0f);   // restarts
        QCOMPARE(alpha_filter_step(f, 4.0f), 4.0f);     // alpha 1 follows
        QCOMPARE(alpha_filter_destroy(&f), 0);
        QVERIFY(!f);
        QCOMPARE(alpha_filter_value(nullptr), 0.0f);
        // A null filter yields 0, not the input passed through.
        QCOMPARE(alpha_filter_step(nullptr, 3.0f), 0.0f);
    }

    void badArguments_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        // The objects are static because the rows' lambdas run after this function has returned,
        // and a lambda can use statics without capturing them.
        static float taps[6] = {1, 2, 3, 4, 5, 6};
        static float buf[16], out16[16];
        static fir_filter_t *fir = nullptr;
        // Created once only, so that a repeated call of this function does not overwrite the
        // pointer and leak the filter. The capacity of 8 sets the limit for the row with 9 taps.
        if (!fir)
            fir_create(&fir, taps, 6, 8);
        m_badFir = &fir;
        static fir_filter_t *sink = nullptr;
        static alpha_filter_t *alpha = nullptr;
        static sint16_t s16[4];

        auto row = [](const char *name, BadCall c, int code) { QTest::newRow(name) << c << code; };
        row("fir_create null out", [] { return fir_create(nullptr, taps, 6, 0); }, 1);
        row("fir_create null taps", [] { return fir_create(&sink, nullptr, 6, 0); }, 2);
        row("fir_create n 0", [] { return fir_create(&sink, taps, 0, 0); }, 2);
        row("fir_create capacity below n", [] { return fir_create(&sink, taps, 6, 4); }, 2);
        row("fir_destroy null", [] { return fir_destroy(nullptr); }, 1);
        row("fir_filter null object", [] { return fir_filter(nullptr, buf, buf, 4); }, 2);
        row("fir_filter null input", [] { return fir_filter(fir, nullptr, buf, 4); }, 2);
        row("fir_filter null output", [] { return fir_filter(fir, buf, nullptr, 4); }, 2);
        row("fir_set_coefficients null object", [] { return fir_set_coefficients(nullptr, taps, 6); }, 1);
        row("fir_set_coefficients null taps", [] { return fir_set_coefficients(fir, nullptr, 6); }, 2);
        row("fir_set_coefficients n 0", [] { return fir_set_coefficients(fir, taps, 0); }, 2);
        // The count is above the capacity and also above the six elements of taps, so the refusal
        // has to come before any tap is read.
        row("fir_set_coefficients above capacity", [] { return fir_set_coefficients(fir, taps, 9); }, 2);
        row("zero_phase null object", [] { return fir_filter_zero_phase(nullptr, buf, buf, 4); }, 2);
        row("zero_phase null input", [] { return fir_filter_zero_phase(fir, nullptr, buf, 4); }, 2);
        row("zero_phase n 0", [] { return fir_filter_zero_phase(fir, buf, out16, 0); }, 2);
        row("zero_phase_raw null taps", [] { return fir_filter_zero_phase_raw(nullptr, 6, buf, out16, 4); }, 2);
        row("zero_phase_raw null output", [] { return fir_filter_zero_phase_raw(taps, 6, buf, nullptr, 4); }, 2);
        row("zero_phase_raw taps 0", [] { return fir_filter_zero_phase_raw(taps, 0, buf, out16, 4); }, 2);
        row("zero_phase_raw n 0", [] { return fir_filter_zero_phase_raw(taps, 6, buf, out16, 0); }, 2);
        row("moving_average null input", [] { return moving_average(3, nullptr, out16, 16); }, 2);
        row("moving_average null output", [] { return moving_average(3, buf, nullptr, 16); }, 2);
        row("moving_average length 0", [] { return moving_average(0, buf, out16, 16); }, 2);
        // Each of these two rows breaks one rule: 14 is even but shorter than the length 15, and
        // 15 is long enough for length 3 but odd.
        row("moving_average n below length", [] { return moving_average(15, buf, out16, 14); }, 2);
        row("moving_average n odd", [] { return moving_average(3, buf, out16, 15); }, 2);
        // Input and output must be different arrays here, whereas the raw zero-phase filter also
        // works in place.
        row("moving_average in place", [] { return moving_average(3, buf, buf, 16); }, 2);
        row("alpha_filter_create null out", [] { return alpha_filter_create(nullptr, 0.5f); }, 1);
        row("alpha_filter_create below 0", [] { return alpha_filter_create(&alpha, -0.01f); }, 2);
        row("alpha_filter_create above 1", [] { return alpha_filter_create(&alpha, 1.01f); }, 2);
        // NaN is neither below 0 nor above 1, so two plain comparisons for those cases would let
        // it through.
        row("alpha_filter_create NaN", [] { return alpha_filter_create(&alpha, NAN); }, 2);
        row("alpha_filter_destroy null", [] { return alpha_filter_destroy(nullptr); }, 1);
        row("alpha_filter_set_alpha null", [] { return alpha_filter_set_alpha(nullptr, 0.5f); }, 1);
        row("alpha_filter_reset null", [] { return alpha_filter_reset(nullptr); }, 1);
        row("sort_float null", [] { return sort_float(nullptr, 3); }, 1);
        row("sort_float_paired null companions", [] { return sort_float_paired(buf, nullptr, 3); }, 1);
        row("sort_int16 null", [] { return sort_int16(nullptr, 3); }, 1);
        // s16 has just four elements, so the count must be refused before the array is touched.
        row("sort_int16 4097", [] { return sort_int16(s16, 4097); }, 1);
    }

    void badArguments()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        QCOMPARE(call(), expected);
    }

    void failedCreateLeavesNull()
    {
        const float taps[2] = {1, 1};
        // The pointer starts as a non-null dummy that must not be dereferenced. A create that
        // returned its error without writing to the output would leave it in place and fail the
        // null check.
        fir_filter_t *fir = reinterpret_cast<fir_filter_t *>(0x1);
        QCOMPARE(fir_create(&fir, taps, 2, 1), 2);
        QVERIFY(!fir);
        alpha_filter_t *a = reinterpret_cast<alpha_filter_t *>(0x1);
        QCOMPARE(alpha_filter_create(&a, 2.0f), 2);
        QVERIFY(!a);
    }
};

// The tests need no event loop, so main() is generated without an application object.
QTEST_APPLESS_MAIN(tst_dsp_helpers)
#include "tst_dsp_helpers.moc"
