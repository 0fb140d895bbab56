/*
 * Gathers static helpers that game code calls for scenes, object searches, delayed work,
 * comparisons, fades, files, text and encryption. Most are thin layers over services taken from
 * the current engine at call time, and the only things kept between calls are found shaders and
 * one compiled pattern. Delays and asynchronous loads are coroutines handed to the scheduler, so
 * their arguments are taken by value to outlive the caller. Encrypt and Decrypt form a pair bound
 * by one byte layout and one set of key parameters.
 */
#include "game/foundation/utilities.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <map>
#include <ctime>
#include <regex>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_tweens.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/routines/scheduler.h"
#include "engine/storage/data_folders.h"
#include "engine/storage/file_io.h"
#include "engine/storage/resources.h"

namespace game {
namespace {

engine::Scheduler& Sched() { return engine::Engine::current().scheduler(); }

// The callback is a by-value parameter, so it lives in the coroutine frame across the wait; a
// reference could dangle once the caller returns. An empty callback makes this a plain wait.
engine::Routine AfterSeconds(float delay, std::function<void()> callback) {
  co_await engine::WaitForSeconds{delay};
  if (callback) callback();
}

engine::Routine AfterOneFrame(std::function<void()> callback) {
  co_await engine::WaitNextFrame{};
  if (callback) callback();
}

engine::Routine LoadAndWait(std::string sceneName) {
  engine::SceneManager& scenes = engine::Engine::current().scenes();
  // Read before the load is requested, so a load that finishes at once still shows as a changed
  // count. The loop also stops when nothing is pending, so a load that is dropped cannot keep the
  // routine waiting for ever.
  const int loadsBefore = scenes.loadCount();
  scenes.LoadScene(sceneName);
  while (scenes.loadCount() == loadsBefore && scenes.loadPending()) co_await engine::WaitNextFrame{};
}

// Visits a parent before its children and finishes one child's subtree before the next sibling.
// The visitor is passed by reference, so one object collects results through the whole recursion.
template <typename Visit>
void Walk(engine::GameObject& go, Visit& visit) {
  visit(go);
  for (engine::Transform* child : go.transform()->children()) Walk(*child->gameObject(), visit);
}

// An empty prefix matches every text. Case folding works byte by byte, so it does not fold
// multi-byte characters.
bool StartsWith(std::string_view text, std::string_view prefix, StringComparison comparison) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = text[i];
    char b = prefix[i];
    if (comparison == StringComparison::OrdinalIgnoreCase) {
      // The cast to unsigned char is needed because tolower is undefined for negative values,
      // which a plain char can hold for non-ASCII bytes.
      a = static_cast<char>(std::tolower(static_cast<unsigned char>(a)));
      b = static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
    }
    if (a != b) return false;
  }
  return true;
}

std::string FormatTime(bool utc) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  if (utc) {
    // The _r forms fill the local struct instead of a buffer shared by the whole process.
    gmtime_r(&now, &parts);
  } else {
    localtime_r(&now, &parts);
  }
  // The text takes 19 characters and a terminator for a four-digit year, so 32 is enough.
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &parts);
  return text.data();
}

// Writes the high half of each byte first: 0x3A becomes "3a". The result has exactly two
// characters per byte.
std::string Hex(const unsigned char* bytes, unsigned int length) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

// The digest sets length itself, so one function serves both algorithms: MD5 fills 16 bytes and
// gives 32 characters, SHA-256 fills 32 and gives 64. A failure gives empty text.
std::string Digest(const EVP_MD* md, std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> out{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), out.data(), &length, md, nullptr) != 1) return {};
  return Hex(out.data(), length);
}

// The salt and IV sizes fix the layout of encrypted text, and 16 is also the AES block size; 32 is
// the AES-256 key size. None of these values, nor the iteration count, is written into the output,
// so changing one makes existing encrypted text unreadable.
constexpr int kSaltBytes = 16;
constexpr int kIvBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kIterations = 100000;

