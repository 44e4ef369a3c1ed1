#pragma once

// The registry services: auto start through the Run value and the shell
// switches as Explorer policy values.

#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kestrix::win32 {

// A place in the registry: a root key and a path below it.
struct RegistryKey {
  HKEY root;
  std::wstring path;
};

// Text and number values, created with their key when missing.
bool writeText(const RegistryKey& key, const std::wstring& name, const std::wstring& value);
bool writeNumber(const RegistryKey& key, const std::wstring& name, DWORD value);
bool removeValue(const RegistryKey& key, const std::wstring& name);
std::optional<std::wstring> readText(const RegistryKey& key, const std::wstring& name);
std::optional<DWORD> readNumber(const RegistryKey& key, const std::wstring& name);

// Auto start: the value "Kestrix" under the current user's
// Software\Microsoft\Windows\CurrentVersion\Run (HKCU, so no administrator
// right is needed). An empty run value keeps the value with empty data.
// A path with blanks is written in quotes, so Windows starts that program
// and no other.
class RunValueAutoStart : public platform::AutoStart {
 public:
  RunValueAutoStart();
  explicit RunValueAutoStart(RegistryKey key) : key_(std::move(key)) {}
  void setRunValue(const std::string& command) override;

  static constexpr const wchar_t* kValueName = L"Kestrix";

 private:
  RegistryKey key_;
};

// One shell switch and the policy value that carries it. A switch without
// a value has no equivalent on this Windows and changes nothing.
struct PolicyValue {
  platform::ShellObject object;
  std::int32_t dispatchId;
  const wchar_t* subKey;  // below the policies root; nullptr: no equivalent
  const wchar_t* name;
  DWORD onValue;  // written while the switch is on; the value is removed when off
};

// Every switch the program writes, with its policy value.
const std::vector<PolicyValue>& policyTable();

// The shell switches as the current user's policy values: the Explorer
// and System policies under HKCU Software\Microsoft\Windows\CurrentVersion
// \Policies, and Software\Policies\Microsoft\Windows\System for the command
// prompt. Switches that share a value (the Start button's right-click menu)
// hold it while any of them is on. Every change is announced with
// WM_SETTINGCHANGE "Policies". The taskbar switch hides the taskbar window
// itself; key disabling is a low-level keyboard hook that swallows the
// task-switching keys (Alt+Tab, Alt+Esc, Ctrl+Esc, the Windows keys) while on.
class ExplorerPolicies : public platform::Shell {
 public:
  // `root` is HKEY_CURRENT_USER in the program; tests give a key of their own.
  explicit ExplorerPolicies(HKEY root = HKEY_CURRENT_USER, bool touchDesktop = true);
  ~ExplorerPolicies() override;
  ExplorerPolicies(const ExplorerPolicies&) = delete;
  ExplorerPolicies& operator=(const ExplorerPolicies&) = delete;

  void writeSwitch(platform::ShellObject object, std::int32_t dispatchId, bool value) override;
  void setScreenSaverRunning(bool running) override;

  bool taskbarHidden() const { return taskbarHidden_; }
  bool keysDisabled() const { return hook_ != nullptr; }
  int broadcasts() const { return broadcasts_; }

  static constexpr std::int32_t kHideTaskbar = 1745027084;

 private:
  HKEY root_;
  bool touchDesktop_;
  std::set<std::pair<int, std::int32_t>> on_;
  bool taskbarHidden_ = false;
  HHOOK hook_ = nullptr;
  int broadcasts_ = 0;
};

}  // namespace kestrix::win32
