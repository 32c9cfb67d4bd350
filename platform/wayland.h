// SPDX-License-Identifier: MIT
#pragma once
// What the program settles with Qt's Wayland support before and after the
// application object exists. Both leave alone whatever the user has set in
// the environment.

namespace plat {

// Before the application object, where Qt may take Wayland: asks the display
// what it offers. Without a seat (a headless compositor, say) Qt 6.4's own
// input method reaches for the seat's text input and crashes as soon as a
// line edit has the focus (seen with 6.4; not tried on later releases); the
// plain compose input method is chosen instead, as Qt does where the
// compositor offers no text input.
void PrepareForWayland();

// After the application object: the program draws with the raster engine
// alone, yet on Wayland the first window loads the GL driver (tens of MiB
// and a good part of start-up). Where the compositor decorates windows
// itself, EGL is left without a vendor and the driver is not loaded. Qt 6.4
// draws a window's own decorations only with a working EGL display, so there
// the driver stays elsewhere (weston, GNOME); Qt 6.5 and later draw them
// without it, and the driver is left unloaded everywhere. Nothing happens on
// X11.
void KeepGlDriverUnloaded();

}  // namespace plat
