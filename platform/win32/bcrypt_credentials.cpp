/*
 * Makes and checks salted password hashes, and gives the base class its file and folder
 * operations. A new hash runs a random salt through derive() and is stored as text together with
 * its iteration count; a check splits that text, derives again with the stored salt and count, and
 * compares the bytes. Since the count travels with each hash, a changed default leaves older
 * hashes usable. Failures come back as an empty string, nullopt or false.
 */
#include "platform/win32/bcrypt_credentials.h"

// clang-format off
#include <windows.h>  // first: the other Windows headers need its types
#include <bcrypt.h>
#include <sddl.h>
// clang-format on

#include <vector>

#include "platform/win32/files.h"
#include "platform/win32/text.h"

namespace kestrix::win32 {

namespace {

constexpr const char* kUserNameFile = "username.txt";
constexpr const char* kPasswordFile = "password.txt";
constexpr const char* kPrefix = "$pbkdf2-sha256$";
constexpr std::size_t kSaltBytes = 16;
// matches() refuses a stored hash whose length differs from this, so changing it invalidates every
// hash already saved.
constexpr std::size_t kHashBytes = 32;

std::string toHex(const std::vector<unsigned char>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

// Takes what toHex() writes: an odd length or an upper-case digit gives nullopt, while empty text
// gives an empty list. "3f" is read as 3, then 3 * 16 + 15 = 63.
std::optional<std::vector<unsigned char>> fromHex(const std::string& text) {
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<unsigned char> out;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    int value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = text[k];
      value *= 16;
      if (c >= '0' && c <= '9') {
        value += c - '0';
      } else if (c >= 'a' && c <= 'f') {
        value += c - 'a' + 10;
      } else {
        return std::nullopt;
      }
    }
    out.push_back(static_cast<unsigned char>(value));
  }
  return out;
}

// The same password, salt and count give the same key, which is how matches() can repeat the work
// of hash(). PBKDF2 runs on HMAC, so the provider must be opened with the HMAC flag.
std::optional<std::vector<unsigned char>> derive(const std::string& password,
                                                 const std::vector<unsigned char>& salt,
                                                 unsigned iterations) {
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  if (!BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr,
                                                    BCRYPT_ALG_HANDLE_HMAC_FLAG))) {
    return std::nullopt;
  }
  std::vector<unsigned char> key(kHashBytes);
  // The call wants a non-const pointer, and this copy can be wiped afterwards without touching the
  // caller's string.
  std::string secret = password;
  // The status is kept rather than tested at once, so that the wipe and the close also happen on
  // failure.
  const NTSTATUS status = ::BCryptDeriveKeyPBKDF2(
      algorithm, reinterpret_cast<PUCHAR>(secret.data()), static_cast<ULONG>(secret.size()),
      const_cast<PUCHAR>(salt.data()), static_cast<ULONG>(salt.size()), iterations, key.data(),
      static_cast<ULONG>(key.size()), 0);
  ::SecureZeroMemory(secret.data(), secret.size());
  ::BCryptCloseAlgorithmProvider(algorithm, 0);
  if (!BCRYPT_SUCCESS(status)) return std::nullopt;
  return key;
}

