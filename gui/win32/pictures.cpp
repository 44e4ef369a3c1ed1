/*
 * Draws pictures, given as lists of shapes, texts and rules, with GDI, and turns them into pixels,
 * window contents and icons. paintPicture plays a list straight onto a DC; renderPicture runs it
 * twice on off-screen canvases to recover the transparency that GDI drawing does not record. The
 * resulting pixels are 32-bit with alpha on top and colours premultiplied, rows from the top.
 * Picture windows blend them over a copy of what lies beneath, and icons are made from them after
 * the premultiplication is undone. Font lookups and the two program icons are kept for the life of
 * the process.
 */
#include "gui/win32/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <type_traits>

namespace kestrix::win32gui {

namespace {

// Rounds to the nearest pixel, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int px(double v) {
  return static_cast<int>(std::lround(v));
}

POINT at(const view::Point& p, double k) {
  return {px(p.x * k), px(p.y * k)};
}

COLORREF rgb(const view::Colour& c) {
  return RGB(c.red, c.green, c.blue);
}

std::wstring wideText(const std::string& text) {
  if (text.empty()) return {};
  // The first call only measures. As the byte count is passed explicitly, no terminator is
  // counted, and a failed conversion gives length 0 and so an empty string.
  const int length =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(std::max(0, length)), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length);
  return out;
}

