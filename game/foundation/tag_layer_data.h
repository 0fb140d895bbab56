#pragma once

// Scheduler tags, object tags, layers and sorting layers by name.
//
// Sorting-layer ids come from the engine, which does not exist while statics
// are initialised, so each id is looked up on first use and then kept. The
// lookup is injected by whoever owns the engine's sorting layers.

#include <functional>
#include <string_view>

namespace game {

class CTagLayerData {
 public:
  // Delayed calls a scene may kill together are scheduled under this tag.
  static constexpr std::string_view SCHED_CAN_BE_KILLED_TAG = "CANBEKILLED";
  static constexpr std::string_view SCHED_DEFAULT_TAG = "DEFAULT";

  static constexpr std::string_view TAG_UNTAGGED = "Untagged";
  static constexpr std::string_view TAG_MAIN_CAMERA = "MainCamera";
  static constexpr std::string_view TAG_MUSIC = "Music";
  static constexpr std::string_view TAG_SOUND = "Sound";
  static constexpr std::string_view TAG_DISABLE = "Disable";
  static constexpr std::string_view TAG_UNDEFINED = "Undefined";
  static constexpr std::string_view TAG_BG = "BG";

  static constexpr int LAYER_DEFAULT = 0;
  static constexpr int LAYER_TRANSPARENT_FX = 1;
  static constexpr int LAYER_IGNORE_RAYCAST = 2;
  static constexpr int LAYER_WATER = 4;
  static constexpr int LAYER_UI = 5;
  static constexpr int LAYER_POST_PROCESS = 8;
  static constexpr int LAYER_TOUCHABLE = 9;
  static constexpr int LAYER_PAINTING_BOARD = 10;
  static constexpr int LAYER_FROM_CAMERA = 11;
  static constexpr int LAYER_TO_CAMERA = 12;

  static constexpr int LAYER_MASK_DEFAULT = 1;
  static constexpr int LAYER_MASK_TRANSPARENT_FX = 2;
  static constexpr int LAYER_MASK_IGNORE_RAYCAST = 4;
  static constexpr int LAYER_MASK_WATER = 16;
  static constexpr int LAYER_MASK_UI = 32;
  static constexpr int LAYER_MASK_POST_PROCESS = 256;
  static constexpr int LAYER_MASK_TOUCHABLE = 512;
  static constexpr int LAYER_MASK_PAINTING_BOARD = 1024;
  static constexpr int LAYER_MASK_FROM_CAMERA = 2048;
  static constexpr int LAYER_MASK_TO_CAMERA = 4096;

  static constexpr std::string_view LAYER_NAME_DEFAULT = "Default";
  static constexpr std::string_view LAYER_NAME_TRANSPARENT_FX = "TransparentFX";
  static constexpr std::string_view LAYER_NAME_IGNORE_RAYCAST = "Ignore Raycast";
  static constexpr std::string_view LAYER_NAME_WATER = "Water";
  static constexpr std::string_view LAYER_NAME_UI = "UI";
  static constexpr std::string_view LAYER_NAME_POST_PROCESS = "PostProcess";
  static constexpr std::string_view LAYER_NAME_TOUCHABLE = "Touchable";
  static constexpr std::string_view LAYER_NAME_PAINTING_BOARD = "PaintingBoard";
  static constexpr std::string_view LAYER_NAME_FROM_CAMERA = "FromCamera";
  static constexpr std::string_view LAYER_NAME_TO_CAMERA = "ToCamera";

  static constexpr std::string_view SORTING_LAYER_DEFAULT = "Default";
  static constexpr std::string_view SORTING_LAYER_UI = "UI";
  static constexpr std::string_view SORTING_LAYER_BG = "BG";
  static constexpr std::string_view SORTING_LAYER_ITEM = "Item";
  static constexpr std::string_view SORTING_LAYER_ITEM2 = "Item2";
  static constexpr std::string_view SORTING_LAYER_PIECE_IDLE = "Piece_Idle";
  static constexpr std::string_view SORTING_LAYER_PIECE_PICKUP = "Piece_Pickup";

  /// Maps a sorting-layer name to the engine's id for it.
  using SortingLayerResolver = std::function<int(std::string_view)>;

  /// Installs the lookup and forgets every id kept so far; an empty resolver
  /// restores the default, which answers 0 for every name.
  static void SetSortingLayerResolver(SortingLayerResolver resolver);

  /// The id of a sorting layer. The seven layers named above are looked up
  /// once and kept; any other name is looked up on every call.
  static int SortingLayerId(std::string_view name);
};

}  // namespace game
