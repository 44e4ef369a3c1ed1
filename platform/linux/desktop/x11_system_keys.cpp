/*
 * Takes the desktop's and the X server's own key combinations out of use and gives them back.
 * setKeysDisabled first changes the keyboard's XKB options by running setxkbmap, then grabs or
 * releases keys on the root window over an xcb connection that the constructor opened. Presses of
 * grabbed keys arrive on that connection, where a socket notifier has drainEvents read and free
 * them from Qt's event loop. grabs_ holds the grabs the server accepted, so that ungrabKeys
 * releases exactly these, and putAside_ carries a removed option from switching off to switching
 * on.
 */
#include "platform/linux/desktop/x11_system_keys.h"

#include <xcb/xcb.h>

#include <QProcess>
#include <QSocketNotifier>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kestrix::linux_platform {

namespace {

// Key symbols (X11/keysymdef.h).
constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kEscape = 0xff1b;
constexpr std::uint32_t kSuperL = 0xffeb;
constexpr std::uint32_t kSuperR = 0xffec;

// Alt and Num Lock are taken as Mod1 and Mod2, the customary X layout; the server's modifier map
// is not read.
constexpr std::uint16_t kAlt = XCB_MOD_MASK_1;
constexpr std::uint16_t kNumLock = XCB_MOD_MASK_2;

// Every modifier the server knows: Shift, Lock, Control, Mod1 to Mod5.
constexpr std::uint16_t kAllModifiers = 0xff;

struct Combination {
  const char* name;
  std::uint32_t keysym;
  std::uint16_t modifiers;
  // With any other modifiers, except these (0: only `modifiers`, give or
  // take Caps Lock and Num Lock).
  std::uint16_t anyBut = 0;
  // When true, the key is grabbed in each state that has no bit of `anyBut`, and `modifiers` is
  // not used.
  bool withAny = false;
};

// The screen reader's keys stay free: its modifier (Insert, or Caps Lock in
// its laptop layout) is never taken, and Super is not taken while Alt is
// held, so the desktop's Alt+Super+S switches the screen reader on and off.
const Combination kCombinations[] = {
    {"Alt+Tab", kTab, kAlt},
    {"Alt+Shift+Tab", kTab, kAlt | XCB_MOD_MASK_SHIFT},
    {"Ctrl+Esc", kEscape, XCB_MOD_MASK_CONTROL},
    {"Super_L", kSuperL, 0, kAlt, true},
    {"Super_R", kSuperR, 0, kAlt, true},
};

// The modifier states a combination is grabbed with: with every state of
// Caps Lock and Num Lock, which the server counts as modifiers of its own;
// or every state without the excluded modifiers.
std::vector<std::uint16_t> modifierStates(const Combination& combination) {
  // Of the 256 states from 0 to 0xff, those without the Mod1 bit (0x08) are 128, so a Super key
  // costs 128 grabs per keycode. The 16-bit counter can pass 0xff and so end the loop.
  if (combination.withAny) {
    std::vector<std::uint16_t> states;
    for (std::uint16_t state = 0; state <= kAllModifiers; ++state) {
      if ((state & combination.anyBut) == 0) states.push_back(state);
    }
    return states;
  }
  // A passive grab matches the modifier state exactly. Alt+Tab therefore needs 0x08, 0x0a with
  // Caps Lock, 0x18 with Num Lock and 0x1a with both.
  const std::uint16_t modifiers = combination.modifiers;
  return {modifiers, static_cast<std::uint16_t>(modifiers | XCB_MOD_MASK_LOCK),
          static_cast<std::uint16_t>(modifiers | kNumLock),
          static_cast<std::uint16_t>(modifiers | XCB_MOD_MASK_LOCK | kNumLock)};
}

// Without -display setxkbmap uses $DISPLAY, as xcb_connect does for a null name, so the tool and
// the connection reach the same display.
QStringList displayArguments(const std::string& display) {
  if (display.empty()) return {};
  return {QStringLiteral("-display"), QString::fromStdString(display)};
}

}  // namespace