// A 32-bit top-down DIB selected into a memory DC of its own.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts row 0 at the top, so pixel (x, y) is found at y * width + x. At 32
    // bits a pixel the rows need no padding, which lets size() count pixels and whole images be
    // copied in one go.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = ::CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = ::CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bits_ = static_cast<std::uint32_t*>(bits);
    if (bitmap_ != nullptr) old_ = ::SelectObject(dc_, bitmap_);
  }
  ~Canvas() {
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back in
    // first.
    if (bitmap_ != nullptr) {
      ::SelectObject(dc_, old_);
      ::DeleteObject(bitmap_);
    }
    ::DeleteDC(dc_);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool ok() const { return bitmap_ != nullptr && bits_ != nullptr; }
  HDC dc() const { return dc_; }
  HBITMAP bitmap() const { return bitmap_; }
  std::uint32_t* bits() const { return bits_; }
  std::size_t size() const {
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  }

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// Tells whether a geometry has an inside to fill. A path counts only when its last step is Close,
// so an open line or an empty path is left to the pen; the other geometries count as closed.
bool closed(const view::Geometry& geometry) {
  const auto* path = std::get_if<view::Path>(&geometry);
  return path == nullptr ||
         (!path->elements.empty() && path->elements.back().step == view::Path::Step::Close);
}

// The geometry, `k` times its size, as the DC's current path.
void trace(HDC dc, const view::Geometry& geometry, double k) {
  ::BeginPath(dc);
  // A Dot matches none of the branches and would leave an empty path; fill and stroke deal with it
  // before they trace.
  std::visit(
      [dc, k](const auto& g) {
        using G = std::decay_t<decltype(g)>;
        if constexpr (std::is_same_v<G, view::Path>) {
          for (const auto& element : g.elements) {
            const auto& p = element.points;
            switch (element.step) {
              case view::Path::Step::Move:
                ::MoveToEx(dc, px(p[0].x * k), px(p[0].y * k), nullptr);
                break;
              case view::Path::Step::Line:
                ::LineTo(dc, px(p[0].x * k), px(p[0].y * k));
                break;
              case view::Path::Step::Cubic: {
                // The curve starts at the current position, so three points suffice: two control
                // points and the end.
                const POINT curve[3] = {at(p[0], k), at(p[1], k), at(p[2], k)};
                ::PolyBezierTo(dc, curve, 3);
                break;
              }
              case view::Path::Step::Close:
                ::CloseFigure(dc);
                break;
            }
          }
        } else if constexpr (std::is_same_v<G, view::Ellipse>) {
          const auto& b = g.bounds;
          ::Ellipse(dc, px(b.left * k), px(b.top * k), px((b.left + b.width) * k),
                    px((b.top + b.height) * k));
        } else if constexpr (std::is_same_v<G, view::RoundedBox>) {
          // RoundRect takes the full width and height of the corner ellipse, hence twice the
          // radius: a radius of 3 at k = 4 gives 24.
          const auto& b = g.bounds;
          ::RoundRect(dc, px(b.left * k), px(b.top * k), px((b.left + b.width) * k),
                      px((b.top + b.height) * k), px(2 * g.radius * k), px(2 * g.radius * k));
        }
      },
      geometry);
  ::EndPath(dc);
}

void fillBox(HDC dc, const RECT& box, COLORREF colour) {
  HBRUSH brush = ::CreateSolidBrush(colour);
  ::FillRect(dc, &box, brush);
  ::DeleteObject(brush);
}

void fill(HDC dc, const view::Geometry& geometry, const view::Fill& how, double k) {
  if (!closed(geometry) || std::holds_alternative<view::Dot>(geometry)) return;
  if (const auto* colour = std::get_if<view::Colour>(&how)) {
    // FillPath uses the path up, which is why stroke traces the same geometry again for the
    // outline.
    trace(dc, geometry, k);
    HBRUSH brush = ::CreateSolidBrush(rgb(*colour));
    HGDIOBJ old = ::SelectObject(dc, brush);
    ::FillPath(dc);
    ::SelectObject(dc, old);
    ::DeleteObject(brush);
  } else if (const auto* gradient = std::get_if<view::VerticalGradient>(&how)) {
    // The shape becomes a clip region for the gradient; restoring the DC at the end lifts it
    // again, or later ops would be cut to this shape.
    const int saved = ::SaveDC(dc);
    trace(dc, geometry, k);
    ::SelectClipPath(dc, RGN_AND);
    RECT box{};
    ::GetClipBox(dc, &box);
    const int from = px(gradient->from * k);
    // Keeps the gradient at least one pixel high, even when both ends round to the same row.
    const int to = std::max(from + 1, px(gradient->to * k));
    // Beyond its ends the gradient keeps their colours.
    if (box.top < from) fillBox(dc, {box.left, box.top, box.right, from}, rgb(gradient->top));
    if (box.bottom > to) fillBox(dc, {box.left, to, box.right, box.bottom}, rgb(gradient->bottom));
    // Gradient vertices take 16-bit channels, so each 8-bit value moves to the high byte: 255
    // becomes 0xFF00.
    const auto vertex = [](LONG x, LONG y, const view::Colour& c) {
      return TRIVERTEX{x,
                       y,
                       static_cast<COLOR16>(c.red << 8),
                       static_cast<COLOR16>(c.green << 8),
                       static_cast<COLOR16>(c.blue << 8),
                       0};
    };
    TRIVERTEX corners[2] = {vertex(box.left, from, gradient->top),
                            vertex(box.right, to, gradient->bottom)};
    // The indices of the upper left and lower right vertices in `corners`.
    GRADIENT_RECT rect{0, 1};
    ::GdiGradientFill(dc, corners, 2, &rect, 1, GRADIENT_FILL_RECT_V);
    ::RestoreDC(dc, saved);
  }
}

void stroke(HDC dc, const view::Geometry& geometry, const view::Pen& pen, double k) {
  // A pen never gets thinner than one pixel, however small the scale.
  const int width = std::max(1, px(pen.width * k));
  const bool round = pen.cap == view::Cap::Round;
  if (const auto* dot = std::get_if<view::Dot>(&geometry)) {
    // The dot is a box of the pen's width centred on its point: width 4 around x = 10 runs from 8
    // to 12.
    const double half = width / 2.0;
    const RECT box{px(dot->at.x * k - half), px(dot->at.y * k - half), px(dot->at.x * k + half),
                   px(dot->at.y * k + half)};
    if (!round) {
      fillBox(dc, box, rgb(pen.colour));
      return;
    }
    HBRUSH brush = ::CreateSolidBrush(rgb(pen.colour));
    HGDIOBJ oldBrush = ::SelectObject(dc, brush);
    HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
    ::Ellipse(dc, box.left, box.top, box.right + 1, box.bottom + 1);  // right, bottom excluded
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(brush);
    return;
  }
  LOGBRUSH brush{BS_SOLID, rgb(pen.colour), 0};
  // End caps and joins take effect on geometric pens, and StrokePath draws the traced path with
  // whichever pen is selected.
  HPEN made = ::ExtCreatePen(
      PS_GEOMETRIC | PS_SOLID | PS_JOIN_BEVEL | (round ? PS_ENDCAP_ROUND : PS_ENDCAP_SQUARE),
      static_cast<DWORD>(width), &brush, 0, nullptr);
  trace(dc, geometry, k);
  HGDIOBJ old = ::SelectObject(dc, made);
  ::StrokePath(dc);
  ::SelectObject(dc, old);
  ::DeleteObject(made);
}

// Called for a font that matches the family asked for. One match is enough, so returning 0 ends
// the enumeration.
int CALLBACK noteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

}  // namespace

