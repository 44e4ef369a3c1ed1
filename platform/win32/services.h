#pragma once

// The smaller Windows services: the clock, sound and volume, the folders
// and the life of the process.

#include <optional>
#include <string>

#include "platform/platform.h"

namespace kestrix::win32 {

// The name of a shipped file inside the executable: its path under assets/
// in capitals, "_" for anything but letters and digits.
std::wstring resourceName(const std::string& relativePath);

// The user's locale: short date and long time (GetDateFormatEx, GetTimeFormatEx).
class WinClock : public platform::Clock {
 public:
  std::string shortDate() override;
  std::string longTime() override;
};

// PlaySoundW in the background; the default sound is the shipped notice
// sound, else the system's "SystemAsterisk". The volume is the default
// output's (Core Audio endpoint volume, per channel), or waveOutSetVolume
// where there is no endpoint.
class WinSound : public platform::Sound {
 public:
  explicit WinSound(platform::Folders& folders) : folders_(folders) {}
  bool play(const std::string& path, bool noDefault) override;
  int waveOutDeviceCount() override;
  void setWaveOutVolume(std::uint16_t left, std::uint16_t right) override;
  std::optional<platform::Volume> waveOutVolume() override;

 private:
  platform::Folders& folders_;
};

// The install folder is the executable's folder while it is writable (an
// unpacked or per-user install), else %ProgramData%\Kestrix (an install
// under Program Files, which a standard user cannot write).
class WinFolders : public platform::Folders {
 public:
  std::string dataDir() override;
  // The user's Start menu Programs folder (FOLDERID_Programs).
  std::string startMenuPrograms() override;
  std::string executablePath() override;
  // Beside the executable (in assets\ or at its side), else the copy the
  // executable carries (assets.rc), written out under %LOCALAPPDATA%\Kestrix
  // \assets, else in the source tree (a test program run from its build
  // folder under wine).
  std::string assetPath(const std::string& relativePath) override;
  // The executable's own copy of a shipped file, written out; empty when it
  // carries none.
  static std::string embeddedAsset(const std::string& relativePath);
  std::string defaultNoticeSound() override;
  std::string join(const std::string& folder, const std::string& name) override;

  // The executable's folder.
  static std::wstring programFolder();

 private:
  std::optional<std::string> dataDir_;
};

// Run starts in the Windows event log (Application, source "Kestrix"),
// one record per start, so a site that collects its workstations' event
// logs sees the use of every machine.
class WinUsageLog : public platform::UsageLog {
 public:
  void runStarted(const std::string& slot, const std::string& title,
                  const std::string& commandLine) override;
  // The same fields as the Linux syslog line of a run's end.
  void runEnded(const platform::RunRecord& run) override;
  std::string machineName() override;

 private:
  void report(const std::string& text);
  bool toldFailure_ = false;
};

// The one argument a new instance is started with: begin on the lockout
// screen (the program was ended from outside while the workstation was
// guarded).
inline constexpr const wchar_t* kLockoutScreenArgument = L"--lockout-screen";

// Whether the program's command line (GetCommandLineW) asks to begin on the
// lockout screen. Any other argument is left alone.
bool startsOnLockoutScreen(const wchar_t* commandLine);
// The command line of a new instance of `executable` on the lockout screen.
std::wstring lockoutCommandLine(const std::wstring& executable);

class WinSession : public platform::Session {
 public:
  void quit() override;
  void exitNow() override;
  // The same executable, on the lockout screen; nothing else of this
  // process's command line is handed on.
  void startNewInstance() override;
};

}  // namespace kestrix::win32
