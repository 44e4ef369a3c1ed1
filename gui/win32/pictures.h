#pragma once

// The program's pictures (described in view/pictures.h) painted with GDI,
// and the program's icon made from them at run time.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "view/pictures.h"

namespace kestrix::win32gui {

// Paints `picture` into `dc`, `scale` times its size, as GDI draws it:
// paths with curves, geometric pens, gradient fills, text in the first of
// its families Windows has.
void paintPicture(HDC dc, const view::Picture& picture, double scale = 1);

// The picture `make` gives for a size, as premultiplied 0xAARRGGBB pixels of
// `width` x `height`, top row first. Drawn at a few times the size and
// averaged down, so that its edges and text are smooth; transparent where
// nothing is drawn.
std::vector<std::uint32_t> renderPicture(
    const std::function<view::Picture(int width, int height)>& make, int width, int height);

// Paints the client area of a picture window: what lies beneath it (its
// parent's face and its siblings below it), then the picture `name` over
// it, through a memory DC so that nothing flickers.
void paintPictureWindow(HWND window, HDC dc, const std::string& name);

// Paints the client area of a window that has no face of its own (a flat
// button without a caption over a picture): what lies beneath it, then
// `over` on top, through a memory DC.
void paintSeeThrough(HWND window, HDC dc,
                     const std::function<void(HDC canvas, int width, int height)>& over);

// The first of `families` this system has, else Arial.
std::wstring installedFamily(HDC dc, const std::vector<std::string>& families);

// A new icon of the program's picture at `size` x `size` (32-bit with alpha).
HICON makeProgramIcon(int size);

// The program's icon at the system's small or large icon size, made once
// and kept for the life of the process.
HICON programIcon(bool smallSize);

}  // namespace kestrix::win32gui
