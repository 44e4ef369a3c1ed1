#pragma once

// The few requests of the X SHAPE extension that the screen lock needs
// (and its tests, which play another program giving the lock a shape),
// sent through libxcb's generic request path: three fixed-size requests
// and one event do not call for the extension's own library.

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kestrix::gui::x11shape {

// What a shape applies to: the window's outline, its drawing and its input.
enum Kind : std::uint8_t { kBounding = 0, kClip = 1, kInput = 2 };
constexpr Kind kKinds[] = {kBounding, kClip, kInput};

inline xcb_extension_t* extension() {
  static xcb_extension_t shape = {"SHAPE", 0};
  return &shape;
}

// The extension's first event number on this connection; -1 without the
// extension (the server then has no shapes to fear). Asks the server once.
inline int firstEvent(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection, extension());
  return data != nullptr && data->present ? data->first_event : -1;
}

namespace detail {
// The request's header (major opcode, minor opcode, length) is filled in by libxcb.
template <class Request>
void send(xcb_connection_t* connection, std::uint8_t minor, Request& request) {
  if (firstEvent(connection) < 0) return;  // sending would close the connection
  iovec parts[4];
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof(request);
  parts[3].iov_base = nullptr;
  parts[3].iov_len = 0;
  const xcb_protocol_request_t protocol = {2, extension(), minor, 1};
  xcb_send_request(connection, 0, parts + 2, &protocol);
}

struct Rectangles {  // ShapeRectangles, without any rectangle
  std::uint8_t major, minor;
  std::uint16_t length;
  std::uint8_t operation, kind, ordering, pad;
  std::uint32_t window;
  std::int16_t x, y;
};
struct Mask {  // ShapeMask
  std::uint8_t major, minor;
  std::uint16_t length;
  std::uint8_t operation, kind, pad[2];
  std::uint32_t window;
  std::int16_t x, y;
  std::uint32_t bitmap;
};
struct SelectInput {  // ShapeSelectInput
  std::uint8_t major, minor;
  std::uint16_t length;
  std::uint32_t window;
  std::uint8_t enable, pad[3];
};
static_assert(sizeof(Rectangles) == 16 && sizeof(Mask) == 20 && sizeof(SelectInput) == 12);
}  // namespace detail

// The window keeps nothing of `kind`: no outline, nothing drawn or no input.
inline void setEmpty(xcb_connection_t* connection, xcb_window_t window, Kind kind) {
  detail::Rectangles request{};
  request.kind = kind;
  request.window = window;
  detail::send(connection, 1, request);
}

// The window's plain rectangle again for `kind`.
inline void clear(xcb_connection_t* connection, xcb_window_t window, Kind kind) {
  detail::Mask request{};
  request.kind = kind;
  request.window = window;
  request.bitmap = XCB_NONE;
  detail::send(connection, 2, request);
}

// ShapeNotify events for the window's shapes, on this connection.
inline void selectInput(xcb_connection_t* connection, xcb_window_t window) {
  detail::SelectInput request{};
  request.window = window;
  request.enable = 1;
  detail::send(connection, 6, request);
}

// The rectangles that make up the window's shape of `kind` (an unshaped
// window's is its own rectangle); empty when the window has none or the
// server has no shapes.
inline std::vector<xcb_rectangle_t> rectangles(xcb_connection_t* connection, xcb_window_t window,
                                               Kind kind) {
  struct {
    std::uint8_t major, minor;
    std::uint16_t length;
    std::uint32_t window;
    std::uint8_t kind, pad[3];
  } request{};
  static_assert(sizeof(request) == 12);
  if (firstEvent(connection) < 0) return {};
  request.window = window;
  request.kind = kind;
  iovec parts[4];
  parts[2].iov_base = &request;
  parts[2].iov_len = sizeof(request);
  parts[3].iov_base = nullptr;
  parts[3].iov_len = 0;
  const xcb_protocol_request_t protocol = {2, extension(), 8, 0};  // ShapeGetRectangles
  const unsigned sequence = xcb_send_request(connection, XCB_REQUEST_CHECKED, parts + 2, &protocol);
  xcb_generic_error_t* error = nullptr;
  void* reply = xcb_wait_for_reply(connection, sequence, &error);
  std::free(error);
  if (reply == nullptr) return {};
  const auto* bytes = static_cast<const std::uint8_t*>(reply);
  std::uint32_t count = 0;
  std::memcpy(&count, bytes + 8, sizeof(count));
  std::vector<xcb_rectangle_t> found(count);
  if (count > 0) std::memcpy(found.data(), bytes + 32, count * sizeof(xcb_rectangle_t));
  std::free(reply);
  return found;
}

// A ShapeNotify event: the window whose shape changed and whether it has one now.
struct Notify {
  xcb_window_t window;
  bool shaped;
};
inline bool readNotify(xcb_connection_t* connection, const xcb_generic_event_t* event,
                       Notify& notify) {
  const int first = firstEvent(connection);
  if (first < 0 || (event->response_type & 0x7F) != first) return false;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(event);
  std::memcpy(&notify.window, bytes + 4, sizeof(notify.window));
  notify.shaped = bytes[20] != 0;
  return true;
}

}  // namespace kestrix::gui::x11shape
