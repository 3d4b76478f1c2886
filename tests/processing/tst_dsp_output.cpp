// Output filters, output statistics and mounting corrections of the C
// library on hand-made target lists: the direction rules (with the
// tolerance at 0), inactive outputs, every statistic's tie rule, the
// correction formulas against cosines computed here, and every bad call.
#include <QtTest>

#include <cmath>
#include <cstring>
#include <vector>

#include "badcall.h"
#include "dspfixture.h"
#include "dsp_output.h"

namespace {

using dsptest::Fixture;

const double kPi = 3.14159265358979323846;

// The parameters run velocity, range, signal, flag, angle, so a case can name its flag and skip
// the angle. Filters and statistics hand whole targets on, so the flag serves as a tag that tells
// which input came out.
tp_target_list_t target(float v, float r, float s, uint32_t flag = 0, float angle = 0.0f)
{
    // Here the angle comes before the flag, unlike in the parameter list, because the braces fill
    // the struct in member order.
    return tp_target_list_t{v, r, s, angle, flag};
}

// Puts the list straight into output 1 (as an inactive filter run does).
void fillOutput(detection_context_t *c, const std::vector<tp_target_list_t> &list, uint32_t output = 1)
{
    // Output numbers count from 1 and the array from 0, so output 1 is outputs[0]. Nothing is
    // checked here: output 0 would wrap the index, and the list must fit the targets array.
    output_record_t &o = c->outputs[output - 1];
    for (size_t i = 0; i < list.size(); ++i)
        o.targets[i] = list[i];
    // Only the count marks where the list ends. An empty list sets it to 0 and leaves earlier
    // targets in the array, so a statistic that ignored the count would pick up old entries.
    o.target_count = uint32_t(list.size());
}

using Targets = std::vector<tp_target_list_t>;

} // namespace

// Lets a Targets value travel through a test table column and QFETCH. The macro specialises a Qt
// template, so it has to stand at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(Targets)

class tst_dsp_output : public QObject
{
    Q_OBJECT
private slots:
    // Direction 1 tests the velocity as measured, 2 tests it negated, and 3 negates only
    // velocities that are below 0 by more than the tolerance. Both window bounds are inclusive.
    void filterDirection_data()
    {
        QTest::addColumn<uint>("direction");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("velocity");
        QTest::addColumn<bool>("passes");
        QTest::newRow("both +3 in 1..5") << 3u << 1.0f << 5.0f << 3.0f << true;
        QTest::newRow("both -3 in 1..5") << 3u << 1.0f << 5.0f << -3.0f << true;
        QTest::newRow("both 0 not in 1..5") << 3u << 1.0f << 5.0f << 0.0f << false;
        QTest::newRow("both -6 outside") << 3u << 1.0f << 5.0f << -6.0f << false;
        // -5e-8 is 0 within the tolerance: tested as it is, never negated
        QTest::newRow("both -5e-8 positive branch passes") << 3u << -1.0f << 1e-8f << -5e-8f << true;
        // Negated, this velocity would be 5e-8 and fall inside the window, so the refusal proves
        // it was tested as -5e-8. With the next row, where -2e-7 becomes 2e-7 and passes, it pins
        // the tolerance between 5e-8 and 2e-7.
        QTest::newRow("both -5e-8 not negated") << 3u << 1e-8f << 5.0f << -5e-8f << false;
        QTest::newRow("both -2e-7 negated") << 3u << 1e-7f << 5.0f << -2e-7f << true;
        QTest::newRow("as measured +3") << 1u << 1.0f << 5.0f << 3.0f << true;
        QTest::newRow("as measured -3") << 1u << 1.0f << 5.0f << -3.0f << false;
        QTest::newRow("as measured bound 5 inclusive") << 1u << 1.0f << 5.0f << 5.0f << true;
        // Floats near 5 are about 4.8e-7 apart, so this literal is a distinct value two steps
        // above the bound and not 5 itself.
        QTest::newRow("as measured just above 5") << 1u << 1.0f << 5.0f << 5.000001f << false;
        // -3 becomes 3 and lies in 1..5; in the next row +3 becomes -3 and drops out.
        QTest::newRow("negated -3") << 2u << 1.0f << 5.0f << -3.0f << true;
        QTest::newRow("negated +3") << 2u << 1.0f << 5.0f << 3.0f << false;
    }
    void filterDirection()
    {
        QFETCH(uint, direction);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(float, velocity);
        QFETCH(bool, passes);
        Fixture f;
        // The velocity window carries the direction. The range and signal calls that follow pass 0
        // for it, and since a filter run with direction 0 returns 3, the success below also shows
        // that they leave the stored direction alone.
        QCOMPARE(output_filter_set(f.ctx, 1, DSP_WINDOW_VELOCITY, min, max, direction), 0);
        QCOMPARE(output_filter_set(f.ctx, 1, DSP_WINDOW_RANGE, 0, 100, 0), 0);
        QCOMPARE(output_filter_set(f.ctx, 1, DSP_WINDOW_SIGNAL, 0, 100, 0), 0);
        QCOMPARE(output_filter_set_active(f.ctx, 1, 1), 0);
        // Two equal targets with different flags: the velocity rule must keep both or neither, and
        // flag 8 at index 1 shows that input order is kept.
        const tp_target_list_t in[2] = {target(velocity, 10, 20, 7), target(velocity, 10, 20, 8)};
        QCOMPARE(output_filter_apply(in, &f.ctx->outputs[0], 2), 0);
        QCOMPARE(f.ctx->outputs[0].target_count, passes ? 2u : 0u);
        if (passes)  // copied whole, flags included
            QCOMPARE(f.ctx->outputs[0].targets[1].flag, 8u);
        // the CW variant applies the same velocity rule
        QCOMPARE(output_filter_apply_velocity(in, &f.ctx->outputs[0], 2), 0);
        // This run writes to the output the first one filled, so a count of 2 rather than 4 shows
        // that each run starts its list afresh.
        QCOMPARE(f.ctx->outputs[0].target_count, passes ? 2u : 0u);
    }

