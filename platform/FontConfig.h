#pragma once

#include <QString>

// What fontconfig says of the machine's fonts.

// The family fontconfig draws a name with, named with the foundry of its
// OpenType or TrueType faces where it has them ("Nimbus Mono PS [UKWN]"
// for "Courier"): Qt takes any face of a family, and where one comes both
// as Type 1 and as OpenType, the Type 1 face costs far more to load.
// Otherwise the name as it is.
QString SfntFamily(const QString& family);

// Changes whenever a font or a font setting may have: with Qt's version,
// the display's pixel ratio, and each font folder's and configuration
// file's time of change.
QString FontsFingerprint();