X11SystemKeys::X11SystemKeys(std::string display) : display_(std::move(display)) {
  int screenNumber = 0;
  xcb_connection_t* connection =
      xcb_connect(display_.empty() ? nullptr : display_.c_str(), &screenNumber);
  // xcb_connect does not return null on failure but a connection in an error state, which still
  // has to be disconnected. connection_ then stays null.
  if (xcb_connection_has_error(connection) != 0) {
    xcb_disconnect(connection);
    return;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  // The display name also chooses the screen: ":0.1" gives screenNumber 1, so one step from the
  // first screen.
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) {
    xcb_disconnect(connection);
    return;
  }
  connection_ = connection;
  root_ = screens.data->root;
  notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { drainEvents(); });
}

X11SystemKeys::~X11SystemKeys() {
  // The notifier goes first because it watches the descriptor that xcb_disconnect closes.
  notifier_.reset();
  if (connection_ != nullptr) xcb_disconnect(connection_);  // gives every grab back
}

void X11SystemKeys::setKeysDisabled(bool disabled) {
  setServerKeys(disabled);
  // The XKB options need no connection of this object and are already changed here; without one
  // there is nothing to grab or release.
  if (connection_ == nullptr) return;
  if (disabled) {
    grabKeys();
  } else {
    ungrabKeys();
  }
}

std::vector<std::string> X11SystemKeys::keyboardOptions() {
  QProcess query;
  query.start(QStringLiteral("setxkbmap"), displayArguments(display_) << QStringLiteral("-query"));
  if (!query.waitForFinished(10000) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0) {
    return {};
  }
  std::vector<std::string> options;
  for (const QString& line : QString::fromLocal8Bit(query.readAllStandardOutput()).split(u'\n')) {
    if (!line.startsWith(QStringLiteral("options:"))) continue;
    // "options:" is 8 characters long, so "options: a,b" leaves "a,b" after trimming and gives the
    // two options a and b.
    for (const QString& option : line.mid(8).trimmed().split(u',', Qt::SkipEmptyParts)) {
      options.push_back(option.trimmed().toStdString());
    }
  }
  return options;
}

bool X11SystemKeys::setKeyboardOptions(const std::vector<std::string>& options) {
  // An empty -option clears the list; the rest of the keyboard (rules,
  // model, layout, variant) stays as the server has it.
  QStringList arguments = displayArguments(display_);
  arguments << QStringLiteral("-option") << QString();
  QStringList joined;
  for (const std::string& option : options) joined << QString::fromStdString(option);
  // The options go over as one comma-separated argument; an empty list leaves just the clearing
  // -option.
  if (!joined.isEmpty()) arguments << QStringLiteral("-option") << joined.join(u',');
  QProcess change;
  change.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  change.start(QStringLiteral("setxkbmap"), arguments);
  // Failing to start is told once per object, and the flag also keeps setServerKeys from adding
  // its general message.
  if (!change.waitForStarted(10000)) {
    if (!toolMissingReported_) {
      std::fprintf(stderr,
                   "kestrix: disable keys: setxkbmap could not be started (Debian package "
                   "x11-xkb-utils); the X server's own keys are unchanged\n");
      toolMissingReported_ = true;
    }
    return false;
  }
  return change.waitForFinished(10000) && change.exitStatus() == QProcess::NormalExit &&
         change.exitCode() == 0;
}