    // Which windows each variant reads: one target outside each window.
    void filterWindows()
    {
        Fixture f;
        output_filter_set(f.ctx, 1, DSP_WINDOW_VELOCITY, 1, 5, 1);
        output_filter_set(f.ctx, 1, DSP_WINDOW_RANGE, 2, 8, 0);
        output_filter_set(f.ctx, 1, DSP_WINDOW_SIGNAL, 10, 30, 0);
        output_filter_set_active(f.ctx, 1, 1);
        // Flag 1 is inside all three windows, flag 2 has velocity 9 against 1..5, flag 3 has range
        // 9 against 2..8, and flag 4 has signal 31 against 10..30. The surviving flags therefore
        // tell which windows a variant tested.
        const tp_target_list_t in[4] = {target(3, 5, 20, 1), target(9, 5, 20, 2), target(3, 9, 20, 3),
                                        target(3, 5, 31, 4)};
        output_record_t *o = &f.ctx->outputs[0];
        // The lambda holds the pointer, not the list, so each call reads what the latest filter
        // run left behind.
        auto flags = [o] {
            std::vector<uint32_t> r;
            for (uint32_t i = 0; i < o->target_count; ++i)
                r.push_back(o->targets[i].flag);
            return r;
        };
        QCOMPARE(output_filter_apply(in, o, 4), 0);
        QCOMPARE(flags(), (std::vector<uint32_t>{1}));
        QCOMPARE(output_filter_apply_velocity(in, o, 4), 0);
        // Flag 3 now passes because the velocity variant skips the range window; flag 4 is still
        // dropped, so the signal window applies here too.
        QCOMPARE(flags(), (std::vector<uint32_t>{1, 3}));
        QCOMPARE(output_filter_apply_range(in, o, 4), 0);
        // The range variant skips velocity instead, which lets flag 2 back in, and it also drops
        // flag 4 by signal.
        QCOMPARE(flags(), (std::vector<uint32_t>{1, 2}));
        // the range variant has no direction, so direction 0 does not matter
        o->direction = 0;
        QCOMPARE(output_filter_apply_range(in, o, 4), 0);
        // The range run just before left two targets in the output, so the count of 0 checked next
        // proves that a refused direction also clears the old list.
        QCOMPARE(output_filter_apply(in, o, 4), 3);
        QCOMPARE(o->target_count, 0u);
        // The direction is checked even when there are no targets to filter: a count of 0 does not
        // turn the bad setting into success.
        QCOMPARE(output_filter_apply_velocity(in, o, 0), 3);
    }

