// The ICCCM and EWMH properties through which the window manager learns how a
// window wants to be framed, named, sized and identified.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/base/IconImage.h"
#include "ui/display/Backend.h"
#include "ui/x11/Connection.h"

namespace ui::x11 {

// WM_NAME and WM_ICON_NAME (ICCCM text) and _NET_WM_NAME, _NET_WM_ICON_NAME (UTF-8).
void SetCaptionProperties(Connection& connection, Window window, const std::string& utf8);

// WM_NORMAL_HINTS: a fixed client size unless `resizable`; `placed` tells the
// window manager to keep the position we gave (north-west gravity).
void SetSizeHints(Connection& connection, Window window, TSize client, bool resizable, bool placed);

// _MOTIF_WM_HINTS: move and close always; resize, minimise and maximise as the
// settings allows. The frame gets no window-menu icon, like a dialog frame.
void SetFrameFunctions(Connection& connection, Window window, const WindowSettings& settings);

void SetWindowType(Connection& connection, Window window, Atom type);

// _NET_WM_ICON for a window showing `icon`: the connection's program icon when
// it has one, else the deepest image of each size in `icon`; removed when null.
void SetIconProperty(Connection& connection, Window window, const std::vector<IconImage>* icon);
// The property's cardinals (width, height, ARGB pixels per image), smallest first.
std::vector<long> IconPropertyData(const std::vector<IconImage>& images);
// The cardinals of icon data written at build time as 32-bit little-endian
// words in the property's own layout; empty when an image's size does not
// match the words that follow it.
std::vector<long> IconPropertyData(std::span<const unsigned char> words);

// _NET_FRAME_EXTENTS as the frame's widths in Left, Top, Right, Bottom; zeros
// when the window manager has not set it.
TRect ReadFrameExtents(Connection& connection, Window window);

// _NET_WORKAREA of the first desktop: the screen less the panels and docks;
// nothing when the window manager does not say.
std::optional<TRect> ReadWorkArea(Connection& connection);

// _NET_STARTUP_ID: the start-up feedback that this window's mapping ends.
void SetStartupId(Connection& connection, Window window, const std::string& id);

// WM_CLASS, WM_CLIENT_MACHINE, _NET_WM_PID, WM_HINTS (takes input) and
// WM_PROTOCOLS (WM_DELETE_WINDOW, _NET_WM_PING).
void SetClientIdentity(Connection& connection, Window window);

}  // namespace ui::x11
