/*
 * Checks the autostart value, the policy switches and the disabling of keys, with the registry
 * tests working on throwaway keys. A test makes a TestKey, hands its key() or its open handle() to
 * the object under test, and reads the outcome back with readText or readNumber. Because the
 * policies take their root as an argument, the same relative paths land below the test's key
 * instead of the user's own policies. One table drives the switch tests and also fixes how many
 * switches policyTable() may hold.
 */
#include "platform/win32/registry.h"

#include <gtest/gtest.h>

namespace kestrix::win32 {
namespace {

using platform::ShellObject;

// A key of the tests' own under HKCU, removed afterwards.
class TestKey {
 public:
  // The process id and a counter make the path unique, so parallel runs don't share values:
  // process 4120 gets 4120-1, then 4120-2.
  TestKey() {
    path_ = L"Software\\KestrixTests\\" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(++count_);
    ::RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &handle_, nullptr);
  }
  // Deletes by path because the handle is closed by then. The tree call also takes the subkeys
  // that a policy test made below the key.
  ~TestKey() {
    ::RegCloseKey(handle_);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  }
  // A copy would close the same handle twice and delete the key while the other object still used
  // it.
  TestKey(const TestKey&) = delete;
  TestKey& operator=(const TestKey&) = delete;
  HKEY handle() const { return handle_; }
  RegistryKey key() const { return {HKEY_CURRENT_USER, path_}; }