// The same pass phrase and salt give the same key, which is how Decrypt rebuilds it from the
// stored salt. The iterations are slow on purpose, and each Encrypt or Decrypt pays for them once.
bool DeriveKey(std::string_view passPhrase, const unsigned char* salt, unsigned char* key) {
  return PKCS5_PBKDF2_HMAC(passPhrase.data(), static_cast<int>(passPhrase.size()), salt, kSaltBytes, kIterations,
                           EVP_sha256(), kKeyBytes, key) == 1;
}

std::string Base64Encode(const std::string& bytes) {
  // Every started group of 3 bytes takes 4 characters: 5 bytes need 4 * (7 / 3) = 8. The extra
  // byte is for the terminator that EVP_EncodeBlock writes, and the resize below drops it.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  // Padded Base64 comes in groups of four characters; refusing empty text also means the padding
  // check below has characters to read.
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  std::string out(3 * text.size() / 4, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) return std::nullopt;
  // EVP_DecodeBlock counts padding as zero bytes, so they are taken off here: 8 characters ending
  // in one '=' decode to 6 bytes, of which 5 are real.
  std::size_t padding = 0;
  while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  out.resize(static_cast<std::size_t>(n) - padding);
  return out;
}

// Runs one EVP cipher pass; none on any failure (a wrong key shows up as a
// padding failure at the end).
std::optional<std::string> Crypt(bool encrypt, const unsigned char* key, const unsigned char* iv,
                                 std::string_view input) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (ctx == nullptr) return std::nullopt;
  // Padding can lengthen the output by up to one block, and kIvBytes equals that block size: 16
  // bytes of plain text become 32.
  std::string out(input.size() + kIvBytes, '\0');
  int written = 0;
  int tail = 0;
  // The three steps must run in this order, and && stops at the first failure. Final writes after
  // the bytes Update produced: for 20 plain bytes, Update gives 16 and Final another 16.
  const bool ok =
      EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv, encrypt ? 1 : 0) == 1 &&
      EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written,
                       reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &tail) == 1;
  // Freed before the result is checked, so the failure path releases the context too.
  EVP_CIPHER_CTX_free(ctx);
  if (!ok) return std::nullopt;
  out.resize(static_cast<std::size_t>(written + tail));
  return out;
}

}  // namespace

void Utilities::LoadSceneByName(std::string_view sceneName) { engine::LoadScene(sceneName); }

// None means the request was refused; otherwise the name is handed back as soon as LoadScene
// returns.
std::optional<std::string> Utilities::LoadSceneByName(std::string_view sceneName, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Additive) {
    engine::LogError("Additive scene loads are not supported: '{}'", sceneName);
    return std::nullopt;
  }
  engine::LoadScene(sceneName);
  return std::string(sceneName);
}

engine::RoutineHandle Utilities::LoadSceneByNameAsync(std::string_view sceneName, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Additive) {
    engine::LogError("Additive scene loads are not supported: '{}'", sceneName);
    return {};
  }
  // The name is copied into a string because the routine can outlive the caller's view.
  return Sched().Run(LoadAndWait(std::string(sceneName)));
}

// Only the active scene can be found; any other name gives none.
std::optional<std::string> Utilities::GetSceneByName(std::string_view sceneName) {
  const std::string& active = engine::Engine::current().scenes().activeSceneName();
  if (active != sceneName) return std::nullopt;
  return active;
}

// Looks at direct children only; FindObject is the one that goes deeper.
engine::GameObject* Utilities::FindObjectChild(const engine::GameObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (engine::Transform* child : root->transform()->children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
  }
  return nullptr;
}

engine::GameObject* Utilities::FindObjectChild(const engine::GameObject* root, std::string_view prefix,
                                               StringComparison comparison) {
  if (root == nullptr) return nullptr;
  for (engine::Transform* child : root->transform()->children()) {
    if (StartsWith(child->gameObject()->name(), prefix, comparison)) return child->gameObject();
  }
  return nullptr;
}

// Searches depth first and never tests root itself. A match deep inside the first child therefore
// wins over a second child that matches directly.
engine::GameObject* Utilities::FindObject(const engine::GameObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (engine::Transform* child : root->transform()->children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (engine::GameObject* found = FindObject(child->gameObject(), name)) return found;
  }
  return nullptr;
}

