/*
 * Connects the program to Windows for date and time texts, sounds and volume, folders and assets,
 * ending or restarting the program, and the event log. Most of it works down a list of choices: a
 * sound, a volume or an asset is tried at its preferred place first and then at the next one.
 * Texts cross the interface as UTF-8 and are turned into wide strings for the Windows calls.
 * Failures come back as empty, false or no value, or as a line on stderr, not as exceptions of
 * this code.
 */
#include "platform/win32/services.h"

// clang-format off
#include <windows.h>  // first: the other Windows headers need its types
#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>
// clang-format on

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/win32/files.h"
#include "platform/win32/text.h"
#include "usage/usage_journal.h"

namespace kestrix::win32 {

namespace {

// Creates the folder if it is missing and gives an empty path on failure. The buffer must be freed
// in both cases; freeing null does nothing.
std::wstring knownFolder(const KNOWNFOLDERID& id) {
  wchar_t* folder = nullptr;
  std::wstring path;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_CREATE, nullptr, &folder))) path = folder;
  ::CoTaskMemFree(folder);
  return path;
}

bool isFile(const std::wstring& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Finds out by really creating a file, since access rights and redirection do not show in the
// folder's attributes. The file goes away when its handle is closed.
bool writable(const std::wstring& folder) {
  const std::wstring probe = folder + L"\\.kestrix-write-test";
  HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  ::CloseHandle(file);
  return true;
}

std::wstring backslashes(std::wstring path) {
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

// Runs `use` on the default output's endpoint volume; false without Core
// Audio or when `use` fails.
template <typename Use>
bool withEndpointVolume(Use use) {
  const HRESULT init = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IMMDeviceEnumerator* devices = nullptr;
  IMMDevice* device = nullptr;
  IAudioEndpointVolume* volume = nullptr;
  bool done = false;
  // Each step needs the pointer from the one before, and the chain stops at the first failure,
  // leaving the later pointers null for the cleanup.
  if (SUCCEEDED(::CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                   __uuidof(IMMDeviceEnumerator),
                                   reinterpret_cast<void**>(&devices))) &&
      SUCCEEDED(devices->GetDefaultAudioEndpoint(eRender, eConsole, &device)) &&
      SUCCEEDED(device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr,
                                 reinterpret_cast<void**>(&volume)))) {
    UINT channels = 0;
    volume->GetChannelCount(&channels);
    done = use(*volume, channels);
  }
  // The interfaces are released before COM is closed, so `use` must not keep the volume.
  if (volume != nullptr) volume->Release();
  if (device != nullptr) device->Release();
  if (devices != nullptr) devices->Release();
  // Also due when COM was already running on this thread, as that counts as success. If the thread
  // uses another COM model the call failed, and there is nothing to undo.
  if (SUCCEEDED(init)) ::CoUninitialize();
  return done;
}

// The default output's endpoint volume, or nothing without Core Audio.
bool setEndpointVolume(float left, float right) {
  return withEndpointVolume([&](IAudioEndpointVolume& volume, UINT channels) {
    if (channels >= 2) {
      return SUCCEEDED(volume.SetChannelVolumeLevelScalar(0, left, nullptr)) &&
             SUCCEEDED(volume.SetChannelVolumeLevelScalar(1, right, nullptr));
    }
    // With a single channel the louder side decides, so a sound panned to one side is still heard.
    return SUCCEEDED(volume.SetMasterVolumeLevelScalar(std::max(left, right), nullptr));
  });
}

// Clamps and rounds to the nearest step: 0.5 gives 32767.5 + 0.5 = 32768, and 1.0 gives 65535.5,
// cut to 65535, so the top does not wrap to 0.
std::uint16_t waveLevel(float scalar) {
  return static_cast<std::uint16_t>(std::clamp(scalar, 0.0f, 1.0f) * 65535.0f + 0.5f);
}

}  // namespace

// A null time means now, in local time; the format is the one in the user's settings.
std::string WinClock::shortDate() {
  wchar_t text[128] = {};
  ::GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, 128, nullptr);
  return utf8(text);
}

std::string WinClock::longTime() {
  wchar_t text[128] = {};
  ::GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, nullptr, nullptr, text, 128);
  return utf8(text);
}