    // Storing and reporting are separate: an inactive output is still filled by the filter, but
    // output_get_target_list hides its contents until the output is made active.
    void inactiveOutputPassesAllButReportsNone()
    {
        Fixture f;
        std::vector<tp_target_list_t> in;
        for (int i = 0; i < 7; ++i)
            in.push_back(target(float(i), 1, 1, uint32_t(i)));
        // direction 0 and empty windows: inactive means nothing is tested
        QCOMPARE(output_filter_apply(in.data(), &f.ctx->outputs[1], 7), 0);
        QCOMPARE(f.ctx->outputs[1].target_count, 7u);
        const tp_target_list_t *list = in.data();
        uint32_t count = 99;
        // Both variables start with values that are neither null nor 0, so the checks below prove
        // that the call overwrote them.
        QCOMPARE(output_get_target_list(f.ctx, 2, &list, &count), 0);
        QVERIFY(!list);
        QCOMPARE(count, 0u);
        output_filter_set_active(f.ctx, 2, 1);
        QCOMPARE(output_get_target_list(f.ctx, 2, &list, &count), 0);
        // The caller gets a pointer into the context's own array, not a copy, so a later filter
        // run on this output changes what it sees. The list stored while inactive is reported
        // without filtering again.
        QCOMPARE(list, f.ctx->outputs[1].targets);
        QCOMPARE(count, 7u);
        // statistics read the list whether the output is active or not
        output_filter_set_active(f.ctx, 2, 0);
        tp_target_list_t t{};
        QCOMPARE(output_get_fastest_target(f.ctx, 2, &t), 0);
        // The velocities are 0 to 6 and each flag equals its velocity, so the fastest target
        // carries flag 6.
        QCOMPARE(t.flag, 6u);
    }

