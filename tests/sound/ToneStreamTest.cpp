/*
 * Checks what a ToneStream gives out when a tone is cut short, released or left to run out. Each
 * test plays tones from MakeTone into a fresh stream and draws the samples with Take. Where a tone
 * is interrupted, the samples from before and after are joined, so that a click at the seam shows
 * as too large a step.
 */
#include "TestRegistry.h"
#include "Tone.h"
#include "ToneStream.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kFade = 240;  // 5 ms at 48 kHz

// The largest step a tone of the frequency takes: its sine at full
// amplitude and a fade's ramp at once, and a sample's rounding.
double SteepestStep(double hz)
{
    // A sine changes by at most 2 pi hz / kSampleRate of its amplitude per sample, and the ramp
    // adds 1 / kFade. At 440 Hz and 48 kHz that is about 0.058 + 0.004.
    return kToneAmplitude * (2.0 * std::numbers::pi * hz / kSampleRate + 1.0 / kFade) + 2;
}

int LargestStep(const std::vector<qint16>& samples)
{
    int largest = 0;
    for (std::size_t k = 1; k < samples.size(); ++k)
        largest = std::max(largest, std::abs(samples[k] - samples[k - 1]));
    return largest;
}

}  // namespace

class ToneStreamTest : public QObject {
    Q_OBJECT

private slots:
    void aToneCutShortFadesOutAndTheNextFollows_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("fade");
        const int length = kSampleRate * kPressToneMs / 1000;
        QTest::newRow("in its middle") << 3000 << kFade;
        QTest::newRow("as its fade-in ends") << kFade + 1 << kFade;
        // 144 samples are 3 ms, less than a whole fade, so the fade must fit into what is left of
        // the tone.
        QTest::newRow("3 ms before its end") << length - 144 << 144;
        QTest::newRow("after its last sample") << length << 0;
    }

    void aToneCutShortFadesOutAndTheNextFollows()
    {
        QFETCH(int, written);
        QFETCH(int, fade);
        const std::vector<qint16> first = MakeTone(440.0, kPressToneMs);
        const std::vector<qint16> next = MakeTone(246.94, kPressToneMs);
        ToneStream stream;
        stream.Play(first);
        std::vector<qint16> heard = stream.Take(std::size_t(written));
        stream.Play(next);
        const std::vector<qint16> rest = stream.Take(100000);
        QVERIFY(stream.Empty());
        QCOMPARE(heard, std::vector<qint16>(first.begin(), first.begin() + written));
        QCOMPARE(int(rest.size()), fade + int(next.size()));
        // A straight ramp from where the tone stood down to silence.
        for (int k = 0; k < fade; ++k) {
            // The tone goes on under the ramp: its own next samples are scaled, with a fade of 240
            // from 240/240 for the first to 1/240 for the last.
            const double want = first[std::size_t(written + k)] * double(fade - k) / fade;
            QVERIFY2(std::abs(rest[std::size_t(k)] - want) <= 1, qPrintable(QStringLiteral("fade at %1").arg(k)));
        }
        // Without a fade the index would be -1 and the division by zero.
        if (fade > 0)
            QVERIFY(std::abs(rest[std::size_t(fade - 1)]) <= kToneAmplitude / fade + 1);
        QCOMPARE(std::vector<qint16>(rest.begin() + fade, rest.end()), next);
        heard.insert(heard.end(), rest.begin(), rest.end());
        // The first tone's bound serves for both, as the next one is lower and so less steep.
        QVERIFY2(LargestStep(heard) <= SteepestStep(440.0), qPrintable(QString::number(LargestStep(heard))));
    }

    void aReleasedToneFadesOutAndNothingFollows()
    {
        const std::vector<qint16> tone = MakeTone(4434.92, 1000);
        ToneStream stream;
        stream.Play(tone);
        std::vector<qint16> heard = stream.Take(20000);
        stream.Release();
        const std::vector<qint16> rest = stream.Take(100000);
        QCOMPARE(int(rest.size()), kFade);
        QVERIFY(stream.Empty());
        heard.insert(heard.end(), rest.begin(), rest.end());
        heard.push_back(0);  // the silence after it
        QVERIFY2(LargestStep(heard) <= SteepestStep(4434.92), qPrintable(QString::number(LargestStep(heard))));
    }

    void aStreamGivesAtMostWhatItHas()
    {
        const std::vector<qint16> tone = MakeTone(220.0, 40);
        ToneStream stream;
        QVERIFY(stream.Empty());
        // Releasing an empty stream must not queue a fade.
        stream.Release();
        QVERIFY(stream.Take(10).empty());
        stream.Play(tone);
        QVERIFY(!stream.Empty());
        QCOMPARE(stream.Take(100000), tone);
        QVERIFY(stream.Empty());
        QVERIFY(stream.Take(10).empty());
    }
};

TARVEL_REGISTER_TEST(ToneStreamTest);
#include "ToneStreamTest.moc"
