#pragma once

// Utilities: scene loads, child lookup by name, scheduler forwards, float
// and colour comparisons, list helpers, date text, files of the writable
// data folder, digests and pass-phrase encryption. Most of it is never
// called by the game; it is kept whole so the class is complete.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/reflect/enum_info.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class SkeletonComponent;
}  // namespace engine

namespace game {

enum class LoadSceneMode { Single, Additive };
enum class StringComparison { Ordinal, OrdinalIgnoreCase };

class Utilities {
 public:
  static void LoadSceneByName(std::string_view sceneName);
  /// Single mode loads (deferred to the next frame) and returns the name;
  /// this engine keeps one scene at a time, so an additive load is refused
  /// with a log line and returns none.
  static std::optional<std::string> LoadSceneByName(std::string_view sceneName, LoadSceneMode mode);
  /// Scheduler routine: requests the load and waits frame by frame until
  /// the scene reports loaded.
  static engine::RoutineHandle LoadSceneByNameAsync(std::string_view sceneName, LoadSceneMode mode);
  /// The active scene's name when it is `sceneName`.
  static std::optional<std::string> GetSceneByName(std::string_view sceneName);

  /// First direct child named exactly `name` (ordinal, case-sensitive).
  static engine::GameObject* FindObjectChild(const engine::GameObject* root, std::string_view name);
  /// First direct child whose name starts with `prefix`.
  static engine::GameObject* FindObjectChild(const engine::GameObject* root, std::string_view prefix,
                                             StringComparison comparison);
  /// Depth-first below `root`: each child is compared, then its subtree
  /// searched, before the next child; `root` itself is never compared.
  static engine::GameObject* FindObject(const engine::GameObject* root, std::string_view name);
  /// Per direct child: the child if its name starts with `name`, else an
  /// exact-name search of its subtree.
  static engine::GameObject* FindObjectStartWith(const engine::GameObject* root, std::string_view name);
  /// Every object, active or not: each root then its descendants depth-first.
  static std::vector<engine::GameObject*> FindAllObjectsInScenes();
  /// The same walk keeping exact-name matches and, separately, objects whose
  /// name contains `containName` (an object matching both is listed twice).
  static std::vector<engine::GameObject*> FindAllObjectsInScenes(std::optional<std::string_view> exactName,
                                                                 std::optional<std::string_view> containName);

  static engine::RoutineHandle RunRoutineSched(engine::Routine routine, std::string_view tag);
  static void KillAllRoutinesSched(std::string_view tag);
  static void KillSingleRoutineSched(engine::RoutineHandle handle);
  /// A wait that holds a scheduler routine until the handle has finished.
  static engine::WaitUntil WaitUntilDoneSched(engine::RoutineHandle handle);
  static engine::RoutineHandle DelayCallback(float duration, std::function<void()> callback, std::string_view tag);
  static engine::RoutineHandle DelayOneFrameCallback(std::function<void()> callback, std::string_view tag);

  static bool IsEqualFloat(float a, float b, float epsilon) { return b >= a - epsilon && b <= a + epsilon; }
  static bool IsEqualDouble(double a, double b, double epsilon) { return b >= a - epsilon && b <= a + epsilon; }
  static bool IsGreaterFloat(float a, float b, float epsilon) { return b <= a - epsilon; }
  static bool IsLesserFloat(float a, float b, float epsilon) { return b >= a + epsilon; }
  static bool IsEqualColor(engine::Color first, engine::Color second, bool ignoreAlpha, float epsilon);
  static bool IsEqualVector2(engine::Vector2 a, engine::Vector2 b, float epsilon);
  static bool IsEqualVector3(engine::Vector3 a, engine::Vector3 b, float epsilon);

  static void FreeMemory();

  /// √((width / dpi)² + (height / dpi)²) of the screen.
  static float DeviceDiagonalSizeInInches();
  static float GetScreenRatio();
  /// The shader of that name, cached per process once found.
  static std::shared_ptr<const engine::Shader> GetShader(std::string_view name);
  /// Whether the pointer lies over a UI element.
  static bool IsAnyPointerOverUI();
  /// The same, ignoring hits on objects whose layer is listed.
  static bool IsAnyPointerOverUI_Ver2(const std::vector<int>& ignoredLayers);
  /// Sets the alpha to 0 (fade in) or 1 (fade out), then tweens it to the
  /// other end over `duration` with an in-out quadratic ease.
  static engine::tween::Tween ShowImgFadeEffect(engine::Graphic* image, float duration, bool fadeIn);
  static engine::tween::Tween ShowSkeAnimFadeEffect(engine::SkeletonComponent* skeleton, float duration, bool fadeIn);
  static engine::tween::Tween ShowSkeGraphicFadeEffect(engine::SkeletonComponent* skeleton, float duration,
                                                       bool fadeIn);
  static bool IsPowerOfTwo(const engine::Texture2D& texture) { return IsPowerOfTwo(texture.width(), texture.height()); }
  static bool IsMultipleOfFour(const engine::Texture2D& texture) {
    return IsMultipleOfFour(texture.width(), texture.height());
  }