// Gives the first family in the list that is installed, or Arial when none is. The order of the
// list is the order of preference.
std::wstring installedFamily(HDC dc, const std::vector<std::string>& families) {
  // Remembers both hits and misses, so a family is looked up once; a font installed while the
  // program runs is not noticed if its name was already asked for.
  static std::map<std::string, bool> known;
  for (const std::string& family : families) {
    const std::wstring name = wideText(family);
    // The face name field holds LF_FACESIZE characters with its terminator, so a name of that
    // length or longer cannot be looked up and is passed over.
    if (name.empty() || name.size() >= LF_FACESIZE) continue;
    auto found = known.find(family);
    if (found == known.end()) {
      LOGFONTW wanted{};
      wanted.lfCharSet = DEFAULT_CHARSET;
      name.copy(wanted.lfFaceName, name.size());
      bool present = false;
      ::EnumFontFamiliesExW(dc, &wanted, &noteFamily, reinterpret_cast<LPARAM>(&present), 0);
      found = known.emplace(family, present).first;
    }
    if (found->second) return name;
  }
  return L"Arial";
}

namespace {

UINT alignment(view::Align align, UINT start, UINT centre, UINT end) {
  switch (align) {
    case view::Align::Start:
      return start;
    case view::Align::Centre:
      return centre;
    case view::Align::End:
      return end;
  }
  return start;
}

UINT textFlags(const view::Text& text) {
  // Vertical centring and bottom alignment work only on single-line text. DT_NOPREFIX keeps an
  // ampersand as a character, and DT_NOCLIP lets text run past its box.
  return DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP |
         alignment(text.horizontal, DT_LEFT, DT_CENTER, DT_RIGHT) |
         alignment(text.vertical, DT_TOP, DT_VCENTER, DT_BOTTOM);
}

// Draws `text` `k` times its size and gives the width it took, in the DC's pixels.
double paintText(HDC dc, const view::Text& text, double k) {
  // A negative height asks for the size of the characters without the font's internal leading.
  // Grey antialiasing changes the three colour channels by equal coverage, which suits
  // renderPicture, where they are averaged into a single alpha.
  HFONT font = ::CreateFontW(-std::max(1, px(text.pixelSize * k)), 0, 0, 0,
                             text.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                             VARIABLE_PITCH | FF_SWISS, installedFamily(dc, text.families).c_str());
  HGDIOBJ old = ::SelectObject(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, rgb(text.colour));
  const std::wstring wide = wideText(text.text);
  RECT box{px(text.box.left * k), px(text.box.top * k), px((text.box.left + text.box.width) * k),
           px((text.box.top + text.box.height) * k)};
  ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, textFlags(text));
  // Measured while the font is still selected. This is the whole text's width, which may exceed
  // the box.
  SIZE extent{};
  ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
  ::SelectObject(dc, old);
  ::DeleteObject(font);
  return extent.cx;
}

}  // namespace

// Plays the ops in order, later ones over earlier ones. Positions and sizes are multiplied by
// `scale`, so the DC itself needs no transform.
void paintPicture(HDC dc, const view::Picture& picture, double scale) {
  const double k = scale;
  const view::Text* lastText = nullptr;
  double lastWidth = 0;
  for (const view::Op& op : picture) {
    if (const auto* shape = std::get_if<view::Shape>(&op)) {
      fill(dc, shape->geometry, shape->fill, k);
      if (shape->pen) stroke(dc, shape->geometry, *shape->pen, k);
    } else if (const auto* text = std::get_if<view::Text>(&op)) {
      lastWidth = paintText(dc, *text, k);
      lastText = text;
    } else if (const auto* rule = std::get_if<view::RuleUnderText>(&op)) {
      // A rule belongs to the latest text before it; with no text yet there is nothing to
      // underline.
      if (lastText == nullptr) continue;
      const double left = lastText->box.left * k;
      // The rule is as wide as the text but no wider than its box: a box of 100 at scale 2 allows
      // 200 pixels, so text of 150 gets a rule of 150.
      const double width = std::min(lastText->box.width * k, lastWidth);
      fillBox(dc,
              {px(left), px(rule->top * k), px(left + width), px((rule->top + rule->height) * k)},
              rgb(rule->colour));
    }
  }
}