engine::GameObject* Utilities::FindObjectStartWith(const engine::GameObject* root, std::string_view name) {
  if (root == nullptr) return nullptr;
  for (engine::Transform* child : root->transform()->children()) {
    if (StartsWith(child->gameObject()->name(), name, StringComparison::Ordinal)) return child->gameObject();
    if (engine::GameObject* found = FindObject(child->gameObject(), name)) return found;
  }
  return nullptr;
}

std::vector<engine::GameObject*> Utilities::FindAllObjectsInScenes() {
  std::vector<engine::GameObject*> out;
  auto keep = [&out](engine::GameObject& go) { out.push_back(&go); };
  for (engine::GameObject* root : engine::Engine::current().world().roots()) Walk(*root, keep);
  return out;
}

// With neither filter set the result is empty, unlike the overload without arguments, which
// returns every object.
std::vector<engine::GameObject*> Utilities::FindAllObjectsInScenes(std::optional<std::string_view> exactName,
                                                                   std::optional<std::string_view> containName) {
  std::vector<engine::GameObject*> out;
  for (engine::GameObject* go : FindAllObjectsInScenes()) {
    if (exactName && go->name() == *exactName) out.push_back(go);
    if (containName && go->name().find(*containName) != std::string::npos) out.push_back(go);
  }
  return out;
}

engine::RoutineHandle Utilities::RunRoutineSched(engine::Routine routine, std::string_view tag) {
  return Sched().Run(std::move(routine), std::string(tag));
}

void Utilities::KillAllRoutinesSched(std::string_view tag) { Sched().KillAll(tag); }

void Utilities::KillSingleRoutineSched(engine::RoutineHandle handle) { Sched().Kill(handle); }

engine::WaitUntil Utilities::WaitUntilDoneSched(engine::RoutineHandle handle) {
  // Captures just the handle and asks the current engine on each poll, so the wait holds no
  // reference to a scheduler.
  return engine::WaitUntil{[handle] { return !engine::Engine::current().scheduler().IsRunning(handle); }};
}

// The tag travels with the routine to the scheduler and is the same key that KillAllRoutinesSched
// takes.
engine::RoutineHandle Utilities::DelayCallback(float duration, std::function<void()> callback, std::string_view tag) {
  return Sched().Run(AfterSeconds(duration, std::move(callback)), std::string(tag));
}

engine::RoutineHandle Utilities::DelayOneFrameCallback(std::function<void()> callback, std::string_view tag) {
  return Sched().Run(AfterOneFrame(std::move(callback)), std::string(tag));
}

// The tolerance applies to each channel separately, not to an overall distance.
bool Utilities::IsEqualColor(engine::Color first, engine::Color second, bool ignoreAlpha, float epsilon) {
  return IsEqualFloat(first.r, second.r, epsilon) && IsEqualFloat(first.g, second.g, epsilon) &&
         IsEqualFloat(first.b, second.b, epsilon) && (ignoreAlpha || IsEqualFloat(first.a, second.a, epsilon));
}

bool Utilities::IsEqualVector2(engine::Vector2 a, engine::Vector2 b, float epsilon) {
  return IsEqualFloat(a.x, b.x, epsilon) && IsEqualFloat(a.y, b.y, epsilon);
}

bool Utilities::IsEqualVector3(engine::Vector3 a, engine::Vector3 b, float epsilon) {
  return IsEqualFloat(a.x, b.x, epsilon) && IsEqualFloat(a.y, b.y, epsilon) && IsEqualFloat(a.z, b.z, epsilon);
}

void Utilities::FreeMemory() { engine::Engine::current().resources().UnloadUnusedAssets(); }

// Converts pixels to inches per side, then applies Pythagoras: 1440 by 1920 at 480 dpi is 3 by 4
// inches, so 5. A screen that reports no density gives 0 instead of a division by zero.
float Utilities::DeviceDiagonalSizeInInches() {
  const float dpi = engine::Screen::dpi();
  if (dpi <= 0.0f) return 0.0f;
  const float w = engine::Screen::width() / dpi;
  const float h = engine::Screen::height() / dpi;
  return std::sqrt(w * w + h * h);
}

