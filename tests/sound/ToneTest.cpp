/*
 * Checks the tones themselves: the frequency of each circle, and the length, pitch and loudness of
 * what MakeTone returns. Pitch is measured in two independent ways, by counting zero crossings and
 * by comparing the power at each of the game's frequencies. The test slots take their rows from
 * the _data slot of the same name, so column names and types must agree with the QFETCH lines.
 */
#include "TestRegistry.h"
#include "Tone.h"

#include <QTest>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

// The power of one frequency in the samples (Goertzel's filter).
double Power(const std::vector<qint16>& samples, double frequency)
{
    // The angle the frequency advances in one sample, in radians.
    const double w = 2.0 * std::numbers::pi * frequency / kSampleRate;
    double s1 = 0, s2 = 0;
    for (qint16 x : samples) {
        const double s0 = x + 2.0 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // The last two filter states give the squared magnitude without complex numbers. It is not
    // divided by the sample count, so only powers taken over the same samples can be compared.
    return s1 * s1 + s2 * s2 - 2.0 * std::cos(w) * s1 * s2;
}

constexpr int kFade = 240;  // 5 ms at 48 kHz

// The frequency from the rising zero crossings between the fades: whole
// periods between the first and the last, each crossing placed between its
// two samples.
double CrossingFrequency(const std::vector<qint16>& samples)
{
    std::vector<double> crossings;
    // Samples -30 at 100 and 90 at 101 put the crossing at 100 + 30 / 120 = 100.25.
    for (std::size_t k = kFade + 1; k + kFade < samples.size(); ++k)
        if (samples[k - 1] < 0 && samples[k] >= 0)
            crossings.push_back(double(k - 1) + double(-samples[k - 1]) / (samples[k] - samples[k - 1]));
    // A single crossing spans no period; the 0 then fails the caller's comparison.
    if (crossings.size() < 2)
        return 0;
    // N crossings enclose N - 1 periods: 11 of them over 1000 samples give 10 x 48000 / 1000 = 480
    // Hz.
    return (crossings.size() - 1) * double(kSampleRate) / (crossings.back() - crossings.front());
}

}  // namespace

class ToneTest : public QObject {
    Q_OBJECT

private slots:
    void eachCircleHasItsWholeTone_data()
    {
        QTest::addColumn<int>("circle");
        QTest::addColumn<double>("hz");
        // 220 x 2^((i - 1) / 6) for circle i.
        QTest::newRow("circle 1") << 0 << 220.0;
        // Circles are passed counting from 0, so circle 2 is index 1: 220 x 2^(1/6) = 246.94.
        QTest::newRow("circle 2") << 1 << 246.94;
        QTest::newRow("circle 7") << 6 << 440.0;
        QTest::newRow("circle 13") << 12 << 880.0;
        QTest::newRow("circle 27") << 26 << 4434.92;
    }

    void eachCircleHasItsWholeTone()
    {
        QFETCH(int, circle);
        QFETCH(double, hz);
        QVERIFY2(std::abs(CircleFrequency(circle) - hz) < 0.01, qPrintable(QString::number(CircleFrequency(circle))));
    }

    void aToneSoundsItsFrequencyForItsLength_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("samples");
        // 48 samples a millisecond: 150 x 48 = 7200.
        QTest::newRow("circle 1 pressed") << 220.0 << 150 << 7200;
        QTest::newRow("circle 7 pressed") << 440.0 << 150 << 7200;
        QTest::newRow("circle 27 pressed") << 4434.92 << 150 << 7200;
        QTest::newRow("circle 7 shown at 0.3 s") << 440.0 << 240 << 11520;
        QTest::newRow("the wrong press") << 110.0 << 500 << 24000;
    }

    void aToneSoundsItsFrequencyForItsLength()
    {
        QFETCH(double, hz);
        QFETCH(int, ms);
        QFETCH(int, samples);
        const std::vector<qint16> tone = MakeTone(hz, ms);
        QCOMPARE(int(tone.size()), samples);
        const double measured = CrossingFrequency(tone);
        // Neighbouring circles are about 12% apart, so 0.2% cannot mistake one for the next.
        QVERIFY2(std::abs(measured - hz) < hz * 0.002, qPrintable(QString::number(measured)));
        // Of all the game's tones, the one asked for is the strongest.
        double strongest = kWrongToneHz;
        // The search starts from the wrong press's tone, which is no circle's, so that it competes
        // with the 27 others.
        for (int circle = 0; circle < 27; ++circle)
            if (Power(tone, CircleFrequency(circle)) > Power(tone, strongest))
                strongest = CircleFrequency(circle);
        QVERIFY2(std::abs(strongest - hz) < 0.01, qPrintable(QString::number(strongest)));
    }

    void theToneFadesInAndOutOverFiveMilliseconds_data()
    {
        QTest::addColumn<double>("hz");
        QTest::addColumn<int>("ms");
        QTest::newRow("circle 1") << 220.0 << 150;
        QTest::newRow("circle 27") << 4434.92 << 150;
        QTest::newRow("the wrong press") << 110.0 << 500;
    }

    void theToneFadesInAndOutOverFiveMilliseconds()
    {
        QFETCH(double, hz);
        QFETCH(int, ms);
        const std::vector<qint16> tone = MakeTone(hz, ms);
        const int n = int(tone.size());
        const int fade = kFade;
        QCOMPARE(tone.front(), qint16(0));
        QCOMPARE(tone.back(), qint16(0));
        // Under a straight ramp from silence to the full 16000 and back.
        for (int k = 0; k < fade; ++k) {
            // Halfway in, at k = 120, the bound is 8000 + 1; the 1 allows for rounding.
            const double ramp = 16000.0 * k / fade + 1;
            QVERIFY2(std::abs(tone[k]) <= ramp, qPrintable(QStringLiteral("in at %1").arg(k)));
            QVERIFY2(std::abs(tone[n - 1 - k]) <= ramp, qPrintable(QStringLiteral("out at %1").arg(k)));
        }
        // Between the fades the tone is at its full amplitude.
        int loudest = 0;
        for (int k = fade; k < n - fade; ++k)
            loudest = std::max(loudest, std::abs(int(tone[k])));
        // The samples need not fall exactly on a crest, so 99% of 16000 is enough.
        QVERIFY2(loudest >= 15840 && loudest <= 16000, qPrintable(QString::number(loudest)));
        int firstMs = 0;
        for (int k = 0; k < 48; ++k)
            firstMs = std::max(firstMs, std::abs(int(tone[k])));
        // The first 48 samples are 1 ms, a fifth of the fade, where the ramp has reached at most
        // 16000 / 5 = 3200.
        QVERIFY2(firstMs <= 3200, qPrintable(QString::number(firstMs)));
    }

    void aShownToneLastsFourFifthsOfThePauseUpToASecond_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("ms");
        QTest::newRow("0.3 s") << 300 << 240;
        QTest::newRow("20 ms") << 20 << 16;
        // Four fifths of 1249 is 999.2, given as whole milliseconds. From 1250 on the limit of
        // 1000 holds: 2000 would otherwise give 1600.
        QTest::newRow("1.249 s") << 1249 << 999;
        QTest::newRow("1.25 s") << 1250 << 1000;
        QTest::newRow("2 s") << 2000 << 1000;
    }

    void aShownToneLastsFourFifthsOfThePauseUpToASecond()
    {
        QFETCH(int, interval);
        QFETCH(int, ms);
        QCOMPARE(ShowingToneMs(interval), ms);
    }
};

TARVEL_REGISTER_TEST(ToneTest);
#include "ToneTest.moc"