    // In each row the flags count from 1 in list order, because singleStatistics finds the
    // expected target at list[flag - 1]. New rows must keep this numbering.
    void singleStatistics_data()
    {
        QTest::addColumn<int>("statistic");
        QTest::addColumn<Targets>("list");
        QTest::addColumn<uint>("flag");
        // These values index the function table in singleStatistics, so the two orders must change
        // together; the compiler cannot catch a mismatch.
        enum { Strongest, MedianRange, MedianVelocity, Nearest, Farthest, Slowest, Fastest };
        QTest::newRow("strongest") << int(Strongest) << Targets{target(0, 0, 3, 1), target(0, 0, 7, 2), target(0, 0, 5, 3)} << 2u;
        // 0.50000006 is one float step, about 6e-8, above 0.5. That is within the tolerance, so
        // the earlier target keeps its place.
        QTest::newRow("strongest later within e loses") << int(Strongest) << Targets{target(0, 0, 0.5f, 1), target(0, 0, 0.2f, 2), target(0, 0, 0.50000006f, 3)} << 1u;
        // -1 is stronger than -5, yet the first target is expected: with no signal above 0 the
        // list position decides, not the signal.
        QTest::newRow("strongest none above 0 dB: first") << int(Strongest) << Targets{target(0, 0, -5, 1), target(0, 0, -1, 2)} << 1u;
        // For an even count the upper of the two middle values is taken: index 4 / 2 = 2 in the
        // sorted ranges 1 2 3 4 holds 3, which belongs to flag 3.
        QTest::newRow("median range of 1 2 3 4 is 3") << int(MedianRange) << Targets{target(0, 4, 0, 1), target(0, 1, 0, 2), target(0, 3, 0, 3), target(0, 2, 0, 4)} << 3u;
        // Sorted, the ranges are 2 2 5 5 9 and the middle one is 5. Flags 1 and 3 both have it,
        // and the later is returned.
        QTest::newRow("median range last of equals") << int(MedianRange) << Targets{target(0, 5, 0, 1), target(0, 2, 0, 2), target(0, 5, 0, 3), target(0, 9, 0, 4), target(0, 2, 0, 5)} << 3u;
        // The order is by signed velocity: -3 -1 4 has -1 in the middle. By magnitude it would be
        // 1 3 4, and flag 1 would win.
        QTest::newRow("median velocity odd") << int(MedianVelocity) << Targets{target(-3, 0, 0, 1), target(4, 0, 0, 2), target(-1, 0, 0, 3)} << 3u;
        QTest::newRow("nearest last of equals") << int(Nearest) << Targets{target(0, 3, 0, 1), target(0, 1, 0, 2), target(0, 4, 0, 3), target(0, 1, 0, 4)} << 4u;
        QTest::newRow("farthest last of equals") << int(Farthest) << Targets{target(0, 4, 0, 1), target(0, 2, 0, 2), target(0, 4, 0, 3), target(0, 1, 0, 4)} << 3u;
        // The magnitudes are 3 1 2 1, so flags 2 and 4 tie and the later wins. The next row has
        // the opposite rule: -5 and 5 tie there and the earlier one stays.
        QTest::newRow("slowest by magnitude, later of equals") << int(Slowest) << Targets{target(3, 0, 0, 1), target(-1, 0, 0, 2), target(2, 0, 0, 3), target(1, 0, 0, 4)} << 4u;
        QTest::newRow("fastest by magnitude, first of equals") << int(Fastest) << Targets{target(3, 0, 0, 1), target(-5, 0, 0, 2), target(5, 0, 0, 3), target(1, 0, 0, 4)} << 2u;
    }
    void singleStatistics()
    {
        QFETCH(int, statistic);
        QFETCH(Targets, list);
        QFETCH(uint, flag);
        Fixture f;
        fillOutput(f.ctx, list);
        using Fn = sint32_t (*)(detection_context_t *, uint32_t, tp_target_list_t *);
        // Indexed by the enum values of singleStatistics_data, which are local to that function
        // and so not visible here.
        const Fn fns[] = {[](detection_context_t *c, uint32_t o, tp_target_list_t *t) { return output_get_strongest_target(c, o, t); },
                          output_get_median_range_target, output_get_median_velocity_target,
                          output_get_nearest_target, output_get_farthest_target,
                          output_get_slowest_target, output_get_fastest_target};
        tp_target_list_t t{};
        QCOMPARE(fns[statistic](f.ctx, 1, &t), 0);
        QCOMPARE(t.flag, flag);
        QCOMPARE(t.range, list[flag - 1].range);

        // an empty list: a zero target, its flag left alone, and success
        fillOutput(f.ctx, {});
        // Every member starts nonzero, so the zeros checked below must come from the call. The
        // targets of the first half are still in the array behind the count of 0.
        t = target(9, 9, 9, 42, 9);
        QCOMPARE(fns[statistic](f.ctx, 1, &t), 0);
        QCOMPARE(t.velocity, 0.0f);
        QCOMPARE(t.range, 0.0f);
        QCOMPARE(t.signal, 0.0f);
        QCOMPARE(t.angle, 0.0f);
        QCOMPARE(t.flag, 42u);
    }

    void meanStatistics()
    {
        Fixture f;
        // The sums are 3, 90, 90 and 15 over three targets, giving 1, 30, 30 and 5. Velocity keeps
        // its sign: averaged by magnitude it would be 11 / 3.
        fillOutput(f.ctx, {target(1, 10, 20, 0, 2), target(-4, 20, 30, 0, 4), target(6, 60, 40, 0, 9)});
        float v = 0, r = 0, s = 0, a = 0;
        QCOMPARE(output_get_mean_target(f.ctx, 1, &v, &r, &s, &a), 0);
        QCOMPARE(v, 1.0f);
        QCOMPARE(r, 30.0f);
        QCOMPARE(s, 30.0f);
        QCOMPARE(a, 5.0f);
        float mr = 0, mv = 0;
        QCOMPARE(output_get_mean_range(f.ctx, 1, &mr), 0);
        QCOMPARE(output_get_mean_velocity(f.ctx, 1, &mv), 0);
        QCOMPARE(mr, 30.0f);
        QCOMPARE(mv, 1.0f);

        // no targets: 11 and the outputs untouched
        fillOutput(f.ctx, {}, 3);
        // All six variables hold 7, so the sum of 42 at the end shows in one check that the
        // refused calls wrote nothing. Unlike the single-target statistics, which return 0 for an
        // empty list, the means report it as code 11.
        v = r = s = a = mr = mv = 7.0f;
        QCOMPARE(output_get_mean_target(f.ctx, 3, &v, &r, &s, &a), 11);
        QCOMPARE(output_get_mean_range(f.ctx, 3, &mr), 11);
        QCOMPARE(output_get_mean_velocity(f.ctx, 3, &mv), 11);
        QCOMPARE(v + r + s + a + mr + mv, 42.0f);
    }