// Gives width * height premultiplied pixels. The result is empty for a size that is not positive,
// and fully transparent when the picture is empty or a canvas cannot be made.
std::vector<std::uint32_t> renderPicture(
    const std::function<view::Picture(int width, int height)>& make, int width, int height) {
  if (width <= 0 || height <= 0) return {};
  const std::size_t area = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint32_t> out(area, 0);
  // GDI draws hard edges: drawn at a few times the size and averaged down.
  const int scale = area <= 256 * 256 ? 4 : area <= 1024 * 1024 ? 2 : 1;
  // A 32 by 32 picture is drawn at 128 by 128 and a 512 by 512 one at 1024 by 1024. Above 1024 *
  // 1024 pixels the scale is 1, which bounds the memory for the two canvases.
  const int bigWidth = width * scale;
  const int bigHeight = height * scale;
  // Asked at its own size and painted larger: its one-pixel lines stay one
  // pixel after averaging.
  const view::Picture picture = make(width, height);
  if (picture.empty()) return out;
  // Drawn once on black and once on white: where they differ, the picture
  // lets the background through, which gives its alpha.
  Canvas onBlack(bigWidth, bigHeight);
  Canvas onWhite(bigWidth, bigHeight);
  if (!onBlack.ok() || !onWhite.ok()) return out;
  ::GdiFlush();
  // GDI may still hold batched drawing, so it is flushed before the bits are touched directly,
  // here and again before they are read. Only the low 24 bits are read back, so what drawing does
  // to the top byte has no effect.
  std::fill_n(onBlack.bits(), onBlack.size(), 0xFF000000u);
  std::fill_n(onWhite.bits(), onWhite.size(), 0xFFFFFFFFu);
  paintPicture(onBlack.dc(), picture, scale);
  paintPicture(onWhite.dc(), picture, scale);
  ::GdiFlush();
  const std::uint32_t* black = onBlack.bits();
  const std::uint32_t* white = onWhite.bits();
  const unsigned samples = static_cast<unsigned>(scale * scale);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned sum[4] = {};  // alpha, red, green, blue
      for (int sy = 0; sy < scale; ++sy) {
        for (int sx = 0; sx < scale; ++sx) {
          const std::size_t i = static_cast<std::size_t>(y * scale + sy) * bigWidth +
                                static_cast<std::size_t>(x * scale + sx);
          unsigned through = 0;
          unsigned colour[3];
          for (int c = 0; c < 3; ++c) {
            const int shift = 16 - 8 * c;
            const unsigned b = (black[i] >> shift) & 0xFF;
            const unsigned w = (white[i] >> shift) & 0xFF;
            // An untouched sample is 0 on black and 255 on white, so the channels add up to 765
            // and alpha is 0. An opaque one is the same on both, giving 255. Red at half cover
            // reads 128, 0, 0 and 255, 127, 127: the sum is 381 and alpha 128. The test keeps the
            // unsigned difference from wrapping.
            through += w > b ? w - b : 0;
            // The colour on black is already weakened by its cover, so it is the premultiplied
            // value as it stands.
            colour[c] = b;
          }
          const unsigned alpha = 255 - through / 3;
          sum[0] += alpha;
          // A premultiplied channel may not exceed its alpha; rounding in the two drawings could
          // otherwise push it over.
          for (int c = 0; c < 3; ++c) sum[1 + c] += std::min(colour[c], alpha);
        }
      }
      std::uint32_t pixel = 0;
      // Takes the rounded mean of each part and packs alpha first, so it ends in the top byte.
      // With 16 samples, 8 of them opaque, alpha is (2040 + 8) / 16 = 128.
      for (unsigned part : sum) pixel = (pixel << 8) | ((part + samples / 2) / samples);
      out[static_cast<std::size_t>(y) * width + x] = pixel;
    }
  }
  return out;
}

namespace {

// Paints into `canvas` what lies beneath `window`: its parent's face, then
// the siblings below it (a gradient background, a picture), the lowest first.
void paintBeneath(HWND window, HDC canvas, int width, int height) {
  const RECT client{0, 0, width, height};
  ::FillRect(canvas, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  std::vector<HWND> below;
  // GW_HWNDNEXT walks down the z-order, so the list runs from the nearest sibling to the lowest
  // and is painted in reverse.
  for (HWND sibling = ::GetWindow(window, GW_HWNDNEXT); sibling != nullptr;
       sibling = ::GetWindow(sibling, GW_HWNDNEXT)) {
    if (::IsWindowVisible(sibling)) below.push_back(sibling);
  }
  POINT mine{0, 0};
  ::ClientToScreen(window, &mine);
  // Both rectangles are put in screen coordinates, so they can be compared whatever the windows'
  // own origins are.
  RECT mineOnScreen{mine.x, mine.y, mine.x + width, mine.y + height};
  for (auto sibling = below.rbegin(); sibling != below.rend(); ++sibling) {
    RECT theirs{};
    ::GetClientRect(*sibling, &theirs);
    POINT origin{0, 0};
    ::ClientToScreen(*sibling, &origin);
    ::OffsetRect(&theirs, origin.x, origin.y);
    RECT overlap{};
    if (!::IntersectRect(&overlap, &mineOnScreen, &theirs)) continue;
    // A sibling draws from its own (0, 0), so the origin is moved to where it sits relative to
    // this window: a sibling at screen x 110 under a window at 100 starts at 10. Restoring the DC
    // undoes the shift before the next one.
    const int saved = ::SaveDC(canvas);
    ::SetViewportOrgEx(canvas, origin.x - mine.x, origin.y - mine.y, nullptr);
    ::SendMessageW(*sibling, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas),
                   PRF_CLIENT | PRF_ERASEBKGND);
    ::RestoreDC(canvas, saved);
  }
}

}  // namespace

