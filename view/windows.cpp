#include "view/windows.h"

namespace kestrix::view {

std::string withLineFeeds(std::string text) {
  std::string::size_type at = 0;
  while ((at = text.find("\r\n", at)) != std::string::npos) text.erase(at, 1);
  return text;
}

std::string accessibleName(const Control& control) {
  if (!control.accessibleName().empty()) return control.accessibleName();
  // A control's name is the developer's identifier, never read out: a
  // picture or a frame without a name of its own is left unnamed.
  return withLineFeeds(control.caption());
}

std::string accessibleName(const Window& window) {
  return window.caption().empty() ? window.accessibleName() : window.caption();
}

PixelRect placeInWindow(const Control& control) {
  PixelRect place = toPixels(control.geometry());
  for (const Control* panel = control.parent(); panel != nullptr; panel = panel->parent()) {
    const PixelRect offset = toPixels(panel->geometry());
    place.left += offset.left;
    place.top += offset.top;
  }
  return place;
}

bool needsFace(const Control& control) {
  if (control.kind() == ControlKind::TickTimer || !control.visible()) return false;
  for (const Control* panel = control.parent(); panel != nullptr; panel = panel->parent()) {
    if (!panel->visible()) return false;
  }
  const PixelRect place = placeInWindow(control);
  const Window& window = control.owner();
  const int width = std::max(1, toPixels(window.width()));
  const int height = std::max(1, toPixels(window.height()));
  // An empty control still counts as a point, as a widget of no size does.
  const int right = place.left + std::max(1, place.width);
  const int bottom = place.top + std::max(1, place.height);
  return place.left < width && right > 0 && place.top < height && bottom > 0;
}

}  // namespace kestrix::view