 private:
  static inline int count_ = 0;
  std::wstring path_;
  HKEY handle_ = nullptr;
};

TEST(RunValue, IsWrittenWhileOnAndEmptiedWhenOff) {
  TestKey run;
  RunValueAutoStart autoStart(run.key());
  autoStart.setRunValue("C:\\Kestrix\\kestrix.exe");
  EXPECT_EQ(readText(run.key(), L"Kestrix"), L"C:\\Kestrix\\kestrix.exe");
  autoStart.setRunValue("");
  EXPECT_EQ(readText(run.key(), L"Kestrix"), L"") << "emptied, not removed";
}

// Unquoted, Windows would try C:\Program.exe first. The second path has no blank and so must come
// back without quotes.
TEST(RunValue, APathWithBlanksIsQuotedSoNoOtherProgramStarts) {
  TestKey run;
  RunValueAutoStart autoStart(run.key());
  autoStart.setRunValue("C:\\Program Files\\Kestrix\\kestrix.exe");
  EXPECT_EQ(readText(run.key(), L"Kestrix"), L"\"C:\\Program Files\\Kestrix\\kestrix.exe\"");
  autoStart.setRunValue("C:\\Programme\\Késtrix\\kestrix.exe");
  EXPECT_EQ(readText(run.key(), L"Kestrix"), L"C:\\Programme\\K\u00e9strix\\kestrix.exe")
      << "UTF-8 in, UTF-16 in the registry";
}

constexpr const wchar_t* kExplorer =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
constexpr const wchar_t* kSystem =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\System";
constexpr const wchar_t* kPrompt = L"Software\\Policies\\Microsoft\\Windows\\System";

// The object and the id pick a switch together: 1745027081 means NoDesktop under Disable but
// DisableCMD under DisableMisc.
struct SwitchCase {
  ShellObject object;
  std::int32_t dispatchId;
  const wchar_t* subKey;  // nullptr: nothing is written
  const wchar_t* name;
  // Kept per row because it isn't always 1: DisableCMD takes 2, which blocks the prompt but still
  // lets batch files run.
  DWORD value;
};

// The policy value each switch of the security window sets.
const SwitchCase kSwitches[] = {
    {ShellObject::Disable, 1745027072, nullptr, nullptr, 0},  // boot keys
    {ShellObject::Disable, 1745027081, kExplorer, L"NoDesktop", 1},
    {ShellObject::DisableMisc, 1745027080, nullptr, nullptr, 0},  // MS-DOS mode
    {ShellObject::DisableMisc, 1745027081, kPrompt, L"DisableCMD", 2},
    {ShellObject::DisableMisc, 1745027082, kSystem, L"DisableRegistryTools", 1},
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

class PolicySwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(PolicySwitches, SetTheirValueWhileOnAndRemoveItWhenOff) {
  const SwitchCase& c = GetParam();
  // Fresh for each row. Three rows share NoTrayContextMenu, so a value left by one could let
  // another pass.
  TestKey root;
  ExplorerPolicies shell(root.handle(), false);
  shell.writeSwitch(c.object, c.dispatchId, true);
  if (c.subKey == nullptr) {
    // No equivalent: no policy key is made at all.
    for (const wchar_t* key : {kExplorer, kSystem, kPrompt}) {
      HKEY handle = nullptr;
      // Even an empty key would open, so this catches a key made without a value.
      EXPECT_NE(::RegOpenKeyExW(root.handle(), key, 0, KEY_READ, &handle), ERROR_SUCCESS);
    }
    return;
  }
  const RegistryKey key{root.handle(), c.subKey};
  EXPECT_EQ(readNumber(key, c.name), c.value);
  // Off must remove the value: a 0 left behind would not equal nullopt.
  shell.writeSwitch(c.object, c.dispatchId, false);
  EXPECT_EQ(readNumber(key, c.name), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(ExplorerPolicies, PolicySwitches, ::testing::ValuesIn(kSwitches));

TEST(ExplorerPolicies, EveryWrittenSwitchIsInTheTable) {
  // The switches the security window writes, besides the taskbar's.
  EXPECT_EQ(policyTable().size(), std::size(kSwitches) + 1);
}

// The value is shared, so switching one off may remove it only when the others are off too: 84 and
// 85 on, 84 off leaves 1, 85 off removes it.
TEST(ExplorerPolicies, TheStartButtonMenuStaysOffWhileAnyOfItsSwitchesIsOn) {
  TestKey root;
  ExplorerPolicies shell(root.handle(), false);
  const RegistryKey key{root.handle(), kExplorer};
  shell.writeSwitch(ShellObject::DisableStartMenu, 1745027084, true);  // explore
  shell.writeSwitch(ShellObject::DisableStartMenu, 1745027085, true);  // open
  shell.writeSwitch(ShellObject::DisableStartMenu, 1745027084, false);
  EXPECT_EQ(readNumber(key, L"NoTrayContextMenu"), 1u) << "open is still off";
  shell.writeSwitch(ShellObject::DisableStartMenu, 1745027085, false);
  EXPECT_EQ(readNumber(key, L"NoTrayContextMenu"), std::nullopt);
}

TEST(ExplorerPolicies, TheTaskbarSwitchHidesTheTaskbarAndWritesNoValue) {
  TestKey root;
  ExplorerPolicies shell(root.handle(), false);
  shell.writeSwitch(ShellObject::Disable, ExplorerPolicies::kHideTaskbar, true);
  EXPECT_TRUE(shell.taskbarHidden());
  HKEY handle = nullptr;
  EXPECT_NE(::RegOpenKeyExW(root.handle(), kExplorer, 0, KEY_READ, &handle), ERROR_SUCCESS);
  shell.writeSwitch(ShellObject::Disable, ExplorerPolicies::kHideTaskbar, false);
  EXPECT_FALSE(shell.taskbarHidden());
}

TEST(ExplorerPolicies, KeyDisablingHooksTheKeyboardWhileOn) {
  ExplorerPolicies shell(HKEY_CURRENT_USER, false);
  shell.setScreenSaverRunning(true);
  EXPECT_TRUE(shell.keysDisabled());
  // Turning it on twice isn't counted: a single false afterwards must release the keys.
  shell.setScreenSaverRunning(true);
  shell.setScreenSaverRunning(false);
  EXPECT_FALSE(shell.keysDisabled());
}

}  // namespace
}  // namespace kestrix::win32