// Width over height, so landscape is above 1: 1920 by 1080 gives about 1.78. A height of 0 gives
// 0.
float Utilities::GetScreenRatio() {
  const float h = engine::Screen::height();
  return h > 0.0f ? engine::Screen::width() / h : 0.0f;
}

std::shared_ptr<const engine::Shader> Utilities::GetShader(std::string_view name) {
  // The transparent std::less<> lets a string_view be looked up without building a string. Entries
  // are never removed, so a shader found once stays alive.
  static std::map<std::string, std::shared_ptr<const engine::Shader>, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto shader = engine::Shader::Find(name);
  // Misses are not kept, so a shader that becomes available later can still be found.
  if (shader != nullptr) cache.emplace(std::string(name), shader);
  return shader;
}

bool Utilities::IsAnyPointerOverUI() { return IsAnyPointerOverUI_Ver2({}); }

// One hit on a layer outside the ignored list is enough. Hits whose target is gone are passed
// over, and an empty list makes every live hit count.
bool Utilities::IsAnyPointerOverUI_Ver2(const std::vector<int>& ignoredLayers) {
  const engine::Vector3 pointer = engine::Input::mousePosition();
  for (const engine::RaycastResult& hit : engine::GraphicRaycaster::RaycastAll(pointer.xy())) {
    const engine::GameObject* go = hit.target.get();
    if (go == nullptr) continue;
    if (std::find(ignoredLayers.begin(), ignoredLayers.end(), go->layer()) == ignoredLayers.end()) return true;
  }
  return false;
}

engine::tween::Tween Utilities::ShowImgFadeEffect(engine::Graphic* image, float duration, bool fadeIn) {
  if (image == nullptr) return {};
  engine::Color c = image->color();
  // The starting alpha is set at once, so the fade runs its full range whatever the alpha was
  // before; the other channels keep their values. A fade in goes from 0 to 1, a fade out from 1 to
  // 0.
  c.a = fadeIn ? 0.0f : 1.0f;
  image->set_color(c);
  return engine::tween::Fade(image, fadeIn ? 1.0f : 0.0f, duration).SetEase(engine::tween::Ease::InOutQuad);
}

engine::tween::Tween Utilities::ShowSkeAnimFadeEffect(engine::SkeletonComponent* skeleton, float duration,
                                                      bool fadeIn) {
  if (skeleton == nullptr) return {};
  engine::Color c = skeleton->skeletonColor();
  c.a = fadeIn ? 0.0f : 1.0f;
  // Applied before the tween is created, so the skeleton does not show its old alpha first.
  skeleton->set_skeletonColor(c);
  return engine::tween::FadeSkeleton(skeleton, fadeIn ? 1.0f : 0.0f, duration).SetEase(engine::tween::Ease::InOutQuad);
}

engine::tween::Tween Utilities::ShowSkeGraphicFadeEffect(engine::SkeletonComponent* skeleton, float duration,
                                                         bool fadeIn) {
  return ShowSkeAnimFadeEffect(skeleton, duration, fadeIn);
}

std::string Utilities::GetDateTimeNowString() { return FormatTime(false); }
std::string Utilities::GetDateTimeUtcNowString() { return FormatTime(true); }

// Numbers are not zero-padded: 09:05 on 3 July 2024 gives "9h5p_3-7-2024". It has no colons or
// slashes, which file names may not allow.
std::string Utilities::Get_Local_DateTimeNow_File_Format_String() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm t{};
  localtime_r(&now, &t);
  return std::to_string(t.tm_hour) + "h" + std::to_string(t.tm_min) + "p_" + std::to_string(t.tm_mday) + "-" +
         std::to_string(t.tm_mon + 1) + "-" + std::to_string(t.tm_year + 1900);
}

// Empty text signals a refused name, and both file functions below test for it before touching the
// disk.
std::string Utilities::GetFilePath(std::string_view fileName) {
  if (!engine::IsPlainFileName(fileName)) return {};
  return (engine::Engine::current().folders().writable() / std::string(fileName)).string();
}

bool Utilities::WriteDataToFile(std::string_view fileName, std::string_view text) {
  const std::string path = GetFilePath(fileName);
  if (path.empty()) {
    engine::LogError("Refused to write a file outside the data folder: '{}'", fileName);
    return false;
  }
  return engine::WriteFileAtomically(path, text);
}

