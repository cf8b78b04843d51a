#pragma once

struct LockKeys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lock keys as the window system reports them: on X11 through XKB;
// elsewhere all read as off.
LockKeys ReadLockKeys();
