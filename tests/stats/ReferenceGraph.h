/*
 * Paints the statistics graph into an image and sets the scroll state that goes with it. One
 * branch draws 26 modes as columns of coloured score cells, the other plots a single mode's games
 * as joined red points. Both work out their step and total width first, have decide() settle the
 * scrolling, and only then derive X0, from which the later drawing is placed. The title, the score
 * axis and its ticks are common to both and come last, over the cells.
 */
#pragma once

#include "DC.h"
#include "TarvelDoc.h"
#include "TarvelViewBase.h"

#include <QImage>

// The graph drawn the plain way, every step in its order over everything
// there is: every cell of every score row, every game, every tick. Only for
// records small enough to walk whole; the program's painting must give the
// same pixels.
inline void PaintReferenceGraph(QImage& image, CTarvelDoc& doc, const CTarvelViewBase& view, int& scrollPos,
                                int& scrollMax)
{
    const QColor white(255, 255, 255), green(0, 128, 0), label(0, 0, 150), red(200, 0, 0);
    const unsigned hex[] = {0x000000, 0x0E12A9, 0x4A4FEC, 0x788BF8, 0x0C5BAB, 0x1176DB, 0x499EF3, 0x78C5F8,
                            0x07A9B1, 0x0FCAD9, 0x46E6EE, 0x7AF3ED, 0x0B6F0D, 0x128D2E, 0x1DCB25, 0x55E651,
                            0xA81A27, 0xE04951, 0xE6737E, 0x600F57, 0x8B1480, 0xBA1FBE, 0xD276E7};
    // The table keeps red in the low byte and blue in the high one, so 0x0000FF would be pure red.
    const auto palette = [&hex](int k) {
        return QColor(int(hex[k] & 0xFF), int((hex[k] >> 8) & 0xFF), int(hex[k] >> 16));
    };
    const int W = image.width(), H = image.height();
    DC dc(image);
    dc.FillSolidRect(Rect{0, 0, W, H}, white);
    dc.SetBkColor(white);
    dc.SetPen(1, Qt::black);

    const int PW = W - 109, PH = H - 154, YB = H - 109;
    // M divides PH below, so a best score of 0 counts as 1.
    int M = doc.MaxScore();
    if (M == 0)
        M = 1;
    // Row height in whole pixels, held between 1 and 30: an H of 299 gives a PH of 145, so a best
    // score of 20 gets 7 and one of 1 gets 30.
    int CH = PH / M;
    if (CH < 1)
        CH = 1;
    if (CH > 30)
        CH = 30;
    const bool all = !doc.m_bCurrentMode;
    // Cells take a row for every score from 0 to M, hence M + 1; points lie on the score lines,
    // which span M steps.
    const int YE = all ? (M + 1) * CH : M * CH;
    int XE = 0;
    bool wide = false;
    // Needs XE and wide already set. A graph that fits resets scrollPos but leaves scrollMax as it
    // was. A W of 150 in all modes gives an XE of 78 and a scrollMax of 37.
    const auto decide = [&] {
        if (wide) {
            doc.m_bGraphScrolls = true;
            scrollMax = XE + 109 - W;
        } else {
            doc.m_bGraphScrolls = false;
            scrollPos = 0;
        }
    };

    int X0 = 0;
    if (all) {
        int CW;
        // 27 columns of 3 pixels need 81; below that the width stays 3 and the graph scrolls. A W
        // of 1000 gives 891 / 27 = 33, cut to 30.
        if (PW < 81) {
            CW = 3;
            wide = true;
        } else {
            CW = std::min(PW / 27, 30);
        }
        XE = 26 * CW;
        decide();
        X0 = 79 - scrollPos;
        dc.MoveTo(X0, YB);
        dc.LineTo(X0 + XE, YB);
        dc.SetFont(view.m_fontBody);
        dc.SetTextColor(green);
        dc.TextOut(!wide && XE > 190 ? X0 + (XE - 190) / 2 : X0 + 40, H - 75,
                   QStringLiteral("number of circles in game"));
        dc.SetFont(view.m_fontSmall);
        dc.SetTextColor(label);
        // A is the width passed since the last label, q the width a label needs, r its shift left
        // of the column's middle. At a CW of 3 the labels come at 2, 8, 16 and 24 circles.
        int q = 16, r = 4, A = 0;
        const int gpc = std::max(doc.m_nGamesPerColor, 1);
        for (int i = 0; i <= 25; ++i) {
            if (i == 8) {
                q = 23;
                r = 8;
            }
            if (i == 0 || A > q) {
                dc.SetBkColor(white);
                dc.TextOut(X0 + i * CW + CW / 2 - r, YB + 13, QString::number(i + 2));
                A = 0;
            }
            A += CW;
            for (int s = 0; s <= M; ++s) {
                int c = 0;
                for (int v : doc.Scores(i))
                    c += v == s ? 1 : 0;
                QColor colour = white;
                if (c != 0) {
                    // With a gpc of 5, 1 to 9 games give entry 1, 10 games entry 2, and 115 or
                    // more entry 0.
                    const int k = c / gpc;
                    colour = k == 0 ? palette(1) : k <= 22 ? palette(k) : palette(0);
                }
                // The fill covers the pixel column where the next line goes, so that line has to
                // be drawn after it: in the next turn or, for the last column, after the loop.
                const int left = X0 + i * CW + 1, top = YB - (s + 1) * CH;
                dc.FillSolidRect(Rect{left, top, left + CW, top + CH}, colour);
            }
            dc.MoveTo(X0 + i * CW, doc.m_bGridLines ? YB - YE : YB);
            dc.LineTo(X0 + i * CW, YB + 6);
        }
        dc.MoveTo(X0 + 26 * CW, doc.m_bGridLines ? YB - YE : YB);
        dc.LineTo(X0 + 26 * CW, YB + 6);
    } else {
        const History& h = doc.Scores(doc.m_nCircles - 2);
        const int N = doc.GamesInMode();
        int SP = 0;
        // At a PW of 891, 300 games would need 900 and scroll, with an XE of 897; 100 games fit at
        // 8 pixels each.
        if (N > 0 && PW < 3 * N) {  // an empty history fits
            SP = 3;
            wide = true;
        } else if (N > 0) {
            SP = std::min(PW / N, 30);
        }
        // One game or none gives 0 here; 30 leaves an axis to draw.
        XE = (N - 1) * SP;
        if (XE == 0)
            XE = 30;
        decide();
        X0 = 79 - scrollPos;
        dc.MoveTo(X0, YB);
        dc.LineTo(X0 + XE, YB);
        dc.SetFont(view.m_fontBody);
        dc.SetTextColor(green);
        dc.TextOut(!wide && XE > 40 ? X0 + (XE - 40) / 2 : X0 + 40, H - 75, QStringLiteral("game"));
        dc.SetFont(view.m_fontSmall);
        dc.SetTextColor(label);
        int r = 4, q = 16, A = 0, px = 0, py = 0;
        for (int i = 0; i < N; ++i) {
            const int x = X0 + i * SP;
            dc.MoveTo(x, doc.m_bGridLines ? YB - YE : YB);
            dc.LineTo(x, i == 0 || (i + 1) % 5 == 0 ? YB + 8 : YB + 3);
            if (i == 10)
                r = 8;
            if (i == 100) {
                r = 12;
                q = 23;
            }
            // The shift r counts towards the gap too: at an SP of 3, games 1, 8 and 17 are
            // labelled.
            if (i == 0 || A > q + r) {
                dc.TextOut(x - r, YB + 13, QString::number(i + 1));
                A = 0;
            }
            A += SP;
            const int y = YB - h[i] * CH;
            dc.SetPen(2, red);
            const QColor old = dc.SetBrush(red);
            dc.Ellipse(Rect{x - 2, y - 2, x + 2, y + 2});
            if (i > 0) {
                dc.MoveTo(px, py);
                dc.LineTo(x, y);
            }
            // The next game's tick and the score axis need the thin black pen again.
            dc.SetPen(1, Qt::black);
            dc.SetBrush(old);
            px = x;
            py = y;
        }
    }

    dc.SetFont(view.m_fontHeading);
    dc.SetTextColor(Qt::black);
    dc.SetBkColor(white);
    dc.TextOut(!wide && XE > 120 ? X0 + (XE - 120) / 2 : X0 + 90, 15,
               all ? QStringLiteral("N-Circle Games") : QStringLiteral("%1-Circle Game").arg(doc.m_nCircles));
    dc.MoveTo(X0, YB);
    dc.LineTo(X0, YB - YE - 1);
    // The picture scrolls with the graph. Above a YE of 125 it is centred on the axis: 225 leaves
    // 50 rows above and below.
    dc.BitBlt(15 - scrollPos, YE <= 125 ? YB - 140 : YB - (YE - 125) / 2 - 125, 40, 125, view.m_bmpAxisLabel,
              white);
    dc.SetFont(view.m_fontSmall);
    dc.SetTextColor(label);
    int B = 0;
    for (int s = 0; s <= M; ++s) {
        // With all modes the tick marks the top edge of a score's cell, otherwise the height of
        // its points.
        const int y = all ? YB - (s + 1) * CH : YB - s * CH;
        dc.MoveTo(s % 5 == 0 ? X0 - 8 : X0 - 3, y);
        dc.LineTo(doc.m_bGridLines ? X0 + XE : X0, y);
        if (s == 0 || B > 16) {
            dc.TextOut(s < 10 ? X0 - 24 : X0 - 31, all ? YB - 21 - s * CH : YB - 6 - s * CH, QString::number(s));
            B = 0;
        }
        B += CH;
    }
}