    // A refused row expects the starting 10 m/s, so every refusal also checks that the value was
    // left alone.
    void corrections_data()
    {
        QTest::addColumn<int>("kind");   // 0 angle, 1 factor, 2 height
        QTest::addColumn<float>("parameter");
        QTest::addColumn<float>("range");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("expected");  // from 10 m/s
        // The speed is divided by the cosine of the angle: 10 / cos 60° = 10 / 0.5 = 20.
        QTest::newRow("angle 60 doubles") << 0 << 60.0f << 0.0f << 0 << 20.0;
        QTest::newRow("angle 0 leaves") << 0 << 0.0f << 0.0f << 0 << 10.0;
        // The expected value starts from double(89.9f), the angle the function really receives. So
        // close to 90 degrees the cosine is about 0.00175, and a small difference in the angle
        // would shift the result of about 5730 noticeably.
        QTest::newRow("angle 89.9 accepted") << 0 << 89.9f << 0.0f << 0 << 10.0 / std::cos(double(89.9f) * kPi / 180);
        QTest::newRow("angle -1e-8 is 0") << 0 << -1e-8f << 0.0f << 0 << 10.0;
        QTest::newRow("angle -0.001 refused") << 0 << -0.001f << 0.0f << 3 << 10.0;
        QTest::newRow("angle 90 refused") << 0 << 90.0f << 0.0f << 3 << 10.0;
        QTest::newRow("factor 2") << 1 << 2.0f << 0.0f << 0 << 20.0;
        QTest::newRow("factor -1 refused") << 1 << -1.0f << 0.0f << 3 << 10.0;
        QTest::newRow("height 0 leaves") << 2 << 0.0f << 5.0f << 0 << 10.0;
        // Height over range is the sine: 3 / 5 = 0.6, so the cosine is sqrt(1 - 0.36) = 0.8 and
        // the result is 12.5.
        QTest::newRow("height 3 at range 5") << 2 << 3.0f << 5.0f << 0 << 10.0 / std::sqrt(1.0 - 0.36);
        // Equal height and range give sine 1 and cosine 0, which would be a division by zero; a
        // greater height would put a negative number under the root.
        QTest::newRow("height 2 at range 2 refused") << 2 << 2.0f << 2.0f << 3 << 10.0;
        QTest::newRow("height above range refused") << 2 << 3.0f << 2.0f << 3 << 10.0;
        QTest::newRow("height 16 refused") << 2 << 16.0f << 100.0f << 3 << 10.0;
        QTest::newRow("height -1 refused") << 2 << -1.0f << 100.0f << 3 << 10.0;
        // Height 0 alone is accepted, but at range 0 the quotient would be 0 / 0, so the range is
        // refused first.
        QTest::newRow("height at range 0 refused") << 2 << 0.0f << 0.0f << 3 << 10.0;
    }
    void corrections()
    {
        QFETCH(int, kind);
        QFETCH(float, parameter);
        QFETCH(float, range);
        QFETCH(int, code);
        QFETCH(double, expected);
        float v = 10.0f;
        // Each correction changes the speed in place through the pointer. Only the height kind
        // uses the range column.
        const int rc = kind == 0   ? correction_by_angle(parameter, &v)
                       : kind == 1 ? correction_by_factor(parameter, &v)
                                   : correction_by_height(parameter, range, &v);
        QCOMPARE(rc, code);
        // The tolerance is relative, since the expected values run from 10 to several thousand; it
        // relies on every expected value being positive.
        QVERIFY2(std::fabs(v - expected) <= 1e-5 * expected, qPrintable(QString::number(v, 'g', 9)));
    }