  /// The current time as text, "YYYY-MM-DD HH:MM:SS" (local or universal).
  static std::string GetDateTimeNowString();
  static std::string GetDateTimeUtcNowString();
  /// "{0}h{1}p_{2}-{3}-{4}" of hour, minute, day, month and year, unpadded.
  static std::string Get_Local_DateTimeNow_File_Format_String();

  /// The writable data folder, "/" and the file name; empty for a name that
  /// is not a plain file name (no separators, no "..").
  static std::string GetFilePath(std::string_view fileName);
  /// Creates or replaces the file atomically; false for a bad name or a
  /// failed write.
  static bool WriteDataToFile(std::string_view fileName, std::string_view text);
  /// The file's text; empty when it cannot be read or the name is not plain.
  static std::string ReadDataFromFile(std::string_view fileName);

  /// a mod b brought into [0, b) for positive b; 0 when b is 0.
  static int Module(int a, int b);
  static engine::Vector2 MinVector2(engine::Vector2 a, engine::Vector2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
  }
  static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  static bool IsMultipleOfFour(int value) { return value % 4 == 0; }
  static bool IsPowerOfTwo(int width, int height) { return width == height && IsPowerOfTwo(width); }
  static bool IsMultipleOfFour(int width, int height) { return IsMultipleOfFour(width) && IsMultipleOfFour(height); }

  /// A random colour of `common` matching none of `restricted` within 0.01
  /// per channel; all channels 0 when none remains.
  static engine::Color RandomColorWithRestriction(const std::vector<engine::Color>& common,
                                                  const std::vector<engine::Color>& restricted);
  /// The text after the last separator; the path itself when it has none or
  /// ends with it.
  static std::string GetOriginNameFromPath(std::string_view path, char separator);
  /// Lower case with the first character upper case (ASCII); "" stays "".
  static std::string GetUpperCaseFirtCharInString(std::string_view text);
  static bool IsEmailValid(std::string_view text);

  /// For each index from 0 up, swaps with a uniformly drawn index in
  /// [i, count).
  template <typename T>
  static std::vector<T>& ShuffleList(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(engine::Random::Range(i, count))]);
    }
    return list;
  }
  /// A uniformly drawn element; none when empty.
  template <typename T>
  static std::optional<T> Random(const std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  /// A random element of `common` that is not in `restricted`; none when
  /// nothing is left.
  template <typename T>
  static std::optional<T> RandomWithRestriction(const std::vector<T>& common, const std::vector<T>& restricted) {
    std::vector<T> left;
    for (const T& item : common) {
      if (std::find(restricted.begin(), restricted.end(), item) == restricted.end()) left.push_back(item);
    }
    return Random(left);
  }
  /// Up to 1000 draws for an element whose text differs from `restricted`'s.
  template <typename T>
  static std::optional<T> RandomWithRestriction(const T& restricted, const std::vector<T>& array) {
    if (array.empty()) return std::nullopt;
    const std::string avoid = TextOf(restricted);
    for (int i = 0; i < 1000; ++i) {
      auto pick = Random(array);
      if (pick && TextOf(*pick) != avoid) return pick;
    }
    return std::nullopt;
  }
  /// The elements in order, each kept at its first occurrence.
  template <typename T>
  static std::vector<T> RemoveCollectionDuplicate(const std::vector<T>& array) {
    std::vector<T> out;
    for (const T& item : array) {
      if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
    }
    return out;
  }

  static std::string MD5(std::string_view text);
  static std::string SHA256(std::string_view text);
  /// AES-256-CBC with a key derived by PBKDF2-HMAC-SHA256 from a random
  /// salt; the result is base64 of salt, IV and cipher text.
  static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
  /// The plain text, or none when the text or the pass phrase is wrong.
  static std::optional<std::string> Decrypt(std::string_view cipherText, std::string_view passPhrase);

 private:
  template <typename T>
  static std::string TextOf(const T& value) {
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      return std::string(std::string_view(value));
    } else if constexpr (engine::NamedEnum<T>) {
      return std::string(engine::EnumName(value));
    } else {
      return std::to_string(value);
    }
  }
};

}  // namespace game
