// Paints both statistics graphs of whatever record the player-file reader
// accepts, into a small picture, with a window size, a scroll state and
// graph options taken from the input. No paint may take longer than 50 ms.
//
// Input: width (2 bytes), height (2), scroll position (4), scroll maximum
// (4), options (1), scroll code (1), thumb (4), then the player file.
#include "CellPalette.h"
#include "DC.h"
#include "GraphPaint.h"
#include "GraphScroll.h"
#include "PlayerFile.h"
#include "TarvelDoc.h"
#include "StandInGraphView.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

constexpr std::size_t kHeader = 18;
constexpr double kBudgetMs = 50;

template <typename T>
T Take(const std::uint8_t* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// Processor time, so that a busy machine does not count against the paint.
double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

StandInGraphView* View()
{
    static std::unique_ptr<StandInGraphView> view;
    if (!view)
        view = std::make_unique<StandInGraphView>();
    return view.get();
}

void Paint(QImage& picture, CTarvelDoc& doc, int& pos, int& max)
{
    const double start = CpuMs();
    {
        DC dc(picture);
        PaintGraph(dc, picture.width(), picture.height(), kScreenCap, doc, *View(), CellPalette(), pos, max);
    }
    if (CpuMs() - start > kBudgetMs)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Fonts are found once, before any paint is timed.
    CTarvelDoc doc;
    doc.OnNewDocument();
    QImage picture(100, 100, QImage::Format_RGB32);
    int pos = 0, max = 0;
    DC dc(picture);
    PaintGraph(dc, 100, 100, kScreenCap, doc, *View(), CellPalette(), pos, max);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeader)
        return 0;
    const int width = 1 + Take<std::uint16_t>(data) % 480;
    const int height = 1 + Take<std::uint16_t>(data + 2) % 360;
    int pos = Take<std::int32_t>(data + 4);
    int max = Take<std::int32_t>(data + 8);
    const std::uint8_t options = data[12];
    const int code = data[13];
    const unsigned thumb = Take<std::uint32_t>(data + 14);

    CTarvelDoc doc;
    if (!doc.Serialize(std::span(data + kHeader, size - kHeader)))
        return 0;
    doc.m_bGridLines = (options & 1) != 0;
    doc.m_bGraphScrolls = (options & 2) != 0;
    // A record made otherwise than by the reader may hold any number here.
    if (options & 4)
        doc.m_nGamesPerColor = -(options >> 3);

    QImage picture(width, height, QImage::Format_RGB32);
    for (bool current : {false, true}) {
        doc.m_bCurrentMode = current;
        Paint(picture, doc, pos, max);
        pos = ScrolledPosition(code, thumb, pos, max);
        if (ThumbPosition(pos, max) < 0 || ThumbPosition(pos, max) > 100)
            std::abort();
        Paint(picture, doc, pos, max);
    }
    return 0;
}