// A refused name and a failed read both give empty text, just as an empty file does, so callers
// cannot tell these cases apart.
std::string Utilities::ReadDataFromFile(std::string_view fileName) {
  const std::string path = GetFilePath(fileName);
  if (path.empty()) return {};
  return engine::ReadWholeFile(path).value_or("");
}

int Utilities::Module(int a, int b) {
  if (b == 0) return 0;
  const int r = a % b;
  // C++ remainders take the sign of a, so a result whose sign differs from b is shifted by b: -1
  // and 5 give -1 + 5 = 4, and 7 and -3 give 1 - 3 = -2. This lets negative indexes wrap around.
  return (r != 0 && ((r < 0) != (b < 0))) ? r + b : r;
}

engine::Color Utilities::RandomColorWithRestriction(const std::vector<engine::Color>& common,
                                                    const std::vector<engine::Color>& restricted) {
  std::vector<engine::Color> left;
  for (const engine::Color& c : common) {
    // Alpha counts in this comparison, so a restricted colour with a different alpha does not
    // exclude the candidate.
    const bool banned = std::any_of(restricted.begin(), restricted.end(),
                                    [&](const engine::Color& r) { return IsEqualColor(c, r, false, 0.01f); });
    if (!banned) left.push_back(c);
  }
  // If Random has nothing to offer, the answer is fully transparent black.
  return Random(left).value_or(engine::Color{0, 0, 0, 0});
}

// "ui/icons/star" with '/' gives "star". Without a separator, or with one at the very end, the
// whole path comes back rather than empty text.
std::string Utilities::GetOriginNameFromPath(std::string_view path, char separator) {
  const auto at = path.rfind(separator);
  if (at == std::string_view::npos || at + 1 == path.size()) return std::string(path);
  return std::string(path.substr(at + 1));
}

// Everything is lowered first, so capitals inside the text are lost: "hELLO wORLD" becomes "Hello
// world".
std::string Utilities::GetUpperCaseFirtCharInString(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

bool Utilities::IsEmailValid(std::string_view text) {
  static const std::regex kEmail(R"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}$)");
  return std::regex_match(text.begin(), text.end(), kEmail);
}

std::string Utilities::MD5(std::string_view text) { return Digest(EVP_md5(), text); }
std::string Utilities::SHA256(std::string_view text) { return Digest(EVP_sha256(), text); }

// The result is Base64 of salt, IV and cipher text, in that order. Salt and IV are drawn afresh
// for each call, so encrypting the same text twice gives different results. Empty text means
// failure, since even an empty plain text yields a header and one padded block.
std::string Utilities::Encrypt(std::string_view plainText, std::string_view passPhrase) {
  std::array<unsigned char, kSaltBytes + kIvBytes> header{};
  std::array<unsigned char, kKeyBytes> key{};
  if (RAND_bytes(header.data(), static_cast<int>(header.size())) != 1 || !DeriveKey(passPhrase, header.data(), key.data())) {
    return {};
  }
  // The first 16 header bytes are the salt used for the key; the IV starts right after them.
  const auto cipher = Crypt(true, key.data(), header.data() + kSaltBytes, plainText);
  if (!cipher) return {};
  return Base64Encode(std::string(reinterpret_cast<const char*>(header.data()), header.size()) + *cipher);
}

std::optional<std::string> Utilities::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
  const auto bytes = Base64Decode(cipherText);
  // Salt and IV take 32 bytes, so there must be more than that for any cipher text to remain.
  if (!bytes || bytes->size() <= kSaltBytes + kIvBytes) return std::nullopt;
  const auto* raw = reinterpret_cast<const unsigned char*>(bytes->data());
  std::array<unsigned char, kKeyBytes> key{};
  if (!DeriveKey(passPhrase, raw, key.data())) return std::nullopt;
  // Reads the same offsets that Encrypt wrote. The IV pointer and the view both point into bytes,
  // which must stay alive until Crypt returns.
  return Crypt(false, key.data(), raw + kSaltBytes, std::string_view(*bytes).substr(kSaltBytes + kIvBytes));
}

}  // namespace game
