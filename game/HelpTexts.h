#pragma once

#include <array>

// The four help topics, as eight blocks in their fixed order: heading 1,
// body 1, heading 2, body 2 and so on. Headings are drawn bold. Each is
// marked for translation and drawn through Tr.
inline constexpr int kHelpTopics = 4;
const std::array<const char*, 2 * kHelpTopics>& HelpBlocks();