// Tries the given file, then the shipped notice, then the system's asterisk sound; with noDefault
// it stops after the first. SND_NODEFAULT makes a failed attempt return false instead of playing
// the default sound, so the next one gets its turn. Playing is asynchronous: true means started,
// not finished.
bool WinSound::play(const std::string& path, bool noDefault) {
  const std::wstring file = wide(path);
  if (!file.empty() && isFile(file) &&
      ::PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT)) {
    return true;
  }
  if (noDefault) return false;
  const std::wstring shipped = wide(folders_.assetPath("sounds/notice.wav"));
  if (!shipped.empty() &&
      ::PlaySoundW(shipped.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT)) {
    return true;
  }
  return ::PlaySoundW(L"SystemAsterisk", nullptr, SND_ALIAS | SND_ASYNC | SND_NODEFAULT) != 0;
}

int WinSound::waveOutDeviceCount() {
  return static_cast<int>(::waveOutGetNumDevs());
}

// Without a usable endpoint the older wave call takes over, with left in the low word and right in
// the high word: left 0x4000 and right 0x8000 make 0x80004000.
void WinSound::setWaveOutVolume(std::uint16_t left, std::uint16_t right) {
  if (setEndpointVolume(static_cast<float>(left) / 65535.0f,
                        static_cast<float>(right) / 65535.0f)) {
    return;
  }
  ::waveOutSetVolume(nullptr, static_cast<DWORD>(left) | (static_cast<DWORD>(right) << 16));
}

std::optional<platform::Volume> WinSound::waveOutVolume() {
  platform::Volume level;
  const bool read = withEndpointVolume([&](IAudioEndpointVolume& volume, UINT channels) {
    float left = 0;
    float right = 0;
    if (channels >= 2) {
      if (FAILED(volume.GetChannelVolumeLevelScalar(0, &left)) ||
          FAILED(volume.GetChannelVolumeLevelScalar(1, &right))) {
        return false;
      }
    } else if (FAILED(volume.GetMasterVolumeLevelScalar(&left))) {
      return false;
    } else {
      right = left;
    }
    // Set once both sides are read, so a half-read level is not returned.
    level = {waveLevel(left), waveLevel(right)};
    return true;
  });
  if (read) return level;
  // The same packing as in setWaveOutVolume(), taken apart again.
  DWORD both = 0;
  if (::waveOutGetVolume(nullptr, &both) != MMSYSERR_NOERROR) return std::nullopt;
  return platform::Volume{static_cast<std::uint16_t>(both & 0xFFFF),
                          static_cast<std::uint16_t>(both >> 16)};
}

std::wstring WinFolders::programFolder() {
  return parentFolder(wide(WinFolders().executablePath()));
}

// The program's own folder if it can be written to, otherwise a folder under the common
// application data. The answer is kept, so the data does not move while this object lives, even if
// the rights change.
std::string WinFolders::dataDir() {
  if (!dataDir_) {
    const std::wstring own = programFolder();
    dataDir_ = writable(own) ? utf8(own) : utf8(knownFolder(FOLDERID_ProgramData) + L"\\Kestrix");
  }
  return *dataDir_;
}

std::string WinFolders::startMenuPrograms() {
  return utf8(knownFolder(FOLDERID_Programs));
}

std::string WinFolders::executablePath() {
  // Room for the longest path Windows allows, so the result is not cut short. A failure gives
  // length 0 and so an empty path.
  std::wstring path(32768, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  return utf8(path);
}

// Letters become capitals and everything but letters and digits an underscore: "sounds/notice.wav"
// becomes "SOUNDS_NOTICE_WAV". Paths that differ only in case or punctuation get the same name.
std::wstring resourceName(const std::string& relativePath) {
  std::wstring name;
  for (char c : relativePath) {
    const bool alphanumeric =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    name += alphanumeric ? static_cast<wchar_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) : L'_';
  }
  return name;
}

// Unpacks an asset from the program's resources into a real file, because callers need a path.
// Empty when there is no such resource or the file cannot be written.
std::string WinFolders::embeddedAsset(const std::string& relativePath) {
  const HMODULE module = ::GetModuleHandleW(nullptr);
  HRSRC found = ::FindResourceW(module, resourceName(relativePath).c_str(), RT_RCDATA);
  if (found == nullptr) return {};
  HGLOBAL loaded = ::LoadResource(module, found);
  const void* data = loaded != nullptr ? ::LockResource(loaded) : nullptr;
  const DWORD size = ::SizeofResource(module, found);
  if (data == nullptr) return {};
  // Built with the size, since the data may hold zero bytes.
  const std::string content(static_cast<const char*>(data), size);
  // Written once per content into the user's local application data.
  const std::wstring path =
      knownFolder(FOLDERID_LocalAppData) + L"\\Kestrix\\assets\\" + backslashes(wide(relativePath));
  WinFiles files;
  // An unpacked file with other content, such as one from another build, is replaced; an equal one
  // is not written again.
  if (files.readAll(utf8(path)) != content && !files.writeAll(utf8(path), content)) return {};
  return utf8(path);
}

