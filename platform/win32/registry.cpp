/*
 * Reads and writes single registry values and builds two services on them: starting with Windows
 * through a Run value, and shell restrictions through policy values. A switch goes into the set of
 * switches that are on, is looked up in the policy table, and its value is then written or removed
 * and the change announced. The set is what lets several switches share one value. Hiding the
 * taskbar and swallowing the task keys do not go through the registry: they act on a window and on
 * a keyboard hook.
 */
#include "platform/win32/registry.h"

#include "platform/win32/task_keys.h"
#include "platform/win32/text.h"

namespace kestrix::win32 {

namespace {

constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const wchar_t* kExplorer =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
constexpr const wchar_t* kSystem =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
constexpr const wchar_t* kPrompt = L"Software\\Policies\\Microsoft\\Windows\\System";

// Opens the key, creating it and the missing keys on its path. The caller closes the handle;
// nullptr means failure.
HKEY openForWrite(const RegistryKey& key) {
  HKEY handle = nullptr;
  if (::RegCreateKeyExW(key.root, key.path.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE,
                        nullptr, &handle, nullptr) != ERROR_SUCCESS) {
    return nullptr;
  }
  return handle;
}

// Windows calls this on the thread that set the hook, so that thread must keep turning its message
// loop. Returning 1 swallows the key; anything else goes on to the next hook.
LRESULT CALLBACK swallowTaskKeys(int code, WPARAM w, LPARAM l) {
  if (code == HC_ACTION) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(l);
    if (isTaskSwitchKey(key->vkCode, altHeld(*key), controlHeld())) return 1;
  }
  return ::CallNextHookEx(nullptr, code, w, l);
}

}  // namespace

bool writeText(const RegistryKey& key, const std::wstring& name, const std::wstring& value) {
  const HKEY handle = openForWrite(key);
  if (handle == nullptr) return false;
  // The size is in bytes and counts the closing zero, as REG_SZ wants: "ab" gives (2 + 1) * 2 = 6.
  const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  const bool ok =
      ::RegSetValueExW(handle, name.c_str(), 0, REG_SZ,
                       reinterpret_cast<const BYTE*>(value.c_str()), bytes) == ERROR_SUCCESS;
  ::RegCloseKey(handle);
  return ok;
}

bool writeNumber(const RegistryKey& key, const std::wstring& name, DWORD value) {
  const HKEY handle = openForWrite(key);
  if (handle == nullptr) return false;
  const bool ok =
      ::RegSetValueExW(handle, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof value) == ERROR_SUCCESS;
  ::RegCloseKey(handle);
  return ok;
}

