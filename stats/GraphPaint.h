#pragma once

#include "CellPalette.h"
#include "GraphGeometry.h"

class CTarvelDoc;
class CTarvelViewBase;
class DC;

// Draws the graph the record asks for (all modes, or the history of the
// current mode) on a surface of width x height pixels, with the view's
// fonts, background and axis picture, and applies the scroll decision: the
// record's m_bGraphScrolls, and the position and maximum given, are what
// the drawing leaves them. The window draws with the screen's caps, a page
// with its own. Only what can reach the surface is walked.
void PaintGraph(DC& dc, int width, int height, int cap, CTarvelDoc& doc, const CTarvelViewBase& view,
                const Palette& palette, int& scrollPos, int& scrollMax);