// The security folder, made readable and writable only by its owner, the
// system and administrators (a protected list that inherits nothing) when
// it is missing; an existing folder keeps its rights.
bool makeSecurityFolder(const std::string& folder) {
  const std::wstring path = wide(folder);
  // Stops at the parent, because makeFolders() would create the last folder without the access
  // list.
  if (!makeFolders(parentFolder(path))) return false;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ::ConvertStringSecurityDescriptorToSecurityDescriptorW(
      L"D:P(A;OICI;FA;;;OW)(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)", SDDL_REVISION_1, &descriptor,
      nullptr);
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
  const bool made =
      ::CreateDirectoryW(path.c_str(), descriptor != nullptr ? &attributes : nullptr) ||
      ::GetLastError() == ERROR_ALREADY_EXISTS;
  if (descriptor != nullptr) ::LocalFree(descriptor);
  // ERROR_ALREADY_EXISTS is also what a plain file of that name gives, so the attributes decide
  // whether a folder is there.
  const DWORD kind = ::GetFileAttributesW(path.c_str());
  return made && kind != INVALID_FILE_ATTRIBUTES && (kind & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

BcryptCredentials::BcryptCredentials(platform::Folders& folders)
    : BcryptCredentials(folders, CredentialFiles::builtInDefaults()) {}

BcryptCredentials::BcryptCredentials(platform::Folders& folders,
                                     platform::DefaultCredentials defaults, unsigned iterations)
    : CredentialFiles(folders, std::move(defaults)), iterations_(iterations) {}

bool BcryptCredentials::isHash(const std::string& stored) const {
  // Searching backwards from position 0 tests the start of the string only.
  return stored.rfind(kPrefix, 0) == 0;
}

common::CredentialFiles::FileRead BcryptCredentials::readFile(const std::string& path) {
  WinFiles files;
  FileRead read{.content = files.readAll(path), .missing = false, .error = {}, .systemOnly = false};
  if (!read.content) {
    // Existence is asked only after reading failed, which tells an absent file from one that is
    // there but unreadable.
    read.missing = !files.exists(path);
    read.error = "it is not a file that can be read";
  }
  return read;
}

bool BcryptCredentials::makePrivateFolder(const std::string& folder) {
  return makeSecurityFolder(folder);
}

bool BcryptCredentials::replacePrivateFile(const std::string& path, const std::string& content) {
  WinFiles files;
  return files.writeAll(path, content);
}

// The fresh salt gives a different text on each call, even for the same password, so two results
// can't be compared as strings; use matches().
std::string BcryptCredentials::hash(const std::string& password) const {
  std::vector<unsigned char> salt(kSaltBytes);
  if (!BCRYPT_SUCCESS(::BCryptGenRandom(nullptr, salt.data(), static_cast<ULONG>(salt.size()),
                                        BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
    return {};
  }
  const auto key = derive(password, salt, iterations_);
  if (!key) return {};
  return std::string(kPrefix) + std::to_string(iterations_) + "$" + toHex(salt) + "$" + toHex(*key);
}

bool BcryptCredentials::matches(const std::string& stored, const std::string& password) {
  if (stored.rfind(kPrefix, 0) != 0) return false;
  const std::string rest = stored.substr(std::string(kPrefix).size());
  const std::size_t first = rest.find('$');
  // Without a first '$' this is npos too, so one test covers both. In "1000$ab$cd" the marks are
  // at 4 and 7, and the salt is the 7 - 4 - 1 = 2 characters from 5.
  const std::size_t second = first == std::string::npos ? first : rest.find('$', first + 1);
  if (second == std::string::npos) return false;
  unsigned long iterations = 0;
  // stoul throws when there is no number or it is too large; either way the stored text counts as
  // no match.
  try {
    iterations = std::stoul(rest.substr(0, first));
  } catch (...) {
    return false;
  }
  const auto salt = fromHex(rest.substr(first + 1, second - first - 1));
  const auto expected = fromHex(rest.substr(second + 1));
  // The upper limit keeps the cast to unsigned exact and bounds how long a damaged count can keep
  // the program busy.
  if (!salt || !expected || iterations == 0 || iterations > 100'000'000 || expected->empty()) {
    return false;
  }
  const auto key = derive(password, *salt, static_cast<unsigned>(iterations));
  if (!key || key->size() != expected->size()) return false;
  // Differences are gathered over the full length instead of stopping at the first, so the time
  // taken does not show where the bytes part.
  unsigned char difference = 0;
  for (std::size_t i = 0; i < key->size(); ++i) difference |= (*key)[i] ^ (*expected)[i];
  return difference == 0;
}

}  // namespace kestrix::win32