bool removeValue(const RegistryKey& key, const std::wstring& name) {
  HKEY handle = nullptr;
  if (::RegOpenKeyExW(key.root, key.path.c_str(), 0, KEY_SET_VALUE, &handle) != ERROR_SUCCESS) {
    return true;  // no key, no value
  }
  const LSTATUS status = ::RegDeleteValueW(handle, name.c_str());
  ::RegCloseKey(handle);
  // A value that was not there counts as removed, so the call can be repeated.
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

// Asks for the size first and then for the text. A missing value, one of another type, or one that
// outgrew the buffer between the two calls gives nothing.
std::optional<std::wstring> readText(const RegistryKey& key, const std::wstring& name) {
  DWORD bytes = 0;
  if (::RegGetValueW(key.root, key.path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr,
                     &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
  if (::RegGetValueW(key.root, key.path.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                     &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // The buffer has room for the closing zero and one more, so it is cut back to the text: "ab"
  // reports 6 bytes, gets 4 characters and ends with 2.
  value.resize(wcslen(value.c_str()));
  return value;
}

// The type is checked by the call, so a text value under this name gives nothing instead of its
// first bytes.
std::optional<DWORD> readNumber(const RegistryKey& key, const std::wstring& name) {
  DWORD value = 0;
  DWORD bytes = sizeof value;
  if (::RegGetValueW(key.root, key.path.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value,
                     &bytes) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  return value;
}

RunValueAutoStart::RunValueAutoStart() : key_{HKEY_CURRENT_USER, kRunKey} {}

void RunValueAutoStart::setRunValue(const std::string& command) {
  std::wstring value = wide(command);
  // Text that already starts with a quote is left alone; otherwise the quotes go round the whole
  // text, which must therefore be a path without arguments. An empty text has no blank, so front()
  // is not reached.
  if (value.find(L' ') != std::wstring::npos && value.front() != L'"') value = L'"' + value + L'"';
  writeText(key_, kValueName, value);
}

// A row is found by object and id together, since ids repeat between objects: 1745027081 stands
// under both Disable and DisableMisc. Rows may name the same value, as the three with
// NoTrayContextMenu do.
const std::vector<PolicyValue>& policyTable() {
  using platform::ShellObject;
  static const std::vector<PolicyValue> table = {
      // Disable: boot keys have no equivalent; desktop icons; the taskbar
      // (its window, not a value).
      {ShellObject::Disable, 1745027072, nullptr, nullptr, 0},
      {ShellObject::Disable, 1745027081, kExplorer, L"NoDesktop", 1},
      {ShellObject::Disable, 1745027084, nullptr, nullptr, 0},
      // DisableMisc: restart in MS-DOS mode has no equivalent; the command
      // prompt (2: the prompt, not batch files); registry editing tools.
      {ShellObject::DisableMisc, 1745027080, nullptr, nullptr, 0},
      {ShellObject::DisableMisc, 1745027081, kPrompt, L"DisableCMD", 2},
      {ShellObject::DisableMisc, 1745027082, kSystem, L"DisableRegistryTools", 1},
      // DisableStartMenu: the Start menu's entries and the Start button's
      // right-click menu (open, explore, find).
      {ShellObject::DisableStartMenu, 1745027073, kExplorer, L"NoTrayContextMenu", 1},
      {ShellObject::DisableStartMenu, 1745027076, kExplorer, L"NoFavoritesMenu", 1},
      {ShellObject::DisableStartMenu, 1745027077, kExplorer, L"NoRecentDocsMenu", 1},
      {ShellObject::DisableStartMenu, 1745027078, kExplorer, L"NoSetTaskbar", 1},
      {ShellObject::DisableStartMenu, 1745027079, kExplorer, L"NoSetFolders", 1},
      {ShellObject::DisableStartMenu, 1745027080, kExplorer, L"NoFind", 1},
      {ShellObject::DisableStartMenu, 1745027082, kExplorer, L"NoRun", 1},
      {ShellObject::DisableStartMenu, 1745027084, kExplorer, L"NoTrayContextMenu", 1},
      {ShellObject::DisableStartMenu, 1745027085, kExplorer, L"NoTrayContextMenu", 1},
  };
  return table;
}

ExplorerPolicies::ExplorerPolicies(HKEY root, bool touchDesktop)
    : root_(root), touchDesktop_(touchDesktop) {}

// Takes back the hook alone; policy values and the taskbar stay as they were last switched.
ExplorerPolicies::~ExplorerPolicies() {
  if (hook_ != nullptr) ::UnhookWindowsHookEx(hook_);
}

void ExplorerPolicies::writeSwitch(platform::ShellObject object, std::int32_t dispatchId,
                                   bool value) {
  const std::pair<int, std::int32_t> id{static_cast<int>(object), dispatchId};
  if (value) {
    // Recorded before the table is searched, because the search for other holders below must see
    // the new state of this switch.
    on_.insert(id);
  } else {
    on_.erase(id);
  }
  // The object is compared as well, because DisableStartMenu has a switch with the same id.
  if (object == platform::ShellObject::Disable && dispatchId == kHideTaskbar) {
    // Kept also when the desktop is not to be touched, so taskbarHidden() still tells what was
    // asked for.
    taskbarHidden_ = value;
    if (!touchDesktop_) return;
    for (const wchar_t* name : {L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd"}) {
      HWND taskbar = ::FindWindowW(name, nullptr);
      // SW_SHOWNA brings the taskbar back without taking the focus from the active window.
      if (taskbar != nullptr) ::ShowWindow(taskbar, value ? SW_HIDE : SW_SHOWNA);
    }
    return;
  }
  const PolicyValue* entry = nullptr;
  for (const PolicyValue& candidate : policyTable()) {
    if (candidate.object == object && candidate.dispatchId == dispatchId) entry = &candidate;
  }
  // Ids that are not in the table and switches without a value end here, with no write and no
  // announcement.
  if (entry == nullptr || entry->subKey == nullptr) return;
  // A value shared by several switches stays while any of them is on.
  bool held = false;
  // Compared as text, since equal literals need not share an address. Example: with 1745027073 and
  // 1745027084 of DisableStartMenu on, turning the first off still finds the second, so
  // NoTrayContextMenu stays at 1; turning that off too removes it.
  for (const PolicyValue& other : policyTable()) {
    if (other.subKey != nullptr && std::wstring(other.subKey) == entry->subKey &&
        std::wstring(other.name) == entry->name &&
        on_.count({static_cast<int>(other.object), other.dispatchId}) != 0) {
      held = true;
    }
  }
  const RegistryKey key{root_, entry->subKey};
  if (held) {
    writeNumber(key, entry->name, entry->onValue);
  } else {
    removeValue(key, entry->name);
  }
  // Counted also when touchDesktop_ is false and nothing is sent. The message itself waits at most
  // a second for a window and gives up on one that hangs, so a stuck program cannot hold up the
  // switch for good.
  ++broadcasts_;
  if (touchDesktop_) {
    ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                          reinterpret_cast<LPARAM>(L"Policies"), SMTO_ABORTIFHUNG, 1000, nullptr);
  }
}

// Repeated calls with the same state change nothing, so there is at most one hook. If setting it
// fails, hook_ stays null, keysDisabled() stays false and the next call with true tries again.
void ExplorerPolicies::setScreenSaverRunning(bool running) {
  if (running && hook_ == nullptr) {
    hook_ = ::SetWindowsHookExW(WH_KEYBOARD_LL, &swallowTaskKeys, ::GetModuleHandleW(nullptr), 0);
  } else if (!running && hook_ != nullptr) {
    ::UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
  }
}

}  // namespace kestrix::win32
