// Spectrum chain of the C library: the window tables against their formulas,
// the decimation stride, mean removal, and mean removal + Hamming window +
// FFT + power against a direct DFT in double for N = 256, 1024 and 2048,
// the real FFT, the half swap and every bad argument once.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "badcall.h"
#include "dsp_spectrum.h"
#include "dsp_window_tables.h"

namespace {

const double kPi = 3.14159265358979323846;

// The Blackman and Hamming cosines divide by 2047, so index 0 and index 2047 sit on the window's
// two ends. Hann runs (n + 1) / 2049 instead, which keeps its ends off zero: n = 0 gives about
// 2.35e-6. The numbering must stay in step with windowTable(), as tablesMatchFormulas() passes one
// index to both.
double windowFormula(int table, int n)
{
    switch (table) {
    case 0: return 0.42 - 0.5 * std::cos(2 * kPi * n / 2047.0) + 0.08 * std::cos(4 * kPi * n / 2047.0);
    case 1: return 0.54 - 0.46 * std::cos(2 * kPi * n / 2047.0);
    default: return 0.5 - 0.5 * std::cos(2 * kPi * (n + 1) / 2049.0);
    }
}

// Index 3 falls to the Taylor table, for which windowFormula() has no expression; taylorTable()
// checks that one by its key figures.
const float *windowTable(int table)
{
    switch (table) {
    case 0: return window_table_blackman;
    case 1: return window_table_hamming;
    case 2: return window_table_hann;
    default: return window_table_taylor;
    }
}

// 12-bit-like I/Q: mid-scale offset, two tones, noise, whole numbers.
std::vector<iqSample_t> makeFrame(int n, unsigned seed)
{
    // A fixed seed makes the frame repeatable with one standard library. The algorithm of
    // normal_distribution is left to the implementation, so noise values may differ between
    // libraries, and no test may rely on exact samples.
    std::mt19937 gen(seed);
    std::normal_distribution<double> noise(0.0, 4.0);
    // The frame is 2048 samples long whatever n is; n only sets the tone frequencies. Callers use
    // the first n samples or resize.
    std::vector<iqSample_t> x(2048);
    for (int k = 0; k < 2048; ++k) {
        const double t = double(k) / n;
        // With t = k / n the factors are cycles per n samples, that is, bin positions. The strong
        // tone lies at 17.3, between two bins. n / 5 is an integer division, so for n = 256 the
        // weak tone lies at -51.41, which a DFT shows near bin 204.6.
        const double a1 = 2 * kPi * 17.3 * t, a2 = -2 * kPi * (n / 5 + 0.41) * t;
        x[size_t(k)].i = float(std::round(2048 + 1500 * std::cos(a1) + 90 * std::cos(a2) + noise(gen)));
        x[size_t(k)].q = float(std::round(1980 + 1500 * std::sin(a1) + 90 * std::sin(a2) + noise(gen)));
    }
    return x;
}

// Plain O(n^2) sum, slow but simple enough to serve as the reference: about 4.2 million terms for
// n = 2048. The sign -1 is the forward transform, the direction that fft_complex_create() gives
// for a last argument of 0.
std::vector<std::complex<double>> directDft(const std::vector<std::complex<double>> &x, int sign = -1)
{
    const size_t n = x.size();
    std::vector<std::complex<double>> out(n);
    for (size_t k = 0; k < n; ++k) {
        std::complex<double> acc = 0;
        for (size_t j = 0; j < n; ++j) {
            // Reducing k * j modulo n keeps the angle within one turn, so cos and sin get small
            // arguments. The value is unchanged because whole turns drop out: k = 3, j = 100, n =
            // 256 gives 300, which is the same point as 44.
            const double a = sign * 2 * kPi * double((k * j) % n) / double(n);
            acc += x[j] * std::complex<double>(std::cos(a), std::sin(a));
        }
        out[k] = acc;
    }
    return out;
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot with a partner named
// *_data runs once per row that the partner adds, and cleanupTestCase() runs last. The tests keep
// their buffers local, except for the two FFT handles that badArguments_data() creates and leaves
// to cleanupTestCase() through the members.
class tst_dsp_spectrum : public QObject
{
    Q_OBJECT
private slots:
    void tablesMatchFormulas()
    {
        for (int t = 0; t < 3; ++t) {
            const float *w = windowTable(t);
            // The tables hold floats and the formula is evaluated in double, so 6e-8 allows about
            // one float step just below 1 (2^-24 is 5.96e-8). A table built with another divisor
            // would miss by far more.
            for (int n = 0; n < 2048; ++n)
                QVERIFY2(std::fabs(w[n] - windowFormula(t, n)) <= 6e-8,
                         qPrintable(QString("table %1 at %2").arg(t).arg(n)));
        }
        // QCOMPARE on floats is a relative comparison, about 1 part in 100000, not a bitwise one.
        // The expected value is the formula at n = 0: 0.54 - 0.46.
        QCOMPARE(window_table_hamming[0], 0.08f);
        QVERIFY(window_table_hann[0] > 0.0f && window_table_hann[2047] > 0.0f);   // no zero end points
    }

    void taylorTable()
    {
        // The Taylor window is pinned by its end value, its peak and its mean. The mean is 1, so
        // the peak can be above 1, unlike in the other tables.
        const float *w = window_table_taylor;
        QVERIFY(std::fabs(w[0] - 0.378759) < 1e-6);
        QVERIFY(std::fabs(*std::max_element(w, w + 2048) - 1.558106) < 1e-6);
        // The sum is kept in double because a float near 2048 has steps of about 1.2e-4, and
        // rounding over 2048 additions could exceed the 1e-6 tolerance on the mean.
        double sum = 0;
        for (int n = 0; n < 2048; ++n)
            sum += w[n];
        QVERIFY(std::fabs(sum / 2048 - 1.0) < 1e-6);
        QCOMPARE(w[0], w[2047]);   // symmetric
    }

    // Sample i is multiplied by table[i * 2048 / N]; a table holding its own
    // index shows the stride directly (N 256: 0, 8, ..., 2040).
    void windowStride_data()
    {
        QTest::addColumn<int>("n");
        // These are the six lengths the window functions are expected to accept; the stride falls
        // from 32 at N 64 to 1 at N 2048.
        for (int n : {64, 128, 256, 512, 1024, 2048})
            QTest::addRow("N %d", n) << n;
    }

    void windowStride()
    {
        QFETCH(int, n);
        std::vector<float> table(2048);
        for (int k = 0; k < 2048; ++k)
            table[size_t(k)] = float(k);
        const int stride = 2048 / n;
        std::vector<iqSample_t> x(size_t(n), iqSample_t{1.0f, -2.0f});
        // Input and output are the same buffer, so this covers the in-place use that the chain
        // test relies on. At N 256 the stride is 8, so sample 3 becomes 24 and -48, and the real
        // sample below becomes 72.
        QCOMPARE(window_apply_complex(x.data(), x.data(), table.data(), uint32_t(n)), 0);   // in place
        // The static_cast is needed: rout(size_t(n)) would declare a function taking a size_t
        // named n instead of a vector of n elements.
        std::vector<float> r(size_t(n), 3.0f), rout(static_cast<size_t>(n));
        QCOMPARE(window_apply_real(r.data(), rout.data(), table.data(), uint32_t(n)), 0);
        for (int i = 0; i < n; ++i) {
            QCOMPARE(x[size_t(i)].i, float(i * stride));
            QCOMPARE(x[size_t(i)].q, -2.0f * float(i * stride));
            QCOMPARE(rout[size_t(i)], 3.0f * float(i * stride));
        }
        // The last sample takes index 2048 - stride and not 2047: 2040 at N 256, 2016 at N 64. A
        // shortened window therefore does not end on the table's last entry unless N is 2048.
        QCOMPARE(x.back().i, float(2048 - stride));

        // the named operations use their tables at the same stride
        std::vector<iqSample_t> ones(size_t(n), iqSample_t{1.0f, 1.0f}), out(static_cast<size_t>(n));
        std::vector<float> rones(size_t(n), 1.0f), rwin(static_cast<size_t>(n));
        // The inputs are ones, so the outputs are the window coefficients themselves and can be
        // compared directly with the table entries.
        QCOMPARE(window_hamming_complex(ones.data(), out.data(), uint32_t(n)), 0);
        QCOMPARE(window_taylor_real(rones.data(), rwin.data(), uint32_t(n)), 0);
        for (int i = 0; i < n; ++i) {
            QCOMPARE(out[size_t(i)].q, window_table_hamming[i * stride]);
            QCOMPARE(rwin[size_t(i)], window_table_taylor[i * stride]);
        }
    }

    void windowRefusesOtherLengths()
    {
        // The sevens mark the output as untouched: a refused length must return 1 before anything
        // is written. For 4096 this also protects the buffers, which hold only 128 samples.
        std::vector<iqSample_t> x(128, iqSample_t{1, 1}), out(128, iqSample_t{7, 7});
        QCOMPARE(window_apply_complex(x.data(), out.data(), window_table_hann, 100), 1);
        QCOMPARE(window_blackman_complex(x.data(), out.data(), 4096), 1);
        for (const iqSample_t &s : out)
            QVERIFY(s.i == 7.0f && s.q == 7.0f);
    }

    void meanRemoval()
    {
        // The sums 300 * 5.5 = 1650 and 300 * -1.25 = -375 are exact in float, so the test can ask
        // for exact zeros without a tolerance.
        std::vector<iqSample_t> c(300, iqSample_t{5.5f, -1.25f});
        QCOMPARE(mean_remove_complex(c.data(), 300), 0);
        for (const iqSample_t &s : c)
            QVERIFY(s.i == 0.0f && s.q == 0.0f);
        // The mean is 16 / 4 = 4, which gives -3, -2, -1 and 6.
        std::vector<float> r{1, 2, 3, 10};
        QCOMPARE(mean_remove_real(r.data(), 4), 0);
        QVERIFY(r == (std::vector<float>{-3, -2, -1, 6}));
    }

    // (x - mean) * w, w the decimated Hamming table, through kiss fft and the
    // power stage, against a direct DFT in double: catches a scaled FFT, a
    // wrong sign or stride, or a missing mean removal.
    void chainMatchesDirectDft_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("N 256") << 256;
        QTest::newRow("N 1024") << 1024;
        QTest::newRow("N 2048") << 2048;
    }

    void chainMatchesDirectDft()
    {
        QFETCH(int, n);
        const std::vector<iqSample_t> raw = makeFrame(n, uint32_t(n));
        // The chain works in place on this copy; raw must stay unchanged because the reference
        // below is computed from it.
        std::vector<iqSample_t> channel = raw;

        fft_complex_t *fft = nullptr;
        QCOMPARE(fft_complex_create(&fft, uint32_t(n), 0), 0);
        // Spectrum and power have room for the largest N; only the first N entries are filled and
        // compared.
        std::vector<iqSample_t> spectrum(2048);
        std::vector<float> power(2048);
        // The mean has to come off before the window. The offset of about 2048 would otherwise be
        // shaped by the window and leave power around bin 0 that a later subtraction cannot
        // remove, and the reference subtracts first too.
        QCOMPARE(mean_remove_complex(channel.data(), uint32_t(n)), 0);
        QCOMPARE(window_hamming_complex(channel.data(), channel.data(), uint32_t(n)), 0);
        QCOMPARE(fft_complex_run(fft, channel.data(), spectrum.data()), 0);
        QCOMPARE(power_spectrum(spectrum.data(), power.data(), uint32_t(n)), 0);
        // Destroy takes the address of the handle and sets it to null, which the next check relies
        // on.
        fft_complex_destroy(&fft);
        QVERIFY(!fft);

        std::complex<double> mean = 0;
        for (int k = 0; k < n; ++k)
            mean += std::complex<double>(raw[size_t(k)].i, raw[size_t(k)].q);
        mean /= double(n);
        const int stride = 2048 / n;
        std::vector<std::complex<double>> x(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            // The window is evaluated at table position k * stride over 2047, not at k over n - 1,
            // because the library picks entries from the 2048-point table. For N 256 the last
            // sample uses position 2040.
            const double w = 0.54 - 0.46 * std::cos(2 * kPi * (k * stride) / 2047.0);
            x[size_t(k)] = (std::complex<double>(raw[size_t(k)].i, raw[size_t(k)].q) - mean) * w;
        }
        const std::vector<std::complex<double>> ref = directDft(x);
        // The error limit is relative to the strongest bin: float rounding in an FFT spreads over
        // the whole spectrum, so weak bins cannot be held to a limit relative to their own power.
        double peak = 0;
        for (const auto &v : ref)
            peak = std::max(peak, std::norm(v));
        int worst = 0;
        double worstErr = 0;
        for (int k = 0; k < n; ++k) {
            const double err = std::fabs(power[size_t(k)] - std::norm(ref[size_t(k)]));
            if (err > worstErr) {
                worstErr = err;
                worst = k;
            }
        }
        QVERIFY2(worstErr <= 1e-5 * peak,
                 qPrintable(QString("bin %1 off by %2 of peak %3").arg(worst).arg(worstErr).arg(peak)));
        // the first tone lands at bin 17, unscaled: about (1500 * N * 0.54)^2
        const int top = int(std::max_element(power.begin(), power.begin() + n) - power.begin());
        // The tone lies at 17.3, between these two bins. A transform with the opposite sign would
        // put it near N - 17 instead.
        QVERIFY(top == 17 || top == 18);
    }

    void fftInPlaceAndInverse()
    {
        const int n = 256;
        std::vector<iqSample_t> x = makeFrame(n, 5);
        // makeFrame() returns 2048 samples; the size is cut to n so that the copy made for the
        // in-place run has the transform's length.
        x.resize(n);
        fft_complex_t *fwd = nullptr, *inv = nullptr;
        QCOMPARE(fft_complex_create(&fwd, n, 0), 0);
        QCOMPARE(fft_complex_create(&inv, n, 1), 0);
        std::vector<iqSample_t> out(n), inPlace = x, back(n);
        QCOMPARE(fft_complex_run(fwd, x.data(), out.data()), 0);
        QCOMPARE(fft_complex_run(fwd, inPlace.data(), inPlace.data()), 0);
        // The in-place result must equal the separate-buffer result exactly, with no tolerance.
        for (int k = 0; k < n; ++k)
            QVERIFY(out[size_t(k)].i == inPlace[size_t(k)].i && out[size_t(k)].q == inPlace[size_t(k)].q);
        // A last argument of 1 at creation selects the inverse. Forward and inverse together
        // multiply by N, hence the division by n before comparing with x.
        QCOMPARE(fft_complex_run(inv, out.data(), back.data()), 0);   // unscaled: N * x
        for (int k = 0; k < n; ++k) {
            QVERIFY(std::fabs(back[size_t(k)].i / n - x[size_t(k)].i) < 1e-2);
            QVERIFY(std::fabs(back[size_t(k)].q / n - x[size_t(k)].q) < 1e-2);
        }
        fft_complex_destroy(&fwd);
        fft_complex_destroy(&inv);
    }

    // Real input gives a spectrum whose upper half is the conjugate of the lower, so the transform
    // returns only n / 2 + 1 = 65 bins, from 0 up to and including n / 2.
    void realFftMatchesDirectDft()
    {
        const int n = 128;
        std::mt19937 gen(8);
        std::uniform_real_distribution<float> d(-100, 100);
        std::vector<float> x(n);
        std::vector<std::complex<double>> xc(n);
        for (int k = 0; k < n; ++k) {
            x[size_t(k)] = d(gen);
            xc[size_t(k)] = x[size_t(k)];
        }
        fft_real_t *fft = nullptr;
        QCOMPARE(fft_real_create(&fft, n, 0), 0);
        std::vector<iqSample_t> out(n / 2 + 1);
        std::vector<float> power(n / 2 + 1);
        QCOMPARE(fft_real_run(fft, x.data(), out.data()), 0);
        QCOMPARE(power_spectrum_real(out.data(), power.data(), n / 2 + 1), 0);
        const auto ref = directDft(xc);
        for (int k = 0; k <= n / 2; ++k) {
            QVERIFY(std::fabs(out[size_t(k)].i - ref[size_t(k)].real()) < 1e-2);
            QVERIFY(std::fabs(out[size_t(k)].q - ref[size_t(k)].imag()) < 1e-2);
            // The limit is 1000 in absolute power. For uniform samples in -100..100 the mean bin
            // power is about 128 * 100^2 / 3, or 4.3e5.
            QVERIFY(std::fabs(power[size_t(k)] - std::norm(ref[size_t(k)])) < 1e-5 * 1e8);
        }
        QCOMPARE(fft_real_destroy(&fft), 0);
        QVERIFY(!fft);
    }

    void shift_data()
    {
        QTest::addColumn<QVector<float>>("in");
        QTest::addColumn<QVector<float>>("out");
        QTest::newRow("even") << QVector<float>{1, 2, 3, 4} << QVector<float>{3, 4, 1, 2};
        // With an odd count the two halves of n / 2 elements change places and the last element
        // stays where it is: 1 2 and 3 4 swap, 5 remains. This differs from the usual FFT shift,
        // which would give 4 5 1 2 3.
        QTest::newRow("odd") << QVector<float>{1, 2, 3, 4, 5} << QVector<float>{3, 4, 1, 2, 5};
        QTest::newRow("one") << QVector<float>{9} << QVector<float>{9};
        QTest::newRow("empty") << QVector<float>{} << QVector<float>{};
    }

    void shift()
    {
        QFETCH(QVector<float>, in);
        QFETCH(QVector<float>, out);
        const uint16_t n = uint16_t(in.size());
        QVector<float> dst(in.size(), -1.0f), same = in;
        // Stands in for the data of an empty vector, whose pointer may be null. A null pointer has
        // its own error code, and the empty row is meant to test a count of 0 alone.
        float dummy = 0;
        QCOMPARE(fft_shift_real(in.isEmpty() ? &dummy : in.constData(), dst.isEmpty() ? &dummy : dst.data(), n), 0);
        QCOMPARE(dst, out);
        QCOMPARE(fft_shift_real(same.isEmpty() ? &dummy : same.data(), same.isEmpty() ? &dummy : same.data(), n), 0);
        QCOMPARE(same, out);

        // The extra element keeps the pointers non-null for the empty row.
        std::vector<iqSample_t> c(in.size() + 1), cdst(in.size() + 1);
        for (int i = 0; i < in.size(); ++i)
            c[size_t(i)] = iqSample_t{in[i], -in[i]};
        // This call must come before the in-place one, which overwrites its source c. The
        // imaginary parts are the negated real parts, so a shift that separated the two would
        // show.
        QCOMPARE(fft_shift_complex(c.data(), cdst.data(), n), 0);
        QCOMPARE(fft_shift_complex(c.data(), c.data(), n), 0);
        for (int i = 0; i < out.size(); ++i) {
            QCOMPARE(cdst[size_t(i)].i, out[i]);
            QCOMPARE(cdst[size_t(i)].q, -out[i]);
            QCOMPARE(c[size_t(i)].i, out[i]);
        }
    }

    void swapFloat()
    {
        float a = 1, b = 2;
        QCOMPARE(swap_float(&a, &b), 0);
        QVERIFY(a == 2 && b == 1);
    }

    void badArguments_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        // The buffers and handles are static because the rows run after this function has
        // returned, and because the lambdas can name statics without capturing them.
        static iqSample_t c[2048];
        static float r[2048];
        static fft_complex_t *fft = nullptr;
        static fft_real_t *rfft = nullptr;
        // Rows that test a null buffer need a live handle, so that the buffer is the only thing
        // wrong in the call.
        if (!fft)
            fft_complex_create(&fft, 256, 0);
        if (!rfft)
            fft_real_create(&rfft, 256, 0);
        m_fft = &fft;
        m_rfft = &rfft;
        // Targets for create calls that must fail. The row that destroys a null handle also uses
        // sinkc, so it depends on the failed create having left sinkc null.
        static fft_complex_t *sinkc = nullptr;
        static fft_real_t *sinkr = nullptr;

        auto row = [](const char *name, BadCall call, int code) { QTest::newRow(name) << call << code; };
        row("mean_remove_complex null", [] { return mean_remove_complex(nullptr, 4); }, 1);
        // A count of 0 has its own code for mean removal, 2 against 1 for a null pointer, since a
        // mean over no samples would divide by zero.
        row("mean_remove_complex count 0", [] { return mean_remove_complex(c, 0); }, 2);
        row("mean_remove_real null", [] { return mean_remove_real(nullptr, 4); }, 1);
        row("mean_remove_real count 0", [] { return mean_remove_real(r, 0); }, 2);
        row("window_apply_complex null input", [] { return window_apply_complex(nullptr, c, window_table_hamming, 256); }, 1);
        row("window_apply_complex null output", [] { return window_apply_complex(c, nullptr, window_table_hamming, 256); }, 1);
        row("window_apply_complex null table", [] { return window_apply_complex(c, c, nullptr, 256); }, 1);
        // The three refused lengths cover different cases: 100 is not a power of two, 32 is below
        // the smallest length of 64, and 0 would be the divisor in 2048 / N.
        row("window_apply_complex N 100", [] { return window_apply_complex(c, c, window_table_hamming, 100); }, 1);
        row("window_apply_complex N 32", [] { return window_apply_complex(c, c, window_table_hamming, 32); }, 1);
        row("window_apply_complex N 0", [] { return window_apply_complex(c, c, window_table_hamming, 0); }, 1);
        row("window_apply_real null input", [] { return window_apply_real(nullptr, r, window_table_hann, 64); }, 1);
        row("window_apply_real N 4096", [] { return window_apply_real(r, r, window_table_hann, 4096); }, 1);
        row("window_hamming_real N 100", [] { return window_hamming_real(r, r, 100); }, 1);
        row("window_hann_complex null", [] { return window_hann_complex(nullptr, c, 256); }, 1);
        row("fft_complex_create null out", [] { return fft_complex_create(nullptr, 256, 0); }, 1);
        row("fft_complex_create N 0", [] { return fft_complex_create(&sinkc, 0, 0); }, 1);
        row("fft_complex_destroy null", [] { return fft_complex_destroy(nullptr); }, 1);
        row("fft_complex_destroy null handle", [] { return fft_complex_destroy(&sinkc); }, 1);
        row("fft_complex_run null handle", [] { return fft_complex_run(nullptr, c, c + 256); }, 1);
        row("fft_complex_run null input", [] { return fft_complex_run(fft, nullptr, c); }, 1);
        row("fft_complex_run null output", [] { return fft_complex_run(fft, c, nullptr); }, 1);
        row("power_spectrum null input", [] { return power_spectrum(nullptr, r, 4); }, 1);
        row("power_spectrum null output", [] { return power_spectrum(c, nullptr, 4); }, 1);
        row("fft_real_create null out", [] { return fft_real_create(nullptr, 256, 0); }, 1);
        row("fft_real_create N odd", [] { return fft_real_create(&sinkr, 255, 0); }, 1);
        row("fft_real_create N 0", [] { return fft_real_create(&sinkr, 0, 0); }, 1);
        row("fft_real_create inverse", [] { return fft_real_create(&sinkr, 256, 1); }, 1);
        row("fft_real_destroy null", [] { return fft_real_destroy(nullptr); }, 1);
        row("fft_real_run null handle", [] { return fft_real_run(nullptr, r, c); }, 1);
        row("fft_real_run null input", [] { return fft_real_run(rfft, nullptr, c); }, 1);
        row("fft_real_run null output", [] { return fft_real_run(rfft, r, nullptr); }, 1);
        row("power_spectrum_real null", [] { return power_spectrum_real(nullptr, r, 4); }, 1);
        row("fft_shift_real null source", [] { return fft_shift_real(nullptr, r, 4); }, 1);
        row("fft_shift_real null destination", [] { return fft_shift_real(r, nullptr, 4); }, 1);
        row("fft_shift_complex null source", [] { return fft_shift_complex(nullptr, c, 4); }, 1);
        row("fft_shift_complex null destination", [] { return fft_shift_complex(c, nullptr, 4); }, 1);
        row("swap_float null", [] { return swap_float(nullptr, r); }, 1);
        // Unlike mean removal, the power stage accepts a count of 0 as nothing to do and returns
        // 0.
        row("power_spectrum count 0", [] { return power_spectrum(c, r, 0); }, 0);
    }

    void badArguments()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        QCOMPARE(call(), expected);
    }

    void cleanupTestCase()
    {
        // The pointers are still null when badArguments_data() has not run, for example when a
        // single test is chosen on the command line.
        if (m_fft)
            fft_complex_destroy(m_fft);
        if (m_rfft)
            fft_real_destroy(m_rfft);
    }

private:
    // These point at the static handles in badArguments_data() and are not handles themselves,
    // because destroy needs the handle's address to clear it.
    fft_complex_t **m_fft = nullptr;
    fft_real_t **m_rfft = nullptr;
};

QTEST_APPLESS_MAIN(tst_dsp_spectrum)
#include "tst_dsp_spectrum.moc"
