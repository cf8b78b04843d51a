#pragma once

#include <span>

class CmdUI;
class CMainFrame;
class CTarvelApp;
class CTarvelDoc;
class CTarvelView;

// The objects commands are routed to.
struct CommandTargets {
    CTarvelApp& app;
    CMainFrame& frame;
    CTarvelDoc& doc;
    CTarvelView& view;
};

inline constexpr int kNoPicture = -1;

// One command: its number and name, its menu text (mnemonic and shortcut
// text included), its status-bar prompt and tooltip (empty for none; the
// three are marked for translation and shown through Tr), the
// accelerator key, its toolbar picture, and its handlers.
struct Command {
    int id;
    const char* name;
    const char* menuText = "";
    const char* prompt = "";
    const char* tooltip = "";
    const char* shortcut = "";
    int picture = kNoPicture;
    void (*handler)(CommandTargets&);
    void (*update)(CommandTargets&, CmdUI*) = nullptr;  // null: no check mark
};

std::span<const Command> CommandTable();
const Command* FindCommand(int id);

// Menu 128: each popup's title (shown through Tr) and its items; 0 is a
// separator.
struct MenuPopup {
    const char* title;
    std::span<const int> items;
};
std::span<const MenuPopup> MainMenu();

// Toolbar 128, left to right; 0 is a separator.
std::span<const int> ToolbarButtons();