// Files beside the program come before the embedded copy, so an asset can be replaced without a
// new build. The source folder is asked last, and only in builds that name one.
std::string WinFolders::assetPath(const std::string& relativePath) {
  const std::wstring relative = backslashes(wide(relativePath));
  for (const std::wstring& folder : {programFolder() + L"\\assets", programFolder()}) {
    const std::wstring path = folder + L"\\" + relative;
    if (isFile(path)) return utf8(path);
  }
  const std::string embedded = embeddedAsset(relativePath);
  if (!embedded.empty()) return embedded;
#ifdef KESTRIX_SOURCE_ASSET_DIR
  const std::wstring source = backslashes(wide(KESTRIX_SOURCE_ASSET_DIR)) + L"\\" + relative;
  if (isFile(source)) return utf8(source);
#endif
  return {};
}

std::string WinFolders::defaultNoticeSound() {
  const std::string shipped = assetPath("sounds/notice.wav");
  if (!shipped.empty()) return shipped;
  // Named without a look at whether the file exists.
  return utf8(knownFolder(FOLDERID_Windows) + L"\\Media\\Windows Notify.wav");
}

// Slashes in either part are turned too: "C:\data" and "a/b.txt" give "C:\data\a\b.txt".
std::string WinFolders::join(const std::string& folder, const std::string& name) {
  return utf8(backslashes(wide(folder + "\\" + name)));
}

// Puts WM_QUIT into the calling thread's queue, so it must be called on the thread whose
// MessageWindow::run() is to end.
void WinSession::quit() {
  ::PostQuitMessage(0);
}

// _Exit runs no destructors and need not flush streams, hence the flush before it.
void WinSession::exitNow() {
  std::fflush(nullptr);
  std::_Exit(0);
}

bool startsOnLockoutScreen(const wchar_t* commandLine) {
  // CommandLineToArgvW answers an empty line with the program's own path, so that case is settled
  // here.
  if (commandLine == nullptr || *commandLine == L'\0') return false;
  int count = 0;
  wchar_t** arguments = ::CommandLineToArgvW(commandLine, &count);
  if (arguments == nullptr) return false;
  bool found = false;
  // Starts at 1, since the first entry is the program itself. The argument must match exactly,
  // case included.
  for (int i = 1; i < count; ++i) {
    if (std::wstring(arguments[i]) == kLockoutScreenArgument) found = true;
  }
  ::LocalFree(arguments);
  return found;
}

std::wstring lockoutCommandLine(const std::wstring& executable) {
  // A path holds no quotes (they are not allowed in file names).
  return L"\"" + executable + L"\" " + kLockoutScreenArgument;
}

// The new process is in no job of this program, so it lives on when this one ends; closing its
// handles does not end it.
void WinSession::startNewInstance() {
  std::wstring line = lockoutCommandLine(wide(WinFolders().executablePath()));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    std::fprintf(stderr, "kestrix: a new instance could not be started\n");
    return;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
}

void WinUsageLog::runStarted(const std::string& slot, const std::string& title,
                             const std::string& commandLine) {
  report("run started: slot=\"" + slot + "\" title=\"" + title + "\" command=\"" + commandLine +
         "\"");
}

void WinUsageLog::runEnded(const platform::RunRecord& run) {
  report(usage::runEndedSyslogMessage(run));
}

std::string WinUsageLog::machineName() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  // Goes in as the room with the closing zero and comes back as the length without it.
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (!::GetComputerNameW(name, &size)) return {};
  return utf8(std::wstring(name, size));
}

// The source is opened and closed for each message. A failure is told on stderr the first time and
// then kept quiet, so a log that cannot be written does not repeat the line for each run.
void WinUsageLog::report(const std::string& message) {
  const std::wstring text = wide(message);
  HANDLE source = ::RegisterEventSourceW(nullptr, L"Kestrix");
  const wchar_t* strings[] = {text.c_str()};
  const bool written = source != nullptr && ::ReportEventW(source, EVENTLOG_INFORMATION_TYPE, 0, 1,
                                                           nullptr, 1, 0, strings, nullptr) != 0;
  if (source != nullptr) ::DeregisterEventSource(source);
  if (!written && !toldFailure_) {
    toldFailure_ = true;
    std::fprintf(stderr, "kestrix: the event log could not be written\n");
  }
}

}  // namespace kestrix::win32