// Builds the background and then `over` on a canvas and copies the result to `dc` in one step, so
// half-painted stages never show. An empty `over` leaves the background alone; without a client
// area or a canvas nothing is painted.
void paintSeeThrough(HWND window, HDC dc,
                     const std::function<void(HDC canvas, int width, int height)>& over) {
  RECT client{};
  ::GetClientRect(window, &client);
  const int width = client.right - client.left;
  const int height = client.bottom - client.top;
  if (width <= 0 || height <= 0) return;
  Canvas canvas(width, height);
  if (!canvas.ok()) return;
  paintBeneath(window, canvas.dc(), width, height);
  if (over) over(canvas.dc(), width, height);
  ::BitBlt(dc, 0, 0, width, height, canvas.dc(), 0, 0, SRCCOPY);
}

void paintPictureWindow(HWND window, HDC dc, const std::string& name) {
  paintSeeThrough(window, dc, [&name](HDC canvas, int width, int height) {
    const std::vector<std::uint32_t> pixels =
        renderPicture([&name](int w, int h) { return view::picture(name, w, h); }, width, height);
    Canvas over(width, height);
    if (!over.ok() || pixels.size() != over.size()) return;
    ::GdiFlush();
    // A plain copy works because both sides hold the same number of 32-bit pixels, top row first.
    std::memcpy(over.bits(), pixels.data(), pixels.size() * sizeof pixels[0]);
    // AC_SRC_ALPHA expects premultiplied colours, the form renderPicture gives; 255 adds no
    // further fading.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    ::GdiAlphaBlend(canvas, 0, 0, width, height, over.dc(), 0, 0, width, height, blend);
  });
}

// Makes a new square icon that the caller owns, or gives null for a size that is not positive or
// when the canvas cannot be made.
HICON makeProgramIcon(int size) {
  if (size <= 0) return nullptr;
  const std::vector<std::uint32_t> pixels =
      renderPicture([](int w, int h) { return view::programIcon(std::min(w, h)); }, size, size);
  Canvas colour(size, size);
  if (!colour.ok()) return nullptr;
  ::GdiFlush();
  // An icon's colours are not premultiplied.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t p = pixels[i];
    const std::uint32_t alpha = p >> 24;
    std::uint32_t straight = alpha << 24;
    for (int shift = 16; shift >= 0; shift -= 8) {
      // Divides the alpha back out, with rounding: a channel of 64 at alpha 128 becomes (64 * 255
      // + 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing by zero.
      const std::uint32_t c = (p >> shift) & 0xFF;
      const std::uint32_t value =
          alpha == 0 ? 0 : std::min<std::uint32_t>(255, (c * 255 + alpha / 2) / alpha);
      straight |= value << shift;
    }
    colour.bits()[i] = straight;
  }
  // The mask is all "drawn": the colour bitmap's alpha decides.
  const std::vector<BYTE> zeros(static_cast<std::size_t>((size + 15) / 16 * 2) * size, 0);
  HBITMAP mask = ::CreateBitmap(size, size, 1, 1, zeros.data());
  ICONINFO info{TRUE, 0, 0, mask, colour.bitmap()};
  // The icon gets copies of both bitmaps, so the mask can be deleted at once and the canvas can go
  // at return.
  HICON icon = ::CreateIconIndirect(&info);
  ::DeleteObject(mask);
  return icon;
}

// Makes each of the two sizes on first use and hands out the same handle from then on, so callers
// must not destroy it. A failed attempt leaves null and is tried again at the next call.
HICON programIcon(bool smallSize) {
  static HICON icons[2] = {nullptr, nullptr};
  HICON& icon = icons[smallSize ? 1 : 0];
  if (icon == nullptr) {
    icon = makeProgramIcon(::GetSystemMetrics(smallSize ? SM_CXSMICON : SM_CXICON));
  }
  return icon;
}

}  // namespace kestrix::win32gui