    void correctionSettings()
    {
        Fixture f;
        // A reference, so the checks below see what each setter call has just stored in the
        // context.
        correction_settings_t &s = f.ctx->corrections;
        QCOMPARE(s.mode1, uint16_t(0));
        QCOMPARE(s.factor2, 0.0f);
        // height 2 of 0 with mode 2 of 2 is accepted
        QCOMPARE(correction_set(f.ctx, 1, 2, 30.0f, 60.0f, 3.0f, 0.0f), 0);
        QCOMPARE(s.mode1, uint16_t(1));
        QCOMPARE(s.mode2, uint16_t(2));
        QCOMPARE(s.angle1, 30.0f);
        QCOMPARE(s.height1, 3.0f);
        QCOMPARE(s.height2, 0.0f);
        // Angle 2 of 60 degrees is turned into a factor when it is set: 1 / cos 60° = 2.
        QVERIFY(std::fabs(s.factor2 - 2.0f) < 1e-5f);
        // refusals change nothing
        const correction_settings_t before = s;
        // The setters refuse with code 1, where the correction functions themselves use 3 for a
        // bad value.
        QCOMPARE(correction_set(f.ctx, 3, 0, 0, 0, 0, 0), 1);
        QCOMPARE(correction_set(f.ctx, 0, 0, 90, 0, 0, 0), 1);
        // Only the last argument is bad here. Had the modes been stored before it was checked,
        // mode1 would have gone from 1 to 0 and the memcmp below would fail, so all arguments must
        // be checked before any is stored.
        QCOMPARE(correction_set(f.ctx, 0, 0, 0, 0, 0, 15.5f), 1);
        QCOMPARE(correction_set_mode2(f.ctx, 3), 1);
        QCOMPARE(correction_set_angle1(f.ctx, -1), 1);
        QCOMPARE(correction_set_angle2(f.ctx, 90), 1);
        QCOMPARE(correction_set_height1(f.ctx, 15.01f), 1);
        QCOMPARE(correction_set_height2(f.ctx, -0.5f), 1);
        QCOMPARE(std::memcmp(&before, &s, sizeof s), 0);
        // one at a time; angle 2 also sets the factor
        QCOMPARE(correction_set_mode1(f.ctx, 2), 0);
        QCOMPARE(correction_set_mode2(f.ctx, 0), 0);
        QCOMPARE(correction_set_angle1(f.ctx, 10), 0);
        QCOMPARE(correction_set_angle2(f.ctx, 45), 0);
        // 15 is the inclusive upper limit; 15.01 was refused above.
        QCOMPARE(correction_set_height1(f.ctx, 15), 0);
        QCOMPARE(correction_set_height2(f.ctx, 1), 0);
        QCOMPARE(s.mode1, uint16_t(2));
        QCOMPARE(s.mode2, uint16_t(0));
        QCOMPARE(s.angle1, 10.0f);
        QCOMPARE(s.height1, 15.0f);
        QCOMPARE(s.height2, 1.0f);
        // The factor follows the new angle 2: 1 / cos 45° is the square root of 2.
        QVERIFY(std::fabs(s.factor2 - float(std::sqrt(2.0))) < 1e-5f);
    }