// Switching off turns {"a", "terminate:ctrl_alt_bksp"} into {"a", "srvrkeys:none"} and remembers
// the terminate option; switching on makes the reverse change. Other options keep their order.
void X11SystemKeys::setServerKeys(bool off) {
  std::vector<std::string> options = keyboardOptions();
  const auto has = [&options](const std::string& option) {
    return std::find(options.begin(), options.end(), option) != options.end();
  };
  std::vector<std::string> wanted;
  if (off) {
    // Already in the wanted state: a repeated switching off runs no change and leaves putAside_ as
    // it is.
    if (has(kServerKeysOption) && !has(kTerminateOption)) return;
    for (const std::string& option : options) {
      if (option == kTerminateOption) {
        putAside_.push_back(option);
      } else {
        wanted.push_back(option);
      }
    }
    if (!has(kServerKeysOption)) wanted.emplace_back(kServerKeysOption);
  } else {
    if (!has(kServerKeysOption) && putAside_.empty()) return;
    for (const std::string& option : options) {
      if (option != kServerKeysOption) wanted.push_back(option);
    }
    for (const std::string& option : putAside_) {
      // An option that somebody set again in the meantime is not added twice.
      if (!has(option)) wanted.push_back(option);
    }
    putAside_.clear();
  }
  if (!setKeyboardOptions(wanted) && !toolMissingReported_) {
    std::fprintf(stderr, "kestrix: disable keys: the keyboard options could not be changed\n");
  }
}

void X11SystemKeys::grabKeys() {
  // Grabs still held are not asked for again; when none was accepted, a further call tries anew.
  if (!grabs_.empty()) return;
  const xcb_setup_t* setup = xcb_get_setup(connection_);
  const xcb_keycode_t first = setup->min_keycode;
  // Both ends count: keycodes 8 to 255 make 248. X keycodes start at 8 or higher, so the count
  // fits the request's 8-bit field.
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      connection_, xcb_get_keyboard_mapping(connection_, first, static_cast<std::uint8_t>(count)),
      nullptr);
  if (mapping == nullptr) return;
  const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
  const int perKeycode = mapping->keysyms_per_keycode;

  notTaken_.clear();
  for (const Combination& combination : kCombinations) {
    bool found = false;
    bool refused = false;
    // The mapping is a flat table with perKeycode symbols for each keycode: with 7 of them, k = 3
    // starts at index 21. A symbol found on several keycodes is grabbed on each.
    for (int k = 0; k < count; ++k) {
      // Only the key's unshifted symbol: Tab, Escape, Super.
      if (perKeycode == 0 || keysyms[k * perKeycode] != combination.keysym) continue;
      found = true;
      const auto keycode = static_cast<xcb_keycode_t>(first + k);
      // Every grab asked first, the answers read after: one round trip.
      const std::vector<std::uint16_t> states = modifierStates(combination);
      std::vector<xcb_void_cookie_t> cookies;
      cookies.reserve(states.size());
      for (std::uint16_t modifiers : states) {
        // With the asynchronous modes a grabbed press does not freeze the keyboard, so no event
        // has to be released to the server afterwards.
        cookies.push_back(xcb_grab_key_checked(connection_, 1, root_, modifiers, keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
      }
      for (std::size_t i = 0; i < states.size(); ++i) {
        if (xcb_generic_error_t* error = xcb_request_check(connection_, cookies[i])) {
          // One refused state is enough to report the combination, yet its accepted states stay
          // grabbed and are recorded for release.
          refused = true;
          std::free(error);
        } else {
          grabs_.push_back({keycode, states[i]});
        }
      }
    }
    if (!found || refused) notTaken_.emplace_back(combination.name);
  }
  std::free(mapping);
  xcb_flush(connection_);
  if (!notTaken_.empty() && !reported_) {
    std::string names;
    for (const std::string& name : notTaken_) names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr,
                 "kestrix: disable keys: %s could not be taken (the window manager or another "
                 "program holds them, or the keyboard has no such key)\n",
                 names.c_str());
    reported_ = true;
  }
}

void X11SystemKeys::ungrabKeys() {
  for (const Grab& grab : grabs_) {
    xcb_ungrab_key(connection_, grab.keycode, root_, grab.modifiers);
  }
  grabs_.clear();
  notTaken_.clear();
  // Ungrab requests have no reply to wait for and would otherwise stay in xcb's output buffer.
  xcb_flush(connection_);
}

// Reads until the queue is empty, because events xcb has already taken in do not make the
// descriptor readable again.
void X11SystemKeys::drainEvents() {
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  // A broken connection can leave its descriptor readable, which would wake the notifier without
  // end.
  if (xcb_connection_has_error(connection_) != 0) notifier_->setEnabled(false);
}

}  // namespace kestrix::linux_platform