    void badCalls_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        // The lambdas below capture nothing and can use these only because they are static. They
        // must also outlive this function, since badCalls runs the stored calls later. All rows
        // share the one context, so a successful row, such as the count of 30, leaves its change
        // for the rows after it.
        static Fixture fx;
        static detection_context_t *c = fx.ctx;
        static tp_target_list_t list[30], t;
        static const tp_target_list_t *lp;
        static uint32_t u;
        static float x;
        auto row = [](const char *name, BadCall call, int code) { QTest::newRow(name) << call << code; };
        row("filter set null", [] { return output_filter_set(nullptr, 1, 0, 0, 1, 1); }, 1);
        row("filter set output 0", [] { return output_filter_set(c, 0, 0, 0, 1, 1); }, 3);
        row("filter set output 4", [] { return output_filter_set(c, 4, 0, 0, 1, 1); }, 3);
        row("filter set kind 4", [] { return output_filter_set(c, 1, 4, 0, 1, 1); }, 3);
        // Kind 3 is accepted although kind 4 is refused, so the upper bound of the kind check lies
        // between them.
        row("filter set kind 3 stored", [] { return output_filter_set(c, 1, 3, 0, 1, 1); }, 0);
        row("set active null", [] { return output_filter_set_active(nullptr, 1, 1); }, 1);
        row("set active output 4", [] { return output_filter_set_active(c, 4, 1); }, 3);
        row("set count null", [] { return output_set_target_count(nullptr, 1, 1); }, 1);
        row("set count 31", [] { return output_set_target_count(c, 1, 31); }, 3);
        row("set count output 0", [] { return output_set_target_count(c, 0, 1); }, 3);
        // 30 is the largest count accepted; 31 is refused two rows above.
        row("set count 30", [] { return output_set_target_count(c, 1, 30); }, 0);
        row("get list null", [] { return output_get_target_list(nullptr, 1, &lp, &u); }, 1);
        row("get list null out", [] { return output_get_target_list(c, 1, nullptr, &u); }, 1);
        // The pointer is set to a real list first and the lambda returns -1 if it is still set
        // afterwards, so the expected 3 checks both the code and that the pointer was cleared.
        row("get list output 4", [] { lp = list; const int r = output_get_target_list(c, 4, &lp, &u); return lp ? -1 : r; }, 3);
        row("unfiltered null", [] { return detection_get_target_list(nullptr, &lp, &u); }, 1);
        row("unfiltered null count", [] { return detection_get_target_list(c, &lp, nullptr); }, 1);
        // The full filter reports a null argument as 9, while the velocity and range variants use
        // 1 for the same mistake.
        row("apply null list", [] { return output_filter_apply(nullptr, &c->outputs[0], 1); }, 9);
        row("apply null output", [] { return output_filter_apply(list, nullptr, 1); }, 9);
        row("apply velocity null", [] { return output_filter_apply_velocity(nullptr, &c->outputs[0], 1); }, 1);
        row("apply range null", [] { return output_filter_apply_range(list, nullptr, 1); }, 1);
        row("strongest null", [] { return output_get_strongest_target(nullptr, 1, &t); }, 1);
        row("strongest null out", [] { return output_get_strongest_target(c, 1, nullptr); }, 1);
        row("strongest output 4", [] { return output_get_strongest_target(c, 4, &t); }, 3);
        // One null among the four result pointers is enough to refuse the whole call.
        row("mean null", [] { return output_get_mean_target(c, 1, &x, &x, nullptr, &x); }, 1);
        row("mean output 0", [] { return output_get_mean_target(c, 0, &x, &x, &x, &x); }, 3);
        row("mean range null", [] { return output_get_mean_range(c, 1, nullptr); }, 1);
        row("mean velocity output 4", [] { return output_get_mean_velocity(c, 4, &x); }, 3);
        row("median range null", [] { return output_get_median_range_target(nullptr, 1, &t); }, 1);
        row("median velocity output 4", [] { return output_get_median_velocity_target(c, 4, &t); }, 3);
        row("nearest output 0", [] { return output_get_nearest_target(c, 0, &t); }, 3);
        row("farthest null out", [] { return output_get_farthest_target(c, 1, nullptr); }, 1);
        row("slowest output 4", [] { return output_get_slowest_target(c, 4, &t); }, 3);
        row("fastest null", [] { return output_get_fastest_target(nullptr, 1, &t); }, 1);
        row("angle null value", [] { return correction_by_angle(1, nullptr); }, 1);
        row("factor null value", [] { return correction_by_factor(1, nullptr); }, 1);
        row("height null value", [] { return correction_by_height(1, 5, nullptr); }, 1);
        // Every ordered comparison with NaN is false, so a check that only looks for values
        // outside the limits would let it through. The row holds the library to refusing it.
        row("height NaN range", [] { float v = 1; return correction_by_height(1, NAN, &v); }, 3);
        row("correction set null", [] { return correction_set(nullptr, 0, 0, 0, 0, 0, 0); }, 1);
        row("mode1 null", [] { return correction_set_mode1(nullptr, 0); }, 1);
        row("mode1 3", [] { return correction_set_mode1(c, 3); }, 1);
        row("angle1 NaN", [] { return correction_set_angle1(c, NAN); }, 1);
        row("height2 null", [] { return correction_set_height2(nullptr, 1); }, 1);
    }
    void badCalls()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        QCOMPARE(call(), expected);
    }
};

// No application object is created, as the tests call plain C functions and need no event loop.
QTEST_APPLESS_MAIN(tst_dsp_output)
#include "tst_dsp_output.moc"
